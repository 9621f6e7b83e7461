#include <fmt/core.h>

#include <cmath>

#include "app/views/hud/MainUIView.h"
#include "app/views/stage/HudLanes.h"
#include "app/views/stage/HudLanesClear.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/ViewSlots.h"
#include "app/views/stage/Window.h"
#include "core/LocalSettingMgr.h"
#include "core/Requests.h"
#include "core/world/MapModel.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/testing/Driver.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "tests/client/Fixtures.h"

namespace {

/// Takes the player away from the village's people among `figures` (cells about him), waits for the HUD's
/// late banner (the guild boss's countdown), and shows three hints of one moment.
void showThreeHintsAmong(Player& player, const std::vector<Cell>& figures) {
    constexpr Cell kAway{41, 8};
    player.server(
        fmt::format(R"({{"run": "@teleport", "with": {{"mapid": 1, "x": {}, "y": {}}}}})", kAway.x, kAway.y));
    int64_t objID = 600;
    for (const Cell offset : figures) {
        ++objID;
        player.push("SM_APPEAR", fmt::format(R"({{"ObjID": {0}, "Type": "Npc", "Name": "路人{0}", )"
                                             R"("GridPos": {{"x": {1}, "y": {2}}}}})",
                                             objID, kAway.x + offset.x, kAway.y + offset.y));
    }
    player.wait(3);
    for (int i = 1; i <= 3; ++i) showTip(fmt::format("提示{}。", i));
}

class Tips : public InGame {
protected:
    void ask(int id, int flag, std::string_view captions) {
        push("SM_ADD_TRAN",
             Json::object({{"TranID", id}, {"Flag", flag}, {"Hint", "去吗"}, {"ButtonContent", captions}}));
    }
    /// As "id:result", since the last call.
    std::string answers() {
        std::string all;
        for (const Json& answer : sent("CM_TRAN_COMMIT")) {
            all += fmt::format("{}:{} ", answer["TranID"].asInt(), answer["Result"].asInt());
        }
        forgetSent();
        return all;
    }
};

}  // namespace

TEST_F(Tips, AFloodKeepsTheNewestTenAndShowsTwoASecond) {
    for (int i = 1; i <= 12; ++i) showTip(fmt::format("提示{}。", i));
    showTip("");
    showItemTip(999999, 1);
    step(29);
    EXPECT_FALSE(isShown("lab_hint"));
    step();
    EXPECT_EQ(text("lab_hint"), "提示3。");
    wait(4.5);
    EXPECT_EQ(text("lab_hint"), "提示12。");
    wait(1.3);
    EXPECT_EQ(UIRootView::getTipsView()->getChildrenCount(), 0);
}

TEST_F(Tips, HintsStandClearOfTheHudsButtonsAndOfEachOther) {
    for (int i = 1; i <= 4; ++i) {
        showTip(fmt::format("提示{}。", i));
        push("SM_TEXTMESSAGE", Json::object({{"Type", "MSGTYPE_LEFTTIP"}, {"MsgContent", "获得经验 1200"}}));
    }
    wait(1);
    std::vector<Rect> buttons;
    for (const Ref<Node>& node : Driver::shownBelow(*MainUIView::getInstance())) {
        if (node->isTouchEnabled() && dynamic_cast<const Button*>(node.get()))
            buttons.push_back(node->getWorldBox());
    }
    const std::vector<Ref<Node>> hints = UIRootView::getTipsView()->getChildren();
    ASSERT_GE(hints.size(), 3u);
    for (size_t index = 0; index < hints.size(); ++index) {
        const Rect box = hints[index]->getWorldBox();
        for (const Rect& button : buttons) EXPECT_FALSE(box.intersects(button));
        for (size_t other = index + 1; other < hints.size(); ++other)
            EXPECT_FALSE(box.intersects(hints[other]->getWorldBox()));
    }
}

