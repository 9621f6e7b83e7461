#pragma once

#include <optional>

#include "app/views/stage/View.h"
#include "base/Json.h"

/// The dice board of the limited events: a track of 21 grids on which a die's roll walks the player's token
/// to the grid that the server names, a step a second, and the grid reached opens its dialog. Dice come back
/// free with time and are bought for ingots.
class monopolyView : public View {
public:
    static constexpr int kLastGrid = 20;

    monopolyView();

    /// Where the walk believes the token stands; unset until a change info after entering.
    std::optional<int> startGridIdx() const { return startGridIdx_; }
    void onBuyDiceClicked();

protected:
    void onEnter() override;

private:
    void showMonopolyView(const Json& base);
    void updateMonopolyView(const Json& change);
    void rollDice(const Json& roll);
    void moveRole(const Json& move);
    void walkStep(int target, bool forward);
    void trigerEvent(const Json& trigger);
    void goOrigin();
    void onGoPressed();
    void placeToken(int grid);
    Node* grid(int index) const;

    bool configInfoExistFlag_ = false;
    std::optional<int> startGridIdx_;
    int64_t realneedyb_ = 30;
    Json change_;
    Handle walk_;
};
