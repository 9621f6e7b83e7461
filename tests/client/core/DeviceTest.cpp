/*
 * Checks what the core keeps and does on the device: ciphers, stored accounts and settings, error
 * reports, sound switches and the word filter. The cipher tests need no client, the storage and
 * error tests build clients of their own to choose the data folder or the platform, and the rest
 * use the shared fixture.
 */
#include "CoreFixture.h"
#include "core/AudioManager.h"
#include "core/Crypto.h"
#include "core/GameController.h"
#include "core/KeyWordFilter.h"
#include "core/LocalSettingMgr.h"
#include "core/platform/StandInShell.h"
#include "engine/services/Audio.h"
#include "engine/services/FileUtils.h"

namespace {

using enum ELocalSettingType;

TEST(Crypto, MatchesPublishedVectors) {
    // RFC 1321
    EXPECT_EQ(Crypto::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Crypto::md5("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    // RFC 4648
    for (const auto& [plain, text] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Crypto::toBase64(plain), text);
        EXPECT_EQ(Crypto::fromBase64(text), plain);
    }
    // FIPS 81, table B1; a block of padding follows.
    const std::string cipher = Crypto::encryptDes("Now is the time ", "\x01\x23\x45\x67\x89\xab\xcd\xef");
    // The sixteen characters are two blocks of 8 bytes, each enciphered by itself under the same
    // key.
    EXPECT_EQ(cipher.substr(0, 16), "\x3f\xa4\x0e\x8a\x98\x4d\x48\x15\x6a\x27\x17\x87\xab\x88\x83\xf9");
    EXPECT_EQ(cipher.size(), 24U);
}

TEST(Crypto, WhatDoesNotDecodeGivesTheEmptyText) {
    const std::string text = GameController::encodeWithDesAndBase64("订单=1", "12345678");
    EXPECT_EQ(GameController::decodeWithBase64AndDes(text, "12345678"), "订单=1");
    EXPECT_EQ(GameController::decodeWithBase64AndDes(text, "otherkey"), "");
    // "Zg==" is sound Base64, but its single byte is no whole cipher block of 8; "Zm9" lacks its
    // fourth character, and "?!?!" lies outside the alphabet.
    for (const char* damaged : {"", "=", "Zg==", "Zm9", "?!?!"}) {
        EXPECT_EQ(GameController::decodeWithBase64AndDes(damaged, "12345678"), "") << damaged;
    }
}

TEST(Device, AccountsAndSettingsOutlastTheClientAndNoPasswordLiesInTheClear) {
    const Disk::TemporaryFolder folder;
    const std::string account = R"({"password":"hunter22"})";
    {
        // The inner scope ends this client before the folder is searched and opened again, so what
        // is read below comes from the disk and not from memory.
        Client client({.dataFolder = folder.path()});
        GameController::getInstance().setLastLoginUserAccountInfo(account);
        LocalSettingMgr::getInstance().setSelected(false, eLocalSetting_showTitle);
        LocalSettingMgr::getInstance().setPercent(eLocalSetting_autoUseHPDrug, 37);
    }
    for (const std::string& name : Disk::list(folder.path())) {
        EXPECT_EQ(Disk::read(folder.path() + '/' + name)->find("hunter22"), std::string::npos) << name;
    }
    {
        Client client({.dataFolder = folder.path()});
        EXPECT_EQ(GameController::getInstance().getLastLoginUserAccountInfo(), account);
        EXPECT_FALSE(LocalSettingMgr::getInstance().getIsShowTitle());
        EXPECT_EQ(LocalSettingMgr::getInstance().getAutoUseHPDrugHPPercent(), 37);
    }
    // The stored account can be read only with this key file; without it the account comes back
    // empty and no error is raised.
    Disk::remove(folder.path() + "/device.key");
    Client client({.dataFolder = folder.path()});
    EXPECT_EQ(GameController::getInstance().getLastLoginUserAccountInfo(), "");
}

TEST(Device, AnErrorIsShownOnWindowsAndReportedOnPhones) {
    for (const Platform platform : {Platform::Android, Platform::Ios, Platform::Windows, Platform::Mac}) {
        SCOPED_TRACE(platformName(platform));
        const auto shell = make<StandInShell>(platform);
        Client client({.shell = shell});
        protect([] { throw Error("a broken handler"); });

        const auto report = Disk::read(FileUtils::getInstance().dataPath("last-error.txt"));
        // A missing report counts as an empty one. The phones run first, so the desktops pass only
        // if their data folder holds no report from an earlier round.
        EXPECT_EQ(report.value_or("").starts_with("a broken handler"), isPhone());
        // The Mac gets neither a report nor a box.
        ASSERT_EQ(shell->messageBoxes().size(), platform == Platform::Windows ? 1U : 0U);
        for (const auto& box : shell->messageBoxes()) EXPECT_EQ(box.title, "Traceback");
    }
}

TEST_F(Core, TheSoundSwitchesHoldAndMusicResumes) {
    LocalSettingMgr& settings = LocalSettingMgr::getInstance();
    AudioManager::getInstance().playBackgroundMusic("sound/town.mp3");
    settings.setSelected(false, eLocalSetting_openMusic);
    settings.setSelected(false, eLocalSetting_openSoundEffect);
    // Played while its switch is off, the effect is dropped and leaves no trace in the recent
    // ones.
    AudioManager::getInstance().playSoundEffect("sound/104.mp3");
    EXPECT_EQ(Audio::getInstance().music(), "");
    EXPECT_TRUE(Audio::getInstance().recentEffects().empty());
    // The track's name outlives the silence: switching on resumes it without another
    // playBackgroundMusic().
    settings.setSelected(true, eLocalSetting_openMusic);
    EXPECT_EQ(Audio::getInstance().music(), "sound/town.mp3");
}

TEST_F(Core, ChoosingTheDrugOfTheHudButtonIsAnnounced) {
    LocalSettingMgr& settings = LocalSettingMgr::getInstance();
    listener->onLocal(LocalMsgID::LM_MANUAL_USE_DRUG_CHANGED, note("drug"));
    settings.setDropDownListIndex(eLocalSetting_manualUseHPDrug, 1);
    // Index 99 is past the options, so it is neither stored nor announced: one word is heard and
    // the item stays that of index 1.
    settings.setDropDownListIndex(eLocalSetting_manualUseHPDrug, 99);
    EXPECT_EQ(heard, Words{"drug"});
    EXPECT_EQ(settings.getManualUseHPDrugItemID(), 104);
    EXPECT_EQ(settings.getSettingConfig(eLocalSetting_manualUseHPDrug).getOptionDescVec().at(1),
              "回春散（特）");
}

TEST_F(Core, ForbiddenWordsAreStarredByCharacter) {
    FileUtils& files = FileUtils::getInstance();
    Disk::writeAtomically(files.dataPath("words.txt"), "外挂\r\n\r\n挂机器\nBot\n");
    // The folder must be searched before the bare name is loaded, or the list just written would
    // not be the first one found.
    files.addSearchPathInFront(files.dataFolder());
    KeyWordFilter::getInstance().loadKeyWordInfo("words.txt");
    // "外挂" and "挂机器" overlap in "挂", so the four characters they cover together become four stars,
    // one for each character and not for each byte. "Bot" matches in any case, "外套" shares only
    // its first character with a listed word and stays, and the list's blank line matches nothing.
    EXPECT_EQ(KeyWordFilter::getInstance().filter("卖外挂机器, bOT和外套"), "卖****, ***和外套");
}

}  // namespace
