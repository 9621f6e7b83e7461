/*
 * Carries out what a player can do with an owned item, chosen directly or through a button's
 * caption. The actions first look the item up again by its recog ID where they need it, since the
 * reference at hand may outlive the item's stay there. After that they open a view, send a
 * request, or, for decomposing and dropping, build the request and leave it to `confirmAndSend`,
 * which asks the player or sends at once.
 */
#include "app/views/common/items/ItemActions.h"

#include "app/Const.h"
#include "app/Features.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/boxes/MessageHelper.h"
#include "app/views/common/items/ItemComposeView.h"
#include "app/views/stage/UIRootView.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "core/Requests.h"
#include "protocol/functions/Character.h"
#include "protocol/functions/Shell.h"
#include "protocol/messages/Item.h"

namespace {

constexpr int kPreciousQuality = 4;

// What a confirmation box needs: its markup text, the key under which a skip for today is looked
// up, and whether its check box starts ticked.
struct Question {
    std::string text;
    const char* promptKey;
    bool ticked = false;
};

bool isInBag(const ItemInfo& item) {
    return bool(MainPlayerModel::getInstance().getBagItemInfoWithRecogID(item.getRecogID()));
}

// Sends the request at once or after a confirmation. An item of quality 3 goes out without a
// question if its prompt is skipped today; one of quality 4 is asked about regardless of that
// setting.
void confirmAndSend(const ItemInfo& item, const Question& question, ClientMsgID id,
                    const Ref<Message>& request) {
    // Holds the ID and the request by value, because the box may call it long after this function
    // has returned.
    const Callback<> send =
        unowned([id, request] { NetManager::getInstance().sendMsgToGameServer(id, request); });
    const bool precious = item.getQuality() >= kPreciousQuality;
    if (!precious && MessageHelper::isPromptSkippedToday(question.promptKey)) return send();
    MessageBoxView::showMessageBoxView({.text = question.text,
                                        .isRichText = true,
                                        .buttonsInfo = {{"取  消"}, {"确  认", send}},
                                        .promptKey = precious ? "" : question.promptKey,
                                        .isPromptCheckBoxSelected = question.ticked},
                                       nullptr, {}, true);
}

// Gear and other plain items start with the check box ticked, hero cards do not. They share one
// key, so a skip chosen for either covers both, save for precious items. A card's wording depends
// on whether its hero is recruited.
Question decomposeQuestion(const ItemInfo& item) {
    using namespace MessageHelper;
    if (item.getRace() != TItemRace::ITEM_RACE_HEROCARD) {
        return {makeDecomposeItemTipRichText(item.getName(), item.getQuality(), item.getSubRace()),
                UserDefaultKey::Decompose, true};
    }
    const auto makeText = isHeroOfCardRecruited(item.getItemID()) ? makeDecomposeHeroTipRichText
                                                                  : makeDecomposeHeroStoneTipRichText;
    return {makeText(item.getName(), item.getQuality()), UserDefaultKey::Decompose};
}

// An item that is bound or lacks the drop flag gets the destroy wording. The two wordings have
// separate keys, so skipping one prompt leaves the other in force.
Question dropQuestion(const ItemInfo& item) {
    using namespace MessageHelper;
    if (!item.isBound() && item.checkCtrlFlag(CtrlFlag::ITEMFLAG_CAN_DROP)) {
        return {makeDropItemTipRichText(item.getName(), item.getQuality()), UserDefaultKey::SoldPrompt_drop};
    }
    return {makeDestroyItemTipRichText(item.getName(), item.getQuality()),
            UserDefaultKey::SoldPrompt_destory};
}

}  // namespace

bool isHeroOfCardRecruited(int itemID) {
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    // Without a hero manager the hero counts as not recruited.
    return heroes && heroes->getIsHeroRecruitedByHeroStoneItemID(itemID);
}

namespace ItemActions {

// Matches the caption's text exactly. Drop and destroy lead to the same function, since
// `dropQuestion` picks the wording from the item's own state and not from the button.
Action forCaption(std::string_view caption) {
    static constexpr std::pair<std::string_view, Action> kActions[] = {
        {ITEM_ACTION::ComposeItem_Button, mergeItem},
        {ITEM_ACTION::SplitItem_Button, splitItem},
        {ITEM_ACTION::DecomposeItem_Button, decomposeItem},
        {ITEM_ACTION::DropItem_Button, dropItem},
        {ITEM_ACTION::DestroyItem_Button, dropItem},
        {ITEM_ACTION::DestroyGuildStoreItem_Button, destroyGuildStoreItem},
        {ITEM_ACTION::RecoverItem_Button, recoverItem},
        {ITEM_ACTION::ShowItem_Button, showItem},
    };
    for (const auto& [known, action] : kActions) {
        if (known == caption) return action;
    }
    return nullptr;
}

bool mergeItem(const Ref<ItemInfo>& item) {
    if (!isInBag(*item)) return false;
    UIRootView::addPopupView(make<ItemComposeView>(item));
    return true;
}

bool splitItem(const Ref<ItemInfo>& item) {
    if (!isInBag(*item)) return false;
    Features::getInstance().run("SplitItemView.showSplitItemView",
                                Json::object({{"recogID", item->getRecogID()}}));
    return true;
}

bool decomposeItem(const Ref<ItemInfo>& item) {
    if (!isInBag(*item)) return false;
    const auto request = CM_ReqDecomposeItem::create();
    request->setRecogIDVec({item->getRecogID()});
    confirmAndSend(*item, decomposeQuestion(*item), NetMsgID::CM_REQ_DECOMPOSEITEM, request);
    // True means that the item was there and the question was put or the request sent; a player
    // who then cancels does not change it. `dropItem` answers in the same way.
    return true;
}

bool dropItem(const Ref<ItemInfo>& item) {
    if (!isInBag(*item)) return false;
    const auto request = CM_DropItem::create();
    request->setRecogID(item->getRecogID());
    confirmAndSend(*item, dropQuestion(*item), NetMsgID::CM_DROPITEM, request);
    return true;
}

bool recoverItem(const Ref<ItemInfo>& item) {
    if (!isInBag(*item)) return false;
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_ITEM_RECOVER,
                             Json::object({{"itemRecogID", item->getRecogID()}}));
    return true;
}

bool destroyGuildStoreItem(const Ref<ItemInfo>& item) {
    MainPlayerModel& player = MainPlayerModel::getInstance();
    // This item lies in the guild store, so the check looks there and not in the bag.
    if (!player.getGroupItemInfoWithRecogID(STORAGE_TYPE::GUILDSTORE, item->getRecogID())) return false;
    player.doAction_GuildStore_destroy({item->getRecogID()});
    return true;
}

bool showItem(const Ref<ItemInfo>& item) {
    const EquipList& worn = MainPlayerModel::getInstance().getEquipList();
    // The bag is tried first, then the worn equipment; an item found in neither is not shown.
    if (!isInBag(*item) && !worn.getPosWithRecogID(item->getRecogID())) return false;
    JsonMsg_postToGameServer(ModuleID::MODULE_ID_BAGITEM_SHOW, BAGITEM_SHOW_FUNCID::FUNC_ITEM_SHOW_REQ,
                             Json::object({{"recogid", item->getRecogID()}}));
    return true;
}

}  // namespace ItemActions
