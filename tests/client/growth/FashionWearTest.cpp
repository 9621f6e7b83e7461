/*
 * Feeds made-up server records to the fashion window and checks what its pages and its doll show
 * and which requests its buttons send. The fixture silences the window's requests, pushes the
 * configuration and opens the panel; a test then pushes wardrobe and shop records, in either
 * order, and taps. A later push in the same test plays the server's next record. The test of the
 * summed abilities calls the rules directly and hands them its records as arguments.
 */
#include <fmt/core.h>

#include "app/Features.h"
#include "app/views/growth/fashionWear/FashionRules.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kConfig = "MODULE_ID_FASHION_WEARING FUNC_SEND_ALL_FASHION_WEARING_INFO";
constexpr const char* kWardrobe = "MODULE_ID_FASHION_WEARING FUNC_SEND_MY_FASHION_WEARING_INFO";
constexpr const char* kShop = "MODULE_ID_FASHION_WEARING FUNC_SEND_SHOP_INFO";
constexpr const char* kBuy = "MODULE_ID_FASHION_WEARING FUNC_BUY_WEARING";
constexpr const char* kTakeOn = "MODULE_ID_FASHION_WEARING FUNC_TAKEON_WEARING";
constexpr const char* kTakeOff = "MODULE_ID_FASHION_WEARING FUNC_TAKEOFF_WEARING";
constexpr int kDress = 1, kHair = 2, kWeapon = 3;

/// Fashions 1 to 6 for men (1, 2 and 3 dresses, 4 a weapon, 5 a hat, 6 a dress), 7 for women.
Json configuration() {
    Json rows = Json::array();
    const int types[] = {kDress, kDress, kDress, kWeapon, kHair, kDress, kDress};
    for (int id = 1; id <= 7; ++id) {
        rows.push(Json::object({{"FashionWearingID", id},
                                {"FashionWearingType", types[id - 1]},
                                {"FashionWearingName", fmt::format("时装{}", id)},
                                {"NeedYB", 100 * id},
                                {"NeedGender", id == 7 ? 2 : 1},
                                {"hotflag", id == 2 ? 1 : 0},
                                {"AvataIcon", 3800 + id},
                                {"WearingAbility", Json::parse(R"([{"id": 1, "value": 100}])")}}));
    }
    // Fashion 1 gets both ends of an attack range, 5 and 10, besides life; the attribute tests
    // count on its two rows.
    rows[0].set("WearingAbility",
                Json::parse(R"([{"id": 3, "value": 5}, {"id": 4, "value": 10}, {"id": 1, "value": 100}])"));
    // With ability 4 and no ability 3, fashion 4 has an upper end without a lower one, which must
    // give no row.
    rows[3].set("WearingAbility", Json::parse(R"([{"id": 4, "value": 7}])"));
    return rows;
}

Json shop(std::initializer_list<int> hot) {
    Json items = Json::array();
    for (const int id : hot) items.push(Json::object({{"idx", id}, {"wearingid", id}}));
    return Json::array(
        {Json::object({{"Name", "衣服"}, {"ShopItems", Json::parse(R"([{"idx": 1, "wearingid": 6}])")}}),
         Json::object({{"Name", "热销"}, {"ShopItems", items}})});
}

// The order is dress, weapon, hair, unlike the rules' dress, hair, weapon: wardrobe("[]", 2, 0, 5)
// wears dress 2 and hair 5. A 0 leaves the place empty.
Json wardrobe(const char* owned, int dress = 0, int weapon = 0, int hair = 0) {
    return Json::object({{"DressWearingID", dress},
                         {"HairWearingID", hair},
                         {"WeaponWearingID", weapon},
                         {"MyWearingList", Json::parse(owned)}});
}

class FashionWindow : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // Silenced before the window opens, or the server's own records could arrive and overwrite
        // the test's.
        for (const char* request : {kConfig, kWardrobe, kShop, kBuy, kTakeOn, kTakeOff}) answer(request);
        push(kConfig, configuration());
        open(PanelID::FashionWearPanel);
    }
    /// The cells' names in the grid of a page, in their order.
    std::string cells(const char* page) {
        std::string names;
        // A cell's tag is its fashion's number; children without a positive tag are not cells and
        // are passed over. The order is that of the children, so a test of the layout must look at
        // positions too.
        for (const Ref<Node>& cell :
             find<ScrollView>(fmt::format("{}/scroll_grid", page)).getInnerContainer().getChildren()) {
            if (cell->getTag() > 0) names += (names.empty() ? "" : " ") + std::to_string(cell->getTag());
        }
        return names;
    }
};

