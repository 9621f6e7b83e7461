/*
 * Shows a hero's training record, with its current and next values, cost, pips and special skills,
 * and sends the training requests. Data flows one way: a request goes to the server, the record in
 * the hero manager changes, and the update methods redraw from it. An ordinary step is sent at
 * once, while an affordable breakthrough first runs a timed bar whose end sends the request. The
 * level and a flag are remembered at each request, so that takeSuccess can tell whether the record
 * rose since then. The bar's handle also keeps the break button disabled when a redraw arrives
 * during the run.
 */
#include "app/views/heroes/Hero/HeroTrainPage.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/models/HeroCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Effects.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/heroes/Hero/AbilityRows.h"
#include "app/views/heroes/Hero/HeroRedDots.h"
#include "app/views/stage/View_Guide.h"
#include "base/Math.h"
#include "core/AudioManager.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ItemID.h"
#include "protocol/functions/Heroes.h"
#include "protocol/functions/Shell.h"

namespace {

using enum AllTAbility;

// One stage of training is ten levels, one pip for each.
constexpr int kPips = 10;
constexpr double kBarSeconds = 1.5;
// Keeps the glow's path 20 short of the bar at both ends.
constexpr float kGlowInset = 20;
constexpr int kPlainAbility = 50;
// The state is read for the first three skills, under the keys skill1Lv to skill3Lv.
constexpr int kGodSkills = 3;
constexpr const char* kLighting = "csb/Animation/Effect_GuanzhiDianliang_UI/Effect_GuanzhiDianliang_UI.csb";

Ref<HeroManager> heroes() {
    return MainPlayerModel::getInstance().getHeroManager();
}

// One ability id is printed as a whole number, and the others go through the hundredths format.
std::string godValue(int id, int value) {
    return id == kPlainAbility ? std::to_string(value) : AbilityRows::hundredths(value);
}

struct Cost {
    int item = 0;
    int count = 0;
};

// Splits the flat cost list into two places. A place whose pair is incomplete keeps item 0 and
// count 0: three values fill just the first place.
std::array<Cost, 2> costOf(const SM_HeroTrainingInfo& info) {
    const std::vector<int>& list = info.getNextItemInfoForSuperUpgrade();
    std::array<Cost, 2> costs{};
    if (list.size() >= 2) costs[0] = {list[0], list[1]};
    if (list.size() > 3) costs[1] = {list[2], list[3]};
    return costs;
}

}  // namespace

// Loads the page and binds its buttons. The handlers read the hero and the record when they are
// pressed, so they need no new binding when the hero changes.
void HeroTrainPage::onEnter() {
    layout_ = addLayout("csb/Hero/HeroTrain.csb");
    // Loaded once and kept outside the page. The skill rows are cloned from it.
    rowTemplate_ = loadLayout("csb/Hero/HeroTrainSkillAttCell.csb");
    if (const Ref<Node> mark =
            createTimeline_repeatePlay("csb/Animation/CreateRole_icon/CreateRole_icon.csb")) {
        // The tenth pip stands for the breakthrough and carries a repeating mark of its own.
        Node& pip = find(fmt::format("Panel_Point{}", kPips));
        pip.addChild(mark).setPosition(pip.getContentSize().center());
    }
    for (int place = 1; place <= 2; ++place) {
        find(fmt::format("Panel_Cost{}", place)).onClick(guarded([this, place] {
            AudioManager::getInstance().playSoundEffect(Sound::Click);
            const Ref<SM_HeroTrainingInfo> info = record();
            // Places count from 1 and the array from 0. The cost is taken from the record at the
            // touch, so it matches the level reached by then.
            const int item = info ? costOf(*info)[place - 1].item : 0;
            if (item != 0) ServerItemInfoView::showServerItemInfoView(item);
        }));
    }
    find("Button_AutoTrain").onClick(guarded([this] { doAction_train(Kind::autotrain); }));
    find("Button_Break").onClick(guarded([this] { onBreakClicked(); }));
    find("Button_Preview").onClick(guarded([this] {
        AudioManager::getInstance().playSoundEffect(Sound::Click);
        if (heroID_ != 0) sendPreviewQuery();
    }));
}

