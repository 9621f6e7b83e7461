/*
 * Draws the worn pieces, the pet bag, the ability rows and the bonus popup in the parent page's
 * nodes, and posts the equipment requests. bag_ is a separate list of the player's pet equipment,
 * filled on entry and kept up to date by onBagMessage, with pieces matched by recog id because
 * positions differ from the player's bag. updateSlots stores the pet and the best quality that
 * later taps and the better marks rely on. The full record of a worn piece is fetched on demand,
 * kept in worn_, and then either shown or compared with an open bag detail.
 */
#include "app/views/heroes/Pet/PetEquipment.h"

#include <fmt/core.h>

#include "app/ConstTexts.h"
#include "app/models/EquipmentAdvisor.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/PetCache.h"
#include "app/views/common/Placing.h"
#include "app/views/common/ViewFunctions.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/floating/Widget_CommonActivate.h"
#include "app/views/common/items/AbilityRows.h"
#include "app/views/common/items/ItemDetailInfoView.h"
#include "app/views/common/items/ItemGrid.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/forging/runes/RuneAbilities.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/services/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/EquipPos.h"
#include "protocol/ItemID.h"
#include "protocol/functions/Character.h"
#include "protocol/functions/Heroes.h"
#include "protocol/messages/Item.h"

namespace {

// Slots count from 1, in the node names, in the requests and in an item's sub-race alike.
constexpr int kSlots = 4;
/// The last slot opens with a pet of this quality.
constexpr int kQualityForLastSlot = 4;
constexpr int kDetailZ = 100;
constexpr const char* kBonusTable = "data/config/PetExtraAbility.json";

PetCache& pets() {
    return MainPlayerModelEx::getInstance().pets();
}

bool isPetEquip(const ItemInfo& item) {
    return item.getRace() == TItemRace::ITEM_RACE_PET_EQUIP;
}

// EquipItems counts from 0, so slot 4 reads entry 3. A result of 0 means that nothing is worn
// there; the slot must be within 1 to kSlots.
int wornIn(const Json& record, int slot) {
    return record["EquipItems"][slot - 1].asInt();
}

void onPetEquipTakeOffClicked(int petID, int slot) {
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_PET, PET_FUNCID::FUNC_TAKEOFF_PET_EQUIP,
                             Json::object({{"petid", petID}, {"pos", slot}}));
}

}  // namespace

void PetEquipment::onEnter() {
    for (int slot = 1; slot <= kSlots; ++slot) {
        page().find(fmt::format("Button_Slot{}", slot)).onClick(Sound::Close, guarded([this, slot] {
                                                                    onSlotTouched(slot);
                                                                }));
    }
    page().find("Button_Tidy").onClick(Sound::Click, guarded(&PetEquipment::onPetBagTidyUpButtonClicked));
    page().find("Button_Compose").onClick(Sound::Click, guarded(&PetEquipment::onPetBagComposeButtonClicked));
    page().find("Button_Bonus").onClick(Sound::Close, guarded(&PetEquipment::showBonus));
    initPetBag();
}

void PetEquipment::initPetBag() {
    bag_.setCapacity(kBagCells);
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    // Empty positions and other kinds of item are passed over, so bag_ holds pet equipment alone.
    // The methods below that look a piece up in bag_ rely on this and do not test its race again.
    for (int pos = 0; pos < player.getBagCapacity(); ++pos) {
        const Ref<ItemInfo> item = player.getBagItemInfoWithPos(pos);
        if (item && isPetEquip(*item)) bag_.add(item);
    }
    // Four columns and 16 cells a page make four rows, and the 64 cells make four pages.
    ItemGrid& grid = ItemGrid::in(page().find("Node_PetBag"), {.columns = 4, .pitch = 84, .pageSize = 16});
    grid.setName("grid_petBag");
    grid.onFillCell(guarded(&PetEquipment::cellAt));
    grid.onItemTapped(guarded(&PetEquipment::onPetBagItemClicked));
    grid.onPageShown(guarded([this](int) { showPage(); }));
    grid.reloadData(kBagCells);
    grid_ = grid;
    showPage();
}

void PetEquipment::showPage() {
    if (const Ref<ItemGrid> grid = grid_.lock()) {
        // Pages count from 0 in the grid and from 1 in the text, so the first of four reads "1/4".
        page()
            .find<Label>("Text_BagPage")
            .setString(fmt::format("{}/{}", grid->getCurrentPage() + 1, grid->getPageCount()));
    }
}

