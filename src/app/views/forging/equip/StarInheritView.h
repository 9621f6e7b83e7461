#pragma once

#include <vector>

#include "app/views/stage/Window.h"
#include "protocol/EquipPos.h"

class ItemChooserRow;
class ItemInfo;

/// Passes the stars of a bag piece on to a worn one, for ingots; the bag piece keeps its own.
class StarInheritView : public Window {
public:
    StarInheritView(EquipPos equipPos, Ref<ItemInfo> target);

    /// The worn piece's position: the popup goes when the piece there changes.
    EquipPos equipPos() const { return equipPos_; }

protected:
    void onOpen() override;
    void onClose() override;

private:
    void choose(int row);
    void confirm();
    void onChosen(const Json& reply);
    void onDone(const Json& reply);

    EquipPos equipPos_;
    Ref<ItemInfo> target_;
    std::vector<Ref<ItemChooserRow>> rows_;
    std::vector<int64_t> candidates_;
    int selected_ = 1;
    /// The last chosen row's payload, which the confirmation sends.
    Json pending_;
};
