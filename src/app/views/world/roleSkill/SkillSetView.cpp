/*
 * Lets the player drag learnt skills into the numbered shortcut slots and take them out again. A
 * drag runs from beginDrag, which picks dragged_ out of ownMagicInfo_, through the move handler to
 * drop or a cancel, and both of these end in endDrag. MainPlayerModel holds what the slots
 * contain; the view writes it through setShortCut and redraws a filled slot when
 * LM_MAGIC_SHORTCUT_UPDATE arrives. Slot numbers start at 1, and magic ID 0 stands for an empty
 * slot.
 */
#include "app/views/world/roleSkill/SkillSetView.h"

#include <fmt/core.h>

#include "app/views/common/Effects.h"
#include "app/views/common/Pictures.h"
#include "app/views/world/roleSkill/SkillRules.h"
#include "app/views/world/roleSkill/SkillWheel.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/messages/WorldLocal.h"

namespace {

/// The list's cells stand in rows of three, 130 apart both ways, the first 20 below the title.
constexpr int kColumns = 3;
constexpr float kPitch = 130, kBelowTitle = 20;
/// From this many rows the list is taller than its view, and scrolls.
constexpr int kRowsThatScroll = 4;

// Rounds up for counts of 0 or more: 7 skills in threes give (7 + 2) / 3 = 3 rows, and 0 gives 2 /
// 3 = 0, so an empty group takes no row.
int ceilDiv(int count, int by) {
    return (count + by - 1) / by;
}

int skillIn(int slot) {
    return MainPlayerModel::getInstance().getMagicIDWithShortCutIndex(slot);
}

// beginDrag asks this, so that a skill already on the wheel is not dragged into a second slot.
bool standsInASlot(int magicID) {
    for (int slot = 1; slot <= kShortCutCount; ++slot) {
        if (skillIn(slot) == magicID) return true;
    }
    return false;
}

}  // namespace

void SkillSetView::onEnter() {
    addLayout("roleSkill/skillSetView");
    scroll_ = find<ScrollView>("scroll");
    for (int number = 1; number <= kShortCutCount; ++number) {
        drawSlot(number);
        slot(number).find("btn_remove").onClick(guarded([this, number] { doAction_removeSkill(number); }));
    }
    listSkills();
    bindClick("btn_change", &SkillSetView::showRemoveButtons);

    find("dragLayer")
        .setTouchListener({.began = guarded(&SkillSetView::beginDrag),
                           .moved = guarded([this](const Touch& touch) {
                               // The touch is in world coordinates, while a node's position counts
                               // in its parent's space. Showing the image at the first move keeps
                               // a mere tap from flashing it.
                               Node& image = find("dragImage");
                               image.setVisible(true);
                               image.setPosition(image.getParent()->convertToNodeSpace(touch.location));
                           }),
                           .ended = guarded(&SkillSetView::drop),
                           .cancelled = guarded(&SkillSetView::endDrag)});
    onLocal<LM_SkillButton>(LocalMsgID::LM_MAGIC_SHORTCUT_UPDATE,
                            guarded([this](const LM_SkillButton& notice) {
                                // An emptied slot, magic ID 0, is passed over because
                                // doAction_removeSkill redraws it itself. The range check comes
                                // before drawSlot, which looks a node up by that number.
                                if (notice.getMagicID() == 0 || notice.getButtonIndex() < 1 ||
                                    notice.getButtonIndex() > kShortCutCount)
                                    return;
                                drawSlot(notice.getButtonIndex());
                                MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_RESTORE_BATTLE_UI);
                            }));
}

void SkillSetView::onExit() {
    MainPlayerModel::getInstance().saveShortCut();
}

Node& SkillSetView::slot(int number) const {
    return find(fmt::format("Button_{}", number));
}

void SkillSetView::drawSlot(int number) {
    const Ref<SkillInfo> skill = careerSkill(skillIn(number));
    setSkillIconTexture(slot(number).find<Sprite>("img_magicIcon"), skill ? skill->getMagicIconID() : 0,
                        true);
}