// The single way to the shown hero's record. It is null without a manager, without a hero, or when
// the manager has none for that hero, and callers treat these cases alike.
Ref<SM_HeroTrainingInfo> HeroTrainPage::record() const {
    const Ref<HeroManager> manager = heroes();
    return manager && heroID_ != 0 ? manager->getHeroTrainingInfoWithHeroID(heroID_) : nullptr;
}

// A break is due when the next break level is the very next level, or when the record itself says
// so. At level 9 with the next break at 10 the first test holds.
bool HeroTrainPage::isBreakNext(const SM_HeroTrainingInfo& info) const {
    const int level = info.getCurTrainingLevel();
    return nextBreak(level) == level + 1 || info.getIsNextSuperUpgrade();
}

void HeroTrainPage::updateHeroTrainInfo() {
    const Ref<Node> root = layout_.lock();
    if (!root) return;
    // Hidden before the data is tested, so a hero without a record or ability leaves a blank page
    // and not the values of the one before.
    root->setVisible(false);
    const Ref<SM_HeroTrainingInfo> info = record();
    // A record can come only from an existing manager, so the manager is used here without another
    // test.
    const Ref<HeroAbility> ability = info ? heroes()->getHeroAbilityWithHeroID(heroID_) : nullptr;
    if (!ability) return;
    root->setVisible(true);
    const int level = info->getCurTrainingLevel();
    find<Label>("Text_CurLevel").setString(fmt::format("{}级", level));
    find<Label>("Text_NextLevel").setString(fmt::format("{}级", level + 1));
    find<Label>("Text_Stock")
        .setString(
            std::to_string(MainPlayerModel::getInstance().getBagItemTotalCnt(CommonItemID::CI_ID_JIANGHUN)));

    const JobAttack attack = AbilityRows::jobAttack(ability->getJob());
    find<Label>("Text_Label_Job").setString(attack.caption);
    // The names complete the label names: "MonDC" fills Text_Cur_MonDC and Text_Next_MonDC. The
    // third row takes its pair of abilities from the hero's job.
    const std::initializer_list<std::tuple<const char*, AllTAbility, AllTAbility>> rows = {
        {"MonDC", ABILITY_TOMONDC, ABILITY_MAX_TOMONDC},
        {"MonAC", ABILITY_TOMONAC, ABILITY_MAX_TOMONAC},
        {"Job", attack.low, attack.high},
        {"AC", ABILITY_AC, ABILITY_MAXAC},
        {"MAC", ABILITY_MAC, ABILITY_MAXMAC}};
    for (const auto& [name, low, high] : rows) {
        find<Label>(fmt::format("Text_Cur_{}", name))
            .setString(AbilityRows::range(info->getAbility(low), info->getAbility(high)));
        find<Label>(fmt::format("Text_Next_{}", name))
            .setString(AbilityRows::range(info->getNextLevelAblity(low), info->getNextLevelAblity(high)));
    }
    // A negative value is shown as 0.
    find<Label>("Text_Cur_HP").setString(std::to_string(std::max(info->getAbility(ABILITY_MAXHP), 0)));
    find<Label>("Text_Next_HP")
        .setString(std::to_string(std::max(info->getNextLevelAblity(ABILITY_MAXHP), 0)));
    showCost(*info);
    showActionButton(*info);
}

