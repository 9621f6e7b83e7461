/*
 * Covers the compose window and its zodiac, suit and special pages, and the box from which a piece
 * of a suit is chosen. Module switches decide which page or entry opens; rules sent to the
 * "compose" server change worn pieces and the bag, and the page has to follow without being opened
 * again. Some tests open the panel by its ID, others build the window themselves to reach a page
 * object.
 */
#include "app/views/forging/compose/ComposeView.h"
#include "app/views/forging/compose/Compose_SpecialItem.h"
#include "app/views/forging/compose/Compose_Suit.h"
#include "app/views/forging/compose/Compose_Zodiac.h"
#include "app/views/stage/UIRootView.h"
#include "core/MainPlayerModel.h"
#include "core/Requests.h"
#include "engine/widgets/ListView.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/PanelID.h"
#include "protocol/UiEnums.h"
#include "tests/client/Fixtures.h"
#include "tests/client/forging/Switches.h"

namespace {

using enum EquipPos;
using enum Module_Switch_ID;

class Compose : public InGame {
protected:
    static MainPlayerModel& player() { return MainPlayerModel::getInstance(); }

    // The leading :: is needed: without it the lookup would stop at this member, which takes a
    // single argument, and miss the shared helper.
    void openOnly(std::initializer_list<Module_Switch_ID> open) { ::openOnly(*this, open); }