// Appends to ownMagicInfo_ and to the node without clearing either, so a second call would list
// the skills twice.
void SkillSetView::listSkills() {
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    Node& list = find("Node_9");
    std::vector<Ref<Node>> cells, meridianCells;
    for (int index = 0; index < player.getMagicInfoNum(); ++index) {
        const Ref<SkillInfo> skill = careerSkill(player.getMagicInfoWithIndex(index)->getMagicID());
        if (!skill || !fitsASlot(skill->getMagicKind())) continue;
        Node& cell = list.addChild(loadLayout("roleSkill/skillSetCell"));
        cell.setName(fmt::format("skill_{}", skill->getMagicID()));
        cell.setAnchorPoint(Anchor::TopLeft);
        setSkillIconTexture(cell.find<Sprite>("icon"), skill->getMagicIconID(), true);
        cell.find<Label>("name").setString(skill->getName());
        const bool meridian = skill->getMagicTag() == MagicTag::meridian;
        cell.find("meridian").setVisible(meridian);
        (meridian ? meridianCells : cells).push_back(cell);
        ownMagicInfo_.push_back({skill, cell.find("icon")});
    }
    // Meridian skills follow the others, in rows of their own.
    const int rows = ceilDiv(static_cast<int>(cells.size()), kColumns) +
                     ceilDiv(static_cast<int>(meridianCells.size()), kColumns);
    Node& title = find("img_title_normal");
    const float titleHeight = title.getContentSize().height;
    const Size view = scroll_->getContentSize();
    // With 7 ordinary and 2 meridian skills, rows is 3 + 1 = 4 and the inner height is 4 * 130
    // plus the title; with 3 rows it stays at the view's height.
    scroll_->setInnerContainerSize({view.width, rows >= kRowsThatScroll
                                                    ? kPitch * static_cast<float>(rows) + titleHeight
                                                    : view.height});
    const Size inner = scroll_->getInnerContainerSize();
    title.setPosition({inner.width / 2, inner.height});
    const float firstTop = inner.height - titleHeight - kBelowTitle;
    // The fifth cell of a group, i = 4, gets column 1 of the group's second row. With firstRow 3
    // it stands at x 130 and y firstTop - 4 * 130.
    const auto place = [&](const std::vector<Ref<Node>>& group, int firstRow) {
        for (size_t i = 0; i < group.size(); ++i) {
            const int column = static_cast<int>(i) % kColumns;
            const int row = firstRow + static_cast<int>(i) / kColumns;
            group[i]->setPosition(
                {static_cast<float>(column) * kPitch, firstTop - static_cast<float>(row) * kPitch});
        }
    };
    place(cells, 0);
    place(meridianCells, ceilDiv(static_cast<int>(cells.size()), kColumns));
    find("lab_none").setVisible(ownMagicInfo_.empty());
}

// Goes by the slots as they are at this press; filling a slot later does not change its button
// until the next one.
void SkillSetView::showRemoveButtons() {
    for (int number = 1; number <= kShortCutCount; ++number)
        slot(number).find("btn_remove").setVisible(skillIn(number) != 0);
}

void SkillSetView::doAction_removeSkill(int number) {
    MainPlayerModel::getInstance().setShortCut(number, 0);
    slot(number).find("btn_remove").setVisible(false);
    drawSlot(number);
}

// The check goes one way: a meridian skill is refused outside kMeridianSlot, while an ordinary one
// passes for any slot. The redraw is left to the LM_MAGIC_SHORTCUT_UPDATE listener.
void SkillSetView::doAction_addSkill(const SkillInfo& skill, int number) {
    if (skill.getMagicTag() == MagicTag::meridian && number != kMeridianSlot)
        return showTip("该位置只能放置普通技能");
    MainPlayerModel::getInstance().setShortCut(number, skill.getMagicID());
    playEffectOnce(slot(number), "Animation/uikuang_all/02");
}

// Returns true when a drag has begun. A second touch during a drag is refused, and so is one
// outside the scroll view, where icons scrolled out of sight could otherwise be hit.
bool SkillSetView::beginDrag(const Touch& touch) {
    if (dragged_ || !scroll_->hitTest(touch.location)) return false;
    for (const auto& [skill, icon] : ownMagicInfo_) {
        if (!icon->hitTest(touch.location) || standsInASlot(skill->getMagicID())) continue;
        dragged_ = skill;
        setSkillIconTexture(find<Sprite>("dragImage"), skill->getMagicIconID(), true);
        find("dragImage").setVisible(false);
        return true;
    }
    return false;
}

// Needs dragged_ to be set, so it relies on a beginDrag that returned true. The first slot under
// the finger takes the skill; away from the slots nothing changes.
void SkillSetView::drop(const Touch& touch) {
    for (int number = 1; number <= kShortCutCount; ++number) {
        if (!slot(number).hitTest(touch.location)) continue;
        doAction_addSkill(*dragged_, number);
        break;
    }
    endDrag();
}

// Clearing dragged_ is what lets beginDrag accept the next touch.
void SkillSetView::endDrag() {
    dragged_.reset();
    find("dragImage").setVisible(false);
}
