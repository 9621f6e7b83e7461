/*
 * Shows the melee's running scores in a HUD strip and keeps the last score it was given. Entering
 * the stage registers the view for `getInstance`, loads the strip, gives it its lane and fills it
 * from the kept score. Later scores come through `updateScoreInfo`, which needs that layout in
 * place.
 */
#include "app/views/bosses/CrossServerMelee/CrossServerMeleeScoreInfoView.h"

#include "app/ConstColors.h"
#include "app/views/common/Placing.h"
#include "app/views/stage/HudLanes.h"
#include "app/views/stage/OpenScreen.h"
#include "base/Runtime.h"
#include "core/LocalDataManager.h"
#include "engine/text/Label.h"

namespace {

Color teamColor(const Json& colorID) {
    return LocalDataManager::getInstance().lookupColorInfo(colorID.asInt()).value_or(TextColor::cl_white);
}

}  // namespace

CrossServerMeleeScoreInfoView* CrossServerMeleeScoreInfoView::getInstance() {
    return OpenScreen<CrossServerMeleeScoreInfoView>::find();
}

void CrossServerMeleeScoreInfoView::onEnter() {
    View::onEnter();
    OpenScreen<CrossServerMeleeScoreInfoView>::opened(*this);
    Node& strip = addLayout("csb/crossServerMelee/CrossServerMeleeScoreInfo").find("layout");
    HudLanes::placeInLane(strip, {2, &shapeScoreSides});
    HudLanes::keepClear(strip);
    updateScoreInfo(score_);
}

void CrossServerMeleeScoreInfoView::onExit() {
    OpenScreen<CrossServerMeleeScoreInfoView>::closed(*this);
    View::onExit();
}

void CrossServerMeleeScoreInfoView::updateScoreInfo(const Json& score) {
    score_ = score;
    // The score lists both teams by number, and `teamid` says which is the player's; a value other
    // than 1 counts as the second. With `teamid` 2 and team scores of 30 and 50, mine is 50 and
    // the enemy's 30.
    const bool first = score["teamid"] == 1;
    const Json mine = score[first ? "teamscore1" : "teamscore2"];
    const Json enemy = score[first ? "teamscore2" : "teamscore1"];
    const Color myColor = teamColor(score[first ? "teamcolor1" : "teamcolor2"]);
    const Color enemyColor = teamColor(score[first ? "teamcolor2" : "teamcolor1"]);
    const auto show = [this](const char* name, const Json& value, Color color) {
        auto& label = find<Label>(name);
        // A field that the score leaves out keeps the number shown before, but its colour is set
        // anyway.
        if (value.present()) label.setNumber(value.asInt64());
        label.setTextColor(color);
    };
    show("Text_MyTeamScore", mine, myColor);
    show("Text_MyScore", score["playerscore"], myColor);
    show("Text_EnemyTeamScore", enemy, enemyColor);
    find<Label>("Text_MyTeam").setTextColor(myColor);
    find<Label>("Text_Me").setTextColor(myColor);
    find<Label>("Text_EnemyTeam").setTextColor(enemyColor);
}
