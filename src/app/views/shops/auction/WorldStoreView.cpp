/*
 * Gives the shared store-beside-bag view the rules of the world store: which pieces pass the
 * filters, which score counts, and which requests deposit or take out a piece. Entering builds the
 * page and the grids, registers the message handlers and then asks for the store's list. Later
 * messages redraw the grid they concern, and a filter box flips its flag, saves it and redraws the
 * store.
 */
#include "app/views/shops/auction/WorldStoreView.h"

#include "app/views/guild/roleRelated/GuildStoreOptions.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/widgets/CheckBox.h"
#include "protocol/messages/Item.h"
#include "protocol/messages/Player.h"

namespace {

using Option = GuildStoreShowOption;
constexpr STORAGE_TYPE kStore = STORAGE_TYPE::WORLDSTORE;
// Indexed by the option cast to int, in `onEnter` and `toggle`, so the order must follow the
// values of `GuildStoreShowOption`.
constexpr const char* kPanels[] = {"", "panel_showCanExchargeItem", "panel_showCanExchargeJobItem"};

MainPlayerModel& player() {
    return MainPlayerModel::getInstance();
}

}  // namespace

WorldStoreView::WorldStoreView() : StoreBesideBag(kStore) {}

// A piece must pass both filters. With a player's score of 300, a piece of 500 is hidden while the
// affordable filter is on; at exactly 500 it passes. A bound piece is held back only if that
// filter is on and the caller sets `checkBind`.
bool WorldStoreView::passes(const ItemInfo& item, bool checkBind) const {
    if (affordableOnly_ &&
        (item.getGuildStoreScore() > player().getWorldStoreScore() || (checkBind && item.isBound())))
        return false;
    // A piece that needs no job passes for any career.
    const Job job = item.getNeedJob();
    return !ownJobOnly_ || job == Job::JOB_NONE || job == player().getCareer();
}

int WorldStoreView::score() const {
    return player().getWorldStoreScore();
}

void WorldStoreView::deposit(int64_t recogID) const {
    player().doAction_WorldStore_push({recogID});
}

void WorldStoreView::takeOut(int64_t recogID) const {
    player().doAction_WorldStore_pop({recogID});
}

void WorldStoreView::onEnter() {
    Node& page = addLayout("csb/auction/WorldStoreView.csb");
    // Read before the boxes are set and before the first `refreshStore`, as both depend on these
    // flags.
    affordableOnly_ = isGuildStoreShowOptionOn(Option::Affordable);
    ownJobOnly_ = isGuildStoreShowOptionOn(Option::OwnJob);
    for (const Option option : {Option::Affordable, Option::OwnJob}) {
        Node& holder = page.find(kPanels[static_cast<int>(option)]);
        holder.find<CheckBox>("chkBox").setSelected(option == Option::Affordable ? affordableOnly_
                                                                                 : ownJobOnly_);
        holder.onClick(guarded([this, option] { toggle(static_cast<int>(option)); }));
    }

    buildGrids(page);

    onNet(NetMsgID::SM_WORLDSTORE_LIST, guarded(&WorldStoreView::refreshStore));
    onNet<SM_ItemAdd>(NetMsgID::SM_WORLDSTORE_ADD,
                      guarded([this](const SM_ItemAdd& added) { onAdded(added.getItemInfo()); }));
    onNet(NetMsgID::SM_WORLDSTORE_DEL, guarded(&WorldStoreView::refreshStore));
    onNet(NetMsgID::SM_BAGITEM_ADD, guarded(&WorldStoreView::refreshBag));
    onNet(NetMsgID::SM_BAGITEM_DEL, guarded(&WorldStoreView::refreshBag));
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &WorldStoreView::onIntValue);

    player().tidyUpBagItem();
    player().doAction_GroupItem_tidy(kStore);
    refreshScore();
    refreshBag();
    refreshStore();
    // Asked for last, when the list handler and the grids it redraws are in place.
    player().doAction_WorldStore_req();
}

// Changes of other objects and of other values are ignored.
void WorldStoreView::onIntValue(const SM_IntValueChanged& change) {
    if (change.getObjID() != player().getObjID() ||
        change.getType() != IntValueType::INTVALUE_WORLDSTORE_SCORE)
        return;
    refreshScore();
    // The score decides which pieces pass only under this filter: a rise from 300 to 500 lets a
    // piece of 500 in.
    if (affordableOnly_) refreshStore();
}

void WorldStoreView::toggle(int option) {
    const auto which = static_cast<Option>(option);
    // A reference, so that the flip below changes the member itself.
    bool& on = which == Option::Affordable ? affordableOnly_ : ownJobOnly_;
    on = !on;
    setGuildStoreShowOption(which, on);
    find(kPanels[option]).find<CheckBox>("chkBox").setSelected(on);
    refreshStore();
}
