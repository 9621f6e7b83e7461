/*
 * Checks that preferences are stored per character and survive a restart of the program. Values
 * pass through a JSON entry named after the character, so they can be read and written once a
 * character has entered. Relaunching drops what is in memory, and what is read afterwards comes
 * from storage.
 */
#include "app/Game_UserDefault.h"
#include "engine/services/UserDefault.h"
#include "tests/client/Fixtures.h"

using CharacterPreferences = InGame;

TEST_F(CharacterPreferences, BelongToOneCharacterAndOutlastTheProgram) {
    Game_UserDefault::set("levels", Json::array({1}));
    Json levels = Game_UserDefault::get("levels");
    levels.push(2);
    Game_UserDefault::set("levels", levels);
    Game_UserDefault::setBlackList("甲", Json::object({{"name", "甲"}}));
    Game_UserDefault::setBlackList("乙", Json::object({{"name", "乙"}}));
    // A null record removes the name, so 乙 alone is left after the restart.
    Game_UserDefault::setBlackList("甲", Json());

    relaunch(StartAt::Login);
    // At the login screen no character is known, so the value is dropped and the read gives its
    // default.
    Game_UserDefault::set("levels", "nobody's");
    EXPECT_EQ(Game_UserDefault::get("levels", 7), 7);
    enterGame("青衫");
    EXPECT_EQ(Game_UserDefault::get("levels", 7), 7);

    relaunch(StartAt::Game);
    EXPECT_EQ(Game_UserDefault::get("levels").dump(), "[1,2]");
    EXPECT_EQ(Game_UserDefault::blackList().dump(), R"({"乙":{"name":"乙"}})");
}

TEST_F(CharacterPreferences, AnUnreadableEntryIsReplacedByTheNextChange) {
    const std::string entry = std::string("playerInfo_") + kCharacterName;
    // The text breaks off in the middle of a key and cannot be parsed; reading falls back to
    // defaults, and the next set writes a whole entry over it.
    UserDefault::getInstance().setStringForKey(entry, "{\"hitFlyShoes");
    relaunch(StartAt::Game);
    EXPECT_EQ(Game_UserDefault::get("hitFlyShoes", false), false);
    Game_UserDefault::set("hitFlyShoes", true);
    EXPECT_EQ(Json::parse(UserDefault::getInstance().getStringForKey(entry))["hitFlyShoes"], true);
}
