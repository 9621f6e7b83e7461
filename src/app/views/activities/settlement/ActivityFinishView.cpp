/*
 * Shows how a single copy ended and sends the player's choice back as the commit of transaction
 * transID_. onShow first closes older views of the same kind, then sets the buttons, the tries and
 * the prizes from info_. The ways out go through answer, which lets just the first commit pass; a
 * sweep skips it when the player merely leaves.
 */
#include "app/views/activities/settlement/ActivityFinishView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/views/common/Pictures.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "app/views/world/tips/TransactionView.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/animation/Timeline.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "protocol/functions/Activities.h"

namespace {

constexpr const char* kName = "guide_ActivityFinishView";
constexpr std::string_view kSound = "sound/104.mp3";
constexpr int kPrizeRows = 2;

}  // namespace

// The JSON is parsed twice because the base needs won before info_ exists. sweep_ reads info_, so
// info_ must stay declared ahead of it. A QuickFinish that is present and not false makes this a
// sweep.
ActivityFinishView::ActivityFinishView(int transID, const std::string& infoJsonStr)
    : ResultDialog("csb/Activity/ActivityFinishView.csb",
                   {.won = Json::parse(infoJsonStr)["Status"].asInt() != 0, .tickAtOnce = false},
                   {.guideViewName = kName}),
      transID_(transID),
      info_(Json::parse(infoJsonStr)),
      sweep_(info_["QuickFinish"].present() && info_["QuickFinish"] != Json(false)) {
    setName(kName);
}

void ActivityFinishView::autoClose() {
    answer(static_cast<int>(TranResult::SecondChoice));
    stopCountdown();
    close();
}

// answered_ is set before sending, so a button followed by onFinish or autoClose commits once,
// with the first choice.
void ActivityFinishView::answer(int result) {
    if (answered_) return;
    answered_ = true;
    sendTransactionCommitMsg(transID_, static_cast<TranResult>(result));
}

void ActivityFinishView::onShow() {
    // One settlement at a time: a newer one sends the older away, answered.
    if (Node* parent = getParent()) {
        for (const Ref<Node>& other : parent->getChildren()) {
            auto* older = dynamic_cast<ActivityFinishView*>(other.get());
            // The view is already among its parent's children, so without the test against this it
            // would close itself.
            if (older && older != this) older->autoClose();
        }
    }
    find("Panel_5").timeline().play("open");
    // The layout's names do not fit their use here: btn_Exit asks for another sweep and commits
    // Confirm, while btn_Rechallenge closes.
    auto& again = find<Button>("btn_Exit");
    again.setTitleText("再次扫荡");
    again.onClick(kSound, guarded([this] {
                      answer(static_cast<int>(TranResult::Confirm));
                      stopCountdown();
                      close();
                  }));
    auto& leave = find<Button>("btn_Rechallenge");
    leave.setTitleText("关  闭");
    leave.onClick(kSound, guarded([this] {
                      if (!sweep_) answer(static_cast<int>(TranResult::SecondChoice));
                      stopCountdown();
                      close();
                  }));
    if (sweep_) {
        JsonMsg_postToGameServer(ModuleID::MODULE_ID_ACTIVITY_SINGLECOPY,
                                 MODULE_ACTIVITY_FUNCTION::SEND_CHANGEINFO);
    }
    const int64_t left = info_["LeftTimes"].asInt64();
    again.setEnabled(left != 0);
    auto& tries = find<Label>("lab_leftTimes");
    tries.setString(std::to_string(left));
    tries.setTextColor(left == 0 ? TextColor::cl_red : TextColor::cl_green_1);

    const Json prizes = info_["PrizeInfo"];
    for (int row = 0; row < kPrizeRows; ++row) {
        Node& panel = find(fmt::format("prize_{}", row + 1));
        // An entry is a plain array: name, item id, count, quality. Anything else, such as a
        // missing second prize, hides its row.
        const Json prize = prizes[row];
        panel.setVisible(prize.isArray());
        if (!prize.isArray()) continue;
        const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(prize[1].asInt());
        showPictureIfKnown(panel.find<Sprite>("img_icon"),
                           item ? Widget_ItemIcon::getEquipIconTexturePath(item->getPicID()) : std::string());
        // Frame pictures are numbered one above the quality: 3 takes
        // ui_common_img_equipQuality_4.png.
        showPictureIfKnown(panel.find<Sprite>("img_frame"),
                           fmt::format("ui_common_img_equipQuality_{}.png", prize[3].asInt() + 1));
        panel.find<Label>("lab_count").setString(game_convertCount(prize[2].asInt64()));
        auto& name = panel.find<Label>("lab_name");
        name.setString(prize[0].asText());
        name.setTextColor(EquipColor(prize[3].asInt()));
    }
}

void ActivityFinishView::onFinish() {
    if (!sweep_) answer(static_cast<int>(TranResult::SecondChoice));
}
