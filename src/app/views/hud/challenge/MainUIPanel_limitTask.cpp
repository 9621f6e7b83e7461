/*
 * Shows the challenge button for as long as a challenge lasts and manages the popup that belongs
 * to it. A start reply creates the popup, hidden, and begins the countdown; progress replies
 * switch the button's animation and may open the popup; a delete reply takes both away. The popup
 * lives under UIRootView and not under this panel, so it is looked up there each time.
 */
#include "app/views/hud/challenge/MainUIPanel_limitTask.h"

#include "app/Format.h"
#include "app/models/GuildCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/hud/challenge/LimitTaskView.h"
#include "app/views/hud/challenge/RandomBossButton.h"
#include "app/views/stage/HudLanes.h"
#include "app/views/stage/UIRootView.h"
#include "engine/actions/Action.h"
#include "engine/animation/Timeline.h"
#include "engine/text/RichText.h"
#include "engine/theme/Theme.h"
#include "protocol/functions/Shell.h"

namespace {

constexpr int kBubbleTag = 100;
constexpr double kBubbleSeconds = 3;

void removePopup() {
    if (Node* popup = UIRootView::getLimitTaskView()) popup->removeFromParent();
}

}  // namespace

void MainUIPanel_limitTask::onEnter() {
    Theme::getInstance().loadSpriteSheet("image/ui_dulk/ani_mainView_devil.plist");
    button_ = addLayout("csb/mainUIView/MainUIPanel_limitTask.csb").find("btn_limit");
    find("btn_boss").add<RandomBossButton>();
    face_ = button_->addLayout("csb/interaction/limitBtn.csb", -1);
    face_->find("btn_limit").onClick(guarded(&MainUIPanel_limitTask::openPopup));

    constexpr ModuleID kModule = ModuleID::MODULE_ID_COOPERATE_CHALLENGE;
    onReply(kModule, CHALLENGE_FUNCID::SEND_CHALLENGE_BASE, &MainUIPanel_limitTask::startChallenge);
    onReply(kModule, CHALLENGE_FUNCID::SEND_CHALLENGE_INFO, &MainUIPanel_limitTask::onChallengeInfo);
    onReply(kModule, CHALLENGE_FUNCID::DELETE_CHALLENGE, &MainUIPanel_limitTask::deleteChallenge);
    onReply(kModule, CHALLENGE_FUNCID::SEND_TIP_INFO, &MainUIPanel_limitTask::showBubble);
}

void MainUIPanel_limitTask::startChallenge() {
    showFinished(false);
    button_->setVisible(true);
    // A start may come while an earlier popup still exists, so that one is removed before its
    // successor is added.
    removePopup();
    UIRootView::addLimitTaskView(make<LimitTaskView>(buttonPlace()));

    // Set before showTime, which draws this value, and before the timer that counts it down.
    secondsLeft_ = MainPlayerModelEx::getInstance().guild().getCooperateTimeCountDown();
    showTime();
    countdown_.cancel();
    countdown_ = every(1, guarded(&MainUIPanel_limitTask::tick));
}

void MainUIPanel_limitTask::onChallengeInfo(const Json& progress) {
    if (!progress.isTable()) return;
    // LimitTaskView listens to the same reply and updates its rows itself; only the button's
    // animation and the opening are handled here.
    showFinished(LimitTaskView::isEveryoneFinished(progress));
    if (progress["IsOpenWin"] == true) openPopup();
}

void MainUIPanel_limitTask::deleteChallenge() {
    hideButton();
    removePopup();
}

// Also used when the time runs out, in which case the popup is left in place until the delete
// reply. The next start plays the timeline and shows the button again.
void MainUIPanel_limitTask::hideButton() {
    countdown_.cancel();
    face_->timeline().stop();
    button_->setVisible(false);
}

void MainUIPanel_limitTask::tick() {
    showTime();
    // With 2 seconds stored, the first tick leaves 1 and the second leaves 0 and hides the button,
    // cancelling the timer from within its own call.
    if (--secondsLeft_ <= 0) hideButton();
}

void MainUIPanel_limitTask::showTime() {
    button_->find<Label>("text_limit").setString(Time_sencondToHHMMSS(secondsLeft_));
}

void MainUIPanel_limitTask::showBubble(const Json& tip) {
    // At most one bubble hangs on the button. A tip without "info" therefore just clears the old
    // one.
    button_->removeChildByTag(kBubbleTag);
    if (!tip.has("info")) return;
    Node& bubble = button_->addLayout("interaction/limitTip");
    bubble.setTag(kBubbleTag);
    bubble.find<RichText>("text_tip").setString(tip["info"].asText());
    // Beside the button where there is room, else nearby, clear of the HUD and of a bubble already shown.
    HudLanes::placeClear(bubble);
    // Comes after the placing, so that the place held is the one where the bubble ended up.
    HudLanes::holdPlace(bubble);
    bubble.runAction(act::sequence({act::delay(kBubbleSeconds), act::removeSelf()}));
}

void MainUIPanel_limitTask::showFinished(bool finished) {
    face_->timeline().play(finished ? "animation0" : "animation1", true);
}

void MainUIPanel_limitTask::openPopup() {
    // The cast yields null when there is no popup, and then a tap or a request to open does
    // nothing.
    if (auto* popup = dynamic_cast<LimitTaskView*>(UIRootView::getLimitTaskView())) {
        popup->runOpenAction(buttonPlace());
    }
}
