/*
 * Builds the tabbed bounty window and decides from the module switches which page it opens on.
 * Each tab entry carries its switch, its red-dot check and a handler that makes its page, so the
 * pages themselves hold the exchange logic. The window also listens for exchange answers on its
 * own account, only to bring the two hand-in tabs' red dots up to date.
 */
#include "app/views/activities/bounty/ActivityYBOfferRewardView.h"

#include "app/models/Model_ModuleSwitch.h"
#include "app/views/activities/bounty/OfferRewardPage.h"
#include "app/views/activities/bounty/OpenServerYBRewardView.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/common/frames/Widget_CommonTabViewBackground.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Activities.h"

namespace {

using enum Module_Switch_ID;
constexpr Size kContentSize{864, 508};
constexpr float kTabStep = 108;

bool isOpen(Module_Switch_ID id) {
    return Model_ModuleSwitch::isOpen(id);
}

// The ingot tab needs the recharge switch as well as the exchange switch; the bound ingot tab is
// listed with the exchange switch alone.
bool showsIngotTab() {
    return isOpen(MODULE_SWITCH_ITEM_EXCHANGE_YB) && isOpen(MODULE_SWITCH_RECHARGE_GOLD);
}

}  // namespace

int ActivityYBOfferRewardView::choosePage(int requested) {
    if (requested == FIRST_GET_EQUIP && !isOpen(MODULE_SWITCH_ACTIVITY_OPENSERVER_YBREWARD))
        return isOpen(MODULE_SWITCH_RECHARGE_GOLD) ? FIRST_YB_EXCHANGE : FIRST_BY_EXCHANGE;
    // With the exchange switch off, a request for either hand-in page, or for an unknown one,
    // falls back to the first page.
    if (!isOpen(MODULE_SWITCH_ITEM_EXCHANGE_YB)) return FIRST_GET_EQUIP;
    if (requested >= FIRST_GET_EQUIP && requested <= FIRST_BY_EXCHANGE) return requested;
    // Only a request outside 1 to 3 gets this far. A request of 7 opens page 1 while the
    // open-server switch is on; otherwise it opens page 2 if the ingot tab shows, or else page 3.
    if (isOpen(MODULE_SWITCH_ACTIVITY_OPENSERVER_YBREWARD)) return FIRST_GET_EQUIP;
    return showsIngotTab() ? FIRST_YB_EXCHANGE : FIRST_BY_EXCHANGE;
}

void ActivityYBOfferRewardView::onOpen() {
    onReply(ModuleID::MODULE_ID_ITEM_EXCHANGE_YB, YBEXCHANGE_FUNCID::FUN_EXCHANGE_YB,
            &ActivityYBOfferRewardView::onExchanged);
    frame_ =
        make<Widget_CommonTabViewBackground>(/*isShowGameRes=*/true, /*isHideCross=*/false, kContentSize);
    frame_->setTitle("bounty/title");
    frame_->setTabPadding(kTabStep);
    frame_->reloadTabInfo({
        {.id = FIRST_GET_EQUIP,
         .title = "开服悬赏",
         .moduleID = MODULE_SWITCH_ACTIVITY_OPENSERVER_YBREWARD,
         .createHandler = [] { return Ref<Node>(make<OpenServerYBRewardView>()); }},
        {.id = FIRST_YB_EXCHANGE,
         .title = "元宝悬赏",
         .hotPointID = PanelID::YBExchangePanel,
         .hotPointCallback = [] { return OfferRewardPage::checkIsRedPoint(kYuanBaoOfferReward); },
         .moduleID = MODULE_SWITCH_ITEM_EXCHANGE_YB,
         .defaultShowHandler = &showsIngotTab,
         .createHandler = [] { return Ref<Node>(make<OfferRewardPage>(kYuanBaoOfferReward)); }},
        {.id = FIRST_BY_EXCHANGE,
         .title = "绑元悬赏",
         .hotPointID = PanelID::BYExchangePanel,
         .hotPointCallback = [] { return OfferRewardPage::checkIsRedPoint(kBangYuanOfferReward); },
         .moduleID = MODULE_SWITCH_ITEM_EXCHANGE_YB,
         .createHandler = [] { return Ref<Node>(make<OfferRewardPage>(kBangYuanOfferReward)); }},
    });
    frame_->setFirstTabID(choosePage(pageType_));
    addChild(frame_);
}

// Both dots are worked out again whichever page or dialog sent the exchange, since the answer does
// not say. A tab that the frame does not return is skipped.
void ActivityYBOfferRewardView::onExchanged(const Json& reply) {
    if (reply["retcode"] != 1) return;
    // At once, rather than at the red dots' next pass.
    if (TabButton* tab = frame_->getTab(FIRST_YB_EXCHANGE))
        tab->setRedPointVisible(OfferRewardPage::checkIsRedPoint(kYuanBaoOfferReward));
    if (TabButton* tab = frame_->getTab(FIRST_BY_EXCHANGE))
        tab->setRedPointVisible(OfferRewardPage::checkIsRedPoint(kBangYuanOfferReward));
}
