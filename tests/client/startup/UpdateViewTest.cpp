/*
 * Runs the update screen against local web servers, from the request for the parameters through
 * the patch list and packages to the hand-over to the game. Patches are published, or replies
 * disturbed, before the screen starts; the tests then press the dialog's buttons and look at the
 * captions, the request log and the files on disk. A failed step stops at a dialog, and its retry
 * resumes from that step. Installed patches lie in the update folder with their version, which is
 * how progress outlasts a relaunch.
 */
#include "app/Config.h"
#include "app/ServerConfig.h"
#include "app/ShellState.h"
#include "app/views/stage/MainView.h"
#include "core/GameController.h"
#include "core/LocalSettingMgr.h"
#include "core/platform/StandInShell.h"
#include "engine/services/Browser.h"
#include "engine/services/FileUtils.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/ProgressBar.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kParameters = "clientinfo2";

struct UpdateScreen : BeforeStart {
    sandbox::WebServices& web() { return servers().web(); }
    static FileUtils& files() { return FileUtils::getInstance(); }

    void start() {
        // Whatever has to be in place for the first request must be set before this, since the
        // waiting second is enough for a small update to finish.
        showUpdateScreen();
        wait(1);
    }
    void choose(const char* caption) {
        tapText(caption);
        wait(1);
    }
    int requests(std::string_view piece) {
        // Counts the addresses that contain the piece, so "patch.zip" covers the packages of every
        // version and a longer piece narrows it to one. The log carries on across a relaunch.
        return std::ranges::count_if(servers().httpRequests(), [&](const std::string& url) {
            return url.find(piece) != std::string::npos;
        });
    }
    // The main view exists once the update screen has given way to the game.
    static bool handedOver() { return MainView::getInstance() != nullptr; }
    static std::string storedVersion() {
        // An empty string means that no patch has been stored yet.
        return Disk::read(files().dataPath("update/version.txt")).value_or("");
    }
};

}  // namespace

TEST_F(UpdateScreen, AChainOfThreeResumesAtTheFailedPackageAndOutlastsARestart) {
    const std::string backdrop = R"(<node><text name="lab_patched" text="新的一年"/></node>)";
    web().publish({"1.0.1001", {{"data/note.txt", "first"}}});
    web().publish({"1.0.1002", {{"layouts/startup/backdrop.xml", backdrop}}});
    web().publish({"1.0.1003", {{"data/note.txt", "third"}}});
    // Disturbs the second package once; the next request for it gets the real file.
    web().interfere("1.0.1002/patch.zip");

    start();
    EXPECT_EQ(text("lab_title"), "更新异常，请检查网络环境！[1.0.1002]\n");
    EXPECT_EQ(text("lab_version"), "版本号：1.0.1001");
    // The first package counts as installed although the chain broke after it, so the retry begins
    // at 1.0.1002.
    EXPECT_EQ(storedVersion(), "1.0.1001");

    choose("重试");
    EXPECT_TRUE(handedOver());
    EXPECT_EQ(storedVersion(), "1.0.1003");
    EXPECT_EQ(requests("1.0.1001/patch.zip"), 1);
    EXPECT_EQ(requests(kParameters), 2);  // a fresh pass follows the packages

    relaunch(StartAt::Update);
    // The patched layout is on the update screen itself, before this run has finished its check,
    // so stored patches are in force from the start.
    EXPECT_EQ(text("lab_patched"), "新的一年");
    wait(1);
    EXPECT_TRUE(handedOver());
    EXPECT_EQ(Config::getInstance().GAMEVERSION, "1.0.1003");
    EXPECT_EQ(files().read("data/note.txt"), "third");
    // 1.0.1001 and 1.0.1003 were fetched once and 1.0.1002 twice, which makes four; the relaunch
    // fetched none.
    EXPECT_EQ(requests("patch.zip"), 4);
}

