#include <map>

#include "app/views/bosses/BossRows.h"
#include "engine/widgets/Sprite.h"
#include "tests/client/Fixtures.h"
#include "tests/client/Recipes.h"
#include "tests/harness/LocalServers.h"

namespace {

/// The name that a portrait's drawing is of, from its title.
std::string drawnName(const Recipes& recipes, const std::string& picture) {
    const std::string file = recipes.record(picture)["svg"].asText();
    if (file.empty()) return {};
    const std::string art = Disk::read(FileUtils::shippedFolder() + "/theme/" + file).value_or("");
    const size_t open = art.find("<title>");
    const size_t close = art.find("</title>");
    if (open == std::string::npos || close == std::string::npos) return {};
    return art.substr(open + 7, close - open - 7);
}

/// A boss's own name: a copy of a boss ("·分身") is drawn as the boss.
std::string ownName(std::string name) {
    return name.substr(0, name.find("·"));
}

struct BossList {
    const char* table;
    const char* floors;  // the list's boss lists by floor, or none
    const char* name;
    const char* picture;
};

constexpr BossList kLists[] = {
    {"worldBosses", nullptr, "ShowName", "BossPic"}, {"undergroundFloors", "bosses", "BossName", "BossPic"},
    {"demonBosses", nullptr, "ShowName", "BossPic"}, {"heroBosses", nullptr, "ShowName", "BossPic"},
    {"petBosses", nullptr, "ShowName", "BossPic"},   {"randomBosses", nullptr, "bossname", "bosspic"},
    {"parkBosses", nullptr, "MonName", "HeadIcon"},  {"zlFloors", "bosses", "BossName", "BossPic"},
    {"sxFloors", "bosses", "BossName", "BossPic"},   {"tzFloors", "bosses", "BossName", "BossPic"},
};

using BossPortraits = InGame;

}  // namespace

TEST_F(BossPortraits, EveryNamedBossShowsTheFigureDrawnForItsNameOnEveryPage) {
    const Recipes recipes;
    std::vector<std::pair<std::string, std::string>> shown;  // a name and its picture, as every page has them
    const Json data = LocalServers::content()->scenarios.findArea("bosses")->data;
    for (const BossList& list : kLists) {
        std::vector<Json> bosses;
        for (const Json row : data[list.table]) {
            if (!list.floors)
                bosses.push_back(row);
            else
                for (const Json boss : row[list.floors]) bosses.push_back(boss);
        }
        ASSERT_FALSE(bosses.empty()) << list.table;
        for (const Json& boss : bosses)
            shown.emplace_back(boss[list.name].asText(),
                               bossPicture(boss[list.picture], "image/textures/campaignBOSS/"));
    }
    // The dice board's bosses name their picture by number.
    for (const Json boss : LocalServers::content()->scenarios.findArea("wheels")->data["rmBosses"])
        shown.emplace_back(boss["sparam"].asText(),
                           fmt::format("ui_bosspark_boss_{}.png", boss["nparam1"].asInt()));
    // The guild's bosses are drawn by their place in the guild's list.
    int stage = 0;
    for (const Json boss : LocalServers::content()->scenarios.findArea("guild")->data["bossNames"])
        shown.emplace_back(boss.asText(),
                           fmt::format("image/textures/guild/ui_guild_boss_ditu_{}.png", ++stage));
    goTo("bosses/cross");
    const std::string title = text("lab_boss");
    shown.emplace_back(title.substr(title.find("·") + std::string("·").size()),
                       find<Sprite>("img_boss").getPictureName());
    closeAll();
    settle();
    goTo("wheels/dice-dialog");
    shown.emplace_back(text("lab_bossName"), find<Sprite>("img_boss").getPictureName());

    // Pictures of two names may draw one figure: the drawing is what the player sees.
    std::map<std::string, std::string> drawingOf;
    std::map<std::string, std::string> nameOf;
    for (const auto& [name, picture] : shown) {
        const std::string boss = ownName(name);
        const std::string drawing = recipes.record(picture)["svg"].asText();
        EXPECT_EQ(drawnName(recipes, picture), boss) << name << " shows " << picture;
        EXPECT_EQ(drawingOf.emplace(boss, drawing).first->second, drawing)
            << name << " differs between pages";
        EXPECT_EQ(nameOf.emplace(drawing, boss).first->second, boss) << picture << " is drawn for two names";
    }
}

TEST(BossPortrait, TheUnknownBossIsADrawnSilhouetteNotAnIcon) {
    const Recipes recipes;
    const std::string unknown = recipes.record("ui_allboss_unknown.png")["svg"].asText();
    EXPECT_TRUE(unknown.starts_with("art/bosses/")) << "not drawn";
    EXPECT_EQ(recipes.icons("ui_allboss_unknown.png"), std::set<std::string>());
}
