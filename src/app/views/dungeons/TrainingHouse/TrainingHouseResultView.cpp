/*
 * Shows how a fight ended and sends what follows to the server. The constructor settles win or
 * loss from the result, and look().won then decides captions, buttons and messages. onShow fills
 * in the yields, sets up the buttons and plays the opening clip, whose end calls revealGains to
 * bring in the prizes. onFinish asks for the next fight after a win and for leaving after a loss.
 */
#include "app/views/dungeons/TrainingHouse/TrainingHouseResultView.h"

#include <fmt/core.h>

#include "app/views/common/Labels.h"
#include "app/views/common/items/ItemPictures.h"
#include "app/views/dungeons/TrainingHouse/TrainingHouseCount.h"
#include "core/Requests.h"
#include "engine/animation/Timeline.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Dungeons.h"

namespace {

using enum EXERCISE_ROOM_FUNCID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_EXERCISE_ROOM;
constexpr std::string_view kSound = "sound/104.mp3";
constexpr Color kGreen{12, 255, 0};
constexpr Color kPerHour{216, 192, 179};

// A result without a code counts as lost, so presence is tested before the comparison with 0.
bool isWon(const Json& result) {
    return result["code"].present() && result["code"].asInt() == 0;
}

ResultLook lookOf(bool won) {
    return {.won = won, .tip = won ? "秒后自动进入下一关" : "秒后自动离开", .tickAtOnce = true};
}

// An item missing from the list counts as 0, so a resource yielded for the first time shows 0 as
// its former amount.
int64_t amountOf(const Json& pairs, int64_t itemID) {
    for (const Json pair : pairs) {
        if (pair["id"].asInt64() == itemID) return pair["num"].asInt64();
    }
    return 0;
}

}  // namespace

// The look is read from the parameter before it is moved into result_. The prizes are read from
// result_, which must therefore stay declared ahead of prizes_.
TrainingHouseResultView::TrainingHouseResultView(Json result)
    : ResultDialog("csb/TrainingHouse/TrainingHouseResultView.csb", lookOf(isWon(result))),
      result_(std::move(result)),
      prizes_(Prize::listFrom(result_["prizes"])) {
    setName("TrainingHouseResultView");
}

void TrainingHouseResultView::onShow() {
    const bool won = look().won;
    showYields();
    find("layout/reward").setVisible(false);
    auto& leave = find<Button>("layout/btn_Rechallenge");
    leave.setTitleText(won ? "领取离开" : "立刻离开");
    if (won) {
        // Leaving after a win does not go through finish, since onFinish would ask for the next
        // fight. It stops the countdown itself, closes, and posts the leave request.
        leave.onClick(kSound, guarded([this] {
                          stopCountdown();
                          close();
                          JsonMsg_postToGameServer(kModule, FUNC_ID_LEAVE);
                      }));
    } else {
        // After a loss the next button is hidden, so this one moves to the middle.
        leave.setPositionX(leave.getParent()->getContentSize().width / 2);
        leave.onClick(kSound, guarded(&ResultDialog::finish));
    }
    auto& next = find<Button>("layout/btn_Exit");
    next.setVisible(won);
    next.onClick(kSound, guarded(&ResultDialog::finish));
    Timeline& opening = find("Panel_5").timeline();
    // A layout without the opening clip has no end to wait for, so the gains come at once.
    if (!opening.hasClip("open")) return revealGains();
    opening.setLastFrameCallFunc(guarded(&TrainingHouseResultView::revealGains));
    opening.play("open");
}

void TrainingHouseResultView::showYields() {
    const Json current = result_["curofflineprize"];
    const Json former = result_["lastofflineprize"];
    for (int n = 1;; ++n) {
        Node* row = tryFind(fmt::format("Panel_1/row_{}", n));
        if (!row) return;
        // Rows follow the order of the current yields, while the former amount is looked up by
        // item, so the two lists need not agree in order.
        const Json pair = current[n - 1];
        row->setVisible(pair.present());
        if (pair.absent()) continue;
        const int64_t itemID = pair["id"].asInt64();
        row->find<Sprite>(fmt::format("Image_Res{}", n)).setPicture(itemPictureOf(static_cast<int>(itemID)));
        row->find<Label>(fmt::format("lab_lastResNum{}", n))
            .setString(trainingHouseCount(amountOf(former, itemID)));
        Label_setColorString(row->find<Label>(fmt::format("lab_curResNum{}", n)),
                             {{trainingHouseCount(pair["num"].asInt64()), kGreen}, {"/小时", kPerHour}});
    }
}

void TrainingHouseResultView::onFinish() {
    JsonMsg_postToGameServer(kModule, look().won ? FUNC_ID_CONTINUE_FIGHT : FUNC_ID_LEAVE);
}

void TrainingHouseResultView::revealGains() {
    // The callback is taken off, so a later end of this timeline does not reveal the prizes again.
    find("Panel_5").timeline().setLastFrameCallFunc({});
    // A fight without prizes shows no empty box for them.
    if (prizes_.empty()) return;
    find("layout/reward").setVisible(true);
    revealPrizes(find("layout/reward/panel"), prizes_);
}
