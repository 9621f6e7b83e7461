/*
 * Exercises the friends window, its request, blacklist and hatred tabs, the gift view and the
 * request banner by pushing server messages or tapping widgets. The checks then read the player
 * model, the labels on screen, the stored blacklist and the messages sent. The fixture wraps the
 * friend message in one helper and seeds a small roster with another; its row helpers read the
 * list by position on screen, so order is judged as a player sees it. Tests call forgetSent()
 * before an action whose outgoing messages they count, since earlier steps may have sent some.
 */
#include "app/Features.h"
#include "app/Game_UserDefault.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/social/roleRelated/BlackListView.h"
#include "app/views/social/roleRelated/HatredRecordView.h"
#include "app/views/stage/HudLanes.h"
#include "app/views/stage/HudLanesClear.h"
#include "app/views/stage/UIRootView.h"
#include "core/LocalSettingMgr.h"
#include "core/MainPlayerModel.h"
#include "engine/services/UserDefault.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "protocol/FrameID.h"
#include "protocol/PanelID.h"
#include "protocol/SocialEnums.h"
#include "protocol/functions/Social.h"
#include "tests/client/Fixtures.h"

namespace {

Json role(const char* name, int sex, int job, int level, bool online) {
    return Json::object(
        {{"RoleName", name}, {"RoleSex", sex}, {"RoleJob", job}, {"RoleLevel", level}, {"IsOnline", online}});
}

// GoogleTest builds a new fixture object for each test, so the one-second wait in the constructor
// runs before the body of each test here.
class Friends : public InGame {
protected:
    Friends() { wait(1); }

    // For FOP_UP_ONLINE the new state travels in opResult (kFriendOnline or kFriendOffline) and
    // the role list stays empty; an added friend's details travel in roles instead.
    void result(FriendOpCode op, const std::string& name, Json roles = Json::array(), int opResult = 0) {
        push("SM_FRIEND_OP_RESULT", Json::object({{"OpID", static_cast<int>(op)},
                                                  {"TargName", name},
                                                  {"OpResult", opResult},
                                                  {"RoleInfoVec", roles}}));
    }

    // Levels 61, 47, 58 and jobs 1, 2, 3 are chosen so that rising level, falling level and rising
    // job give three different orders. Just one of the three, 白衣秀士, starts offline.
    void threeFriends() {
        result(FriendOpCode::FOP_FRIEND_LIST, "",
               Json::array({role("醉卧沙场", 1, 1, 61, true), role("白衣秀士", 1, 2, 47, false),
                            role("冷月无声", 2, 3, 58, true)}));
    }

    /// The names of the friends tab, top down.
    std::vector<std::string> names() {
        std::vector<std::string> shown;
        for (const Ref<Node>& row : sortedRows()) shown.push_back(row->find<Label>("Text_name").getString());
        return shown;
    }

    // Finds rows through their name labels and returns the labels' parents. Labels with empty text
    // are passed over, so a row without a name adds no blank entry to names().
    std::vector<Ref<Node>> sortedRows() {
        std::vector<Ref<Node>> rows;
        for (const Ref<Node>& node : shownBelow(find("list_friends"))) {
            auto* name = dynamic_cast<Label*>(node.get());
            if (name && name->getName() == "Text_name" && !name->getString().empty())
                rows.push_back(node->getParent());
        }
        // World y grows upwards, so the larger y comes first to give top-down order.
        std::ranges::sort(rows, [](const Ref<Node>& a, const Ref<Node>& b) {
            return a->getWorldBox().origin.y > b->getWorldBox().origin.y;
        });
        return rows;
    }
};

TEST_F(Friends, TheRecordsFollowEveryResultBeforeAnyScreenHearsIt) {
    threeFriends();
    // Held by reference on purpose: the later pushes must show through it without asking the model
    // again.
    const auto& records = MainPlayerModel::getInstance().getFriendInfoVec();
    ASSERT_EQ(records.size(), 3u);
    result(FriendOpCode::FOP_ADD_FRIEND, "柳如烟", Json::array({role("柳如烟", 2, 2, 38, true)}));
    // The same friend arrives twice and must be stored once. The count goes 3, 4, 4, then back to
    // 3 after the deletion.
    result(FriendOpCode::FOP_ADD_FRIEND, "柳如烟", Json::array({role("柳如烟", 2, 2, 38, true)}));
    result(FriendOpCode::FOP_DEL_FRIEND, "白衣秀士");
    result(FriendOpCode::FOP_UP_ONLINE, "醉卧沙场", Json::array(), kFriendOffline);
    // A state change for a name that is not on the list must not create a record.
    result(FriendOpCode::FOP_UP_ONLINE, "无名氏", Json::array(), kFriendOnline);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].getRoleName(), "醉卧沙场");
    EXPECT_FALSE(records[0].getIsOnline());
    // With 白衣秀士 gone, 冷月无声 moves up to index 1 and the newcomer holds index 2, so arrival order is
    // kept.
    EXPECT_EQ(records[2].getRoleName(), "柳如烟");
}

