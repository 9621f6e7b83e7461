/*
 * Shows the end of a tower fight as a won or lost result and sends the player's choice to the
 * server. onRecv_prize turns the reply into a dialog, and whether it holds prizes decides the look
 * that onShow and onFinish go by. Finishing after a win continues to the next fight; leaving, or
 * finishing after a loss, collects the prize and exits.
 */
#include "app/views/dungeons/tower/TowerFightResultView.h"

#include "app/models/SingleCopy_Controller.h"
#include "app/views/stage/UIRootView.h"
#include "core/Requests.h"
#include "engine/animation/Timeline.h"
#include "engine/widgets/Button.h"
#include "protocol/functions/Dungeons.h"

namespace {

using enum ENDLESS_FIGHTIN_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_ENDLESS_FIGHTIN;
constexpr std::string_view kSound = "sound/104.mp3";

ResultLook lookOf(bool won) {
    return {.won = won, .tip = won ? "秒后自动进入下一关" : "秒后自动离开", .tickAtOnce = true};
}

}  // namespace

// An empty prize list means a loss. The data is read twice, for the look and for rewards_, so it
// must not be moved into the first.
TowerFightResultView::TowerFightResultView(Json rewardData)
    : ResultDialog("csb/singleCopy/SC_Dialog_finish.csb", lookOf(!Prize::listFrom(rewardData).empty()),
                   {.underGuide = UnderGuide::Stay, .closesOnGotoMainScene = false}),
      rewards_(Prize::listFrom(rewardData)) {
    setName("TowerFightResultView");
}

// Code 0 passes on the prizes and code 1 an empty list, which gives the lost look. Other codes, or
// none, open nothing.
void TowerFightResultView::onRecv_prize(const Json& reply) {
    const std::optional<int> code = reply["retcode"].toInt();
    if (code == 0) return UIRootView::addGeneralView(make<TowerFightResultView>(reply["PrizeList"]));
    if (code == 1) UIRootView::addGeneralView(make<TowerFightResultView>(Json::array()));
}

void TowerFightResultView::leave() {
    JsonMsg_postToGameServer(kModule, FUN_GET_PRIZE);
    SingleCopy_Controller::postMsg_exitCopy();
}

void TowerFightResultView::onShow() {
    const bool won = look().won;
    find("layout/star").setVisible(false);
    find("layout/reward").setVisible(false);
    auto& stay = find<Button>("layout/btn_Rechallenge");
    stay.setVisible(true);
    stay.setTitleText(won ? "领取离开" : "立刻离开");
    if (won) {
        stay.onClick(kSound, guarded([this] {
                         // Leaving a won fight bypasses finish, whose onFinish would ask for the
                         // next fight, so the countdown is stopped before closing.
                         stopCountdown();
                         close();
                         leave();
                     }));
    } else {
        // The next button is hidden after a loss, so this one moves to the middle.
        stay.setPositionX(stay.getParent()->getContentSize().width / 2);
        stay.onClick(kSound, guarded(&ResultDialog::finish));
    }
    auto& next = find<Button>("layout/btn_Exit");
    next.setTitleText("下一关");
    next.setVisible(won);
    next.onClick(kSound, guarded(&ResultDialog::finish));
    Timeline& opening = find("Panel_5").timeline();
    if (!won) {
        if (opening.hasClip("open")) opening.play("open");
        return;
    }
    if (!opening.hasClip("open")) return revealGains();
    // Set before play, so the rewards appear when the opening ends. Without that clip they are
    // revealed at once.
    opening.setLastFrameCallFunc(guarded(&TowerFightResultView::revealGains));
    opening.play("open");
}

void TowerFightResultView::onFinish() {
    if (!look().won) return leave();
    JsonMsg_postToGameServer(kModule, FUNC_CONTINUE_FIGHT);
}

void TowerFightResultView::revealGains() {
    // Clears the callback so that a later clip on this timeline does not reveal the prizes again.
    find("Panel_5").timeline().setLastFrameCallFunc({});
    find("layout/reward").setVisible(true);
    revealPrizes(find("layout/reward/panel"), rewards_);
}
