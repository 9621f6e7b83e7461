/*
 * Runs the page of the four special items as a folding list: the chosen entry opens a block of one
 * or two rows beneath it, and the panels inherited from ComposePage show its piece. curPageIdx_
 * decides the position that the base class works on, so each change of it is followed by
 * checkIsNeedToReqToGameServer, which finds the next level's record, and then by redraw. Within
 * redraw the rows are sized before the list is laid out, because the list takes the height of the
 * block from them.
 */
#include "app/views/forging/compose/Compose_SpecialItem.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/conf/Conf.h"
#include "app/models/GrowthCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/views/common/Placing.h"
#include "app/views/common/ViewFunctions.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "core/LocalDataManager.h"
#include "engine/services/Audio.h"
#include "engine/text/Label.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/messages/Item.h"

namespace {

using enum EquipPos;
using enum Module_Switch_ID;

struct Entry {
    EquipPos position;
    Module_Switch_ID moduleSwitch;
};

// The order is that of the nodes entry_1 to entry_4, counted from 1, so index - 1 finds the entry
// here. A new entry needs a node of its own in the layout.
constexpr Entry kEntries[] = {{EQUIPPOS_BLOOD_CHIT, MODULE_SWITCH_BLOOD_CHIT},
                              {EQUIPPOS_HAT, MODULE_SWITCH_SPECIAL_ITEM},
                              {EQUIPPOS_FACE, MODULE_SWITCH_SPECIAL_ITEM},
                              {EQUIPPOS_SHIELD, MODULE_SWITCH_SPECIAL_ITEM}};
constexpr int kEntryCount = static_cast<int>(std::size(kEntries));
constexpr float kRowHeight = 52;

bool isSpecial(EquipPos position) {
    return std::ranges::count(kEntries, position, &Entry::position) > 0;
}

std::vector<EquipPos> specialPositions() {
    std::vector<EquipPos> positions;
    for (const Entry& entry : kEntries) positions.push_back(entry.position);
    return positions;
}

}  // namespace

bool Compose_SpecialItem::isShowRedPoint(EquipPos position) {
    // Either switch opens all four.
    const bool open = Model_ModuleSwitch::isOpen(MODULE_SWITCH_SPECIAL_ITEM) ||
                      Model_ModuleSwitch::isOpen(MODULE_SWITCH_BLOOD_CHIT);
    return open && canCompose(position);
}

std::pair<EquipPos, std::optional<int>> Compose_SpecialItem::getEquipPosAndItemId(int index) {
    // Index 2 gives the hat and its base item; 0 or 5 gives EQUIPPOS_NONE and no item. The base
    // item can also be absent for a valid index, so callers test it before use.
    if (index < 1 || index > kEntryCount) return {EQUIPPOS_NONE, std::nullopt};
    const EquipPos position = kEntries[index - 1].position;
    return {position, MainPlayerModelEx::getInstance().growth().getConstItemIDByEquipPos(position)};
}

Compose_SpecialItem::Compose_SpecialItem() : ComposePage(specialPositions()) {}

bool Compose_SpecialItem::knowsEntry() const {
    const auto [position, base] = getEquipPosAndItemId(curPageIdx_);
    return position != EQUIPPOS_NONE && base && LocalDataManager::getInstance().lookupItemInfo(*base);
}

void Compose_SpecialItem::onEnter() {
    listenFlow();
    for (const LocalMsgID id : {LocalMsgID::LM_ADD_EQUIP, LocalMsgID::LM_DEL_EQUIP}) {
        onLocal<LM_EquipChanged>(id, guarded([this, id](const LM_EquipChanged& change) {
                                     if (!isSpecial(change.getPos())) return;
                                     // A newly worn piece has a different next level, so its
                                     // record is sought before the redraw. After a removal the
                                     // second row is hidden, and the record is not read for it.
                                     if (id == LocalMsgID::LM_ADD_EQUIP) checkIsNeedToReqToGameServer();
                                     redraw();
                                 }));
    }

    addLayout("csb/Compose/Compose_SpecialItem.csb");
    find("btn_help").onClick(Sound::Close, guarded([this] {
                                 RuleInfoView::showRuleInfoView(helpText("comPoseDesc.sepcialItem"),
                                                                getParent());
                             }));
    for (int index = 1; index <= kEntryCount; ++index) {
        Node& entry = find(fmt::format("entry_{}", index));
        game_setHasNewWidget(entry, false);
        // Here each entry follows its own switch, unlike the red dot, which either switch opens.
        // Visibility is set once, when the page is entered.
        entry.setVisible(Model_ModuleSwitch::isOpen(kEntries[index - 1].moduleSwitch));
        entry.onClick(guarded([this, index] { hitPageTab(index); }));
    }
    // The page opens on the first entry that the switches show, not on a hidden one.
    for (int index = 1; index <= kEntryCount; ++index) {
        // If no entry is visible, the index stays at 1 and updatePageTabUi hides the block of
        // rows.
        if (find(fmt::format("entry_{}", index)).isVisible()) {
            curPageIdx_ = index;
            break;
        }
    }
    for (int row = 1; row <= 2; ++row)
        find(fmt::format("row_{}", row)).onClick(guarded([this, row] { selectRow(row); }));
    bindPanels();
    checkIsNeedToReqToGameServer();
    redraw();
}

