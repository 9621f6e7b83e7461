/*
 * Shows the player's rank beside the next one and sends promotion steps, singly or as a run. Info
 * replies store rank, stars and costs and redraw the window; step replies only play a result
 * animation. In a run the end of that animation checks the stored state and sends the next step,
 * so the run advances by callbacks and not by a loop. systemCurRankingLv_ holds the rank at whose
 * full stars a run ends, one below the rank shown as the stop, and isYIJIANSHENGGUAN_ tells the
 * step handlers whether a run is on.
 */
#include "app/views/growth/lianhun/lianHunView.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/ConstTexts.h"
#include "app/Format.h"
#include "app/conf/Conf.h"
#include "app/models/Resources.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/doll/RoleFigure.h"
#include "app/views/common/items/CostLabel.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/common/money/Widget_ResPlusList.h"
#include "core/AudioManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ItemID.h"
#include "protocol/functions/Growth.h"

namespace {

using enum RANKING_FUNCID;
using enum AllTAbility;
constexpr ModuleID kModule = ModuleID::MODULE_ID_RANKING;
constexpr int kTopRank = 15;
// Tags by which onStepReply finds and removes an animation left from the step before.
constexpr int kRunTag = 41, kStepTag = 42;
constexpr int kCrystal = static_cast<int>(CommonItemID::CI_ID_GONGXUNJINGSHI);
// Money is named by its negated currency id and the crystal by its plain item id; the cost labels
// and the count lookups here take both forms through the same parameter.
constexpr int kGold = -static_cast<int>(CommonItemID::CI_ID_BindGold);
constexpr Color kCaption{255, 203, 90};
constexpr Color kRowName{216, 192, 179};
constexpr Color kRowValue{12, 255, 0};
/// The doll of this window: wings, body, hair and weapon.
constexpr FigureLayer kLayers[] = {
    {FigurePart::Wing, 0}, {FigurePart::Body, 1}, {FigurePart::Hair, 2}, {FigurePart::Weapon, 2}};
// Fixes the order of the bonus rows. Only the lower id of a range stands here, because
// setAttribute files the upper value under it.
constexpr AllTAbility kShown[] = {ABILITY_MAXHP, ABILITY_MAXMP, ABILITY_DC, ABILITY_MC,
                                  ABILITY_SC,    ABILITY_AC,    ABILITY_MAC};

/// Three ranks to a tier: green, blue, purple, gold, red.
Color tierColor(int rank) {
    // Ranks outside 1 to 15 are clamped first, so rank 0 takes the first color. Rank 7 gives (7 -
    // 1) / 3 = 2, the third color, and rank 15 gives 14 / 3 = 4, the last.
    constexpr Color kTiers[] = {{51, 255, 18}, {15, 218, 255}, {252, 37, 255}, {255, 208, 20}, {229, 13, 64}};
    return kTiers[(std::clamp(rank, 1, kTopRank) - 1) / 3];
}

/// The stop rank's name: that table counts from 0.
std::string stopName(int rank) {
    return rankingLvName(rank - 1);
}

const char* pushSkill(Job job) {
    switch (job) {
        case Job::JOB_WARRIOR: return "野蛮冲撞";
        case Job::JOB_WIZARD: return "抗拒火环";
        case Job::JOB_TAOIST: return "气功波";
        default: return "";
    }
}

void send(RANKING_FUNCID function) {
    JsonMsg_postToGameServer(kModule, function);
}

}  // namespace

lianHunView::lianHunView() : Window({.underGuide = UnderGuide::Close}) {}

