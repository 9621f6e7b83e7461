/*
 * Shows one of two ranking pages, chosen by a pair of check boxes. Opening creates both pages
 * hidden and calls `setViewFocus` on each at once. Neither is visible until a recharge reply or a
 * tap on a box reaches `selTab`, which sets boxes, colours and pages together. Kinds count from 1,
 * while `pages_` is indexed from 0.
 */
#include "app/views/bosses/leaderBoard/rankImperialView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/bosses/leaderBoard/ImperialRankPage.h"
#include "app/views/common/Placing.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "core/AudioManager.h"
#include "engine/text/Label.h"
#include "engine/widgets/CheckBox.h"
#include "protocol/functions/Events.h"

namespace {

constexpr Color kChosen{255, 245, 121};
constexpr Color kOther{222, 209, 190};

}  // namespace

void rankImperialView::onOpen() {
    AudioManager::getInstance().playSoundEffect("sound/CS6.mp3");
    addLayout("csb/leaderBoard/rankImperialView.csb");
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    find("btn_close").onClick(Sound::Close, guarded(&View::close));
    Node& content = find("panel_content");
    for (int kind = 1; kind <= 2; ++kind) {
        pages_[kind - 1] = make<ImperialRankPage>(kind);
        pages_[kind - 1]->setName(fmt::format("page_{}", kind));
        pages_[kind - 1]->setVisible(false);
        content.addChild(pages_[kind - 1]);
        pages_[kind - 1]->setViewFocus();
        auto& box = find<CheckBox>(fmt::format("check_{}", kind));
        box.setSelected(false);
        // The box's own new state is ignored, since `selTab` sets both boxes from `kind`.
        box.onChanged(guarded([this, kind](bool) {
            AudioManager::getInstance().playSoundEffect(Sound::Tab);
            selTab(kind);
        }));
    }
    // The recharge ranking's arrival shows it, and so does each later one.
    onReply(ModuleID::MODULE_ID_ORDER_RECHARGE_CONSUME, IMPERIAL_RANK_FUNCID::FUN_RECHARGE_DATA,
            guarded([this](const Json&) { selTab(1); }));
}

void rankImperialView::selTab(int kind) {
    kind_ = kind;
    for (int each = 1; each <= 2; ++each) {
        auto& box = find<CheckBox>(fmt::format("check_{}", each));
        box.setSelected(each == kind);
        // The chosen box takes no touches, so a second tap cannot untick it and leave no choice
        // marked.
        box.setTouchEnabled(each != kind);
        box.find<Label>("lab_check").setTextColor(each == kind ? kChosen : kOther);
        pages_[each - 1]->setVisible(each == kind);
    }
}
