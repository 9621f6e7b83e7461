/*
 * Shows a score rise as digits that roll from the old figure to the new one over a timeline
 * effect. The roll and the effect end independently, in either order, and each reports to
 * `countEnding`, which closes the view at the second report.
 */
#include "app/views/hud/popups/CombatScoreIncreaseView.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/views/common/Effects.h"
#include "app/views/stage/HudLanes.h"
#include "core/AudioManager.h"
#include "engine/animation/Timeline.h"
#include "engine/text/AtlasLabel.h"

namespace {

constexpr double kSecondsBeforeRoll = 1.4;
constexpr double kSecondsPerTick = 0.05;
constexpr double kSecondsAfterRoll = 0.3;
constexpr int kEndings = 2;

}  // namespace

CombatScoreIncreaseView::CombatScoreIncreaseView(int64_t formerScore, int64_t rise)
    : combatScoreVariance_(std::max<int64_t>(rise, 0)) {
    formerScore = std::max<int64_t>(formerScore, 0);
    total_ = std::to_string(formerScore + combatScoreVariance_);
    // The former score is padded with zeros to the new one's width, so that `roll` can compare by
    // index. 980 with a rise of 45 gives "0980" and "1025".
    shown_ = fmt::format("{:0{}}", formerScore, total_.size());
}

void CombatScoreIncreaseView::onEnter() {
    AudioManager::getInstance().playSoundEffect("sound/CS12.mp3");
    Node& effect = addLayout("csb/Animation/Effect_ZhanLiBianHua/Effect_ZhanLiBianHua.csb");
    effect.timeline().setLastFrameCallFunc(guarded(&CombatScoreIncreaseView::countEnding));
    score_ = find<AtlasLabel>("AtlasLabel_CombatScore");
    score_->setString(shown_);
    find<AtlasLabel>("AtlasLabel_CombatScoreVariance").setString(fmt::format("+{}", combatScoreVariance_));
    // Its room is measured with its figures, at rest, before the strip swells in from larger.
    HudLanes::placeInLane(effect);
    HudLanes::keepClear(effect);
    effect.timeline().play(kDefaultClip);
    after(kSecondsBeforeRoll, guarded([this] {
              changeValueTimer_ = every(kSecondsPerTick, guarded(&CombatScoreIncreaseView::roll));
          }));
}

void CombatScoreIncreaseView::roll() {
    // Tested before stepping, so a rise of zero ends at the first tick.
    if (shown_ == total_) {
        changeValueTimer_.cancel();
        after(kSecondsAfterRoll, guarded(&CombatScoreIncreaseView::countEnding));
        return;
    }
    for (size_t i = 0; i < shown_.size(); ++i) {
        // Each digit turns upwards by itself, without a carry, and stops at its target. From
        // "0980" to "1025" the digits need 1, 1, 4 and 5 ticks; none can need more than nine.
        if (shown_[i] != total_[i]) shown_[i] = shown_[i] == '9' ? '0' : static_cast<char>(shown_[i] + 1);
    }
    score_->setString(shown_);
}

void CombatScoreIncreaseView::countEnding() {
    if (++endIdx_ == kEndings) close();
}
