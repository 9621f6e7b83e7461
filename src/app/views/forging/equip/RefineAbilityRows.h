#pragma once

#include <map>
#include <string>

#include "base/Json.h"
#include "protocol/ItemEnums.h"

class Node;

/// How the refine tab writes refined abilities: values in stored units, percentages in hundredths, a value
/// at the obtainable maximum marked " MAX", and colours by each ability's bands.
class RefineAbilityRows {
public:
    /// 550 of a percentage ability is "5.5%"; any other stays as it is.
    static std::string displayValue(AllTAbility id, int64_t value);
    /// The colour of a value by the ability's bands: the first band that reaches it, else 1.
    static int getTextColorId(const Json& bands, int64_t value);

    /// Takes the colour bands of a refine record.
    void readColours(const Json& abilityValueColors);
    /// Draws the abilities that a refine can give into `grid`, four rows to a column, and keeps their maxima.
    void drawObtainable(Node& grid, const Json& randomABList);
    /// Writes an ability into a row of the current list or the candidate's: its name, and its value, a range
    /// from `minvalue` when `asRange` holds, in the colour of the value's band. True when the value is the
    /// obtainable maximum.
    bool write(Node& row, AllTAbility id, int64_t value, int64_t minvalue, bool asRange) const;

private:
    std::map<int, std::string> MaxAbilityTb_;
    std::map<int, Json> ColorAbilityTb_;
};
