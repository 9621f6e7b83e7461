/*
 * Server messages are pushed into a client that is in the game, and the main player is then read
 * back: its bag, worn items, group stores, guild lists and numbers, along with the local notices
 * that the changes send. A message is applied to the player first, then its listeners run, then
 * the local notices go out. player() asks for the instance anew on each call, because entering the
 * game puts a new model in place and a kept reference would stay with the former character.
 */
#include "CoreFixture.h"
#include "core/GameController.h"
#include "core/MainPlayerModel.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/Item.h"
#include "protocol/messages/Local.h"

namespace {

using enum ServerMsgID;
using enum LocalMsgID;

MainPlayerModel& player() {
    return MainPlayerModel::getInstance();
}

class CorePlayer : public Core {
protected:
    // Notes the word and the number of the changed cell, such as "del 0". The word is copied into
    // the callback, which runs long after this method has returned.
    void noteCells(LocalMsgID id, std::string word) {
        listener->onLocal<LM_ItemChanged>(id, unowned([log = &heard, word](const LM_ItemChanged& change) {
                                              log->push_back(word + std::to_string(change.getPos()));
                                          }));
    }

    // The items land in cells 0 to 2 in the order of the list. Item 406 lies in two piles, 5 free
    // and 2 bound, 7 in all. The list names no capacity, and the bag counts as full with these
    // three.
    void enterWithABag() {
        enterGame();
        push<SM_ItemList>(SM_BAGITEM_LIST, R"({"Items": [
            {"RecogID": 1, "ItemID": 406, "PileCount": 5, "Race": "ITEM_RACE_MATERIAL"},
            {"RecogID": 2, "ItemID": 406, "PileCount": 2, "Race": "ITEM_RACE_MATERIAL", "CtrlFlags": 1},
            {"RecogID": 3, "ItemID": 12000, "PileCount": 1, "Race": "ITEM_RACE_NORMALEQUIP"}]})");
    }
};

TEST_F(CorePlayer, EnteringStartsAFreshCharacterBeforeAnyListenerAndLeavingEndsIt) {
    GameController& game = GameController::getInstance();
    // Asking before the game is entered still gives an instance, though getMainPlayer() stays
    // empty. The weak reference shows later that entering has dropped this early one and that
    // nothing holds on to it.
    const Weak<MainPlayerModel> askedTooEarly = player();
    EXPECT_FALSE(game.getMainPlayer());
    listener->onLocal(LM_CLOSE_LOADING_VIEW, note("close loading"));
    listener->onLocal(LM_SHOW_UIROOT_VIEW, note("show"));
    // The name is read inside the listener, so the new character must be in place before the
    // message is handed on.
    listener->onNet(SM_ENTERGAME, unowned([log = &heard] { log->push_back(player().getName()); }));
    enterWithABag();
    EXPECT_EQ(heard, (Words{"云中客", "show", "close loading"}));
    EXPECT_FALSE(askedTooEarly);

    // A strong reference keeps the former character alive past leaveGame(), so that it can be
    // compared with the new one.
    const Ref<MainPlayerModel> former = game.getMainPlayer();
    game.leaveGame();
    EXPECT_FALSE(game.getMainPlayer());
    enterGame();
    EXPECT_EQ(player().getBagItemTotalCnt(406), 0);
    // Item 1 lies in the former character's bag alone. That bag still counts 5 + 2 = 7 afterwards,
    // so a character that has left no longer takes in messages.
    push<SM_ItemDel>(SM_BAGITEM_DEL, R"({"ItemRecogID": 1})");
    EXPECT_EQ(former->getBagItemTotalCnt(406), 7);
}

TEST_F(CorePlayer, AChangeIsAppliedThenHeardThenAnnounced) {
    noteCells(LM_DEL_BAGITEM, "cell ");
    listener->onNet<SM_ItemDel>(
        SM_BAGITEM_DEL, unowned([log = &heard](const SM_ItemDel& message) {
            // The server sends just the RecogID. The item itself can still be had from the message
            // although it has left the bag, whose count is already 7 - 2 = 5.
            const Ref<ItemInfo> item = message.getItemInfo();
            log->push_back(fmt::format("lost {}, left {}", item ? item->getPileCount() : 0,
                                       player().getBagItemTotalCnt(406)));
        }));
    enterWithABag();
    push<SM_ItemDel>(SM_BAGITEM_DEL, R"({"ItemRecogID": 2})");
    // An ID that is not in the bag still reaches the listener, but without an item, and no cell is
    // announced.
    push<SM_ItemDel>(SM_BAGITEM_DEL, R"({"ItemRecogID": 99})");
    EXPECT_EQ(heard, (Words{"lost 2, left 5", "cell 1", "lost 0, left 5"}));
}

