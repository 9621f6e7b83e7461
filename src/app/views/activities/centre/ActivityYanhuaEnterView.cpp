/*
 * Lets the player choose how many entries to use at once and enter either with items or with
 * ingots. The activity's entry is looked up once, at construction, and its EnterNeedInfo tiers
 * give both the stepper's upper limit and the stay and prices for each count. A change of count
 * redraws the whole tier through updateWithEnterCnt, while a change in the bag or in the player's
 * values only recolours the prices through refreshPrice. Both buttons end in enter, which sends
 * the count then on the stepper.
 */
#include "app/views/activities/centre/ActivityYanhuaEnterView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/models/ActivityCenterCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Resources.h"
#include "app/views/common/CountStepper.h"
#include "app/views/common/Pictures.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ItemID.h"
#include "protocol/LocalMsgID.h"
#include "protocol/NetMsgID.h"
#include "protocol/functions/Activities.h"

ActivityYanhuaEnterView::ActivityYanhuaEnterView(int listItemID)
    : Window(popupOptions()),
      entry_(
          MainPlayerModelEx::getInstance().activityCenter().getSingleActivityInfoWithListItemID(listItemID)) {
    most_ = static_cast<int>(entry_["ExtendInfo"]["EnterNeedInfo"].size());
}

void ActivityYanhuaEnterView::onOpen() {
    // The stepper runs from 1 to most_, so without a tier there is no range to offer. Leaving here
    // also comes before any handler that uses stepper_ is registered.
    if (entry_.absent() || most_ < 1) return close();
    addLayout("csb/Activity/Activity_New_Yanhua_Enter.csb");
    find("Button_Close").onClick("sound/113.mp3", guarded([this] { close(); }));
    stepper_ = &CountStepper::over(find<Label>("Text_Count"), 1, most_, {110, 30});
    stepper_->setTypedOvershoot(CountStepper::Overshoot::Ignore);
    stepper_->bindStep(find("Button_Minus"), -1);
    stepper_->bindStep(find("Button_Plus"), 1);
    stepper_->onCountChanged(guarded(&ActivityYanhuaEnterView::updateWithEnterCnt));
    find("Button_NormalEnter").onClick(Sound::Click, guarded([this] { enter(false); }));
    find("Button_PayEnter").onClick(Sound::Click, guarded([this] { enter(true); }));
    // refreshPrice, called from this first draw, reads the count from stepper_, so the stepper has
    // to be in place by now.
    updateWithEnterCnt(1);
    onNet(NetMsgID::SM_INTVALUE_CHANGED, &ActivityYanhuaEnterView::refreshPrice);
    for (const LocalMsgID bag :
         {LocalMsgID::LM_ADD_BAGITEM, LocalMsgID::LM_DEL_BAGITEM, LocalMsgID::LM_BAGITEM_UPDATE}) {
        onLocal(bag, &ActivityYanhuaEnterView::refreshPrice);
    }
}

// Matches a tier by its EnterTimes, not by its position. A count that has none gives an absent
// value, on which the callers leave the window as it was.
Json ActivityYanhuaEnterView::tierOf(int times) const {
    for (const Json tier : entry_["ExtendInfo"]["EnterNeedInfo"]) {
        if (tier["EnterTimes"] == times) return tier;
    }
    return {};
}

void ActivityYanhuaEnterView::updateWithEnterCnt(int times) {
    const Json tier = tierOf(times);
    if (tier.absent()) return;
    find<Label>("Text_Count").setNumber(times);
    const int64_t seconds = tier["StaySeconds"].asInt64();
    const int64_t hours = seconds / 3600;
    const int64_t minutes = seconds % 3600 / 60;
    // Leftover seconds are dropped: 5400 give 1小时30分钟, 7200 give 2小时, 1800 give 30分钟, and 45 give
    // 0分钟.
    std::string stay = fmt::format("{}分钟", minutes);
    if (hours > 0)
        stay = minutes > 0 ? fmt::format("{}小时{}分钟", hours, minutes) : fmt::format("{}小时", hours);
    find<Label>("Text_StayTime").setString(stay);
    setPictureIfKnown(find<Sprite>("Image_Item"), fmt::format("ui_itm{:04}.png", tier["NeedItemID"].asInt()));
    find<Label>("Text_ItemPrice").setNumber(tier["NeedItemNum"].asInt64());
    find<Label>("Text_YBPrice").setNumber(tier["DoubleNeedYB"].asInt64());
    refreshPrice();
}

void ActivityYanhuaEnterView::refreshPrice() {
    const Json tier = tierOf(stepper_->getCount());
    if (tier.absent()) return;
    const int owned = MainPlayerModel::getInstance().getBagItemTotalCnt(tier["NeedItemID"].asInt());
    // Having exactly the price is enough: 3 owned for a price of 3 stays white, 2 turn it red. The
    // ingots follow the same rule.
    find<Label>("Text_ItemPrice")
        .setTextColor(owned < tier["NeedItemNum"].asInt() ? TextColor::cl_red : TextColor::cl_white);
    // Only unbound ingots pay for the paid entry.
    const int64_t ingots = player_getResCount(CommonItemID::CI_ID_YB);
    find<Label>("Text_YBPrice")
        .setTextColor(ingots < tier["DoubleNeedYB"].asInt64() ? TextColor::cl_red : TextColor::cl_white);
}

void ActivityYanhuaEnterView::enter(bool withIngots) const {
    // The ID sent is the entry's Param, not the list item ID with which the window was opened.
    // IsUseYB alone tells the two ways of paying apart.
    JsonMsg_postToGameServer(
        ModuleID::MODULE_ID_ACTIVITY_YANHUA, MODULE_ACTIVITY_YANHUA_FUNCTION::ENTER_ACTIVITY,
        Json::object(
            {{"IsUseYB", withIngots ? 1 : 0}, {"ID", entry_["Param"]}, {"Times", stepper_->getCount()}}));
}
