/*
 * Runs the wing tab: level and experience, feathers, skills, rank and the sum of abilities. The
 * configuration builds the cells in showConfig, and each state reply is stored in state_ and then
 * written into those cells by onState. Ability tables are fetched when needed: a method that lacks
 * one stops after asking, and onAbility calls it again when the reply arrives. The buttons only
 * send requests, so what they change is drawn from the replies.
 */
#include "app/views/character/wing/WingView.h"

#include <fmt/core.h>

#include "app/models/GrowthCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/models/Resources.h"
#include "app/views/character/wing/WingEquipAttr.h"
#include "app/views/character/wing/WingRanks.h"
#include "app/views/character/wing/WingSkillTips.h"
#include "app/views/character/wing/WingUpgradePreview.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/items/ItemBriefInfoView.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/common/money/Widget_ResPlusList.h"
#include "app/views/stage/UIRootView.h"
#include "base/Math.h"
#include "core/AudioManager.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/RichText.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ProgressBar.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/functions/Character.h"

namespace {

using enum WING_FUNC_ID;
using enum attrReqId;

constexpr ModuleID kModule = ModuleID::MODULE_ID_WING;
constexpr int kCountedItem = 7320;
// Must match the number of EQUIP_ABIL_REQ values, since a feather's idx is turned into one of
// them.
constexpr int kFeatherCount = 3;
constexpr int kHighestLevel = 1'000'000;  // keeps "the level above" within an int
// The place of the feather panel's upper left corner: the distance from the left edge and the gap
// below the top edge.
constexpr float kEffectLeft = 470, kEffectTopGap = 36;

// A level of 2,000,000,000 comes out as 1,000,000, while smaller ones pass unchanged. Callers can
// therefore add 1 without overflow.
int levelOf(const Json& number) {
    return std::min(number.asInt(), kHighestLevel);
}

std::string featherBlock(const Json& feather, int level, const std::optional<AbilityValues>& ability) {
    // An empty block stands for a level with nothing to show. With a maxlv of 10, a feather at
    // level 10 gets a first block for 10 and an empty one for 11.
    if (!ability || level == 0 || level > feather["maxlv"].asInt()) return {};
    return fmt::format("<font color='7' size='16'>【{}{}级】</font><br/><font color='33' size='16'>{}</font>",
                       RichText::escape(feather["name"].asText()), level, WingAbilities::markup(*ability));
}

}  // namespace

bool WingView::showRedPoint() {
    const Json config = WingRanks::config();
    const Json state = MainPlayerModelEx::getInstance().growth().getWingChgData();
    if (!Model_ModuleSwitch::isOpen(Module_Switch_ID::WING) || config.absent() || state.absent())
        return false;
    // One of three reasons is enough: the next rank can be paid for, an experience item is held,
    // or the stored experience reaches the need. At rank 3 it is the cost of rank 4 that is
    // checked.
    if (WingRanks::isAffordable(getRankData(levelOf(state["RankLv"]) + 1))) return true;
    for (const Json item : config["ExpItems"]) {
        if (player_getResCount(item["itemid"].asInt()) > 0) return true;
    }
    // NeedExp must be there, or a missing one could pass for a need already met.
    return state.has("NeedExp") && state["Exp"].asInt64() >= state["NeedExp"].asInt64();
}

Json WingView::getRankData(int64_t rankLv) {
    return WingRanks::find(rankLv);
}

void WingView::onEnter() {
    using enum ServerMsgID;
    // The handlers are registered before the request at the end, so that its reply finds them.
    onReply(kModule, FUNC_ID_SEND_CONFIG, &WingView::showConfig);
    onReply(kModule, FUNC_ID_CHGINFO, &WingView::onState);
    onReply(kModule, FUNC_ID_ABIL_REQ, &WingView::onAbility);
    for (const ServerMsgID id : {SM_BAGITEM_ADD, SM_BAGITEM_DEL, SM_ITEM_UPDATE, SM_ITEM_CHANGE})
        onNet(id, &WingView::onBagChanged);

    addLayout("csb/roleInfo/wing/WingView.csb");
    counter_ = find("myRes").add<Widget_ResPlusList>(std::vector{kCountedItem});
    costs_ = WingRanks::addCosts(*this, "x");
    bindClick("btn_levelUp", [] { JsonMsg_postToGameServer(kModule, FUNC_ID_UPGRAD); });
    bindClick("btn_rankUp", [] { WingRanks::requestRankUp(); });
    bindClick("btn_preview", &WingView::openPreview);
    find<CheckBox>("check_hide").onChanged([](bool hidden) {
        AudioManager::getInstance().playSoundEffect(Sound::Click);
        JsonMsg_postToGameServer(kModule, FUNC_ID_HIDE_WING, Json::object({{"hideflag", hidden ? 1 : 0}}));
    });

    showConfig();
    // With a cached configuration the state is the next thing needed; otherwise the configuration
    // itself is requested.
    JsonMsg_postToGameServer(kModule, WingRanks::config().present() ? FUNC_ID_CHGINFO : FUNC_ID_SEND_CONFIG);
}

