#pragma once

#include "app/views/forging/compose/ComposePage.h"

class RoleAttributeView;

/// The compose window's first page: the doll's twelve zodiac slots, and the chosen one's piece to raise.
class Compose_Zodiac : public ComposePage {
public:
    static bool isShowRedPoint(EquipPos position);

    Compose_Zodiac();

    EquipPos currentPos() const override { return equipPos_; }

protected:
    void onEnter() override;

private:
    TItemRace fallbackRace(const ItemInfo& base) const override;
    void redraw() override { refreshUI(); }
    void onComposed() override;
    void onBagHit() override;
    void onSelect(const Json& choice);

    EquipPos equipPos_ = EquipPos::EQUIPPOS_ZODIAC_MIN;
    Ref<RoleAttributeView> doll_;
};