TEST_F(Tips, NoticesOfOneMomentStackInOneColumn) {
    const auto expectOneColumn = [](const char* where) {
        const std::vector<Ref<Node>> hints = UIRootView::getTipsView()->getChildren();
        ASSERT_FALSE(hints.empty()) << where;
        for (size_t index = 0; index < hints.size(); ++index) {
            const Rect box = hints[index]->getWorldBox();
            for (size_t other = index + 1; other < hints.size(); ++other) {
                const Rect next = hints[other]->getWorldBox();
                EXPECT_NEAR(box.center().x, next.center().x, HudLanes::kStep) << where;
                EXPECT_FALSE(box.intersects(next)) << where;
            }
        }
    };
    struct World {
        const char* what;
        /// Figures around the player, in cells from him.
        std::vector<Cell> figures;
        bool rises;
    };
    // Away from the village, whose people stand where its data says: an open world, and one where four
    // figures, one of them at the top edge under the HUD's top rows, leave no column clear for a whole rise.
    // The view keeps the player in the screen's middle, so that the column where the hints start passes
    // over his head with the room of two hints under his feet.
    const World worlds[] = {{"an open world", {}, true},
                            {"a world of figures", {{-3, 2}, {3, -2}, {7, 3}, {1, 5}}, false}};
    for (const World& world : worlds) {
        restart({});
        MapModel::getInstance().setPlayersDepth(Director::getInstance().getVisibleSize().height / 2);
        showThreeHintsAmong(*this, world.figures);
        // They start half a second apart and each shows for 1.2 seconds, so three show at once, the newest
        // lowest, and none ends early: where the world leaves no room for their rise, they stand.
        wait(1.3);
        // From then until all three show, the first rises or stands.
        const float earlier = UIRootView::getTipsView()->getChildren().front()->getWorldBox().bottom();
        wait(0.3);
        const std::vector<Ref<Node>> hints = UIRootView::getTipsView()->getChildren();
        ASSERT_EQ(hints.size(), 3u) << world.what;
        EXPECT_EQ(hints[0]->getWorldBox().bottom() > earlier, world.rises) << world.what;
        expectOneColumn(world.what);
        EXPECT_GT(hints[0]->getWorldBox().bottom(), hints[1]->getWorldBox().top()) << world.what;
        EXPECT_GT(hints[1]->getWorldBox().bottom(), hints[2]->getWorldBox().top()) << world.what;
        // The first, started at 0.5 seconds, ends at 1.7, within a step.
        step(4);
        EXPECT_EQ(UIRootView::getTipsView()->getChildrenCount(), 3) << world.what;
        step(2);
        EXPECT_EQ(UIRootView::getTipsView()->getChildrenCount(), 2) << world.what;
    }
}

TEST_F(Tips, AnnouncementsFollowEachOtherAndTheStripGoesWithTheLast) {
    // Where no figure's name shortens the strip's lane, so that its time is the whole width's.
    server(R"({"run": "@teleport", "with": {"mapid": 1, "x": 8, "y": 8}})");
    wait(1);
    for (const int colour : {7, 4040, 7}) {
        push("SM_TEXTMESSAGE",
             Json::object({{"Type", "MSGTYPE_ROLL"}, {"Color", colour}, {"MsgContent", "公告"}}));
    }
    const Ref<Node> strip = find("Node_1/Panel_1");
    const std::vector<Ref<Node>> labels = strip->getChildren();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_NEAR(labels[1]->getBoundingBox().left() - labels[0]->getBoundingBox().right(), 100, 1);
    wait(10);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->getChildrenCount(), 1);
    wait(2);
    EXPECT_FALSE(strip->isVisible());
}

TEST_F(Tips, EachButtonOfATransactionHasItsAnswer) {
    struct Case {
        int flag;
        const char *captions, *tapped, *answer;
    };
    for (const Case& each :
         {Case{0, "甲|乙", "甲", "1:0 "}, Case{5, "甲|乙", "乙", "1:1 "}, Case{4, "甲", "甲", "1:1 "},
          Case{3, "甲|乙", "甲", "1:1 "}, Case{3, "甲|乙", "乙", "1:2 "}}) {
        ask(1, each.flag, each.captions);
        tapText(each.tapped);
        closeAll();
        EXPECT_EQ(answers(), each.answer) << each.flag;
    }
    ask(2, 3, "");
    tap("Button_Close");
    ask(3, 4, "");
    tap("btn_close");
    ask(4, 1, "");
    wait(11);
    EXPECT_EQ(answers(), "2:0 3:255 4:0 ");
}

