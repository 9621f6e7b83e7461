#include "app/views/social/roleChat/ChatMsgView.h"
#include "app/views/social/roleChat/strip/BagTips.h"
#include "app/views/social/roleChat/strip/HotActivityIcons.h"
#include "app/views/social/roleChat/strip/HpMpOrbs.h"
#include "app/views/stage/HudLanes.h"
#include "app/views/stage/HudLanesClear.h"
#include "app/views/stage/UIRootView.h"
#include "tests/client/Fixtures.h"

namespace {

class Strip : public InGame {
protected:
    static BagTips& tips() { return ChatMsgView::getInstance()->find<BagTips>("widget_bagTips"); }
};

TEST_F(Strip, AnItemThatExpiresWithinTheHourIsToldOnceAndOpensTheBagAtIt) {
    // The first scan comes before the bag's size is known; the next a minute later.
    for (int second = 0; second < 90 && !showsText("还有1小时就要过期了哦"); ++second) wait(1);
    ASSERT_TRUE(showsText("还有1小时就要过期了哦"));
    tap("img_bg");
    ASSERT_TRUE(UIRootView::getRoleBagView());
    closeAll();
    for (int minute = 0; minute < 3; ++minute) {
        wait(60);
        EXPECT_FALSE(showsText("还有1小时就要过期了哦")) << "one tip for each item";
    }
}

TEST_F(Strip, ATipShowsEightSecondsAndFades) {
    tips().appendBagInfo("<font size='15' color='0xFFA524'>甲</font>", {}, true, BagTips::Expiring);
    if (tips().curTipMode() != BagTips::Expiring) tips().showBagInfo();
    ASSERT_TRUE(showsText("甲"));
    wait(7.9);
    EXPECT_EQ(find("img_bg").getOpacity(), 255);
    wait(1);
    EXPECT_LT(find("img_bg").getOpacity(), 255);
    wait(1);
    EXPECT_FALSE(isShown("img_bg"));
}

TEST_F(Strip, ATipStandsClearOfTheRowAboveTheStripWhichStaysWithinReach) {
    for (const Size size : {Size{960, 640}, Size{1024, 768}, Size{1386, 640}, Size{2048, 1536}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        restart({.size = size});
        const Rect row = find("panel_vip").getWorldBox();
        tips().appendBagInfo("<font size='15' color='0xFFA524'>背包中有更好的装备可以替换了！</font>", {},
                             true, BagTips::BetterEquipment);
        if (tips().curTipMode() != BagTips::BetterEquipment) tips().showBagInfo();
        ASSERT_TRUE(isShown("img_bg"));
        // Clear of the HUD's buttons and texts and the names in the world; it may stand over people, as the
        // HUD does.
        Node& bubble = find("img_bg");
        const Rect box = bubble.getWorldBox();
        bubble.setVisible(false);
        for (const Rect& kept : HudLanes::keptClear()) EXPECT_FALSE(kept.intersects(box));
        bubble.setVisible(true);
        EXPECT_FALSE(box.intersects(row));
        // A tap where the free VIP ball stands reaches it, not the bag.
        ASSERT_TRUE(isShown("panel_vip"));
        EXPECT_EQ(find("panel_vip").getWorldBox(), row);
        tapAt(row.center());
        EXPECT_FALSE(UIRootView::getRoleBagView());
        closeAll();
    }
}

// A tip that comes while a window dims the HUD, which takes the HUD out of what it keeps clear of, stands
// clear of it once the window goes: one that came during a task's talk stood over the buttons and the chat
// beneath it.
TEST_F(Strip, ATipThatCameWhileAWindowDimmedTheHudStandsClearOfItOnceItGoes) {
    for (const Size size : {Size{960, 640}, Size{2048, 1536}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        restart({.size = size});
        tap(find("taskList").getChildByTag(11)->find("touch_layout"));
        for (int i = 0; i < 300 && !showsText("新打的刀还没见过血"); ++i) wait(0.1);
        ASSERT_TRUE(showsText("新打的刀还没见过血"));
        tips().appendBagInfo(
            "<font size='15' color='0xFFA524'>【止血散】还有1小时就要过期了哦，快去使用吧！</font>", {}, true,
            BagTips::Expiring);
        if (tips().curTipMode() != BagTips::Expiring) tips().showBagInfo();
        tapText("继续");
        tapText("继续");
        tapText("接受任务");
        wait(1);
        ASSERT_TRUE(isShown("img_bg"));
        Node& bubble = find("img_bg");
        const Rect box = bubble.getWorldBox();
        bubble.setVisible(false);
        for (const Rect& kept : HudLanes::keptClear())
            EXPECT_FALSE(kept.intersects(box))
                << fmt::format("a kept box at ({}, {}) by the tip at ({}, {})", kept.left(), kept.bottom(),
                               box.left(), box.bottom());
        bubble.setVisible(true);
    }
}

TEST_F(Strip, BagFullTipsWaitOneAtATime) {
    for (int i = 0; i < 3; ++i) tips().appendBagInfo("满", {}, true, BagTips::FullBag);
    EXPECT_LE(tips().queuedTips(), 1u);
}

TEST_F(Strip, TheOrbsFollowHealthAndNeverDivideByNothing) {
    auto& orbs = ChatMsgView::getInstance()->find<HpMpOrbs>("widget_orbs");
    orbs.resetHpMPEx(0.5, 0.96);
    Node& strip = *ChatMsgView::getInstance();
    EXPECT_FLOAT_EQ(strip.find("img_ani_hp_2").getScaleX(), 1);
    EXPECT_FALSE(strip.find("img_ani_mp_2").isVisible());
    orbs.resetHpMPEx(0.04, 0);
    EXPECT_FALSE(strip.find("img_ani_hp_2").isVisible());
    server(Json::object({{"attr", Json::object({{"ABILITY_MAXHP", 0}, {"ABILITY_MAXMP", 0}})}}));
    wait(0.5);
}

TEST_F(Strip, TheFreeVipBallFollowsALevelTableThatComesAfterTheExperience) {
    push("MODULE_ID_FREE_VIP FUNC_ID_CHG_INFO", R"({"curlv": 1, "curexp": 30})");
    push("MODULE_ID_FREE_VIP FUNC_ID_BASE_INFO",
         R"([{"viplv": 1, "needexp": 10}, {"viplv": 2, "needexp": 500},
                                                     {"viplv": 3, "needexp": 900}])");
    EXPECT_EQ(text("panel_vip/lab_loading"), "30/500");
}

TEST_F(Strip, TheFreeVipBallCountsWhatIsHeldAgainstTheNextLevelsTotal) {
    // The advanced character holds more than level 4 asks: the level-up waits, the ball is full and the count
    // says by how much it is passed.
    wait(0.5);
    EXPECT_EQ(text("panel_vip/lab_loading"), "1700/1600");
    EXPECT_TRUE(isShown("panel_vip/node_js"));
    EXPECT_TRUE(isShown("panel_vip/ani_full"));
    EXPECT_FALSE(isShown("panel_vip/node_vip"));

    // A level is reached, not bought: its experience stays, and counts towards the next total.
    tap("btn_vip");
    wait(0.5);
    closeAll();
    EXPECT_EQ(text("panel_vip/lab_loading"), "1700/2500");
    EXPECT_FALSE(isShown("panel_vip/node_js"));
    EXPECT_FALSE(isShown("panel_vip/ani_full"));
    EXPECT_TRUE(isShown("panel_vip/node_vip"));
}

TEST_F(Strip, RunningActivitiesLightTheirIconsUnasked) {
    wait(3);
    const Node& icons = find("ListView_1");
    EXPECT_TRUE(icons.getChildByTag(1) && icons.getChildByTag(2));
    tap("ListView_1/icon");
    EXPECT_EQ(sent("MODULE_ID_UI FUN_ACTION_NOTIFY").size(), 1u);
}

TEST_F(Strip, ActivityIconsComeOnceAndGoOnTheServersWord) {
    const Json fire =
        Json::object({{"btnid", 7}, {"status", 1}, {"moduleid", 60}, {"ico", 1}, {"caption", "篝火"}});
    push("MODULE_ID_UI FUN_ACTION_NOTIFY", fire);
    push("MODULE_ID_UI FUN_ACTION_NOTIFY", fire);
    EXPECT_EQ(find("ListView_1").getChildrenCount(), 1);
    EXPECT_FLOAT_EQ(find("ListView_1").getContentSize().width, HotActivityIcons::kCellWidth);
    for (int id = 8; id <= 13; ++id) {
        Json more = fire.clone();
        more.set("btnid", id);
        push("MODULE_ID_UI FUN_ACTION_NOTIFY", more);
    }
    EXPECT_FLOAT_EQ(find("ListView_1").getContentSize().width, HotActivityIcons::kWidest);
    Json off = fire.clone();
    off.set("status", 0);
    push("MODULE_ID_UI FUN_ACTION_NOTIFY", off);
    EXPECT_EQ(find("ListView_1").getChildrenCount(), 6);
}

}  // namespace
