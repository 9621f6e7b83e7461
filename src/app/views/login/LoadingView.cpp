/*
 * Shows the loading bar while two preparations run: the core's loading and the reading of the HUD
 * layouts over several frames. They end in onLoadingComplete and readHudLayoutAhead, and both call
 * enterWhenReady, so the later of the two sends the request to enter. Progress, completion and the
 * wish to close arrive as local messages. Closing is delayed, and longer once SM_ENTERGAME has
 * come. The joystick is switched off on entry and on again at exit.
 */
#include "app/views/login/LoadingView.h"

#include <chrono>

#include "app/ShellState.h"
#include "app/views/hud/HudLayouts.h"
#include "app/views/login/LoginMessages.h"
#include "base/Memory.h"
#include "base/Random.h"
#include "core/GameController.h"
#include "core/KeyWordFilter.h"
#include "core/LocalSettingMgr.h"
#include "core/NetManager.h"
#include "engine/actions/Action.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/services/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "protocol/messages/Local.h"
#include "protocol/messages/Login.h"

namespace {

constexpr double kTipSeconds = 3;
constexpr double kFakeSeconds = 1;
constexpr double kCloseSeconds = 1;
/// The world is built behind the screen in this time.
constexpr double kCloseSecondsInGame = 2;
constexpr double kFull = 100;
constexpr auto kReadingAheadPerFrame = std::chrono::milliseconds(6);

using enum GameScene_UI_Config;

/// Where the world puts the labels of its actors.
constexpr std::pair<GameScene_UI_Config, int> kLabelLayout[] = {
    {PLAYER_BLOODBAR_Y, 98},
    {PLAYER_LABEL_Y, 100},
    {PLAYER_NAME_FONT_SIZE, 18},
    {PLAYER_NAME_LABEL_HEIGHT, 21},
    {PLAYER_GUILD_FONT_SIZE, 18},
    {PLAYER_GUILD_LABEL_HEIGHT, 21},
    {PLAYER_MASTER_FONT_SIZE, 18},
    {PLAYER_MASTER_LABEL_HEIGHT, 21},
    {PLAYER_POSITITON_HEIGHT, 21},
    {HERO_NAME_FONT_SIZE, 18},
    {HERO_NAME_LABEL_HEIGHT, 10},
    {TITLE_LABEL_PADDING, 4},
    {NPC_NAME_Y, 40},
    {NPC_NAME_FONT_SIZE, 18},
    {NPC_TASKANI_Y, 10},
    {NPC_HEADTEXT_Y, 187},
    {NPC_BOTTOMTEXT_Y, 20},
    {MONSTER_BLOODBAR_Y, 98},
    {MONSTER_NAME_Y, 40},
    {MONSTER_RANKLEVELANI_Y, 25},
    {MONSTER_DEVILLEVELANI_Y, 96},
    {MONSTER_NAME_FONT_SIZE, 18},
};

struct LoadingTips : Object {
    /// Empty when there are none.
    std::string draw() const {
        return tips[Random::getInstance().between(0, tips.size() - 1)]["TipStr"].asText();
    }

    Json tips = FileUtils::getInstance().readJson("data/config/LoadingTips.json");
};

}  // namespace

LoadingView::LoadingView(bool isFake, std::string charName, int showType)
    : isFake_(isFake), charName_(std::move(charName)), isQuickEnter_(showType == kQuickEnterShowType) {}

void LoadingView::onEnter() {
    loadingBar_ = addLayout("csb/Loading.csb").find<ProgressBar>("Sprite_LoadingBar");
    showPercent(0);
    showTip();
    every(kTipSeconds, guarded(&LoadingView::showTip));

    onLocal<LM_LoadingProgress>(LocalMsgID::LM_LOADING_PROGRESS, &LoadingView::onProgress);
    onLocal(LocalMsgID::LM_LOADING_COMPLETE, &LoadingView::onLoadingComplete);
    onLocal(LocalMsgID::LM_CLOSE_LOADING_VIEW, &LoadingView::onCloseRequested);
    onNet(NetMsgID::SM_ENTERGAME, guarded([this] { isEnterGame_ = true; }));
    // Comes after the registrations above, so that messages about the loading find their handlers.
    startLoading();
    hudLayouts_ = hudLayouts();
    readingAhead_ = everyFrame(guarded(&LoadingView::readHudLayoutAhead));
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_JOYSTICK_OFF);
}

