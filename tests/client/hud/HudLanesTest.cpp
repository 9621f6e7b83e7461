#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include <fmt/core.h>

#include "app/views/common/Effects.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/hud/MainUIView.h"
#include "app/views/stage/HudLanes.h"
#include "app/views/stage/HudLanesClear.h"
#include "app/views/stage/UIRootView.h"
#include "core/MsgCenter.h"
#include "engine/animation/Effect.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/testing/Driver.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "protocol/messages/Local.h"
#include "tests/client/Fixtures.h"

namespace {

struct RoomCase {
    const char* what;
    std::vector<Rect> taken;
    /// The middle of the room found, if any.
    std::optional<Vec2> middle;
};

}  // namespace

TEST(HudLanes, RoomIsTheNearestFreeBoxAndKeepsToItsColumn) {
    const Rect bounds{{0, 0}, {400, 300}};
    const Size size{100, 40};
    const Vec2 preferred{200, 200};
    const RoomCase cases[] = {
        {"free: where it would stand", {}, Vec2{200, 200}},
        {"a button beside it: it stays", {{{260, 180}, {40, 40}}}, Vec2{200, 200}},
        // Up or down beats as far sideways, so that a column of notices keeps to its column.
        {"a row of buttons over it: just below them", {{{0, 190}, {400, 60}}}, Vec2{200, 166}},
        {"all but a corner taken: the corner", {{{0, 44}, {400, 256}}, {{104, 0}, {296, 44}}}, Vec2{50, 20}},
        {"nothing free: none", {{{0, 0}, {400, 300}}}, std::nullopt},
    };
    for (const RoomCase& each : cases) {
        const std::optional<Rect> room = HudLanes::findRoom(size, preferred, each.taken, bounds);
        ASSERT_EQ(room.has_value(), each.middle.has_value()) << each.what;
        if (!room) continue;
        EXPECT_NEAR(room->center().x, each.middle->x, 4) << each.what;
        EXPECT_NEAR(room->center().y, each.middle->y, 4) << each.what;
        EXPECT_EQ(room->size, size) << each.what;
        for (const Rect& taken : each.taken) EXPECT_FALSE(taken.intersects(*room)) << each.what;
    }
}

TEST(HudLanes, RoomIsTheNearestPlaceOfItsGridAndOfTwoAsNearTheRightThenTheHigher) {
    const Rect screen{{0, 0}, {960, 640}};
    // A HUD's top row, side columns, joystick and the player's figure.
    const std::vector<Rect> hud = {{{0, 580}, {960, 60}},
                                   {{0, 200}, {90, 380}},
                                   {{870, 150}, {90, 430}},
                                   {{0, 0}, {200, 200}},
                                   {{440, 260}, {80, 120}}};
    std::vector<Rect> withLane = hud;
    withLane.push_back({{300, 470}, {300, 60}});
    std::vector<Rect> lattice;
    for (int column = 0; column < 6; ++column) {
        for (int row = 0; row < 4; ++row)
            lattice.push_back({{-20.5F + 80 * column, 20.25F + 72 * row}, {52, 40}});
    }
    struct Case {
        const char* what;
        Size size;
        Vec2 preferred;
        std::vector<Rect> taken;
        Rect bounds;
        Vec2 middle;
    };
    const Case cases[] = {
        {"between a lane and the top row",
         {212.5F, 37.25F},
         {431.3F, 517.9F},
         withLane,
         screen,
         {434.25F, 554.625F}},
        {"wanted off the screen", {212.5F, 37.25F}, {1000, 700}, withLane, screen, {754.25F, 554.625F}},
        {"over the figure", {150, 60}, {480, 320}, hud, screen, {483, 414}},
        {"bounds off the origin, among a lattice",
         {45, 27},
         {200, 160},
         lattice,
         {{-30.5F, 12.25F}, {500, 300}},
         {200, 297.75F}},
        {"as near left and right", {100, 40}, {482, 316}, {{{400, 0}, {160, 640}}}, screen, {618, 316}},
        {"as near up and down", {100, 40}, {482, 320}, {{{0, 280}, {960, 80}}}, screen, {482, 388}},
    };
    for (const Case& each : cases) {
        const std::optional<Rect> room =
            HudLanes::findRoom(each.size, each.preferred, each.taken, each.bounds);
        ASSERT_TRUE(room) << each.what;
        // Well within the grid's step, so each case names one place of it.
        EXPECT_NEAR(room->center().x, each.middle.x, 0.01) << each.what;
        EXPECT_NEAR(room->center().y, each.middle.y, 0.01) << each.what;
    }
}

namespace {

class HudLaneTenants : public InGame {
protected:
    /// A notice of `width` over the middle of the screen, as a view adds one to the HUD.
    static Node& notice(float width) {
        Node& hud = *MainUIView::getInstance();
        Node& panel = hud.addChild(parseLayout(fmt::format(
            R"(<panel picture="tips/announcement" size="{} 40"><text text="通告"/></panel>)", width)));
        const Size screen = Director::getInstance().getVisibleSize();
        panel.setPosition({(screen.width - width) / 2, screen.height / 2});
        return panel;
    }
};

}  // namespace

