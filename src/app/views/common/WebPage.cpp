/*
 * Opens a layout with a web view above the running scene and takes such pages down again by name.
 * The pages belong to the scene, so nothing is remembered here between the two calls.
 */
#include "app/views/common/WebPage.h"

#include "app/views/common/Placing.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/WebView.h"

namespace {

constexpr int kWebPageZ = 100;
constexpr const char* kPageName = "webPage";

}  // namespace

WebView& showWebPage(std::string url) {
    Node& page = Director::getInstance().getRunningScene()->addLayout("common/WebPage", kWebPageZ);
    page.find("btn_close").onClick(Sound::Close, page.guarded(&Node::removeFromParent));
    // Only the site: the rest of an address may carry what a player's screen must not show.
    std::string_view site = url;
    // The search starts past the three characters of "://", whose slashes would otherwise end the
    // site at once. An address without a scheme is shown whole.
    if (const size_t scheme = site.find("://"); scheme != std::string_view::npos)
        site = site.substr(0, site.find_first_of("/?#", scheme + 3));
    page.find<Label>("lab_address").setString(site);
    WebView& web = page.find<WebView>("web");
    // The address is moved away only now, because `site` is a view into it.
    web.loadURL(std::move(url));
    return web;
}

void closeWebPages() {
    Node& scene = *Director::getInstance().getRunningScene();
    while (Node* page = scene.getChildByName(kPageName)) page->removeFromParent();
}
