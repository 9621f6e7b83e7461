/*
 * Draws the shortcut slots on a ring, turns the ring under a finger and casts on a tap. The slots
 * have fixed homes on wheel_, which rotates as a whole. touchBegan notes a slot in index_,
 * touchMoved shows a passing angle without storing it, and touchEnded may cast, then adds the
 * sweep to Rotate_ and lets onReshowSkillPanel settle it. Messages about shortcuts, status and
 * cooldown update the buttons, and a changed shortcut also turns the wheel.
 */
#include "app/views/world/roleSkill/SkillWheel.h"

#include <fmt/core.h>

#include <numbers>

#include "app/views/world/roleSkill/SkillButton.h"
#include "app/views/world/roleSkill/SkillRules.h"
#include "base/Math.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "protocol/messages/WorldLocal.h"

namespace {

constexpr float kStepDegrees = 360.f / kShortCutCount;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr int kShownSlots = 4;
constexpr float customRadius = 100;
constexpr float maxRadius = 150;
/// A finger that has gone this far casts nothing, and from twice as far the wheel follows it.
constexpr float kTapSlack = 15;

/// How many places after the first of the step's slots a slot stands.
int placeOf(int number, int step) {
    // floorMod wraps what lies before the first: at step 3 slot 4 gets 0, and slot 1 gets -3,
    // which becomes 5 with eight slots.
    return static_cast<int>(floorMod(number - 1 - step, kShortCutCount));
}

}  // namespace

void SkillWheel::onEnter() {
    // Its whole box takes the touches that turn it, so what stands over the HUD keeps clear of it.
    setTouchEnabled(true);
    const Node& panel = *getParent();
    wheel_ = add<Node>();
    wheel_->setPosition({panel.getAnchorPoint().x * panel.getContentSize().width,
                         panel.getAnchorPoint().y * panel.getContentSize().height});
    for (int number = 1; number <= kShortCutCount; ++number) {
        slots_[number - 1] = wheel_->add<SkillButton>();
        slot(number)->setName(fmt::format("SkillButtonBG_{}", number));
    }

    onLocal(LocalMsgID::LM_MAGIC_SHORTCUT_INFO, &SkillWheel::fillSlots);
    onLocal<LM_SkillButton>(LocalMsgID::LM_MAGIC_SHORTCUT_UPDATE, &SkillWheel::onShortCutUpdate);
    onLocal<LM_SkillButton>(LocalMsgID::LM_SKILL_BUTTON_STATUS_CHANGED,
                            guarded([this](const LM_SkillButton& notice) {
                                if (SkillButton* button = slot(notice.getButtonIndex()))
                                    button->SkillStatus(notice.getIsOpen());
                            }));
    onLocal<LM_SkillButton>(LocalMsgID::LM_SKILL_BUTTON_START_CD,
                            guarded([this](const LM_SkillButton& notice) {
                                if (SkillButton* button = slot(notice.getButtonIndex()))
                                    button->PlayCDAction(notice.getCDTime());
                            }));
    onNet<MagicInfo>(NetMsgID::SM_MAGICADD, &SkillWheel::onMagicAdd);

    fillSlots();
    MainPlayerModel& player = MainPlayerModel::getInstance();
    const Ref<SkillInfo> last = careerSkill(player.getMagicIDWithShortCutIndex(kMeridianSlot));
    if (last && last->getMagicTag() != MagicTag::meridian) player.setShortCut(kMeridianSlot, 0);
    // Set after the listeners are on, so a shortcut update that turned the wheel earlier does not
    // count, and slots 1 to 4 show at first.
    Rotate_ = 0;
    onReshowSkillPanel();
}

SkillButton* SkillWheel::slot(int number) const {
    return number >= 1 && number <= kShortCutCount ? slots_[number - 1].get() : nullptr;
}

void SkillWheel::fillSlots() {
    for (int number = 1; number <= kShortCutCount; ++number) {
        showSkill(number, MainPlayerModel::getInstance().getMagicIDWithShortCutIndex(number));
    }
}

// Returns false and leaves the button as it was when the player has no such skill, so
// onShortCutUpdate clears the button before calling it.
bool SkillWheel::showSkill(int number, int magicID) {
    const Ref<MagicInfo> skill = MainPlayerModel::getInstance().getMagicInfoWithID(magicID);
    if (!skill) return false;
    slot(number)->createButtonIcon(magicID);
    slot(number)->SkillStatus(skill->getIsSwitchOpen());
    return true;
}