TEST_F(FashionWindow, TheHotSaleShowsThePlayersSexAndCanHideWhatIsOwned) {
    push(kWardrobe, wardrobe(R"([{"FashionWearingID": 2, "ExpireTime": 0}])"));
    // The player is a man, so 7 drops out; 99 has no row in the configuration. The rest keep the
    // shop's order.
    push(kShop, shop({7, 1, 2, 99, 3}));
    EXPECT_EQ(cells("page_hot"), "1 2 3")
        << "no woman's fashion and none unconfigured; the other tabs not shown";
    EXPECT_TRUE(isShown("fashion_2/panel_shop/img_owned"));
    EXPECT_TRUE(isShown("fashion_2/panel_shop/img_hot"));
    EXPECT_FALSE(isShown("fashion_1/panel_shop/img_hot"));

    // Two columns from the top; the content keeps its height when fewer cells remain.
    auto& grid = find<ScrollView>("page_hot/scroll_grid");
    const float height = grid.getInnerContainerSize().height;
    const Size cell = find("fashion_1").getContentSize();
    // Positions count from the bottom, so the top row lies one cell height below the content's
    // top, and the third cell, the first of the second row, lies two below it.
    EXPECT_EQ(find("fashion_1").getPosition(), (Vec2{0, height - cell.height}));
    EXPECT_EQ(find("fashion_2").getPosition(), (Vec2{cell.width, height - cell.height}));
    EXPECT_EQ(find("fashion_3").getPosition(), (Vec2{0, height - 2 * cell.height}));
    EXPECT_GE(height, grid.getContentSize().height);

    // The tick hides what is owned, here fashion 2; a second tap must put it back between 1 and 3,
    // not at the end.
    tap("panel_check");
    EXPECT_EQ(cells("page_hot"), "1 3");
    EXPECT_EQ(grid.getInnerContainerSize().height, height);
    tap("panel_check");
    EXPECT_EQ(cells("page_hot"), "1 2 3") << "back in its place";

    push(kShop, shop({7}));
    EXPECT_FALSE(isShown("page_hot/btn_goumai"));
    EXPECT_FALSE(isShown("page_hot/btn_shichuan"));
    EXPECT_FALSE(isShown("page_hot/btn_chuandai"));
}

TEST_F(FashionWindow, TryingOnChangesTheDollOnlyUntilABuyOrAWear) {
    push(kWardrobe,
         wardrobe(R"([{"FashionWearingID": 1, "ExpireTime": 0}, {"FashionWearingID": 4, "ExpireTime": 0}])",
                  1, 4));
    push(kShop, shop({1, 2, 3, 4}));
    // No cell has been tapped yet: the first, fashion 1, is chosen by the record itself, and the
    // buttons speak of it.
    EXPECT_FALSE(find<Button>("page_hot/btn_goumai").isEnabled()) << "owned";
    EXPECT_FALSE(find<Button>("page_hot/btn_chuandai").isEnabled()) << "worn as the dress";
    tap("fashion_4/img_fashion");
    EXPECT_TRUE(find<Button>("page_hot/btn_chuandai").isEnabled()) << "worn, but as the weapon";

    tap("fashion_2/img_fashion");
    // The picture's number is AvataIcon, 3800 plus the id, so 3801 is the worn dress. Choosing a
    // cell leaves the doll alone; it takes the try-on button to reach 3802.
    EXPECT_EQ(find("node_doll").find<Sprite>("body").getPictureName(), "equip3801.png");
    tap("btn_shichuan");
    EXPECT_EQ(find("node_doll").find<Sprite>("body").getPictureName(), "equip3802.png");
    EXPECT_TRUE(isShown("page_hot/btn_tuoxia"));
    tap("fashion_3/img_fashion");
    EXPECT_TRUE(isShown("btn_shichuan")) << "another unowned one may be tried";
    EXPECT_EQ(find("node_doll").find<Sprite>("body").getPictureName(), "equip3802.png");
    tap("fashion_2/img_fashion");
    EXPECT_TRUE(isShown("page_hot/btn_tuoxia"));
    push(kWardrobe, wardrobe(R"([{"FashionWearingID": 1, "ExpireTime": 0}])", 1));
    EXPECT_EQ(find("node_doll").find<Sprite>("body").getPictureName(), "equip3802.png")
        << "a record leaves the try-on";

    tap("fashion_2/img_fashion");  // the record chose the first cell again
    tap("page_hot/btn_goumai");
    EXPECT_EQ(sent(kBuy)[0], Json::parse(R"({"FashionWearingID": 2})"));
    // RetCode 0 is the refusal: neither it nor the wardrobe record after it ends the try-on.
    push(kBuy, R"({"RetCode": 0})");
    push(kWardrobe, wardrobe(R"([{"FashionWearingID": 1, "ExpireTime": 0}])", 1));
    EXPECT_EQ(find("node_doll").find<Sprite>("body").getPictureName(), "equip3802.png")
        << "a failed buy changes nothing";
    // RetCode 1 is success. The new fashion is owned but not worn, so the doll returns to dress 1
    // and picture 3801.
    push(kBuy, R"({"RetCode": 1})");
    push(kWardrobe,
         wardrobe(R"([{"FashionWearingID": 1, "ExpireTime": 0}, {"FashionWearingID": 2, "ExpireTime": 0}])",
                  1));
    EXPECT_EQ(find("node_doll").find<Sprite>("body").getPictureName(), "equip3801.png");
}

