#pragma once

#include <string>

#include "core/Listening.h"
#include "engine/scene/Node.h"

struct CostLook {
    /// "12/30" in place of "30".
    bool showsOwned = true;
    /// The item's name after its icon.
    bool named = false;
    /// The point of the holder at which the label stands, and from which it grows.
    Vec2 anchor = Anchor::Center;
    /// Stands before the amount: "x" gives "x30".
    std::string sign;
    /// "15万" in place of "150000".
    bool shortens = true;
};

/// What an action costs: the item's icon and the amount, red while the player is short of it. It follows bag
/// and purse, and is hidden while it has no cost, so that a layout's row with `collapse` closes up.
///
///     cost_ = CostLabel::in(find("cost"));
///     cost_->setCost(CommonItemID::CI_ID_STONE, 30);
///
/// In a layout's row: `costs_[i] = find("costs").add<CostLabel>(look);`, then `find("costs").arrange()`.
class CostLabel : public Listening<Node> {
public:
    /// Replaces the children of `holder`.
    static CostLabel& in(Node& holder, CostLook look = {});

    explicit CostLabel(CostLook look = {});

    /// A negated gold or ingot identifier counts the bound and the unbound kind together. Item 0 hides the
    /// label, and an item without a record has no icon.
    void setCost(int itemID, int64_t needed);
    int getItemID() const { return itemID_; }
    /// How many the player lacks.
    int64_t getShortfall() const;
    bool isAffordable() const { return getShortfall() == 0; }
    /// Hears each change of the amount owned.
    void onOwnedChanged(Callback<> callback) { ownedChanged_ = std::move(callback); }

protected:
    void onEnter() override;

private:
    void recount();
    void redraw();

    CostLook look_;
    Ref<Node> row_;
    int itemID_ = 0;
    int64_t needed_ = 0;
    int64_t owned_ = 0;
    Callback<> ownedChanged_;
};