TEST_F(HudLaneTenants, EachHoldsARoomOfItsOwnClearOfTheHudAndGivesItBackWhenItGoes) {
    Node& first = notice(200);
    Node& second = notice(200);
    const Rect room = HudLanes::placeInLane(first);
    const Rect other = HudLanes::placeInLane(second);
    EXPECT_FALSE(room.intersects(other));
    // Clear of the HUD, the player's figure and the other lane; the names in the world may pass under it.
    EXPECT_FALSE(HudLanes::isCrowded(room, &first));
    EXPECT_FALSE(HudLanes::isCrowded(other, &second));
    EXPECT_EQ(HudLanes::laneOf(*first.getChildren().front()), room);
    EXPECT_EQ(HudLanes::shownBox(first), room);

    first.setVisible(false);
    EXPECT_EQ(HudLanes::laneOf(first), std::nullopt);
    first.setVisible(true);
    EXPECT_EQ(HudLanes::laneOf(first), room);
    first.removeFromParent();
    EXPECT_EQ(HudLanes::laneOf(first), std::nullopt);
    EXPECT_TRUE(std::ranges::none_of(HudLanes::keptClear(), [&](const Rect& kept) { return kept == room; }));
    EXPECT_EQ(HudLanes::laneOf(second), other);
}

TEST_F(HudLaneTenants, OneTooWideShrinksToFitOrStaysWholeWithoutALane) {
    const float screen = Director::getInstance().getVisibleSize().width;
    for (const float share : {0.6F, 2.0F}) {
        Node& wide = notice(screen * share);
        const Rect room = HudLanes::placeInLane(wide);
        if (HudLanes::laneOf(wide)) {
            EXPECT_LE(wide.getScaleX(), 1.0F) << share;
            EXPECT_FALSE(HudLanes::isCrowded(room, &wide)) << share;
        } else {
            EXPECT_EQ(wide.getScaleX(), 1.0F) << share;
        }
        wide.removeFromParent();
    }
    // Twice the screen's width finds no room even shrunk.
    Node& tooWide = notice(screen * 2);
    HudLanes::placeInLane(tooWide);
    EXPECT_EQ(HudLanes::laneOf(tooWide), std::nullopt);
}

TEST_F(HudLaneTenants, ShrunkOrNotItsTextsNeverReadUnderTwelvePoints) {
    const float screen = Director::getInstance().getVisibleSize().width;
    for (const float share : {0.5F, 0.7F, 0.9F}) {
        Node& wide = notice(screen * share);
        dynamic_cast<Label&>(*wide.getChildren().front()).setFontSize(15);
        HudLanes::placeInLane(wide);
        if (HudLanes::laneOf(wide)) {
            EXPECT_GE(15 * wide.getScaleY(), 12 - 0.01F) << share;
            EXPECT_FALSE(HudLanes::isCrowded(HudLanes::shownBox(wide), &wide)) << share;
        } else {
            EXPECT_EQ(wide.getScaleY(), 1.0F) << share;
        }
        wide.removeFromParent();
    }
}

TEST_F(HudLaneTenants, OneStartingOverANameTakesTheOnlyRoomAsFarShrunkAsItsTextsAllow) {
    // Far from the village's people, with one beside the player, and a HUD of buttons that leaves one hole
    // free in the top left corner: a quarter narrower than the tenant, and taller than that.
    server(R"({"run": "@teleport", "with": {"mapid": 1, "x": 8, "y": 8}})");
    push("SM_APPEAR", R"({"ObjID": 601, "Type": "Npc", "Name": "渡口阿满", "GridPos": {"x": 10, "y": 8}})");
    wait(1);
    const Rect name = find("GameView/unit_渡口阿满/unitName").getWorldBox();
    Node& hud = *MainUIView::getInstance();
    for (const Ref<Node>& child : hud.getChildren()) child->setVisible(false);
    const Size screen = Director::getInstance().getVisibleSize();
    const Rect hole{{0, screen.height - 96}, {240, 96}};
    for (const Rect& button : {Rect{{hole.right(), 0}, {screen.width - hole.right(), screen.height}},
                               Rect{{0, 0}, {hole.right(), hole.bottom()}}}) {
        hud.addChild(parseLayout(fmt::format(R"(<panel touch="true" size="{} {}"/>)", button.size.width,
                                             button.size.height)))
            .setPosition(button.origin);
    }
    struct ShareCase {
        const char* what;
        float fontSize;
        Size size;
        /// Whether the flying shoes' hint, an effect, stands over its top right corner.
        bool hint;
        /// Of the tenant's scale, where it finds its room.
        float share;
    };
    // The size of the walking and fighting banners stacked, 304 by 104 with the hint over them.
    const ShareCase cases[] = {
        {"a 16-point text, which reads at three quarters", 16, {304, 74}, true, 0.75F},
        {"a text already under 12 points, whole where that fits", 10, {200, 40}, false, 1},
    };
    for (const ShareCase& each : cases) {
        Node& tenant = hud.addChild(parseLayout(fmt::format(
            R"(<panel picture="tips/announcement" size="{} {}"><text text="X 20" font-size="{}"/></panel>)",
            each.size.width, each.size.height, each.fontSize)));
        if (each.hint) {
            tenant
                .addChild(createTimeline_repeatePlay("csb/Animation/autoPathFinding/autoPathFindingTips.csb"))
                .setPosition({each.size.width - 64, each.size.height + 16});
        }
        const Rect whole = HudLanes::shownBox(tenant);
        tenant.setPosition(name.center() - whole.size.center());
        const Rect room = HudLanes::placeInLane(tenant);
        EXPECT_TRUE(HudLanes::laneOf(tenant)) << each.what;
        EXPECT_NEAR(tenant.getScaleX(), each.share, 1e-3) << each.what;
        EXPECT_EQ(hole.intersection(room), room) << each.what;
        EXPECT_FALSE(HudLanes::shownBox(tenant).intersects(name)) << each.what;
        tenant.removeFromParent();
    }
}

