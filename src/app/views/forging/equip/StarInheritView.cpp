/*
 * Offers the bag pieces that can pass their stars on, previews the chosen one and sends the
 * transfer to the server. onOpen() fills rows_ and candidates_ in step, then chooses the first
 * row. choose() stores the payload in pending_ and asks for a preview, which onChosen() draws with
 * its cost and gain. confirm() sends that same payload again under another function id, and
 * onDone() closes the window or reports missing ingots. Row numbers count from 1, so both vectors
 * are indexed with the number minus one.
 */
#include "app/views/forging/equip/StarInheritView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/boxes/MessageHelper.h"
#include "app/views/common/items/ItemChooserRow.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "base/Math.h"
#include "core/AudioManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Forging.h"

namespace {

using Func = EQUIP_SHENGXING_FUNCID;

constexpr ModuleID kModule = ModuleID::MODULE_ID_EQUIP_SHENGXING;
// Both pieces need at least quality 4, and the bag piece must be two stars ahead: for a target
// with 3 stars, it needs 5 or more.
constexpr int kLeastQuality = 4, kLeastLead = 2;
constexpr const char* kPrompt = "starInherit";

// The star count is passed apart from the piece, so the preview can draw the target with stars it
// does not have yet.
void showPiece(Node& slot, const ItemInfo& piece, int stars) {
    slot.removeAllChildren();
    slot.addChild(Widget_ItemIcon::quickCreateEquipIcon(
                      piece.copy(), IconOverrides{.quality = kFromItem, .icon = kFromItem, .stars = stars}))
        .setPosition(slot.getContentSize().center());
}

}  // namespace

StarInheritView::StarInheritView(EquipPos equipPos, Ref<ItemInfo> target)
    : equipPos_(equipPos), target_(std::move(target)) {}

void StarInheritView::onOpen() {
    addLayout("csb/starInherit/starInheritView.csb");
    bindClick("btn_close", &View::close);
    onReply(kModule, Func::FUNC_EQUIPSTAR_PASS_CHOOSE, &StarInheritView::onChosen);
    onReply(kModule, Func::FUNC_EQUIPSTAR_PASS_DONE, &StarInheritView::onDone);
    if (target_) showPiece(find("node_target"), *target_, target_->getStarNum());
    find<Label>("lab_cost").setString("0");
    find<Label>("lab_gain").setString("0%");
    Node& confirmButton = bindClick("btn_confirm", &StarInheritView::confirm);
    // Stays disabled until the loop below finds a candidate.
    confirmButton.setEnabled(false);
    for (const char* hidden : {"list_candidates", "lab_heading", "lab_empty1", "lab_empty2"})
        find(hidden).setVisible(false);

    const MainPlayerModel& player = MainPlayerModel::getInstance();
    const int quality = target_ ? target_->getQuality() : 0;
    const int stars = target_ ? target_->getStarNum() : 0;
    auto& list = find<ListView>("list_candidates");
    for (int cell = 0; cell < player.getBagCapacity(); ++cell) {
        const Ref<ItemInfo> piece = player.getBagItemInfoWithPos(cell);
        // Without a target the quality is 0, which fails the minimum, so every cell is skipped and
        // the empty notes appear.
        if (!piece || quality < kLeastQuality || piece->getQuality() < kLeastQuality ||
            piece->getStarNum() < stars + kLeastLead) {
            continue;
        }
        const Ref<ItemChooserRow> row = make<ItemChooserRow>(
            ItemChoice{.icon = Widget_ItemIcon::quickCreateEquipIcon(
                           piece, IconOverrides{.quality = kFromItem, .icon = kFromItem, .stars = kFromItem}),
                       .name = piece->getName(),
                       .quality = piece->getQuality(),
                       .info = {{"强化等级：", GameColorDefine::Color_2},
                                {std::to_string(piece->getStrengthLv()), GameColorDefine::Color_4}},
                       .bound = piece->isBound()});
        // Taken before the row is pushed, so the first row gets 1, in line with selected_.
        const int number = static_cast<int>(rows_.size()) + 1;
        row->onChosen(guarded([this, number] {
            // Tapping the row already selected sends no further preview request.
            if (number == selected_) return;
            rows_[selected_ - 1]->setSelected(false);
            selected_ = number;
            rows_[selected_ - 1]->setSelected(true);
            choose(number);
        }));
        list.pushBackItem(row);
        rows_.push_back(row);
        candidates_.push_back(piece->getRecogID());
        confirmButton.setEnabled(true);
    }
    if (rows_.empty()) {
        find("lab_empty1").setVisible(true);
        find("lab_empty2").setVisible(true);
        return;
    }
    find("lab_heading").setVisible(true);
    list.setVisible(true);
    // The first row is marked and chosen directly, because its handler returns early when the
    // number equals selected_.
    selected_ = 1;
    rows_.front()->setSelected(true);
    choose(1);
}

void StarInheritView::onClose() {
    selected_ = 1;
    // With the payload gone, confirm() returns without sending.
    pending_ = {};
}

void StarInheritView::choose(int row) {
    // Looked up by the piece's id and not by its cell, so a move within the bag does not matter.
    const Ref<ItemInfo> piece =
        MainPlayerModel::getInstance().getBagItemInfoWithRecogID(candidates_[row - 1]);
    if (piece) showPiece(find("node_source"), *piece, piece->getStarNum());
    pending_ = Json::object({{"equipPos", toInt(equipPos_)}, {"chooseItemId", candidates_[row - 1]}});
    JsonMsg_postToGameServer(kModule, Func::FUNC_EQUIPSTAR_PASS_CHOOSE, pending_);
}

void StarInheritView::onChosen(const Json& reply) {
    // The target is drawn with the star count from the reply; the worn piece itself is not changed
    // here.
    if (target_) showPiece(find("node_preview"), *target_, reply["passStarNum"].asInt());
    find<Label>("lab_cost").setString(fmt::format("X{}", reply["needYBNum"].asInt64()));
    find<Label>("lab_gain").setString(fmt::format("{}%", reply["powerAddRate"].asReal()));
}

void StarInheritView::confirm() {
    if (pending_.absent()) return;
    // The payload is captured by value, so a later choice, or onClose() clearing pending_, does
    // not alter what an open prompt sends.
    const Callback<> send = unowned([payload = pending_] {
        AudioManager::getInstance().playSoundEffect("sound/104.mp3");
        JsonMsg_postToGameServer(kModule, Func::FUNC_EQUIPSTAR_PASS_DONE, payload);
    });
    // A false result means that no prompt took over the sending, so it happens at once.
    if (!MessageHelper::showDayPrompt(kPrompt, "星级传承后装备不消失，继承装备如果有星级会被覆盖是否继续？",
                                      send))
        send();
}

// Code 1 closes the window and -1 opens the dialog for missing ingots; any other code leaves the
// window as it is.
void StarInheritView::onDone(const Json& reply) {
    if (reply["retcode"] == 1) return close();
    if (reply["retcode"] == -1) showLessResDialog(LessResErrorCode::Less_YuanBao);
}
