/*
 * Shows the hero bag as a paged grid and sends the requests that dress the hero. heroID_ picks the
 * hero whose job and level decide which pieces suit, and 0 stands for none. The grid keeps its own
 * order of cells over the bag's positions, so resetBagPos must run again when the hero or the
 * bag's order changes. The grid is held weakly, and the methods that draw do nothing once it is
 * gone. The detail view's button and the one key both end in sendTakeOn, which sends a request and
 * changes nothing on the page itself.
 */
#include "app/views/heroes/Hero/HeroEquipPage.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "app/ConstTexts.h"
#include "app/models/EquipmentAdvisor.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/boxes/LessResDialog.h"
#include "app/views/common/items/ItemDetailInfoView.h"
#include "app/views/common/items/ItemGrid.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/heroes/Hero/HeroRedDots.h"
#include "base/Math.h"
#include "core/AudioManager.h"
#include "core/GameItemHelper.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "protocol/ItemID.h"

namespace {

constexpr const char* kActionSound = "sound/104.mp3";

Ref<HeroManager> heroes() {
    return MainPlayerModel::getInstance().getHeroManager();
}

// Any verdict other than Better counts as no, so a worn piece is replaced only by one that is
// clearly judged better.
bool beats(const Ref<ItemInfo>& a, const Ref<ItemInfo>& b) {
    return MainPlayerModelEx::getInstance().equipment().compItem(a, b) == ItemVerdict::Better;
}

/// The right hand of a pair for its left hand; any other slot is its own twin.
EquipPos twinOf(EquipPos slot) {
    if (slot == EquipPos::EQUIPPOS_HERO_L_ARMRING) return EquipPos::EQUIPPOS_HERO_R_ARMRING;
    if (slot == EquipPos::EQUIPPOS_HERO_L_RING) return EquipPos::EQUIPPOS_HERO_R_RING;
    return slot;
}

Ref<ItemInfo> wornAt(const Ref<EquipList>& worn, EquipPos slot) {
    // A hero without a list of worn pieces reads as one whose slots are all empty.
    return worn ? worn->getItemInfoWithPos(slot) : nullptr;
}

void sendTakeOn(int heroID, int64_t recogID, EquipPos slot) {
    const Ref<HeroManager> manager = heroes();
    const Ref<HeroAbility> ability =
        manager && heroID != 0 ? manager->getHeroAbilityWithHeroID(heroID) : nullptr;
    // The ability supplies the hero's recog ID, which the request needs, so without it nothing is
    // sent.
    if (!ability) return;
    const auto takeOn = CM_HeroEquipChange::create();
    takeOn->setHeroID(heroID);
    takeOn->setHeroRecogID(ability->getHeroRecogID());
    takeOn->setEquipObjID(recogID);
    takeOn->setPos(slot);
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_HERO_TAKEON, takeOn);
}

/// 2 when the left slot holds a piece and the right one is empty or holds a piece that the left one beats.
int cmpPos(const Ref<EquipList>& worn, EquipPos left, EquipPos right) {
    // servingOrder tests only for 2, so -1 and 1 both leave the pair in its usual order.
    if (!worn) return -1;
    const Ref<ItemInfo> onLeft = worn->getItemInfoWithPos(left);
    const Ref<ItemInfo> onRight = worn->getItemInfoWithPos(right);
    return onLeft && (!onRight || beats(onLeft, onRight)) ? 2 : 1;
}

/// The slots in the order that one key serves them: within a pair, the empty or weaker hand first.
std::vector<EquipPos> servingOrder(const Ref<EquipList>& worn) {
    std::vector<EquipPos> order;
    for (const EquipPos slot : EquipPos_Hero) {
        EquipPos served = slot;
        if (slot == EquipPos::EQUIPPOS_HERO_L_ARMRING || slot == EquipPos::EQUIPPOS_HERO_L_RING ||
            slot == EquipPos::EQUIPPOS_HERO_R_ARMRING || slot == EquipPos::EQUIPPOS_HERO_R_RING) {
            const EquipPos left = HeroRedDots::slotTakes(slot);
            const EquipPos right = twinOf(left);
            // Both hands of the pair meet the same result, so they trade places and each is still
            // served once. With a ring on the left and none on the right, the left's turn serves
            // the right hand and the right's turn serves the left.
            if (cmpPos(worn, left, right) == 2) served = slot == left ? right : left;
        }
        order.push_back(served);
    }
    return order;
}

}  // namespace

