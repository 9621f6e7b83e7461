#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/views/common/items/PrizeCell.h"
#include "app/views/stage/View.h"

/// How a reward row's controls stand. Each module keeps its own claim states and maps them to one of these.
enum class ClaimLook {
    Go,             // the go-to button
    GoDisabled,     // the go-to button, dull and deaf
    Claim,          // the claim button, with the red dot
    ClaimDisabled,  // the claim button, dull and deaf
    Claimed,        // the claimed mark
    None,           // nothing
};

/// The names of a row's parts. A part that the row lacks is left out.
struct ClaimRowParts {
    std::string go = "btn_go";
    std::string claim = "btn_claim";
    std::string claimed = "img_claimed";
    std::string dot = "img_hasNew_1";
    std::string progress = "lab_progress";
    std::string prizes = "panel_prizes";
};

/// A reward row: its go-to and claim buttons, its claimed mark and red dot, its progress and its prizes.
/// After a claim press it takes no press until a new look is set, or for 5 s, so a claim is not sent twice
/// while its request is out.
///
///     ClaimRow& row = list.pushBackItem(make<ClaimRow>("reward/singleOnLineReward"));
///     row.onClaim(unowned([id] { JsonMsg_postToGameServer(..., Json::object({{"id", id}})); }));
///     row.setLook(flag == STATUS_CAN_DRAW ? ClaimLook::Claim : ...);
class ClaimRow : public View {
public:
    /// Loads the row's layout.
    explicit ClaimRow(std::string_view layout = "common/ClaimRow", ClaimRowParts parts = {});

    void onGo(Callback<> handler);
    void onClaim(Callback<> handler);

    void setLook(ClaimLook look);
    ClaimLook getLook() const { return look_; }
    /// Since the last claim press, until a new look or 5 s.
    bool isWaiting() const { return waiting_.isLive(); }

    /// How a row's progress reads. Each screen names its own two colours.
    struct ProgressLook {
        Color reached;
        Color unreached;
        bool brackets = true;
        std::string (*format)(int64_t) = nullptr;
    };
    /// "(value/goal)", or "value/goal" without brackets, in the look's colour for a reached goal or one not
    /// yet reached. A goal of 0 hides it.
    void setProgress(int64_t value, int64_t goal, const ProgressLook& look);
    void setPrizes(std::span<const Prize> prizes, PrizeLook look = {.side = 64});

    /// A step of a ladder, with its claim state.
    struct Rung {
        Json step;
        int flag = 0;
    };
    struct LadderKeys {
        std::string key = "idx";
        std::string flag = "btnflag";
        /// The claim state that sinks to the end.
        int claimed = 3;
    };
    /// The steps that `flags` names (by the first record with the same key), those not yet claimed in their
    /// own order, then the claimed ones by ascending key. Neither list is changed.
    static std::vector<Rung> ladder(const Json& steps, const Json& flags, const LadderKeys& keys);
    static std::vector<Rung> ladder(const Json& steps, const Json& flags) { return ladder(steps, flags, {}); }

private:
    Node* part(const std::string& name) const;
    void claim();

    ClaimRowParts parts_;
    Callback<> claimHandler_;
    Handle waiting_;
    ClaimLook look_ = ClaimLook::None;
};
