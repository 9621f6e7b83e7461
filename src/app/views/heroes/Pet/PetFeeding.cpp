/*
 * Posts feed and auto-feed requests for the pet last handed to updateFeedInfo, and draws the food,
 * the energy and the buff time on nodes of its parent. Until that call petID_ is 0, and neither
 * the feed button nor the auto-feed box sends anything. Counts and flags are read from the bag and
 * PetCache at the moment of use, so a request changes nothing on the screen by itself.
 */
#include "app/views/heroes/Pet/PetFeeding.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/PetCache.h"
#include "app/views/common/CountdownLabel.h"
#include "app/views/common/HoldRepeat.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/heroes/Pet/PetBars.h"
#include "core/AudioManager.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Heroes.h"

namespace {

PetCache& pets() {
    return MainPlayerModelEx::getInstance().pets();
}

int foodCount() {
    return MainPlayerModel::getInstance().getBagItemTotalCnt(pets().getPetFeedItemID());
}

}  // namespace

void PetFeeding::onEnter() {
    HoldRepeat::attach(
        page().find("Button_Feed"), HoldTiming::ramping(),
        guarded([this](int64_t amount, int /*steps*/) { return onFeeddeButtonTouchEvent(amount); }));
    CheckBox& autoFeed = page().find<CheckBox>("CheckBox_AutoFeed");
    autoFeed.onChanged(guarded([this](bool) { switchAutoFeed(); }));
    hideBuff();
}

// One piece is enough to pass, whatever amount a hold asks for. With none it opens the shortage
// dialog, so it belongs behind a user's action and not in a redraw.
bool PetFeeding::isFeedConditionMeeted() const {
    if (foodCount() >= 1) return true;
    showLessResDialog(pets().getPetFeedItemID());
    return false;
}

bool PetFeeding::onFeeddeButtonTouchEvent(int64_t amount) {
    // The pet is tested first, so that without one the tap ends quietly instead of opening the
    // shortage dialog.
    if (petID_ == 0 || !isFeedConditionMeeted()) return false;
    sendFeedMsg(amount);
    return true;
}

void PetFeeding::sendFeedMsg(int64_t amount) const {
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_PET, PET_FUNCID::FUNC_FEED_PET,
                             Json::object({{"petid", petID_}, {"num", amount}}));
}

void PetFeeding::switchAutoFeed() {
    const Json record = pets().getUpdatePetInfo();
    CheckBox& autoFeed = page().find<CheckBox>("CheckBox_AutoFeed");
    // The box shows what the server last said; its next record moves it.
    autoFeed.setSelected(record["IsAutoFeed"].asBool());
    AudioManager::getInstance().playSoundEffect(Sound::Close);
    // The box has already been set back here, so a tap that sends nothing still leaves it at the
    // cached state.
    if (petID_ == 0 || record.absent()) return;
    // Asks for the opposite of the cached flag: a record that says on sends 0, one that says off
    // sends 1.
    JsonMsg_postToGameServer(
        ModuleID::MODULE_ID_PET, PET_FUNCID::FUNC_SWITCH_AUTO_FEED,
        Json::object({{"petid", petID_}, {"autofeed", record["IsAutoFeed"].asBool() ? 0 : 1}}));
}

void PetFeeding::updateFeedInfo(int petID) {
    petID_ = petID;
    page().find<CheckBox>("CheckBox_AutoFeed").setSelected(pets().getUpdatePetInfo()["IsAutoFeed"].asBool());
    Sprite& icon = page().find<Sprite>("Sprite_Food");
    const Ref<ItemInfo> food = LocalDataManager::getInstance().lookupItemInfo(pets().getPetFeedItemID());
    icon.setVisible(food != nullptr);
    // The picture number is padded to four digits: 57 gives ui_itm0057.png.
    if (food) icon.setPicture(fmt::format("ui_itm{:04d}.png", food->getPicID()));
    showFoodCount(TextColor::cl_white);
}

void PetFeeding::updateFeedItemAndFeedButton() {
    if (pets().getPetFeedItemID() == 0) return;
    showFoodCount(TextColor::cl_color_1);
}

void PetFeeding::showFoodCount(Color plenty) {
    const int count = foodCount();
    Label& text = page().find<Label>("Text_FoodCount");
    text.setNumber(count);
    // Zero is red whatever colour the caller passes for a stock.
    text.setTextColor(count > 0 ? plenty : TextColor::cl_red);
}

void PetFeeding::updatePetCurEnergy(int petID) {
    // The ID only tells that a pet is chosen; the energy comes from the cache's current record.
    if (petID != 0) showPetEnergy(page(), pets().getUpdatePetInfo());
}

void PetFeeding::updateExpBufText(const Json& buff) {
    Label& time = page().find<Label>("Text_BuffTime");
    const int64_t left = buff["duratime"].asInt64();
    if (left <= 0) {
        // Stopped before hiding, or the next beat would write into the emptied label.
        CountdownLabel::stop(time);
        return hideBuff();
    }
    page().find("Text_BuffCaption").setVisible(true);
    time.setVisible(true);
    // A buff that runs takes the new time at its next beat.
    if (CountdownLabel::retime(time, left)) return;
    // Reached only when no countdown took the new time, so one is started from an empty label.
    time.setString("");
    CountdownLabel::run(time, left, guarded(&PetFeeding::expBufTimeCountDownUpdate),
                        guarded(&PetFeeding::hideBuff), CountdownForm::AfterASecond);
}

void PetFeeding::expBufTimeCountDownUpdate(int64_t left) {
    // 3725 seconds give 1, 2 and 5, shown as 01:02:05; 125 seconds have no hours and show as
    // 02:05.
    const int64_t hours = left / 3600;
    const int64_t minutes = left % 3600 / 60;
    const int64_t seconds = left % 60;
    page()
        .find<Label>("Text_BuffTime")
        .setString(hours > 0 ? fmt::format("{:02d}:{:02d}:{:02d}", hours, minutes, seconds)
                             : fmt::format("{:02d}:{:02d}", minutes, seconds));
}

// Serves the first state of the page, a buff without time left and the end of a countdown alike.
void PetFeeding::hideBuff() {
    page().find("Text_BuffCaption").setVisible(false);
    Label& time = page().find<Label>("Text_BuffTime");
    time.setVisible(false);
    time.setString("");
}
