/*
 * Keeps one cell in each slot of a paper doll and decides which cells glow for a completed set.
 * Building DollSlots finds the slots that the layout has; either show() then fills cells and
 * recomputes the glow for all of them. The glow comes from glowingPositions(), which groups the
 * worn pieces by suit and treats the suit page by count alone. Switching between the pages of the
 * doll is separate and needs only the layout.
 */
#include "app/views/common/doll/DollSlots.h"

#include <fmt/core.h>

#include "base/Math.h"
#include "core/LocalDataManager.h"
#include "engine/widgets/Button.h"

namespace {

constexpr size_t kSetSize = 4, kSpecialSetSize = 3;
/// The frame is a little smaller than its cell, and has to cover the empty slot's.
constexpr float kCellFrameSide = 76;

/// The suit that a piece counts for: in a family, the lowest among its suited pieces.
int countedSuit(const EquipList& worn, EquipPos position, int suitID) {
    // A position outside both families keeps its own suit. Inside one, pieces of suits 7 and 9
    // both count as 7, so they land in one group.
    for (const EquipPosRange family : {SuitPos_Zodiac, SuitPos_SpecialItem}) {
        if (!family.contains(position)) continue;
        for (const EquipPos other : family) {
            const Ref<ItemInfo> piece = worn.getItemInfoWithPos(other);
            if (piece && piece->getSuitID() > 0) suitID = std::min(suitID, piece->getSuitID());
        }
    }
    return suitID;
}

}  // namespace

void showDollPage(const Node& doll, RoleInfoPageType page) {
    using enum RoleInfoPageType;
    const bool isMain = page == RoleInfoPage_Equip;
    doll.find("panel_equip").setVisible(isMain);
    doll.find("panel_zodiac").setVisible(page == RoleInfoPage_Zodiac);
    doll.find("panel_suit").setVisible(page == RoleInfoPage_Suit);
    doll.find<Button>("Button_Zodiac").setSelected(page == RoleInfoPage_Zodiac);
    doll.find<Button>("Button_suit").setSelected(page == RoleInfoPage_Suit);
    Button& button = doll.find<Button>("btn_page");
    button.setPicture(isMain ? "ui_character_button_fanhui_01.png" : "ui_character_button_zhu_01.png");
    button.setPressedPicture(isMain ? "ui_character_button_fanhui_02.png" : "ui_character_button_zhu_02.png");
}

std::set<EquipPos> glowingPositions(const EquipList& worn) {
    std::map<int, std::vector<EquipPos>> bySuit;
    std::vector<EquipPos> suitPage;
    for (const EquipPos position : EquipPos_All) {
        const Ref<ItemInfo> piece = worn.getItemInfoWithPos(position);
        if (!piece) continue;
        bySuit[countedSuit(worn, position, piece->getSuitID())].push_back(position);
        if (SuitPos.contains(position)) suitPage.push_back(position);
    }

    std::set<EquipPos> glowing;
    for (const auto& [suitID, group] : bySuit) {
        // The first piece decides the size for the whole group: three if it lies among the special
        // positions, otherwise four.
        const size_t needed = SuitPos_SpecialItem.contains(group.front()) ? kSpecialSetSize : kSetSize;
        // Size is not enough: the suit must also be known to the local data.
        if (group.size() >= needed && LocalDataManager::getInstance().getSuitInfo(suitID)) {
            glowing.insert(group.begin(), group.end());
        }
    }
    // Pieces of the suit page may have completed a group above. That result is discarded, and the
    // page is judged by its number of pieces: four of them glow together whatever their suits, and
    // three do not.
    std::erase_if(glowing, [](EquipPos position) { return SuitPos.contains(position); });
    if (suitPage.size() >= kSetSize) glowing.insert(suitPage.begin(), suitPage.end());
    return glowing;
}

DollSlots::DollSlots(const Node& layout) {
    for (const EquipPos position : EquipPos_All) {
        // A layout may lack some slots. Such a position gets no cell, and the other methods pass
        // over it.
        Node* slot = layout.seek(fmt::format("bg_{}", toInt(position)));
        if (!slot) continue;
        EquipItemView& cell = slot->add<EquipItemView>();
        // The scale follows the slot's width: a slot 95 wide gives 95 / 76 = 1.25.
        cell.setScale(slot->getContentSize().width / kCellFrameSide);
        cell.centerInParent();
        cells_[position] = cell;
    }
}

Node* DollSlots::slot(EquipPos position) const {
    const auto found = cells_.find(position);
    // The constructor put each cell directly into its slot, so the cell's parent is the slot.
    // Moving a cell under another node would break this.
    return found == cells_.end() ? nullptr : found->second->getParent();
}

void DollSlots::show(const EquipList& worn) const {
    // Icons come before glows, since changeIcon() removes all children of a cell, its glow among
    // them.
    for (const auto& [position, cell] : cells_) cell->changeIcon(worn.getEquipInfoWithPos(position));
    showEquipSuitActivateEffect(worn);
}

void DollSlots::show(const EquipList& worn, EquipPos position) const {
    if (!cells_.contains(position)) return;
    cells_.at(position)->changeIcon(worn.getEquipInfoWithPos(position));
    // One changed piece can complete or break a set, so the glows of the other cells have to be
    // renewed as well.
    showEquipSuitActivateEffect(worn);
}

void DollSlots::showEquipSuitActivateEffect(const EquipList& worn) const {
    const std::set<EquipPos> glowing = glowingPositions(worn);
    // Cells outside the set are cleared explicitly, because their icon may not have changed and an
    // old glow would stay.
    for (const auto& [position, cell] : cells_) {
        glowing.contains(position) ? cell->createSuitEffect() : cell->removeSuitEffect();
    }
}
