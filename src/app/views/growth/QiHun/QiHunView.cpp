/*
 * Shows the souls, the chosen soul's parts and its advance panel, and posts upgrades and advances
 * to the server. The records live in WeaponSoulCache; the window keeps the chosen soul in
 * selected_ and the levels of its parts in artifact_curLv_. Choosing a soul fills the part rows
 * first and the bottom panel after them, because the panel judges readiness by those levels. A
 * click changes no level here: it posts a request, and the server's reply leads through
 * onRecv_JsonMsg to the refill and the effects.
 */
#include "app/views/growth/QiHun/QiHunView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/ConstColors.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/WeaponSoulCache.h"
#include "app/views/common/Effects.h"
#include "app/views/common/HoldRepeat.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/floating/Widget_CommonActivate.h"
#include "app/views/common/items/CostLabel.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/growth/QiHun/PowerSoulAbilities.h"
#include "app/views/growth/QiHun/WeaponSoulMaterials.h"
#include "app/views/stage/View_Guide.h"
#include "core/AudioManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/animation/Timeline.h"
#include "engine/layout/Layout.h"
#include "engine/services/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ItemID.h"
#include "protocol/functions/Growth.h"

namespace {

using enum POWER_SOUL_FUNC_ID;
constexpr const char* kGuide = "guide_qihun";
// Used in three places, to register, to move and to drop the upgrade target, which must name the
// same key.
constexpr const char* kUpgradeTarget = "btn_weaponSoul_upgrade";
// Marks the success animation on the window, so that a new one can replace the last.
constexpr int kSuccessTag = 99;
CostLook costLook() {
    return {.showsOwned = false, .anchor = Anchor::Left, .sign = "X "};
}

WeaponSoulCache& souls() {
    return MainPlayerModelEx::getInstance().weaponSoul();
}

Job career() {
    return MainPlayerModel::getInstance().getCareer();
}

/// Shortage help: 0 names bound gold, 1 the artifacts' material, 2 the advance's.
void lessItemTips(int kind) {
    constexpr int kItems[] = {CommonItemID::CI_ID_BindGold, kArtifactMaterial, kAdvanceMaterial};
    showLessResDialog(kItems[kind], {}, false);
}

std::vector<AbilityLine> windowLines(const AbilityValues& values) {
    return PowerSoulAbilities::lines(values, career(), PowerSoulAbilities::Style::Window);
}

/// The holder's label, made on the first fill.
CostLabel& costIn(Node& holder) {
    if (auto* label = holder.tryFind<CostLabel>("cost")) return *label;
    CostLabel& label = CostLabel::in(holder, costLook());
    // The name is what the lookup above finds on the next fill; without it every refresh would add
    // another label to the holder.
    label.setName("cost");
    return label;
}

// Serves part rows and the advance panel alike, as both have the two holders and both kinds of
// record carry the same three cost fields.
void showCosts(Node& panel, const Json& record) {
    costIn(panel.find("node_gold")).setCost(-CommonItemID::CI_ID_BindGold, record["NeedGoldNum"].asInt64());
    costIn(panel.find("node_item")).setCost(record["NeedItemID"].asInt(), record["NeedItemNum"].asInt64());
}

}  // namespace

QiHunView::QiHunView() : Window({.guides = {kGuide}, .guideViewName = kGuide}) {}

// The lowest stage among the configured souls: stages 3, 1 and 2 give 1. showActivation uses it as
// the level reached.
int QiHunView::getQiHunMinLevel() {
    // The starting value is also the result for an empty list, and the ceiling for higher stages.
    // The caller therefore makes sure that the configuration is present.
    int lowest = 99;
    for (const Json& soul : souls().getPowerSoulConfigInfo()["PowerSoulBase"])
        lowest = std::min(lowest, soul["CurLv"].asInt());
    return lowest;
}

