/*
 * Drives the gold draw from two server replies: the base configuration decides whether the draw
 * area or the VIP notice shows, and the change data fills the counters, the price and the free
 * countdown. A draw button only posts a request, and its reply plays sound and effects without
 * touching a counter. The counters follow because a change of the player's gold makes
 * intValueChanged request the change data again. Until the first change data arrives,
 * changeInfoFlag_ keeps the paid draw from being sent.
 */
#include "app/views/draws/lottery/LotteryGoldView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/stage/Panels.h"
#include "core/AudioManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Draws.h"
#include "protocol/messages/Player.h"

namespace {

using enum LOTTERY_GOLD_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_DRAW_GOLD;
constexpr const char* kAnimations = "csb/Animation/zhaocaijinbao/";

void post(LOTTERY_GOLD_FUNCID function) {
    JsonMsg_postToGameServer(kModule, function);
}

// Both kinds count together towards the price: 30 of one and 25 of the other cover a price of 50.
int64_t ingots() {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    return player.getYBNum() + player.getBindYBNum();
}

Color countColor(int64_t count) {
    return count == 0 ? GameColorDefine::Red : GameColorDefine::Green_3;
}

}  // namespace

void LotteryGoldView::onOpen() {
    onNet<SM_IntValueChanged>(ServerMsgID::SM_INTVALUE_CHANGED, &LotteryGoldView::intValueChanged);
    AudioManager::getInstance().playSoundEffect("sound/CS6.mp3");
    addLayout("csb/lottery/lotteryGold.csb");
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    find("btn_close").onClick(Sound::Close, guarded(&View::close));
    find("recharge_btn").onClick(Sound::Click, [] { openPanel(PanelID::MolingPanel); });
    find("free_btn").onClick(Sound::Click, [] { post(Free_Lottery_Gold); });
    find("yb_btn").onClick(Sound::Click, guarded(&LotteryGoldView::drawForIngots));
    if (const Ref<Node> pile =
            createTimeline_repeatePlay(fmt::format("{}ui_animation_zhaocai04.csb", kAnimations)))
        find("Node_5").addChild(pile);
    // Both areas stay hidden until showBaseConfig picks one of them, so neither flashes up before
    // the VIP requirement is known.
    find("Node_1").setVisible(false);
    find("Node_2").setVisible(false);
    find("time").setVisible(false);
    post(Require_BaseConfig);
    post(Return_ChangeData);
    onReply(kModule, Require_BaseConfig, &LotteryGoldView::showBaseConfig);
    onReply(kModule, Return_ChangeData, &LotteryGoldView::showChangeData);
    onReply(kModule, Free_Lottery_Gold, guarded([this](const Json& result) { showDrawn(true, result); }));
    onReply(kModule, YB_Lottery_Gold, guarded([this](const Json& result) { showDrawn(false, result); }));
}

void LotteryGoldView::showBaseConfig(const Json& config) {
    const int minVip = config["MinVip"].asInt();
    find<Label>("minVipLv").setString(std::to_string(minVip));
    // Judged once, on this reply: a VIP level that rises meanwhile shows on the next opening.
    const bool below = MainPlayerModel::getInstance().getVipLevel() < minVip;
    find("Node_2").setVisible(below);
    find("Node_1").setVisible(!below);
    find("img_di").setVisible(!below);
}

void LotteryGoldView::showChangeData(const Json& change) {
    changeInfoFlag_ = true;
    Label& time = find<Label>("time");
    // A countdown from the previous reply may still be running; left alone, its end would enable
    // the free button against the new data.
    CountdownLabel::stop(time);

    auto& tips = find<Label>("txt_tips");
    // A negative count matches neither branch and leaves the hint as it was.
    if (const int64_t critLeft = change["critleft"].asInt64(); critLeft == 0) {
        tips.setString("本次必定暴击");
    } else if (critLeft > 0) {
        tips.setString(fmt::format("{}次后必定暴击", critLeft));
    }

    const int64_t freeTimes = change["freetimes"].asInt64();
    auto& free = find<Label>("free_times");
    free.setString(std::to_string(freeTimes));
    free.setTextColor(countColor(freeTimes));

    ybtimes_ = change["ybtimes"].asInt64();
    auto& times = find<Label>("yb_times");
    times.setString(std::to_string(ybtimes_));
    times.setTextColor(countColor(ybtimes_));

    needyb_ = change["needyb"].asInt64();
    auto& price = find<Label>("yb_num");
    price.setString(std::to_string(needyb_));
    price.setTextColor(ingots() < needyb_ ? TextColor::cl_red : TextColor::cl_white);

    auto& freeButton = find<Button>("free_btn");
    const int64_t seconds = change["freesec"].asInt64();
    // Three cases: no free draw left disables the button and hides the time; 2 left with 0 seconds
    // enables it; 2 left with 90 seconds disables it and counts down, and the end of the count
    // enables it without asking the server.
    if (freeTimes == 0) {
        freeButton.setEnabled(false);
        time.setVisible(false);
    } else if (seconds <= 0) {
        time.setVisible(false);
        freeButton.setEnabled(true);
    } else {
        freeButton.setEnabled(false);
        time.setVisible(true);
        CountdownLabel::start(time, seconds, {.suffix = " 后可招财"}, guarded([this] {
                                  find<Button>("free_btn").setEnabled(true);
                                  find("time").setVisible(false);
                              }));
    }
}

void LotteryGoldView::drawForIngots() {
    // Before the first change data the price and the count are both 0 merely by default, so the
    // test below would let the request through.
    if (!changeInfoFlag_) return;
    // With no draw left the server answers; the shortage box only offers ingots for a draw that can be made.
    if (ingots() < needyb_ && ybtimes_ > 0) {
        return showLessResDialog(LessResErrorCode::Less_YuanBao, {}, false);
    }
    post(YB_Lottery_Gold);
}

void LotteryGoldView::showDrawn(bool free, const Json& result) {
    AudioManager::getInstance().playSoundEffect("sound/CS13.mp3");
    Node& button = find(free ? "free_btn" : "yb_btn");
    // A free draw plays the effect numbered 1 and a paid one number 2, each on its own button; a
    // critical result adds a further effect on the same button.
    playEffectOnce(button, fmt::format("{}ui_animation_zhaocai0{}.csb", kAnimations, free ? 1 : 2));
    if (result["iscrit"].asInt() == 1) {
        playEffectOnce(button, fmt::format("{}ui_animation_zhaocai_baoji.csb", kAnimations));
    }
}

void LotteryGoldView::intValueChanged(const SM_IntValueChanged& message) {
    // The message can be about another object, whose gold says nothing about this player's draws.
    if (message.getObjID() != MainPlayerModel::getInstance().getObjID()) return;
    if (message.getType() == IntValueType::INTVALUE_GOLD ||
        message.getType() == IntValueType::INTVALUE_BINDGOLD) {
        post(Return_ChangeData);
    }
}