    void composeServer(const char* rule) { server(Json::parse(rule), "compose"); }
};

// An unknown number falls back to page 1 while the pages are open, and a closed page gives way to
// one that is open. With all switches closed there is nothing to move to, and the page asked for
// stands.
TEST_F(Compose, APageThatIsClosedOrUnknownGivesWayToAnOpenOne) {
    EXPECT_EQ(ComposeView(0).pageType(), 1);
    EXPECT_EQ(ComposeView(7).pageType(), 1);
    EXPECT_EQ(ComposeView().pageType(), 1);
    openOnly({MODULE_SWITCH_EQUIP_SUIT});
    EXPECT_EQ(ComposeView(1).pageType(), 2);
    openOnly({MODULE_SWITCH_BLOOD_CHIT});
    EXPECT_EQ(ComposeView(3).pageType(), 3);
    openOnly({});
    EXPECT_EQ(ComposeView(2).pageType(), 2);
}

TEST_F(Compose, ChoosingAnotherSlotRedrawsAtOnceAndLeavesTheUnknownEmpty) {
    open(PanelID::ComposPanel);
    settle();
    EXPECT_EQ(text("panel_cur/lab_name"), "破军·子鼠");
    // With replies held, one step shows what the client draws by itself: the current piece comes
    // from data at hand, while the next level's needs the server and must be blank and not keep
    // the old slot's name.
    servers().holdReplies();
    postKivMsg(LocalMsgID::LM_KIV_MSG_SELECT_ZODIAC, Json::object({{"equipPos", 14}}));
    step();
    EXPECT_EQ(text("panel_cur/lab_name"), "破军·丑牛");
    EXPECT_EQ(text("panel_next/lab_name"), "");
    servers().holdReplies(false);
    settle();
    EXPECT_EQ(text("panel_next/lab_name"), "破军·丑牛");

    // The upgrade of a piece at the end of its line says so and sends nothing.
    postKivMsg(LocalMsgID::LM_KIV_MSG_SELECT_ZODIAC, Json::object({{"equipPos", 13}}));
    // A need of zero materials is what marks the end of the line. Position 13 is the slot read
    // below as EQUIPPOS_ZODIAC_1.
    composeServer(
        R"({"change": {"RecogID": "${worn(13).RecogID}", "StrengthLv": 10, "StrengthNeedItemNum": 0}})");
    settle();
    // Makes sure the change has reached the client before the tap; otherwise the button would send
    // a real upgrade.
    ASSERT_EQ(player().getWornItem(EQUIPPOS_ZODIAC_1)->getStrengthNeedItemNum(), 0);
    forgetSent();
    tap("btn_upgrade");
    wait(1.2);
    EXPECT_TRUE(showsText("已经合成至最大等级！"));
    EXPECT_TRUE(sent("CM_REQ_STRENGTHEQUIP").empty());
    EXPECT_FALSE(Compose_Zodiac::isShowRedPoint(EQUIPPOS_ZODIAC_1));
}

TEST_F(Compose, AnUpgradeRaisesThePieceAndAShortMaterialAsksForItsRoutes) {
    open(PanelID::ComposPanel);
    settle();
    const int level = player().getWornItem(EQUIPPOS_ZODIAC_1)->getStrengthLv();
    tap("btn_upgrade");
    settle();
    EXPECT_EQ(player().getWornItem(EQUIPPOS_ZODIAC_1)->getStrengthLv(), level + 1);
    // The request names the level to reach, not the present one: from level 3 it would carry 4.
    EXPECT_EQ(lastSent("CM_REQ_STRENGTHEQUIP")["StrengthTargLv"].asInt(), level + 1);

    // Empties the bag of the material, so the same button now asks where to get item 1005 and
    // sends no upgrade.
    composeServer(R"({"take": [{"item": 1005, "count": "${count(1005)}"}]})");
    settle();
    forgetSent();
    tap("btn_upgrade");
    EXPECT_TRUE(sent("CM_REQ_STRENGTHEQUIP").empty());
    EXPECT_EQ(lastSent("MODULE_ID_QUICK_HELP FUNC_ID_REQ_ITEMID")["itemid"].asInt(), 1005);
}

TEST_F(Compose, TheLastBaseItemLeavingTheBagRedrawsThePage) {
    open(PanelID::ComposPanel, Json::object({{"frameID", 3}}));
    settle();
    EXPECT_EQ(text("btn_get"), "立即穿戴");
    // Once the base item is gone there is nothing to put on, and the button's text changes from
    // wearing to fetching.
    composeServer(R"({"take": [{"item": 8990}]})");
    settle();
    EXPECT_EQ(text("btn_get"), "前往获取");
}

TEST_F(Compose, TheSpecialPageStartsOnTheFirstEntryThatShows) {
    openOnly({MODULE_SWITCH_SPECIAL_ITEM});
    // Built by hand because the test needs the window itself to ask for its page object.
    const auto window = make<ComposeView>(3);
    UIRootView::addGeneralView(window);
    settle();
    const auto* page = dynamic_cast<Compose_SpecialItem*>(window->page(3));
    ASSERT_TRUE(page);
    // Entry 1 is hidden with its switch closed, so the selection must not rest on it but start at
    // 2.
    EXPECT_EQ(page->currentEntry(), 2);
    EXPECT_FALSE(isShown("entry_1"));
    EXPECT_TRUE(isShown("entry_2/img_sel"));
    // Either switch lights all four positions.
    EXPECT_TRUE(Compose_SpecialItem::isShowRedPoint(EQUIPPOS_BLOOD_CHIT));
}

TEST_F(Compose, TheWindowOutlastsGotoMainSceneAndTwoOpensStack) {
    open(PanelID::ComposPanel);
    open(PanelID::ComposPanel);
    settle();
    // The window stays through closeAll, so both copies are still there; the first tap on the
    // close button uncovers the second window, and the next tap removes that one.
    closeAll();
    settle();
    EXPECT_TRUE(isShown("btn_close"));
    tap("btn_close");
    EXPECT_TRUE(isShown("btn_close"));
    tap("btn_close");
    EXPECT_FALSE(tryFind("btn_close"));
}

TEST_F(Compose, SetTextsLightAtFourAndEightPieces) {
    // The bounds are tried from both sides: 3 and 4 for the first text, 7 and 8 for the second. At
    // 7 pieces the pair is a1 and d2, one lit and one dim.
    const struct {
        int count;
        const char* first;
        const char* second;
    } cases[] = {{3, "d1", "d2"}, {4, "a1", "d2"}, {7, "a1", "d2"}, {8, "a1", "a2"}, {9, "a1", "a2"}};
    for (const auto& [count, first, second] : cases) {
        const auto [shownFirst, shownSecond] = Compose_Suit::suitTexts("a1|a2", "d1|d2", count);
        EXPECT_EQ(shownFirst, first) << count;
        EXPECT_EQ(shownSecond, second) << count;
    }
}

TEST_F(Compose, TheSuitPageSelectsTheFirstWornPieceAndGatesByLevel) {
    const auto window = make<ComposeView>(2);
    UIRootView::addGeneralView(window);
    settle();
    const auto* page = dynamic_cast<Compose_Suit*>(window->page(2));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->selected(), 1);
    // The character's level holds back the upgrade, so the button is off although a piece is
    // selected.
    EXPECT_TRUE(showsText("角色85级可继续升级"));
    EXPECT_FALSE(find("btn_action").isEnabled());
    EXPECT_TRUE(Compose_Suit::isShowRedPoint(EQUIPPOS_SUIT_NECKLACE));
    EXPECT_FALSE(Compose_Suit::isShowRedPoint(EQUIPPOS_SUIT_HELMET));
    EXPECT_FALSE(Compose_Suit::isShowRedPoint(EQUIPPOS_SUIT_WEAPON));
}