TEST_F(HudLaneTenants, OneOverAnNpcsFigureMovesOverAMonstersNameWhereNoRoomIsClearOfBoth) {
    server(R"({"run": "@teleport", "with": {"mapid": 1, "x": 8, "y": 8}})");
    push("SM_APPEAR", R"({"ObjID": 601, "Type": "Npc", "Name": "渡口阿满", "GridPos": {"x": 11, "y": 8}})");
    push("SM_APPEAR", R"({"ObjID": 602, "Type": "Monster", "Name": "偷粮鼠", "GridPos": {"x": 4, "y": 8}})");
    wait(1);
    const Rect figure = find("GameView/unit_渡口阿满/figure").getWorldBox();
    const Rect name = find("GameView/unit_偷粮鼠/unitName").getWorldBox();
    // A HUD of buttons with two holes a little larger than the tenant: one over the NPC's figure, nearer
    // where the tenant stands, and one over the monster's name.
    Node& hud = *MainUIView::getInstance();
    for (const Ref<Node>& child : hud.getChildren()) child->setVisible(false);
    const Size size{120, 40};
    const auto holeAt = [&](Vec2 middle) {
        return Rect{{middle.x - size.width / 2 - 8, middle.y - size.height / 2 - 8},
                    {size.width + 16, size.height + 16}};
    };
    const std::array<Rect, 2> holes = {holeAt(figure.center()), holeAt(name.center())};
    std::array<Rect, 2> fromLeft = holes;
    std::ranges::sort(fromLeft, {}, &Rect::left);
    const Size screen = Director::getInstance().getVisibleSize();
    std::vector<float> ys = {0, screen.height};
    for (const Rect& hole : holes) ys.insert(ys.end(), {hole.bottom(), hole.top()});
    std::ranges::sort(ys);
    const auto button = [&](float left, float bottom, float right, float top) {
        if (right <= left || top <= bottom) return;
        hud.addChild(
               parseLayout(fmt::format(R"(<panel touch="true" size="{} {}"/>)", right - left, top - bottom)))
            .setPosition({left, bottom});
    };
    for (size_t band = 0; band + 1 < ys.size(); ++band) {
        float left = 0;
        for (const Rect& hole : fromLeft) {
            if (hole.bottom() > ys[band] || hole.top() < ys[band + 1]) continue;
            button(left, ys[band], hole.left(), ys[band + 1]);
            left = hole.right();
        }
        button(left, ys[band], screen.width, ys[band + 1]);
    }
    Node& tenant = hud.addChild(parseLayout(
        fmt::format(R"(<panel picture="tips/announcement" size="{} {}"><text text="通告"/></panel>)",
                    size.width, size.height)));
    tenant.setPosition(figure.center() - size.center());
    const Rect room = HudLanes::placeInLane(tenant);
    ASSERT_TRUE(HudLanes::laneOf(tenant));
    EXPECT_EQ(tenant.getScaleX(), 1.0F);
    EXPECT_EQ(holes[1].intersection(room), room);
    EXPECT_FALSE(room.intersects(figure));
}

TEST_F(HudLaneTenants, OneTakesItsNarrowerFormWholeWhereItsOwnFindsNoRoom) {
    const float screen = Director::getInstance().getVisibleSize().width;
    Node& banner = notice(screen * 0.9F);
    const HudLanes::Forms forms{2, [](Node& node, int form) {
                                    const float width = Director::getInstance().getVisibleSize().width;
                                    node.setContentSize({form == 0 ? width * 0.9F : 160, 40});
                                }};
    const Rect room = HudLanes::placeInLane(banner, forms);
    ASSERT_TRUE(HudLanes::laneOf(banner));
    EXPECT_EQ(banner.getScaleX(), 1.0F);
    EXPECT_EQ(room.size, (Size{160, 40}));
    EXPECT_FALSE(HudLanes::isCrowded(room, &banner));
    // Moved again, it keeps its forms, and its own shape where that has come to fit.
    HudLanes::placeInLane(banner);
    EXPECT_EQ(banner.getContentSize().width, 160);
}

