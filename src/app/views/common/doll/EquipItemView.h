#pragma once

#include "engine/scene/Node.h"
#include "protocol/ItemInfo.h"

/// The cell in a slot of a paper doll: the worn piece, with its special effect and its set glow.
class EquipItemView : public Node {
public:
    EquipItemView();

    /// Replaces the piece and its special effect. Null leaves the cell empty.
    void changeIcon(const Ref<EquipInfo>& entry);
    const Ref<EquipInfo>& entry() const { return entry_; }

    /// Makes the cell, empty or not, a choice: a tap posts `LM_KIV_MSG_SELECT_ZODIAC` for the position.
    void setIsCanSelected(EquipPos position);
    /// Replaces what a tap on the piece does, which at first is to open the player's own details.
    void onPieceTapped(Callback<> handler) { pieceTapped_ = std::move(handler); }

    void createSuitEffect();
    void removeSuitEffect();

private:
    void createEquipItem(const Ref<ItemInfo>& piece);
    void showSpecialEffect(int itemID);
    void addEffect(const std::string& file, int layer);
    void showDetails() const;

    Ref<EquipInfo> entry_;
    Callback<> pieceTapped_;
    bool isCanSelected_ = false;
};
