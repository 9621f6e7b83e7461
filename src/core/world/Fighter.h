#pragma once

#include "core/Listening.h"
#include "core/world/Actor.h"
#include "core/world/SwitchState.h"

/// The player's target and attacks. An attack without a target takes the nearest monster, and one out of
/// range first walks up to it.
class Fighter : public Model {
public:
    static Fighter& getInstance();
    Fighter();

    int64_t getTargetID() const { return targetID_; }
    bool isTargetManual() const { return isTargetManual_; }
    /// An id that names no other unit ends the selection.
    void select(int64_t objID, bool isManual);
    /// Whether the attack mode and the safe areas let the player strike that unit.
    static bool mayAttack(const Actor& actor);

    /// Fights one monster after another, with the skills that are set to automatic use.
    void setAutomatic(bool on);
    bool isAutomatic() const { return automatic_.isOn(); }
    /// Attacks the target until it falls.
    void setManualFight(bool on);
    /// Casts a learnt skill once, or flips a toggled one.
    void useSkill(int magicID);

private:
    /// The target, if it may be attacked; or else the nearest monster, now selected.
    Ref<Actor> findFoe();
    /// Finds a foe and ends any walk, or tells the player that there is none.
    bool engage();
    void advance();
    void strike(const Actor& foe);
    void standDown();
    void dropTargetIfGone();

    int64_t targetID_ = 0;
    bool isTargetManual_ = false;
    int queuedMagicID_ = 0;
    int framesToNextBlow_ = 0;
    SwitchState automatic_{LocalMsgID::LM_AUTO_FIGHT_STATE_UPDATE};
    SwitchState manual_{LocalMsgID::LM_MANUAL_FIGHT_STATE_UPDATE};
};