TEST_F(HudLaneTenants, OverAWindowANoticeKeepsClearOfItsFrameElseOfItsTitleAndEdges) {
    struct FrameCase {
        const char* what;
        Size frame;
        bool outside;
    };
    const FrameCase cases[] = {
        {"room beside the frame: out of it", {480, 300}, true},
        {"a frame that fills the screen: within it, below its title", {920, 600}, false},
    };
    const Size screen = Director::getInstance().getVisibleSize();
    for (const FrameCase& each : cases) {
        Node& window =
            UIRootView::getInstance()->addChild(parseLayout(fmt::format(
                                                    R"(<node><panel style="shade" size="100% 100%"/>
                                <panel name="frame" picture="tips/announcement" size="{} {}" anchor="center"
                                       at="50% 50%"><text text="标题" top="8"/></panel></node>)",
                                                    each.frame.width, each.frame.height)),
                                                ViewSlots::topMostViewZOrder);
        // Drawn over the window, where the HUD's notices and hints stand.
        Node& over = UIRootView::getInstance()->addChild(
            parseLayout(
                R"(<panel picture="tips/announcement" size="200 40"><text text="获得经验"/></panel>)"),
            ViewSlots::topMostViewZOrder + 1);
        over.setPosition({(screen.width - 200) / 2, screen.height / 2 + each.frame.height / 2 - 30});
        const Rect frame = window.find("frame").getWorldBox();
        const Rect placed = HudLanes::placeInLane(over);
        if (each.outside) {
            EXPECT_FALSE(placed.intersects(frame)) << each.what;
        } else {
            EXPECT_EQ(placed.intersection(frame), placed) << each.what;
            EXPECT_LE(placed.top(), frame.top() - 44) << each.what;
        }
        EXPECT_EQ(HudLanes::laneOf(over), placed) << each.what;
        over.removeFromParent();
        window.removeFromParent();
    }
}

TEST_F(HudLaneTenants,
       ANoticeKeepsClearOfAWindowsListRowsAndOneOpenedOverItLaterPushesItOffWhereThereIsRoom) {
    struct ListCase {
        const char* what;
        Size frame;
        bool opensLater;
        bool offFrame;
        /// Empty rows keep the list's page full down to its foot, a band of the frame below it.
        bool fullPage = false;
    };
    const ListCase cases[] = {
        {"shown over a window that fills the screen", {920, 600}, false, false},
        {"a window that fills the screen opens over it", {920, 600}, true, false},
        {"a smaller window opens over it, with room beside", {480, 300}, true, true},
        {"shown over a full page of rows: not over an empty one", {920, 600}, false, false, true},
        {"a window with a full page opens over it: not over an empty one", {920, 600}, true, false, true},
    };
    const Size screen = Director::getInstance().getVisibleSize();
    constexpr float kRow = 44;
    for (const ListCase& each : cases) {
        // Drawn over the window, where the HUD's notices and hints stand.
        Node& over = UIRootView::getInstance()->addChild(
            parseLayout(
                R"(<panel picture="tips/announcement" size="200 40"><text text="好友申请"/></panel>)"),
            ViewSlots::topMostViewZOrder + 1);
        over.setPosition({(screen.width - 200) / 2, screen.height / 2 - 20});
        if (each.opensLater) {
            HudLanes::placeInLane(over);
            HudLanes::keepClear(over);
        }
        // The list's rows reach down past where the notice stands, and leave the rest of it empty, or fill
        // it.
        const Rect room = HudLanes::shownBox(over);
        const Vec2 middle = each.opensLater ? room.center() : Vec2{screen.width / 2, screen.height / 2};
        const Rect frame{
            {std::clamp(middle.x - each.frame.width / 2, 0.0F, screen.width - each.frame.width),
             std::clamp(middle.y - each.frame.height / 2, 0.0F, screen.height - each.frame.height)},
            each.frame};
        const float listTop = frame.top() - 48;
        const float listFoot = each.fullPage ? frame.bottom() + 60 : frame.bottom() + 20;
        // On a full page one entry heads the empty rows, which reach past where the notice stands.
        const int entries =
            each.fullPage ? 1 : static_cast<int>(std::ceil((listTop - room.bottom()) / kRow)) + 1;
        const int rows = each.fullPage ? static_cast<int>((listTop - listFoot) / kRow) : entries;
        std::string list;
        for (int row = 0; row < rows; ++row) {
            list += row >= entries ? fmt::format(R"(<panel picture="panel/inset" size="{} {}"/>)",
                                                 each.frame.width - 40, kRow)
                                   : fmt::format(R"(<panel size="{} {}"><text text="柳如烟{}" at="12 12"/>
                                   <text text="请求添加你为好友" at="{} 12"/>
                                   <button text="同意" size="72 32" at="{} 6"/></panel>)",
                                                 each.frame.width - 40, kRow, row,
                                                 middle.x - frame.left() - 92, each.frame.width - 130);
        }
        Node& window = UIRootView::getInstance()->addChild(
            parseLayout(fmt::format(R"(<node><panel style="shade" size="100% 100%"/>
                <panel name="frame" picture="tips/announcement" size="{} {}" at="{} {}"><text text="好友" top="8"/>
                <list name="rows" size="{} {}" at="20 {}">{}</list></panel></node>)",
                                    frame.size.width, frame.size.height, frame.origin.x, frame.origin.y,
                                    frame.size.width - 40, listTop - listFoot, listFoot - frame.bottom(),
                                    list)),
            ViewSlots::topMostViewZOrder);
        // Its rows' texts and buttons, and on a full page every row, the empty ones too.
        std::vector<Rect> kept;
        for (const Ref<Node>& node : Driver::shownBelow(window.find("rows"))) {
            const auto* label = dynamic_cast<const Label*>(node.get());
            const bool isRow = node->getParent() == &window.find<ScrollView>("rows").getInnerContainer();
            if (label || node->isTouchEnabled() || (each.fullPage && isRow))
                kept.push_back(node->getWorldBox());
        }
        ASSERT_TRUE(std::ranges::any_of(kept, [&](const Rect& box) { return box.intersects(room); }))
            << each.what;
        const Rect placed =
            each.opensLater ? (wait(0.1), HudLanes::shownBox(over)) : HudLanes::placeInLane(over);
        EXPECT_EQ(HudLanes::laneOf(over), placed) << each.what;
        for (const Rect& box : kept) EXPECT_FALSE(box.intersects(placed)) << each.what;
        if (each.offFrame) {
            EXPECT_FALSE(placed.intersects(frame)) << each.what;
        } else {
            EXPECT_EQ(placed.intersection(frame), placed) << each.what;
            EXPECT_LE(placed.top(), frame.top() - 44) << each.what;
        }
        over.removeFromParent();
        window.removeFromParent();
    }
}

