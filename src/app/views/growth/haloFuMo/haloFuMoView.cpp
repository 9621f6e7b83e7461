/*
 * Runs the enchanting window as a dialogue with the server: a tap posts a request, and the reply,
 * not the tap, changes the abilities shown. Each successful create, save or drop sends a new
 * query, whose reply goes through showQuery and redraws gem, halo, slots and result. The slot
 * texts come from curRandomABList_, which is filled on opening and afterwards changed only by
 * accepted saves. isHaveCreate_ decides whether the player may still choose a row and a gem or
 * must first save or give up the pending ability.
 */
#include "app/views/growth/haloFuMo/haloFuMoView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "app/views/growth/haloFuMo/selGennyView.h"
#include "base/Math.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ListView.h"
#include "protocol/EquipPos.h"
#include "protocol/functions/Growth.h"

namespace {

using enum HALO_FUMO_FUNCID;
using namespace HaloEnchantRules;
constexpr ModuleID kHalo = ModuleID::MODULE_ID_GUANGHUAN_RANDOM_ABILITY;
// The rows looked up by name run from 1 to this number, so showHalo clamps the server's slot count
// to it.
constexpr int kMaxSlots = 4;

MainPlayerModel& player() {
    return MainPlayerModel::getInstance();
}

// Null when no halo is worn, so callers test it before use.
Ref<ItemInfo> wornHalo() {
    return player().getWornItem(EquipPos::EQUIPPOS_GUANGHUAN);
}

// Rows count from 1, whereas rowAbilities_ counts from 0; hence the `index - 1` where the two
// meet.
std::string rowName(int index) {
    return fmt::format("node_property_{}", index);
}

}  // namespace

haloFuMoView::haloFuMoView(int itemID)
    : Window({.underGuide = UnderGuide::Stay, .closesOnGotoMainScene = false}), selItemId_(itemID) {}

void haloFuMoView::onOpen() {
    queryInfo(selItemId_);
    onReply(kHalo, guarded(&haloFuMoView::onRecvJsonMsg));
    // The window's copy: read from the halo once, then changed by its own saves.
    if (const Ref<ItemInfo> halo = wornHalo()) {
        // Id 0 stands for "no ability", so the scan starts at 1. A lower bound such as ABILITY_DC
        // becomes an entry of its own, which showSlots later joins to its upper one.
        for (int id = 1; id <= toInt(AllTAbility::ABILITY_MAX_ID); ++id) {
            const auto ability = static_cast<AllTAbility>(id);
            if (const int value = halo->getRandomAbility(ability); value > 0)
                curRandomABList_.push_back({ability, value});
        }
    }
    addLayout("csb/addEvilHalo/haloAddEvil.csb");
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    find("btn_close").onClick(Sound::Close, guarded(&View::close));
    find("btn_enchant").onClick(Sound::Click, guarded(&haloFuMoView::onEnchant));
    find("btn_giveUp").onClick(Sound::Click, guarded(&haloFuMoView::onGiveUp));
    find("btn_save").onClick(Sound::Click, guarded(&haloFuMoView::onSave));
    find("panel_gem").onClick(Sound::Click, guarded(&haloFuMoView::onGemTapped));
    find("panel_halo").onClick(Sound::Click, [] {
        if (const Ref<ItemInfo> halo = wornHalo()) ServerItemInfoView::showServerItemInfoView(halo);
    });
    for (int index = 1; index <= kMaxSlots; ++index) {
        Node& row = find(rowName(index));
        row.setVisible(false);
        // The check box only displays the choice; the tap is handled by the whole row.
        row.find<CheckBox>("check_choice").setTouchEnabled(false);
        row.onClick(Sound::Click, guarded([this, index] { chooseRow(index); }));
        row.find("btn_unlock").onClick(Sound::Click, guarded(&haloFuMoView::askUnlock));
    }
    find("lab_result").setVisible(false);
    find("btn_giveUp").setVisible(false);
    // Both buttons wait for the first query reply: showGem enables enchanting if the gem is in the
    // bag, showHalo enables saving if an ability is pending.
    find<Button>("btn_save").setEnabled(false);
    find<Button>("btn_enchant").setEnabled(false);
    find("lab_noHalo").setVisible(!wornHalo());
}

