#include <array>
#include <span>
#include <vector>

#include <fmt/core.h>

#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"
#include "tests/harness/tour/Room.h"

namespace {

using Pages = InGame;

/// The tables of pages run in shares side by side, as each entry opens its stop in a fresh client.
constexpr int kShares = 4;

class PagesByShare : public InGame, public testing::WithParamInterface<int> {
protected:
    /// The entries of `all` that fall to this share.
    template <class Entry>
    std::vector<Entry> ownShare(std::span<const Entry> all) const {
        std::vector<Entry> own;
        for (size_t each = GetParam(); each < all.size(); each += kShares) own.push_back(all[each]);
        return own;
    }
};

// A page that holds less than its room, one attribute row, a single row of cards or an event's two short
// texts, spreads or centres it or gives the room to what it shows, rather than leaving half of itself blank;
// a dialog leaves less.
TEST_P(PagesByShare, LeaveNoEmptyBandOfAThirdOfTheirHeight) {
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
        {"arena/result", "layout/reward"},
        {"arena/shop", "panel_detail"},
        {"bosses/cross-wars", "ListView_ActivityItems"},
        {"bosses/park", "panel_prizes"},
        {"bosses/park-panel", "panel_prizes"},
        {"guild/goods-applicants", "list_apply"},
        {"growth/weapon-soul-success", "panel_before"},
        {"growth/weapon-soul-success", "panel_after"},
        {"merge/all-gifts", "Panel_Desc"},
        {"bounty/bound-ingots", "Panel_Rule"},
        {"wheels/lucky-wheel", "node_richText"},
        {"offers/seven-star", "panel_bonus"},
        {"friends/observe", "panel_otherAbility"},
        {"friends/observe-suit", "panel_otherAbility"},
        {"mail/reward-list", "row"},
        {"wheels/lottery-wheel", "panel_desc"},
        {"heroes/gold-hero-claim", "panel_rule"},
        {"common/offered-tabs", "panel_notes"},
        {"chat/daily-red-packet", "list_history"},
        {"wheels/dice-board", "panel_inner"},
        {"guild/goods-records", "panel_records"},
        {"recharge/hero-skill-gift-claim", "panel_terms"},
    };
    // A dialog holds a few lines over its buttons, so a blank band of a sixth of it already reads as a line
    // missing: a dialog, or the part of it that holds what the server sends, closes up over what it holds.
    const std::pair<const char*, const char*> dialogs[] = {
        {"recharge/free-vip-up", "list_text"},       {"recharge/vip-service", "panel_desc"},
        {"wheels/dice-message", "panel_dialog"},     {"events/shooters-vote-count", "panel_dialog"},
        {"guild/warehouse-log", "listview_content"},
    };
    // A list of what the servers send, as a player meets it, holds rows down to its foot: a band of a sixth
    // under its rows reads as a page of a game that no one plays.
    const std::pair<const char*, const char*> lists[] = {
        {"welfare/buy-back", "list_entries"},
        {"guild/goods-records", "list_records"},
        {"events/cross-consume-rank", "node_names"},
        {"friends/hatred", "list_hatred"},
    };
    using Areas = std::span<const std::pair<const char*, const char*>>;
    for (const auto& [areas, parts] :
         {std::pair{Areas(pages), 3.0F}, std::pair{Areas(dialogs), 6.0F}, std::pair{Areas(lists), 6.0F}}) {
        for (const auto& [stop, area] : ownShare(areas)) {
            restart({});
            goTo(stop);
            const Node& room = find(area);
            EXPECT_LT(largestEmptyBand(room), room.getContentSize().height / parts) << stop;
        }
    }
}

