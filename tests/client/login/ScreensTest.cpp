/*
 * Checks the screens between the title and the world: server choice, notice board, character
 * creation and deletion, loading bar and the ways back to the login. Two tests need no client and
 * check only how server and character lists are read. The others bring the client to a named stop
 * with goTo, act on its widgets and compare what was sent or shown. Where the moment matters,
 * replies are held or messages are handed straight to MsgCenter, so that an answer arrives exactly
 * between two taps.
 */
#include "app/ShellState.h"
#include "app/views/login/LoginMessages.h"
#include "app/views/login/roles/CharacterList.h"
#include "app/views/login/servers/ServerCatalogue.h"
#include "core/GameController.h"
#include "core/platform/StandInShell.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ProgressBar.h"
#include "protocol/messages/Local.h"
#include "protocol/messages/Login.h"
#include "tests/client/Fixtures.h"
#include "tests/client/login/Newcomer.h"

namespace {

// Reduces the records to their IDs, so one comparison checks both which servers are listed and in
// what order.
std::vector<int> idsOf(const ServerCatalogue::Servers& servers) {
    std::vector<int> ids;
    for (const ServerRecord& server : servers) ids.push_back(server.serverID);
    return ids;
}

// Hands the list to the client past the servers, which works even while their replies are held.
// Roles are separated by #, their fields by slashes, and the number at the end is the index of the
// selected role.
void deliverCharacters(const char* list) {
    const auto message = SM_QueryCharAck::create();
    message->setCharInfo(list);
    MsgCenter::getInstance().deliverNetMsg(NetMsgID::SM_DB_QUERYCHR_ACK, message);
}

// Looks for the text anywhere in the address, so it may include part of the query.
int requestsFor(Player& player, std::string_view path) {
    return static_cast<int>(std::ranges::count_if(
        player.servers().httpRequests(), [&](const std::string& url) { return url.find(path) != url.npos; }));
}

TEST(ServerCatalogueRules, SortsGroupsAndRecommends) {
    ServerCatalogue::Servers servers = {{.serverID = 30, .serverDisplayID = 3, .serverGroupName = "b"},
                                        {.serverID = 10, .serverDisplayID = 1, .serverGroupName = "a"},
                                        {.serverID = 20, .serverDisplayID = 2, .serverGroupName = "a"}};
    ServerCatalogue plain(servers, 0);
    // Within group a the display IDs 1 and 2 decide the order, not the order of input. With no
    // server flagged, 30 is recommended, the one with the highest display ID.
    EXPECT_EQ(idsOf(plain.serverGroups().at(0).serverList), (std::vector{10, 20}));
    EXPECT_EQ(idsOf(plain.recommendedServerGroup()), std::vector{30});
    // The unknown area 99 is dropped, and the others keep the order of the answer: 30 before 10.
    plain.setMyServers(Json::parse(R"([{"areaid": 30, "level": 5}, {"areaid": 99}, {"areaid": 10}])"));
    EXPECT_EQ(idsOf(plain.myServersGroup()), (std::vector{30, 10}));

    servers[2].isRecommended = true;
    // Server 20 is in because it is flagged, 10 because it is passed as the second argument; 30 is
    // no longer needed as a substitute.
    EXPECT_EQ(idsOf(ServerCatalogue(servers, 10).recommendedServerGroup()), (std::vector{10, 20}));
}

TEST(CharacterListText, IsReadWhateverItHolds) {
    const CharacterList list("A/30/2/2#B/5/1/1#1");
    EXPECT_EQ(list.roles.at(0).lookNumber(), 4);
    // The index is counted from zero, so the 1 at the end selects the second role.
    EXPECT_EQ(list.roles.at(list.selected).Name, "B");

    // One field is not a number, one is missing, and index 7 points past the only role. The
    // selection must still be a valid index and the look fall back to 1.
    const CharacterList damaged("A/x/9#7");
    EXPECT_EQ(damaged.roles.at(damaged.selected).lookNumber(), 1);
    EXPECT_TRUE(CharacterList("0").empty());
}

using LoginScreens = AtLogin;

TEST_F(LoginScreens, TheChosenServerIsEnteredAndOfferedNextTime) {
    goTo("login/servers");
    tapText("1-初入云关");
    tap("Button_EnterGame");
    EXPECT_EQ(lastSent("CM_SELECT_SERVER")["AreaID"], 1);
    tap("Button_EnterGame");
    wait(1);

    // The relaunch shows that the choice was kept on the device and not just in memory.
    relaunch(StartAt::Login);
    goTo("login/enter");
    EXPECT_EQ(text("Text_ServerName"), "1-初入云关");
    tap("Button_ChangeServer");
    EXPECT_EQ(text("ListView_1/Text_Level"), "1级");
}

TEST_F(LoginScreens, TheBoardDecodesItsTextAndClosesItselfWithoutOne) {
    goTo("login/enter");
    // The content is encoded in layers: entities around the tags, and %5C for a backslash that in
    // turn escapes the slash. Only with all of them undone does the board read a/b.
    servers().web().interfere("getpackmessage",
                              {200, R"({"ret": 1, "content": "&lt;font size='20'&gt;a%5C/b&lt;/font&gt;"})"});
    tap("Button_GongGao");
    EXPECT_EQ(text("Rich_Info"), "a/b");
    tap("Button_OK");
    for (const char* body : {R"({"ret": 0, "content": "a"})", R"({"ret": 1, "content": ""})", "<html>"}) {
        servers().web().interfere("getpackmessage", {200, body});
        tap("Button_GongGao");
        EXPECT_FALSE(isShown("BillboardView")) << body;
    }
    servers().holdReplies();
    tap("Button_GongGao");
    // With the reply held back the board must give up by itself, within 10.1 seconds.
    wait(10.1);
    EXPECT_FALSE(isShown("BillboardView"));
}

TEST_F(LoginScreens, CreationRefusesSeparatorsAndEntersOnlyWithTheNameThatWasSent) {
    goTo("login/create-wizard");
    // The slash and # separate fields and roles in the character list, so a name that held one
    // would break the list apart.
    const char* refusals[][2] = {
        {"/", "角色名含有非法字符"}, {"甲#乙", "角色名含有非法字符"}, {"", "角色名不能为空"}};
    for (const auto& [name, reason] : refusals) {
        type("TextField_Name", name);
        tap("Button_EnterGame");
        EXPECT_TRUE(showsText(reason)) << name;
        tapText("确  定");
    }
    servers().holdReplies();
    type("TextField_Name", "甲");
    tap("Button_EnterGame");
    // Compares the whole list of requests, which also shows that none of the refused names was
    // sent.
    EXPECT_EQ(sent("CM_DB_CREATECHR"), std::vector{Json::object({{"CreateCharInfo", "甲/2/2"}})});
    // Changes the field after 甲 has been sent. A list without 甲 must not lead into the game, and
    // the later entry must use the name that was sent, not the one now in the field.
    tap("Button_RandomName");
    deliverCharacters("丙/1/1/1#0");
    EXPECT_FALSE(MainView::isShowLoadingView());
    servers().holdReplies(false);
    wait(1);
    EXPECT_EQ(lastSent("CM_SELECTCHR")["SelectCharInfo"], "甲");
}

TEST_F(LoginScreens, ATapWhileTheServerCreatesAsksForNothingMoreAndARefusalAllowsTheNext) {
    goTo("login/create-wizard");
    type("TextField_Name", "甲 乙");
    tap("Button_EnterGame");
    EXPECT_TRUE(showsText("不能含有空格"));
    tapText("确  定");

    type("TextField_Name", "甲");
    servers().holdReplies();
    tap("Button_EnterGame");
    tap("Button_EnterGame");
    // One request is for the name with the space, which was sent and refused by the server. The
    // other is for 甲: the second tap adds none while the answer is pending.
    EXPECT_EQ(sent("CM_DB_CREATECHR").size(), 2u);
    servers().holdReplies(false);
    ASSERT_TRUE(playIntoWorld(*this));
    EXPECT_EQ(lastSent("CM_SELECTCHR")["SelectCharInfo"], "甲");
    EXPECT_FALSE(showsText("该角色名已被使用"));
}

TEST_F(LoginScreens, TheWorldsFirstFrameReadsNoLayoutThatTheLoadingBarCouldHaveReadAhead) {
    goTo("login/create-role");
    tap("Button_EnterGame");
    std::set<std::string> readBefore;
    for (int step = 0; step < 600 && !UIRootView::getInstance(); ++step) {
        // Taken anew before each step, so when the loop ends it holds what was loaded just before
        // the step that opened the world. The difference below is what that single step read.
        readBefore = LayoutLibrary::getInstance().loadedFiles();
        wait(kStepSeconds);
    }
    ASSERT_TRUE(UIRootView::getInstance());
    std::vector<std::string> readThen;
    // Both ranges must be sorted for this algorithm.
    std::ranges::set_difference(LayoutLibrary::getInstance().loadedFiles(), readBefore,
                                std::back_inserter(readThen));
    EXPECT_EQ(readThen, std::vector<std::string>());
}

TEST_F(LoginScreens, LoadingNeverMovesBackAndClosesAfterItsDelay) {
    const auto request = LM_ShowLoading::create();
    request->setIsFake(true);
    MsgCenter& center = MsgCenter::getInstance();
    center.postLocalMsg(LocalMsgID::LM_SHOW_LOADING_VIEW, request);
    // Asking a second time must not stack a second loading view on the first.
    center.postLocalMsg(LocalMsgID::LM_SHOW_LOADING_VIEW, request);
    EXPECT_EQ(countOnRoot(ViewTag::LoadingViewTag), 1);

    // Percent, current step, step count and the value then shown. The second row reaches 60; the
    // third asks for 40 and is ignored because the bar never goes back. The fourth stays at 60
    // too, with one step of 200 done despite its 100 percent.
    const int cases[][4] = {
        {10, 5, 0, 10}, {10, 1, 2, 60}, {40, 0, 0, 60}, {100, 1, 200, 60}, {100, 0, 0, 100}};
    for (const auto& [percent, current, most, shown] : cases) {
        const auto progress = LM_LoadingProgress::create();
        progress->setPercent(percent);
        progress->setCurStep(current);
        progress->setMaxStep(most);
        center.postLocalMsg(LocalMsgID::LM_LOADING_PROGRESS, progress);
        EXPECT_EQ(find<ProgressBar>("Sprite_LoadingBar").getPercent(), shown);
    }
    center.postLocalMsg(LocalMsgID::LM_CLOSE_LOADING_VIEW);
    // The view closes between 0.9 and 1.1 seconds after the request, not at once.
    wait(0.9);
    EXPECT_TRUE(MainView::isShowLoadingView());
    wait(0.2);
    EXPECT_FALSE(MainView::isShowLoadingView());
    // A fake loading only shows the bar; it must not enter the game with a character.
    EXPECT_TRUE(sent("CM_SELECTCHR").empty());
}

using RootScene = InGame;

TEST_F(RootScene, TheCharacterDeletedIsTheOneSelectedWhenTheBoxOpened) {
    goTo("login/delete-role");
    // The new list arrives while the box is open and selects 乙. Confirming must still delete the
    // character the box was opened for.
    deliverCharacters("云中客/1/1/1#乙/1/2/2#1");
    tapText("确  定");
    EXPECT_EQ(lastSent("CM_DB_DELETECHR")["CharName"], kCharacterName);
}

TEST_F(RootScene, AReviewBuildSkipsCharacterSelection) {
    restart({.parameters = R"({"hotup": "false"})"});
    goTo("login/guest-form");
    for (const char* button : {"Button_QuickLogin", "Button_OK", "Button_EnterGame"}) tap(button);
    EXPECT_EQ(text("Text_Tip"), "正在加载本地资源，不消耗流量");
}

TEST_F(RootScene, EveryWayOutEndsOnOneLoginViewWithNothingOverItButWhy) {
    // Each way out comes with the message that explains it. A null message means that no box is
    // expected.
    const std::pair<Callback<>, const char*> waysOut[] = {
        {[] { MsgCenter::getInstance().deliverNetMsg(NetMsgID::SM_KICKOFF); },
         "你已被服务器请出游戏，请重新登录"},
        {[] { MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_RELOGIN); },
         nullptr},  // the player's choice
    };
    for (const char* stop : {"login/reconnect", "login/select-role", "login/rename"}) {
        for (const auto& [leave, why] : waysOut) {
            // The round before ended on the login view, so each pair of stop and way out starts
            // afresh.
            restart({});
            goTo(stop);
            leave();
            settle();
            EXPECT_FALSE(GameController::getInstance().isInGame()) << stop;
            EXPECT_EQ(countOnRoot(ViewTag::LoginViewTag), 1) << stop;
            EXPECT_EQ(countOnRoot(ViewTag::selectRolesViewTag), 0) << stop;
            if (why) {
                EXPECT_TRUE(showsText(why)) << stop;
                tapText("确  定");
            }
            // Once the explanation is confirmed no other box may remain, and the login button
            // below has to be usable.
            EXPECT_FALSE(tryFindText("确  定")) << stop;
            tap("Button_Login");
        }
    }
}

