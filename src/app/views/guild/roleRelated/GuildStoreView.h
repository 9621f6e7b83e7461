#pragma once

#include "app/views/common/items/StoreBesideBag.h"
#include "protocol/SocialEnums.h"

class SM_GuildOpResult;
class SM_IntValueChanged;

/// The warehouse tab: the bag's pieces that may be deposited beside the guild's warehouse, the player's
/// warehouse score and two filters of the warehouse. A double tap deposits or takes out a piece, a single
/// tap shows it, where the chief and the managers may destroy a warehouse piece. It draws what the player
/// holds, and redraws on the server's messages.
class GuildStoreView : public StoreBesideBag {
public:
    GuildStoreView();

protected:
    void onEnter() override;

private:
    bool passes(const ItemInfo& item, bool checkBind) const override;
    int score() const override;
    void deposit(int64_t recogID) const override;
    void takeOut(int64_t recogID) const override;
    std::vector<ItemDetailButton> storeButtons() const override;
    void applyPermissions();
    void onIntValue(const SM_IntValueChanged& change);
    void onGuildOp(const SM_GuildOpResult& result);
    void toggle(int option);

    GuildOpLimitCode appliedPower_ = GuildOpLimitCode::INVALID_POWER;
};
