#pragma once

#include "protocol/EquipPos.h"
#include "protocol/messages/Forging.h"
#include "sandbox/game/Handler.h"

namespace sandbox {

/// What forging decides by chance or by walking: strengthening the ten positions, one by one or as far as the
/// purse goes, and blessing the weapon. Each changed piece is told before the result.
class Forging : public Handler {
public:
    explicit Forging(Session& session);

    int strengthLevel(EquipPos position) const;
    /// Every tenth level that all ten positions have reached.
    int suitLevel() const;

private:
    void onCreate(const Json&);
    void sendAllStrength(const Json&);
    void sendStrengthInfo(const Json& request);
    void strengthen(const Json& request);
    void strengthenAll(const Json&);
    void sendLuckChance(const CM_ReqAddLuck& request);
    void bless(const CM_ReqAddLuck& request);

    /// Raises the next position once, if the player can pay; false otherwise.
    bool strengthenNext();
    Json strengthInfo(EquipPos position);
    Json abilitiesAt(EquipPos position, int level);
    void grantStrengthBonus();
    int luckChance(int luck, bool withCharm) const;

    Json state_;
};

}  // namespace sandbox
