/*
 * Shows a card for an address in place of the page itself. loadURL puts off the work to load,
 * which asks shouldStart_, fills the card and then reports success or failure.
 */
#include "engine/widgets/WebView.h"

#include "engine/layout/Layout.h"
#include "engine/services/Browser.h"
#include "engine/services/Url.h"
#include "engine/widgets/Button.h"

WebView::WebView(Size size) : Panel(size) {
    applyStyle(*this, "web", "default");
    setTouchEnabled(true);
    card_ = addChild(loadLayout("engine/webCard"));
    card_->setVisible(false);
    wire();
}

void WebView::loadURL(std::string url) {
    // A load still waiting is dropped, so of several calls in one step only the last is reported.
    loading_.cancel();
    loading_ = after(0, guarded([this, url = std::move(url)] { load(url); }));
}

Ref<Node> WebView::cloneSelf() const {
    return make<WebView>(*this);
}

void WebView::onCloned(const Node& source) {
    // The copied card_ still points at the source's card; the button must then be wired again to
    // call this view, not the source.
    card_ = counterpart(source, card_);
    wire();
}

void WebView::load(const std::string& url) {
    if (shouldStart_ && !shouldStart_(url)) return;
    const bool loads = Url::isWeb(url);
    // A failed address is not kept, so getURL is then empty.
    url_ = loads ? url : std::string();
    card_->setVisible(true);
    card_->find<Label>("lab_host").setString(loads ? Url::host(url) : "无法打开此页面");
    card_->find("lab_hint").setVisible(loads);
    card_->find("btn_openInBrowser").setVisible(loads);
    (loads ? finished_ : failed_)(url);
}

void WebView::wire() {
    card_->find("btn_openInBrowser").onClick(Sound::Click, guarded([this] { openURL(url_); }));
}
