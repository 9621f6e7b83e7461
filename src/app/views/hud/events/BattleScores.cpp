/*
 * Turns server replies about fights into score strips and a kill streak badge on the HUD. Each
 * reply has its own way of living on: the melee strip is made once and then updated, the mining
 * strip is rebuilt for each score, the promised fight panel is kept and hidden or shown, and the
 * badge removes itself when its animation ends. Replies that are not tables are ignored by the
 * three score handlers, which leaves what is on screen unchanged.
 */
#include "app/views/hud/events/BattleScores.h"

#include "app/Features.h"
#include "app/views/common/Placing.h"
#include "app/views/hud/MainUIView.h"
#include "app/views/stage/HudLanes.h"
#include "engine/animation/Timeline.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "protocol/functions/Bosses.h"
#include "protocol/functions/Guild.h"
#include "protocol/functions/Shell.h"

namespace {

constexpr int kKillStreakZ = 100;
/// Its forms, from whole down to two fifths, a tenth at a time: its digits still read at 24 points.
constexpr int kKillStreakForms = 7;
constexpr float kKillStreakStep = 0.1F;
// Marks the melee strip among the holder's children, so that a later score finds it without a
// member to remember it.
constexpr int kMeleeStripTag = 10;

struct ScoreLabel {
    std::string_view name;
    std::string_view field;
};

// Pairs each label of the panel with the field of the reply that fills it. A new line of score
// needs an entry here and a label of that name in the layout.
constexpr ScoreLabel kPromiseFightLabels[] = {
    {"lab_myGuildName", "MyGuildName"},   {"lab_otherGuildName", "TargGuildName"},
    {"lab_myGuildScore", "MyGuildScore"}, {"lab_otherGuildScore", "TargGuildScore"},
    {"lab_myScore", "MyScore"},
};

}  // namespace

void BattleScores::onEnter() {
    using enum ModuleID;
    onReply(MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUNC_SEND_CONTINUE_KILLNUM, &BattleScores::showKillStreak);
    onReply(MODULE_ID_JUMPAREA_FIGHTING, JUMPAREA_FIGHTING_FUNCID::SEND_FIGHTING_SCORE,
            &BattleScores::showMeleeScore);
    onReply(MODULE_ID_JUMPAREA_DIG_MINE, CAIKUANG_FUNCID::FUNC_ID_SEND_SCORE_INFO,
            &BattleScores::showMiningScore);
    onReply(MODULE_ID_JUMPAREA_DIG_MINE, CAIKUANG_FUNCID::FUNC_ID_SEND_WAR_RESULT,
            &BattleScores::clearMiningScore);
    onReply(MODULE_ID_GUILD_PROMISEFIGHT, GUILD_PROMISEFIGHT::FUNC_ID_SEND_FIGHTING_SCORE,
            &BattleScores::showPromiseFightScore);
}

// Every streak reply with a number gets a badge of its own; no member refers to it, so an earlier
// badge is neither reused nor cut short.
void BattleScores::showKillStreak(const Json& streak) {
    if (!streak.has("num")) return;
    Node& badge = hud().addLayout("csb/crossServerMelee/MultiKillEff.csb", kKillStreakZ);
    badge.find<AtlasLabel>("AtlasLabel_Num").setNumber(streak["num"].asInt());
    // By the player whose fight it speaks of, and smaller before it stands over the people of the world: a
    // badge of the fight, not of a villager.
    HudLanes::placeInLane(badge,
                          {kKillStreakForms,
                           [](Node& shown, int form) {
                               // Form 0 is full size, form 3 is 0.7 and the last, form 6, is 0.4.
                               // Only the "fit" child is scaled, not the badge itself.
                               shown.find("fit").setScale(1 - kKillStreakStep * static_cast<float>(form));
                           }},
                          HudLanes::Near::ThePlayer);
    HudLanes::keepClear(badge);
    // Set before play, so that the animation cannot reach its last frame without the removal in
    // place.
    badge.timeline().setLastFrameCallFunc(badge.guarded(&Node::removeFromParent));
    badge.timeline().play("animation0");
}

void BattleScores::showMeleeScore(const Json& score) {
    if (!score.isTable()) return;
    const Features& features = Features::getInstance();
    Node& holder = root().find("Node_CrossServerMeleeScoreInfoNode");
    // The first score creates the strip with its data, later ones only update it. If no view could
    // be made, the holder stays empty and the next score tries again.
    if (holder.getChildByTag(kMeleeStripTag)) {
        features.run("CrossServerMeleeScoreInfoView.updateScoreInfo", score);
    } else if (const Ref<Node> strip = features.createView("CrossServerMeleeScoreInfoView", score)) {
        holder.addChild(strip, 0, kMeleeStripTag);
    }
    holder.setVisible(score["showflag"] != 0);
}

void BattleScores::showMiningScore(const Json& score) {
    if (!score.isTable()) return;
    // Clearing first keeps a single strip in the holder, since each score adds a new one.
    clearMiningScore();
    if (const Ref<Node> strip = Features::getInstance().createView("KuaFuCaiKuangScore", score)) {
        root().find("Node_KuaFuCaiKuang").addChild(strip);
    }
}

// Serves both as the answer to the war's result and as the first step of showing a new score.
void BattleScores::clearMiningScore() {
    root().find("Node_KuaFuCaiKuang").removeAllChildren();
}

void BattleScores::showPromiseFightScore(const Json& score) {
    if (!score.isTable()) return;
    // The layout's root fills the screen: the lane holds its panel.
    const bool isNew = !guild_promiesFight_node_;
    if (isNew) {
        guild_promiesFight_node_ = hud().addLayout("csb/FriendRelated/GuildPromiesFightScoreInfoPanel.csb");
        HudLanes::keepClear(guild_promiesFight_node_.lock()->find("layout"));
    }
    const Ref<Node> panel = guild_promiesFight_node_.lock();
    // Must be read before setVisible below. A panel that was just loaded counts as not shown,
    // whatever visibility its layout gave it, so it gets its first place in a lane.
    const bool wasShown = !isNew && panel->isVisible();
    panel->setVisible(score["ShowFlag"] == 1);
    // A reply that hides the panel ends here, with the old texts left in the labels; they are all
    // written again before the panel is next placed.
    if (!panel->isVisible()) return;
    for (const ScoreLabel& label : kPromiseFightLabels) {
        panel->find<Label>(label.name).setString(score[label.field].asText());
    }
    // Only the step from hidden to shown asks for a lane, and only once the labels hold their
    // texts. Score updates in between do not ask for a new place.
    if (!wasShown) HudLanes::placeInLane(panel->find("layout"), {2, &shapeScoreSides});
}
