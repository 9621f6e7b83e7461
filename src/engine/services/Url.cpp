/*
 * Takes addresses apart and escapes text, mostly through libcurl. The scheme is read by hand and
 * the host by curl's parser; `isWeb` needs both to succeed.
 */
#include "engine/services/Url.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <cctype>
#include <memory>

namespace Url {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

}  // namespace

std::string scheme(std::string_view url) {
    // Not left to the library, which refuses addresses without a host, such as a store's.
    std::string name;
    for (const unsigned char c : url) {
        if (c == ':') return name;
        const bool mayFollow = std::isdigit(c) || c == '+' || c == '-' || c == '.';
        if (!std::isalpha(c) && (name.empty() || !mayFollow)) break;
        name += static_cast<char>(std::tolower(c));
    }
    return {};
}

std::string host(std::string_view url) {
    // Curl reads up to the first zero byte, so the host would otherwise be judged from only part
    // of the text.
    if (url.find('\0') != std::string_view::npos) return {};
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    const unsigned flags = CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE;
    char* name = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), flags) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &name, 0) != CURLUE_OK) {
        return {};
    }
    // The result is copied into a string before CurlText frees curl's buffer.
    return CurlText(name, &curl_free).get();
}

std::string origin(std::string_view url) {
    return scheme(url) + "://" + host(url);
}

bool isWeb(std::string_view url) {
    const std::string name = scheme(url);
    return (name == "http" || name == "https") && !host(url).empty();
}

std::string encode(std::string_view text) {
    // Curl takes a length of 0 to mean that it should measure the text itself, and a view need not
    // end in a zero byte.
    if (text.empty()) return {};
    const CurlText encoded(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    return encoded ? encoded.get() : "";
}

std::string decode(std::string_view text) {
    if (text.empty()) return {};
    int length = 0;
    const CurlText decoded(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length),
                           &curl_free);
    // The length is passed on because a decoded "%00" would otherwise cut the text short.
    return decoded ? std::string(decoded.get(), length) : "";
}

std::string join(std::string_view base, std::string_view path) {
    return fmt::format("{}{}{}", base, base.ends_with('/') ? "" : "/", path);
}

}  // namespace Url