int WingView::level() const {
    return levelOf(state_["Level"]);
}

bool WingView::isTopLevel() const {
    return level() >= WingRanks::config()["maxlv"].asInt();
}

void WingView::onState(const Json& state) {
    // Stored even when the configuration is missing, so that level() and the preview have it;
    // drawing needs both.
    state_ = state;
    if (WingRanks::config().absent()) return;
    find<CheckBox>("check_hide").setSelected(state_["hideflag"].asBool());
    showLevel();
    showFeatherLevels();
    showRank();
    showAbilities();
}

void WingView::onAbility(const Json& table) {
    const auto request = table["reqid"].as<attrReqId>();
    if (request == LEVEL_ABIL_REQ || request == RANK_ABIL_REQ) {
        showAbilities();
    } else if (request >= EQUIP_ABIL_REQ1 && request <= EQUIP_ABIL_REQ3) {
        // Turns the request back into the feather's idx: EQUIP_ABIL_REQ2 is 4 and EQUIP_ABIL_REQ1
        // is 3, so 4 - 3 + 1 = 2. showFeatherEffect does the reverse.
        const int idx = toInt(request) - toInt(EQUIP_ABIL_REQ1) + 1;
        const Json feather = state_["EquipList"].findBy("idx", idx);
        // Takes up the effect that stopped for want of this table, at the level the feather has
        // now.
        if (feather.present()) showFeatherEffect(idx, levelOf(feather["level"]));
    }
}

void WingView::onBagChanged() {
    showExpItems();
    counter_->updateCount();
}

void WingView::showConfig() {
    const Json config = WingRanks::config();
    // The records and the nodes go together: the feather cells' clicks find their record by index,
    // so old nodes must not outlive a rebuilt vector.
    feathers_.clear();
    skills_.clear();
    find("list_feathers").removeAllChildren();
    find("list_skills").removeAllChildren();
    for (const Json feather : config["EquipItems"]) addFeatherCell(feather);
    for (const Json rank : config["RankInfo"]) {
        // A rank without an icon unlocks no skill to show and gets no cell.
        if (rank["SkillIcon"].asInt() > 0) addSkillCell(rank);
    }
    showExpItems();
}

void WingView::addFeatherCell(const Json& feather) {
    Node& cell = find("list_feathers").addChild(loadLayout("csb/roleInfo/wing/WingEquipCell.csb"));
    setPictureIfKnown(cell.find<Sprite>("icon"),
                      fmt::format("ui_character_wingfeathers_0{}.png", feather["ico"].asInt()));
    // Captures the index the cell is about to get, not a reference, because push_back may move the
    // elements. The size is read before the push, so the first cell gets 0.
    cell.onClick(guarded([this, index = feathers_.size()] {
        const FeatherCell& tapped = feathers_.at(index);
        if (tapped.level) showFeatherEffect(tapped.idx, *tapped.level);
    }));
    // The level starts empty, and a tap does nothing until showFeatherLevels has filled it in from
    // a state.
    feathers_.push_back({cell, feather["idx"].asInt(), {}});
}

void WingView::addSkillCell(const Json& rank) {
    Node& cell = find("list_skills").addChild(loadLayout("csb/roleInfo/wing/WingSkillCell.csb"));
    setPictureIfKnown(cell.find<Sprite>("icon"),
                      fmt::format("ui_character_wingskills_0{}.png", rank["SkillIcon"].asInt()));
    cell.onClick(Sound::Click, unowned([rank] {
                     // A skill without a description has no tip to open.
                     if (!rank.has("SkillDesp")) return;
                     UIRootView::addGeneralView(
                         make<WingSkillTips>(rank["SkillName"].asText(), rank["SkillDesp"].asText()));
                 }));
    skills_.push_back({cell, rank["RankLv"].asInt()});
}

void WingView::showExpItems() const {
    Node& strip = find("list_expItems");
    strip.removeAllChildren();
    for (const Json entry : WingRanks::config()["ExpItems"]) {
        const int itemID = entry["itemid"].asInt();
        const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID);
        // An item that the local data does not know is left out of the strip.
        if (!item) continue;
        ItemBriefInfo face = ItemBriefInfo::of(item);
        // The face stands for the kind of item, with neutral numbers; the amount the player holds
        // goes into the label below.
        face.count = 1;
        face.strengthlv = 0;
        Node& cell = strip.addChild(loadLayout("roleInfo/wing/ExpItemCell"));
        cell.find("face").add<ItemBriefInfoView>(face).centerInParent();
        cell.find<Label>("count").setNumber(player_getResCount(itemID));
        cell.onClick(unowned([itemID] { ServerItemInfoView::showServerItemInfoView(itemID); }));
    }
}