TEST_F(Tips, OnlyOpenPromptsAreAnsweredAtTheCleanUp) {
    for (const int id : {1, 2, 2, 3}) ask(id, 0, "好");
    ask(4, 6, "好");
    push("SM_DEL_TRAN", R"({"TranID": 1})");
    closeAll();
    EXPECT_EQ(answers(), "2:255 3:255 ");
    EXPECT_FALSE(showsText("去吗"));
}

TEST_F(Tips, ATransactionUnderAForcedGuideIsClosedUnseen) {
    push("SM_MOBILE_CLIENT_TIP", R"({"TipType": "execGuilde", "Params": [9]})");
    wait(1);
    ask(1, 0, "好");
    EXPECT_EQ(answers(), "1:255 ");
    EXPECT_FALSE(showsText("去吗"));
}

TEST_F(Tips, AFriendRequestShowsTheNameAsItIsUnlessRefused) {
    const Json request = Json::object({{"OpID", "FOP_REQ_ADD"}, {"TargName", "</font>客"}});
    push("SM_FRIEND_OP_RESULT", request);
    EXPECT_TRUE(showsText("</font>客想加你为好友"));
    tapText("拒绝");
    EXPECT_EQ(lastSent("CM_FRIEND_OP")["OpName"], "</font>客");

    LocalSettingMgr::getInstance().setSelected(true, ELocalSettingType::eLocalSetting_friendUP);
    push("SM_FRIEND_OP_RESULT", request);
    EXPECT_FALSE(showsText("想加你为好友"));
}

TEST_F(Tips, AFloatingTextStepsClearOfABoxOrWindowOnTheFrameItOpens) {
    struct Opened {
        /// What opened, and the box of it to keep clear of.
        Ref<Node> node;
        Rect kept;
    };
    struct Case {
        const char* what;
        /// Opens over `at`, on the screen.
        std::function<Opened(Vec2 at)> open;
    };
    const Case cases[] = {
        {"a box that holds its lane over it",
         [](Vec2 at) {
             Node& box = MainUIView::getInstance()->addChild(parseLayout(
                 R"(<panel picture="tips/announcement" size="320 60"><text text="通告"/></panel>)"));
             box.setPosition(at - Vec2{160, 30});
             HudLanes::holdLane(box);
             return Opened{Ref<Node>(box), box.getWorldBox()};
         }},
        {"a window over the world",
         [](Vec2 at) {
             Node& window = UIRootView::getInstance()->addChild(
                 parseLayout(R"(<node><panel style="shade" size="100% 100%"/>
                     <panel name="frame" picture="tips/announcement" size="360 240" anchor="center"/></node>)"),
                 ViewSlots::middleViewZOrder);
             Node& frame = window.find("frame");
             frame.setPosition(frame.getParent()->convertToNodeSpace(at));
             return Opened{Ref<Node>(window), frame.getWorldBox()};
         }},
    };
    for (const Case& each : cases) {
        push("SM_TEXTMESSAGE", Json::object({{"Type", "MSGTYPE_LEFTTIP"}, {"MsgContent", "获得经验 1200"}}));
        wait(0.6);
        const Ref<Node> tip = UIRootView::getTipsView()->getChildren().back();
        const Opened opened = each.open(tip->getWorldBox().center());
        ASSERT_TRUE(opened.kept.intersects(tip->getWorldBox())) << each.what;
        step();
        EXPECT_FALSE(opened.kept.intersects(tip->getWorldBox())) << each.what;
        opened.node->removeFromParent();
        wait(2);
    }
}

namespace {

class TipsOverAWindow : public PlayerTest, public testing::WithParamInterface<Size> {
protected:
    TipsOverAWindow() : PlayerTest({.size = GetParam()}) {}
};

}  // namespace

