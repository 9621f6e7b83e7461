/*
 * Mirrors the player's skills, shortcut slots and anger from server messages, and tells the
 * interface through local messages when a slot or its skill changes. Slots hold only skill ids, so
 * a skill's details are looked up in the list each time. Cool-downs are kept apart from the
 * skills, by id, and local changes to the slots reach the server only on saving.
 */
#include "core/world/SkillBook.h"

#include "base/Runtime.h"
#include "core/NetManager.h"
#include "protocol/messages/WorldLocal.h"

namespace {

constexpr double kMillisPerSecond = 1000;
constexpr int kDefaultMaxAnger = 100;

bool isSlot(int slot) {
    return slot >= 1 && slot <= kShortCutCount;
}

}  // namespace

SkillBook& SkillBook::getInstance() {
    return gameInstance<SkillBook>();
}

SkillBook::SkillBook() {
    anger_.setMaxAnger(kDefaultMaxAnger);
    keep<SM_MagicList>(NetMsgID::SM_MAGICLIST, &SkillBook::replaceSkills);
    keep<MagicInfo>(NetMsgID::SM_MAGICADD, &SkillBook::learn);
    keep<MagicInfo>(NetMsgID::SM_MAGIC_INTVALUE_CHANGED, &SkillBook::learn);
    keep<MagicSwitch>(NetMsgID::SM_MAGICSTATUS, &SkillBook::applySwitch);
    keep<ShortCutList>(NetMsgID::SM_SHORTCUT, &SkillBook::applyShortCuts);
    keep<SM_AngerUpdate>(NetMsgID::SM_ANGER_UPDATE, &SkillBook::applyAnger);
}

Ref<MagicInfo> SkillBook::find(int magicID) const {
    for (const Ref<MagicInfo>& skill : skills_) {
        if (skill->getMagicID() == magicID) return skill;
    }
    return nullptr;
}

// Counts the time since the cast in the runtime's steps. With a cool-down of 3000 and 1.2 seconds
// gone, 1800 is left; once it has run out, the result stays at 0. A skill that is unknown or was
// not cast gives 0 too.
int SkillBook::getLeftCDTime(int magicID) const {
    const auto cast = castAtStep_.find(magicID);
    const Ref<MagicInfo> skill = find(magicID);
    if (!skill || cast == castAtStep_.end()) return 0;
    const double seconds = static_cast<double>(Runtime::current().stepCount() - cast->second) * kStepSeconds;
    return static_cast<int>(std::max(0.0, skill->getCDTime() - seconds * kMillisPerSecond));
}

void SkillBook::startCoolDown(const MagicInfo& skill) {
    castAtStep_[skill.getMagicID()] = Runtime::current().stepCount();
    announceSlotsOf(LocalMsgID::LM_SKILL_BUTTON_START_CD, skill.getMagicID());
}

int SkillBook::getShortCut(int slot) const {
    return isSlot(slot) ? slots_[slot - 1] : 0;
}

void SkillBook::setShortCut(int slot, int magicID) {
    // The exchange stores the new id and yields the old one, so setting the same id again
    // announces nothing.
    if (!isSlot(slot) || std::exchange(slots_[slot - 1], magicID) == magicID) return;
    announceSlot(LocalMsgID::LM_MAGIC_SHORTCUT_UPDATE, slot);
}

void SkillBook::saveShortCuts() {
    // Marks the slots as saved in the same step as it compares them, so a second call without a
    // change sends nothing.
    if (std::exchange(savedSlots_, slots_) == slots_) return;
    const auto list = ShortCutList::create();
    list->setMagicIDs({slots_.begin(), slots_.end()});
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_SHORTCUT_UPDATE, list);
}

// Leaves the cast times alone, so a cool-down that is running outlasts a new list.
void SkillBook::replaceSkills(const SM_MagicList& list) {
    skills_.clear();
    for (const Ref<MagicInfo>& skill : list.getMagics()) {
        if (skill) learn(*skill);
    }
}

void SkillBook::learn(const MagicInfo& skill) {
    // Overwrites the known skill in place: whoever holds a Ref from `find` sees the new values,
    // and an id stays in the list once, at its old position.
    if (const Ref<MagicInfo> known = find(skill.getMagicID())) {
        *known = skill;
    } else {
        skills_.push_back(make<MagicInfo>(skill));
    }
}

void SkillBook::applySwitch(const MagicSwitch& message) {
    const Ref<MagicInfo> skill = find(message.getMagicID());
    if (!skill) return;
    skill->setIsSwitchOpen(message.getIsOpen());
    announceSlotsOf(LocalMsgID::LM_SKILL_BUTTON_STATUS_CHANGED, message.getMagicID());
}

void SkillBook::applyShortCuts(const ShortCutList& list) {
    // Emptied first, because a short list fills only the leading slots; ids beyond the last slot
    // are dropped.
    slots_ = {};
    std::copy_n(list.getMagicIDs().begin(), std::min(list.getMagicIDs().size(), slots_.size()),
                slots_.begin());
    // These slots came from the server, so `saveShortCuts` has nothing to send until one changes.
    savedSlots_ = slots_;
    announce(LocalMsgID::LM_MAGIC_SHORTCUT_INFO);
}

void SkillBook::applyAnger(const SM_AngerUpdate& message) {
    anger_.setAngerStatus(message.getAngerStatus());
    anger_.setAngerValue(message.getAngerValue());
    // A maximum of 0 or less keeps the one held so far, at first the default of 100.
    if (message.getMaxAnger() > 0) anger_.setMaxAnger(message.getMaxAnger());
}

void SkillBook::announceSlot(LocalMsgID id, int slot) const {
    const auto notice = LM_SkillButton::create();
    notice->setButtonIndex(slot);
    notice->setMagicID(getShortCut(slot));
    // A slot without a known skill is still announced, with its id but without switch state or
    // cool-down.
    if (const Ref<MagicInfo> skill = find(getShortCut(slot))) {
        notice->setIsOpen(skill->getIsSwitchOpen());
        notice->setCDTime(skill->getCDTime() / kMillisPerSecond);
    }
    announce(id, notice);
}

void SkillBook::announceSlotsOf(LocalMsgID id, int magicID) const {
    // Goes through every slot, since the same skill may lie in several.
    for (int slot = 1; slot <= kShortCutCount; ++slot) {
        if (getShortCut(slot) == magicID) announceSlot(id, slot);
    }
}
