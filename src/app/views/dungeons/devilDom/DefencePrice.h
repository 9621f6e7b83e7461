#pragma once

#include <cstdint>
#include <optional>

class Label;
class Sprite;

/// The price of a defence dialog: white while the pool, taken when the dialog was built, pays it, red
/// otherwise; beside it the ingot or the bound ingot, where the dialog shows one.
struct DefencePrice {
    int64_t price = 0;
    int64_t pool = 0;
    bool affordable() const { return price <= pool; }

    /// Ingots, with the bound ones when they may pay.
    static int64_t ingots(bool withBound);
    void show(Label& label, Sprite* icon = nullptr, std::optional<bool> bound = {}) const;
    /// Sends when the pool pays, else offers ingots and leaves the dialog open.
    bool pay() const;
};