void HeroEquipPage::onEnter() {
    addLayout("csb/Hero/HeroBag.csb");
    ItemGrid& grid = ItemGrid::in(find("PageView_Bag"), {.columns = 4, .pitch = 83, .pageSize = kPageSize});
    grid.setName("grid_heroBag");
    grid.onFillCell(guarded([this](int pos) { return cellOf(pos); }));
    grid.onItemTapped(guarded([this](int, const Ref<ItemInfo>& item) { onHeroBagItemClicked(item); }));
    grid.onScroll(guarded([this](ScrollEvent) { showPage(); }));
    // The callbacks are set before this first fill, which needs them. 96 cells at 16 to a page
    // make 6 pages.
    grid.reloadData(kCells);
    grid_ = grid;
    find("Button_TidyUp").onClick(guarded([this] { onHeroBagTidyUpButtonClicked(); }));
    find("Button_BagOperate").onClick(guarded([this] {
        AudioManager::getInstance().playSoundEffect(kActionSound);
        onOneKeyEquipButtonClicked();
    }));
    showPage();

    using enum LocalMsgID;
    // These messages carry the bag position, so the cell can be redrawn without a search.
    for (const LocalMsgID id : {LM_HERO_BAG_ITEM_ADD, LM_HERO_BAG_ITEM_DEL}) {
        onLocal<LM_HeroBagItem>(id, guarded([this](const LM_HeroBagItem& change) {
                                    if (const Ref<ItemGrid> shown = grid_.lock())
                                        shown->updateCell(change.getPos());
                                }));
    }
    // These two name the piece and not its position, so redrawPiece has to look that up first.
    onNet<ItemInfo>(ServerMsgID::SM_ITEM_UPDATE,
                    guarded([this](const ItemInfo& update) { redrawPiece(update.getRecogID()); }));
    onNet<SM_ItemChange>(ServerMsgID::SM_ITEM_CHANGE, guarded([this](const SM_ItemChange& change) {
                             redrawPiece(change.getItemRecogID());
                         }));
}

void HeroEquipPage::redrawPiece(int64_t recogID) {
    const Ref<HeroManager> manager = heroes();
    const Ref<ItemGrid> grid = grid_.lock();
    if (!manager || !grid) return;
    const int pos = manager->getHeroBagItemList().getItemPosWithRecogID(recogID);
    // Only positions 0 to 95 have a cell; any other result of the search is dropped.
    if (pos >= 0 && pos < kCells) grid->updateCell(pos);
}

void HeroEquipPage::showFor(int heroID) {
    heroID_ = heroID;
    updateHeroBagInfo();
    // Tidying sorts the bag, so it lays out and redraws the cells once more. It also plays the
    // button's sound, so an opening of the page is heard.
    onHeroBagTidyUpButtonClicked();
}

bool HeroEquipPage::suitsJob(const ItemInfo& item) const {
    const int needJob = toInt(item.getNeedJob());
    // Need job 0 suits everyone, even when no hero is chosen. Any other job needs a hero with a
    // known ability to match, so with hero 0 such a piece suits nobody.
    if (needJob == 0) return true;
    const Ref<HeroManager> manager = heroes();
    const Ref<HeroAbility> ability =
        manager && heroID_ != 0 ? manager->getHeroAbilityWithHeroID(heroID_) : nullptr;
    return ability && needJob == toInt(ability->getJob());
}

GridCell HeroEquipPage::cellOf(int pos) const {
    const Ref<HeroManager> manager = heroes();
    const Ref<ItemInfo> item = manager ? manager->getBagItemInfoWithPos(pos) : nullptr;
    // A piece of another job is not drawn, and its cell takes no tap.
    if (!item || !suitsJob(*item)) return {};
    ItemBriefInfo info = ItemBriefInfo::of(item, ItemCellStyle::HeroBag);
    info.job = item->getNeedJob();
    return {.item = item, .info = std::move(info), .marksUnusable = false};
}