// The reply handler is set before anything is requested. The soul list gets its pictures and
// clicks before the first selection.
void QiHunView::onOpen() {
    onReply(ModuleID::MODULE_ID_POWER_SOUL, guarded(&QiHunView::onRecv_JsonMsg));
    addLayout("csb/qihun/qihunView.csb");
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    Node& close = find("btn_close");
    close.onClick(guarded(&View::close));
    View_Guide::registerGuideWidget_click(close, kGuide, "btn_weaponSoul_close");
    find("btn_attr").onClick(guarded(&QiHunView::showActivation));
    find("btn_jinjie").onClick(guarded(&QiHunView::onClickAdvance));
    showLeft_listInfo();
    for (int part = 1; part <= kParts; ++part) {
        // The callback's result tells the hold whether to go on; part is captured by value, so
        // each button keeps its own number.
        HoldRepeat::attach(
            find(fmt::format("part_{}", part)).find("btn_upgrade"), HoldTiming::steady(),
            guarded([this, part](int64_t, int steps) { return doAction_upgrade(part, steps); }));
    }
    // Marks the first soul even without the configuration. In that case the request below is sent,
    // and its reply selects the soul again, which then fills the rows.
    selectSoul(1);
    if (souls().getPowerSoulConfigInfo().absent())
        JsonMsg_postToGameServer(ModuleID::MODULE_ID_POWER_SOUL, FUNC_SEND_ALL_POWERSOUL_INFO);
}

void QiHunView::onClose() {
    View_Guide::unregisterGuideWidget(kGuide, "btn_weaponSoul_close");
    View_Guide::unregisterGuideWidget(kGuide, kUpgradeTarget);
}

// Sets what does not change while the window is open; stages and dots are left to showRedPoint.
void QiHunView::showLeft_listInfo() {
    for (int soul = 1; soul <= kSouls; ++soul) {
        Node& entry = find(fmt::format("soul_{}", soul));
        entry.find<Sprite>("img_icon").setPicture(fmt::format("ui_hunqi_tupian_{}.png", soul));
        entry.find<Sprite>("img_name").setPicture(fmt::format("ui_hunqi_wenzi_{}.png", soul));
        entry.onClick(Sound::Click, guarded([this, soul] { selectSoul(soul); }));
    }
}

// Also used to show the present soul afresh when the whole configuration arrives. Hiding the old
// mark before setting the new one makes this work for the same soul too.
void QiHunView::selectSoul(int soulID) {
    find(fmt::format("soul_{}", selected_)).find("img_selected").setVisible(false);
    selected_ = soulID;
    find(fmt::format("soul_{}", selected_)).find("img_selected").setVisible(true);
    // Before the configuration a chosen soul shows nothing.
    if (souls().getSoulRecord(soulID).present()) updateRight_listInfo(soulID);
}

// Fills the right side from the cache for soulID, which must be the selected soul, since the part
// levels stored here are later read as those of the selection.
void QiHunView::updateRight_listInfo(int soulID) {
    find(fmt::format("soul_{}", soulID)).find("img_redDot").setVisible(false);
    // The same rows serve every soul, so the guide's target has to go when another soul is shown.
    // It is registered again only for part 1 of soul 1.
    View_Guide::unregisterGuideWidget(kGuide, kUpgradeTarget);
    for (int part = 1; part <= kParts; ++part) {
        const Json record = souls().getArtifactRecord(soulID, part);
        if (record.present()) updateRightSingleLayout(part, record, soulID == 1 && part == 1);
    }
    // Must follow the loop: this call and showBottomContainer read artifact_curLv_, which the loop
    // has just written. Done earlier, they would judge by the levels of the soul shown before.
    updateBottomQiHunInfo(souls().getSoulRecord(soulID));
    showBottomContainer();
    showRedPoint();
}

