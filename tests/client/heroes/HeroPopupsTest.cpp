/*
 * Plays the client against a sandbox server for the god skill cards, the hero comparison popup,
 * the hero reset dialog and the gold hero offer. A test opens a panel or pushes a record, taps
 * nodes by name, and then checks what is on screen and which requests went out. Sent requests pile
 * up in the fixture, so a test that counts them a second time calls forgetSent first. The
 * comparison tests share helpers that build a hero record and read the popup's rows back as plain
 * strings.
 */
#include "base/Math.h"
#include "core/MainPlayerModel.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Heroes.h"
#include "protocol/functions/Shell.h"
#include "sandbox/game/Session.h"
#include "tests/client/Fixtures.h"

namespace {

using GodSkills = InGame;

TEST_F(GodSkills, AChangeBeforeTheCardsIsKeptForThemAndAMissingLevelCountsAsActive) {
    // The base info is answered without content here, so the change below arrives while there are
    // no cards to apply it to; the cards come with the later push.
    answer("MODULE_ID_HERO_SUPER_SKILL FUNC_SEND_BASE_INFO");
    answer("MODULE_ID_HERO_SUPER_SKILL FUNC_SEND_CHG_INFO",
           R"({"send": ["MODULE_ID_HERO_SUPER_SKILL FUNC_SEND_CHG_INFO", {"skill3Lv": 0, "skill1Lv": 2}]})");
    open(PanelID::HeroPanel);
    tap("Button_heroCommonSkill");
    EXPECT_TRUE(isShown("Node_NoHeroInfo") || !isShown("panel_HeroDetailInfo"));
    // Cards stand in the order of this list, not by skillidx. panelSkill1 is thus skill 3, at
    // level 0 and still to be activated; panelSkill2 is skill 1 at level 2; panelSkill3 is skill
    // 2, which the change did not mention. The fourth entry gets no card.
    push(ModuleID::MODULE_ID_HERO_SUPER_SKILL, MODULE_FUN_HERO_COMMON_SKILL::FUNC_SEND_BASE_INFO, R"([
        {"skillidx": 3, "activated_desc": "三已", "notactivated_desc": "三未"},
        {"skillidx": 1, "activated_desc": "一已", "notactivated_desc": "一未"},
        {"skillidx": 2, "activated_desc": "二已", "notactivated_desc": "二未"},
        {"skillidx": 4, "activated_desc": "四已", "notactivated_desc": "四未"}])");
    EXPECT_TRUE(isShown("panelSkill1/btnActive")) << "skill 3 is not active";
    EXPECT_TRUE(isShown("panelSkill2/imgAlreadyAct"));
    EXPECT_TRUE(isShown("panelSkill3/imgAlreadyAct")) << "no level of skill 2";
    EXPECT_TRUE(showsText("三未") && showsText("一已") && !showsText("四"));
    tap("panelSkill1/btnActive");
    // The request carries the skill's own index, 3, although the button sits on the first card.
    EXPECT_EQ(lastSent("MODULE_ID_HERO_SUPER_SKILL FUNC_GOTO")["skillidx"], 3);
    tap("Node_CardSlot1");
    EXPECT_FALSE(isShown("panelSkill1"));
    EXPECT_TRUE(isShown("tab_1"));
}

}  // namespace

