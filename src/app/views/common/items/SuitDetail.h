#pragma once

#include <optional>
#include <string>
#include <vector>

class Node;
struct ItemDetailRequest;

/// The set that a suit, zodiac or special piece belongs to, as its owner wears it.
struct SuitDetail {
    struct Piece {
        std::string name;
        bool worn;
    };

    /// Nothing for an item of another race, or of no known suit.
    static std::optional<SuitDetail> of(const ItemDetailRequest& request);

    int wornCount() const;

    std::string name;
    std::vector<Piece> pieces;
    /// Markup, lit or not by the pieces worn.
    std::vector<std::string> bonuses;
};

/// Fills the detail view's suit block, or removes it when the item has no suit.
void showItemSuitDetailInfo(Node& panel, const ItemDetailRequest& request);
