#include <fmt/core.h>

#include "app/Features.h"
#include "app/views/bosses/BossPage.h"
#include "app/views/bosses/crossService/CrossFrameView.h"
#include "base/Math.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kBase = "MODULE_ID_JUMPAREA_BOSS_COMPOSE_PANEL FUNC_BASE_CONFIG";
constexpr const char* kChanges = "MODULE_ID_JUMPAREA_WORLD_BOSS FUNC_SINGLE_CHG_INFO";

/// Stands in for the activity page, and keeps what the frame handed it.
class ActivityStandIn : public BossPage {
public:
    // Every call is kept in order, so handing the same item over twice shows as two entries.
    void setViewFocus(const PageFocus& focus) override { focuses.push_back(focus.listItemID); }
    std::vector<int> focuses;
};

class CrossFrame : public InGame {
protected:
    // A frame that is not open fails the test with a message here, before any reference to it is
    // used.
    CrossFrameView& frame() const {
        CrossFrameView* open = CrossFrameView::getInstance();
        if (!open) throw std::runtime_error("no cross-server frame");
        return *open;
    }
    void openWith(Json request) { open(PanelID::JumpAreaLimitActivityPanel, std::move(request)); }
    // The last part of the path is the name that provideActivity() gives its page, so this finds
    // nothing unless that ran before the frame opened.
    ActivityStandIn& activity() const { return find<ActivityStandIn>("panel_activity/activity"); }
    void provideActivity() {
        Features::getInstance().addView("CrossActivity", [](const Json&) -> Ref<Node> {
            auto page = make<ActivityStandIn>();
            page->setName("activity");
            return page;
        });
    }
};

// In these tests an id above 100 stands for a tab 100 lower, so 102 opens sub tab 2. The small id
// 3 goes to the activity page as its item.
TEST_F(CrossFrame, TheFrameIdChoosesTheSubTabOrTheActivityItem) {
    openWith(Json::object({{"frameID", 102}}));
    EXPECT_EQ(frame().curTabId(), 2);
    EXPECT_EQ(frame().curMainTabIdx(), 1);
    EXPECT_TRUE(isShown("tab_main_2")) << "the cross-server wars stand there";
    closeAll();

    provideActivity();
    openWith(Json::object({{"frameID", 3}}));
    EXPECT_TRUE(frame().isActivityShown());
    EXPECT_EQ(activity().focuses, std::vector<int>{3});
    EXPECT_FALSE(isShown("node_token"));
    tap("tab_main_1");
    EXPECT_TRUE(isShown("page_1")) << "the world boss page of sub tab 1";
    EXPECT_FALSE(isShown("node_token")) << "no tokens beside the world boss";
    // Coming back to main tab 2 hands the item over again, hence the second 3.
    tap("tab_main_2");
    EXPECT_EQ(activity().focuses, (std::vector<int>{3, 3}));
}

// A sub tab's caption reads at the size of its neighbours': a long one (跨服世界首领) widens its tab rather
// than being drawn smaller, and the row still holds its tabs side by side without overlap.
TEST_F(CrossFrame, ALongSubTabCaptionKeepsItsSizeAndTheRowItsOrder) {
    goTo("bosses/cross");
    const auto& row = find<ListView>("list_tabs_1");
    const std::vector<Ref<Node>> tabs = row.getItems();
    // The order check below needs several neighbours to say anything about overlap.
    ASSERT_GE(tabs.size(), 4u);
    // Holds the right edge of the tab before, starting from the row's own left edge. No tab may
    // begin left of it, with half a unit allowed for rounding.
    float left = row.getWorldBox().left();
    for (const Ref<Node>& tab : tabs) {
        // Each tab has a caption for its selected and its unselected face, and either of them
        // could be shrunk without the other.
        for (const char* face : {"img_sel/title", "img_unsel/title"}) {
            const auto& title = tab->find<Label>(face);
            EXPECT_FLOAT_EQ(title.getDrawnFontSize(), title.getFontSize()) << title.getString();
        }
        const Rect box = tab->getWorldBox();
        EXPECT_GE(box.left(), left - 0.5f) << tab->getName();
        left = box.right();
    }
    EXPECT_LE(left, row.getWorldBox().right() + 0.5f);
}

TEST_F(CrossFrame, TheGuidesFrameShowsNoPageAndHandsItsItemOverAtTheFirstSwitch) {
    provideActivity();
    // 209 - 100 gives tab 109, which has no page. The original id, 209, is what the activity page
    // receives later.
    openWith(Json::object({{"frameID", 209}, {"extParam", 2}}));
    EXPECT_EQ(frame().curTabId(), 109);
    EXPECT_EQ(frame().page(109), nullptr);
    tap("tab_main_2");
    EXPECT_EQ(activity().focuses, std::vector<int>{209});
}