void QiHunView::updateRightSingleLayout(int partID, const Json& record, bool guideTarget) {
    Node& row = find(fmt::format("part_{}", partID));
    // QualityLv counts from 0, pictures and colours from 1, so a QualityLv of 0 uses picture 1.
    const int quality = record["QualityLv"].asInt() + 1;
    // A grade or piece that the theme lacks shows no picture rather than a missing one.
    showPictureIfKnown(row.find<Sprite>("img_quality"),
                       fmt::format("ui_common_img_equipQuality_{}.png", quality));
    // Each soul has a block of ten picture numbers from 8000 on. Soul 2 with artifact 3 gives 8000
    // + 10 + 3 - 1, so itm8012.png.
    showPictureIfKnown(row.find<Sprite>("img_icon"),
                       fmt::format("itm{}.png", 8000 + 10 * (record["PowerSoulID"].asInt() - 1) +
                                                    record["ArtifactID"].asInt() - 1));
    const int level = record["CurLv"].asInt();
    // Kept for the bottom panel, which needs the levels of all parts together. Parts count from 1,
    // the array from 0.
    artifact_curLv_[partID - 1] = level;
    auto& name = row.find<Label>("lab_name");
    name.setString(record["ArtifactName"].asText());
    name.setTextColor(EquipColor(quality));
    const bool atMax = WeaponSoulCache::isAtMax(record);
    row.find<Label>("lab_level").setString(fmt::format("   Lv {}{}", level, atMax ? " (MAX)" : ""));

    auto& cur1 = row.find<Label>("lab_cur1");
    auto& cur2 = row.find<Label>("lab_cur2");
    auto& next1 = row.find<Label>("lab_next1");
    auto& next2 = row.find<Label>("lab_next2");
    showAbilityInfo(windowLines(PowerSoulAbilities::current(record)), cur1, cur2);
    showAbilityInfo(windowLines(PowerSoulAbilities::next(record)), next1, next2);
    // At the last level both columns take the same colour; below it the next level's values stand
    // out in green.
    for (Label* label : {&cur1, &cur2})
        label->setTextColor(atMax ? GameColorDefine::QiHunAttr : TextColor::cl_white);
    for (Label* label : {&next1, &next2})
        label->setTextColor(atMax ? GameColorDefine::QiHunAttr : TextColor::cl_green);
    showCosts(row, record);

    auto& button = row.find<Button>("btn_upgrade");
    // Set on every fill, because the row may have shown a finished part of another soul before.
    button.setEnabled(!atMax);
    row.find("img_redDot").setVisible(WeaponSoulCache::isUpgradable(record));
    if (guideTarget) View_Guide::registerGuideWidget_click(button, kGuide, kUpgradeTarget);
}

// Writes at most two lines into the two labels; further lines are dropped. An empty list puts the
// no-bonus text into both.
void QiHunView::showAbilityInfo(std::span<const AbilityLine> lines, Label& first, Label& second) {
    first.setVisible(true);
    // Hidden for exactly one line; an empty list needs both labels. Setting it each time undoes
    // what the previous soul left.
    second.setVisible(lines.size() != 1);
    if (lines.empty()) {
        first.setString("当前无加成");
        second.setString("当前无加成");
        return;
    }
    first.setString(lines[0].text());
    if (lines.size() > 1) second.setString(lines[1].text());
}

// Fills the advance panel from a soul's record or from an update reply of the same shape. It
// expects artifact_curLv_ to hold the levels of that same soul.
void QiHunView::updateBottomQiHunInfo(const Json& soul) {
    Node& panel = find("panel_advance");
    const int soulID = soul["PowerSoulID"].asInt();
    const int needed = soul["NeedAllArtifactLevel"].asInt();
    // The hint names the fixed kAdvanceHintLevel, while the tip below and the button go by the
    // level that the record asks for.
    find<Label>("panel_hint/lab_hint")
        .setString(
            fmt::format("全部{}升级到{}级可进阶！", PowerSoulAbilities::soulName(soulID), kAdvanceHintLevel));
    panel.find<Label>("lab_curStage").setString(fmt::format("当前等阶：{}", soul["CurLv"].asInt()));
    panel.find<Label>("lab_nextStage").setString(fmt::format("下一等阶：{}", soul["NextLv"].asInt()));
    panel.find<Label>("lab_tip").setString(fmt::format("当前部件均{}级可进阶", needed));
    showPictureIfKnown(panel.find<Sprite>("img_stage"), fmt::format("ui_hunqi_tupian_{}.png", soulID));
    showAbilityInfo(windowLines(PowerSoulAbilities::current(soul)), panel.find<Label>("lab_cur1"),
                    panel.find<Label>("lab_cur2"));
    showAbilityInfo(windowLines(PowerSoulAbilities::next(soul)), panel.find<Label>("lab_next1"),
                    panel.find<Label>("lab_next2"));
    panel.find<Label>("lab_next1").setTextColor(TextColor::cl_green);
    panel.find<Label>("lab_next2").setTextColor(TextColor::cl_green);
    showCosts(panel, soul);

    const bool atMax = WeaponSoulCache::isAtMax(soul);
    // One part below the needed level is enough to block the advance: with 10 needed, levels of
    // 10, 12 and 9 leave the button disabled.
    const bool partsReady =
        std::ranges::none_of(artifact_curLv_, [needed](int level) { return level < needed; });
    auto& button = panel.find<Button>("btn_jinjie");
    button.setEnabled(!atMax && partsReady);
    button.setVisible(!atMax);
    panel.find("lab_tip").setVisible(!atMax);
    panel.find("img_max").setVisible(atMax);
}

