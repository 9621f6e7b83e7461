/*
 * Shows a bar on the HUD that fills over a time given by the server, and writes the drinks left on
 * the same layout. The layout is made by the first show and afterwards only hidden and shown
 * again, so its visibility is the state that isDrinking reads. Until that first show, hiding and
 * drink counts have no effect.
 */
#include "app/views/hud/pushes/ServerProgressBar.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/views/hud/MainUIView.h"
#include "app/views/stage/HudLanes.h"
#include "engine/actions/Action.h"
#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "protocol/functions/Shell.h"

namespace {

constexpr int kDefaultMilliseconds = 3000;
constexpr double kMillisecondsPerSecond = 1000;

enum class DoDrinkFlag { Unchanged = 1, Counted = 2 };

}  // namespace

void ServerProgressBar::onEnter() {
    onReply(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::SHOW_PROGRESS_BAR, &ServerProgressBar::show);
    onReply(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::HIDE_PROGRESS_BAR, &ServerProgressBar::hide);
    onReply(ModuleID::MODULE_ID_DRINK_WINE, DRINK_FUNCID::FUNC_ID_SEND_DRINKWINE_INFO,
            &ServerProgressBar::showDrinksLeft);
}

void ServerProgressBar::show(const Json& request) {
    if (!request.isTable()) return;
    // Read before the bar is made visible: it is placed in a lane only when it comes up, not on a
    // repeated show.
    const bool wasShown = commonLoadingBar_ && commonLoadingBar_->isVisible();
    if (!commonLoadingBar_) {
        commonLoadingBar_ = hud().addLayout("csb/Activity/Activity_Protect_bar.csb");
        // It takes a lane of the HUD, and keeps to it as buttons come and go.
        HudLanes::keepClear(*commonLoadingBar_);
    }
    commonLoadingBar_->setVisible(true);
    if (!wasShown) HudLanes::placeInLane(*commonLoadingBar_);
    commonLoadingBar_->find<Label>("title").setString(request["caption"].asText());

    const auto fill = [this](double percent) {
        commonLoadingBar_->find<ProgressBar>("bar").setPercent(static_cast<float>(percent));
    };
    // Without a time the bar takes 3000 / 1000 = 3 seconds; 4500 gives 4.5, and a negative time
    // counts as 0.
    const double seconds =
        std::max(request["lefttime"].asInt(kDefaultMilliseconds), 0) / kMillisecondsPerSecond;
    fill(0);
    // A fill still running from an earlier show would go on writing its own percentage against the
    // new one.
    commonLoadingBar_->stopAllActions();
    commonLoadingBar_->runAction(act::progress(seconds, 0, 100, guarded(fill)));
}

void ServerProgressBar::hide() {
    if (!commonLoadingBar_) return;
    commonLoadingBar_->setVisible(false);
    commonLoadingBar_->stopAllActions();
}

void ServerProgressBar::showDrinksLeft(const Json& info) {
    const auto flag = info["DoDrinkFlag"].as<DoDrinkFlag>();
    // Flag 1 leaves the drinks as they are. Flag 2 shows their panel and other values hide it,
    // though the text is set either way.
    if (!commonLoadingBar_ || !info.isTable() || flag == DoDrinkFlag::Unchanged) return;
    commonLoadingBar_->find("panel_drinks").setVisible(flag == DoDrinkFlag::Counted);
    Label& drinks = commonLoadingBar_->find<Label>("lab_drinks");
    drinks.setString(fmt::format("今日还能喝：{}坛", info["LeftDrinkTimes"].asInt()));
}
