/*
 * Checks file lookup, file stamps, preferences, sounds and URL opening against real files. The
 * fixture makes a temporary folder the data folder, so that paths from dataPath land inside it and
 * a test can look at the disk itself. Preferences stay in memory until a step or a flush writes
 * them, so a test does one of these before it reads their file.
 */
#include <sys/stat.h>

#include "base/Log.h"
#include "base/Runtime.h"
#include "engine/services/Audio.h"
#include "engine/services/Browser.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"

namespace {

struct Files : testing::Test {
    Files() { files().setDataFolder(folder.path()); }
    static FileUtils& files() { return FileUtils::getInstance(); }
    // A failed ASSERT_TRUE leaves only this helper; the calling test goes on with the failure
    // recorded.
    void write(const std::string& name, std::string_view text) {
        ASSERT_TRUE(Disk::writeAtomically(files().dataPath(name), text));
    }
    // Drops the live instance and ends the frame before asking for another, so that later reads
    // come from the file, not from memory.
    UserDefault& reloadPreferences() {
        runtime.app().drop<UserDefault>();
        runtime.endFrame();
        return UserDefault::getInstance();
    }

    Disk::TemporaryFolder folder;
    Runtime runtime;
};

}  // namespace

TEST_F(Files, TheFrontSearchPathWinsAndNoNameEscapes) {
    write("back/things/a.txt", "back");
    write("back/things/deep/b.txt", "only");
    write("front/things/a.txt", "front");
    write("front/things/c.png", "");
    write("secret", "");
    files().addSearchPathInFront(files().dataPath("back"));
    files().addSearchPathInFront(files().dataPath("front"));

    EXPECT_EQ(files().read("things/a.txt"), "front");
    EXPECT_EQ(files().list("things", ".txt"),
              (std::vector<std::string>{"things/a.txt", "things/deep/b.txt"}));
    // The file "secret" exists one level above both search paths, so a lookup that merely joined
    // the names would find it. An absolute path and a folder are refused too.
    for (const std::string& name : std::vector<std::string>{"../secret", "things/../../secret",
                                                            files().dataPath("secret"), "things", ""}) {
        EXPECT_FALSE(files().exists(name)) << name;
    }
    EXPECT_TRUE(files().list("..").empty());
}

TEST_F(Files, StampsTakenTogetherAreThoseOfEachAlone) {
    write("theme/a.json", "{}");
    write("theme/deep/b.json", "{\"b\": 1}");
    const std::string theme = files().dataPath("theme");
    // A nested file, the folder itself, a missing name and a subfolder, unsorted: each stamp must
    // stand at the index of its name.
    const std::vector<std::string_view> names{"deep/b.json", ".", "gone.json", "a.json", "deep"};
    const std::vector<std::optional<Disk::Stamp>> stamps = Disk::stampsOf(theme, names);
    ASSERT_EQ(stamps.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(stamps[i], Disk::stampOf(theme + "/" + std::string(names[i]))) << names[i];
    EXPECT_FALSE(stamps[2]);
    EXPECT_EQ(stamps[0]->size, 8);
    EXPECT_EQ(Disk::stampsOf(theme + "/gone", names), std::vector<std::optional<Disk::Stamp>>(names.size()));
}

TEST_F(Files, PreferencesAreWrittenByTheNextStepForTheUserAlone) {
    UserDefault::getInstance().setStringForKey("名字", "007");
    // Stored as false and read back with a default of true, so that a lost value would show.
    UserDefault::getInstance().setBoolForKey("muted", false);
    runtime.step();

    struct stat status {};
    ASSERT_EQ(stat(files().dataPath("preferences.json").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(reloadPreferences().getStringForKey("名字"), "007");
    EXPECT_FALSE(UserDefault::getInstance().getBoolForKey("muted", true));
    EXPECT_EQ(Disk::list(folder.path()).size(), 1u);
}

TEST_F(Files, ANewDataFolderAndItsLogAreTheUsersAlone) {
    // Under this mask a plain creation gives 0755 and 0644, so the stricter modes below must be
    // asked for. The mask belongs to the whole process and is restored before the checks.
    const mode_t former = umask(022);
    const std::string made = folder.path() + "/made/data";
    ASSERT_TRUE(files().setDataFolder(made));
    Log::setFile(files().dataPath("client.log"));
    Log::info("a line");
    Log::setFile("");
    umask(former);

    const auto modeOf = [](const std::string& path) {
        struct stat status {};
        return stat(path.c_str(), &status) == 0 ? status.st_mode & 0777 : 0u;
    };
    EXPECT_EQ(modeOf(made), 0700u);
    EXPECT_EQ(modeOf(made + "/client.log"), 0600u);
}

TEST_F(Files, DamagedPreferencesAreSetAsideNotOverwritten) {
    // The first is cut off midway; the second is valid JSON, but an array. The second must get a
    // backup name of its own, or it would replace the first.
    for (const char* damaged : {"{\"first", "[2]"}) {
        write("preferences.json", damaged);
        reloadPreferences().setIntegerForKey("runCount", 1);
        EXPECT_TRUE(UserDefault::getInstance().flush());
    }
    EXPECT_EQ(Disk::read(files().dataPath("preferences.json.damaged")), "{\"first");
    EXPECT_EQ(Disk::read(files().dataPath("preferences.json.damaged2")), "[2]");
}

TEST_F(Files, OnlySoundsThatExistReachTheDevice) {
    struct Device : AudioDevice {
        void playEffect(const std::string&, float) override { calls += "effect "; }
        void playMusic(const std::string&, bool) override { calls += "music "; }
        void stopMusic() override { calls += "stop "; }
        void setMusicVolume(float) override {}
        std::string calls;
    };
    write("sound/here.mp3", "");
    files().addSearchPathInFront(folder.path());
    const auto device = make<Device>();
    Audio& audio = Audio::getInstance();
    audio.setDevice(device);

    // Six requests leave four calls: the sound that exists gives effect, then stop and music; the
    // missing one gives only a stop, and repeating the same music adds nothing.
    for (const char* name : {"sound/here.mp3", "sound/missing.mp3"}) {
        audio.playEffect(name);
        audio.playMusic(name);
        audio.playMusic(name);
    }
    EXPECT_EQ(device->calls, "effect stop music stop ");
}

TEST(Browser, OpensOnlyWebAddressesAndNamedSchemes) {
    const Runtime runtime;
    // The market scheme is refused here because the caller names no extra scheme; below, the same
    // scheme passes once it is listed.
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "-x", "", "http://a.example/\n", "market://x"}) {
        EXPECT_FALSE(openURL(url)) << url;
    }
    EXPECT_TRUE(openURL("HTTPS://a.example/?q=1"));
    EXPECT_TRUE(openURL("market://details?id=x", {"market"}));
    EXPECT_EQ(Browser::getInstance().opened().size(), 2u);
}
