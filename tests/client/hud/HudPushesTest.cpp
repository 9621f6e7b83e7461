/*
 * Sends the server's interface messages to the HUD and checks what appears: buttons, a progress
 * bar, effects, a web page, an item tooltip and the prize overlay. Several tests send a sequence
 * in which a later message must update, ignore or undo what an earlier one showed, so their pushes
 * can't be reordered freely.
 */
#include "app/views/common/pushed/ExtendButtonView.h"
#include "app/views/stage/UIRootView.h"
#include "core/LocalDataManager.h"
#include "engine/widgets/ProgressBar.h"
#include "tests/client/hud/HudTest.h"

namespace {

using HudPushes = HudTest;

// Counts by type among the direct children of the main view only; a button nested deeper would be
// missed.
int serverButtons() {
    int count = 0;
    for (const Ref<Node>& child : MainUIView::getInstance()->getChildren()) {
        if (dynamic_cast<ExtendButtonView*>(child.get())) ++count;
    }
    return count;
}

TEST_F(HudPushes, ANumberAndItsTextNameTheSameServerButton) {
    push("MODULE_ID_UI SHOW_BUTTON", R"({"btnid": 7, "caption": "离开"})");
    push("MODULE_ID_UI SHOW_BUTTON", R"({"btnid": "7", "caption": "离开"})");
    EXPECT_EQ(serverButtons(), 1);
    push("MODULE_ID_UI HIDE_BUTTON", R"({"btnid": 7})");
    EXPECT_EQ(serverButtons(), 0);
}

TEST_F(HudPushes, TheProgressBarRestartsAndStaysUntilHidden) {
    push("MODULE_ID_UI SHOW_PROGRESS_BAR", R"({"caption": "采集", "lefttime": 1000})");
    wait(0.5);
    // Carries no lefttime, and the bar stands near 50 after 1.5 s, so it runs for about 3 s from
    // this push. Two seconds later that time is over, yet the state lasts until the hide message.
    push("MODULE_ID_UI SHOW_PROGRESS_BAR", R"({"caption": "饮酒"})");
    wait(1.5);
    EXPECT_NEAR(find<ProgressBar>("bar_bg/bar").getPercent(), 50, 3);
    wait(2);
    EXPECT_TRUE(MainUIView::getInstance()->isDrinking());
    push("MODULE_ID_UI HIDE_PROGRESS_BAR");
    EXPECT_FALSE(MainUIView::getInstance()->isDrinking());
}

TEST_F(HudPushes, OnlyAWholeNumberNamesAFlowerEffect) {
    // Order matters: each refused ID follows an accepted one or another refusal, so the view must
    // be gone rather than left over. The text "2" is accepted, 1.5 is not whole, and 999 shows
    // nothing.
    const std::pair<Json, bool> kCases[] = {
        {1, true}, {"1/../flowers_1", false}, {"2", true}, {1.5, false}, {999, false}};
    for (const auto& [id, shown] : kCases) {
        push("MODULE_ID_UI SHOW_UI_EFFECT", Json::object({{"effecttype", 1}, {"effectid", id}}));
        EXPECT_EQ(UIRootView::getFlowerEffectView() != nullptr, shown) << id.dump();
    }
}

TEST_F(HudPushes, OnlyAWebAddressOpensThePage) {
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", ""}) {
        push("MODULE_ID_UI OPEN_WEB_URL", Json::object({{"url", url}}));
        EXPECT_FALSE(isShown("webPage")) << url;
    }
    push("MODULE_ID_UI OPEN_WEB_URL", R"({"url": "https://example.com"})");
    // The page must outlast closeAll, so the check comes after it.
    closeAll();
    EXPECT_TRUE(isShown("webPage"));
}

TEST_F(HudPushes, AnotherPlayersItemOpensItsTooltip) {
    push("MODULE_ID_BAGITEM_SHOW FUNC_ITEM_SHOW_QUERY_OTHER_ITEM", R"({"itemid": 12001})");
    // The expected name comes from the local item data, so item 12001 must exist there.
    EXPECT_TRUE(showsText(LocalDataManager::getInstance().lookupItemInfo(12001)->getName()));
}

TEST_F(HudPushes, ThePrizeOverlayFollowsItsItem) {
    server(R"({"attr": {"INTVALUE_TEMPPRIZE_ITEMNUM": 5}})");
    EXPECT_FALSE(isShown("Node_rewardInfo"));
    server(R"({"attr": {"INTVALUE_TEMPPRIZE_ITEMID": 141}})");
    // The count of 5 sent before the item isn't carried over; the overlay starts at 0.
    EXPECT_EQ(text("Text_ItemCnt"), "0");
    // A zero item ID for another object must leave the overlay open; only the player's own zero
    // closes it.
    push("SM_INTVALUE_CHANGED", R"({"ObjID": -5, "Type": "INTVALUE_TEMPPRIZE_ITEMID", "Value": 0})");
    EXPECT_TRUE(isShown("Node_rewardInfo"));
    server(R"({"attr": {"INTVALUE_TEMPPRIZE_ITEMID": 0}})");
    EXPECT_FALSE(isShown("Node_rewardInfo"));
}

}  // namespace