void HeroEquipPage::resetBagPos() {
    const Ref<HeroManager> manager = heroes();
    const Ref<ItemGrid> grid = grid_.lock();
    // With no hero chosen the grid keeps the order of cells it had.
    if (!manager || !grid || heroID_ == 0) return;
    std::vector<int> positions(kCells);
    // Two cursors fill the list from both ends, and each position goes to exactly one of them, so
    // every cell gets a position. With four cells where positions 1 and 3 hold pieces of another
    // job, the result is 0, 2, 3, 1: those pieces end up last, in reverse order.
    int front = 0, back = kCells - 1;
    for (int pos = 0; pos < kCells; ++pos) {
        const Ref<ItemInfo> item = manager->getBagItemInfoWithPos(pos);
        if (!item || suitsJob(*item)) {
            positions[front++] = pos;
        } else {
            positions[back--] = pos;
        }
    }
    grid->setCellPositions(std::move(positions));
}

void HeroEquipPage::updateHeroBagInfo() {
    // The new order has to be in place before the redraw, or the cells would be filled by the old
    // one.
    resetBagPos();
    if (const Ref<ItemGrid> grid = grid_.lock()) grid->updateCells();
}

void HeroEquipPage::onHeroBagTidyUpButtonClicked() {
    AudioManager::getInstance().playSoundEffect(kActionSound);
    const Ref<HeroManager> manager = heroes();
    if (!manager) return;
    const Ref<HeroAbility> ability = heroID_ != 0 ? manager->getHeroAbilityWithHeroID(heroID_) : nullptr;
    // Without a known ability the bag is tidied for job 0, the value that suitsJob takes as open
    // to everyone.
    manager->tidyUpItemsByJob(ability ? toInt(ability->getJob()) : 0);
    updateHeroBagInfo();
}

// The grid counts its pages from 0, so the first of six reads "1/6".
void HeroEquipPage::showPage() {
    const Ref<ItemGrid> grid = grid_.lock();
    if (grid)
        find<Label>("Text_Page")
            .setString(fmt::format("{}/{}", grid->getCurrentPage() + 1, grid->getPageCount()));
}

void HeroEquipPage::showOneKeyRedDot(bool shown) {
    find("Button_BagOperate").find("img_hasNew").setVisible(shown);
}