TEST_P(TipsOverAWindow, ANoticeShownOverAWindowRisesOverItClearOfItsTabsButtonsAndTexts) {
    // A window as wide as the smallest screen, its row of tabs where a notice would stand, a heading above
    // them and a button below them; a wider screen leaves room beside it over the dimmed world.
    const Size screen = Director::getInstance().getVisibleSize();
    const float row = screen.height * 0.75F - 26;
    std::string tabs;
    for (int index = 0; index < 4; ++index) {
        tabs += fmt::format(R"(<panel touch="true" picture="tips/announcement" size="168 52" at="{} {}">
                                 <text text="首领{}" at="40 14"/></panel>)",
                            screen.width / 2 - 340 + index * 172, row, index);
    }
    Node& window = UIRootView::getInstance()->addChild(
        parseLayout(fmt::format(R"(<node><panel style="shade" size="100% 100%"/>
            <panel name="frame" picture="tips/announcement" size="920 {}" at="{} 20"/>{}
            <text name="heading" text="副本掉落" at="{} {}"/>
            <button text="前往挑战" size="160 46" at="{} {}"/></node>)",
                                screen.height - 40, screen.width / 2 - 460, tabs, screen.width / 2 - 40,
                                row + 64, screen.width / 2 - 80, row - 60)),
        ViewSlots::middleViewZOrder);
    std::vector<Rect> kept{window.find("heading").getWorldBox()};
    for (const Ref<Node>& node : Driver::shownBelow(window)) {
        // The shade takes every touch, and is no button.
        if (node->isTouchEnabled() && node->getWorldBox().size.width < screen.width)
            kept.push_back(HudLanes::reachOf(*node, nullptr));
    }
    ASSERT_EQ(kept.size(), 6u);
    showTip("90级开启");
    wait(0.6);
    const Ref<Node> tip = UIRootView::getTipsView()->getChildren().back();
    const Rect placed = tip->getWorldBox();
    const Rect frame = window.find("frame").getWorldBox();
    // Over the window that it belongs to, it rises straight up clear of all that a player reads or taps
    // there, all along its way.
    for (int look = 0; look < 5; ++look) {
        const Rect now = tip->getWorldBox();
        EXPECT_EQ(frame.intersection(now), now) << look;
        EXPECT_NEAR(now.center().x, placed.center().x, 1) << look;
        EXPECT_GE(now.origin.y, placed.origin.y) << look;
        for (const Rect& each : kept) EXPECT_FALSE(each.intersects(now)) << look;
        wait(0.25);
    }
    EXPECT_GT(tip->getWorldBox().origin.y, placed.origin.y + 80);
}

TEST_P(TipsOverAWindow, ANoticeOverAPopupRisesOverItClearOfTheTitleAndMoneyBarOfTheWindowBeneath) {
    // A window that fills the screen, its title in its top band and its money bar over its top edge, and a
    // popup in the middle over it: a notice shown now would rise through the title. It is the popup's news,
    // and rises over the popup's frame, which the window beneath holds, rather than over that window.
    const Size screen = Director::getInstance().getVisibleSize();
    const float top = screen.height - 60;
    Node& window = UIRootView::getInstance()->addChild(
        parseLayout(fmt::format(R"(<node><panel style="shade" size="100% 100%"/>
            <panel name="frame" picture="tips/announcement" size="920 {}" at="{} 20"/>
            <text name="title" text="英雄远征" anchor="center" at="{} {}"/>
            <text name="money" text="286万" anchor="center" at="{} {}"/></node>)",
                                top - 20, screen.width / 2 - 460, screen.width / 2, top - 22,
                                screen.width / 2 + 300, top + 16)),
        ViewSlots::middleViewZOrder);
    Node& popup =
        UIRootView::getInstance()->addChild(parseLayout(R"(<node><panel style="shade" size="100% 100%"/>
            <panel name="frame" picture="tips/announcement" size="400 200" anchor="center" at="50% 50%"/></node>)"),
                                            ViewSlots::middleViewZOrder);
    const Rect frame = popup.find("frame").getWorldBox();
    const Rect title = window.find("title").getWorldBox();
    const Rect money = window.find("money").getWorldBox();
    showTip("获得经验 x2000");
    wait(0.6);
    const Ref<Node> tip = UIRootView::getTipsView()->getChildren().back();
    const Rect placed = tip->getWorldBox();
    for (int look = 0; look < 5; ++look) {
        const Rect now = tip->getWorldBox();
        EXPECT_FALSE(title.intersects(now)) << look;
        EXPECT_FALSE(money.intersects(now)) << look;
        EXPECT_EQ(frame.intersection(now), now) << look;
        wait(0.25);
    }
    // It keeps its rise.
    EXPECT_GT(tip->getWorldBox().origin.y, placed.origin.y + 80);
}

