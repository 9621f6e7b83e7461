#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Node.h"

/// The one tap that waits to tell a single tap from a double one, shared by a screen's grids. A tap names
/// its grid and a key within it, such as a position or an item's recognition id, and brings its two actions.
///
/// - The same grid and key again within half a second runs the double action at once.
/// - Another key replaces the waiting tap, whose single action never runs.
/// - A tap on an empty cell (`drop`) and the host's leaving the scene end the wait with no action.
/// - Otherwise the single action runs half a second after the tap.
///
///     taps_ = make<PendingTap>(*this);
///     bag_->shareTaps(taps_, kBagGrid);
///     storage_->shareTaps(taps_, kStorageGrid);
class PendingTap : public Object {
public:
    static constexpr double kSeconds = 0.5;

    /// The timer belongs to `host`, so that it ends when the host leaves the scene.
    explicit PendingTap(Node& host) : host_(host) {}

    void tap(int grid, int64_t key, Callback<> single, Callback<> twice);
    void drop();
    bool isPending() const { return timer_.isLive(); }

private:
    struct Waiting {
        int grid;
        int64_t key;
        Callback<> single;
    };

    Weak<Node> host_;
    std::optional<Waiting> waiting_;
    Handle timer_;
};
