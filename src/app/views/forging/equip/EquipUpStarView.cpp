/*
 * Lists the worn pieces that a star scroll of stars_ stars can raise and applies the scroll to the
 * one picked. Each row leads to a question, whose confirmation posts the position and the scroll
 * to the server. The window changes no item itself: it waits for the reply and closes on success.
 */
#include "app/views/forging/equip/EquipUpStarView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/character/roleBag/RoleBagView.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "base/Math.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/text/Markup.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Forging.h"

namespace {

using Func = EQUIP_SHENGXING_FUNCID;

constexpr ModuleID kModule = ModuleID::MODULE_ID_EQUIP_SHENGXING;
// The lowest quality listed; pieces of exactly this quality still count.
constexpr int kLeastQuality = 3;
constexpr float kTextSize = 20;

}  // namespace

EquipUpStarView::EquipUpStarView(int stars) : stars_(stars) {}

void EquipUpStarView::onOpen() {
    addLayout("csb/roleBag/shengxingView.csb");
    bindClick("btn_close", &View::close);
    find("lab_empty").setVisible(false);
    // The handler is in place before any row exists, so no request can go out ahead of it.
    onReply(kModule, Func::FUNC_EQUIPSTAR_USE_SCROLL, &EquipUpStarView::onApplied);

    auto& list = find<ListView>("list_equips");
    for (const EquipPos position : ForgedEquipPositions) {
        const Ref<ItemInfo> piece = MainPlayerModel::getInstance().getWornItem(position);
        // With stars_ at 5, a piece of 4 stars and quality 3 is listed, while one of 5 stars is
        // left out because the scroll would not raise it.
        if (!piece || piece->getStarNum() >= stars_ || piece->getQuality() < kLeastQuality) continue;
        const Ref<Node> row = loadLayout("csb/roleBag/singleShengXingEquipView.csb");
        Node& holder = row->find("icon");
        holder
            .addChild(Widget_ItemIcon::quickCreateEquipIcon(
                piece,
                IconOverrides{
                    .quality = kFromItem, .icon = kFromItem, .stars = kFromItem, .rareAttrInfos = kFromItem}))
            .setPosition(holder.getContentSize().center());
        auto& name = row->find<Label>("lab_name");
        name.setString(piece->getName());
        name.setTextColor(EquipColor(piece->getQuality()));
        row->find<Label>("lab_strength").setNumber(piece->getStrengthLv());
        // The row keeps the position rather than the piece, so confirm reads whatever is worn when
        // the button is pressed.
        row->find("btn_use").onClick(Sound::Click, guarded([this, position] { confirm(position); }));
        list.pushBackItem(row);
    }
    // Counted after the loop, so an empty list covers both no worn pieces and none that qualify.
    if (list.getItemCount() == 0) {
        find("panel_list").setVisible(false);
        find("lab_empty").setVisible(true);
    }
}

void EquipUpStarView::confirm(EquipPos position) {
    const Ref<ItemInfo> piece = MainPlayerModel::getInstance().getWornItem(position);
    // The piece may have been taken off since the list was filled.
    if (!piece) return;
    // The name is escaped because it goes into marked-up text, where its characters could
    // otherwise be read as tags.
    const std::string text = fmt::format(
        "<font size='{}' color='0xFFFFFFFF'>是否对 {} 星<font color='{}'>{}</font>使用 {} "
        "星卷轴？\n升星后将会覆盖原来星级。</font>",
        kTextSize, piece->getStarNum(), EquipHexColor(piece->getQuality()), Markup::escape(piece->getName()),
        stars_);
    MessageBoxView::showMessageBoxView(
        {.text = text,
         .isRichText = true,
         .buttonsInfo = cancelAndConfirm(unowned([position] {
             // The scroll is the item last opened in the bag, and only while it is still there.
             const Ref<ItemInfo> scroll = RoleBagView::getCurSeledItemInfo();
             if (!scroll || !MainPlayerModel::getInstance().getBagItemInfoWithRecogID(scroll->getRecogID()))
                 return;
             // The scroll is named by its recogID, the same key that the bag lookup above has just
             // matched.
             JsonMsg_postToGameServer(
                 kModule, Func::FUNC_EQUIPSTAR_USE_SCROLL,
                 Json::object({{"equipPos", toInt(position)}, {"scrollItemID", scroll->getRecogID()}}));
         }))});
}

// Any retCode other than 1 leaves the window open, so the player can choose again.
void EquipUpStarView::onApplied(const Json& reply) {
    if (reply["retCode"] == 1) close();
}