// Builds the fixed parts, then subscribes to replies before asking for the ranking info, so the
// handler is in place when the answer comes. Rank, stars, costs and bonuses are filled in by that
// answer.
void lianHunView::onOpen() {
    addLayout("csb/lianhun/lianHunView.csb");
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    find("btn_close").onClick(Sound::Close, guarded(&View::close));
    find("btn_help").onClick(Sound::Click, guarded([this] {
                                 RuleInfoView::showRuleInfoView(helpText("guanjue"), this);
                             }));
    find("btn_zk").onClick(Sound::Click, guarded(&lianHunView::showSetStopView));
    // Both buttons send the same step. They differ in when they are shown: btn_tsjw replaces
    // btn_sg once the stars are full.
    find("btn_sg").onClick(Sound::Click, guarded(&lianHunView::promote));
    find("btn_tsjw").onClick(Sound::Click, guarded(&lianHunView::promote));
    find("btn_yjsg").onClick(Sound::Click, guarded(&lianHunView::startRun));
    find("btn_tzsg").onClick(Sound::Click, guarded(&lianHunView::stopRun));
    find("Text_1").setVisible(false);
    find("btn_tzsg").setVisible(false);

    Node& counter = find("myRes");
    // The resource list has to be the first child, since onStepReply takes child 0 to refresh the
    // counts.
    counter.removeAllChildren();
    counter.add<Widget_ResPlusList>(std::vector{kCrystal});

    const Job career = MainPlayerModel::getInstance().getCareer();
    Label_setColorString(find<Label>("Text_desc"), {{"对于爵位低于自己的角色，", kCaption},
                                                    {pushSkill(career), GameColorDefine::Red},
                                                    {"技能推人效果将无视等级差距！", kCaption}});
    goldCost_ = &CostLabel::in(find("cost_gold"), {.showsOwned = false, .sign = "x"});
    crystalCost_ = &CostLabel::in(find("cost_crystal"), {.showsOwned = false, .sign = "x"});

    const std::string& name = MainPlayerModel::getInstance().getName();
    for (const char* label : {"role_name_1", "role_name_2"}) find<Label>(label).setString(name);
    for (const char* node : {"node_1", "node_2"}) {
        find(node).add<RoleFigure>().showLook(FigureLook::ofMainPlayer(), kLayers);
    }
    // A starting text that matches systemCurRankingLv_ = 0, until the first info reply sets the
    // real stop.
    setStopLabel(1);

    onReply(kModule, guarded(&lianHunView::onRecv_JsonMsg));
    send(FUNC_SHOW_RANKING_INFO);
}

void lianHunView::onRecv_JsonMsg(FuncID function, const Json& reply) {
    if (reply.absent()) return;
    if (function == FUNC_SHOW_RANKING_INFO) return showRankingInfoView(reply);
    if (function == FUNC_TRY_UPGRADE_RANKING) onStepReply(reply);
}