TEST_F(UpdateScreen, APatchedPictureReplacesOneThatWasAlreadyShown) {
    // A plain bitmap of 2 by 1 pixels. The screen has already shown this picture, so a width of 2
    // proves that the remembered one was let go.
    web().publish({"1.0.1001", {{"image/waiting.png", "P1 2 1 0 1\n"}}});
    start();
    ASSERT_TRUE(handedOver());
    EXPECT_EQ(Theme::getInstance().picture("image/waiting.png")->size.width, 2);
}

TEST_F(UpdateScreen, ShowsADownloadsProgressAndGivesUpOnAStalledOne) {
    web().publish({"1.0.1001", {{"data/note.txt", "first"}}});
    // The download stops half-way without an error, which is why the bar stands near 50 and just
    // the passing time can end it.
    servers().stall("patch.zip");
    start();
    EXPECT_EQ(text("lab_version"), "版本号：1.0.1000");
    EXPECT_EQ(text("lab_pro"),
              fmt::format("下载进度: {}%", static_cast<int>(find<ProgressBar>("bar").getPercent())));
    EXPECT_NEAR(find<ProgressBar>("bar").getPercent(), 50, 1);
    wait(30);
    EXPECT_TRUE(showsText("更新异常"));
}

TEST_F(UpdateScreen, EveryBadParameterReplyWaitsOnTheDialog) {
    // Encrypted with the right key and readable, but a list where an object is needed, so it fails
    // at the last step of decoding.
    const std::string notAnObject =
        GameController::encodeWithDesAndBase64("[1]", Config::getInstance().g_serverConfigDESKey);
    // The replies fail one step later each time: the status, the JSON, the result code, the
    // missing data, the decryption, the type of the content.
    const sandbox::WebResponse replies[] = {{500},
                                            {200, "<html>"},
                                            {200, R"({"ret":0})"},
                                            {200, R"({"ret":1})"},
                                            {200, R"({"ret":1,"data":"AAAAAAAAAAA="})"},
                                            {200, Json::object({{"ret", 1}, {"data", notAnObject}}).dump()}};
    // Starting offline brings up the dialog, so each reply in the loop can be tried by pressing
    // retry.
    servers().setOffline();
    start();
    servers().setOffline(false);
    for (const sandbox::WebResponse& reply : replies) {
        web().interfere(kParameters, reply);
        choose("重试");
        EXPECT_EQ(text("lab_title"), "网络异常！") << reply.body;
        EXPECT_FALSE(isShown("img_waiting"));
    }
    // Six replies and the attempt made offline give seven requests, so no reply was retried
    // without the player.
    EXPECT_EQ(requests(kParameters), std::ssize(replies) + 1);
    choose("重试");
    EXPECT_TRUE(handedOver());
}

TEST_F(UpdateScreen, TheShellsPackageIdIsAskedForAndBecomesTheChannel) {
    // "beta" is no number, so the default 905 is used for the request as well as for the channel.
    for (const auto& [answer, packageID] : {std::pair{"906", 906}, {"beta", 905}}) {
        restart({.start = StartAt::Nothing, .platform = Platform::Android});
        // The shell is asked while the address of the first request is built, so the answer must
        // be set before the start.
        static_cast<StandInShell&>(AppShell::getInstance()).setAppConfig("app", "game_packageID", answer);
        start();
        EXPECT_EQ(requests(fmt::format("/game/clientinfo2/?version=1.0.110&packageid={}", packageID)), 1);
        EXPECT_EQ(ServerConfig::getInstance().CHANNEL_ID, packageID);
    }
}

TEST_F(UpdateScreen, RetryingAnInvalidVersionFetchesTheParametersAgain) {
    // Four parts do not make a valid version. The retry must ask the server again, as the
    // parameters in hand would fail the same way; 1.0.999 is older than the installed 1.0.1000 and
    // needs no download.
    web().parameters.set("version", "1.0.1000.1");
    start();
    EXPECT_EQ(text("lab_title"), "最新版本异常！");
    web().parameters.set("version", "1.0.999");
    choose("重试");
    EXPECT_TRUE(handedOver());
}

