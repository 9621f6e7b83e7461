#include "engine/widgets/WebView.h"

#include "engine/layout/Layout.h"
#include "engine/services/Browser.h"
#include "engine/widgets/Button.h"

namespace {

/// Empty for anything but a web address. Neither a user name nor a port is part of it.
std::string_view hostOf(std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return {};
    std::string_view host = url.substr(url.find("//") + 2);
    host = host.substr(0, host.find_first_of("/\\?#"));
    host.remove_prefix(host.rfind('@') + 1);
    return host.substr(0, host.starts_with('[') ? host.find(']') + 1 : host.find(':'));
}

}  // namespace

WebView::WebView(Size size) : Panel(size) {
    applyStyle(*this, "web", "default");
    setTouchEnabled(true);
    card_ = addChild(loadLayout("engine/webCard"));
    card_->setVisible(false);
    card_->centerInParent();
    wire();
}

void WebView::loadURL(std::string url) {
    loading_.cancel();
    loading_ = after(0, guarded([this, url = std::move(url)] { load(url); }));
}

Ref<Node> WebView::cloneSelf() const {
    return make<WebView>(*this);
}

void WebView::onCloned(const Node&) {
    card_ = getChildByName(card_->getName());
    wire();
}

void WebView::onSizeChanged() {
    if (card_) card_->centerInParent();
}

void WebView::load(const std::string& url) {
    if (shouldStart_ && !shouldStart_(url)) return;
    const std::string_view host = hostOf(url);
    const bool loads = !host.empty();
    url_ = loads ? url : std::string();
    card_->setVisible(true);
    card_->find<Label>("lab_host").setString(loads ? host : "无法打开此页面");
    card_->find("lab_hint").setVisible(loads);
    card_->find("btn_openInBrowser").setVisible(loads);
    (loads ? finished_ : failed_)(url);
}

void WebView::wire() {
    card_->find("btn_openInBrowser").onClick(Sound::Click, guarded([this] { openURL(url_); }));
}
