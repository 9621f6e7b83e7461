#pragma once

#include "app/views/common/items/StoreBesideBag.h"

class SM_IntValueChanged;

/// The trading house's "仓库" tab: the bag's pieces that may be deposited beside the world store, the
/// player's world-store score and two filters. A double tap deposits or takes out a piece, a single tap shows
/// it. The filters are read from the character's settings when the tab is built, and then follow its
/// boxes; the guild's warehouse shares those settings.
class WorldStoreView : public StoreBesideBag {
public:
    WorldStoreView();

protected:
    void onEnter() override;

private:
    bool passes(const ItemInfo& item, bool checkBind) const override;
    int score() const override;
    void deposit(int64_t recogID) const override;
    void takeOut(int64_t recogID) const override;
    void onIntValue(const SM_IntValueChanged& change);
    void toggle(int option);

    bool affordableOnly_ = false, ownJobOnly_ = true;
};
