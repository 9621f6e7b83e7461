/*
 * Opens web addresses, and those of further schemes that the caller names, through a launcher.
 * While none is set, addresses are only recorded in opened_ and count as opened.
 */
#include "engine/services/Browser.h"

#include <SDL_misc.h>

#include <algorithm>

#include "base/Log.h"
#include "base/Runtime.h"
#include "engine/services/Url.h"

Browser& Browser::getInstance() {
    return appInstance<Browser>();
}

void Browser::useSystem() {
    // The address becomes one argument of the desktop's opener; no shell reads it.
    launch_ = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
}

bool Browser::open(const std::string& url, const std::vector<std::string>& furtherSchemes) {
    const std::string scheme = Url::scheme(url);
    const bool allowed =
        Url::isWeb(url) || (!scheme.empty() && std::ranges::count(furtherSchemes, scheme) > 0);
    // Characters below 32, such as a line break, are refused whatever the scheme. Taking them as
    // unsigned keeps bytes from 128 up from counting as negative.
    if (!allowed || std::ranges::any_of(url, [](unsigned char c) { return c < ' '; })) {
        Log::warning("refused to open an address of the scheme \"{}\"", scheme);
        return false;
    }
    if (launch_) return launch_(url);
    opened_.push_back(url);
    return true;
}

bool openURL(const std::string& url, const std::vector<std::string>& furtherSchemes) {
    return Browser::getInstance().open(url, furtherSchemes);
}
