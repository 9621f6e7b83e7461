#pragma once

#include "app/views/hud/HudComponent.h"

/// The live scores of the cross-server melee, the mining war and the guilds' promised fight, and the badge of
/// a kill streak.
class BattleScores : public HudComponent {
protected:
    void onEnter() override;

private:
    void showKillStreak(const Json& streak);
    void showMeleeScore(const Json& score);
    void showMiningScore(const Json& score);
    void clearMiningScore();
    void showPromiseFightScore(const Json& score);

    Weak<Node> guild_promiesFight_node_;
};