// Shows one of two panels: the hint while any part is below kAdvanceHintLevel, else the advance
// panel. Like the panel's fill, it needs the part levels to be up to date.
void QiHunView::showBottomContainer() {
    const bool hint =
        std::ranges::any_of(artifact_curLv_, [](int level) { return level < kAdvanceHintLevel; });
    find("panel_advance").setVisible(!hint);
    find("panel_hint").setVisible(hint);
}

// Goes through all souls, because an update to one, or a new selection, can change the dots of
// others. The stage labels are refreshed in the same pass and stay blank without a record.
void QiHunView::showRedPoint() {
    for (int soul = 1; soul <= kSouls; ++soul) {
        Node& entry = find(fmt::format("soul_{}", soul));
        const Json record = souls().getSoulRecord(soul);
        // The selected soul shows no dot in the list, as its part rows carry their own.
        entry.find("img_redDot").setVisible(soul != selected_ && souls().getSoulRedFlag(soul));
        entry.find<Label>("lab_stage")
            .setString(record.present() ? fmt::format("{} 阶", record["CurLv"].asInt()) : "");
    }
}

// Called for the first press with steps at 0 and then for the repeats of a hold. True lets the
// hold go on, false ends it. The record is read anew each time, so that levels and costs follow
// the replies that came in meanwhile.
bool QiHunView::doAction_upgrade(int partID, int steps) {
    // Only the first press sounds, not each repeat.
    if (steps == 0) AudioManager::getInstance().playSoundEffect(Sound::Click);
    const Json record = souls().getArtifactRecord(selected_, partID);
    // A part at its last level ends the hold, whose button the refill has just disabled.
    if (record.absent() || WeaponSoulCache::isAtMax(record)) return false;
    const WeaponSoulCache::Shortage shortage = WeaponSoulCache::shortageOf(record);
    if (shortage.any()) {
        if (steps > 0) return true;  // a shortage within a hold waits for the finger to lift
        // Lacking material is named first, even when gold is short as well.
        lessItemTips(shortage.material ? 1 : 0);
        return false;
    }
    // Nothing is raised here; the row changes when the server's FUNC_UPDATE_POWERSOUL_ARTIFACT
    // arrives.
    JsonMsg_postToGameServer(
        ModuleID::MODULE_ID_POWER_SOUL, FUNC_UPGRADE_POWERSOUL_ARTIFACT,
        Json::object({{"PowerSoulID", record["PowerSoulID"]}, {"ArtifactID", record["ArtifactID"]}}));
    return true;
}

// Checks only the costs. The level condition is held by the button, which updateBottomQiHunInfo
// disables until the parts are ready and hides at the last stage.
void QiHunView::onClickAdvance() {
    const Json soul = souls().getSoulRecord(selected_);
    if (soul.absent()) return;
    // Read at the click, so that material bought through the quick help counts.
    const WeaponSoulCache::Shortage shortage = WeaponSoulCache::shortageOf(soul);
    if (shortage.material) return lessItemTips(2);
    if (shortage.gold) return lessItemTips(0);
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_POWER_SOUL, FUNC_UPGRADE_POWERSOUL_BASE,
                             Json::object({{"PowerSoulID", soul["PowerSoulID"]}}));
}

// Sends each kind of reply to the parts of the window that it touches. The dots and part rows are
// refilled from WeaponSoulCache and not from the reply, so the cache must already hold the update
// when this runs.
void QiHunView::onRecv_JsonMsg(FuncID function, const Json& reply) {
    if (reply.absent()) return;
    if (function == FUNC_SEND_ALL_POWERSOUL_INFO) return selectSoul(selected_);
    if (function == FUNC_UPDATE_POWERSOUL_BASE) {
        // The bottom panel belongs to the selected soul; an update for another one changes only
        // the dots and stages in the list.
        if (reply["PowerSoulID"].asInt() == selected_) {
            updateBottomQiHunInfo(reply);
            showBottomContainer();
            showUpLvAction();
        }
        return showRedPoint();
    }
    if (function == FUNC_UPDATE_POWERSOUL_ARTIFACT) {
        // Showing the soul again recounts the dots too.
        reply["PowerSoulID"].asInt() == selected_ ? updateRight_listInfo(selected_) : showRedPoint();
        // Plays whichever soul the part belongs to, as the player may have chosen another before
        // the reply came.
        return runSuccessActionView(true);
    }
    // The answer to the advance request itself: only RetCode 1 opens the popup. The new stage
    // reaches the panel separately, through FUNC_UPDATE_POWERSOUL_BASE.
    if (function == FUNC_UPGRADE_POWERSOUL_BASE && reply["RetCode"].asInt() == 1) {
        showSuccessActionView(reply);
        runSuccessActionView(false);
    }
}

