/*
 * Plays a turn of the dial whose outcome is known before it starts: the last change info already
 * names the slot in nextidx. A click sets status_ to 1, postMsg_startTurn spins or skips the spin,
 * onUpdate_gain shows the prize, and claim then sends the one request of the turn. status_ returns
 * to 0 when a change info brings another nextidx, or at once when the turn cannot start. config_
 * and change_ keep the last data for redraws and turns alike. Entering the view requests nothing
 * by itself; setViewFocus starts the loading.
 */
#include "app/views/draws/shenzhuangbaozang/ShenzhuangMibao.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Game_UserDefault.h"
#include "app/models/DrawCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Effects.h"
#include "app/views/common/wheel/WheelRing.h"
#include "app/views/draws/shenzhuangbaozang/DrawCountRewards.h"
#include "app/views/draws/shenzhuangbaozang/ShenzhuangbaozangView.h"
#include "app/views/draws/shenzhuangbaozang/TreasureHistory.h"
#include "app/views/stage/View_Guide.h"
#include "core/HTMLLabel.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Draws.h"

namespace {

using enum DRAW_TURNTABLE_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_EQUIP_LUCK_DRAW_TIMES_TURNTABLE;
constexpr int kWonFlag = 2;
constexpr double kClaimDelay = 0.25;
const TreasureHistoryLook kFinds{.verb = "转动转盘获得", .fontSize = 16, .cell = {390, 26}};

DrawCache& draws() {
    return MainPlayerModelEx::getInstance().draws();
}

/// The first prize of a slot, with the slot's glow.
Prize prizeOf(const Json& entry) {
    Prize prize = Prize::from(entry["award"][0]);
    prize.effect = std::max(entry["effect"].asInt(), 0);
    return prize;
}

}  // namespace

void ShenzhuangMibao::doAction_endTurn() {
    JsonMsg_postToGameServer(kModule, FUN_DRAW_ITEMS);
}

void ShenzhuangMibao::onEnter() {
    addLayout("csb/shenzhuang/mibao.csb");
    ring_ = &find("node_wheel").add<WheelRing>("common/WheelRing8");
    rewards_ = &add<DrawCountRewards>(find<ListView>("list_rewards"), goHunt_);
    Button& turn = find<Button>("btn_turn");
    turn.setEnabled(false);
    turn.onClick(Sound::Click, guarded(&ShenzhuangMibao::onTurnClicked));
    CheckBox& skip = find<CheckBox>("cb_skip");
    skipAni_ = Game_UserDefault::get(kSkipKey, false).asBool();
    skip.setSelected(skipAni_);
    skip.onChanged(guarded([this](bool selected) {
        skipAni_ = selected;
        // The lucky wheel shares the key; a choice made while the dial turns holds for this screen only.
        if (status_ == 0) Game_UserDefault::set(kSkipKey, selected);
    }));
    onReply(kModule, FUN_BASE_INFO, guarded([this](const Json& config) {
                if (config.empty()) return;
                config_ = config;
                refreshMibaoTurnList();
                refreshMibaoPanel();
                JsonMsg_postToGameServer(kModule, FUN_CHG_INFO);
            }));
    onReply(kModule, FUN_CHG_INFO, guarded([this](const Json& change) {
                if (!change.empty()) onMibaoChgInfo(change);
            }));
    onReply(kModule, FUNC_HISTORY_DRAW_INFO, guarded([this](const Json& finds) {
                if (!finds.empty()) showTreasureHistory(find<ListView>("list_history"), finds, kFinds);
            }));
}

// A dial still moving counts as well: status_ is 1 from the click and claimed_ stays false until
// claim runs, so closing in mid-spin sends the claim at once.
void ShenzhuangMibao::onExit() {
    // The server settles a turn that was shown but not yet claimed; one that has claimed is not claimed
    // again.
    if (status_ != 0 && !claimed_) doAction_endTurn();
    View::onExit();
}

// Losing the focus changes nothing here, so a turn goes on. On gaining it, cached data is shown
// first and the finds are asked for again.
void ShenzhuangMibao::setViewFocus(bool focused) {
    if (!focused) return;
    if (const Json config = draws().getShenzhuangTurntableConfigInfo(); config.present()) {
        config_ = config;
        refreshMibaoTurnList();
        refreshMibaoPanel();
        if (const Json change = draws().getShenzhuangTurntableChgInfo(); change.present()) {
            onMibaoChgInfo(change);
        } else {
            JsonMsg_postToGameServer(kModule, FUN_CHG_INFO);
        }
    } else {
        JsonMsg_postToGameServer(kModule, FUN_BASE_INFO);
    }
    if (const Json finds = draws().getShenzhuangTurntableDrawHistory(); finds.present()) {
        showTreasureHistory(find<ListView>("list_history"), finds, kFinds);
    }
    JsonMsg_postToGameServer(kModule, FUNC_HISTORY_DRAW_INFO);
    rewards_->visit();
}

void ShenzhuangMibao::refreshMibaoTurnList() {
    if (!config_.has("entryList")) return;
    slots_ = config_["entryList"].size();
    std::vector<Prize> prizes;
    for (const Json& entry : config_["entryList"]) prizes.push_back(prizeOf(entry));
    ring_->setPrizes(prizes, {.side = 72, .compare = false});
    // Slots count from 1 and follow the order of entryList, so btnflag values of 1, 2, 1 mark just
    // the second slot.
    int slot = 0;
    for (const Json& flag : change_["btnflags"]) ring_->setDrawn(++slot, flag["btnflag"].asInt() == kWonFlag);
}