// Works in two passes over one list of the bag's pieces: the first marks what would improve the
// hero, the second what can be composed. The marks are set on the views of pieces that the grid
// shows at the moment, and a piece without a view is passed over.
void HeroEquipPage::updateHeroBagTipsInfo() {
    const Ref<HeroManager> manager = heroes();
    const Ref<ItemGrid> grid = grid_.lock();
    if (!manager || !grid || heroID_ == 0) return;
    const Ref<HeroAbility> ability = manager->getHeroAbilityWithHeroID(heroID_);
    // Without an ability the level is 0, so a piece with a need level above 0 fits no slot.
    const int level = ability ? ability->getLevel() : 0;
    const Ref<EquipList> worn = manager->getHeroEquipListWithHeroID(heroID_);

    struct Entry {
        int pos;
        Ref<ItemInfo> item;
        bool better = false;
        bool compose = false;
    };
    std::vector<Entry> entries;
    // Cells are walked and not bag positions, so the entries stand in the grid's order. The search
    // for twins below goes by that order.
    for (int cell = 0; cell < grid->getCellCount(); ++cell) {
        const int pos = grid->positionOfCell(cell);
        if (Ref<ItemInfo> item = manager->getBagItemInfoWithPos(pos))
            entries.push_back({pos, std::move(item)});
    }
    if (entries.empty()) return;

    if (worn) {
        // Empty slots first, then the worn pieces that a piece beats; the need job plays no part here.
        for (const bool empties : {true, false}) {
            for (const EquipPos slot : EquipPos_Hero) {
                const Ref<ItemInfo> on = worn->getItemInfoWithPos(slot);
                // Skips the slots that belong to the other pass: worn ones while looking for
                // empties, empty ones while looking for worn pieces to beat.
                if (empties == (on != nullptr)) continue;
                for (Entry& entry : entries) {
                    if (entry.better || !HeroRedDots::fits(*entry.item, slot) ||
                        entry.item->getNeedLv() > level)
                        continue;
                    // In the pass over empty slots there is no worn piece, and the left side of
                    // the test keeps beats from being called with null.
                    entry.better = empties || beats(entry.item, on);
                }
            }
        }
    } else {
        // Without a list of worn pieces there is nothing to compare with, so every entry is
        // marked, whatever its slot or need level.
        for (Entry& entry : entries) entry.better = true;
    }
    // None is written as well as Better, which clears the mark of a piece that no longer improves
    // the hero.
    for (const Entry& entry : entries) {
        if (ItemBriefInfoView* view = grid->shownItem(entry.pos))
            view->updateCompCombatInfo(entry.better ? ItemVerdict::Better : ItemVerdict::None);
    }

    // From the last entry back: a piece with enough earlier twins marks itself and all of them.
    std::vector<bool> taken(entries.size(), false);
    // The index is tested before it is lowered, so the unsigned count runs down to 0 and stops
    // there without wrapping.
    for (size_t at = entries.size(); at-- > 0;) {
        const Ref<ItemInfo>& item = entries[at].item;
        const int needs = item->getComposeNeedEquipCnt();
        if (taken[at] || !item->checkCtrlFlag(CtrlFlag::ITEMFLAG_CAN_COMPOSE) || needs <= 0) continue;
        std::vector<size_t> twins;
        for (size_t earlier = 0; earlier < at; ++earlier) {
            if (!taken[earlier] && entries[earlier].item->getItemID() == item->getItemID())
                twins.push_back(earlier);
        }
        // The piece itself is one of those needed: with 3 needed, two earlier twins are enough and
        // one is not. Of five alike, the last marks all five, and taken keeps the other four from
        // being searched again.
        if (static_cast<int>(twins.size()) < needs - 1) continue;
        twins.push_back(at);
        for (const size_t each : twins) {
            taken[each] = true;
            if (ItemBriefInfoView* view = grid->shownItem(entries[each].pos)) view->updateComposeInfo(true);
        }
    }
}

void HeroEquipPage::onHeroBagItemClicked(const Ref<ItemInfo>& item) {
    const Ref<HeroManager> manager = heroes();
    if (!manager || !item) return;
    // Without a hero there is nobody to dress, so the tap only shows the information of the item
    // ID.
    if (heroID_ == 0) return ServerItemInfoView::showServerItemInfoView(item->getItemID());
    const Ref<HeroAbility> ability = manager->getHeroAbilityWithHeroID(heroID_);
    if (!ability || !suitsJob(*item) || !manager->getHeroCardInfoWithHeroID(heroID_)) return;

    // A piece of a pair goes into an empty hand first, and otherwise replaces the weaker one.
    const Ref<EquipList> worn = manager->getHeroEquipListWithHeroID(heroID_);
    EquipPos target = GameItemHelper::getEquipPos(*item);
    Ref<ItemInfo> replaced = wornAt(worn, target);
    if (replaced) {
        // A slot without a pair is its own twin. The other piece is then the replaced one itself,
        // and the target stays the same whichever branch is taken.
        const EquipPos twin = twinOf(target);
        const Ref<ItemInfo> other = wornAt(worn, twin);
        if (!other) {
            target = twin;
            // Clearing it makes the button below offer dressing instead of replacing, and leaves
            // out the comparison.
            replaced = nullptr;
        } else if (beats(replaced, other)) {
            target = twin;
            replaced = other;
        }
    }

    ItemDetailRequest request{
        .itemInfo = item, .level = ability->getLevel(), .job = ability->getJob(), .sex = ability->getSex()};
    // The piece and the slot are fixed at this tap, while heroID_ is read when the button is
    // pressed.
    request.buttonsInfo.push_back(
        {replaced ? ITEM_ACTION::ReplaceItem_Button : ITEM_ACTION::DressItem_Button,
         guarded([this, recogID = item->getRecogID(), target] { sendTakeOn(heroID_, recogID, target); })});
    if (MainPlayerModelEx::getInstance().equipment().canCompose(item))
        request.buttonsInfo.push_back({ITEM_ACTION::ComposeItem_Button});
    if (item->checkCtrlFlag(CtrlFlag::ITEM_CAN_DECOMPOSE))
        request.buttonsInfo.push_back({ITEM_ACTION::DecomposeItem_Button});
    // A piece must be unbound and flagged as droppable to offer the drop button; otherwise the
    // destroy button takes its place, so one of the two is there.
    const bool drops = !item->isBound() && item->checkCtrlFlag(CtrlFlag::ITEMFLAG_CAN_DROP);
    request.buttonsInfo.push_back({drops ? ITEM_ACTION::DropItem_Button : ITEM_ACTION::DestroyItem_Button});
    const Ref<ItemDetailInfoView> view = ItemDetailInfoView::showItemDetailInfoView(std::move(request));
    if (view && replaced) view->compareWith(replaced);
}