// Plays a burst in the middle of the stage picture. The picture's children are cleared first, so
// that a burst still playing is replaced.
void QiHunView::showUpLvAction() {
    Node& image = find("img_stage");
    image.removeAllChildren();
    const Ref<Node> burst =
        createTimeline_autoRmoveSelf("csb/Animation/yingxiongshenji/yingxiongshenji_baodian.csb");
    if (!burst) return;
    burst->setPosition({image.getContentSize().width / 2, image.getContentSize().height / 2});
    // A child turns with its parent, so the opposite angle keeps the burst upright: under a
    // picture turned by 30 it is set to -30.
    burst->setRotation(-image.getRotation());
    image.addChild(burst);
}

void QiHunView::runSuccessActionView(bool isPart) {
    // Held upgrades can succeed faster than the animation ends; removing the last one keeps them
    // from piling up.
    removeChildByTag(kSuccessTag);
    const Ref<Node> effect = createTimeline_autoRmoveSelf(isPart ? "csb/Animation/shenjichenggong.csb"
                                                                 : "csb/Animation/jinjiechenggong.csb");
    if (!effect) return;
    effect->setTag(kSuccessTag);
    OpResultAni_AdjustPosition(*effect, this);
    addChild(effect);
}

// Opens the popup that compares the stage before the advance with the one after it, read from the
// reply's current and next fields. A click on the popup removes it.
void QiHunView::showSuccessActionView(const Json& reply) {
    Node& popup = addChild(loadLayout("csb/qihun/successView.csb"));
    popup.setName("panel_success");
    popup.timeline().play("open");
    // The handler belongs to the popup, so it holds the node weakly; a strong reference would make
    // the popup keep itself alive.
    popup.onClick(Sound::Click, unowned([shown = Weak<Node>(popup)] {
                      if (const Ref<Node> node = shown.lock()) node->removeFromParent();
                  }));
    const std::string_view name = PowerSoulAbilities::soulName(selected_);
    popup.find<Label>("lab_title1").setString(fmt::format("{}阶{}", reply["CurLv"].asInt(), name));
    popup.find<Label>("lab_title2").setString(fmt::format("{}阶{}", reply["NextLv"].asInt(), name));
    // Fills two numbered pairs of labels from first on: the current list takes lab_name1 and
    // lab_name2, the next list 3 and 4.
    const auto fill = [&popup](const AbilityValues& values, int first) {
        const auto lines = PowerSoulAbilities::lines(values, career(), PowerSoulAbilities::Style::Popup);
        // The layout has room for two lines a list; with fewer, the remaining labels keep the
        // layout's text.
        for (size_t i = 0; i < std::min<size_t>(lines.size(), 2); ++i) {
            popup.find<Label>(fmt::format("lab_name{}", first + i)).setString(lines[i].title);
            popup.find<Label>(fmt::format("lab_value{}", first + i)).setString(lines[i].value);
        }
    };
    fill(PowerSoulAbilities::current(reply), 1);
    fill(PowerSoulAbilities::next(reply), 3);
}

void QiHunView::showActivation() {
    // Before the configuration there is no stage to compare.
    if (souls().getPowerSoulConfigInfo().absent()) return;
    // Read from the file at the first click and kept for later ones. If the read gives nothing,
    // the next click tries again.
    if (gemActivateConf_.absent())
        gemActivateConf_ = FileUtils::getInstance().readJson("data/config/PowerSoul.json");
    const auto popup = make<Widget_CommonActivate>(ActivateInfo{.activateCount = getQiHunMinLevel(),
                                                                .activateInfos = gemActivateConf_,
                                                                .cmpkey = "SoulLevel",
                                                                .strTitle = "器魂进阶属性加成"});
    // Hung from the frame, so that it stands over the lists beside the button.
    Node& frame = find("panel_bg");
    // Takes the button's origin to world space and from there into the frame's, since the popup's
    // position is relative to the frame and not to the button's parent.
    popup->attachTo(frame, frame.convertToNodeSpace(find("btn_attr").convertToWorldSpace({0, 0})));
    AudioManager::getInstance().playSoundEffect(Sound::Click);
}