TEST_F(CrossFrame, EachOpeningAsksTheTabsAndOnlyItsOwnCloseRequestClosesIt) {
    openWith({});
    closeAll();
    openWith({});
    // Two openings make two requests, so the tab list is not reused from the first.
    EXPECT_EQ(sent(kBase).size(), 2u);
    // The id that opened the frame does not close it: it listens for JumpAreaBossComposePanel
    // instead.
    postKivMsg(LocalMsgID::LM_KIV_ACTION_CLOSE_PANEL,
               Json::object({{"panelID", toInt(PanelID::JumpAreaLimitActivityPanel)}}));
    EXPECT_NE(CrossFrameView::getInstance(), nullptr);
    postKivMsg(LocalMsgID::LM_KIV_ACTION_CLOSE_PANEL,
               Json::object({{"panelID", toInt(PanelID::JumpAreaBossComposePanel)}}));
    EXPECT_EQ(CrossFrameView::getInstance(), nullptr);
}

// 90001 seconds less one is 90000, a day and an hour, shown as 1天:01:00:00. A second later 89999
// is under 25 hours and is written in hours alone, as 24:59:59. The case of 3 seconds covers the
// plain form.
TEST_F(CrossFrame, TheWorldBossShowsOneSecondLessAtOnce) {
    for (const auto& [seconds, first, second] : {std::tuple{int64_t{3}, "00:00:02", "00:00:01"},
                                                 std::tuple{int64_t{90001}, "1天:01:00:00", "24:59:59"}}) {
        openWith({});
        push(kChanges, Json::array({Json::object({{"LeftTime", seconds}})}));
        EXPECT_EQ(text("page_1/lab_time"), first);
        wait(1);
        EXPECT_EQ(text("page_1/lab_time"), second);
        closeAll();
    }
}

TEST_F(CrossFrame, AFloorPageShowsOnlyTheChosenFloorAndGoWaitsForItsCounts) {
    constexpr const char* kFloor = "MODULE_ID_JUMPAREA_BOSS_ZL FUNC_SINGLE_BASE_INFO";
    constexpr const char* kGo = "MODULE_ID_JUMPAREA_BOSS_ZL FUN_GO";
    // Replies are held back only while the frame opens. They are released before settle(), so the
    // floors exist when the checks begin.
    servers().holdReplies(true);
    openWith(Json::object({{"frameID", 102}}));
    servers().holdReplies(false);
    settle();
    ASSERT_TRUE(isShown("page_2/floor_1"));
    EXPECT_EQ(text("page_2/lab_condition"), "进入条件：");
    EXPECT_TRUE(isShown("page_2/lab_conditionDesc_rich"));
    // Floor 1 is the chosen one when this reply for floor 3 arrives.
    push(kFloor,
         R"({"ID": 3, "BossList": [{"MonID": 1, "BossName": "别层首领", "PrizeList": [{"ItemID": 406}]}]})");
    EXPECT_FALSE(isShown("page_2/boss_1")) << "floor 3's reply is kept, not shown";
    forgetSent();
    tap("page_2/floor_3");
    // The pushed reply already supplied floor 3, so choosing it needs no request.
    EXPECT_TRUE(sent(kFloor).empty());
    tap("page_2/btn_go");
    EXPECT_EQ(lastSent(kGo), Json::object({{"ID", 3}}));
}

// A floor's boss cards are the choice of the page: those that fit stand in the middle of their row, as the
// floors beside them do, rather than from its left with a blank band at the right; those that do not fit
// start at the left, with the arrow to the rest.
TEST_F(CrossFrame, AFloorsBossCardsThatFitStandInTheMiddleOfTheirRow) {
    openWith(Json::object({{"frameID", 102}}));
    settle();
    for (const auto& [floor, fits] : {std::pair{"page_2/floor_1", true}, {"page_2/floor_2", false}}) {
        tap(floor);
        // The strip needs a moment after the tap before its boxes can be measured.
        wait(0.5);
        const auto& strip = find<ListView>("page_2/cards/list_strip");
        const std::vector<Ref<Node>> cards = strip.getItems();
        ASSERT_GE(cards.size(), 2u) << floor;
        const Rect view = strip.getWorldBox();
        // The blanks are measured from the outer edges of the first and the last card, so equal
        // values mean that the group as a whole is centred.
        const float before = cards.front()->getWorldBox().left() - view.left();
        const float after = view.right() - cards.back()->getWorldBox().right();
        if (fits) {
            // Without a real blank on the left, a row filled from edge to edge would also count as
            // centred.
            EXPECT_GT(before, 8.f) << floor;
            EXPECT_NEAR(before, after, 1.f) << floor;
        } else {
            // Cards that overflow start flush with the row, and the right-hand blank says nothing,
            // since the last card lies beyond the view.
            EXPECT_NEAR(before, 0.f, 1.f) << floor;
            EXPECT_TRUE(isShown("page_2/cards/btn_right")) << floor;
        }
    }
}

}  // namespace