// A list at rest shows its rows whole or not at all: a line cut through, or a sliver of the next row's frame,
// at its foot reads as a fault rather than as more to scroll to.
TEST_P(PagesByShare, ListsAtRestShowTheirRowsWhole) {
    const std::pair<const char*, const char*> lists[] = {
        {"runes/shop", "list_offers"},
        {"treasure/hunt", "list_history"},
        {"treasure/secret-treasure", "list_history"},
        {"treasure/secret-treasure", "list_rewards"},
        {"treasure/score-shop", "list_history"},
        {"treasure/score-shop", "list_offers"},
        {"treasure/score-shop-materials", "list_offers"},
        {"pets/adopt", "table_adopt"},
        {"growth/artifact", "list_item"},
        {"mail/mailbox", "table_mails"},
        {"mail/reward-list", "list_rewards"},
        {"merge/limit-buy", "ListView_gifts"},
        {"merge/recharge", "ListView_rows"},
        {"merge/consume", "ListView_rows"},
        {"offers/free-box", "listView"},
        {"rankings/flowers", "list_tabs"},
        {"store/hot", "table_goods"},
        {"store/pet", "table_goods"},
        {"store/limit-buy", "table_goods"},
        {"store/trade-in", "list_goods"},
        {"events/server-days", "list_rewards"},
        {"events/draw-count", "list_steps"},
        {"events/sealing-count", "list_steps"},
        {"events/recharge-days", "list_rewards"},
        {"events/catch-monster", "list_targets"},
        {"events/auction", "list_lots"},
        {"events/group-buy", "list_shop"},
        {"events/cross-recharge-rank", "list_award"},
        {"events/cross-consume-rank", "list_award"},
        {"bounty/ingots", "ListView_Exchange"},
        {"bounty/bound-ingots", "ListView_Exchange"},
        {"events/flowers", "list_rank_1"},
        {"recharge/fund", "ScrollView_1"},
        {"recharge/fund-invest", "ScrollView_1"},
        {"welfare/liveness", "list_tasks"},
        {"rechargeActivity/continue-recharge", "list_rows"},
        {"rechargeActivity/level-race", "list_levels"},
        {"rechargeActivity/growth-races", "list_races"},
        {"rechargeActivity/total-recharge", "list_rows"},
        {"welfare/sign-in", "list_tabs"},
        {"rechargeActivity/frame", "list_tabs"},
        {"recharge/products", "ScrollView_grid"},
        {"welfare/sign-in", "scroll_days"},
        {"welfare/sign-in", "list_total"},
        {"activities/centre", "ListView_ActivityItems"},
        {"activities/guided", "ListView_ActivityItems"},
        {"bosses/human", "list_rows"},
        {"common/claim-ladder", "list_rows"},
        {"palace/treasure-palace", "ListView_drops"},
        {"recharge/vip", "ListView_vip"},
        {"welfare/open-server", "list_targets"},
        {"growth/score-shop", "list_groups"},
        {"rechargeActivity/super-value-advance", "ListView_1"},
        {"gems/mounting", "list_slots"},
        {"guildBoss/page", "list_rank"},
        {"guildBoss/leaderboard", "list_lead"},
        {"guild/activities", "list_activity"},
        {"compose/suit", "list_rows"},
        {"friends/friends-recommended", "list_players"},
        {"bounty/first-holders", "table_rewards"},
        {"forging/star-up", "list_equips"},
        {"forging/star-scroll", "list_equips"},
        {"offers/snowman-rank", "listView_name"},
        {"titles/tab", "list_titles"},
        {"lottery/recruit-card", "ListView_SkillDesc"},
        {"dungeons/secret-map", "log_1"},
        {"skills/panel", "list"},
        {"hudPanels/assistant", "ListView_1"},
        {"hudPanels/assistant", "ListView_2"},
        {"role/suit-list", "list_suits"},
        // Tabs brought into sight to be tapped, the list scrolled part-way.
        {"events/archer-box", "list_tabs"},
        {"events/auction", "list_tabs"},
    };
    using Lists = std::span<const std::pair<const char*, const char*>>;
    for (const auto& [stop, name] : ownShare(Lists(lists))) {
        restart({});
        goTo(stop);
        EXPECT_EQ(rowsCutByTheView(find<ScrollView>(name)), std::vector<float>{}) << stop << " " << name;
    }
    // Striped tables, each put by code into a node of its layout and as large as it.
    const std::pair<const char*, const char*> holders[] = {
        {"dungeons/tower-rank", "Panel_List"},
        {"rankings/leaderboard", "node_rows"},
        {"common/lists", "list_ranking"},
        {"guild/goods-records", "list_records"},
    };
    for (const auto& [stop, name] : ownShare(Lists(holders))) {
        restart({});
        goTo(stop);
        const auto& table = dynamic_cast<const ScrollView&>(*find(name).getChildren().at(0));
        EXPECT_EQ(rowsCutByTheView(table), std::vector<float>{}) << stop << " " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, PagesByShare, testing::Range(0, kShares));

// A bonus panel whose paragraphs overflow it ends between two lines: at rest its foot cuts no line in half.
TEST_F(Pages, ListsOfParagraphsAtRestCutNoLine) {
    for (const char* stop :
         {"growth/fashion-bonus", "growth/weapon-soul-tiers", "pets/bonus", "role/zodiac-bonus"}) {
        restart({});
        goTo(stop);
        const auto& list = find<ListView>("ListView_1");
        const Rect view = list.getWorldBox();
        EXPECT_GT(list.getItemsLength(), list.getContentSize().height) << stop << " holds more than it shows";
        for (const Ref<Node>& item : list.getItems()) {
            const auto* text = dynamic_cast<const Label*>(item.get());
            ASSERT_TRUE(text) << stop;
            for (const Rect& line : text->getInkedLines()) {
                const Rect box = text->nodeToWorld().apply(line);
                const float shown = box.intersects(view) ? box.intersection(view).size.height : 0;
                EXPECT_TRUE(shown < 0.5f || shown > box.size.height - 0.5f) << stop << " shows " << shown;
            }
        }
    }
}

// Lists that scroll by touch alone show no scroll bar, which would stand over their rows' right ends: the
// merge event's, the free prize box, the guild's activities, the sign-in's day grid and boxes, the limited
// events' tabs and pages, the recharge activities' super-value pages, the fund, a mail's text, the suit
// bonuses and the growth assistant's lists.
TEST_F(Pages, ListsScrolledByTouchAloneShowNoScrollBar) {
    const std::pair<const char*, const char*> lists[] = {
        {"merge/limit-buy", "ListView_gifts"},
        {"merge/recharge", "ListView_rows"},
        {"merge/consume", "ListView_rows"},
        {"merge/castle", "ListView_prizes"},
        {"offers/free-box", "listView"},
        {"growth/fashion-bonus", "ListView_1"},
        {"growth/weapon-soul-tiers", "ListView_1"},
        {"guild/activities", "list_activity"},
        {"welfare/sign-in", "scroll_days"},
        {"welfare/sign-in", "list_total"},
        {"welfare/buy-back", "list_entries"},
        {"events/limited", "list_tabs"},
        {"events/draw-count", "list_steps"},
        {"events/auction", "list_lots"},
        {"events/group-buy", "list_shop"},
        {"events/cross-recharge-rank", "list_award"},
        {"events/cross-recharge-rank", "list_names"},
        {"events/recharge-days", "list_rewards"},
        {"events/server-days", "list_rewards"},
        {"events/catch-monster", "list_targets"},
        {"events/flowers", "list_rank_1"},
        {"rechargeActivity/super-value", "ListView_Item"},
        {"rechargeActivity/super-value-advance", "ListView_1"},
        {"recharge/fund", "ScrollView_1"},
        {"mail/mailbox", "list_text"},
        {"role/suit-list", "list_suits"},
        {"hudPanels/assistant", "ListView_1"},
        {"hudPanels/assistant", "ListView_2"},
    };
    for (const auto& [stop, name] : lists) {
        restart({});
        goTo(stop);
        EXPECT_FALSE(find<ScrollView>(name).isScrollBarEnabled()) << stop << " " << name;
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

// The suit page's sets, fewer than fill their column, spread down it: the room goes between the sets, and
// each set's lines stay under its title.
TEST_F(Pages, TheSuitPagesSetsSpreadDownTheirColumn) {
    goTo("compose/suit");
    const auto& list = find<ListView>("list_sets");
    EXPECT_LT(list.getContentSize().height - list.getItemsLength(), 1);
    const std::vector<Ref<Node>> items = list.getItems();
    ASSERT_GE(items.size(), 6u);
    const auto plate = [&](size_t index) { return items[index]->getChildren().front()->getWorldBox(); };
    const float within = plate(0).bottom() - items[1]->getWorldBox().top();
    const float between = items[2]->getWorldBox().bottom() - plate(3).top();
    EXPECT_LT(within, list.getItemsMargin() + 1);
    EXPECT_GT(between, within + 8);
}

// A score shop's group of four offers spreads them along its row, rather than leaving a third of it blank.
TEST_F(Pages, AScoreShopsOffersShareTheirRow) {
    goTo("growth/score-shop");
    const Rect row = find("group_2/list_offers").getWorldBox();
    const Rect last = find("group_2/offer_3/btn_exchange").getWorldBox();
    EXPECT_GT(last.center().x, row.right() - row.size.width / 6);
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

// The forge's ten position tiles, five a side, stand whole in their panel at every size, with room between
// one tile and the next, and the selected tile's frame keeps as far from the level under the tile above as
// the tiles keep from each other.
TEST_F(Pages, PositionTilesStandInTheirPanelWithRoomBetween) {
    constexpr float kRoom = 12;
    constexpr float kSlack = 0.5;
    const std::array<const char*, 3> pages[] = {
        {"forging/strengthen", "tiles", "tile_{}"},
        {"forging/refine", "equips", "slot_{}"},
    };
    for (const Size size :
         {Size{960, 640}, Size{1024, 768}, Size{1386, 640}, Size{1280, 720}, Size{2048, 1536}}) {
        for (const auto& [stop, area, tile] : pages) {
            restart({.size = size});
            goTo(stop);
            const Node& panel = find(area);
            const Rect frame = panel.getWorldBox();
            const float unit = frame.size.height / panel.getContentSize().height;
            const auto tileAt = [&](int i) -> const Node& {
                return find(fmt::format(fmt::runtime(tile), i));
            };
            for (int i = 1; i <= 10; ++i) {
                for (const Node* part :
                     std::array<const Node*, 2>{&tileAt(i), &tileAt(i).find("img_selected")}) {
                    const Rect box = part->getWorldBox();
                    EXPECT_TRUE(box.bottom() >= frame.bottom() && box.top() <= frame.top() &&
                                box.left() >= frame.left() && box.right() <= frame.right())
                        << stop << " " << size.width << "x" << size.height << " tile " << i;
                }
                if (i % 5 == 0) continue;
                const Rect above = tileAt(i).getWorldBox();
                const Rect below = tileAt(i + 1).getWorldBox();
                const float room = above.bottom() - below.top();
                EXPECT_GE(room, kRoom * unit) << stop << " tiles " << i << ", " << i + 1;
                EXPECT_GE(tileAt(i).find("lab_level").getWorldBox().bottom() -
                              tileAt(i + 1).find("img_selected").getWorldBox().top(),
                          room - kSlack * unit)
                    << stop << " frame under tile " << i;
            }
        }
    }
}

TEST_F(Pages, AnEmptyGemSlotsBoxHoldsOnlyItsNote) {
    push("MODULE_ID_GEM FUNC_SLOT_INFO", R"({"pos": 1, "itemid": 0, "level": 0})");
    open(PanelID::GemMountingPanel);
    wait(0.5);
    const Node& box = find("panel_attrs");
    EXPECT_LT(largestEmptyBand(box), box.getContentSize().height / 3);
}

// Under its frame a result's buttons and countdown, or a notice's hint, would lie over the HUD's chat and
// captions, where they read as one line with them; they stand in the frame instead.
TEST_F(Pages, AResultOrANoticeKeepsItsButtonsAndHintsInItsFrame) {
    const std::array<const char*, 4> windows[] = {
        {"arena/result", "layout/reward", "btn_Exit", "lab_AutoExitTip"},
        {"settlement/copy", "layout/reward", "btn_Rechallenge", "lab_AutoExitTip"},
        {"dungeons/dungeon-result", "layout/board", "btn_Exit", "lab_AutoExitTip"},
        {"dungeons/tower-result", "layout/board", "btn_Rechallenge", "lab_AutoExitTip"},
        {"dungeons/exercise-result", "layout/board", "btn_Rechallenge", "lab_AutoExitTip"},
        {"bosses/melee-result", "layout/reward", "Button_Exit", "Button_Exit"},
        {"bosses/war-result", "layout/reward", "Button_Exit", "Button_Exit"},
        {"common/result-lost", "layout/reward", "btn_Exit", "lab_AutoExitTip"},
        {"hudPanels/new-title", "panel_frame", "btn_ck", "lab_hint"},
        {"hudPanels/prizes", "panel_touch", "lab_hint", "lab_hint"},
    };
    for (const auto& [stop, frame, button, hint] : windows) {
        restart({});
        goTo(stop);
        const Rect box = find(frame).getWorldBox();
        for (const char* part : {button, hint}) {
            EXPECT_EQ(box.united(find(part).getWorldBox()), box) << part << " at " << stop;
        }
    }
}

}  // namespace