namespace {

// 燕北辰 (4) is a warrior on board, 姬流火 (8) a wizard, 石惊川 (1) a recruited warrior.
class HeroCompare : public InGame {
protected:
    static Json info(int heroID, std::initializer_list<std::pair<AllTAbility, int>> abilities) {
        Json list = Json::array();
        for (const auto& [id, value] : abilities)
            list.push(Json::object({{"id", toInt(id)}, {"value", value}}));
        return Json::object({{"HeroID", heroID}, {"HeroLevel", 30}, {"HeroAbility", list}});
    }
    // Without `other` the CompareHeroInfo key is left out of the record altogether, which is how a
    // hero with nobody to compare with is sent.
    void compare(const Json& current, const Json& other = {}) {
        Json record = Json::object({{"CurrHeroInfo", current}});
        if (other.present()) record.set("CompareHeroInfo", other);
        push(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_QUERY_HERO_COMPARE_INFO, record);
    }
    /// The value and the arrow of each row of the clicked hero, as "物理攻击：10~20↑".
    std::vector<std::string> rows(const char* panel = "panel_current") {
        std::vector<std::string> shown;
        // Both halves of the popup hold a list of this name, so the panel has to lead the path.
        ListView& list = find<ListView>(std::string(panel) + "/ListView_Attribute");
        for (int row = 0; row < list.getItemCount(); ++row) {
            const Node& each = *list.getItem(row);
            const auto& arrow = each.find<Sprite>("Image_arrow");
            // A hidden arrow gives no mark. A visible one counts as up by this one picture name
            // alone, and with another picture it reads as down.
            const std::string mark = !arrow.isVisible()                                    ? ""
                                     : arrow.getPictureName() == "ui_common_arrow_101.png" ? "↑"
                                                                                           : "↓";
            shown.push_back(textOf(each.find("Text_Name")).value_or("") +
                            textOf(each.find("Text_Value")).value_or("") + mark);
        }
        return shown;
    }
};

}  // namespace

namespace {

// Hero 8 is the clicked one. Its 1000 life against 1200 points down, and its magic attack points
// up. Defence 0~8 against 8~8 has no arrow though the low ends differ, as both high ends are 8.
// The wizard's DC of 99 and the warrior's MC of 5 get no row, being the other job's attack. Rows
// keep the popup's order: luck is pushed before accuracy but shown after it.
TEST_F(HeroCompare, PairsMergeAndTheClickedHeroAloneCarriesArrowsByItsOwnAttack) {
    using enum AllTAbility;
    compare(info(8, {{ABILITY_MAXHP, 1000},
                     {ABILITY_MC, 10},
                     {ABILITY_MAXMC, 30},
                     {ABILITY_DC, 99},
                     {ABILITY_MAXAC, 8},
                     {ABILITY_LUCK, 2},
                     {ABILITY_HITPOINT, 5}}),
            info(4, {{ABILITY_MAXHP, 1200},
                     {ABILITY_DC, 15},
                     {ABILITY_MAXDC, 25},
                     {ABILITY_MC, 5},
                     {ABILITY_AC, 8},
                     {ABILITY_MAXAC, 8},
                     {ABILITY_HITPOINT, 5}}));
    EXPECT_EQ(rows(), (std::vector<std::string>{"生　　命：1000↓", "魔法攻击：10~30↑", "物理防御：0~8",
                                                "命　　中：5", "幸　　运：2"}));
    EXPECT_EQ(rows("panel_compared"), (std::vector<std::string>{"生　　命：1200", "物理攻击：15~25",
                                                                "物理防御：8~8", "命　　中：5"}));
    // info() sends just the id, the level and the abilities, and this text must then read 0.
    EXPECT_EQ(text("panel_current/Text_PYLevel"), "0");
    tapAt({20, 20});
    EXPECT_FALSE(isShown("panel_current"));

    compare(info(1, {{ABILITY_MAXHP, 500}}));
    EXPECT_FALSE(isShown("panel_compared"));
    EXPECT_EQ(rows(), std::vector<std::string>{"生　　命：500"});
    // Hero 1's popup is still open, so this record is dropped: the row keeps 500 and does not turn
    // to 1.
    compare(info(4, {{ABILITY_MAXHP, 1}}));
    EXPECT_EQ(rows(), std::vector<std::string>{"生　　命：500"}) << "one popup at a time";
}

}  // namespace

namespace {

using HeroReset = InGame;

TEST_F(HeroReset, ASecondAnswerRefreshesTheOneDialogAndItsConfirmationResetsThatHero) {
    open(PanelID::HeroPanel);
    // RecycleInfo is a flat list read in threes, led by the item id: 141, 7323 and 99999 make
    // three entries, and the last has no item to show.
    push("SM_HERO_QUERY_RECYCLE", R"({"HeroID": 4, "RecycleInfo": [141, 500, 1, 7323, 20, 0, 99999, 1, 0]})");
    EXPECT_EQ(find<ScrollView>("itemlist").getInnerContainer().getChildrenCount(), 2)
        << "an unknown item is skipped";
    // Four numbers make one whole entry, 7605, and a left-over 7323 that is not drawn. The dialog
    // already open is filled again, now for hero 6.
    push("SM_HERO_QUERY_RECYCLE", R"({"HeroID": 6, "RecycleInfo": [7605, 8, 0, 7323]})");
    EXPECT_EQ(find<ScrollView>("itemlist").getInnerContainer().getChildrenCount(), 1)
        << "a list not in threes";
    // With replies held, the single request and the closing of the dialog are the client's own
    // doing and do not wait for the server.
    servers().holdReplies();
    tap("btn_yes");
    EXPECT_EQ(lastSent("CM_HERO_REQ_RECYCLE")["HeroID"], 6);
    EXPECT_EQ(sent("CM_HERO_REQ_RECYCLE").size(), 1u);
    EXPECT_FALSE(isShown("btn_yes"));
}

}  // namespace

