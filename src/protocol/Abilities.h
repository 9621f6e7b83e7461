#pragma once

#include "protocol/Fields.h"
#include "protocol/ItemEnums.h"

/// `QualityLv` is the colour grade of a random ability, 0 for none.
RECORD(AbilityValue, (AllTAbility, ID), (int, Value), (int, QualityLv));

/// Values by `AllTAbility`. One that is not listed is 0.
class Abilities {
    RECORD_FIELDS((std::vector<AbilityValue>, Values));

    int value(AllTAbility id) const;
    bool has(AllTAbility id) const { return find(id) != nullptr; }
    int qualityLv(AllTAbility id) const;
    /// Adds to the ability, listing it if need be.
    AbilityValue& add(AllTAbility id, int amount);
    void add(const Abilities& others);

private:
    const AbilityValue* find(AllTAbility id) const;
};