void ShenzhuangMibao::refreshMibaoPanel() {
    if (!config_.has("shortDesp")) return;
    const Label& shape = find<Label>("lab_descTemplate");
    Node& holder = find("node_desc");
    // Without this, each refresh would lay another text over the last one.
    holder.removeChildByName("lab_desc");
    Node& desc = holder.addChild(HTMLLabel::createWithC4B(config_["shortDesp"].asText(),
                                                          {holder.getContentSize().width, 0},
                                                          shape.getFontSize(), shape.getTextColor()));
    desc.setName("lab_desc");
    desc.setAnchorPoint({0, 1});
    desc.setPosition({0, holder.getContentSize().height});
}

// Runs before a new turn and on each change info, and also clears the prize that the last turn
// left on show. With no cached configuration it leaves everything as it is.
void ShenzhuangMibao::refresh_reward() {
    const Json config = draws().getShenzhuangTurntableConfigInfo();
    if (config.absent()) return;
    config_ = config;
    refreshMibaoTurnList();
    refreshMibaoPanel();
    Node& gain = find("node_gain");
    gain.setVisible(false);
    gain.removeAllChildren();
}

void ShenzhuangMibao::onMibaoChgInfo(const Json& change) {
    // Kept first, because refresh_reward below reads the btnflags from change_.
    change_ = change;
    const int next = change["nextidx"].asInt();
    // A turn ends when the slot to come changes. With 3 remembered, a change that just adds turns
    // still says 3 and lets the dial go on, while a 5 after the claim frees it. The first change
    // info counts as an end, as nothing is remembered yet.
    const bool ends = !nextidx_ || *nextidx_ != next;
    nextidx_ = next;
    const int64_t turns = change["value"].asInt64();
    Label& left = find<Label>("lab_turns");
    left.setString(fmt::format("{}次", turns));
    left.setTextColor(turns > 0 ? TextColor::cl_white : TextColor::cl_red);
    refresh_reward();
    // This can switch the button on during a spin; onTurnClicked then ignores the press because
    // status_ is not 0.
    find<Button>("btn_turn").setEnabled(turns > 0);
    ShenzhuangbaozangView::runCountdown(find<Label>("lab_leftTime"), find("lab_ended"),
                                        change["lefttime"].asInt64(-1));
    if (ends) onRefresh_endTurn();
}

void ShenzhuangMibao::onTurnClicked() {
    if (MainPlayerModel::getInstance().getIsBagFull()) return showTip("背包格子数量不足，请整理后再操作！");
    if (status_ != 0) return;
    ring_->stop();
    refresh_reward();
    // Must be set before the call: postMsg_startTurn puts it back to 0 when no turn can start, and
    // setting it afterwards would lock the dial.
    status_ = 1;
    postMsg_startTurn();
}

// Sends nothing itself: the server hears of the turn through the claim that follows the prize.
void ShenzhuangMibao::postMsg_startTurn() {
    if (change_.absent() || change_["value"].asInt64() <= 0) {
        status_ = 0;
        return;
    }
    // Remembered for the whole turn, since a change info may replace change_ before the prize is
    // shown. A nextidx of 0 or less means that nothing is left to draw.
    turnTarget_ = change_["nextidx"].asInt();
    if (turnTarget_ <= 0) {
        status_ = 0;
        return showTip("已经全部抽取完毕！");
    }
    claimed_ = false;
    if (skipAni_) return onUpdate_gain();
    // refresh_reward has just set slots_ to the size of entryList, say 8; a drawlist of 5 entries
    // makes the plan cover 5 slots instead.
    if (change_["drawlist"].isArray()) slots_ = change_["drawlist"].size();
    const SpinPlan plan{.slots = slots_,
                        .target = SpinStepper::targetOf(change_["drawlist"], turnTarget_),
                        .start = SpinPlan::Start::First,
                        .rounds = 4,
                        .firstStepAtOnce = false,
                        .pace = SpinPlan::Pace::Fixed};
    // A dial that cannot reach the slot still shows and claims the prize.
    if (!ring_->spin(plan, guarded(&ShenzhuangMibao::onUpdate_gain))) onUpdate_gain();
}

void ShenzhuangMibao::onUpdate_gain() {
    Node& gain = find("node_gain");
    gain.removeAllChildren();
    gain.setVisible(true);
    // turnTarget_ counts from 1 and entryList from 0, so slot 3 reads entry 2. The ring's marker
    // takes the slot number as it is.
    const Json entry = config_["entryList"][turnTarget_ - 1];
    Node* slot = ring_->marker(turnTarget_);
    if (entry.present() && slot) {
        const Vec2 place = gain.convertToNodeSpace(
            slot->convertToWorldSpace({slot->getContentSize().width / 2, slot->getContentSize().height / 2}));
        if (const Ref<Node> burst =
                createTimeline_autoRmoveSelf("csb/Animation/shenzhuangbaozang/shenzhuangbaozang_02.csb")) {
            gain.addChild(burst).setPosition(place);
        }
        PrizeCell& won = gain.add<PrizeCell>(prizeOf(entry), PrizeLook{.side = 84, .compare = false});
        won.setName("cell_won");
        won.setPosition(place);
    }
    // Stands outside the test above, so a prize that cannot be drawn on the dial is claimed all
    // the same.
    after(kClaimDelay, guarded(&ShenzhuangMibao::claim));
    View_Guide::postGuideEvent("guide_turnTable", "endTurnAni");
}

void ShenzhuangMibao::claim() {
    if (claimed_) return;
    // Marked before sending, so that neither a second call nor onExit claims the same turn again.
    claimed_ = true;
    doAction_endTurn();
}

void ShenzhuangMibao::onRefresh_endTurn() {
    ring_->resetArrow();
    status_ = 0;
}