TEST_F(CorePlayer, TheBagFillsGapsUpdatesInPlaceAndTidies) {
    enterWithABag();
    EXPECT_TRUE(player().getIsBagFull());
    // The comparison is strict: with 2 bound pieces there are more than 1, but not more than 2.
    EXPECT_TRUE(player().hasMoreItems(406, Inventory::BindKind::Bound, 1));
    EXPECT_FALSE(player().hasMoreItems(406, Inventory::BindKind::Bound, 2));
    noteCells(LM_ADD_BAGITEM, "add ");
    noteCells(LM_BAGITEM_UPDATE, "update ");
    noteCells(LM_DEL_BAGITEM, "del ");
    noteCells(LM_TIDY_BAGITEM, "tidy ");

    // This reference is taken before the update and shows the new count after it, so the held item
    // is changed in place and not exchanged for another.
    const Ref<ItemInfo> kept = player().getBagItemInfoWithRecogID(2);
    push<ItemInfo>(SM_ITEM_UPDATE,
                   R"({"RecogID": 2, "ItemID": 406, "PileCount": 9, "Race": "ITEM_RACE_GEM"})");
    EXPECT_EQ(kept->getPileCount(), 9);
    push<SM_ItemDel>(SM_BAGITEM_DEL, R"({"ItemRecogID": 1})");
    // An add without an item does nothing. The one after it takes cell 0, the gap left by the
    // deletion, and not a new cell at the end.
    push<SM_ItemAdd>(SM_BAGITEM_ADD);
    push<SM_ItemAdd>(SM_BAGITEM_ADD, R"({"ItemInfo": {"RecogID": 4, "Race": "ITEM_RACE_OTHER"}})");
    EXPECT_EQ(takeHeard(), (Words{"update 1", "del 0", "add 0"}));

    // Before tidying, the cells hold the OTHER item, the gem and the weapon. The weapon moves to
    // cell 0 and the OTHER item to cell 2. The gem keeps cell 1, so that cell is not announced.
    player().tidyUpBagItem();
    EXPECT_EQ(takeHeard(), (Words{"tidy 0", "tidy 2"}));
    EXPECT_EQ(player().getBagItemInfoWithPos(0)->getItemID(), 12000);

    // A full list replaces the bag: cell 0 gets the new item, and the cells beyond the list are
    // announced as deleted.
    push<SM_ItemList>(SM_BAGITEM_LIST, R"({"Items": [{"RecogID": 5}]})");
    EXPECT_EQ(takeHeard(), (Words{"update 0", "del 1", "del 2"}));
}

TEST_F(CorePlayer, WornItemsAndGroupStoresAreKeptApart) {
    enterWithABag();
    listener->onLocal(LM_ADD_EQUIP, note("on"));
    listener->onLocal(LM_DEL_EQUIP, note("off"));
    listener->onLocal(LM_ITEMGROUP_ADD, note("group"));
    push<EquipInfo>(SM_EQUIP_ADD, R"({"Pos": "EQUIPPOS_WEAPON", "ItemInfo": {"RecogID": 8}})");
    // A change to a worn item is told as taking off and putting on. Item 9 takes over the weapon
    // slot, and 8 has no slot any more.
    push<SM_ItemChange>(SM_ITEM_CHANGE, R"({"ItemRecogID": 8, "ItemInfo": {"RecogID": 9}})");
    // One item at a capacity of 1 fills the world store. It must show up neither in the guild
    // store nor in the bag, which still holds its three.
    push<SM_ItemList>(SM_WORLDSTORE_LIST, R"({"Capacity": 1, "Items": [{"RecogID": 10}]})");
    EXPECT_EQ(heard, (Words{"on", "off", "on", "group"}));
    EXPECT_EQ(player().getEquipList().getPosWithRecogID(9), EquipPos::EQUIPPOS_WEAPON);
    EXPECT_FALSE(player().getEquipList().getPosWithRecogID(8));
    EXPECT_TRUE(player().isFullGoup(STORAGE_TYPE::WORLDSTORE));
    EXPECT_FALSE(player().getGroupItemInfoWithRecogID(STORAGE_TYPE::GUILDSTORE, 10));
    EXPECT_EQ(player().getBagItemList().getItemCount(), 3);
}