TEST_F(Friends, TheListStartsByLevelAndEachHeaderTurnsTheOrder) {
    threeFriends();
    open(PanelID::RelatePanel);
    // Rising level is the opening order: 47, 58, 61. Tapping the level header below turns it to
    // 61, 58, 47.
    EXPECT_EQ(names(), (std::vector<std::string>{"白衣秀士", "冷月无声", "醉卧沙场"}));
    EXPECT_EQ(text("lab_count"), "3/50");
    tap("btn_sort_level");
    EXPECT_EQ(names(), (std::vector<std::string>{"醉卧沙场", "冷月无声", "白衣秀士"}));
    // Choosing another column must clear both arrows of the old one. The rows really move here,
    // from falling level to jobs 1, 2, 3.
    tap("btn_sort_job");
    EXPECT_FALSE(isShown("btn_sort_level/img_up"));
    EXPECT_FALSE(isShown("btn_sort_level/img_down"));
    EXPECT_EQ(names(), (std::vector<std::string>{"醉卧沙场", "白衣秀士", "冷月无声"}));

    // The newcomer has job 1, so a sort by job would place it beside 醉卧沙场 at the top; finding it
    // last shows that adding does not sort.
    result(FriendOpCode::FOP_ADD_FRIEND, "柳如烟", Json::array({role("柳如烟", 2, 1, 38, true)}));
    EXPECT_EQ(names().back(), "柳如烟") << "a new friend waits at the end for the next sort";
    result(FriendOpCode::FOP_UP_ONLINE, "冷月无声", Json::array(), kFriendOffline);
    EXPECT_TRUE(showsText("离线"));
    EXPECT_EQ(text("lab_count"), "4/50");
}

TEST_F(Friends, AddingByNameNeedsANameAndTheServerAnswersWithTheFriend) {
    open(PanelID::RelatePanel);
    // Drops what opening the window sent, so the empty check below speaks only for the tap with no
    // name typed.
    forgetSent();
    tap("btn_add");
    wait(0.6);
    EXPECT_TRUE(showsText("玩家名不能为空"));
    EXPECT_TRUE(sent("CM_FRIEND_OP").empty());
    type("edit_name", "青衫客");
    tap("btn_add");
    wait(0.5);
    // No result is pushed by this test; the friend checked below comes from the test server's own
    // answer to this request.
    EXPECT_EQ(lastSent("CM_FRIEND_OP")["OpName"], "青衫客");
    EXPECT_TRUE(showsText("青衫客"));
    const auto& records = MainPlayerModel::getInstance().getFriendInfoVec();
    EXPECT_TRUE(std::ranges::any_of(
        records, [](const FriendRoleInfo& r) { return r.getRoleName() == "青衫客" && r.getIsOnline(); }));
}