TEST_F(RootScene, APasswordChangeForgetsTheLastLogin) {
    push("MODULE_ID_UI PASSWORD_MODIFY");
    EXPECT_TRUE(showsText("密码已修改，请重新登录"));
    tapText("确  定");
    tap("Button_Login");
    EXPECT_TRUE(isShown("panel_haveAccount"));
    EXPECT_EQ(ShellState::getInstance().g_lastLoginUserAccountInfo, "");
}

TEST_F(RootScene, AForcedUpdateEndsTheClient) {
    goTo("login/forced-update");
    tapText("确  定");
    EXPECT_TRUE(Director::getInstance().hasEnded());
}

TEST_F(RootScene, ACharacterIsReportedAsCreatedOnlyOnce) {
    restart({.platform = Platform::Ios});
    for (int time = 0; time < 2; ++time)
        push("MODULE_ID_CLIENT_GUIDE 2", R"({"roleid": 9, "createtime": 1750000000, "IsNew": 1})");
    int created = 0;
    int loggedIn = 0;
    for (const Json& message : dynamic_cast<StandInShell&>(AppShell::getInstance()).messages()) {
        // The data comes either as an object or as JSON text, so both forms are brought to one
        // before the action is read.
        const Json data = message["data"].isText() ? Json::parse(message["data"].asText()) : message["data"];
        created += data["action"] == 1;
        loggedIn += data["action"] == 2;
    }
    // Both pushes carry IsNew 1 for the same role, yet only the first counts as a creation; logins
    // are reported repeatedly.
    EXPECT_EQ(created, 1);
    EXPECT_EQ(loggedIn, 3);
}