TEST_F(CorePlayer, FullGuildListsReplaceTheHeldOnesBeforeListenersAndGoWithTheGuild) {
    enterGame();
    push<SM_PlayerGuildInfo>(SM_PLAYER_GUILD_INFO, R"({"GuildName": "听雪楼", "PowerLv": "CHIEF_POWER"})");
    listener->onNet(SM_GUILD_OP_RESULT, unowned([log = &heard] {
                        log->push_back(std::to_string(player().getGuildMemberInfoVersion()) + "/" +
                                       std::to_string(player().getRecruitInfoVersion()));
                    }));
    // The message names both versions but carries the member list alone, so just the member
    // version is taken: "4/0", not "4/9". The recruit version becomes 2 when its own list arrives.
    push<SM_GuildOpResult>(SM_GUILD_OP_RESULT, R"({"OpID": "GOP_GET_MEMBER", "Res": "RES_SUCCESS",
        "GuildVersionInfo": {"MemberVersion": 4, "RecruitVersion": 9},
        "GuildMemberInfoVec": [{"PlayerName": "云中客"}, {"PlayerName": "柳如烟"}]})");
    push<SM_GuildOpResult>(SM_GUILD_OP_RESULT, R"({"OpID": "GOP_GET_RECRUIT", "Res": "RES_SUCCESS",
        "GuildVersionInfo": {"MemberVersion": 4, "RecruitVersion": 2}, "RecruitPlayerInfoVec": [{"PlayerName": "一剑寒"}]})");
    // A list that is current, or a failure, changes nothing that is held.
    for (const char* result : {"RES_SAME_VERSION", "RES_FAILED"}) {
        push<SM_GuildOpResult>(SM_GUILD_OP_RESULT,
                               fmt::format(R"({{"OpID": "GOP_GET_MEMBER", "Res": "{}"}})", result));
    }
    EXPECT_EQ(takeHeard(), (Words{"4/0", "4/2", "4/2", "4/2"}));
    EXPECT_EQ(player().getGuildMemberInfoVec().size(), 2u);
    EXPECT_EQ(player().getRecruitPlayerInfoVec().at(0).getPlayerName(), "一剑寒");

    // The versions go back to zero together with the lists, so no version stands for a list that
    // is no longer held.
    push(SM_LEAVE_GUILD);
    EXPECT_TRUE(player().getGuildMemberInfoVec().empty() && player().getRecruitPlayerInfoVec().empty());
    EXPECT_EQ(player().getGuildMemberInfoVersion() + player().getRecruitInfoVersion(), 0);
}

TEST_F(CorePlayer, OnlyThePlayersOwnValuesCount) {
    listener->onLocal<LM_CombatScoreChanged>(
        LM_COMBAT_SCORE_CHANGED, unowned([log = &heard](const LM_CombatScoreChanged& change) {
            log->push_back(std::to_string(change.getChangedCombatScore()));
        }));
    enterGame();
    // Object 7 is the player, and object 8 is somebody else whose gold and health must be ignored.
    // Five billion does not fit into 32 bits, so the amount has to stay 64 bits wide all the way.
    push<SM_IntValueChanged>(SM_INTVALUE_CHANGED,
                             R"({"ObjID": 7, "Type": "INTVALUE_GOLD", "Value": 5000000000})");
    push<SM_IntValueChanged>(SM_INTVALUE_CHANGED, R"({"ObjID": 8, "Type": "INTVALUE_GOLD", "Value": 1})");
    // The notice carries the difference and not the new score: 130 is heard as 30, since the
    // character entered with 100.
    push<SM_IntValueChanged>(SM_INTVALUE_CHANGED,
                             R"({"ObjID": 7, "Type": "INTVALUE_COMBAT_SCORE", "Value": 130})");
    push<SM_HPChanged>(SM_HPCHANGED, R"({"ObjID": 7, "HP": 40, "MaxHP": 90})");
    push<SM_HPChanged>(SM_HPCHANGED, R"({"ObjID": 8, "HP": 1, "MaxHP": 2})");
    EXPECT_EQ(player().getGoldNum(), 5000000000);
    EXPECT_EQ(std::pair(player().getHP(), player().getMaxHP()), std::pair(40, 90));
    EXPECT_EQ(heard, Words{"30"});
}

TEST_F(CorePlayer, LoadingReportsItsStepsAndCompletesOnce) {
    listener->onLocal(LM_LOADING_PROGRESS, note("step"));
    listener->onLocal(LM_LOADING_COMPLETE, note("done"));
    GameController::getInstance().startLoading();
    // The second call neither starts the steps over nor adds a second completion, and the twenty
    // steps leave ample room for either to show.
    GameController::getInstance().startLoading();
    for (int step = 0; step < 20; ++step) client.step();
    EXPECT_EQ(heard, (Words{"step", "step", "step", "step", "done"}));
}

}  // namespace
