#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "engine/scene/Node.h"

/// So many of one item, as a server lists a reward or a price.
struct Prize {
    /// From {id, num, bind, effect}; "itemid" and "count" are read in place of the first two.
    static Prize from(const Json& record);
    /// Those of a list that the static data knows.
    static std::vector<Prize> listFrom(const Json& records);
    /// From a prize text, "id:count:bind|id:count:bind": every entry with a number for its item and its
    /// count, known to the static data or not. Empty and malformed entries are skipped; a missing bind flag
    /// is 0.
    static std::vector<Prize> parseText(std::string_view text);
    /// Those of a prize text that the static data knows.
    static std::vector<Prize> listFromText(std::string_view text);

    int id = 0;
    int64_t num = 1;
    bool bind = false;
    /// The entry of `ITEM_EFFECT` that glows, 0 for none. Without it, a precious quality glows.
    std::optional<int> effect;
    /// The quality that a server names for the prize's frame and glow, in place of the item's own.
    std::optional<int> quality;
    /// From "starnum" and "RndAtrribList", for the prizes that show them.
    int stars = 0;
    /// From "strengthlv": the level that a special piece shows on its badge, 0 for its first.
    int strengthLv = 0;
    std::vector<int> rareAttrs;
};

struct PrizeLook {
    float side = 80;
    /// The item's name below the frame, within the cell's box.
    bool named = false;
    /// Whether the tooltip stands beside the worn piece.
    bool compare = true;
    /// Whether a precious quality glows when the prize names no effect.
    bool glows = true;
    /// A named effect glows only above this level.
    int effectThreshold = 0;
    /// The count's font size as it shows, whatever the cell's scale; 0 keeps the cell's own. Never under 10.
    float countSize = 0;
};

/// A prize's item cell, anchored at its centre and tagged with the item. A tap opens the item's tooltip.
/// An item that the static data lacks shows an empty frame.
class PrizeCell : public Node {
public:
    explicit PrizeCell(const Prize& prize, PrizeLook look = {});

    /// Replaces the children of `slot` by one cell in its middle, made smaller if the slot is.
    static PrizeCell& showIn(Node& slot, const Prize& prize, PrizeLook look = {});
    /// Replaces the children of a layout's `row`, `grid` or `list` by one cell for each prize.
    ///
    ///     PrizeCell::fill(find("prizes"), Prize::listFrom(data["items"]), {.side = 64});
    static void fill(Node& row, std::span<const Prize> prizes, PrizeLook look = {});

    const Prize& prize() const { return prize_; }

private:
    Prize prize_;
};