// Takes over the server's state and redraws both ranks, stars, buttons and costs. The stored
// values are also what returnLessItem, continueRun and refreshBtnUi decide by later, so they must
// be set before any of these runs.
void lianHunView::showRankingInfoView(const Json& info) {
    showNotice(info);
    const Json current = info["CurRankingInfo"];
    curStarNum_ = current["RankingStar"].asInt();
    // The value held so far is passed as the fallback, so a reply without a maximum does not lower
    // it to zero.
    maxOfficalLv_ = info["MaxRankingLv"].asInt(maxOfficalLv_);
    // Outside a run the stop follows the current rank; during one the chosen stop is kept while
    // the rank climbs. With rank 4 and no run it becomes 4, which the label shows as stop rank 5.
    if (systemCurRankingLv_ == 0 || !isYIJIANSHENGGUAN_)
        systemCurRankingLv_ = std::min(current["RankingLv"].asInt(), maxOfficalLv_);
    rankingLv_ = current["RankingLv"].asInt();
    // The run's goal is the stop value with full stars: with 6 stored it ends at rank 6 and five
    // stars, and the step up to rank 7 is left to the player.
    if (isYIJIANSHENGGUAN_ && rankingLv_ == systemCurRankingLv_ && curStarNum_ >= maxStarNum_) endRun();

    // The current rank.
    const bool none = rankingLv_ == 0 && curStarNum_ == 0;
    find("lab_none").setVisible(none);
    auto& curName = find<Label>("cur_name");
    setAttribute(find("panel_cur_info"), none ? Json() : current["AddAbility"],
                 none ? 0 : current["AddAbilityRatio"].asInt());
    if (none) {
        curName.setString("无");
        curName.setTextColor(kRowName);
    } else {
        const bool named = rankingLv_ >= 1 && rankingLv_ <= kTopRank;
        curName.setString(named ? current["RankingName"].asText() : "");
        curName.setTextColor(tierColor(rankingLv_));
    }
    auto& badge1 = find<Sprite>("img_badge_1");
    badge1.setVisible(!none && rankingLv_ >= 1);
    setPictureIfKnown(badge1, fmt::format("ui_common_position_{}.png", rankingLv_));

    // The next rank, or the current one at the top.
    const bool atTop = rankingLv_ >= maxOfficalLv_;
    // At the top the right side repeats the current rank, so the code below needs no separate case
    // for a missing next rank.
    const Json next = atTop ? current : info["NextRankingInfo"];
    const int nextRank = atTop ? rankingLv_ : next["RankingLv"].asInt();
    auto& nextName = find<Label>("next_name");
    nextName.setString(nextRank >= 1 && nextRank <= kTopRank ? next["RankingName"].asText() : "");
    nextName.setTextColor(tierColor(nextRank));
    if (atTop) {
        endRun();
        for (const char* node : {"btn_sg", "btn_yjsg", "btn_tzsg", "btn_tsjw", "Panel_3", "Panel_5"})
            find(node).setVisible(false);
        find("Text_1").setVisible(true);
    } else {
        // curOfficalLv_ is the stop rank noted when the last step or run began, and 0 before that.
        // After a start at rank 4 it is 5, so the label stays put until the rank reaches 5 and
        // then moves on to 6.
        if (curOfficalLv_ <= rankingLv_) setStopLabel(std::min(systemCurRankingLv_ + 1, kTopRank));
        if (current["RankingStar"].present()) {
            const bool full = curStarNum_ >= maxStarNum_;
            // With full stars during a run neither branch applies: the buttons stay as they are
            // and the stop button remains within reach.
            if (full && !isYIJIANSHENGGUAN_) {
                find("btn_tsjw").setVisible(true);
                for (const char* node : {"btn_sg", "btn_yjsg", "btn_tzsg"}) find(node).setVisible(false);
            } else if (!full) {
                find("btn_tsjw").setVisible(false);
                find("btn_sg").setVisible(true);
                find("btn_yjsg").setVisible(!isYIJIANSHENGGUAN_);
                find("btn_tzsg").setVisible(isYIJIANSHENGGUAN_);
            }
        }
    }
    if (current["RankingStar"].present()) {
        for (int star = 1; star <= maxStarNum_; ++star) {
            find<Sprite>(fmt::format("Image_Star_{}", star))
                .setPicture(star <= curStarNum_ ? "ui_common_star_02.png" : "ui_common_star_03.png");
        }
    }
    auto& badge2 = find<Sprite>("img_badge_2");
    badge2.setVisible(nextRank >= 1);
    setPictureIfKnown(badge2, fmt::format("ui_common_position_{}.png", nextRank));

    if (next.present()) {
        setAttribute(find("panel_next_info"), next["AddAbility"], next["AddAbilityRatio"].asInt());
        find<Label>("desc").setString(next["PropShowInfo"].asText());
        // An absent cost is kept apart from a cost of zero. returnLessItem counts an absent one as
        // affordable, and the cost label is given id 0 for it.
        needGoldNum_ =
            next["NeedGoldNum"].present() ? std::optional(next["NeedGoldNum"].asInt64()) : std::nullopt;
        needItemNum_ =
            next["NeedItemNum"].present() ? std::optional(next["NeedItemNum"].asInt64()) : std::nullopt;
        if (const Ref<CostLabel> gold = goldCost_.lock())
            gold->setCost(needGoldNum_ ? kGold : 0, needGoldNum_.value_or(0));
        if (const Ref<CostLabel> crystal = crystalCost_.lock())
            crystal->setCost(needItemNum_ ? kCrystal : 0, needItemNum_.value_or(0));
        find("Panel_3").arrange();
    }
}

void lianHunView::showNotice(const Json& info) {
    Node& notice = find("panel_gift");
    auto& time = find<Label>("lab_time");
    // Info replies can come repeatedly, so the countdown of the previous one is stopped before a
    // new one starts on the same label, or before the notice is hidden.
    CountdownLabel::stop(time);
    const int64_t left = info["AddPropLeftTime"].asInt64();
    notice.setVisible(left > 0);
    if (left <= 0) return;
    find<Label>("lab_tip").setString(info["AddPropTip"].asText());
    CountdownLabel::start(time, left, {}, guarded([this] { find("panel_gift").setVisible(false); }));
}

