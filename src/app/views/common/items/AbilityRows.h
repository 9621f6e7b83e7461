#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Json.h"
#include "engine/Geometry.h"
#include "protocol/Abilities.h"

class Node;

enum class AbilityFormat {
    Plain,
    Hundredths,  // of a percent: 150 is "1.5%"
    Percent,
    Range,  // from `id` to `maxId`
    Luck,   // below 0, the curse and its amount
};

/// One row of a screen's table of abilities.
struct AbilityRow {
    /// A key of `All_AbilityName`, or else the title itself.
    std::string_view key;
    AllTAbility id;
    AbilityFormat format = AbilityFormat::Plain;
    AllTAbility maxId{};
};

/// The rows of an item's own abilities and of its random ones, from the rarest down to life.
std::span<const AbilityRow> baseAbilityRows();
std::span<const AbilityRow> extraAbilityRows();
/// The 22 rows of a level's bonus on growth screens: the base rows without the four rarest and the base rate.
std::span<const AbilityRow> levelBonusRows();

enum class ZeroRule {
    Hide,
    ShowListed,  // a row shows when its ability is listed, even as 0; a range without its maximum shows one
                 // end
    ShowAll,
    HideAnyZero,  // as `Hide`, but a range shows only when neither end is 0
    ShowWhole,    // as `ShowListed`, but a range shows only when both of its ends are listed
};

struct AbilityWording {
    std::string_view separator = "：";
    /// After the title of a range, where it differs from `separator`.
    std::optional<std::string_view> rangeTitleSeparator;
    std::string_view rangeSeparator = " ~ ";
    ZeroRule zero = ZeroRule::Hide;
    /// "1.50%" in place of "1.5%".
    bool twoDecimals = false;
    /// With `twoDecimals`, "3%" in place of "3.00%".
    bool wholeWithoutDecimals = false;
    /// Gives the lines from the table's last row to its first.
    bool reversed = false;
    /// A range whose maximum is 0 shows its minimum alone.
    bool loneMinimum = false;
    /// Stands before each value of the next column: "+" for what a level adds.
    std::string_view nextSign;
};

using AbilityValues = std::map<AllTAbility, int64_t>;
/// From a list of {id, value}.
AbilityValues abilityValues(const Json& entries);
AbilityValues abilityValues(const Abilities& abilities);

struct AbilityLine {
    /// With the separator.
    std::string title;
    std::string value;
    /// Of a range, its maximum.
    AllTAbility id;
    /// The same ability among the next values, in the form of `value`; empty without them.
    std::string next;

    std::string text() const { return title + value; }
};

/// `abilityLines(baseAbilityRows(), abilityValues(data["CurLvAbility"]), {.reversed = true})`
std::vector<AbilityLine> abilityLines(std::span<const AbilityRow> table, const AbilityValues& values,
                                      const AbilityWording& wording = {});
/// As above, beside a next column. Which lines there are, and whether a range shows as one, depends on
/// `values` alone.
std::vector<AbilityLine> abilityLines(std::span<const AbilityRow> table, const AbilityValues& values,
                                      const std::optional<AbilityValues>& next,
                                      const AbilityWording& wording);

struct AbilityLook {
    /// Without one, the values have the theme's colour.
    std::optional<Color> valueColor;
    /// The single row of an empty list; none when empty.
    std::string_view emptyText;
    /// A row with the labels "title" and "value", and "next" where the lines have a next column.
    std::string_view rowLayout = "common/items/AbilityRow";
};

/// Replaces the children of a layout's `column`, `grid` or `list` by one row for each line.
void showAbilityLines(Node& column, std::span<const AbilityLine> lines, const AbilityLook& look = {});