// Groups the pieces by slot, sorts each group with the best first, then walks the slots and sends
// at most one piece to each. The list of worn pieces is read once, so what this pass has already
// used is known only from the remaining counts.
void HeroEquipPage::onOneKeyEquipButtonClicked() {
    const Ref<HeroManager> manager = heroes();
    if (!manager || heroID_ == 0) return;
    const Ref<HeroAbility> ability = manager->getHeroAbilityWithHeroID(heroID_);
    if (!ability || !manager->getHeroCardInfoWithHeroID(heroID_)) return;

    struct Entry {
        Ref<ItemInfo> item;
        // Starts at the pile count and falls by one with each piece sent, so a single ring cannot
        // go to both hands.
        int64_t remaining;
    };
    std::map<EquipPos, std::vector<Entry>> groups;
    for (const Ref<ItemInfo>& item :
         MainPlayerModel::getInstance().getBagItemInfoVecWithItemRace(TItemRace::ITEM_RACE_HEROEQUIP))
        groups[GameItemHelper::getEquipPos(*item)].push_back({item, item->getPileCount()});
    // A bag with no hero equipment at all gets this dialog; one whose pieces bring no gain gets
    // the tip at the end.
    if (groups.empty()) return showLessResDialog(EquipNeedItemID::HeroEquip);
    // With the best in front, the first wearable entry found is also the best one. The stable sort
    // keeps pieces that do not beat each other in the order of the bag.
    for (auto& [slot, group] : groups)
        std::ranges::stable_sort(group, [](const Entry& a, const Entry& b) { return beats(a.item, b.item); });

    const Ref<EquipList> worn = manager->getHeroEquipListWithHeroID(heroID_);
    const int level = ability->getLevel();
    bool sentAny = false;
    for (const EquipPos slot : servingOrder(worn)) {
        // Both hands of a pair draw from the group of the left one, so the hand that is served
        // first gets the better piece.
        const auto found = groups.find(HeroRedDots::slotTakes(slot));
        if (found == groups.end()) continue;
        // A group comes into being only when a piece is put into it, so front() below has an
        // element.
        std::vector<Entry>& group = found->second;
        // Without byLevel only the need level is ignored; the piece must still be unspent and suit
        // the job.
        const auto wearable = [this, level](const Entry& entry, bool byLevel) {
            return entry.remaining > 0 && suitsJob(*entry.item) &&
                   (!byLevel || entry.item->getNeedLv() <= level);
        };
        auto candidate =
            std::ranges::find_if(group, [&wearable](const Entry& e) { return wearable(e, true); });
        // Nothing at the hero's level: the group's best still goes, once; a piece already sent in this pass
        // never goes to a second slot.
        if (candidate == group.end() && wearable(group.front(), false)) candidate = group.begin();
        if (candidate == group.end()) continue;
        const Ref<ItemInfo> on = wornAt(worn, slot);
        // Skipping comes before the count is lowered, so a piece that does not beat this slot's is
        // still there for the other hand.
        if (on && !beats(candidate->item, on)) continue;
        --candidate->remaining;
        sendTakeOn(heroID_, candidate->item->getRecogID(), slot);
        sentAny = true;
    }
    if (!sentAny) showTip("无更好的装备可替换");
}