TEST_F(RootScene, AnAndroidShellHearsTheBackKeyAndItsLowMemoryWarningFreesTheLayouts) {
    restart({.platform = Platform::Android});
    auto& shell = dynamic_cast<StandInShell&>(AppShell::getInstance());
    pressKey(Key::Escape);
    EXPECT_EQ(shell.messages("onAction_hitBackKey").size(), 1u);

    // Measured before the warning, after which fewer than half of the files may remain. Opening
    // the gallery then shows that freed layouts are loaded again on demand.
    const size_t loaded = LayoutLibrary::getInstance().loadedFiles().size();
    shell.deliver("sys", "cb_lowMemory");
    settle();
    EXPECT_LT(LayoutLibrary::getInstance().loadedFiles().size(), loaded / 2);
    goTo("items/gallery");
}

TEST_F(RootScene, OnlyAReviewBuildHidesWhatTheServerFlags) {
    for (const bool review : {false, true}) {
        // The start parameter hotup decides: the same flag 0 hides the gold count when it is false
        // and changes nothing when it is true.
        restart({.parameters = Json::object({{"hotup", review ? "false" : "true"}})});
        push("MODULE_ID_UI UI_VISIBLE",
             Json::object({{"uiid", UI_VISIBLE_ID::UI_GAME_MONEY_WIDGET}, {"flag", 0}}));
        goTo("items/compose");
        EXPECT_EQ(isShown("lab_count_Gold"), !review);
    }
}

using RootServices = BeforeStart;

TEST_F(RootServices, TheProductListIsAskedForEveryTenSecondsUntilItIsReadable) {
    // Only the first two answers fail. One request by 9 seconds and three by 49 show the ten
    // second pause, and that asking stops after the first readable list.
    servers().web().interfere("getproductlist", {503}, 2);
    showLogin();
    wait(9);
    EXPECT_EQ(requestsFor(*this, "getproductlist"), 1);
    wait(40);
    EXPECT_EQ(requestsFor(*this, "getproductlist"), 3);
    EXPECT_FALSE(ShellState::getInstance().g_iapProductInfoTable.empty());
}

TEST_F(RootServices, OnlyAPhonesFirstRunIsReported) {
    showLogin();
    EXPECT_EQ(requestsFor(*this, "/gametrack"), 0);
    restart({.start = StartAt::Login, .platform = Platform::Android});
    // Relaunching on the same device must not report again, so the count stays at one.
    relaunch(StartAt::Login);
    EXPECT_EQ(requestsFor(*this, "/gametrack?method=installtrack&platform=android"), 1);
}

}  // namespace
