/*
 * Looks the skill up once when the window is made, shows its name and icon, and closes on the
 * button or a timer. Closing by either path ends in onClose, which fills a shortcut slot and then
 * saves the shortcuts.
 */
#include "app/views/world/roleSkill/GainMagicView.h"

#include "app/views/common/Pictures.h"
#include "app/views/world/roleSkill/SkillRules.h"
#include "core/GameController.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "engine/widgets/Button.h"

namespace {
constexpr double kSeconds = 5;
}

GainMagicView::GainMagicView(int magicID)
    : Window({.underGuide = UnderGuide::Stay}), skill_(careerSkill(magicID)) {
    // The lookup without a career serves a skill that the player's career has no record of.
    if (!skill_) skill_ = LocalDataManager::getInstance().lookupSkillInfo(magicID);
}

void GainMagicView::onOpen() {
    if (!skill_) return close();
    addLayout("guide/guide_gainEquip");
    find<Label>("title").setString(skill_->getName());
    if (const auto icon = createSkillIconNode(skill_->getMagicIconID()))
        find("icon").addChild(icon).centerInParent();
    find<Button>("btn").setTitleText("学得技能");
    bindClick("btn", &View::close);
    after(kSeconds, guarded(&View::close));
}

// Without a record or a main player there is nothing to place, so no shortcuts are saved.
void GainMagicView::onClose() {
    if (!skill_ || !GameController::getInstance().getMainPlayer()) return;
    setMagicShortCut();
    MainPlayerModel::getInstance().saveShortCut();
}

void GainMagicView::setMagicShortCut() const {
    if (skill_->getMagicTag() != MagicTag::normal || !fitsASlot(skill_->getMagicKind())) return;
    MainPlayerModel& player = MainPlayerModel::getInstance();
    int firstEmpty = 0;
    // Counting down leaves the lowest empty slot in firstEmpty: with 1 and 2 empty it holds 2,
    // then 1. The slot is written after the whole scan, so a skill already held in any slot is not
    // placed twice.
    for (int slot = kShortCutCount; slot >= 1; --slot) {
        const int held = player.getMagicIDWithShortCutIndex(slot);
        if (held == skill_->getMagicID()) return;
        if (held == 0) firstEmpty = slot;
    }
    if (firstEmpty == 0) return;
    player.setShortCut(firstEmpty, skill_->getMagicID());
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_RESTORE_BATTLE_UI);
}