// Decides the better mark of a bag cell. Any piece beats an empty slot, except that the last slot
// must first be opened by a pet of quality 4. Against a worn piece only a strictly higher quality
// counts: with quality 3 worn, another 3 is not better and a 4 is.
bool PetEquipment::isBetter(const ItemInfo& piece) const {
    const Json record = pets().getUpdatePetInfo();
    const int slot = piece.getSubRace();
    if (record.absent() || slot < 1 || slot > kSlots) return false;
    const int wornID = wornIn(record, slot);
    if (wornID == 0) return slot != kSlots || bestQuality_ >= kQualityForLastSlot;
    const Ref<ItemInfo> worn = LocalDataManager::getInstance().lookupItemInfo(wornID);
    return worn && worn->getQuality() < piece.getQuality();
}

GridCell PetEquipment::cellAt(int pos) const {
    const Ref<ItemInfo> item = bag_.getItemInfoWithPos(pos);
    // A gap left by a removed piece gives an empty cell.
    if (!item) return {};
    ItemBriefInfo info = ItemBriefInfo::of(item, ItemCellStyle::HeroBag);
    info.isCanCompose = MainPlayerModelEx::getInstance().equipment().canCompose(item);
    info.compCombat = isBetter(*item) ? ItemVerdict::Better : ItemVerdict::None;
    return {.item = item, .info = info, .marksUnusable = false};
}

// The better marks depend on the pet record and on bestQuality_, so the cells need this call after
// either changes; updateSlots does not make it.
void PetEquipment::updatePetBagInfo() {
    if (const Ref<ItemGrid> grid = grid_.lock()) grid->updateCells();
}

void PetEquipment::displayBagItem(const Ref<ItemInfo>& item) {
    const int pos = bag_.getItemPosWithRecogID(item->getRecogID());
    const Ref<ItemGrid> grid = grid_.lock();
    // A piece that is not in bag_ has a negative position, and one beyond the 64 cells has no cell
    // to redraw.
    if (grid && pos >= 0 && pos < kBagCells) grid->updateCell(pos);
}

void PetEquipment::updateSlots(int petID, int bestQuality) {
    petID_ = petID;
    bestQuality_ = bestQuality;
    const Json record = pets().getUpdatePetInfo();
    page()
        .find<Sprite>("Image_Slot4Word")
        .setPicture(bestQuality >= kQualityForLastSlot ? "ui_pet_word_11.png" : "ui_pet_word_10.png");
    for (int slot = 1; slot <= kSlots; ++slot) {
        Node& holder = page().find(fmt::format("Node_Slot{}", slot));
        // Emptied first, so that a piece taken off disappears and repeated updates do not stack
        // views.
        holder.removeAllChildren();
        const Ref<ItemInfo> worn = LocalDataManager::getInstance().lookupItemInfo(wornIn(record, slot));
        if (worn)
            holder.add<ItemBriefInfoView>(ItemBriefInfo::of(worn, ItemCellStyle::Small)).centerInParent();
    }
}

// An empty slot leads to the dialog for missing resources. A worn piece is shown at once when its
// full record is in worn_; otherwise it is requested and shown when the reply comes.
void PetEquipment::onSlotTouched(int slot) {
    const Json record = pets().getUpdatePetInfo();
    if (petID_ == 0 || record.absent()) return;
    const int wornID = wornIn(record, slot);
    if (wornID == 0) return showLessResDialog(EquipNeedItemID::Pet);
    // Set before either path, because showWorn reads it, possibly only once the reply has arrived.
    selectedSlot_ = slot;
    if (const auto cached = worn_.find(wornID); cached != worn_.end()) return showWorn(cached->second);
    requestWorn(wornID);
}

void PetEquipment::showWorn(const Ref<ItemInfo>& worn) const {
    // Copied for the button, so that it takes off the piece on show even if another slot or pet is
    // chosen before it is pressed.
    const int petID = petID_;
    const int slot = selectedSlot_;
    ItemDetailInfoView::showItemDetailInfoView(
        {.itemInfo = worn,
         .isEquiped = true,
         .buttonsInfo = {{ITEM_ACTION::TakedownItem_Button,
                          unowned([petID, slot] { onPetEquipTakeOffClicked(petID, slot); })}}});
}

// One piece is awaited at a time: a later request replaces the earlier id, and the reply to the
// earlier one is then ignored. A listener that is still live is used again, so one reply is not
// handled twice.
void PetEquipment::requestWorn(int itemID) {
    awaited_ = itemID;
    if (!itemInfoListener_.isLive())
        itemInfoListener_ = onNet<ItemInfo>(NetMsgID::SM_RESP_ITEMINFO, &PetEquipment::onItemInfoMsg);
    requestItemInfo(itemID);
}

