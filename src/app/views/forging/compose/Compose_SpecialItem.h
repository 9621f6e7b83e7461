#pragma once

#include "app/views/forging/compose/ComposePage.h"

/// The compose window's third page: the blood chit, hat, face and shield, chosen from a list, each with the
/// rows of its piece and the piece it becomes.
class Compose_SpecialItem : public ComposePage {
public:
    static bool isShowRedPoint(EquipPos position);
    /// The position of an entry counted from 1, and its base item.
    static std::pair<EquipPos, std::optional<int>> getEquipPosAndItemId(int index);

    Compose_SpecialItem();

    EquipPos currentPos() const override { return getEquipPosAndItemId(curPageIdx_).first; }
    int currentEntry() const { return curPageIdx_; }

protected:
    void onEnter() override;

private:
    bool knowsEntry() const override;
    TItemRace fallbackRace(const ItemInfo& base) const override { return base.getRace(); }
    void redraw() override;
    void updateItemTabUi();
    void updatePageTabUi();
    void hitPageTab(int index);
    void selectRow(int row);
    bool showsNextRow() const;

    int curPageIdx_ = 1;
    int selectedIdx_ = 1;
};
