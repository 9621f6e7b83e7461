#pragma once

#include "app/views/stage/View.h"

enum class GainKind { Wear = 0, Use = 1 };

/// Offers a gained item for five seconds. Whatever closes it, the item is worn or used as it leaves: so it is
/// no `Window`, which a guide would turn away untouched. `GainEquipQueue` shows it.
class GainEquipView : public View {
public:
    /// It stays under the forced guide `guideTag` only.
    GainEquipView(int itemID, GainKind kind, std::string guideTag)
        : itemID_(itemID), kind_(kind), guideTag_(std::move(guideTag)) {}

protected:
    void onEnter() override;
    void onExit() override;

private:
    void equipTakeOnRightAway() const;

    int itemID_;
    GainKind kind_;
    std::string guideTag_;
};
