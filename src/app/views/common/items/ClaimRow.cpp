/*
 * Drives a reward row whose controls are found by name in a loaded layout. `setLook` decides which
 * controls are shown and enabled, while a press on the claim button passes through `claim`, which
 * starts a wait and then calls the handler. The next `setLook` ends that wait. `ladder` needs no
 * row: it joins steps with their claim states and puts them in display order.
 */
#include "app/views/common/items/ClaimRow.h"

#include <algorithm>
#include <optional>

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace {

/// Long enough for any answer; a claim that got none may be pressed again.
constexpr double kClaimWait = 5;

}  // namespace

ClaimRow::ClaimRow(std::string_view layout, ClaimRowParts parts) : parts_(std::move(parts)) {
    // As large as its layout, so that a list can line rows up.
    setContentSize(addLayout(layout).getContentSize());
    if (Node* claimButton = part(parts_.claim)) claimButton->onClick(Sound::Click, guarded(&ClaimRow::claim));
    setLook(ClaimLook::None);
}

Node* ClaimRow::part(const std::string& name) const {
    return name.empty() ? nullptr : seek(name);
}

void ClaimRow::onGo(Callback<> handler) {
    if (Node* go = part(parts_.go)) go->onClick(Sound::Click, std::move(handler));
}

void ClaimRow::onClaim(Callback<> handler) {
    claimHandler_ = std::move(handler);
}

void ClaimRow::claim() {
    if (isWaiting() || look_ != ClaimLook::Claim) return;
    // The timer has no work to do when it runs out; `isWaiting` just asks whether it is live. It
    // starts before the handler, so a handler that sets a new look at once ends the wait instead
    // of having it begin afterwards.
    waiting_ = after(kClaimWait, [] {});
    claimHandler_();
}

void ClaimRow::setLook(ClaimLook look) {
    using enum ClaimLook;
    look_ = look;
    waiting_.cancel();
    const auto show = [this](const std::string& name, bool shown, bool enabled = true) {
        if (Node* node = part(name)) {
            node->setVisible(shown);
            node->setEnabled(enabled);
        }
    };
    show(parts_.go, look == Go || look == GoDisabled, look == Go);
    show(parts_.claim, look == Claim || look == ClaimDisabled, look == Claim);
    show(parts_.claimed, look == Claimed);
    show(parts_.dot, look == Claim);
}

void ClaimRow::setProgress(int64_t value, int64_t goal, const ProgressLook& look) {
    auto* label = dynamic_cast<Label*>(part(parts_.progress));
    if (!label) return;
    label->setVisible(goal != 0);
    const auto number = [format = look.format](int64_t amount) {
        return format ? format(amount) : std::to_string(amount);
    };
    const std::string shown = number(value) + "/" + number(goal);
    label->setString(look.brackets ? "(" + shown + ")" : shown);
    label->setTextColor(value >= goal ? look.reached : look.unreached);
}

void ClaimRow::setPrizes(std::span<const Prize> prizes, PrizeLook look) {
    if (Node* holder = part(parts_.prizes)) PrizeCell::fill(*holder, prizes, look);
}

std::vector<ClaimRow::Rung> ClaimRow::ladder(const Json& steps, const Json& flags, const LadderKeys& keys) {
    const auto flagOf = [&](int64_t key) -> std::optional<int> {
        for (const Json& record : flags) {
            if (record[keys.key].toInt64() == key) return record[keys.flag].asInt();
        }
        return std::nullopt;
    };
    std::vector<Rung> open, claimed;
    for (const Json& step : steps) {
        const std::optional<int64_t> key = step[keys.key].toInt64();
        const std::optional<int> flag = key ? flagOf(*key) : std::nullopt;
        // A step without a key or without a record is dropped. With the default keys, steps 1, 2,
        // 3 and flags 1:3, 2:1 give 2, then 1: step 1 is claimed and sinks, step 3 has no record.
        if (flag) (*flag == keys.claimed ? claimed : open).push_back({step, *flag});
    }
    std::ranges::stable_sort(claimed, {}, [&](const Rung& rung) { return rung.step[keys.key].asInt64(); });
    open.insert(open.end(), claimed.begin(), claimed.end());
    return open;
}