void Compose_SpecialItem::redraw() {
    updateItemTabUi();
    updatePageTabUi();
    refreshUI();
}

bool Compose_SpecialItem::showsNextRow() const {
    const Ref<ItemInfo> piece = worn();
    // The second row needs a worn piece that still asks for material. An empty position, or a
    // piece whose need is 0, has one row.
    return piece && piece->getStrengthNeedItemNum() != 0;
}

void Compose_SpecialItem::updateItemTabUi() {
    const Ref<ItemInfo> piece = worn();
    const auto [position, base] = getEquipPosAndItemId(curPageIdx_);
    Node& first = find("row_1");
    auto& firstName = first.find<Label>("lab_name");
    first.find("img_worn").setVisible(piece != nullptr);
    // The first row names the worn piece, or else the base item of the position, or nothing when
    // neither is known.
    if (piece) {
        firstName.setString(piece->getName());
        firstName.setTextColor(EquipColor(piece->getQuality()));
    } else if (const Ref<ItemInfo> item =
                   base ? LocalDataManager::getInstance().lookupItemInfo(*base) : nullptr) {
        firstName.setString(item->getName());
        firstName.setTextColor(EquipColor(item->getQuality()));
    } else {
        firstName.setString("");
    }

    Node& second = find("row_2");
    const bool twoRows = showsNextRow();
    second.setVisible(twoRows);
    if (twoRows && nextItemInfo()) {
        auto& name = second.find<Label>("lab_name");
        name.setString(nextItemInfo()->getName());
        name.setTextColor(EquipColor(nextItemInfo()->getQuality()));
    }
    // The choice goes back to the first row when the second disappears, or the highlight would sit
    // on a hidden row.
    if (!twoRows) selectedIdx_ = 1;

    Node& block = find("block_rows");
    // Heights count from the foot: with two rows the block is 104 high and the rows stand at 104
    // and 52; with one row it is 52 high and the first stands at 52.
    block.setContentSize({block.getContentSize().width, kRowHeight * (twoRows ? 2 : 1)});
    first.setPosition({0, block.getContentSize().height});
    second.setPosition({0, kRowHeight});
    const bool dot = isShowRedPoint(position);
    for (Node* row : {&first, &second}) game_setHasNewWidget(*row, dot);
    first.find("img_selected").setVisible(selectedIdx_ == 1);
    second.find("img_selected").setVisible(selectedIdx_ == 2);
}

// Lays the visible entries from the top down and slips the block in under the current one. In a
// list 600 high, with entries of 60 and a block of 104, a chosen first entry stands at 600, the
// block at 540 and the next entry at 436.
void Compose_SpecialItem::updatePageTabUi() {
    Node& list = find("list_entries");
    Node& block = find("block_rows");
    float height = list.getContentSize().height;
    for (int index = 1; index <= kEntryCount; ++index) {
        Node& entry = find(fmt::format("entry_{}", index));
        if (!entry.isVisible()) continue;
        entry.setPosition({0, height});
        height -= entry.getContentSize().height;
        entry.find("img_sel").setVisible(index == curPageIdx_);
        entry.find("img_unsel").setVisible(index != curPageIdx_);
        game_setHasNewWidget(entry, isShowRedPoint(kEntries[index - 1].position));
        if (index == curPageIdx_) {
            block.setPosition({0, height});
            height -= block.getContentSize().height;
        }
    }
    block.setVisible(find(fmt::format("entry_{}", curPageIdx_)).isVisible());
}

void Compose_SpecialItem::hitPageTab(int index) {
    // A tap on the open entry ends here, before the sound. The click is wired without one for that
    // reason.
    if (index == curPageIdx_) return;
    Audio::getInstance().playEffect(Sound::Tab);
    curPageIdx_ = index;
    selectedIdx_ = 1;
    // The buttons act on the new entry at once, so the panels show it at once.
    checkIsNeedToReqToGameServer();
    redraw();
}

void Compose_SpecialItem::selectRow(int row) {
    if (row == selectedIdx_) return;
    Audio::getInstance().playEffect(Sound::Tab);
    // Choosing a row moves only the highlight. The index is kept because updateItemTabUi sets the
    // highlight again on each redraw.
    selectedIdx_ = row;
    find("row_1/img_selected").setVisible(row == 1);
    find("row_2/img_selected").setVisible(row == 2);
}
