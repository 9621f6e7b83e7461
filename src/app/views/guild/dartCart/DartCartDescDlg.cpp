#include "app/views/guild/dartCart/DartCartDescDlg.h"

#include <algorithm>

#include "app/Const.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/TimedEventCache.h"
#include "app/views/common/Placing.h"
#include "app/views/guild/dartCart/DartCartSelView.h"
#include "app/views/stage/UIRootView.h"
#include "core/Requests.h"
#include "engine/text/RichText.h"
#include "engine/widgets/ScrollView.h"
#include "protocol/functions/Guild.h"

namespace {

constexpr ModuleID kDartCart = ModuleID::MODULE_ID_ACTIVITY_DART_CART;
constexpr float kNarrower = 20;

}  // namespace

void DartCartDescDlg::showRichText(Node& area, std::string_view markup) {
    auto* scroll = dynamic_cast<ScrollView*>(&area);
    Node& inner = scroll ? scroll->getInnerContainer() : area;
    inner.removeAllChildren();
    const Size box = area.getContentSize();
    RichText& text =
        inner.add<RichText>(markup, Size{box.width - kNarrower, 0}, WordFonts::defaultMiddleSize);
    text.setAnchorPoint(Anchor::TopLeft);
    const float height = std::max(box.height, text.getContentSize().height);
    if (scroll) scroll->setInnerContainerSize({box.width, height});
    text.setPosition({kNarrower / 2, scroll ? height : box.height});
    if (scroll) scroll->scrollToTop();
}

void DartCartDescDlg::onOpen() {
    addLayout("csb/dartCart/DartCartDescDlg.csb");
    find("img_frame/Button_Close").onClick(Sound::Close, guarded(&DartCartDescDlg::close));
    bindClick("img_frame/btnStart", guarded([this] {
                  close();
                  UIRootView::addGeneralView(make<DartCartSelView>());
              }));
    onReply(kDartCart, PLAYER_BIAOCHE_FUNCID::FUNC_SEND_BASE_INFO, &DartCartDescDlg::showRules);
    if (MainPlayerModelEx::getInstance().timedEvents().getPlayerDartCartBaseInfo().present())
        showRules();
    else
        JsonMsg_postToGameServer(kDartCart, PLAYER_BIAOCHE_FUNCID::FUNC_SEND_BASE_INFO);
}

void DartCartDescDlg::showRules() {
    const Json base = MainPlayerModelEx::getInstance().timedEvents().getPlayerDartCartBaseInfo();
    showRichText(find("img_frame/panelDesc"), base["RuleInfo"].asText());
}