TEST_F(HudLaneTenants, OverAWindowANoticeOrAFloatingTextKeepsClearOfTheHeaderRowOfATable) {
    // A window that fills the screen, its table's header row where the notice would stand: the strip that
    // names the columns is read as the rows are, between its captions too.
    const Size screen = Director::getInstance().getVisibleSize();
    const float middle = screen.height / 2;
    std::string captions;
    for (int column = 0; column < 5; ++column) {
        captions += fmt::format(R"(<text text="{}" style="caption" at="{} 50%"/>)",
                                std::array{"玩家", "等级", "职业", "状态", "行会"}[column],
                                (column + 0.5F) * (screen.width - 80) / 5);
    }
    Node& window = UIRootView::getInstance()->addChild(
        parseLayout(fmt::format(R"(<node><panel style="shade" size="100% 100%"/>
            <panel name="frame" picture="tips/announcement" size="{} {}" at="20 20"><text text="队伍" top="8"/>
            <panel name="header" style="header" size="{} 32" at="20 {}">{}</panel></panel></node>)",
                                screen.width - 40, screen.height - 40, screen.width - 80, middle - 36,
                                captions)),
        ViewSlots::topMostViewZOrder);
    const Rect header = window.find("header").getWorldBox();
    const auto place = {+[](Node& node) { return HudLanes::placeInLane(node); },
                        +[](Node& node) { return HudLanes::placeClear(node); }};
    for (const auto& placeIt : place) {
        Node& over = UIRootView::getInstance()->addChild(
            parseLayout(
                R"(<panel picture="tips/announcement" size="200 40"><text text="邀请信息已发出"/></panel>)"),
            ViewSlots::topMostViewZOrder + 1);
        over.setPosition({(screen.width - 200) / 2, middle - 20});
        ASSERT_TRUE(header.intersects(over.getWorldBox()));
        const Rect placed = placeIt(over);
        EXPECT_FALSE(header.intersects(placed));
        EXPECT_EQ(placed.intersection(window.find("frame").getWorldBox()), placed);
        over.removeFromParent();
    }
    window.removeFromParent();
}