TEST_F(Friends, RecommendedPlayersLeaveAsTheyAreAskedAndRefreshingWaitsFiveSeconds) {
    open(PanelID::RelatePanel);
    tap("btn_recommend");
    wait(0.5);
    auto& list = find<ListView>("list_players");
    ASSERT_EQ(list.getItemCount(), 6);
    tap("cell_player#1/btn_add");
    EXPECT_EQ(lastSent("CM_FRIEND_OP")["OpName"], "踏雪寻梅");
    wait(0.6);
    EXPECT_EQ(list.getItemCount(), 5);

    tap("btn_refresh");
    EXPECT_EQ(find<Button>("btn_refresh").getTitleText(), "刷新(5s)");
    EXPECT_FALSE(find<Button>("btn_refresh").isEnabled());
    // Four whole seconds of the five have passed, leaving 1s; the extra 0.1 puts the check just
    // past the tick rather than on it. One more second brings the total to 5.1 and frees the
    // button.
    wait(4.1);
    EXPECT_EQ(find<Button>("btn_refresh").getTitleText(), "刷新(1s)");
    wait(1);
    EXPECT_TRUE(find<Button>("btn_refresh").isEnabled());
    EXPECT_EQ(find<Button>("btn_refresh").getTitleText(), "刷新");

    // An empty recommendation answer swaps the list for the hint.
    push(ModuleID::MODULE_ID_FRIEND_OPER_EXT, FRIEND_EXT_FUNCID::FUNC_TJHY, Json::array());
    EXPECT_TRUE(isShown("tips"));
    EXPECT_FALSE(isShown("list_players"));
}

TEST_F(Friends, RequestsAreAnsweredOneByOneOrAllAtOnceAndLightTheTab) {
    open(PanelID::RelatePanel);
    auto* tab = dynamic_cast<TabButton*>(&find("tab_2"));
    ASSERT_TRUE(tab);
    EXPECT_FALSE(tab->find("img_hasNew_1").isVisible());
    // These arrive while the requests tab is closed, which is what lights its marker.
    for (const char* name : {"柳如烟", "踏雪寻梅", "听风客"}) result(FriendOpCode::FOP_REQ_ADD, name);
    EXPECT_TRUE(tab->find("img_hasNew_1").isVisible());
    tap("tab_2");
    wait(0.5);
    forgetSent();
    // The same three names ask again. Agreeing to the lot must send three messages, not six, so a
    // repeated request may not add a second entry.
    for (const char* name : {"柳如烟", "踏雪寻梅", "听风客"}) result(FriendOpCode::FOP_REQ_ADD, name);
    EXPECT_TRUE(find<Button>("btn_agreeAll").isEnabled());
    tap("btn_agreeAll");
    EXPECT_EQ(sent("CM_FRIEND_OP").size(), 3u);
    // The requests leave the screen and the button goes grey before the results below are pushed;
    // agreeing does not wait for them.
    EXPECT_FALSE(find<Button>("btn_agreeAll").isEnabled());
    EXPECT_FALSE(showsText("请求添加你为好友"));
    for (const char* name : {"柳如烟", "踏雪寻梅", "听风客"}) result(FriendOpCode::FOP_ADD_FRIEND, name);
    EXPECT_FALSE(tab->find("img_hasNew_1").isVisible());

    // With this setting on, a new request is neither listed nor allowed to light the marker.
    LocalSettingMgr::getInstance().setSelected(true, ELocalSettingType::eLocalSetting_friendUP);
    result(FriendOpCode::FOP_REQ_ADD, "夜雨潇潇");
    EXPECT_FALSE(showsText("夜雨潇潇"));
    EXPECT_FALSE(tab->find("img_hasNew_1").isVisible());
}

TEST_F(Friends, TheFrameOpensItsTabAndTheHatredTabAsksEachTime) {
    open(PanelID::RelatePanel, Json::object({{"frameID", static_cast<int>(RelateFrameID::FriendApplyID)}}));
    EXPECT_TRUE(isShown("FriendApplyView"));
    tap("btn_close");
    wait(0.1);
    open(PanelID::RelatePanel, Json::object({{"frameID", 7}}));
    EXPECT_TRUE(isShown("FriendListView"));
    // The first tab stands above the second, so with y growing upwards the difference is positive.
    EXPECT_FLOAT_EQ(find("tab_1").getPosition().y - find("tab_2").getPosition().y, 105)
        << "the window's own step";
    forgetSent();
    tap("tab_3");
    // Leaving the tab in between makes the next tap a real switch. Two visits must send two
    // queries, so the records are not kept from the first.
    tap("tab_1");
    tap("tab_3");
    EXPECT_EQ(sent(ModuleID::MODULE_ID_FRIEND_OPER_EXT, FRIEND_EXT_FUNCID::FUNC_CRJL).size(), 2u);
}

