#pragma once

#include <optional>

#include "protocol/EquipPos.h"
#include "protocol/messages/Forging.h"
#include "sandbox/game/Handler.h"

namespace sandbox {

/// What forging decides by chance or by walking: strengthening the ten positions, one by one or as far as the
/// purse goes, blessing the weapon and raising stars. Each changed piece is told before the result.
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
    void sendStarTable(const Json&);
    void raiseStar(const Json& request);
    void useStarScroll(const Json& request);
    void offerStarInheritance(const Json& request);
    void inheritStars(const Json& request);

    /// Raises the next position once, if the player can pay; false otherwise.
    bool strengthenNext();
    Json strengthInfo(EquipPos position);
    Json abilitiesAt(EquipPos position, int level);
    void grantStrengthBonus();
    int luckChance(int luck, bool withCharm) const;
    /// The identifiers of a worn piece and of a bag piece of at least quality 4, or nothing.
    std::optional<std::pair<Json, Json>> inheritancePieces(const Json& request);
    void setStars(const Json& piece, int stars);
    void grantStarBonus();

    Json state_;
};

}  // namespace sandbox