// Rebuilds a bonus panel from a list of id and value entries. They are first merged into rows by
// ability, then printed in kShown order, so the order of the reply does not matter and abilities
// outside kShown are dropped. For a warrior, ABILITY_DC 10 and ABILITY_MAXDC 20 become one row
// "10~20".
void lianHunView::setAttribute(Node& area, const Json& abilities, int ratio) const {
    area.removeAllChildren();
    // A range of the career's attack, of defence and of magic defence is one row; other careers' attacks go.
    const Job career = MainPlayerModel::getInstance().getCareer();
    const std::map<AllTAbility, AllTAbility> lower = {{ABILITY_MAXAC, ABILITY_AC},
                                                      {ABILITY_MAXMAC, ABILITY_MAC},
                                                      {ABILITY_MAXDC, ABILITY_DC},
                                                      {ABILITY_MAXMC, ABILITY_MC},
                                                      {ABILITY_MAXSC, ABILITY_SC}};
    const std::map<AllTAbility, Job> careerOf = {
        {ABILITY_DC, Job::JOB_WARRIOR}, {ABILITY_MC, Job::JOB_WIZARD}, {ABILITY_SC, Job::JOB_TAOIST}};
    std::map<AllTAbility, std::pair<std::optional<int64_t>, std::optional<int64_t>>> rows;
    for (const Json& entry : abilities) {
        const auto id = static_cast<AllTAbility>(entry["id"].asInt());
        const auto low = lower.find(id);
        // An upper id is turned into its lower one before the career check, so both ends of
        // another career's attack are skipped by the one test.
        const AllTAbility row = low == lower.end() ? id : low->second;
        if (const auto owner = careerOf.find(row); owner != careerOf.end() && owner->second != career)
            continue;
        // A repeated id overwrites its earlier value; values are not added up.
        auto& [minimum, maximum] = rows[row];
        (low == lower.end() ? minimum : maximum) = entry["value"].asInt64();
    }
    auto addRow = [&area](std::vector<ColoredText> parts) {
        const auto line = make<Label>("", WordFonts::defaultMiddleSize);
        Label_setColorString(*line, parts);
        // The panel was emptied above and the row is not yet added, so the names run from row_1
        // upwards.
        line->setName(fmt::format("row_{}", area.getChildrenCount() + 1));
        line->setAnchorPoint({0, 1});
        area.addChild(line);
    };
    for (const AllTAbility id : kShown) {
        const auto found = rows.find(id);
        if (found == rows.end()) continue;
        const auto& [minimum, maximum] = found->second;
        // With just one end of the range known, that value stands alone: a defence of 5 without a
        // maximum prints "5".
        const std::string value = minimum && maximum
                                      ? fmt::format("{}~{}", *minimum, *maximum)
                                      : std::to_string(minimum ? *minimum : maximum.value_or(0));
        addRow({{fmt::format("{}：", AllTAbilityName_simple(id)), kRowName}, {value, kRowValue}});
    }
    if (ratio > 0) addRow({{"攻防血属性基础加成：", kRowName}, {fmt::format("{}%", ratio), kRowValue}});
    area.arrange();
}

// Gold is tested first, so a player short of both is told about gold. When the gold cost is
// unknown the crystals are not looked at.
int lianHunView::returnLessItem() const {
    if (!needGoldNum_) return 0;
    if (player_getResCount(kGold) < *needGoldNum_) return 1;
    if (!needItemNum_) return 0;
    if (player_getResCount(kCrystal) < *needItemNum_) return 2;
    return 0;
}

// Expects a nonzero result of returnLessItem; whatever is not 1 opens the crystal dialog.
void lianHunView::showShortage(int lack) {
    if (lack == 1) return showLessResDialog(LessResErrorCode::Less_Money, {}, false);
    showLessResDialog(kCrystal, {}, false);
}

// Sends one step. The run flag is cleared before sending, since onStepReply picks the single-step
// branch by it, and nothing further is sent when the animation ends.
void lianHunView::promote() {
    if (const int lack = returnLessItem(); lack != 0) return showShortage(lack);
    isYIJIANSHENGGUAN_ = false;
    curOfficalLv_ = systemCurRankingLv_ + 1;
    send(FUNC_TRY_UPGRADE_RANKING);
}