void LoadingView::readHudLayoutAhead() {
    // The bar moves for a few frames only: each reads as many as a share of a frame allows.
    const auto began = std::chrono::steady_clock::now();
    // The clock is read between layouts, not within one, so a large layout can take a frame past
    // the 6 milliseconds.
    while (!hudLayouts_.empty() && std::chrono::steady_clock::now() - began < kReadingAheadPerFrame) {
        // The name is moved out first, because pop_back destroys the string in the vector.
        const std::string name = std::move(hudLayouts_.back());
        hudLayouts_.pop_back();
        LayoutLibrary::getInstance().prototype(name);
    }
    if (!hudLayouts_.empty()) return;
    // Without this the next frames would find the list empty again and, with the tables loaded,
    // send the entry request each time.
    readingAhead_.cancel();
    enterWhenReady();
}

void LoadingView::onExit() {
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_JOYSTICK_ON);
    // What built the world, and what the threads that painted ahead for the login held, is free by now.
    returnFreeMemory();
}

void LoadingView::showTip() {
    find<Label>("Text_Tip")
        .setString(ShellState::getInstance().g_isForRevision ? "正在加载本地资源，不消耗流量"
                                                             : appInstance<LoadingTips>().draw());
}

void LoadingView::startLoading() {
    if (!isFake_) return GameController::getInstance().startLoading();
    // Fills the bar from 0 to 100 in one second. tablesLoaded_ is not touched, so this path by
    // itself sends no entry request.
    loadingBar_->runAction(act::progress(kFakeSeconds, 0, kFull, guarded(&LoadingView::showPercent)));
}

void LoadingView::showPercent(double percent) {
    // The bar does not move back: at 40 a report of 30 is ignored, and so is a value above 100.
    if (percent > kFull || percent < loadingBar_->getPercent()) return;
    loadingBar_->setPercent(static_cast<float>(percent));
    // The sign sits at the end of the filled part: a bar starting at x 100 with a width of 400
    // puts it at 200 for 25 percent.
    const Rect bar = loadingBar_->getBoundingBox();
    find("Sprite_ProgressSign")
        .setPositionX(bar.origin.x + bar.size.width * static_cast<float>(percent / kFull));
}

void LoadingView::onProgress(const LM_LoadingProgress& progress) {
    const int steps = progress.getMaxStep();
    // The share of steps done is added to the reported percentage: 20 percent at step 3 of 4 gives
    // 20 + 75 = 95. A maximum of zero steps adds nothing, which avoids dividing by zero.
    showPercent(progress.getPercent() + (steps == 0 ? 0 : kFull * progress.getCurStep() / steps));
}

void LoadingView::onLoadingComplete() {
    // The label settings and the word filter are put in place before tablesLoaded_ is set, so they
    // are ready by the time the character is entered.
    for (const auto& [key, value] : kLabelLayout) LocalSettingMgr::getInstance().setConfig(key, value);
    KeyWordFilter::getInstance().loadKeyWordInfo("data/config/FILTER.txt");
    tablesLoaded_ = true;
    enterWhenReady();
}

void LoadingView::enterWhenReady() {
    // The first of the two callers finds the other part unfinished and returns here; the second
    // gets through.
    if (!tablesLoaded_ || !hudLayouts_.empty()) return;
    // A quick entry connects directly with charName_ read as a role id, while the normal one
    // selects the character by its name.
    if (isQuickEnter_) {
        const auto request = CM_GameConnect::create();
        request->setRoleIDWithString(charName_);
        NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_GAME_CONNECT, request);
    } else {
        const auto request = CM_SelectChar::create();
        request->setSelectCharInfo(charName_);
        NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_SELECTCHR, request);
    }
}

void LoadingView::onCloseRequested() {
    // A repeated request starts the delay anew instead of leaving an earlier timer to close the
    // view sooner.
    closing_.cancel();
    closing_ = after(isEnterGame_ ? kCloseSecondsInGame : kCloseSeconds, guarded(&LoadingView::close));
}
