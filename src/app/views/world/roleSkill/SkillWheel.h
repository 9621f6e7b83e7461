#pragma once

#include <array>

#include "app/views/stage/View.h"
#include "protocol/messages/Skill.h"

class LM_SkillButton;
class SkillButton;

/// The slot that only a meridian skill keeps.
inline constexpr int kMeridianSlot = kShortCutCount;

/// The eight shortcut slots, of which four show at a time. A finger turns them about the attack button, and a
/// tap casts. It fills the wheel's panel, and turns about that panel's anchor.
class SkillWheel : public View {
protected:
    void onEnter() override;
    TouchClaim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    /// Null for a number that is no slot.
    SkillButton* slot(int number) const;
    void fillSlots();
    bool showSkill(int number, int magicID);
    void onShortCutUpdate(const LM_SkillButton& notice);
    void onMagicAdd(const MagicInfo& skill);

    /// Brings the wheel to rest on a step.
    void onReshowSkillPanel();
    void onReshowSkillNodeAngle(float degrees);
    /// How far the finger has gone round since it came down, clockwise from -180 to 180.
    float sweep(const Touch& touch) const;

    Ref<Node> wheel_;
    std::array<Ref<SkillButton>, kShortCutCount> slots_;
    /// The resting angle, clockwise.
    float Rotate_ = 0;
    bool inTouch_ = false;
    /// The slot that the touch may still cast; 0 for none.
    int index_ = 0;
};