TEST_F(Friends, HatredRecordsShowTheNewestFirstAndSkipWhatDoesNotRead) {
    // Pairs sit on both sides of each change of unit, and the remainder is dropped: 3599 / 60
    // gives 59 minutes, 200000 / 86400 gives 2 days.
    const std::pair<int64_t, const char*> ages[] = {
        {59, "59秒前"},      {60, "1分钟前"},  {3599, "59分钟前"}, {3600, "1小时前"},
        {86399, "23小时前"}, {86400, "1天前"}, {200000, "2天前"}};
    for (const auto& [seconds, shown] : ages) EXPECT_EQ(HatredRecordView::ageText(seconds), shown) << seconds;

    open(PanelID::RelatePanel);
    tap("tab_3");
    // Records are split by | and their fields by +: age in seconds, name, loot. 坏记录 has no fields
    // and x is no number, so two of the four are skipped. Age 30 is newer than 100 and comes
    // first. Loot entries end with &, and their second number is the amount shown, as in 1013:2:3
    // giving 玫瑰*2.
    push(ModuleID::MODULE_ID_FRIEND_OPER_EXT, FRIEND_EXT_FUNCID::FUNC_CRJL,
         Json::object({{"history", "100+孤城闭+|坏记录|x+一剑寒+|30+冷月无声+1013:2:3&101:1:0&"}}));
    auto& list = find<ListView>("list_hatred");
    ASSERT_EQ(list.getItemCount(), 2);
    EXPECT_EQ(list.getItems()[0]->find<Label>("name").getString(), "冷月无声");
    const auto& loot = list.getItems()[0]->find<Label>("loot");
    EXPECT_TRUE(loot.getString().starts_with("你爆落了玫瑰*2,")) << loot.getString();
    EXPECT_TRUE(loot.getString().ends_with("*1。")) << loot.getString();
    EXPECT_EQ(list.getItems()[1]->find<Label>("loot").getString(), "没有爆落任何物品。");

    push(ModuleID::MODULE_ID_FRIEND_OPER_EXT, FRIEND_EXT_FUNCID::FUNC_CRJL, Json::object({{"history", ""}}));
    EXPECT_EQ(list.getItemCount(), 0);
}

TEST_F(Friends, RemovingFromTheBlacklistStoresTheRestInOneWrite) {
    for (const char* name : {"孤城闭", "一剑寒", "冷月无声"})
        Game_UserDefault::setBlackList(name, Json::object({{"name", name}, {"lv", 50}, {"job", 1}}));
    open(PanelID::RelatePanel);
    tap("tab_4");
    EXPECT_EQ(text("lab_count"), "3/100");
    // The stored key carries the character's name. Reading it straight from UserDefault checks
    // what was written, not just what the window shows.
    const std::string key = "blackList_" + MainPlayerModel::getInstance().getName();
    BlackListView::removeBlackListStoreInfo("一剑寒");
    const Json stored = Json::parse(UserDefault::getInstance().getStringForKey(key));
    EXPECT_EQ(stored.size(), 2);
    EXPECT_FALSE(stored.has("一剑寒"));
    // The entries that stay must keep their own fields through the rewrite.
    EXPECT_EQ(stored["孤城闭"]["lv"], 50);

    tap("btn_removeAll");
    EXPECT_EQ(text("lab_count"), "0/100");
    EXPECT_FALSE(find<Button>("btn_removeAll").isEnabled());
    EXPECT_EQ(UserDefault::getInstance().getStringForKey(key), "");
    EXPECT_EQ(Game_UserDefault::blackList().size(), 0);
}