namespace {

using GoldHero = InGame;

TEST_F(GoldHero, TheOfferIsBoughtThenClaimedAndItsTimeCountsDown) {
    open(PanelID::BuyHeroPanel);
    EXPECT_EQ(sent("MODULE_ID_ACTIVITY_BUY_GOLD_HERO FUNC_ID_SEND_BASECONFIG").size(), 1u);
    EXPECT_EQ(sent("MODULE_ID_ACTIVITY_BUY_GOLD_HERO FUNC_ID_SEND_CHGINFO").size(), 1u);
    EXPECT_EQ(find("list_item").getContentSize().width, 320) << "four rewards";
    tap("btn_go");
    EXPECT_TRUE(isShown("btn_get"));
    EXPECT_FALSE(isShown("btn_go"));
    tap("btn_get");
    const Ref<HeroCardInfo> card =
        MainPlayerModel::getInstance().getHeroManager()->getHeroCardInfoWithHeroID(10);
    // Stops the test on a null card, which the next line would dereference.
    ASSERT_TRUE(card);
    EXPECT_NE(card->getStatus(), HeroCardStatus::notRecruited);
    closeAll();

    // Starts the counts afresh, so the second opening is measured alone: it asks for the changing
    // state again but not for the configuration.
    forgetSent();
    open(PanelID::BuyHeroPanel);
    EXPECT_TRUE(sent("MODULE_ID_ACTIVITY_BUY_GOLD_HERO FUNC_ID_SEND_BASECONFIG").empty()) << "it is kept";
    EXPECT_EQ(sent("MODULE_ID_ACTIVITY_BUY_GOLD_HERO FUNC_ID_SEND_CHGINFO").size(), 1u);
    // 90000 seconds are 86400 + 3600, hence one day, 01 hours and 00 minutes. Status 0 also brings
    // the buying button back after the claim above.
    push(ModuleID::MODULE_ID_ACTIVITY_BUY_GOLD_HERO, BUY_GOLD_HERO_FUNCID::FUNC_ID_SEND_CHGINFO,
         R"({"status": 0, "lefttime": 90000})");
    EXPECT_EQ(text("Panel_BG/lab_time"), "剩余1天01时00分结束");
    EXPECT_TRUE(isShown("btn_go"));
    push(ModuleID::MODULE_ID_ACTIVITY_BUY_GOLD_HERO, BUY_GOLD_HERO_FUNCID::FUNC_ID_SEND_BASECONFIG,
         R"({"heroID": 10, "items": [{"id": 141, "num": 1}, {"id": 141, "num": 1}, {"id": 141, "num": 1},
             {"id": 141, "num": 1}, {"id": 141, "num": 1}, {"id": 141, "num": 1}]})");
    EXPECT_FALSE(isShown("btn_go") || isShown("btn_get")) << "until the next change";
    // Four rewards took 320, or 80 apiece; six would need 480, but the list stops growing at 400.
    EXPECT_EQ(find("list_item").getContentSize().width, 400);
    // The change leaves lefttime out, which counts as no time left and hides the label, while
    // status 1 offers the claim.
    push(ModuleID::MODULE_ID_ACTIVITY_BUY_GOLD_HERO, BUY_GOLD_HERO_FUNCID::FUNC_ID_SEND_CHGINFO,
         R"({"status": 1})");
    EXPECT_FALSE(isShown("Panel_BG/lab_time")) << "no time left";
    EXPECT_TRUE(isShown("btn_get"));
}

}  // namespace