// Remembers the item even when the bag holds none, in which case recog id 0 is sent. Later
// refreshes pass selItemId_ again, so the same gem kind stays placed until another is picked.
void haloFuMoView::queryInfo(int itemID) {
    selItemId_ = itemID;
    const Ref<ItemInfo> gem = player().getBagItemInfoWithItemID(itemID);
    JsonMsg_postToGameServer(kHalo, FUNC_EQUIP_RANDOMAB_QUERY,
                             Json::object({{"ballrecogid", gem ? gem->getRecogID() : 0}}));
}

void haloFuMoView::onRecvJsonMsg(FuncID function, const Json& reply) {
    if (function == FUNC_EQUIP_RANDOMAB_QUERY) return showQuery(reply);
    if (function == FUNC_EQUIP_RANDOMAB_CREATE) {
        // Any answer lifts the lock, so that a refused creation leaves the button alive.
        isCanClick_ = true;
        if (reply["retCode"].asInt() != 1) return;
        // The reply to this query sets isHaveCreate_ and thereby swaps the buttons and fixes the
        // row. Until it arrives, the lines below already show the new ability from this reply.
        queryInfo(selItemId_);
        createAbility_ = Ability::of(reply["createAbility"]);
        return showResult();
    }
    if (function == FUNC_EQUIP_RANDOMAB_SAVE) {
        if (reply["retCode"].asInt() != 1 || !createAbility_) return;
        // The halo is not read again after opening, so this is where the copy catches up with the
        // server. It must run before createAbility_ is cleared and before the query's reply
        // redraws the slots.
        HaloEnchantRules::save(curRandomABList_, *createAbility_, targAbilityID_);
        createAbility_.reset();
        return queryInfo(selItemId_);
    }
    if (function == FUNC_EQUIP_RANDOMAB_DROP) {
        if (reply["retCode"].asInt() != 1) return;
        createAbility_.reset();
        return queryInfo(selItemId_);
    }
    // This reply brings the new number of open slots, so the rows are redrawn without another
    // query.
    if (function == FUNC_EQUIP_RANDOMAB_UNLOCK) showSlots(reply["curValidRandomABNum"].asInt());
}

// Stores the whole state before drawing, since the three show methods read these members rather
// than the reply alone. For example, showSlots needs allAbilityInfo_ to tell slot abilities from
// lower partners.
void haloFuMoView::showQuery(const Json& reply) {
    const Json created = reply["createRandomAB"];
    isHaveCreate_ = created["id"].asInt() > 0;
    // Without a pending ability nothing is left to show as the result.
    createAbility_ = isHaveCreate_ ? std::optional(Ability::of(created)) : std::nullopt;
    unlockNeedYB_ = reply["unlockNeedYB"].asInt();
    // Holds only while an ability is pending; otherwise showChoice replaces it with the ability of
    // the selected row.
    targAbilityID_ = static_cast<AllTAbility>(reply["targAbilityID"].asInt());
    allAbilityInfo_ = reply["allRandomABInfo"];
    ballRecogID_ = reply["ballRecogID"].asInt64();
    isCanClick_ = true;
    showGem(reply);
    showHalo(reply);
    showResult();
}

void haloFuMoView::showGem(const Json& reply) {
    // Giving up and enchanting exclude each other: the first shows with a pending ability, the
    // second without one.
    find("btn_giveUp").setVisible(isHaveCreate_);
    Button& enchant = find<Button>("btn_enchant");
    enchant.setVisible(!isHaveCreate_);
    Node& slot = find("node_gemIcon");
    slot.removeAllChildren();
    Label& name = find<Label>("lab_gemName");
    Label& hint = find<Label>("lab_gemHint");
    ListView& pool = find<ListView>("list_pool");
    pool.removeAllItems();
    const Ref<ItemInfo> record = LocalDataManager::getInstance().lookupItemInfo(selItemId_);
    // Both the item record and a piece in the bag are needed. Once the last gem is used up, the
    // next reply therefore brings back the plus sign and the empty pool; icon and list were
    // cleared above for that case.
    const bool placed = record && player().getBagItemInfoWithItemID(selItemId_);
    enchant.setEnabled(placed);
    find("img_plus").setVisible(!placed);
    find("lab_poolEmpty").setVisible(!placed);
    if (!placed) {
        name.setString("");
        hint.setString("（放置宝珠）");
        return;
    }
    Widget_ItemIcon::createItemIcon(slot, selItemId_, player().getBagItemTotalCnt(selItemId_), false);
    name.setString(record->getName());
    name.setTextColor(EquipColor(record->getQuality()));
    hint.setString("（点击替换）");
    const Ref<Node> model = loadLayout("csb/addEvilHalo/haloItem_1.csb");
    const Job career = player().getCareer();
    // Here the two numbers are the ends of the pool entry's range, not a lower and an upper bound
    // worn together as in textOf.
    for (const Json& entry : reply["ballRandomABInfo"]) {
        Node& row = pool.pushBackItem(model->clone());
        row.find<Label>("lab_text")
            .setString(abilityText(static_cast<AllTAbility>(entry["id"].asInt()), entry["minvalue"].asInt64(),
                                   entry["maxvalue"].asInt64(), career));
    }
}