// Sends the first step of a run; the later ones come from continueRun. The flag must be set before
// refreshBtnUi, which swaps the start button for the stop button by it, and btn_sg is disabled so
// that no single step is sent in between.
void lianHunView::startRun() {
    if (const int lack = returnLessItem(); lack != 0) {
        showShortage(lack);
        endRun();
    } else {
        curOfficalLv_ = systemCurRankingLv_ + 1;
        isYIJIANSHENGGUAN_ = true;
        find<Button>("btn_sg").setEnabled(false);
        send(FUNC_TRY_UPGRADE_RANKING);
    }
    refreshBtnUi();
}

// Stops further steps, not the one under way: its animation still plays, and continueRun then
// finds the flag cleared and sends nothing.
void lianHunView::stopRun() {
    endRun();
    setStopLabel(std::min(systemCurRankingLv_ + 1, kTopRank));
    refreshBtnUi();
}

void lianHunView::endRun() {
    // Whatever ends a run gives promotion back, even when no animation is left to do it.
    isYIJIANSHENGGUAN_ = false;
    find<Button>("btn_sg").setEnabled(true);
}

// The figures' nodes may have different parents, so the midpoint is taken in world space and
// converted to this window's, to which the banner is added. World points (200, 300) and (600, 300)
// give (400, 300).
void lianHunView::placeResult(Node& banner) const {
    // Between the two figures, clear of the bonus lines beside them.
    const Vec2 now = find("node_1").convertToWorldSpace({});
    const Vec2 next = find("node_2").convertToWorldSpace({});
    banner.setPosition(convertToNodeSpace({(now.x + next.x) / 2, (now.y + next.y) / 2}));
}

// Plays the outcome of a step. The new rank and stars are not read from this reply; they come with
// the ranking info.
void lianHunView::onStepReply(const Json& reply) {
    for (const int tag : {kRunTag, kStepTag}) removeChildByTag(tag);
    if (Node* counter = find("myRes").getChildren().empty() ? nullptr : find("myRes").getChildren()[0].get())
        if (auto* list = dynamic_cast<Widget_ResPlusList*>(counter)) list->updateCount();
    // The stop chooser is locked while a result plays and unlocked by the animation's end
    // callback, or at once when a single step has no result to show.
    setOpenerTouchable(false);

    const int ack = reply["ackCode"].asInt();
    const bool rankStep = reply["operType"].asInt() == 1;
    // The name joins the kind of step with its outcome: operType 1 and ackCode 1 give
    // csb/Animation/shengzhi/shengzhichenggong.csb, any other pair of values uses shengxing or
    // shibai accordingly.
    const std::string file = fmt::format("csb/Animation/{0}/{0}{1}.csb", rankStep ? "shengzhi" : "shengxing",
                                         ack == 1 ? "chenggong" : "shibai");
    if (isYIJIANSHENGGUAN_) {
        if (const Ref<Node> animation =
                createTimeline_autoRmoveSelf(file, guarded(&lianHunView::continueRun))) {
            animation->setTag(kRunTag);
            placeResult(*animation);
            addChild(animation, 10);
        }
    } else if (ack == 1 || ack == 0) {
        AudioManager::getInstance().playSoundEffect(ack == 1 ? "sound/CS7.mp3" : "sound/CS8.mp3");
        Callback<> ended = guarded([this] { setOpenerTouchable(true); });
        // After a success the stop label also moves on, but not at the maximum, where there is no
        // rank above to name.
        if (ack == 1) {
            ended = guarded([this] {
                setOpenerTouchable(true);
                if (systemCurRankingLv_ != maxOfficalLv_)
                    setStopLabel(std::min(systemCurRankingLv_ + 1, kTopRank));
            });
        }
        if (const Ref<Node> animation = createTimeline_autoRmoveSelf(file, std::move(ended))) {
            animation->setTag(kStepTag);
            placeResult(*animation);
            addChild(animation, 10);
        }
    } else {
        // A refused step shows nothing, and leaves the chooser usable.
        setOpenerTouchable(true);
    }
    refreshBtnUi();
}