void HeroTrainPage::showCost(const SM_HeroTrainingInfo& info) {
    const std::array<Cost, 2> costs = costOf(info);
    for (int place = 1; place <= 2; ++place) {
        const Cost& cost = costs[place - 1];
        Node& node = find(fmt::format("Panel_Cost{}", place));
        Label& count = node.find<Label>("Text_Count");
        // The second place shows only with a count of its own; the row centres itself on the first.
        const bool shown = place == 1 || cost.count > 0;
        node.setVisible(shown);
        if (!shown) {
            count.setString("");
            continue;
        }
        count.setString(std::to_string(cost.count));
        // The strict comparison leaves a count that is just covered in white: 5 held for a cost of
        // 5 is enough, 4 turns it red.
        const bool short_ = MainPlayerModel::getInstance().getBagItemTotalCnt(cost.item) < cost.count;
        count.setTextColor(short_ ? TextColor::cl_red : TextColor::cl_white);
        const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(cost.item);
        Sprite& icon = node.find<Sprite>("Sprite_Icon");
        icon.setVisible(item != nullptr);
        // The picture number is padded to four digits, so 42 becomes ui_itm0042.png. For an
        // unknown item the sprite was hidden above and keeps its old picture.
        if (item) icon.setPicture(fmt::format("ui_itm{:04}.png", item->getPicID()));
    }
}

// Shows either the break button or the training button. It is called from the full redraw and from
// the pip refresh, so both keep the choice in step with the record.
void HeroTrainPage::showActionButton(const SM_HeroTrainingInfo& info) {
    const bool breaks = isBreakNext(info);
    Button& breakButton = find<Button>("Button_Break");
    breakButton.setVisible(breaks);
    // A redraw during the bar must leave the button disabled, or a second press could start
    // another run. Once the bar is over, the next call with a break due enables it again.
    if (breaks && !bar_.isLive()) breakButton.setEnabled(true);
    find("Button_AutoTrain").setVisible(!breaks);
    if (isNeedGuide_) {
        // The flag is cleared before binding, so the guide is attached once, to whichever button
        // is visible now.
        isNeedGuide_ = false;
        View_Guide::bindGuideButton(breaks ? find("Button_Break") : find("Button_AutoTrain"));
    }
}

void HeroTrainPage::refreshHeroTrainPoint(bool animate) {
    const Ref<SM_HeroTrainingInfo> info = record();
    const int level = info ? info->getCurTrainingLevel() : 0;
    // Level 37 lights 7 pips. Level 40 lights none, since a new stage begins.
    const int lit = level % kPips;
    for (int pip = 1; pip <= kPips; ++pip)
        find(fmt::format("Panel_Point{}", pip)).find("img_point").setVisible(pip <= lit);
    // The level is remembered on every call, animated or not, so a repeated answer for an
    // unchanged level does not play the effect again.
    if (lastLevel_ == level) animate = false;
    lastLevel_ = level;
    if (animate) {
        // A breakthrough lights the tenth mark while the new stage shows no pips.
        Node& pip = find(fmt::format("Panel_Point{}", lit == 0 ? kPips : lit));
        // An effect still running on this pip is removed first, so two do not overlap under the
        // same name.
        pip.removeChildByName("lighting");
        if (const Ref<Node> effect = createTimeline_autoRmoveSelf(kLighting)) {
            effect->setName("lighting");
            pip.addChild(effect).setPosition(pip.getContentSize().center());
        }
    }
    find<Label>("Text_NextBreak").setString(fmt::format("{}级", nextBreak(level)));
    if (info) showActionButton(*info);
}

// Once the configuration is cached, a request for the changing state is enough. Otherwise the
// configuration is asked for.
void HeroTrainPage::refreshHeroTrainGodSkill() const {
    const bool cached = MainPlayerModelEx::getInstance().heroes().getHeroTrainConfigInfo().present();
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_HERO_TRAINING_EX,
                             cached ? MODULE_FUN_ID::FUNC_CHGINFO : MODULE_FUN_ID::FUNC_BASE_CONFIG);
}