void haloFuMoView::showHalo(const Json& reply) {
    Node& slot = find("node_haloIcon");
    slot.removeAllChildren();
    Label& name = find<Label>("lab_haloName");
    name.setString("");
    if (const Ref<ItemInfo> halo = wornHalo()) {
        Widget_ItemIcon::createItemIcon(slot, halo->getItemID(), 1, false);
        name.setString(halo->getName());
        name.setTextColor(EquipColor(halo->getQuality()));
    }
    // A reply with an empty pool leaves the former slot count in place, so the rows don't vanish
    // when no gem is placed.
    if (!reply["ballRandomABInfo"].empty()) {
        maxRandomABNum_ = std::clamp(reply["maxRandomABNum"].asInt(), 0, kMaxSlots);
        ballRandomABInfo_ = reply["ballRandomABInfo"];
    }
    showSlots(reply["validRandomABNum"].asInt());
    Button& save = find<Button>("btn_save");
    save.setEnabled(isHaveCreate_);
}

// Fills the rows from the copy. Abilities listed in allAbilityInfo_ take a row each, in the order
// of the copy; the others serve only as lower partners. With `unlocked` 2 and maxRandomABNum_ 4,
// rows 1 and 2 can be tapped, rows 3 and 4 show the unlock button, and a single ability fills row
// 1 and leaves row 2 free.
void haloFuMoView::showSlots(int unlocked) {
    std::vector<Ability> enchantable;
    std::vector<Ability> others;
    for (const Ability& entry : curRandomABList_) {
        (allAbilityInfo_.findBy("id", toInt(entry.id)).present() ? enchantable : others).push_back(entry);
    }
    // Rows without an ability keep id 0, which as a target means saving into an empty slot.
    rowAbilities_.assign(maxRandomABNum_, AllTAbility{});
    for (int index = 1; index <= kMaxSlots; ++index) {
        Node& row = find(rowName(index));
        const bool shown = index <= maxRandomABNum_;
        row.setVisible(shown);
        if (!shown) continue;
        Label& text = row.find<Label>("lab_property");
        text.setString("");
        const bool locked = index > unlocked;
        row.find("btn_unlock").setVisible(locked);
        row.setTouchEnabled(!locked);
        if (locked || static_cast<size_t>(index) > enchantable.size()) continue;
        const Ability& entry = enchantable[index - 1];
        // Recorded before the partner check, so a row whose text stays blank still carries its
        // ability as a target.
        rowAbilities_[index - 1] = entry.id;
        int64_t low = 0;
        if (const std::optional<AllTAbility> lower = getMaxToMin(entry.id)) {
            const auto partner = std::ranges::find(others, *lower, &Ability::id);
            // An upper bound without its partner has nothing to read.
            if (partner == others.end()) continue;
            low = partner->value;
        }
        text.setString(textOf({entry.id, entry.value, low}));
        text.setTextColor(EquipColor(colourOf(allAbilityInfo_, entry.id, entry.value)));
    }
    // Must follow the loop, because the choice is worked out from rowAbilities_.
    showChoice();
}

