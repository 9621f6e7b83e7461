/*
 * Shows the rules of the activity, with a button that leads on to the selection view. The text
 * comes from the cached base info or, if there is none, from a server request whose reply runs the
 * same `showRules`. The frame then shrinks around a short text.
 */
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
constexpr float kPadding = 8;
/// The rules' frame shrinks to its text, but keeps room for its title, a few lines and the start.
constexpr float kLeastFrameHeight = 260;

}  // namespace

// Replaces the area's content and returns the height that the text needs with its padding, which
// may be more or less than the area has. A plain node works too, but does not scroll.
float DartCartDescDlg::showRichText(Node& area, std::string_view markup) {
    auto* scroll = dynamic_cast<ScrollView*>(&area);
    Node& inner = scroll ? scroll->getInnerContainer() : area;
    inner.removeAllChildren();
    const Size box = area.getContentSize();
    RichText& text =
        inner.add<RichText>(markup, Size{box.width - kNarrower, 0}, WordFonts::defaultMiddleSize);
    text.setAnchorPoint(Anchor::TopLeft);
    const float needed = text.getContentSize().height + 2 * kPadding;
    const float height = std::max(box.height, needed);
    if (scroll) scroll->setInnerContainerSize({box.width, height});
    // Coordinates run upwards, so a text anchored at its top left starts at the full height less
    // the padding.
    text.setPosition({kNarrower / 2, (scroll ? height : box.height) - kPadding});
    if (scroll) scroll->scrollToTop();
    return needed;
}

void DartCartDescDlg::onOpen() {
    addLayout("csb/dartCart/DartCartDescDlg.csb");
    find("img_frame/Button_Close").onClick(Sound::Close, guarded(&DartCartDescDlg::close));
    bindClick("img_frame/btnStart", guarded([this] {
                  close();
                  UIRootView::addGeneralView(make<DartCartSelView>());
              }));
    // Bound before the request below goes out, so that its reply finds the handler.
    onReply(kDartCart, PLAYER_BIAOCHE_FUNCID::FUNC_SEND_BASE_INFO, &DartCartDescDlg::showRules);
    if (MainPlayerModelEx::getInstance().timedEvents().getPlayerDartCartBaseInfo().present())
        showRules();
    else
        JsonMsg_postToGameServer(kDartCart, PLAYER_BIAOCHE_FUNCID::FUNC_SEND_BASE_INFO);
}

void DartCartDescDlg::showRules() {
    const Json base = MainPlayerModelEx::getInstance().timedEvents().getPlayerDartCartBaseInfo();
    Node& rules = find("img_frame/panelDesc");
    // A panel 300 high whose text needs 180 has 120 to spare; a negative value means that the text
    // must scroll.
    const float spare = rules.getContentSize().height - showRichText(rules, base["RuleInfo"].asText());
    Node& frame = find("img_frame");
    // With 120 to spare a frame of 500 becomes 380, and with 300 it stops at 260. The check below
    // keeps it from growing.
    const float height = std::max(kLeastFrameHeight, frame.getContentSize().height - spare);
    if (spare <= 0 || height >= frame.getContentSize().height) return;
    frame.setContentSize({frame.getContentSize().width, height});
    doLayout();
    // The new layout may have changed the panel's size, so the text is placed afresh.
    showRichText(rules, base["RuleInfo"].asText());
}
