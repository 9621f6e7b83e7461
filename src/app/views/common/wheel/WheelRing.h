#pragma once

#include <span>

#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/wheel/SpinStepper.h"
#include "app/views/stage/View.h"

/// A ring of prize slots: markers tagged 1 to N in "panel_slots", each holding its cell ("cell"), its drawn
/// mark ("img_drawn") and, once lit, a highlight. An arrow ("img_arrow"), where the layout has one, turns 45°
/// a step. The landing highlight reports its last frame.
///
///     ring_ = find("wheel").add<WheelRing>();
///     ring_->setPrizes(Prize::listFrom(data["drawlist"]));
///     ring_->spin({.slots = drawlist.size(), .target = SpinStepper::targetOf(drawlist, idx)},
///                 guarded(&Dlg_TurnTable::onUpdate_gain));
class WheelRing : public View {
public:
    /// Sized as its layout.
    explicit WheelRing(std::string_view layout = "common/WheelRing");

    /// The markers tagged 1, 2, ... without a gap.
    int slots() const;
    /// Null for a slot that the ring lacks.
    Node* marker(int slot) const;

    /// Prize i in slot i; slots beyond the prizes are emptied, and prizes beyond the slots left out.
    void setPrizes(std::span<const Prize> prizes, PrizeLook look = {.side = 76});
    void setDrawn(int slot, bool drawn);
    /// Plays the passing highlight on a slot, or the landing one, whose last frame calls `landed`.
    void light(int slot, bool landing, Callback<> landed = {});

    /// Runs the highlight to the plan's target round the plan's N slots, which each screen counts its own
    /// way: a slot beyond the ring's markers lights nothing. False when it cannot spin, as without markers.
    bool spin(SpinPlan plan, Callback<> landed);
    bool isSpinning() const { return SpinStepper::isSpinning(*this); }
    void stop();
    /// Points the arrow at the first slot again.
    void resetArrow();

private:
    Node& highlightOf(Node& marker);

    Weak<Node> markers_;
};