TEST_P(TipsOverAWindow, TheSweepsGainsNoticeStandsClearOfTheEdgesOfTheDungeonBeneath) {
    // The sweep's prizes open in a box over the dungeon, with the notice of the experience gained; at 640
    // points high the room under the box is too low for the notice's rise, across the dungeon's foot.
    goTo("dungeons/dungeon-sweep");
    const Rect frame = find("layout/panel_bg").getWorldBox();
    const Ref<Node> notice = UIRootView::getTipsView()->getChildren().back();
    ASSERT_EQ(Driver::textOf(notice->find("lab_hint")), "获得经验 x2000");
    for (int look = 0; look < 5 && notice->isRunning(); ++look) {
        const Rect now = notice->getWorldBox();
        EXPECT_TRUE(frame.intersection(now) == now || !frame.intersects(now)) << look;
        wait(0.2);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TipsOverAWindow, testing::Values(Size{960, 640}, Size{1280, 720}));

TEST_F(Tips, TheGainsNoticeOverAResultStandsInNoRowOfTheNamesUnderItsPrizes) {
    // The exercise's result shows its prizes' names in a row across its box, with room beside them, where the
    // notice of the experience gained would read as one more prize.
    goTo("settlement/copy");
    const Rect box = find("guide_ActivityFinishView/Panel_5/layout/reward").getWorldBox();
    const Rect name = find("guide_ActivityFinishView/Panel_5/layout/reward/prize_1/lab_name").getWorldBox();
    const Rect row{{box.origin.x, name.origin.y}, {box.size.width, name.size.height}};
    const Ref<Node> notice = UIRootView::getTipsView()->getChildren().back();
    ASSERT_EQ(Driver::textOf(notice->find("lab_hint")), "获得经验 x15万");
    for (int look = 0; look < 4 && notice->isRunning(); ++look) {
        EXPECT_FALSE(row.intersects(notice->getWorldBox())) << look;
        wait(0.2);
    }
}

namespace {

class TipsAtSize : public PlayerTest, public testing::WithParamInterface<Size> {
protected:
    TipsAtSize() : PlayerTest({.size = GetParam()}) {}
};

}  // namespace

// Where the game keeps the player, lower on a screen of 640 points than of 768, the room over his head and
// under his feet differs with the size: the first hint of a moment finds room for those that follow it, so
// that, rising or standing, they read as one list, the newest lowest.
TEST_P(TipsAtSize, NoticesOfOneMomentStackInOneColumnWhereThePlayerStands) {
    const std::vector<std::vector<Cell>> worlds = {{}, {{-3, 2}, {3, -2}, {7, 3}, {1, 5}}};
    for (const std::vector<Cell>& figures : worlds) {
        restart({.size = GetParam()});
        showThreeHintsAmong(*this, figures);
        wait(1.6);
        const std::vector<Ref<Node>> hints = UIRootView::getTipsView()->getChildren();
        ASSERT_EQ(hints.size(), 3u) << figures.size() << " figures";
        for (size_t index = 0; index + 1 < hints.size(); ++index) {
            const Rect box = hints[index]->getWorldBox();
            const Rect next = hints[index + 1]->getWorldBox();
            EXPECT_NEAR(box.center().x, next.center().x, HudLanes::kStep) << figures.size() << " figures";
            EXPECT_GT(box.bottom(), next.top()) << figures.size() << " figures";
        }
    }
}

// The team's window leaves little room over it clear of its texts and list: the three notices that its
// invitation and two joinings bring, half a second apart, keep their own size, 18 points in one line, and
// read in the order they came in one lane: one column where the room above or beside the window holds three
// whole, and else one row, left to right, in the band above it (the first, seeing two more waiting, keeps
// room for them there); none stands in the row of its tabs, over its list or across its frame.
TEST_P(TipsAtSize, NoticesOfOneMomentOverAWindowStandInOneLaneClearOfItsTabsAndList) {
    // Screens 960 points wide leave a band of 54 or 100 points above the window, too low for three in a
    // column; at 1280x720 the 183 points beside it, to the frame's edge band, are short of a 184-point strip;
    // 1386x640 leaves a column beside it.
    bool column = true;
    bool row = true;
    const bool columnFits = GetParam() == Size{1386, 640};
    goTo("friends/team-mine");
    const std::vector<Ref<Node>> hints = UIRootView::getTipsView()->getChildren();
    ASSERT_EQ(hints.size(), 3u);
    const std::vector<std::string> came{"邀请信息已发出！", "青衫客加入了队伍", "柳如烟加入了队伍"};
    const Rect frame = find("tabPanel").getParent()->getWorldBox();
    const Rect tabs = find("tabPanel").getWorldBox();
    const Rect tabRow{{frame.left(), tabs.bottom()}, {frame.size.width, tabs.size.height}};
    const Rect list = find("bodyPanel").getWorldBox();
    for (size_t index = 0; index < hints.size(); ++index) {
        const Rect box = HudLanes::shownBox(*hints[index]);
        const auto& label = static_cast<const Label&>(hints[index]->find("lab_hint"));
        EXPECT_EQ(Driver::textOf(label), came[index]);
        const Affine toWorld = label.nodeToWorld();
        const Vec2 up = toWorld.apply(Vec2{0, 1}) - toWorld.apply(Vec2{0, 0});
        EXPECT_NEAR(label.getDrawnFontSize() * std::hypot(up.x, up.y), 18, 0.25F) << came[index];
        EXPECT_EQ(label.getLineCount(), 1) << came[index];
        EXPECT_FALSE(box.intersects(tabRow)) << came[index];
        EXPECT_FALSE(box.intersects(list)) << came[index];
        EXPECT_TRUE(frame.intersection(box) == box || !frame.intersects(box)) << came[index];
        // Nor does its round end touch the screen's edge, where it reads as cut.
        const Size screen = Director::getInstance().getVisibleSize();
        const float edge = HudLanes::kFromScreenEdge - 0.5F;
        EXPECT_TRUE(box.left() >= edge && box.bottom() >= edge && box.right() <= screen.width - edge &&
                    box.top() <= screen.height - edge)
            << came[index];
        if (index + 1 == hints.size()) continue;
        const Rect next = HudLanes::shownBox(*hints[index + 1]);
        column = column && std::abs(box.center().x - next.center().x) <= HudLanes::kStep &&
                 next.top() <= box.bottom();
        row = row && std::abs(box.top() - next.top()) <= 1 && next.left() >= box.right();
    }
    EXPECT_TRUE(column || row);
    if (columnFits) EXPECT_TRUE(column);
}

// A hint reads in one line at its own size wherever it stands: where the screen has no room for it to rise
// (the skill wheel's crowded HUD at 4:3), it stands, and over a window it stands beside it or in the band
// above it.
TEST_P(TipsAtSize, HintsReadInOneLineWhereverTheyFindRoom) {
    for (const char* stop : {"skills/wheel", "tips/hints", "friends/team-mine"}) {
        restart({.size = GetParam()});
        goTo(stop);
        int hints = 0;
        for (const Ref<Node>& strip : UIRootView::getTipsView()->getChildren()) {
            const Node* label = strip->seek("lab_hint");
            if (!label) continue;
            ++hints;
            EXPECT_EQ(static_cast<const Label&>(*label).getLineCount(), 1)
                << Driver::textOf(*label).value_or("") << " at " << stop;
            EXPECT_NEAR(HudLanes::shownBox(*strip).size.height, 34, 0.01F)
                << Driver::textOf(*label).value_or("") << " at " << stop;
        }
        EXPECT_GT(hints, 0) << stop;
    }
}

// A notice that a window's own tap brings, or that comes with a popup's prizes, stands in none of the panes
// of the frame in front, where it reads as the pane's own caption or heading (the gain at the top of the
// sweep's prize well, the lock's date in the team dungeon's drops), nor across the edge of a frame, nor
// anywhere in the money bar's row, where it reads as one more of its pills (the bosses' 90级开启), nor just
// above or below the bar, where it reads as laid on it: over the frame's own ground where that has room,
// else beside the windows. The bosses' frame has such ground under its list of levels alone: its right pane
// holds the rest, the row of prizes and 前往挑战 with it.
TEST_P(TipsAtSize, ANoticeOverAWindowStandsInNoneOfItsPanesNorBesideItsMoneyBar) {
    struct Stop {
        const char* name;
        /// The pane, or the frame, that the notice keeps out of: the node, or what holds it.
        const char* pane;
        bool holder;
        /// The frames that it stands wholly in or wholly out of.
        std::vector<const char*> frames;
    };
    const Stop stops[] = {
        {"dungeons/dungeon-sweep", "context", false, {"title_bar", "layout/panel_bg/title_bar"}},
        {"dungeons/team-dungeon-gated", "ScrollView_1", true, {"title_bar"}},
        {"bosses/closed-tab", "panel_right", false, {"title_bar"}},
    };
    for (const Stop& stop : stops) {
        restart({.size = GetParam()});
        goTo(stop.name);
        const Node& named = find(stop.pane);
        const Rect pane = (stop.holder ? *named.getParent() : named).getWorldBox();
        std::vector<Rect> frames;
        for (const char* bar : stop.frames) frames.push_back(find(bar).getParent()->getWorldBox());
        // The money bar's row of counts, and the room about it.
        const Rect besideBar =
            WindowParts::besideMoneyBar(find("lab_count_Gold").getParent()->getParent()->getWorldBox(),
                                        {{}, Director::getInstance().getVisibleSize()}, false);
        const Ref<Node> notice = UIRootView::getTipsView()->getChildren().back();
        ASSERT_TRUE(notice->seek("lab_hint")) << stop.name;
        for (int look = 0; look < 5 && notice->isRunning(); ++look) {
            const Rect now = HudLanes::shownBox(*notice);
            EXPECT_FALSE(pane.intersects(now)) << stop.name << " at look " << look;
            EXPECT_FALSE(besideBar.intersects(now)) << stop.name << " at look " << look;
            for (const Rect& frame : frames)
                EXPECT_TRUE(frame.intersection(now) == now || !frame.intersects(now))
                    << stop.name << " at look " << look;
            wait(0.2);
        }
    }
}

// The copy's result shows its two prizes as cells with their icons over its frame, and its countdown on a
// pill: the notice of the experience gained that comes with it keeps clear of them as of the frame's texts,
// where it would read as a prize's caption or the countdown's; nor does it stand by the money bar of the
// window beneath, where it reads as laid on it, nor in the band of that window's tabs, where it reads as one
// more tab, nor over that window's texts, dimmed as they are.
TEST_P(TipsAtSize, TheGainsNoticeOverAResultKeepsClearOfItsPrizesPictures) {
    goTo("settlement/copy");
    const Ref<Node> notice = UIRootView::getTipsView()->getChildren().back();
    ASSERT_EQ(Driver::textOf(notice->find("lab_hint")), "获得经验 x15万");
    const Node& reward = find("guide_ActivityFinishView/Panel_5/layout/reward");
    const Rect besideBar =
        WindowParts::besideMoneyBar(find("lab_count_Gold").getParent()->getParent()->getWorldBox(),
                                    {{}, Director::getInstance().getVisibleSize()}, false);
    const Node& beneath = find("Panel_Main");
    const Rect tab = find("Panel_Main/Button_1").getWorldBox();
    const Rect tabRow{{beneath.getWorldBox().left(), tab.bottom()},
                      {beneath.getWorldBox().size.width, tab.size.height}};
    // Those out of the result's frame, in sight.
    const Rect result = find("guide_ActivityFinishView/Panel_5/layout").getWorldBox();
    std::vector<Rect> textsBeneath;
    for (const Ref<Node>& node : Driver::shownBelow(beneath)) {
        const auto* label = dynamic_cast<const Label*>(node.get());
        if (label && !label->getString().empty() && !result.contains(node->getWorldBox().center()))
            textsBeneath.push_back(node->getWorldBox());
    }
    ASSERT_FALSE(textsBeneath.empty());
    for (int look = 0; look < 4 && notice->isRunning(); ++look) {
        const Rect now = HudLanes::shownBox(*notice);
        EXPECT_FALSE(now.intersects(besideBar)) << "at look " << look;
        EXPECT_FALSE(now.intersects(tabRow)) << "at look " << look;
        for (const Rect& text : textsBeneath) EXPECT_FALSE(now.intersects(text)) << "at look " << look;
        for (const char* picture :
             {"prize_1/img_frame", "prize_1/img_icon", "prize_2/img_frame", "tip_backing"})
            EXPECT_FALSE(now.intersects(reward.find(picture).getWorldBox()))
                << picture << " at look " << look;
        wait(0.2);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TipsAtSize,
                         testing::Values(Size{960, 640}, Size{1024, 768}, Size{1386, 640}, Size{1280, 720},
                                         Size{2048, 1536}));
