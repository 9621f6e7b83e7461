#pragma once

#include "engine/widgets/Panel.h"
#include "engine/widgets/Uncopied.h"

/// Stands in for an embedded browser: `<web>`. It names the page's host, never the rest of the address, which
/// may hold a token, and offers to open the page in the system's browser.
class WebView : public Panel {
public:
    using UrlCallback = Callback<void(const std::string& url)>;

    explicit WebView(Size size = {});

    /// The callbacks follow in the next step. Anything but an http or https address fails.
    void loadURL(std::string url);
    /// The page that was loaded last.
    const std::string& getURL() const { return url_; }

    /// False leaves the address unloaded, with neither of the other reports.
    void onShouldStartLoading(Callback<bool(const std::string& url)> callback) {
        shouldStart_ = std::move(callback);
    }
    void onDidFinishLoading(UrlCallback callback) { finished_ = std::move(callback); }
    void onDidFailLoading(UrlCallback callback) { failed_ = std::move(callback); }

protected:
    Ref<Node> cloneSelf() const override;
    void onCloned(const Node& source) override;

private:
    void load(const std::string& url);
    void wire();

    std::string url_;
    Ref<Node> card_;
    Uncopied<Handle> loading_;
    Uncopied<Callback<bool(const std::string&)>> shouldStart_;
    Uncopied<UrlCallback> finished_;
    Uncopied<UrlCallback> failed_;
};
