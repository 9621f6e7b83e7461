/*
 * Runs the exchange with the server that the strength tabs share, while a subclass supplies the
 * Kind, the values and the cost. Entering the tab sends the query, and its reply reaches
 * showState, which draws both columns and then calls showCost. A tap locks the track and sends the
 * upgrade; onAnswer unlocks it and, on success, sends the query again, so the new level is drawn
 * by showState and not from the upgrade's reply.
 */
#include "app/views/character/strength/StrengthTab.h"

#include "app/conf/Conf.h"
#include "app/models/Model_ModuleSwitch.h"
#include "app/views/stage/HotPoints.h"
#include "core/AudioManager.h"
#include "core/Requests.h"
#include "engine/text/RichText.h"

Progress StrengthTab::progressOf(Module_Switch_ID module, const Json& state) {
    if (!Model_ModuleSwitch::isOpen(module) || state.absent()) return {0, 1};
    return {state["curLv"].asInt(), state["maxLv"].asInt()};
}

bool StrengthTab::canRise(Module_Switch_ID module, const Json& state) {
    return Model_ModuleSwitch::isOpen(module) && state.present() && state["curLv"] != state["maxLv"];
}

void StrengthTab::onEnter() {
    addLayout(kind_.layout);
    find<RichText>("rules").setString(helpText(kind_.helpPath));
    track_ = find("track").add<LevelTrack>();
    track_->button().onClick(
        Sound::Click, guarded([this] {
            track_->lock();
            JsonMsg_postToGameServer(kind_.module, kind_.upgrade, Json::object({{"opertype", 0}}));
        }));
    // Both handlers are in place before the query goes out, so its reply cannot be missed.
    onReply(kind_.module, kind_.query, &StrengthTab::showState);
    onReply(kind_.module, kind_.upgrade, &StrengthTab::onAnswer);
    JsonMsg_postToGameServer(kind_.module, kind_.query);
}

void StrengthTab::showState(const Json& state) {
    // Any other kind of reply leaves the last drawn state on the screen.
    if (!state.isObject()) return;
    track_->show(LevelTrack::Column::Current, "当前等级：", state["curLv"].asInt(),
                 state["curLv"] == state["maxLv"], valuesOf(state, "cur"));
    track_->show(LevelTrack::Column::Next, "下一等级：", state["nextLv"].asInt(),
                 state["nextLv"] == state["maxLv"], valuesOf(state, "next"));
    find<Label>("lab_level").setNumber(state["curLv"].asInt());
    showCost(state);
}

void StrengthTab::onAnswer(const Json& reply) {
    track_->unlock();
    const Json retCode = reply["retCode"];
    if (retCode == 1) {
        track_->celebrate(kind_.successAnimation);
        AudioManager::getInstance().playSoundEffect("sound/CS7.mp3");
        JsonMsg_postToGameServer(kind_.module, kind_.query);
    } else if (retCode == 0) {
        showTip(kind_.atMaxHint);
    } else if (retCode == -1) {
        showTip(kind_.aboveLevelHint);
    }
    // The subclass hears of each result, also of codes that have no tip above, and after the track
    // is unlocked.
    onUpgradeReply(retCode.asInt());
    HotPoints::getInstance().forceUpdateAllHotPoint();
}