TEST_F(Friends, APresentGoesToAnOnlineFriendAndTheListFollowsTheirState) {
    threeFriends();
    UIRootView::addGiveFriendView(
        Features::getInstance().createView("GiveFriendView", Json::object({{"recogID", 77}})));
    auto& list = find<ListView>("list_friends");
    // Of three friends two are online. When 醉卧沙场 goes offline the open list must drop to one
    // without being reopened.
    EXPECT_EQ(list.getItemCount(), 2);
    result(FriendOpCode::FOP_UP_ONLINE, "醉卧沙场", Json::array(), kFriendOffline);
    EXPECT_EQ(list.getItemCount(), 1);
    forgetSent();
    tap(list.getItems()[0]->find("btn_give"));
    // The second tap on the same row must send again, so a gift neither removes the row nor blocks
    // its button.
    tap(list.getItems()[0]->find("btn_give"));
    const auto gifts = sent(ModuleID::MODULE_ID_FRIEND_OPER_EXT, FRIEND_EXT_FUNCID::FUNC_SEND_PRESENT);
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0]["targName"], "冷月无声");
    EXPECT_EQ(gifts[0]["itemRecogId"], 77);
    EXPECT_EQ(gifts[0]["moduleId"], static_cast<int>(ModuleID::MODULE_ID_ITEM_COLLECTION));
}

}  // namespace

namespace {

// Asks the model rather than the screen, so the answer holds even while a window covers the view.
bool isFriendOfThePlayer(const std::string& name) {
    for (const auto& record : MainPlayerModel::getInstance().getFriendInfoVec()) {
        if (record.getRoleName() == name) return true;
    }
    return false;
}

// The banner's 同意 is the same answer as the one of the requests tab, with the world in view or a window
// over the banner.
TEST_F(Friends, ABannersAgreeingAddsTheFriendAsTheRequestsTabDoes) {
    for (const bool covered : {false, true}) {
        // A fresh start per pass: the friend added in the first would otherwise make the second
        // succeed without its banner doing anything.
        restart({});
        server(Json::parse(R"({"run": "@askFriend"})"), "friends");
        wait(0.5);
        if (covered) open(PanelID::MainPlayerBagPanel);
        ASSERT_TRUE(showsText("想加你为好友"));
        tapText("同意");
        wait(0.5);
        EXPECT_TRUE(isFriendOfThePlayer("柳如烟")) << covered;
    }
    open(PanelID::RelatePanel);
    EXPECT_TRUE(showsText("柳如烟"));
}

// The banner that asks for a friendship stands in a lane of the HUD. The friends window, opened from the
// main menu while it shows, leaves the menu's buttons in sight beside its frame on a wide screen: the banner
// that the window pushes off its frame keeps off them too, where it would hide what they say.
TEST_F(Friends, TheRequestsBannerKeepsClearOfTheMenuBesideTheWindow) {
    for (const Size size : {Size{1386, 640}, Size{1280, 720}}) {
        restart({.size = size});
        goTo("friends/friend-requests");
        // The banner has no direct lookup here, so it is reached two parents above its text.
        const Node* banner = find("Node_Content/Rich_Content").getParent()->getParent();
        const Rect box = HudLanes::shownBox(*banner);
        const Rect frame = find("view_bound").getWorldBox();
        int seen = 0;
        for (const Ref<Node>& button : find("panel_mainMenu/panel").getChildren()) {
            const Rect reach = HudLanes::reachOf(*button, nullptr);
            // Hidden buttons and those wholly behind the frame are skipped. With a frame starting
            // at x 60, a button from 0 to 80 overlaps it only from 60 to 80, which differs from
            // its own box, so it is still checked.
            if (!button->isVisible() || frame.intersection(reach) == reach) continue;
            ++seen;
            EXPECT_FALSE(box.intersects(reach)) << button->getName() << " at " << size.width;
        }
        // Without this the loop could skip all the buttons and the test would pass having compared
        // nothing.
        EXPECT_GT(seen, 0) << size.width;
    }
}

}  // namespace
