#include <array>

#include <fmt/core.h>

#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"
#include "tests/harness/tour/Room.h"

namespace {

using Pages = InGame;

// A page that holds less than its room, one attribute row, a single row of cards or an event's two short
// texts, spreads or centres it or gives the room to what it shows, rather than leaving half of itself blank.
TEST_F(Pages, LeaveNoEmptyBandOfAThirdOfTheirHeight) {
    const std::pair<const char*, const char*> pages[] = {
        {"forging/strengthen", "panel_right"},
        {"guild/tree", "panel_info"},
        {"heroes/handbook", "Node_HeroCardDisplay"},
        {"pets/foster", "ScrollView_1"},
        {"runes/tab", "panel_detail"},
        {"runes/book", "scroll_grid"},
        {"gems/mounting", "panel_attrs"},
        {"growth/artifact", "panel_abilities"},
        {"growth/fashion-abilities", "panel_ability"},
        {"treasure/storage-decompose", "Panel_Select"},
        {"treasureBox/choose-one", "frame_chooseOne/panel_content"},
        {"events/archer-box", "node_info"},
        {"events/double-exp", "node_info"},
        {"events/honour-title", "node_info"},
        {"welfare/gift-code", "panel_giftCode"},
        {"growth/lottery", "panel_result"},
        {"rechargeActivity/frame", "panel_offer"},
        {"events/catch-shop", "panel_detail"},
        {"activities/centre", "Node_Column"},
        {"activities/devil-domain", "Node_Column"},
        {"activities/fireworks", "Node_Column"},
        {"activities/quiz", "Node_Column"},
        {"activities/guided", "Node_Column"},
        {"activities/sweep", "Node_Column"},
        {"activities/three-man", "Node_Column"},
        {"mail/mailbox", "panel_detail"},
        {"arena/ranking", "node_dayPrize"},
        {"arena/history", "list_record"},
        {"bosses/cross-wars", "ListView_ActivityItems"},
        {"guild/goods-applicants", "list_apply"},
        {"growth/weapon-soul-success", "panel_before"},
        {"growth/weapon-soul-success", "panel_after"},
        {"merge/all-gifts", "Panel_Desc"},
        {"bounty/bound-ingots", "Panel_Rule"},
        {"wheels/lucky-wheel", "node_richText"},
        {"offers/seven-star", "panel_bonus"},
    };
    for (const auto& [stop, area] : pages) {
        restart({});
        goTo(stop);
        const Node& room = find(area);
        EXPECT_LT(largestEmptyBand(room), room.getContentSize().height / 3) << stop;
    }
}

// A list beside a panel reaches as low as the panel, rather than ending short of the column that it heads.
TEST_F(Pages, ListsReachTheFootOfTheirColumn) {
    const std::array<const char*, 3> pages[] = {
        {"bosses/underground", "list_floors", "panel_right"},
        {"bosses/cross-floors", "list_floors", "panel_right"},
        {"bosses/hero", "list_levels", "panel_right"},
        {"rankings/leaderboard", "list_types", "panel_mine"},
    };
    for (const auto& [stop, list, beside] : pages) {
        restart({});
        goTo(stop);
        EXPECT_NEAR(find(list).getWorldBox().bottom(), find(beside).getWorldBox().bottom(), 1) << stop;
    }
}

// A pack's card spreads its lines from its name down to its buy button, which stands at the card's foot.
TEST_F(Pages, ALimitedPacksCardEndsWithItsBuyButton) {
    goTo("events/limited");
    for (const char* card : {"offer_1", "offer_2", "offer_3"}) {
        EXPECT_NEAR(find(fmt::format("{}/btn_buy", card)).getWorldBox().bottom(),
                    find(card).getWorldBox().bottom() + 12, 1)
            << card;
    }
}

// A drawer's button, which stands beside the drawer once it is out, covers no text of the page beside it.
TEST_F(Pages, AnOpenDrawersButtonCoversNoTextBesideIt) {
    const std::array<const char*, 3> pages[] = {
        {"guild/tree-donors", "btn_switch", "lab_curAttr"},
    };
    for (const auto& [stop, button, text] : pages) {
        restart({});
        goTo(stop);
        EXPECT_FALSE(find(button).getWorldBox().intersects(find(text).getWorldBox())) << stop;
    }
}

TEST_F(Pages, AnEmptyGemSlotsBoxHoldsOnlyItsNote) {
    push("MODULE_ID_GEM FUNC_SLOT_INFO", R"({"pos": 1, "itemid": 0, "level": 0})");
    open(PanelID::GemMountingPanel);
    wait(0.5);
    const Node& box = find("panel_attrs");
    EXPECT_LT(largestEmptyBand(box), box.getContentSize().height / 3);
}

}  // namespace
