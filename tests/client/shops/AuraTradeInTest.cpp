#include <fmt/core.h>

#include "app/models/Resources.h"
#include "core/MainPlayerModel.h"
#include "protocol/ItemEnums.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kTradeIn = "MODULE_ID_GAME_STORE_EXTEND FUNC_EXCHANGE_ITEM_WITHYB";
constexpr const char* kBuy = "MODULE_ID_GAMESTORE FUN_BUY_ITEM";
constexpr int kIngot = 142;
// Auras of rising trade-in level.
constexpr int kBreeze = 60000, kWave = 60001, kGlow = 60002, kSun = 60003;

/// Sets the purse's ingots, unbound and bound.
std::string purse(int64_t ingots, int64_t bound) {
    // The doubled braces come out of fmt as single ones, which leaves two placeholders for the
    // amounts.
    return fmt::format(R"({{"attr": {{"INTVALUE_GAMEGOLD": {}, "INTVALUE_BINDGAMEGOLD": {}}}}})", ingots,
                       bound);
}

class AuraTradeIn : public InGame {
protected:
    /// The aura page sells `target`; the player's own auras are taken away first.
    void SetUp() override {
        InGame::SetUp();
        const MainPlayerModel& player = MainPlayerModel::getInstance();
        // The ids are collected before the first take is sent, so the bag does not change while it
        // is being walked.
        std::vector<int64_t> owned;
        for (const auto& held : player.getBagItemInfoVecWithItemRace(TItemRace::ITEM_RACE_GUANGHUAN))
            owned.push_back(held->getRecogID());
        // A worn aura is not in the bag's list and has to be looked up by its slot, which gives
        // null when empty.
        if (const auto worn = player.getWornItem(EquipPos::EQUIPPOS_GUANGHUAN))
            owned.push_back(worn->getRecogID());
        for (const int64_t recogID : owned) server(fmt::format(R"({{"take": [{{"recog": {}}}]}})", recogID));
    }
    void openAuraPage(int target, const Json& face = 1) {
        // The list is pushed first and the page's own query is then silenced, so opening the page
        // cannot replace the one item with the server's list. The storetype must match the
        // extParam given to the panel, 5 in both.
        push("MODULE_ID_GAMESTORE FUN_QUERY_ITEMS",
             Json::object({{"storetype", 5},
                           {"items", Json::array({Json::object({{"idx", 1},
                                                                {"itemid", target},
                                                                {"id", target},
                                                                {"needitemid", kIngot},
                                                                {"price", 3000},
                                                                {"itemtype", 1},
                                                                {"face", face}})})}}));
        answer("MODULE_ID_GAMESTORE FUN_QUERY_ITEMS");
        open(PanelID::ShopPanel, Json::object({{"extParam", 5}}));
    }
    // Looks in the bag only; a worn aura does not appear in the result.
    std::vector<int64_t> auraRecogIDs(int itemID) const {
        std::vector<int64_t> ids;
        for (const auto& held :
             MainPlayerModel::getInstance().getBagItemInfoVecWithItemRace(TItemRace::ITEM_RACE_GUANGHUAN)) {
            if (held->getItemID() == itemID) ids.push_back(held->getRecogID());
        }
        return ids;
    }
};