// Keeps selIndex_ and targAbilityID_ in step, in a direction that depends on isHaveCreate_. With a
// pending ability the server's target picks the row: a target found at position 2 selects row 3,
// and a target of 0 selects the first row without an ability. Otherwise the selected row gives the
// target, and an index beyond the rows leaves it unchanged.
void haloFuMoView::showChoice() {
    if (isHaveCreate_) {
        const auto row = std::ranges::find(rowAbilities_, targAbilityID_);
        if (row != rowAbilities_.end()) selIndex_ = static_cast<int>(row - rowAbilities_.begin()) + 1;
    } else if (static_cast<size_t>(selIndex_) <= rowAbilities_.size()) {
        targAbilityID_ = rowAbilities_[selIndex_ - 1];
    }
    for (int index = 1; index <= maxRandomABNum_; ++index) {
        Node& row = find(rowName(index));
        const bool chosen = index == selIndex_;
        row.find("img_highlight").setVisible(chosen);
        row.find<CheckBox>("check_choice").setSelected(chosen);
    }
}

void haloFuMoView::chooseRow(int index) {
    // The target of a pending ability comes from the server, so the row can't change until it is
    // saved or given up.
    if (isHaveCreate_) return;
    selIndex_ = index;
    showChoice();
}

// The ability's `value` is the upper figure and the one compared with the maximum; `minvalue` is
// only the lower figure in the text.
std::string haloFuMoView::textOf(const Ability& ability) const {
    std::string text = abilityText(ability.id, ability.minvalue, ability.value, player().getCareer());
    if (isHighest(allAbilityInfo_, ability.id, ability.value)) text += "(MAX)";
    return text;
}

void haloFuMoView::showResult() {
    Label& result = find<Label>("lab_result");
    // An id of 0 counts as no result, even when createAbility_ holds a record.
    const bool shown = createAbility_ && createAbility_->id != AllTAbility{};
    result.setVisible(shown);
    find("lab_resultEmpty").setVisible(!shown);
    if (!shown) return;
    result.setString(textOf(*createAbility_));
    result.setTextColor(EquipColor(colourOf(allAbilityInfo_, createAbility_->id, createAbility_->value)));
}

// Sends one creation at a time: further taps do nothing until a create or query reply sets
// isCanClick_ again. The source ability is 0 when the selected row is free.
void haloFuMoView::onEnchant() {
    if (isCanClick_) {
        JsonMsg_postToGameServer(
            kHalo, FUNC_EQUIP_RANDOMAB_CREATE,
            Json::object({{"ballrecogid", ballRecogID_}, {"srcAbilityID", toInt(targAbilityID_)}}));
    }
    isCanClick_ = false;
}

void haloFuMoView::onGemTapped() {
    if (isHaveCreate_) return showTip("附魔属性已经生成不能切换宝珠！");
    Json gems = Json::array();
    // Lists each piece in the bag, so one item id may occur several times; selGennyView merges
    // them.
    for (const Ref<ItemInfo>& gem : player().getBagItemInfoVecWithItemRace(TItemRace::ITEM_RACE_FMBZ)) {
        gems.push(Json::object({{"itemId", gem->getItemID()}, {"RecogId", gem->getRecogID()}}));
    }
    addOverScreen(*this, make<selGennyView>(gems));
}

void haloFuMoView::onSave() {
    // Nothing is overwritten when the target is 0, so the request goes out without asking. In both
    // cases the copy changes only when the reply accepts the save.
    if (targAbilityID_ == AllTAbility{}) return JsonMsg_postToGameServer(kHalo, FUNC_EQUIP_RANDOMAB_SAVE);
    MessageBoxView::showMessageBoxView(
        {.text = "确定将此属性保存？保存会覆盖原属性。",
         .buttonsInfo = cancelAndConfirm([] { JsonMsg_postToGameServer(kHalo, FUNC_EQUIP_RANDOMAB_SAVE); })});
}

// The pending ability stays on show after confirming, until the server's drop reply clears it.
void haloFuMoView::onGiveUp() {
    MessageBoxView::showMessageBoxView(
        {.text = "是否放弃本条属性？",
         .buttonsInfo = cancelAndConfirm([] { JsonMsg_postToGameServer(kHalo, FUNC_EQUIP_RANDOMAB_DROP); })});
}

void haloFuMoView::askUnlock() {
    // The price is the one from the latest query reply.
    MessageBoxView::showMessageBoxView({.text = fmt::format("解锁需花费{}元宝。", unlockNeedYB_),
                                        .buttonsInfo = cancelAndConfirm([] {
                                            JsonMsg_postToGameServer(kHalo, FUNC_EQUIP_RANDOMAB_UNLOCK);
                                        })});
}