TEST_F(Compose, ASuitOfFewerPiecesLeavesTheOtherSlotsEmpty) {
    // Five pieces in the first suit and two in the second, so the change of suit has slots to
    // clear.
    push("MODULE_ID_SELECT_FROM_SUITLISTBOX FUNC_ID_SEND_SUITBOX_INFO", R"({"recogid": 5, "boxinfo": [
        {"SuitID": 1001, "Name": "凌云套装", "EquipList": [{"id": 1, "itemid": 13000}, {"id": 2, "itemid": 13001},
          {"id": 3, "itemid": 13002}, {"id": 4, "itemid": 13003}, {"id": 5, "itemid": 13004}]},
        {"SuitID": 1002, "Name": "破晓套装", "EquipList": [{"id": 1, "itemid": 13100}, {"id": 2, "itemid": 13101}]}]})");
    settle();
    EXPECT_FALSE(find("slot_5").getChildren().empty());
    tapText("破晓套装");
    // Slots 3 to 5 have no piece in the second suit; what the first suit drew there must be gone.
    EXPECT_TRUE(find("slot_3").getChildren().empty());
    EXPECT_TRUE(find("slot_5").getChildren().empty());
    tap("slot_2");
    tapAt({1, 1});  // closes the tooltip
    tap("btn_ok");
    tapText("确  定");
    // Compared as text, so the order of the keys counts as well. The recogid 5 of the pushed box
    // comes back with the suit and the piece chosen.
    EXPECT_EQ(lastSent("MODULE_ID_SELECT_FROM_SUITLISTBOX FUNC_ID_CHOOSE_SUIT_ITEM").dump(),
              R"({"recogid":5,"suitid":1002,"id":2})");
    EXPECT_FALSE(tryFind("list_suits"));
}

}  // namespace

TEST_F(Compose, TheSuitRowsHoldTheirRedDots) {
    goTo("compose/suit");
    // The list shows whole rows: a dot over a row's top would be cut at the list's top, and the dot of the
    // row below the last shown would peek under the list's foot.
    const auto& rows = find<ListView>("list_rows");
    // Counts the dots looked at, since hidden ones are skipped.
    int dots = 0;
    for (int index = 0; index < rows.getItemCount(); ++index) {
        const Node& row = *rows.getItem(index);
        const Node& dot = row.find("img_redDot");
        if (!dot.isVisible()) continue;
        ++dots;
        const Rect box = dot.getWorldBox();
        const Rect room = row.getWorldBox();
        EXPECT_TRUE(room.contains(box.origin) && room.contains({box.right(), box.top()})) << "row " << index;
    }
    // Without this, a page with no lit dot would pass with nothing checked.
    EXPECT_GT(dots, 0);
}
