/*
 * Works through the settings window: switches and thresholds that must be stored, the account
 * query handed to a web page, and the ways out of the game. Results are read from the widgets,
 * from the stored settings or from which view MainView holds. Several tests alter shared
 * singletons or the sandbox's servers before opening a page or tapping, so that the page works
 * with the altered values.
 */
#include "app/Config.h"
#include "app/Const.h"
#include "app/ServerConfig.h"
#include "app/ShellState.h"
#include "app/views/stage/MainView.h"
#include "core/GameController.h"
#include "core/LocalSettingMgr.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/WebView.h"
#include "tests/client/Fixtures.h"

using Setting = InGame;

TEST_F(Setting, SwitchesOutlastTheWindowAndTheServersOneIsItsOwn) {
    goTo("setting/basic");
    // The title switch starts on and the other off, so one tap each must leave them reversed after
    // reopening; the untouched third stays off.
    tap("Button_ShowTitle");
    tap("Button_NotReceive");
    closeAll();
    goTo("setting/basic");
    EXPECT_FALSE(find<CheckBox>("CheckBox_ShowTitle").isSelected());
    EXPECT_TRUE(find<CheckBox>("CheckBox_NotReceive").isSelected());
    EXPECT_FALSE(find<CheckBox>("CheckBox_AutoBuyDrug").isSelected());
}

TEST_F(Setting, AThresholdIsStoredOnReleaseAndStaysInRange) {
    const LocalSettingMgr& settings = LocalSettingMgr::getInstance();
    goTo("setting/protection");
    // While the finger is down the stored value is still 60; only letting go may write it.
    press("Node_AutoUseHPDrug/Slider");
    EXPECT_EQ(settings.getAutoUseHPDrugHPPercent(), 60);
    release();
    // The drag overshoots the slider's end, and the tap on the plus button must not lift the value
    // past 99.
    drag("Node_AutoUseHPDrug/Slider", {200, 0});
    tap("Node_AutoUseHPDrug/Button_Add");
    EXPECT_EQ(text("Node_AutoUseHPDrug/Text_1"), "生命低于99%");
    EXPECT_EQ(settings.getAutoUseHPDrugHPPercent(), 99);
}

TEST_F(Setting, TheAccountQueryEscapesOnlyTheAmpersand) {
    // The id contains an ampersand, an equals sign, a space and a percent sign, to show which of
    // them gets escaped.
    ShellState::getInstance().g_lastLoginUserAccountInfo = R"({"uniqueID": "7&areaid=9 %", "serverID": 2})";
    goTo("setting/personal");
    // Fixes the time stamp at 55 so that the decoded query can be compared as a whole.
    servers().web().interfere(
        "gettimestamp",
        sandbox::WebResponse::json(Json::parse(R"({"ret": 1, "content": {"timestamp": 55}})")));
    push("MODULE_ID_UI PHONE_BIND", R"({"phone": "13800000000"})");
    tapText("解除绑定");
    wait(0.2);

    const std::string path = "/game/unbindphone?pack=";
    const std::string url = find<WebView>("web").getURL();
    ASSERT_NE(url.find(path), std::string::npos);
    const std::string pack = url.substr(url.find(path) + path.size());
    // Only the ampersand turns into %26, so "areaid=9" stays part of the id and the real areaid is
    // the serverID, 2.
    EXPECT_EQ(GameController::decodeWithBase64AndDes(pack, Config::getInstance().g_serverConfigDESKey),
              "userid=7%26areaid=9 %&rolename=云中客&time=55&areaid=2");
    EXPECT_FALSE(showsText(pack));
}

TEST_F(Setting, ASilentServerFreesTheScreen) {
    goTo("setting/personal");
    servers().holdReplies();
    tap("Button_Feedback");
    // Just over ten seconds is enough for the wait to be given up, both here and for the change of
    // character.
    wait(10.6);
    EXPECT_TRUE(showsText("请求服务器时间戳超时"));
    tap("Button_ChangeChar");
    wait(10.6);
    EXPECT_FALSE(isShown("spinner"));

    // The late time stamp opens nothing, but the server has let the character go after all.
    servers().holdReplies(false);
    wait(0.5);
    EXPECT_FALSE(isShown("web"));
    EXPECT_FALSE(MainView::getInstance()->isInGame());
    EXPECT_TRUE(MainView::getInstance()->getChildByTag(ViewTag::selectRolesViewTag));
}

TEST_F(Setting, AChannelLoginHasItsOwnLogoutAndNoAccountPages) {
    ServerConfig::getInstance().LOGIN_TYPE = AuthType{-1};
    ShellState::getInstance().g_isHaveLogoutButton = true;
    goTo("setting/basic");
    tap("Button_Logout");
    EXPECT_TRUE(showsText("是否注销本次登录？"));
    tapText("取  消");
    tap("tab_4");
    EXPECT_FALSE(isShown("Button_Bind") || isShown("Button_Logout"));
    // With the account buttons gone, the remaining button takes the middle, level with the phone
    // row's centre.
    EXPECT_EQ(find("Button_ChangeChar").getWorldBox().center().x,
              find("Node_PhoneBind").getWorldBox().center().x);
}

TEST_F(Setting, LoggingOutEndsAtTheLogin) {
    goTo("setting/personal");
    tap("Button_Logout");
    EXPECT_FALSE(MainView::getInstance()->isInGame());
    EXPECT_TRUE(MainView::getInstance()->getChildByTag(ViewTag::LoginViewTag));
}
