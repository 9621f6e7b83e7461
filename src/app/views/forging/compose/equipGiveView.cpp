/*
 * Shows the suits of one box on the left and the chosen suit's pieces and bonus texts on the
 * right, then sends the player's pick to the server. The box's JSON stays the source throughout:
 * suitIndex_ points at the entry shown, and choosePiece notes the id and name that confirm uses.
 * Opening the window fills the list, which shows the first suit, which in turn chooses its first
 * piece.
 */
#include "app/views/forging/compose/equipGiveView.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/views/common/Effects.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/common/items/Widget_ItemIcon.h"
#include "base/Text.h"
#include "core/HTMLLabel.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Forging.h"

namespace {

// Slots count from 1 to match the node names slot_1 to slot_8, while the JSON lists count from 0.
constexpr int kSlots = 8;
// The suit key used when an entry carries no SuitID.
constexpr int kUnnamedSuit = 1001;
constexpr Size kPieceSize{75, 75};
constexpr float kBonusSize = 15;

std::string slotName(int slot) {
    return fmt::format("slot_{}", slot);
}

}  // namespace

void equipGiveView::onOpen() {
    addLayout("csb/equip_give_view.csb");
    find("btn_close").onClick(Sound::Close, guarded(&View::close));
    find("btn_ok").onClick(Sound::Click, guarded(&equipGiveView::confirm));
    // The glow starts in slot 1 under a fixed name, by which choosePiece finds it again. It must
    // be in place before initLeftView, which already chooses a piece. Without the animation the
    // window still works, since later lookups allow for its absence.
    if (const Ref<Node> glow = createTimeline_repeatePlay("csb/Animation/daojuliuguang/daojuliuguang.csb")) {
        glow->setName("glow");
        find(slotName(1)).addChild(glow, 1).centerInParent();
    }
    for (int slot = 1; slot <= kSlots; ++slot)
        find(slotName(slot)).onClick(guarded([this, slot] { choosePiece(slot, true); }));
    initLeftView();
}

void equipGiveView::initLeftView() {
    auto& list = find<ListView>("list_suits");
    list.removeAllItems();
    for (int index = 0; index < box_["boxinfo"].size(); ++index) {
        Node& cell = list.pushBackItem(loadLayout("csb/equip_give_cell.csb"));
        auto& name = cell.find<Label>("lab_name");
        name.setString(box_["boxinfo"][index]["Name"].asText());
        name.setTextColor(GameColorDefine::Color_3);
        cell.find("img_mark").setVisible(false);
        cell.onClick(Sound::Tab, guarded([this, index] { initRightView(index); }));
    }
    // With an empty box suitIndex_ stays -1, and choosePiece and confirm then return at once.
    if (list.getItemCount() > 0) initRightView(0);
}

void equipGiveView::initRightView(int index) {
    // Tapping the suit already shown changes nothing, so the piece chosen in it is kept instead of
    // falling back to the first.
    if (index == suitIndex_) return;
    auto& list = find<ListView>("list_suits");
    for (int i = 0; i < list.getItemCount(); ++i) {
        Node& cell = *list.getItem(i);
        cell.find("img_mark").setVisible(i == index);
        cell.find<Label>("lab_name")
            .setTextColor(i == index ? GameColorDefine::Yellow : GameColorDefine::Color_3);
    }
    // Set before choosePiece runs below, because that method reads the suit through this index.
    suitIndex_ = index;
    const Json suit = box_["boxinfo"][index];
    suitID_ = suit["SuitID"].asInt(kUnnamedSuit);
    find<Label>("lab_suitName").setString(suit["Name"].asText());

    const Json pieces = suit["EquipList"];
    for (int slot = 1; slot <= kSlots; ++slot) {
        Node& holder = find(slotName(slot));
        for (const Ref<Node>& child : holder.getChildren()) {
            // The glow is a child of whichever slot was chosen last, so it is spared when the old
            // icons are cleared.
            if (child->getName() != "glow") child->removeFromParent();
        }
        // A suit of fewer pieces leaves the other slots empty.
        const Ref<ItemInfo> item =
            slot <= pieces.size()
                ? LocalDataManager::getInstance().lookupItemInfo(pieces[slot - 1]["itemid"].asInt())
                : nullptr;
        // An item id that the local data does not know leaves its slot empty too.
        if (!item) continue;
        const Ref<Widget_ItemIcon> icon = game_getEquipView(item->getPicID(), item->getQuality(), 1);
        icon->setContentSize(kPieceSize);
        holder.addChild(icon).centerInParent();
    }
    // A new suit starts at its first piece, without opening a tooltip that the player did not ask
    // for.
    choosePiece(1, false);

    auto& bonuses = find<ListView>("list_bonus");
    bonuses.removeAllItems();
    if (const Ref<SuitInfo> record = LocalDataManager::getInstance().getSuitInfo(suitID_)) {
        // Each part between bars becomes a row of its own: "a|b" gives two rows.
        for (const std::string& part : stringSplit(record->getSuitNonactPropDesc(), "|")) {
            bonuses.pushBackItem(HTMLLabel::createWithC4B(part, {bonuses.getContentSize().width, 0},
                                                          kBonusSize, GameColorDefine::Ability));
        }
    }
}

void equipGiveView::choosePiece(int slot, bool inform) {
    if (suitIndex_ < 0) return;
    // Slot 3 reads entry 2 of the list. A slot beyond the suit's pieces finds nothing, and the
    // earlier choice stands.
    const Json piece = box_["boxinfo"][suitIndex_]["EquipList"][slot - 1];
    if (piece.absent()) return;
    // This is the entry's own choice id, which the server is sent, and not the item id used for
    // the name and tooltip.
    pieceID_ = piece["id"].asInt(1);
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(piece["itemid"].asInt());
    pieceName_ = item ? item->getName() : "";
    if (Node* glow = tryFind("glow")) glow->moveTo(find(slotName(slot)));
    if (inform) ServerItemInfoView::showServerItemInfoView(piece["itemid"].asInt(), true);
}

void equipGiveView::confirm() {
    if (suitIndex_ < 0) return;
    // Built before the question opens and captured by value, so the answer sends the piece that
    // the question named.
    const Json choice = Json::object({{"recogid", box_["recogid"]}, {"suitid", suitID_}, {"id", pieceID_}});
    MessageBoxView::showMessageBoxView(
        {.text = fmt::format("您当前的选择是：<font color='0xffFF0000'>{}</font>，确定选择该物品吗？",
                             RichText::escape(pieceName_)),
         .isRichText = true,
         .buttonsInfo = cancelAndConfirm(unowned([choice, box = Weak<equipGiveView>(this)] {
             // The weak reference lets the window go while the question is open; the choice is
             // still sent, and only the closing is skipped.
             JsonMsg_postToGameServer(ModuleID::MODULE_ID_SELECT_FROM_SUITLISTBOX,
                                      SUITBOX_INFO_FUNCID::FUNC_ID_CHOOSE_SUIT_ITEM, choice);
             if (const Ref<equipGiveView> open = box.lock()) open->close();
         }))});
}
