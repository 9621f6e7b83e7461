/*
 * Keeps a short list of abilities with one entry for each id that `add` meets, searched from the
 * front; reading an id that is not listed gives 0 and lists nothing.
 */
#include "protocol/Abilities.h"

#include <algorithm>

int Abilities::value(AllTAbility id) const {
    const AbilityValue* found = find(id);
    return found ? found->getValue() : 0;
}

int Abilities::qualityLv(AllTAbility id) const {
    const AbilityValue* found = find(id);
    return found ? found->getQualityLv() : 0;
}

// The reference points into the vector, so a later `add` that lists a new ability may invalidate
// it.
AbilityValue& Abilities::add(AllTAbility id, int amount) {
    const auto found = std::ranges::find(Values_, id, &AbilityValue::getID);
    AbilityValue& entry = found != Values_.end() ? *found : Values_.emplace_back();
    entry.setID(id);
    entry.editValue() += amount;
    return entry;
}

void Abilities::add(const Abilities& others) {
    // Only amounts are summed; the others' `QualityLv` is not carried over.
    for (const AbilityValue& other : others.Values_) add(other.getID(), other.getValue());
}

const AbilityValue* Abilities::find(AllTAbility id) const {
    const auto found = std::ranges::find(Values_, id, &AbilityValue::getID);
    return found != Values_.end() ? &*found : nullptr;
}