void WingView::showLevel() const {
    const int64_t exp = state_["Exp"].asInt64(), needed = state_["NeedExp"].asInt64();
    find<Label>("lab_levelCaption").setString(fmt::format("翅膀升级(Lv.{})", level()));
    find<Label>("lab_exp").setString(fmt::format("{}/{}", exp, needed));
    find<ProgressBar>("bar_exp").setPercent(percentOf(static_cast<double>(exp), static_cast<double>(needed)));
    find<Label>("lab_curLevel").setNumber(level());
    // There is no level after the top one, so the label is emptied and the button disabled.
    find<Label>("lab_nextLevel").setString(isTopLevel() ? "" : std::to_string(level() + 1));
    find("btn_levelUp").setEnabled(!isTopLevel());
}

void WingView::showFeatherLevels() {
    for (FeatherCell& cell : feathers_) {
        const Json entry = state_["EquipList"].findBy("idx", cell.idx);
        // A feather that the state does not mention keeps its last level and text.
        if (entry.absent()) continue;
        cell.level = levelOf(entry["level"]);
        cell.node->find<Label>("level").setString(fmt::format("Lv{}", *cell.level));
    }
}

void WingView::showRank() const {
    const int rankLv = levelOf(state_["RankLv"]);
    for (const SkillCell& cell : skills_) {
        // A skill opens at its own rank: at rank 3 the cell for 3 is open, and the one for 4 is
        // locked and names the rank it needs.
        const bool locked = cell.rankLv > rankLv;
        cell.node->find("lock").setVisible(locked);
        cell.node->find<Label>("info").setString(locked ? fmt::format("{}阶\n激活", cell.rankLv) : "");
    }
    // At the highest rank this is absent: the panel is hidden and showCost empties the labels.
    const Json next = getRankData(rankLv + 1);
    find("panel_rankUp").setVisible(next.present());
    WingRanks::showCost(costs_, next);
    // A rank that the configuration does not list leaves the name and picture as they were.
    if (const Json rank = getRankData(rankLv); rank.present()) WingRanks::showLook(*this, rank);
}

void WingView::showAbilities() {
    // The total is taken from the cache and not asked for here; without it or a state the rows
    // stay as they are.
    const auto total = WingAbilities::cached(TOTAL_ABIL_REQ);
    if (!total || state_.absent()) return;
    // Stays empty at the top level, which leaves the column of increases blank.
    std::optional<AbilityValues> increase;
    if (!isTopLevel()) {
        const auto current = abilities_.fetch(LEVEL_ABIL_REQ, level());
        // The upper table is sought only once the lower one is there, so two missing tables take
        // two replies, each of which leads back here.
        if (current) increase = abilities_.fetch(LEVEL_ABIL_REQ, level() + 1);
        if (!increase) return;
        // The level tables hold full values, so the difference is the gain: 100 at this level and
        // 130 at the next show as +30.
        for (const auto& [id, value] : *current) (*increase)[id] -= value;
    }
    WingAbilities::showRows(find("list_abilities"), *total, increase, "+");
}

void WingView::showFeatherEffect(int idx, int level) {
    AudioManager::getInstance().playSoundEffect(Sound::Click);
    // Keeps the sum below within the three feather requests, so that it cannot run past
    // EQUIP_ABIL_REQ3.
    if (idx < 1 || idx > kFeatherCount) return;
    const attrReqId request{toInt(EQUIP_ABIL_REQ1) + idx - 1};
    const Json feather = WingRanks::config()["EquipItems"].findBy("idx", idx);
    const auto current = abilities_.fetch(request, level);
    if (!current) return;
    std::optional<AbilityValues> next;
    // At maxlv no further table is requested, and next stays empty. Below it the panel waits until
    // both tables are there, and the replies call this method again.
    if (level < feather["maxlv"].asInt()) {
        next = abilities_.fetch(request, level + 1);
        if (!next) return;
    }
    make<WingEquipAttr>(featherBlock(feather, level, current), featherBlock(feather, level + 1, next),
                        "翎羽效果：")
        ->attachTo(*this, {kEffectLeft, getContentSize().height - kEffectTopGap});
}

void WingView::openPreview() const {
    // The preview starts from the rank in the state, so before the first state there is nothing to
    // open.
    if (state_.present()) UIRootView::addGeneralView(make<WingUpgradePreview>(state_["RankLv"].asInt()));
}