// Runs when a run's animation ends and decides from the last stored rank, stars and costs whether
// to go on. The goal is checked before the cost, so a run that has arrived sends no further step.
void lianHunView::continueRun() {
    setOpenerTouchable(true);
    if (rankingLv_ == systemCurRankingLv_ && curStarNum_ >= maxStarNum_) endRun();
    if (const int lack = returnLessItem(); lack == 0) {
        // The flag may have been cleared during the animation by stopRun, by a ranking reply or by
        // the goal check above.
        if (isYIJIANSHENGGUAN_) send(FUNC_TRY_UPGRADE_RANKING);
    } else {
        showShortage(lack);
        endRun();
    }
    // curOfficalLv_ starts one above the stop value, for example 5 against 4, so they are equal
    // once the stop value itself has moved up by one.
    if (curOfficalLv_ == systemCurRankingLv_) {
        if (maxOfficalLv_ == systemCurRankingLv_) {
            endRun();
        } else {
            find<Button>("btn_sg").setEnabled(true);
        }
    }
    refreshBtnUi();
}

// Picks the visible buttons from the stored state alone, for changes that come without a ranking
// reply, such as starting or stopping a run. It has to agree with the button cases in
// showRankingInfoView.
void lianHunView::refreshBtnUi() {
    Node& promoteButton = find("btn_sg");
    Node& run = find("btn_yjsg");
    Node& stop = find("btn_tzsg");
    Node& raise = find("btn_tsjw");
    if (rankingLv_ == maxOfficalLv_) {
        for (Node* node : {&promoteButton, &run, &stop, &raise}) node->setVisible(false);
    } else if (curStarNum_ >= maxStarNum_) {
        // While a run stands at full stars the buttons are left alone, so the stop button does not
        // vanish between two ranks.
        if (isYIJIANSHENGGUAN_) return;
        raise.setVisible(true);
        for (Node* node : {&promoteButton, &run, &stop}) node->setVisible(false);
    } else {
        raise.setVisible(false);
        promoteButton.setVisible(true);
        run.setVisible(!isYIJIANSHENGGUAN_);
        stop.setVisible(isYIJIANSHENGGUAN_);
    }
}

// Opens the stop chooser above the result animations, at order 20 against their 10. A click on its
// root or on a rank removes it.
void lianHunView::showSetStopView() {
    const Ref<Node> chooser = loadLayout("csb/lianhun/setStopView.csb");
    chooser->setName("node_setStop");
    addChild(chooser, 20);
    Node& root = chooser->find("panel_root");
    // The handler belongs to a node inside the chooser, so it holds the chooser weakly; a strong
    // reference would make the two keep each other alive.
    root.onClick(Sound::Close, unowned([shown = Weak<Node>(chooser)] {
                     if (const Ref<Node> node = shown.lock()) node->removeFromParent();
                 }));
    for (int rank = 1; rank <= kTopRank; ++rank) {
        auto& button = root.find<Button>(fmt::format("btn_{}", rank));
        button.setTitleText(stopName(rank));
        // The current rank and those below cannot be a stop. At rank 6 the first free button is 7.
        const bool reached = rank <= rankingLv_;
        // A button that cannot be chosen greys its title itself; a grey of its own on top would not read.
        button.setTitleColor(reached ? Color::White : tierColor(rank));
        button.setEnabled(!reached);
        button.onClick(Sound::Click, guarded([this, rank, shown = Weak<Node>(chooser)] {
                           // Stored one lower than the rank shown: choosing 7 stores 6, and the
                           // run ends at rank 6 with full stars.
                           systemCurRankingLv_ = rank - 1;
                           setStopLabel(rank);
                           if (const Ref<Node> node = shown.lock()) node->removeFromParent();
                       }));
    }
}

void lianHunView::setStopLabel(int rank) {
    auto& label = find<Label>("text_setLv");
    label.setString(fmt::format("【{}】", stopName(rank)));
    label.setTextColor(tierColor(rank));
    // The new name may be wider or narrower than the old one, so the row is arranged again after
    // the text is set.
    find("Panel_5").arrange();
}

void lianHunView::setOpenerTouchable(bool touchable) {
    find("btn_zk").setTouchEnabled(touchable);
}
