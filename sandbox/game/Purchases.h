#pragma once

#include "protocol/messages/Store.h"
#include "sandbox/game/Handler.h"

namespace sandbox {

/// Paid orders: the platform store's receipts, and the desktop's purchases, which a verified receipt becomes.
/// Whatever a file sells for money has a row in its data table `products`: `{"item": 6, "yuan": 30, "ingots":
/// 300}`. The first rule on `@order` that applies delivers it; with none, its ingots are given. Each paid
/// order adds its yuan to the recharge tally and raises `@recharged`. The advanced character starts with the
/// orders of a data table `paidBefore`, `{"item": 5, "daysAgo": 3}`, already in its tally; what else a file
/// derives from them (flags of bought products, claimed tiers) its own `@create` rules set.
class Purchases : public Handler {
public:
    explicit Purchases(Session& session);

    struct Tally {
        int64_t total = 0;
        int64_t today = 0;
        /// The days on which anything was paid.
        int64_t days = 0;
    };
    Tally tally() const;

private:
    void seedHistory(const Json& request);
    void verify(const CM_RechargeVerify& request);
    void pay(const Json& request);
    Json productOf(int itemID) const;
    /// The first area's table `name`.
    Json tableNamed(std::string_view name) const;

    Json tally_;
};

}  // namespace sandbox
