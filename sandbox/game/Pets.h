#pragma once

#include "protocol/Abilities.h"
#include "sandbox/game/Handler.h"

namespace sandbox {

/// The character's pets (战灵) of pets.json: levels fed by food and by the experience drug, energy, names,
/// four equipment slots, the called pet, the experience buff, fostering out to invented players and the
/// adoption of theirs. The client keeps one full record, of the pet described last, so every change of
/// another pet first describes that one.
class Pets : public Handler {
public:
    explicit Pets(Session& session);
    void onAdvance(double seconds) override;

private:
    /// A table or value of pets.json; absent without that file.
    Json data(std::string_view name) const;
    Json rosterEntry(int petID) const { return data("roster").findBy("PetID", petID); }
    Json owned(int petID) const { return owned_[std::to_string(petID)]; }
    /// The owned pet of a request's `petid`, or absent after telling the player.
    Json petOf(const Json& request);
    int64_t needExp(int level) const;

    void outfit(const Json& request);
    void enter(const Json& request);
    void sendAll(const Json& request);
    void sendRecord(int petID);
    /// Describes the pet unless it is the one described last.
    void describe(int petID);
    void sendLevel(int petID);
    /// Adds experience as levels allow, up to `cap`; returns how much was taken in.
    int64_t grow(Json pet, int64_t exp, int cap);

    void feed(const Json& request);
    void useDrug(const Json& request);
    void switchAutoFeed(const Json& request);
    void sendBuff(const Json& request);
    void callOut(const Json& request);
    void callBack(const Json& request);
    void rename(const Json& request);
    void sendAbilities(const Json& request);
    Abilities abilitiesOf(int petID, int level) const;
    void takeOn(const Json& request);
    void takeOff(const Json& request);
    void compose(const Json& request);
    void sendHot(const Json& request);

    Json fosterRecord(int petID) const;
    void sendFosterList(const Json& request);
    void foster(const Json& request);
    void takeBack(const Json& request);
    Json adoptionRecord(const Json& entry) const;
    void sendAdoptionList(const Json& request);
    void adopt(const Json& request);
    void sendAdoptSummary();
    int adoptedCount() const;

    Json state_;
    Json owned_;
    /// Of the adoptable pets, by "PetID|OwnerName": when the player's adoption ends.
    Json adopted_;
};

}  // namespace sandbox