TEST_F(HudLaneTenants, ANoticePushedOffAPopupStillKeepsClearOfTheRowsOfTheWindowItBelongsTo) {
    // A notice shown over a window, clear of its rows; then a result popup opens over the window, under the
    // notice. The nearest room off the popup lies over the window's rows, dimmed as they are, and the next
    // over a caption of the window: the notice keeps clear of both.
    const Size screen = Director::getInstance().getVisibleSize();
    const float middle = screen.height / 2;
    constexpr float kRow = 44;
    std::string rows;
    for (int row = 0; row < static_cast<int>((middle - 100) / kRow); ++row) {
        rows +=
            fmt::format(R"(<panel size="{} {}" at="0 {}"><text text="柳如烟{}" at="12 12"/>
                               <text text="请求添加你为好友" at="{} 12"/>
                               <button text="同意" size="72 32" at="{} 6"/></panel>)",
                        screen.width - 80, kRow, row * kRow, row, screen.width / 2 - 80, screen.width - 200);
    }
    Node& window = UIRootView::getInstance()->addChild(
        parseLayout(fmt::format(R"(<node><panel style="shade" size="100% 100%"/>
            <panel name="frame" picture="tips/announcement" size="{} {}" at="20 20"><text text="好友" top="8"/>
            <text name="caption" text="当前效果: 生命上限 620" at="{} {}"/>
            <list name="rows" size="{} {}" at="20 20">{}</list></panel></node>)",
                                screen.width - 40, screen.height - 40, screen.width / 2 - 80, middle + 100,
                                screen.width - 80, middle - 100, rows)),
        ViewSlots::topMostViewZOrder);
    Node& over = UIRootView::getInstance()->addChild(
        parseLayout(R"(<panel picture="tips/announcement" size="200 40"><text text="战力提升"/></panel>)"),
        ViewSlots::topMostViewZOrder + 1);
    over.setPosition({(screen.width - 200) / 2, middle - 20});
    HudLanes::placeInLane(over);
    HudLanes::keepClear(over);
    std::vector<Rect> kept;
    for (const Ref<Node>& node : Driver::shownBelow(window.find("rows"))) {
        if (dynamic_cast<const Label*>(node.get()) || node->isTouchEnabled())
            kept.push_back(node->getWorldBox());
    }
    ASSERT_FALSE(kept.empty());
    for (const Rect& box : kept) ASSERT_FALSE(box.intersects(HudLanes::shownBox(over)));

    // Its foot a little below the notice, its top far above: the room beneath it is the nearer.
    const Rect frame{{screen.width / 2 - 240, middle - 50}, {480, 160}};
    Node& popup = UIRootView::getInstance()->addChild(
        parseLayout(fmt::format(R"(<node><panel style="shade" size="100% 100%"/>
            <panel picture="tips/announcement" size="{} {}" at="{} {}"><text text="进化成功" top="8"/></panel></node>)",
                                frame.size.width, frame.size.height, frame.origin.x, frame.origin.y)),
        ViewSlots::topMostViewZOrder);
    wait(0.1);
    const Rect placed = HudLanes::shownBox(over);
    EXPECT_EQ(HudLanes::laneOf(over), placed);
    EXPECT_FALSE(placed.intersects(frame));
    for (const Rect& box : kept) EXPECT_FALSE(box.intersects(placed));
    EXPECT_FALSE(window.find("caption").getWorldBox().intersects(placed));
    popup.removeFromParent();
    over.removeFromParent();
    window.removeFromParent();
}

TEST_F(HudLaneTenants, ANoticeOverAResultKeepsClearOfTheLineOnItsFootThatSaysATapClosesIt) {
    // A result that fills the screen but for a margin, its line at the foot of its frame, where the notice
    // would stand: that line is read as its title is.
    const Size screen = Director::getInstance().getVisibleSize();
    Node& popup = UIRootView::getInstance()->addChild(
        parseLayout(fmt::format(R"(<node><panel style="shade" size="100% 100%"/>
            <panel picture="tips/announcement" size="{} {}" at="20 20"><text text="进化成功" top="8"/>
            <text name="close" text="点击任意处关闭" bottom="16"/></panel></node>)",
                                screen.width - 40, screen.height - 40)),
        ViewSlots::topMostViewZOrder);
    const Rect line = popup.find("close").getWorldBox();
    Node& over = UIRootView::getInstance()->addChild(
        parseLayout(R"(<panel picture="tips/announcement" size="200 40"><text text="战力提升"/></panel>)"),
        ViewSlots::topMostViewZOrder + 1);
    over.setPosition({(screen.width - 200) / 2, line.center().y - 20});
    ASSERT_TRUE(line.intersects(over.getWorldBox()));
    const Rect placed = HudLanes::placeInLane(over);
    EXPECT_EQ(HudLanes::laneOf(over), placed);
    EXPECT_FALSE(line.intersects(placed));
    over.removeFromParent();
    popup.removeFromParent();
}

TEST_F(HudLaneTenants, NoticesKeepClearOfTheJoystickAnNpcsFigureAndAnotherPlayersName) {
    // Far from the village's people, with one of our own beside the player, and a passer-by.
    server(R"({"run": "@teleport", "with": {"mapid": 1, "x": 8, "y": 8}})");
    push("SM_APPEAR", R"({"ObjID": 601, "Type": "Npc", "Name": "渡口阿满", "GridPos": {"x": 10, "y": 8}})");
    push("SM_APPEAR", R"({"ObjID": 602, "Type": "Player", "Name": "白衣客", "GridPos": {"x": 5, "y": 8}})");
    wait(1);
    const struct {
        const char* what;
        Rect kept;
    } cases[] = {
        {"the joystick's area", find("panel_hrocker/Panel_1").getWorldBox()},
        {"the NPC's figure", find("GameView/unit_渡口阿满/figure").getWorldBox()},
        // A lane may stand over the monsters' names, not over a player's.
        {"another player's name", find("GameView/unit_白衣客/unitName").getWorldBox()},
    };
    for (const auto& each : cases) {
        for (const bool inLane : {true, false}) {
            Node& over = notice(120);
            const Rect box = HudLanes::shownBox(over);
            over.setPosition(over.getPosition() + (each.kept.center() - box.center()));
            const Rect placed = inLane ? HudLanes::placeInLane(over) : HudLanes::placeClear(over);
            EXPECT_FALSE(placed.intersects(each.kept)) << each.what << (inLane ? " in a lane" : "");
            over.removeFromParent();
        }
    }
    // A lane's tenant that a player walks under moves on, even where the screen is too full to keep clear
    // of every name.
    Node& tenant = notice(120);
    HudLanes::placeInLane(tenant);
    EXPECT_TRUE(HudLanes::isCrowded(find("GameView/unit_白衣客/unitName").getWorldBox(), &tenant));
}

