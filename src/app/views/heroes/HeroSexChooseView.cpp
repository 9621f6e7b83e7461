/*
 * Lets the player pick one of two pictures while a countdown runs. The confirm button and the end
 * of the countdown both go through answer(), which posts the job with the current choice and
 * closes the window.
 */
#include "app/views/heroes/HeroSexChooseView.h"

#include <fmt/core.h>

#include "app/views/common/Placing.h"
#include "core/AudioManager.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "protocol/functions/Shell.h"

namespace {

constexpr int kSeconds = 30;

}  // namespace

HeroSexChooseView::HeroSexChooseView(int job, int gender) : job_(job), sex_(gender) {}

void HeroSexChooseView::onOpen() {
    addLayout("csb/Hero/HeroSexChoose.csb");
    find("img1").onClick(guarded([this] { choose(1); }));
    find("img2").onClick(guarded([this] { choose(2); }));
    find("btnSure").onClick(Sound::Close, guarded(&HeroSexChooseView::answer));
    choose(sex_);
    countTime_ = kSeconds;
    find<Label>("textTime").setString(fmt::format("({}秒后自动确认当前选择)", countTime_));
    countDown_ = every(1.0, guarded([this](double) { tick(); }));
}

void HeroSexChooseView::choose(int sex) {
    sex_ = sex;
    // Any value but 1 shows the girl, so exactly one picture is visible even for an unexpected
    // starting value, which is still sent as it stands.
    find("imgBoy").setVisible(sex_ == 1);
    find("imgGirl").setVisible(sex_ != 1);
}

void HeroSexChooseView::tick() {
    --countTime_;
    find<Label>("textTime").setString(fmt::format("({}秒后自动确认当前选择)", std::max(countTime_, 0)));
    if (countTime_ <= 0) answer();
}

void HeroSexChooseView::answer() {
    // Cancelled before posting, so that no later tick can answer a second time.
    countDown_.cancel();
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_CHOOSE_HERO_GENDER,
                             Json::object({{"job", job_}, {"gender", sex_}}));
    close();
}