// Rebuilds the skill list from two answers: the configuration gives the rows, and the state tells
// which are active. The values of each ability come from the hero's training record, so nothing is
// drawn without it.
void HeroTrainPage::updateTrainGodSkillData(const Json& config, const Json& state) {
    const Ref<SM_HeroTrainingInfo> info = record();
    if (!info || !heroes()->getHeroAbilityWithHeroID(heroID_)) return;
    ListView& list = find<ListView>("ListView_GodSkill");
    list.removeAllItems();
    int index = 0;
    for (const Json& entry : config["UnlockSuperSkillTips"]) {
        ++index;
        const Ref<Node> row = rowTemplate_->find("Panel_bg").clone();
        // The index already counts from 1, as the state keys do. From the fourth row on the state
        // is not read, and the row stays inactive.
        const bool active = index <= kGodSkills && state[fmt::format("skill{}Lv", index)].asInt() == 1;
        row->find("img_mask").setVisible(!active);
        Node& go = row->find("Button_Go");
        go.setVisible(!active);
        // The skill's number is copied into the handler, which is used long after the loop's entry
        // is gone.
        go.onClick(unowned([skill = entry["skillidx"].asInt()] {
            AudioManager::getInstance().playSoundEffect(Sound::Click);
            JsonMsg_postToGameServer(ModuleID::MODULE_ID_HERO_SUPER_SKILL,
                                     MODULE_FUN_HERO_COMMON_SKILL::FUNC_GOTO,
                                     Json::object({{"skillidx", skill}}));
        }));
        const Json abilities = entry["abilitylist"];
        for (int line = 1; line <= 2; ++line) {
            Node& shown = row->find(fmt::format("Panel_Line{}", line));
            const Json ability = abilities[line - 1];
            // The first line stays visible even without an ability and is blanked below. The
            // second is hidden unless the entry has two.
            shown.setVisible(line == 1 || abilities.size() >= 2);
            if (ability.absent()) {
                shown.find<Label>("Text_Name").setString("");
                shown.find<Label>("Text_Cur").setString("");
                shown.find<Label>("Text_Next").setString("");
                continue;
            }
            const int id = ability["abilityid"].asInt();
            const auto kind = static_cast<AllTAbility>(id);
            shown.find<Label>("Text_Name").setString(ability["tips"].asText() + "：");
            shown.find<Label>("Text_Cur").setString(godValue(id, info->getAbility(kind)));
            shown.find<Label>("Text_Next").setString(godValue(id, info->getNextLevelAblity(kind)));
        }
        list.pushBackItem(row);
    }
}

// The page is redrawn before the pips, both from the record as it now stands. The pip refresh
// drops its effect by itself if the level has not changed.
void HeroTrainPage::onHeroTrainingInfo() {
    updateHeroTrainInfo();
    refreshHeroTrainPoint(true);
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_HERO_TRAINING_EX, MODULE_FUN_ID::FUNC_BASE_CONFIG);
}

void HeroTrainPage::doAction_train(Kind kind) {
    const Ref<HeroManager> manager = heroes();
    const Ref<HeroAbility> ability =
        manager && heroID_ != 0 ? manager->getHeroAbilityWithHeroID(heroID_) : nullptr;
    if (!ability) return;
    const Ref<SM_HeroTrainingInfo> info = record();
    // The flag and the level are set before sending, so that takeSuccess has the level from before
    // the answer. Without a record the level counts as 0.
    isShowAni_ = true;
    curLv_ = info ? info->getCurTrainingLevel() : 0;
    const auto request = CM_HeroReqTraining::create();
    request->setHeroID(ability->getHeroID());
    request->setHeroRecogID(ability->getHeroRecogID());
    request->setOpCode(kind == Kind::autotrain ? HeroTrainOpCode::autotrain : HeroTrainOpCode::upgrade);
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_HERO_REQ_TRAINING, request);
    AudioManager::getInstance().playSoundEffect("sound/104.mp3");
}

