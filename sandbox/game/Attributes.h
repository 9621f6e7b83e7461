#pragma once

#include <map>
#include <optional>

#include "protocol/messages/Player.h"
#include "sandbox/Character.h"
#include "sandbox/game/Handler.h"

namespace sandbox {

/// The character's numbers: purse, level and experience, and the abilities and combat score that follow from
/// the level and the worn items. Every change is told to the client.
class Attributes : public Handler {
public:
    explicit Attributes(Session& session);
    Ref<Message> greeting();
    void onEnter() override { sendAbilities(); }

    /// The number in which an item is counted, if it is a currency or a kind of points.
    static std::optional<IntValueType> currencyOf(int itemID);
    static int levelOf(Character character);

    int64_t value(IntValueType type) const;
    int level() const { return static_cast<int>(value(IntValueType::INTVALUE_LEVEL)); }
    void set(IntValueType type, int64_t number);
    /// Added experience raises the level.
    void add(IntValueType type, int64_t amount);
    void setText(StrValueChangeType type, const std::string& text);

    int ability(AllTAbility id) const { return abilities_.value(id); }
    /// What the character has of an ability besides its level's and its equipment's. It replaces the
    /// bonus of the same `source`, and adds to those of others.
    void setBonus(AllTAbility id, int number, const std::string& source);
    /// Replaces all the bonuses of `source`.
    void setBonuses(const std::map<AllTAbility, int>& numbers, const std::string& source);
    /// Works the abilities and the combat score out again.
    void refresh();

    int hitPoints() const { return ability(AllTAbility::ABILITY_MAXHP) - wounds_; }
    int magicPoints() const { return ability(AllTAbility::ABILITY_MAXMP) - spentMagic_; }
    /// Negative amounts hurt. Both stay between 0 and their highest, and are full on entering the game.
    void restore(int hits, int magic);

private:
    void store(IntValueType type, int64_t number);
    void gainExperience(int64_t amount);
    void recalculate();
    void sendAbilities();

    Json values_;
    Json bonuses_;
    Abilities abilities_;
    int wounds_ = 0;
    int spentMagic_ = 0;
};

}  // namespace sandbox