namespace {

/// What holds `node` in its lane: the highest of its holders that stands in one.
Node& tenantHolding(Node& node) {
    Node* tenant = &node;
    while (tenant->getParent() && HudLanes::laneOf(*tenant->getParent())) tenant = tenant->getParent();
    return *tenant;
}

}  // namespace

TEST_F(HudLaneTenants, TheFightsPopupsEachTakeALaneClearOfTheHudAndTheNames) {
    struct PopupCase {
        const char* what;
        std::function<void()> show;
        const char* shown;
    };
    const PopupCase cases[] = {
        {"kill streak", [this] { push("MODULE_ID_UI FUNC_SEND_CONTINUE_KILLNUM", R"({"num": 12})"); },
         "AtlasLabel_Num"},
        // Its layout's root fills the screen; what must find room is its panel, on the first push too.
        {"guilds' fight score",
         [this] {
             push("MODULE_ID_GUILD_PROMISEFIGHT FUNC_ID_SEND_FIGHTING_SCORE",
                  R"({"ShowFlag": 1, "MyGuildName": "听雪楼", "TargGuildName": "赤焰盟", "MyGuildScore": 1260,
                      "TargGuildScore": 980, "MyScore": 215})");
         },
         "lab_myScore"},
        // Measured at rest, not while it swells in from larger.
        {"combat score",
         [] {
             const auto change = LM_CombatScoreChanged::create();
             change->setCurrentCombatScore(60273);
             change->setChangedCombatScore(282);
             MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_COMBAT_SCORE_CHANGED, change);
         },
         "AtlasLabel_CombatScore"},
    };
    for (const PopupCase& each : cases) {
        each.show();
        settle();
        Node& label = find(each.shown);
        const std::optional<Rect> room = HudLanes::laneOf(label);
        EXPECT_TRUE(room) << each.what;
        if (!room) continue;
        Node& tenant = tenantHolding(label);
        EXPECT_FALSE(HudLanes::isCrowded(*room, &tenant)) << each.what;
        wait(0.3);
        // Once in place, what it shows keeps within its room.
        const Rect shown = HudLanes::shownBox(tenant);
        EXPECT_NEAR(room->intersection(shown).size.width, shown.size.width, 0.5F) << each.what;
        EXPECT_NEAR(room->intersection(shown).size.height, shown.size.height, 0.5F) << each.what;
        tenant.setVisible(false);
    }
}

TEST_F(HudLaneTenants, ASteadySceneGivesWhatAWholeReadingGivesAsWhatMovesMovesAndButtonsFold) {
    Node& moving = notice(200);
    Node& button = find("btn_op_charge");
    const Rect buttonBox = button.getWorldBox();
    const auto holds = [](const std::vector<Rect>& boxes, const Rect& box) {
        return std::ranges::find(boxes, box) != boxes.end();
    };
    ASSERT_TRUE(holds(HudLanes::keptClear(), buttonBox));
    std::vector<Rect> steady;
    {
        const HudLanes::SteadyScene scene({&moving});
        HudLanes::keptClear();
        moving.setPosition(moving.getPosition() + Vec2{-120, 80});
        steady = HudLanes::keptClear();
    }
    // Its text where it has moved to.
    EXPECT_TRUE(holds(steady, moving.getChildren().front()->getWorldBox()));
    EXPECT_EQ(steady, HudLanes::keptClear());
    {
        const HudLanes::SteadyScene scene({&moving});
        HudLanes::keptClear();
        HudLanes::foldWhileShown({&button}, moving);
        steady = HudLanes::keptClear();
    }
    EXPECT_FALSE(holds(steady, buttonBox));
    EXPECT_EQ(steady, HudLanes::keptClear());
}

TEST_F(HudLaneTenants, ATipShownLaterKeepsClearOfABubbleThatHoldsItsPlace) {
    // Far from the village's people, with one of our own where the bubble would stand, so that it steps
    // aside.
    server(R"({"run": "@teleport", "with": {"mapid": 1, "x": 8, "y": 8}})");
    push("SM_APPEAR", R"({"ObjID": 601, "Type": "Npc", "Name": "渡口阿满", "GridPos": {"x": 10, "y": 8}})");
    wait(1);
    const Rect figure = find("GameView/unit_渡口阿满/figure").getWorldBox();
    // A wide bubble with a short text: its frame is more than its text.
    Node& bubble = notice(220);
    bubble.setPosition(bubble.getPosition() + (figure.center() - HudLanes::shownBox(bubble).center()));
    const Rect placed = HudLanes::placeClear(bubble);
    ASSERT_FALSE(placed.intersects(figure));
    HudLanes::holdPlace(bubble);
    for (const bool shown : {true, false}) {
        bubble.setVisible(shown);
        // A tip whose own place is the middle of where the bubble went.
        Node& tip = notice(80);
        tip.setPosition(tip.getPosition() + (placed.center() - HudLanes::shownBox(tip).center()));
        const Rect home = HudLanes::shownBox(tip);
        const Rect room = HudLanes::placeClear(tip);
        if (shown) {
            EXPECT_FALSE(room.intersects(placed)) << "over the bubble's frame";
        } else {
            // A hidden bubble gives its place back.
            EXPECT_NEAR(room.center().x, home.center().x, 0.5F);
            EXPECT_NEAR(room.center().y, home.center().y, 0.5F);
        }
        tip.removeFromParent();
    }
}