// Another screen's question may be answered first; only the piece that was asked for counts.
void PetEquipment::onItemInfoMsg(const ItemInfo& reply) {
    if (!awaited_ || reply.getItemID() != *awaited_) return;
    awaited_.reset();
    itemInfoListener_.cancel();
    // worn_ needs an object of its own, since the reply is only lent to this call.
    const Ref<ItemInfo> worn = reply.copy();
    worn_[worn->getItemID()] = worn;
    // With a bag item's detail open, the worn piece serves as its comparison; otherwise it opens
    // in a detail of its own.
    if (const Ref<ItemDetailInfoView> detail = bagDetail_.lock(); detail && detail->isRunning()) {
        detail->compareWith(worn);
    } else {
        showWorn(worn);
    }
}

// Opens the detail of a bag piece with the actions that fit it, then adds the comparison with what
// the pet wears in the same slot.
void PetEquipment::onPetBagItemClicked(int /*pos*/, const Ref<ItemInfo>& item) {
    if (!item || !isPetEquip(*item) || item->getSubRace() < 1) return;
    const int slot = item->getSubRace();
    const int petID = petID_;
    const int64_t recogID = item->getRecogID();
    std::vector<ItemDetailButton> buttons{
        {ITEM_ACTION::DressItem_Button, unowned([petID, recogID] {
             JsonMsg_postToGameServer(ModuleID::MODULE_ID_PET, PET_FUNCID::FUNC_TAKEON_PET_EQUIP,
                                      Json::object({{"petid", petID}, {"itemrecogid", recogID}}));
         })}};
    if (MainPlayerModelEx::getInstance().equipment().canCompose(item))
        buttons.push_back({ITEM_ACTION::ComposeItem_Button});
    if (item->getPileCount() > 1 && !item->isBound()) buttons.push_back({ITEM_ACTION::SplitItem_Button});
    if (item->checkCtrlFlag(CtrlFlag::ITEM_CAN_DECOMPOSE))
        buttons.push_back({ITEM_ACTION::DecomposeItem_Button});
    // Exactly one of the two is offered: drop for an unbound piece that has the flag, destroy for
    // all others, including an unbound piece without it.
    if (!item->isBound() && item->checkCtrlFlag(CtrlFlag::ITEMFLAG_CAN_DROP)) {
        buttons.push_back({ITEM_ACTION::DropItem_Button});
    } else {
        buttons.push_back({ITEM_ACTION::DestroyItem_Button});
    }
    const Ref<Node> screen = screen_.lock();
    if (!screen) return;
    const Ref<ItemDetailInfoView> detail = ItemDetailInfoView::showItemDetailInfoView(
        {.itemInfo = item, .buttonsInfo = std::move(buttons)}, {.parent = screen.get(), .zOrder = kDetailZ});
    // Stored before requestWorn below, because onItemInfoMsg finds the detail to compare through
    // it.
    bagDetail_ = detail;

    const Json record = pets().getUpdatePetInfo();
    // The detail stays open without a comparison in these cases. The slot test also keeps wornIn
    // from reading beyond the last slot.
    if (!detail || petID_ == 0 || record.absent() || slot > kSlots) return;
    const int wornID = wornIn(record, slot);
    if (wornID == 0) return;
    if (const auto cached = worn_.find(wornID); cached != worn_.end())
        return detail->compareWith(cached->second);
    requestWorn(wornID);
}

void PetEquipment::onPetBagTidyUpButtonClicked() {
    bag_.tidy();
    // Tidying can move many pieces at once, so all the cells are redrawn instead of one.
    updatePetBagInfo();
}

void PetEquipment::onPetBagComposeButtonClicked() const {
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_BAGITEM_COMPOSE, BAGITEM_COMPOSE_FUNCID::FUNC_COMPOSE_ALL,
                             Json::object({{"composetype", static_cast<int>(ItemComposeType::PETEQUIP)}}));
}

bool PetEquipment::onBagMessage(ServerMsgID id, const Ref<Message>& message, int petID) {
    // Taken over from the caller on each message, even one that turns out not to concern pet
    // equipment.
    petID_ = petID;
    using enum ServerMsgID;
    if (id == SM_BAGITEM_ADD) {
        const auto added = message.as<SM_ItemAdd>();
        return added && onMainPlayerBagItemAdd(added->getItemInfo());
    }
    if (id == SM_ITEM_UPDATE) return onMainPlayerBagItemUpdate(message.as<ItemInfo>());
    if (id == SM_BAGITEM_DEL) {
        const auto removed = message.as<SM_ItemDel>();
        return removed && onMainPlayerBagItemDel(removed->getItemRecogID());
    }
    // Any id not handled above is tried as a change message; when the message is not of that type,
    // the answer is false.
    const auto changed = message.as<SM_ItemChange>();
    return changed && onMainPlayerBagItemChange(changed->getItemRecogID());
}

