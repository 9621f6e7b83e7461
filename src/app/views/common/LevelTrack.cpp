/*
 * Fills the two columns of a level-up view, and guards its upgrade button while an answer is
 * awaited. `lock` and `unlock` share one timer, which calls `unlock` itself if nobody else does.
 */
#include "app/views/common/LevelTrack.h"

#include <fmt/core.h>

#include "app/Const.h"
#include "app/views/common/Effects.h"
#include "engine/text/Label.h"

namespace {
constexpr double kAnswerSeconds = 5;
}

LevelTrack::LevelTrack() {
    addLayout("common/LevelTrack");
}

void LevelTrack::show(Column column, std::string_view caption, int level, bool isMax,
                      std::span<const AbilityLine> values) {
    const Node& card = find(column == Column::Current ? "current" : "next");
    Label& heading = card.find<Label>("level");
    heading.setString(fmt::format("{}{}{}", caption, level, isMax ? "(MAX)" : ""));
    heading.setTextColor(isMax ? GameColorDefine::MaxLv : GameColorDefine::Color_2);
    AbilityLook look{.rowLayout = "common/LevelTrackRow"};
    // Only the next level's values get a colour of their own; the current ones keep the default of
    // `AbilityLook`.
    if (column == Column::Next) look.valueColor = GameColorDefine::Player_Unvisit;
    showAbilityLines(card.find("values"), values, look);
}

void LevelTrack::lock() {
    button().setTouchEnabled(false);
    // A repeated lock starts the wait again: locked at 0 s and at 3 s, the button returns at 8 s,
    // not at 5 s.
    timeOut_.cancel();
    timeOut_ = after(kAnswerSeconds, guarded(&LevelTrack::unlock));
}

void LevelTrack::unlock() {
    timeOut_.cancel();
    button().setTouchEnabled(true);
}

void LevelTrack::celebrate(std::string_view animation) {
    if (const Ref<Node> former = celebration_.lock()) former->removeFromParent();
    Node& effect = addChild(createTimeline_autoRmoveSelf(animation));
    OpResultAni_AdjustPosition(effect);
    celebration_ = effect;
}