TEST_F(AuraTradeIn, PreselectsGreedilyBelowThePriceAndRefusesAChoiceThatReachesIt) {
    // The price comes from the target's buyneedyb, 600 for kSun, and not from the 3000 in the
    // shop's list. A chosen aura takes its discountyb off that price.
    push("MODULE_ID_GAME_STORE_EXTEND FUNC_SEND_EXCHANGE_INFO", R"({"ExchangeItems": [
        {"itemid": 60000, "exchangelv": 1, "discountyb": 200, "buyneedyb": 200},
        {"itemid": 60001, "exchangelv": 2, "discountyb": 300, "buyneedyb": 500},
        {"itemid": 60002, "exchangelv": 3, "discountyb": 250, "buyneedyb": 800},
        {"itemid": 60003, "exchangelv": 4, "discountyb": 900, "buyneedyb": 600}]})");
    // The auras are given out of order, yet the rows stand by rising exchangelv: breeze, wave,
    // glow.
    for (const int aura : {kGlow, kBreeze, kWave}) give(aura);
    openAuraPage(kSun);
    server(purse(120, 100000));
    EXPECT_EQ(text("btn_buy"), "升  级");
    tap("btn_buy");
    EXPECT_TRUE(isShown("row_1/panel_selected"));
    EXPECT_TRUE(isShown("row_2/panel_selected"));
    EXPECT_TRUE(isShown("row_3/panel_unSelected"));
    // Breeze and wave together take off 200 + 300 = 500, which leaves 100. Glow would bring the
    // sum to 750, past the 600, so it starts unselected.
    EXPECT_EQ(text("lab_price"), "100");

    tap("row_3/btn_discount");
    wait(0.5);
    EXPECT_TRUE(showsText("选择失败，折价价格已超过物品价值！"));
    EXPECT_TRUE(isShown("row_3/panel_unSelected"));
    // With wave released, glow fits: 200 + 250 = 450, which leaves 150 to pay.
    tap("row_2/btn_cancel");
    tap("row_3/btn_discount");
    EXPECT_EQ(text("lab_price"), "150");

    // Bound ingots do not pay here.
    tap("btn_confirm");
    // The purse has 120 ingots against a price of 150, and the 100000 bound ones do not help. A
    // box opens instead of the request, and it must be closed before the next try.
    EXPECT_TRUE(sent(kTradeIn).empty());
    tapText("取  消");
    server(purse(150, 0));
    tap("btn_confirm");
    const Json request = lastSent(kTradeIn);
    EXPECT_EQ(request["targItemId"], kSun);
    // The recogid names the very piece that goes, and pos -1 marks one that lies in the bag.
    EXPECT_EQ(request["exchangeItems"],
              Json::array({Json::object({{"recogid", auraRecogIDs(kBreeze)[0]}, {"pos", -1}}),
                           Json::object({{"recogid", auraRecogIDs(kGlow)[0]}, {"pos", -1}})}));
}

TEST_F(AuraTradeIn, TheWornAuraAndTheBagsGoForTheHigherOneAndTheRestIsPaidInIngots) {
    server(R"({"give": [{"item": 60000, "to": "body"}]})", "shops");
    give(kWave);
    openAuraPage(kGlow);
    server(purse(5000, 0));
    tap("btn_buy");
    tap("btn_confirm");
    // The worn aura leads the list and carries its slot, 4, where a piece from the bag has -1.
    EXPECT_EQ(lastSent(kTradeIn)["exchangeItems"][0]["pos"], 4);
    // 3280 less four fifths of 680 and of 1680.
    EXPECT_EQ(player_getResCount(kIngot), 5000 - (3280 - 544 - 1344));
    EXPECT_FALSE(isShown("ExchangeLvUpView"));
    EXPECT_EQ(auraRecogIDs(kWave).size(), 0u);
    EXPECT_EQ(auraRecogIDs(kGlow).size(), 1u);
    // The new aura lands in the bag and is not put on, so the slot stays empty after the trade.
    EXPECT_EQ(MainPlayerModel::getInstance().getWornItem(EquipPos::EQUIPPOS_GUANGHUAN), nullptr);
}

TEST_F(AuraTradeIn, WithoutALowerAuraItIsBoughtAndAShortageSaysWhatIsShort) {
    // The only aura owned is higher than the one on sale and cannot be traded in, so the button
    // says buy and not upgrade.
    give(kSun);
    openAuraPage(kGlow);
    server(purse(0, 100000));
    EXPECT_EQ(text("btn_buy"), "购  买");
    tap("btn_buy");
    EXPECT_TRUE(showsText("您的元宝不足"));
    EXPECT_TRUE(sent(kBuy).empty());
    tapText("取  消");
    server(purse(5000, 0));
    tap("btn_buy");
    // The plain purchase goes through the shop's own message, by store and index, and holds no
    // list of auras.
    EXPECT_EQ(lastSent(kBuy), Json::parse(R"({"storetype": 5, "idx": 1, "num": 1})"));
}

TEST_F(AuraTradeIn, ThePreviewShowsTheAuraOnlyForAWholeLook) {
    // A look counts when it is a whole number, given as a number or as text. A fraction in either
    // form, text that is no number and a null show no halo, though the preview itself still opens.
    const struct {
        Json face;
        bool shown;
    } cases[] = {{2, true}, {"3", true}, {"2.5", false}, {"../x", false}, {2.5, false}, {Json(), false}};
    for (const auto& look : cases) {
        openAuraPage(kGlow, look.face);
        tap("btn_preview");
        EXPECT_EQ(isShown("panel_auraPreview/node_figure/halo"), look.shown) << look.face.dump();
        tap("panel_auraPreview/panel_bg");
        EXPECT_FALSE(isShown("panel_auraPreview"));
        // Everything is closed so that the next round opens the page anew with its own face value.
        closeAll();
    }
}

}  // namespace