// An update for slot 5 turns the wheel to 45 * 2 = 90 degrees, where slot 5 has place 2, a quarter
// turn counterclockwise from the top.
void SkillWheel::onShortCutUpdate(const LM_SkillButton& notice) {
    // Drops a touch in progress; its end would otherwise add a sweep to the new resting angle.
    inTouch_ = false;
    const int number = notice.getButtonIndex();
    SkillButton* button = slot(number);
    if (!button) return onReshowSkillPanel();
    // From the third on, the changed slot comes to stand at the left.
    Rotate_ = kStepDegrees * static_cast<float>(std::max(0, number - 3));
    onReshowSkillPanel();

    button->clear();
    if (!showSkill(number, notice.getMagicID())) return;
    button->runActionWhenSetSkill();
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    // The time left is divided by 1000 for PlayCDAction, so 2500 becomes 2.5. The skill looked up
    // here exists, as showSkill has just found the same ID.
    if (const int left = player.getMagicLeftCDTime(notice.getMagicID()); left > 0) {
        button->PlayCDAction(left / 1000.0,
                             percentOf(left, player.getMagicInfoWithID(notice.getMagicID())->getCDTime()));
    }
}

// Shows the meridian slot wherever the wheel stands; the next onReshowSkillPanel decides again by
// its place.
void SkillWheel::onMagicAdd(const MagicInfo& skill) {
    const Ref<SkillInfo> record = LocalDataManager::getInstance().lookupSkillInfo(skill.getMagicID());
    if (fitsASlot(skill.getMagicKind()) && record && record->getMagicTag() == MagicTag::meridian) {
        slot(kMeridianSlot)->setVisible(true);
    }
}

// From 45 degrees, a sweep of 20 on gives floor(65 / 45 + 0.25) = 1 and settles back at 45, while
// 20 back gives floor(25 / 45 + 0.25) = 0 and settles at 0. A step of -1 wraps to 7, so Rotate_
// rests between 0 and 315.
void SkillWheel::onReshowSkillPanel() {
    // The quarter makes the wheel readier to turn back than to turn on.
    const int step = static_cast<int>(std::floor(Rotate_ / kStepDegrees + 0.25f));
    Rotate_ = kStepDegrees * static_cast<float>(floorMod(step, kShortCutCount));
    for (int number = 1; number <= kShortCutCount; ++number)
        slot(number)->setVisible(placeOf(number, step) < kShownSlots);
    onReshowSkillNodeAngle(Rotate_);
}

void SkillWheel::onReshowSkillNodeAngle(float degrees) {
    wheel_->setRotation(degrees);
    const int step = static_cast<int>(std::floor(degrees / kStepDegrees));
    for (int number = 1; number <= kShortCutCount; ++number) {
        // Slot 1 has its home at the top and the others follow counterclockwise: slot 3, at 90
        // degrees, is at (-1, 0) times the radius.
        const float home = static_cast<float>(number - 1) * kStepDegrees * kRadiansPerDegree;
        // Between two steps a fifth slot comes in as the first leaves, so place 4 is on the inner
        // radius too; at rest onReshowSkillPanel hides it.
        const float radius = placeOf(number, step) <= kShownSlots ? customRadius : maxRadius;
        slot(number)->setPosition(Vec2{-std::sin(home), std::cos(home)} * radius);
        slot(number)->setRotation(-degrees);
    }
}

// From straight up to straight right the cross term is positive and the dot term 0, which gives
// 90. Past half a turn, 190 reads as -170; that is a whole turn less, so the wheel looks the same.
float SkillWheel::sweep(const Touch& touch) const {
    const Vec2 hub = convertToWorldSpace(wheel_->getPosition());
    const Vec2 from = touch.start - hub, to = touch.location - hub;
    return std::atan2(from.y * to.x - from.x * to.y, from.x * to.x + from.y * to.y) / kRadiansPerDegree;
}

TouchClaim SkillWheel::touchBegan(const Touch& touch) {
    if (inTouch_ || !hitTest(touch.location)) return TouchClaim::Decline;
    inTouch_ = true;
    index_ = 0;
    // Counting down leaves the lowest number in index_ where slots overlap.
    for (int number = kShortCutCount; number >= 1; --number) {
        if (slot(number)->hitTest(touch.location)) index_ = number;
    }
    return TouchClaim::Swallow;
}

void SkillWheel::touchMoved(const Touch& touch) {
    if (!inTouch_) return;
    for (const Ref<SkillButton>& button : slots_) button->setVisible(true);
    const float distance = (touch.location - touch.start).length();
    // Once cleared, index_ stays 0 until the next touch, so coming back to the button does not
    // cast.
    if (distance > kTapSlack) index_ = 0;
    if (distance > 2 * kTapSlack) onReshowSkillNodeAngle(Rotate_ + sweep(touch));
}

void SkillWheel::touchEnded(const Touch& touch) {
    if (!std::exchange(inTouch_, false)) return;
    if (index_ != 0 && slot(index_)->hitTest(touch.location))
        MainPlayerModel::getInstance().clickSkillButton(index_);
    Rotate_ += sweep(touch);
    onReshowSkillPanel();
}

// Moving has not changed Rotate_, so the wheel goes back to its last resting angle.
void SkillWheel::touchCancelled(const Touch&) {
    inTouch_ = false;
    onReshowSkillPanel();
}
