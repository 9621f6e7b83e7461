/*
 * Checks that the hero heads on the list, the handbook and the advance screen are drawn pictures
 * of the right hero. The sprites shown are collected by the hero number in their picture names,
 * each picture's recipe leads to an SVG file, and the title in that file must equal the hero's
 * name in the roster.
 */
#include <map>

#include "engine/widgets/Sprite.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"
#include "tests/client/Recipes.h"
#include "tests/harness/LocalServers.h"

namespace {

constexpr std::string_view kHead = "image/textures/Hero/HeroAvatar/hero_";

/// The hero that a head's drawing is of, from its title; empty for a head that is not drawn.
std::string drawnHero(const Recipes& recipes, const std::string& picture) {
    const Json record = recipes.record(picture);
    const std::string file = record["svg"].asText();
    // A recipe without an SVG, or one with icons, counts as not drawn. The empty result then
    // differs from the hero's name and fails the comparison.
    if (file.empty() || !recipes.icons(picture).empty()) return {};
    // An unreadable file becomes empty text, in which no title is found.
    const std::string art = Disk::read(FileUtils::shippedFolder() + "/theme/" + file).value_or("");
    const size_t open = art.find("<title>");
    const size_t close = art.find("</title>");
    if (open == std::string::npos || close == std::string::npos) return {};
    // 7 is the length of the opening tag.
    return art.substr(open + 7, close - open - 7);
}

class HeroHeads : public InGame {
protected:
    /// Each hero's head that the front screen shows, by hero: the head's picture.
    std::map<int, std::string> headsShown(std::string_view anyHead) const {
        // Any node on the screen will do as a start, since the climb to the root makes the search
        // cover everything shown.
        Node* root = &find(anyHead);
        while (root->getParent()) root = root->getParent();
        std::map<int, std::string> heads;
        for (const Ref<Node>& node : shownBelow(*root))
            if (const auto* sprite = dynamic_cast<const Sprite*>(node.get()))
                if (const std::string& picture = sprite->getPictureName(); picture.starts_with(kHead))
                    heads[std::stoi(picture.substr(kHead.size()))] = picture;
        return heads;
    }
};

}  // namespace

TEST_F(HeroHeads, EveryHerosHeadInTheListTheHandbookAndTheAdvanceIsItsDrawnHead) {
    const Recipes recipes;
    std::map<int, std::string> names;
    for (const Json hero : LocalServers::content()->scenarios.findArea("heroes")->data["roster"])
        names[hero["id"].asInt()] = hero["name"].asText();
    ASSERT_EQ(names.size(), 12u);

    const auto expectDrawn = [&](const std::map<int, std::string>& heads, std::string_view where) {
        // Without this, a screen showing no heads would pass, as the loop would compare nothing.
        EXPECT_FALSE(heads.empty()) << where;
        for (const auto& [hero, picture] : heads)
            EXPECT_EQ(drawnHero(recipes, picture), names[hero]) << where << ": hero " << hero;
    };
    open(PanelID::HeroPanel);
    expectDrawn(headsShown("Sprite_HeroAvatar"), "the list");
    tap("Button_PictorialHandbook");
    const std::map<int, std::string> handbook = headsShown("Sprite_HeroAvatar");
    EXPECT_EQ(handbook.size(), names.size());
    expectDrawn(handbook, "the handbook");
    closeAll();
    give(141, 500000);
    open(PanelID::HeroPanel, Json::object({{"frameID", 5}}));
    tap("btn_advance");
    wait(1);
    ASSERT_EQ(text("Text_Title"), "英雄进阶");
    expectDrawn(headsShown("Text_Title"), "the advance");
}
