/*
 * Shows an arena result in the layout that ActivityFinishView also uses, hiding what is not wanted
 * here: prize names, the second button and the tries left. The confirm button calls finish, and
 * onFinish commits SecondChoice whether the fight was won or lost.
 */
#include "app/views/bosses/Arena/ArenaFinishView.h"

#include <fmt/core.h>

#include "app/Format.h"
#include "app/views/common/items/ItemPictures.h"
#include "app/views/world/tips/TransactionView.h"
#include "engine/animation/Timeline.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr int kPrizes = 2;

// infoJsonStr is JSON text inside the JSON arguments, so it needs a parse of its own. The
// constructor decodes it twice, as the base wants won before result_ is set.
Json decode(const Json& arguments) {
    return Json::parse(arguments["infoJsonStr"].asText());
}

}  // namespace

ArenaFinishView::ArenaFinishView(const Json& arguments)
    : ResultDialog("csb/Activity/ActivityFinishView.csb",
                   {.won = decode(arguments)["IsSuccess"].asBool(), .endsOnNewer = true},
                   {.underGuide = UnderGuide::Stay, .closesOnGotoMainScene = false}),
      transID_(arguments["transID"].asInt()),
      result_(decode(arguments)) {}

void ArenaFinishView::onShow() {
    Timeline& opening = find("Panel_5").timeline();
    if (opening.hasClip("open")) opening.play("open");
    for (int slot = 1; slot <= kPrizes; ++slot) {
        Node& cell = find(fmt::format("prize_{}", slot));
        // Slots are named from 1 while the array counts from 0: prize_2 shows PrizeInfo[1]. Prizes
        // here are objects read by key.
        const Json prize = result_["PrizeInfo"][slot - 1];
        const std::string picture = itemPictureOf(prize["id"].asInt());
        // A short list, or an item that the static data lacks, leaves its slot out.
        const bool shown = prize.isObject() && !itemNameOf(prize["id"].asInt()).empty();
        cell.setVisible(shown);
        if (!shown) continue;
        cell.find("lab_name").setVisible(false);
        cell.find<Sprite>("img_icon").setPicture(picture);
        cell.find<Sprite>("img_frame").setPicture(qualityFramePicture(prize["qualityLv"].asInt()));
        cell.find<Label>("lab_count").setString(game_convertCount(prize["num"].asInt64()));
    }
    auto& confirm = find<Button>("layout/btn_Exit");
    confirm.setTitleText("确  认");
    confirm.onClick("sound/104.mp3", guarded(&ResultDialog::finish));
    find("layout/btn_Rechallenge").setVisible(false);
    find("layout/reward/node_leftTimes").setVisible(false);
}

void ArenaFinishView::onFinish() {
    sendTransactionCommitMsg(transID_, TranResult::SecondChoice);
}