namespace {

/// The light that plays about the drink button while it calls: its glow draws about its point, past the
/// button's box.
Rect drinkGlow(const Node& drink) {
    Rect glow = drink.getWorldBox();
    for (const Ref<Node>& child : drink.getChildren()) {
        const auto* effect = dynamic_cast<const Effect*>(child.get());
        if (!effect || effect->picture()) continue;
        const Vec2 at = child->convertToWorldSpace({});
        const Size size = effect->reach();
        glow = glow.united({{at.x - size.width / 2, at.y - size.height / 2}, size});
    }
    return glow;
}

}  // namespace

// The drink button calls with a glow wider than itself; what takes a lane beside it keeps clear of that glow
// as of the button, at every size.
TEST_F(HudLaneTenants, WhatTakesALaneKeepsClearOfTheGlowAboutTheDrinkButton) {
    struct TenantCase {
        const char* what;
        std::function<void()> show;
        const char* shown;
    };
    const TenantCase cases[] = {
        {"banner",
         [] {
             MessageBoxView::showMessageBoxView({.style = MessageBoxStyle::TimedBanner,
                                                 .text = "青衫请求加你为好友",
                                                 .buttonsInfo = {ButtonInfo(), ButtonInfo()},
                                                 .closeCallback = [] {}},
                                                nullptr, {}, true);
         },
         "Panel_Root"},
        {"melee score",
         [this] {
             push("MODULE_ID_JUMPAREA_FIGHTING SEND_FIGHTING_SCORE",
                  R"({"teamscore1": 260, "teamscore2": 210, "teamid": 2, "playerscore": 70, "teamcolor1": 2,
                      "teamcolor2": 4})");
         },
         "Text_MyScore"},
        {"mining score",
         [this] {
             push(
                 "MODULE_ID_JUMPAREA_DIG_MINE FUNC_ID_SEND_SCORE_INFO",
                 R"({"firstscore": 1320, "firstguildname": "断剑门", "myguildscore": 1180, "myscore": 160})");
         },
         "Text_FirstGuildName"},
    };
    for (const Size size :
         {Size{960, 640}, Size{1024, 768}, Size{1280, 720}, Size{1386, 640}, Size{2048, 1536}}) {
        for (const TenantCase& each : cases) {
            restart({.size = size});
            push("MODULE_ID_DRINK_WINE FUNC_ID_SEND_DRINKWINE_INFO",
                 Json::object({{"DoDrinkFlag", 1}, {"WineItemIDs", Json::array({1})}}));
            wait(2);
            ASSERT_TRUE(isShown("btn_drink")) << size.width;
            const Rect glow = drinkGlow(find("btn_drink"));
            each.show();
            wait(1);
            Node& tenant = tenantHolding(find(each.shown));
            const Rect shown = HudLanes::shownBox(tenant);
            EXPECT_FALSE(shown.intersects(glow))
                << each.what << " at " << size.width << "x" << size.height << ": " << shown.left() << "-"
                << shown.right() << ", " << shown.bottom() << "-" << shown.top() << " by the glow "
                << glow.left() << "-" << glow.right() << ", " << glow.bottom() << "-" << glow.top();
        }
    }
}

// A control of the HUD that is no button, as the chat strip's icons of the running activities are, folds
// under a bubble that has room nowhere else, as a button does.
TEST_F(HudLaneTenants, APlainTouchableIconFoldsUnderABubbleAsAButtonDoes) {
    Node& hud = MainUIView::getInstance()->mainUIViewRootLayer();
    const Rect screen{{}, Director::getInstance().getVisibleSize()};
    // Room clear of the rest of the HUD and the world's names for a target ringed by four icons.
    const std::optional<Rect> clear =
        HudLanes::findRoom({110, 80}, screen.center(), HudLanes::keptClear(), screen);
    ASSERT_TRUE(clear);
    const Vec2 at = clear->center() - Vec2{10, 10};
    const auto icon = [&](Rect box) -> Node& {
        Node& node = hud.addChild(parseLayout(fmt::format(
            R"(<node size="{} {}" touch="true"><image picture="cell/empty" size="100% 100%"/></node>)",
            box.size.width, box.size.height)));
        node.setPosition(hud.convertToNodeSpace(box.origin));
        return node;
    };
    Node& target = icon({at, {20, 20}});
    const std::vector<Node*> ring = {
        &icon({at + Vec2{-12, -26}, {44, 22}}), &icon({at + Vec2{-12, 24}, {44, 22}}),
        &icon({at + Vec2{-40, -2}, {36, 24}}), &icon({at + Vec2{24, -2}, {36, 24}})};
    const std::optional<HudLanes::BubbleRoom> room = HudLanes::roomBeside(target, {30, 16}, 6, nullptr);
    ASSERT_TRUE(room) << "no room beside a target ringed by plain touchable icons";
    ASSERT_EQ(room->folded.size(), 1u);
    EXPECT_TRUE(std::ranges::find(ring, room->folded.front()) != ring.end());
}
