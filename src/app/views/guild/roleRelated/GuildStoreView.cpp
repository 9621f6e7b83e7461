/*
 * Runs the warehouse tab on top of StoreBesideBag, which calls back here for the filter, the score
 * and the two moves between bag and warehouse. Moves are only requested through the player model;
 * the grids change when the server's add, delete and list messages come in. The footer follows the
 * player's power, and the filters are read from the stored options each time a piece is tested, so
 * nothing about them is kept in the view.
 */
#include "app/views/guild/roleRelated/GuildStoreView.h"

#include "app/ConstColors.h"
#include "app/ConstTexts.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/ItemDetailInfoView.h"
#include "app/views/guild/roleRelated/GuildExchangeRecordView.h"
#include "app/views/guild/roleRelated/GuildOps.h"
#include "app/views/guild/roleRelated/GuildStoreOptions.h"
#include "app/views/guild/roleRelated/GuildView.h"
#include "app/views/guild/roleRelated/WarehouseSetView.h"
#include "app/views/stage/UIRootView.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/widgets/CheckBox.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/Item.h"
#include "protocol/messages/Player.h"

namespace {

using Option = GuildStoreShowOption;
constexpr STORAGE_TYPE kStore = STORAGE_TYPE::GUILDSTORE;

MainPlayerModel& player() {
    return MainPlayerModel::getInstance();
}

}  // namespace

GuildStoreView::GuildStoreView() : StoreBesideBag(kStore) {}

// The Affordable filter also hides bound pieces, but only when the caller sets checkBind. With a
// score of 50, a piece of 50 passes and one of 80 does not; with the filter off neither score nor
// binding matters.
bool GuildStoreView::passes(const ItemInfo& item, bool checkBind) const {
    if (isGuildStoreShowOptionOn(Option::Affordable) &&
        (item.getGuildStoreScore() > player().getGuildStoreScore() || (checkBind && item.isBound())))
        return false;
    // A piece that names no job passes the job filter for everyone.
    const Job job = item.getNeedJob();
    return !isGuildStoreShowOptionOn(Option::OwnJob) || job == Job::JOB_NONE || job == player().getCareer();
}

int GuildStoreView::score() const {
    return player().getGuildStoreScore();
}

void GuildStoreView::deposit(int64_t recogID) const {
    player().doAction_GuildStore_push({recogID});
}

void GuildStoreView::takeOut(int64_t recogID) const {
    player().doAction_GuildStore_pop({recogID});
}

// Only the chief and the managers may destroy, which the detail view does itself.
std::vector<ItemDetailButton> GuildStoreView::storeButtons() const {
    if (!isGuildManager(player().getPowerLv())) return {};
    return {{.buttonTitle = ITEM_ACTION::DestroyGuildStoreItem_Button}};
}

void GuildStoreView::onEnter() {
    Node& page = addLayout("csb/FriendRelated/GuildStoreView.csb");
    buildGrids(page);
    // The click is taken by the whole panel, and the box inside it only displays the stored
    // choice.
    for (const auto& [panel, option] : {std::pair("panel_showCanExchargeItem", Option::Affordable),
                                        std::pair("panel_showCanExchargeJobItem", Option::OwnJob)}) {
        Node& holder = page.find(panel);
        holder.find<CheckBox>("chkBox").setSelected(isGuildStoreShowOptionOn(option));
        holder.onClick(guarded([this, option] { toggle(static_cast<int>(option)); }));
    }
    // Both footers have their own record button, and the two send the same request; the log is
    // opened in onGuildOp when the result arrives.
    for (const char* record : {"btnRecord_store", "btnRecord_excharge"})
        page.find(record).onClick([] { sendGuildOp(GuildOpCode::GOP_GET_RESOURCE_LOG); });
    page.find("btnSetting").onClick(Sound::Close, [] {
        UIRootView::addGeneralView(make<WarehouseSetView>());
    });
    applyPermissions();

    onNet(NetMsgID::SM_GUILDSTORE_LIST, guarded(&GuildStoreView::refreshStore));
    // An added piece comes with its data and goes to onAdded alone, while a list or a deletion
    // redraws the warehouse.
    onNet<SM_ItemAdd>(NetMsgID::SM_GUILDSTORE_ADD,
                      guarded([this](const SM_ItemAdd& added) { onAdded(added.getItemInfo()); }));
    onNet(NetMsgID::SM_GUILDSTORE_DEL, guarded(&GuildStoreView::refreshStore));
    onNet(NetMsgID::SM_BAGITEM_ADD, guarded(&GuildStoreView::refreshBag));
    onNet<SM_ItemDel>(NetMsgID::SM_BAGITEM_DEL, &GuildStoreView::onBagRemoved);
    onNet<SM_IntValueChanged>(NetMsgID::SM_INTVALUE_CHANGED, &GuildStoreView::onIntValue);
    onNet<SM_GuildOpResult>(NetMsgID::SM_GUILD_OP_RESULT, &GuildStoreView::onGuildOp);

    // Both stores are tidied before the first drawing. That drawing uses what the player model
    // already holds, and the request for the warehouse goes out last, when the handlers above are
    // in place.
    player().tidyUpBagItem();
    player().doAction_GroupItem_tidy(kStore);
    refreshScore();
    refreshBag();
    refreshStore();
    player().doAction_GuildStore_req();
}

void GuildStoreView::applyPermissions() {
    // Remembers the power the footers were chosen for, so that onGuildOp can tell when they have
    // to be chosen again.
    appliedPower_ = player().getPowerLv();
    const bool manager = isGuildManager(appliedPower_);
    find("panel_footEx_president").setVisible(manager);
    find("panel_footEx_member").setVisible(!manager);
}

void GuildStoreView::onIntValue(const SM_IntValueChanged& change) {
    if (change.getObjID() != player().getObjID() ||
        change.getType() != IntValueType::INTVALUE_GUILD_STORAGE_SCORE)
        return;
    refreshScore();
    // Only the Affordable filter depends on the score, so without it the same pieces stay listed.
    if (isGuildStoreShowOptionOn(Option::Affordable)) refreshStore();
}

void GuildStoreView::onGuildOp(const SM_GuildOpResult& result) {
    if (result.getPowerLv() != appliedPower_) applyPermissions();
    if (result.getOpID() == GuildOpCode::GOP_GET_RESOURCE_LOG) {
        // The record view is a child of the guild window, so without an open window the log is
        // dropped.
        if (GuildView* window = GuildView::getInstance())
            window->addChild(make<GuildExchangeRecordView>(result.getLogVec()));
    }
    // Reached for each guild operation's result, whichever operation it was, so the warehouse is
    // asked for again after all of them.
    player().doAction_GuildStore_req();
}

void GuildStoreView::toggle(int option) {
    const auto which = static_cast<Option>(option);
    // The new state is the opposite of the stored one, not of the box, which is then set to match.
    const bool on = !isGuildStoreShowOptionOn(which);
    setGuildStoreShowOption(which, on);
    const char* panel =
        which == Option::Affordable ? "panel_showCanExchargeItem" : "panel_showCanExchargeJobItem";
    find(panel).find<CheckBox>("chkBox").setSelected(on);
    refreshStore();
}