TEST_F(UpdateScreen, ANewAppIsOpenedOnlyAtAWebOrStoreAddress) {
    for (const auto& [address, opened] :
         {std::pair{"https://get.example/app", 1u}, {"market://details?id=x", 1u}, {"file:///bin/sh", 0u}}) {
        // A change in the second part of the version calls for a new app and not for patches, so
        // the dialog offers the install address.
        restart({.start = StartAt::Nothing,
                 .parameters = Json::object({{"version", "1.1.0"}, {"installurl", address}})});
        start();
        choose("前往");
        EXPECT_EQ(Browser::getInstance().opened().size(), opened) << address;
        // The game ends in each case, also when the address is refused and no browser opens.
        EXPECT_TRUE(Director::getInstance().hasEnded());
    }
}

TEST_F(UpdateScreen, AsksBeforeTheFirstUpdateWhenTheBuildSaysSo) {
    for (const bool accept : {true, false}) {
        restart({.start = StartAt::Nothing});
        Config::getInstance().GAME_IS_FRIST_UPDATE = true;
        web().publish({"1.0.1001", {{"data/note.txt", "first"}}});
        start();
        // Until the player has chosen, not even the patch list is requested.
        EXPECT_EQ(requests("project.txt"), 0);
        choose(accept ? "更新" : "退出");
        EXPECT_EQ(handedOver(), accept);
        EXPECT_EQ(Director::getInstance().hasEnded(), !accept);
    }
}

TEST_F(UpdateScreen, ABadPatchListOrPackageStoresNothing) {
    web().publish({"1.0.1001", {{"data/note.txt", "first"}}});
    // The first body is an object in place of a list, the second names a package path that climbs
    // out of its folder, and the third is no archive.
    const struct {
        const char *path, *body, *message;
    } cases[] = {
        {"project.txt", R"({"version":"1.0.1001"})", "查询异常，请检查网络环境！[1000]\n"},
        {"project.txt", R"([{"version":"1.0.1001","assets":{"../1.0.1001/patch.zip":1}}])", "更新异常"},
        {"patch.zip", "not a zip", "更新异常"},
    };
    for (const auto& c : cases) {
        relaunch(StartAt::Nothing);
        web().interfere(c.path, {200, c.body});
        start();
        EXPECT_TRUE(text("lab_title").starts_with(c.message)) << c.body;
        // Nothing may remain in the folder, not even a version file, or the next start would build
        // on a broken patch.
        EXPECT_EQ(Disk::list(files().dataPath("update")).size(), 0u);
    }
}

TEST_F(UpdateScreen, ANewestVersionOutOfReachLoadsTheGame) {
    web().parameters.set("version", "1.0.1005");
    start();
    EXPECT_TRUE(handedOver());
    // No package was installed, so no fresh pass follows and the parameters are fetched once.
    EXPECT_EQ(requests(kParameters), 1);
}

TEST_F(UpdateScreen, ReviewModeSkipsTheCheckAndPutsItsResourcesFirst) {
    for (const bool hasInfoFile : {false, true}) {
        // With updates switched off the version is not compared, otherwise 9.0.0 would ask for a
        // new app.
        restart({.start = StartAt::Nothing, .parameters = R"({"hotup": "false", "version": "9.0.0"})"});
        Config& config = Config::getInstance();
        if (hasInfoFile) {
            config.gameResInfoFile = "res.info";
            Disk::writeAtomically(files().dataPath("shipped/res.info"),
                                  GameController::encodeWithDesAndBase64(R"({"tar_review":"audit"})",
                                                                         config.reviewResourceKey));
            // The encrypted file has to be found by name through the search paths, so its folder
            // is added before the screen starts.
            files().addSearchPathInFront(files().dataPath("shipped"));
        }
        start();
        EXPECT_TRUE(handedOver());
        EXPECT_TRUE(ShellState::getInstance().g_isForRevision);
        EXPECT_EQ(LocalSettingMgr::getInstance().getConfig(1), 1);
        // The folder is the one named in the file, or revision/res without a file. It stands
        // before the patches, so its files win over patched ones of the same name.
        EXPECT_TRUE(files().searchPaths()[0].ends_with(hasInfoFile ? "/audit" : "/revision/res"));
        EXPECT_TRUE(files().searchPaths()[1].ends_with("/update"));
    }
}
