/*
 * Holds what the two treasure box dialogs share. A pushed message chooses the dialog; onOpen then
 * loads its layout, lets the subclass fill it through build, and passes on the server's answer
 * through onChoice. The shared part also keeps the count of remaining boxes up to date as the bag
 * changes, and gives the subclasses the prize list, prize cells and the request that sends a
 * choice.
 */
#include "app/views/welfare/openGift/OpenGiftDlg.h"

#include "app/ConstColors.h"
#include "app/conf/Conf.h"
#include "app/models/Resources.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Placing.h"
#include "app/views/common/boxes/RuleInfoView.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/welfare/openGift/FlipCardDlg.h"
#include "app/views/welfare/openGift/MultiChooseOneDlg.h"
#include "core/LocalDataManager.h"
#include "core/Requests.h"
#include "protocol/ItemInfo.h"
#include "protocol/functions/Welfare.h"
#include "protocol/messages/Item.h"

namespace {

constexpr ModuleID kModule = ModuleID::MODULE_ID_COMMON_OPEN_TREASUREBOX;
constexpr float kCellSide = 80;

}  // namespace

void OpenGiftDlg::open(const Json& info) {
    // BoxType 1 is the box with a free choice, and every other value opens the card game. Each
    // dialog is given a clone of the message to keep after this call.
    if (info["BoxType"] == 1) {
        UIRootView::addGeneralView(make<MultiChooseOneDlg>(info.clone()));
    } else {
        UIRootView::addGeneralView(make<FlipCardDlg>(info.clone()));
    }
}

void OpenGiftDlg::onOpen() {
    onNet<SM_ItemAdd>(NetMsgID::SM_BAGITEM_ADD, guarded([this](const SM_ItemAdd& added) {
                          if (added.getItemInfo() && added.getItemInfo()->getItemID() == boxItemID())
                              updateOwnCount();
                      }));
    // The removed piece has left the bag by now; the message carries it.
    onNet<SM_ItemDel>(NetMsgID::SM_BAGITEM_DEL, guarded([this](const SM_ItemDel& removed) {
                          if (removed.getItemInfo() && removed.getItemInfo()->getItemID() == boxItemID())
                              updateOwnCount();
                      }));
    onNet(NetMsgID::SM_ITEM_UPDATE, guarded(&OpenGiftDlg::updateOwnCount));
    onReply(kModule, PLAYER_OPENGIFT_FUNCID::FUNC_CHOOSE_BOX_PRIZE_IDX, guarded([this](const Json& reply) {
                // Both kinds of box are answered under the same function, so the boxtype in the
                // reply decides whether this dialog takes it.
                if (reply["boxtype"] == kind_.boxType) onChoice(reply);
            }));
    addLayout(kind_.layout);
    find("btn_close").onClick(Sound::Close, guarded([this] { close(); }));
    find("btn_help").onClick(Sound::Click, guarded([this] {
                                 RuleInfoView::showRuleInfoView(helpText(kind_.help));
                             }));
    // Clears the layout's text before build; the real count is written once build has finished.
    find<Label>("lab_remain").setString("");
    build();
    updateOwnCount();
}

void OpenGiftDlg::updateOwnCount() {
    const int64_t owned = player_getResCount(boxItemID());
    std::vector<ColoredText> parts;
    if (const auto item = LocalDataManager::getInstance().lookupItemInfo(boxItemID()))
        parts.push_back({"(剩余" + item->getName() + "：", TextColor::cl_little_yellow});
    // The count is green while at least one box is left and red at 0.
    parts.push_back({std::to_string(owned), owned >= 1 ? TextColor::cl_green : TextColor::cl_red});
    parts.push_back({")", TextColor::cl_little_yellow});
    Label_setColorString(find<Label>("lab_remain"), parts);
}

// Subclasses share this request: the card game sends 0, the choosing dialog the idx of the chosen
// prize.
void OpenGiftDlg::sendChoice(int idx) const {
    JsonMsg_postToGameServer(kModule, PLAYER_OPENGIFT_FUNCID::FUNC_CHOOSE_BOX_PRIZE_IDX,
                             Json::object({{"boxitemid", boxItemID()}, {"idx", idx}}));
}

// An empty list, or a value that is not an array, comes back as an absent Json, so callers need
// only test present().
Json OpenGiftDlg::prizeList() const {
    const Json list = dlgInfo_["PrizeItemList"];
    return list.isArray() && !list.empty() ? list : Json();
}

// An entry may list several items, but the dialogs show just the first; an entry without items
// gives an absent Json.
Json OpenGiftDlg::firstItem(const Json& entry) {
    const Json items = entry["items"];
    return items.isArray() && !items.empty() ? items[0] : Json();
}

// Returns null and adds nothing when the item is absent or unknown to the static data, so callers
// must test the pointer before placing the cell. A missing num counts as 1.
PrizeCell* OpenGiftDlg::addPrizeCell(Node& parent, const Json& item, bool glows) {
    if (item.absent() || !LocalDataManager::getInstance().lookupItemInfo(item["id"].asInt())) return nullptr;
    return &parent.add<PrizeCell>(Prize{.id = item["id"].asInt(), .num = item["num"].asInt64(1)},
                                  PrizeLook{.side = kCellSide, .glows = glows});
}