bool PetEquipment::onMainPlayerBagItemAdd(const Ref<ItemInfo>& item) {
    if (!item || !isPetEquip(*item)) return false;
    bag_.add(item);
    displayBagItem(item);
    return true;
}

bool PetEquipment::onMainPlayerBagItemUpdate(const Ref<ItemInfo>& item) {
    const int pos = item ? bag_.getItemPosWithRecogID(item->getRecogID()) : -1;
    if (pos < 0) return false;
    // The new record takes the old one's place, so the piece does not jump to another cell.
    bag_.put(pos, item);
    displayBagItem(item);
    return true;
}

// The gap stays until the tidy button packs the list.
bool PetEquipment::onMainPlayerBagItemDel(int64_t recogID) {
    const int pos = bag_.getItemPosWithRecogID(recogID);
    if (pos < 0) return false;
    bag_.put(pos, nullptr);
    // Redrawn by position, because displayBagItem could no longer find the removed piece by its
    // id.
    if (const Ref<ItemGrid> grid = grid_.lock(); grid && pos < kBagCells) grid->updateCell(pos);
    return true;
}

// The message brings only an id, so nothing in bag_ is replaced; the cell is drawn again from the
// item already held.
bool PetEquipment::onMainPlayerBagItemChange(int64_t recogID) {
    const Ref<ItemInfo> item = bag_.getItemInfoWithRecogID(recogID);
    if (!item) return false;
    displayBagItem(item);
    return true;
}

void PetEquipment::sendMsgToServerForAttr(int petID) const {
    const Json record = pets().getUpdatePetInfo();
    if (petID == 0 || record.absent()) return;
    const int level = record["Level"].asInt();
    const auto ask = [petID](int at) {
        JsonMsg_postToGameServer(ModuleID::MODULE_ID_PET, PET_FUNCID::FUNC_PET_ABIL,
                                 Json::object({{"petid", petID}, {"level", at}}));
    };
    ask(level);
    // At level 12 with a top of 60 this asks for 12 and 13, at 60 for 60 alone. An unknown top
    // differs from every level, so the next one is asked for as well.
    if (pets().getPetMaxLv() != level) ask(level + 1);
}

// Draws the current and next abilities side by side once the last of the requested replies is in.
// The values come from pets() and not from the reply, so the cache must have taken the reply in
// before this call.
void PetEquipment::updateCurPetAbility(const Json& reply, int petID) {
    const Json record = pets().getUpdatePetInfo();
    const int level = reply["level"].asInt();
    if (petID == 0 || reply["PetID"].asInt() != petID || record.absent()) return;
    // At level 12 the reply for 12 is passed over and the one for 13 draws both. At the top level
    // no second reply follows, so the one for that level is let through.
    if (level != record["Level"].asInt() + 1 && pets().getPetMaxLv() != level) return;
    const std::optional<PetAbilities> abilities = pets().getAbilityWithPetID(petID);
    if (!abilities || abilities->current.absent() || abilities->next.absent()) return;
    const std::vector<AbilityLine> lines =
        abilityLines(RuneAbilities::mainRows(), abilityValues(abilities->current),
                     abilityValues(abilities->next), {.separator = "", .rangeSeparator = "~"});
    showAbilityLines(page().find("ListView_Ability"), lines, {.rowLayout = "Zhanling/ZhanlingAbility"});
}

void PetEquipment::showBonus() const {
    const Json rows = pets().getPetListBaseInfo();
    if (rows.empty()) return;
    // Read anew each time; without the table there is nothing to show.
    const Json tiers = FileUtils::getInstance().readJson(kBonusTable);
    if (tiers.empty()) return;
    const Ref<Node> screen = screen_.lock();
    if (!screen) return;
    // Hung from the list's top right corner, above the rest of the screen.
    const Node& list = page().find("Panel_List");
    const Vec2 corner = list.convertToWorldSpace({list.getContentSize().width, list.getContentSize().height});
    // The corner goes through world space because the list and the screen have coordinates of
    // their own. The number of pets is handed over as the count to set against each tier's PetCnt.
    make<Widget_CommonActivate>(ActivateInfo{.activateCount = rows.size(),
                                             .activateInfos = tiers,
                                             .cmpkey = "PetCnt",
                                             .strTitle = "战灵数量对主角基础属性加成"})
        ->attachTo(*screen, screen->convertToNodeSpace(corner));
}
