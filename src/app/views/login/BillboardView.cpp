/*
 * Puts up a waiting layout, requests the announcement for this package and replaces the layout
 * with the text once it arrives. A failed request, a reply whose ret is not 1 and an empty content
 * each end in close().
 */
#include "app/views/login/BillboardView.h"

#include "app/ServerConfig.h"
#include "app/views/login/TimedRequest.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/services/Url.h"
#include "engine/text/RichText.h"
#include "engine/widgets/ScrollView.h"

namespace {

constexpr const char* kName = "BillboardView";
constexpr double kTimeOutSeconds = 10;

std::string toMarkup(const std::string& content) {
    // Decoding has to come first, because the entities may themselves be encoded:
    // "%26lt%3Bb%26gt%3B" becomes "&lt;b&gt;" and then "<b>". Backslashes are removed last,
    // wherever they stand.
    return replaceAll(replaceAll(replaceAll(Url::decode(content), "&lt;", "<"), "&gt;", ">"), "\\", "");
}

}  // namespace

void BillboardView::showBillboard(Node& parent, int z) {
    // The child's name doubles as the mark of an open board, so a second call finds it and adds
    // nothing.
    if (!parent.getChildByName(kName)) parent.addChild(make<BillboardView>(), z).setName(kName);
}

void BillboardView::onEnter() {
    addLayout("Login/Waiting");
    const ServerConfig& config = ServerConfig::getInstance();
    getWithin(*this,
              fmt::format("{}/game/getpackmessage?pack_id={}", config.IAP_SERVER_URL, config.g_packageID),
              kTimeOutSeconds, guarded(&BillboardView::onAnnouncement), guarded(&BillboardView::close));
}

void BillboardView::onAnnouncement(const HttpResponse& response) {
    const Json reply = response.json();
    if (reply["ret"] != 1) {
        Log::info("no announcement: {}", reply["msg"].asText());
        return close();
    }
    const std::string content = reply["content"].asText();
    if (content.empty()) return close();
    showText(toMarkup(content));
}

void BillboardView::showText(const std::string& markup) {
    // The waiting layout has to go first, as both layouts are added to this same view.
    removeAllChildren();
    addLayout("csb/Billboard/Billboard.csb");
    find("Button_OK").onClick(guarded(&BillboardView::close));
    find<RichText>("Rich_Info").setString(markup);
    find<ScrollView>("ScrollView_Info").scrollToTop();
}