TEST_F(FashionWindow, TheWardrobeWearsAndTakesOffAndSendsAnEmptyOneToTheShop) {
    push(kShop, shop({1, 2}));
    // The cells keep the order of this list, 4 2 5. The expiry counts seconds: this one is noon
    // UTC and reads 20:00, eight hours ahead; 0 means no expiry and no label.
    push(kWardrobe,
         wardrobe(
             R"([{"FashionWearingID": 4, "ExpireTime": 1750852800}, {"FashionWearingID": 2, "ExpireTime": 0},
                                 {"FashionWearingID": 5, "ExpireTime": 0}])",
             0, 4));
    tap("check_yc");
    EXPECT_TRUE(isShown("btn_shuxing"));
    EXPECT_EQ(cells("page_box"), "4 2 5");
    EXPECT_EQ(text("fashion_4/panel_box/lab_expire"), "06-25 20:00到期");
    EXPECT_FALSE(isShown("fashion_2/panel_box/lab_expire"));
    EXPECT_TRUE(isShown("page_box/btn_tuoxia")) << "the first, worn as the weapon, is chosen";
    // Taking off names the place, type 3, while wearing, further down, names the fashion.
    tap("page_box/btn_tuoxia");
    EXPECT_EQ(sent(kTakeOff)[0], Json::object({{"FashionWearingType", kWeapon}}));
    tap("fashion_2/img_fashion");
    tap("page_box/btn_chuandai");
    EXPECT_EQ(sent(kTakeOn)[0], Json::object({{"FashionWearingID", 2}}));

    push(kWardrobe, wardrobe("[]"));
    EXPECT_TRUE(isShown("img_tips"));
    tap("btn_go");
    EXPECT_TRUE(isShown("page_hot"));
    EXPECT_FALSE(isShown("btn_shuxing"));
    EXPECT_FALSE(isShown("CheckBox_Fashion"));
}

TEST_F(FashionWindow, TheRedDotAsksForADressFashionOnly) {
    const auto dot = [] { return Features::getInstance().test("fashionWearView.redPoint"); };
    push(kWardrobe, wardrobe("[]"));
    EXPECT_FALSE(dot());
    // Something is owned and the dress place is 0, which is what raises the dot; filling the
    // weapon and hair places does not quiet it, and an empty wardrobe, as above, raises none.
    push(kWardrobe, wardrobe(R"([{"FashionWearingID": 4, "ExpireTime": 0}])", 0, 4, 5));
    EXPECT_TRUE(dot()) << "a weapon and a hat do not count";
    push(kWardrobe, wardrobe(R"([{"FashionWearingID": 1, "ExpireTime": 0}])", 1));
    EXPECT_FALSE(dot());
}

TEST_F(FashionWindow, WornAbilitiesAreSummedIntoTheCareersRows) {
    // Takes hair before weapon, as the rules do, and ends each row's text with a semicolon, so
    // that one string compares the rows, their order and their number at once.
    const auto rows = [](int dress, int hair, int weapon, const Json& record) {
        std::string all;
        for (const AbilityLine& line : FashionRules::abilityRows(
                 FashionRules::wornAbilities(dress, hair, weapon, record), Job::JOB_WARRIOR))
            all += line.text() + ";";
        return all;
    };
    const Json none = wardrobe("[]");
    // Abilities 3 and 4 of fashion 1 merge into one range, 5 ~ 10. Further down, fashions 2 and 5
    // give life 100 each, hence 200.
    EXPECT_EQ(rows(1, 0, 0, none), "攻    击 :  5 ~ 10;生    命 :  100;");
    EXPECT_EQ(rows(0, 0, 4, none), "") << "a maximum alone makes no range";
    EXPECT_EQ(rows(2, 5, 0, none), "生    命 :  200;");
    EXPECT_EQ(rows(0, 0, 0, wardrobe("[]", 2, 0, 5)), "生    命 :  200;")
        << "the wardrobe's when none is given";
    EXPECT_EQ(FashionRules::expiryText(0), "");
}

// The rows of the attribute panel read as one column: each starts where the one above it does.
TEST_F(FashionWindow, TheAttributeRowsStandInOneColumn) {
    push(kWardrobe, wardrobe(R"([{"FashionWearingID": 1, "ExpireTime": 0}])", 1));
    tap("btn_ck");
    std::vector<float> starts;
    for (const Ref<Node>& line : find("list_ability").getChildren())
        starts.push_back(line->getWorldBox().origin.x);
    ASSERT_GE(starts.size(), 2u);
    for (const float start : starts) EXPECT_FLOAT_EQ(start, starts.front());
    // Over the doll, the panel hides the whole figure rather than leaving its feet below it.
    const Rect panel = find("panel_ability").getWorldBox();
    for (const Ref<Node>& part : Driver::shownBelow(find("node_doll"))) {
        const Rect box = part->getWorldBox();
        // The intersection equals the box just when the box lies wholly inside the panel; empty
        // boxes have no area to hide and are skipped.
        if (!box.empty()) EXPECT_EQ(panel.intersection(box), box) << Driver::describe(*part);
    }
}

}  // namespace