// Reports a rise at most once per request, because the flag is cleared even if the level did not
// rise. Sent at level 9 with the record now at 10, the first call gives true and the next gives
// false.
bool HeroTrainPage::takeSuccess() {
    if (!isShowAni_ || heroID_ == 0) return false;
    isShowAni_ = false;
    const Ref<SM_HeroTrainingInfo> info = record();
    return info && info->getCurTrainingLevel() > curLv_;
}

void HeroTrainPage::onBreakClicked() {
    if (heroID_ == 0) return;
    // If the cost is not covered, the request goes out at once without the bar. The bar is kept
    // for a breakthrough that the bag can pay for.
    if (!HeroRedDots::checkSingleHeroCanTrain(heroID_)) return doAction_train(Kind::upgrade);
    showUpgradeBar();
}

// Swaps the pips and the preview button for the bar and fills it over 1.5 seconds. The request
// follows at the end, so leaving the button enabled would allow several runs at once.
void HeroTrainPage::showUpgradeBar() {
    Node& panel = find("Panel_Bar");
    ProgressBar& bar = panel.find<ProgressBar>("LoadingBar_Upgrade");
    panel.setVisible(true);
    find("Panel_Points").setVisible(false);
    find("Button_Preview").setVisible(false);
    find<Button>("Button_Break").setEnabled(false);
    bar.setPercent(0);
    const Ref<Node> glow = createTimeline_repeatePlay("csb/Animation/jindutiao/jindutiao_2.csb");
    if (glow) {
        glow->setName("glow");
        panel.addChild(glow, 1);
    }
    // The path of the glow runs between the two insets. For a bar 300 wide whose centre is at 200
    // it starts at 70, covers 260 and ends at 330.
    const float left = bar.getPosition().x - bar.getContentSize().width / 2 + kGlowInset;
    const float travel = bar.getContentSize().width - 2 * kGlowInset;
    barElapsed_ = 0;
    bar_ = everyFrame(guarded([this, left, travel](double step) {
        // Capped at the full time, so a long last frame cannot push the share above 1: 1.45 plus a
        // step of 0.1 becomes 1.5.
        barElapsed_ = std::min(barElapsed_ + step, kBarSeconds);
        const auto share = static_cast<float>(barElapsed_ / kBarSeconds);
        Node& holder = find("Panel_Bar");
        holder.find<ProgressBar>("LoadingBar_Upgrade").setPercent(100 * share);
        // Found by name at every frame, since the effect may not have been created. The bar fills
        // without it just the same.
        if (Node* shown = holder.getChildByName("glow"))
            shown->setPosition({left + travel * share, holder.find("LoadingBar_Upgrade").getPosition().y});
        if (barElapsed_ < kBarSeconds) return;
        // Cancelled before the request, so the end is handled once. The handle is then no longer
        // live, and a redraw may enable the break button again.
        bar_.cancel();
        holder.removeChildByName("glow");
        holder.setVisible(false);
        find("Panel_Points").setVisible(true);
        find("Button_Preview").setVisible(true);
        upgradeAction();
    }));
}

void HeroTrainPage::upgradeAction() {
    // Sent first, so the query uses the level from before the breakthrough.
    sendPreviewQuery();
    doAction_train(Kind::upgrade);
}

// Asks for the two sides of the next break: the level just before it and the level itself, so a
// break at 40 asks for 39 and 40. The second side uses the hero id that the record gives for
// afterwards. Without a record the level counts as 0 and both sides name the same hero.
void HeroTrainPage::sendPreviewQuery() const {
    const Ref<SM_HeroTrainingInfo> info = record();
    const int level = info ? info->getCurTrainingLevel() : 0;
    const int next = nextBreak(level);
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_HERO_TRAINING_EX, MODULE_FUN_ID::FUNC_QUERY,
                             Json::object({{"heroid1", heroID_},
                                           {"traininglv1", next - 1},
                                           {"heroid2", info ? info->getNextHeroID() : heroID_},
                                           {"traininglv2", next}}));
}
