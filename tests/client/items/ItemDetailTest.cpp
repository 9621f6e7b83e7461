/*
 * Shows item panels for pieces from the item table, the bag and the body, taps their action
 * buttons, and checks the texts shown and the requests sent. Most tests go through act, which
 * opens a panel with a single button and taps it. Where a test takes over CM_REQ_ITEMINFO, the
 * record arrives only when the test pushes it, so the order of replies is in its hands. The suit
 * tests put pieces on through the server and read SuitDetail directly, with no panel on screen.
 */
#include "app/ConstTexts.h"
#include "app/models/ItemInfoCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/items/ItemDetailInfoView.h"
#include "app/views/common/items/ServerItemInfoView.h"
#include "app/views/common/items/SuitDetail.h"
#include "base/Clock.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "tests/client/Fixtures.h"

namespace {

// kNextGem is what merging kGem yields.
constexpr int kGem = 501, kNextGem = 502;

class ItemDetail : public InGame {
protected:
    // A copy, so that a test can set a time limit or a level without changing the table's record
    // for others.
    static Ref<ItemInfo> fresh(int itemID) {
        return LocalDataManager::getInstance().lookupItemInfo(itemID)->copy();
    }
    // Gives null once the bag holds no such piece, which the tests use to see that it was spent.
    static Ref<ItemInfo> owned(int itemID) {
        return MainPlayerModel::getInstance().getBagItemInfoWithItemID(itemID);
    }

    static void showDetail(const Ref<ItemInfo>& item, std::vector<ItemDetailButton> buttons = {}) {
        ItemDetailInfoView::showItemDetailInfoView(
            ItemDetailRequest::forMainPlayer(item, std::move(buttons)));
    }
    // The caption is the panel's single button, so it is always the first one.
    void act(const Ref<ItemInfo>& item, const char* caption) {
        showDetail(item, {{caption}});
        tap("Panel_Button/btn_action_1");
    }
    void wear(int itemID, int level = 0) {
        const Json piece = Json::object(
            {{"item", itemID}, {"to", "body"}, {"fields", Json::object({{"StrengthLv", level}})}});
        server(Json::object({{"give", Json::array({piece})}}));
    }
};

}  // namespace

TEST_F(ItemDetail, ATooltipShowsOnlyTheFirstReplyForItsItem) {
    answer("CM_REQ_ITEMINFO");
    ServerItemInfoView::showServerItemInfoView(kGem);
    // The reply for another item is passed over, the first for kGem opens the tooltip, and the
    // repeated one must not open a second.
    for (const int itemID : {kNextGem, kGem, kGem}) push(NetMsgID::SM_RESP_ITEMINFO, fresh(itemID));
    EXPECT_EQ(text("Text_ItemName"), fresh(kGem)->getName());
    EXPECT_FALSE(isShown("item_detail#2"));

    tapAt({480, 320});
    EXPECT_FALSE(isShown("item_detail"));
    ServerItemInfoView::showServerItemInfoView(kGem);
    EXPECT_TRUE(isShown("item_detail")) << "the record is cached now";
}

TEST_F(ItemDetail, ANewPanelReplacesTheLastAndCountsALimitDown) {
    const Ref<ItemInfo> item = fresh(kGem);
    // 110 seconds read as 00小时01分, since the minutes are rounded down. After 121 seconds the limit
    // has passed and its line is gone.
    item->setExpireTime(Clock::getInstance().seconds() + 110);
    showDetail(fresh(kNextGem));
    showDetail(item);
    EXPECT_FALSE(isShown("item_detail#2"));
    EXPECT_EQ(text("item_detail/lab_time"), "限时物品，剩余时间：00小时01分");
    wait(121);
    EXPECT_FALSE(isShown("item_detail/lab_time"));
}

TEST_F(ItemDetail, ASkippedPromptStillAsksAboutAPreciousPiece) {
    act(owned(27300), ITEM_ACTION::DecomposeItem_Button);
    tapText("取  消");
    act(owned(27300), ITEM_ACTION::DecomposeItem_Button);
    // One request in all: the second attempt goes out with no confirmation tapped.
    EXPECT_EQ(sent("CM_REQ_DECOMPOSEITEM").size(), 1u);

    // This piece asks in a box without the checkbox, and the count stays at one until the box is
    // confirmed.
    act(owned(27401), ITEM_ACTION::DecomposeItem_Button);
    EXPECT_FALSE(isShown("CheckBox_Prompt"));
    EXPECT_EQ(sent("CM_REQ_DECOMPOSEITEM").size(), 1u);
    tapText("确  认");
    EXPECT_FALSE(owned(27401));
}

TEST_F(ItemDetail, AWornPieceCanBeShownButNotRecovered) {
    const Ref<ItemInfo> weapon = MainPlayerModel::getInstance().getWornItem(EquipPos::EQUIPPOS_WEAPON);
    // The refused action leaves the panel open; the next act replaces it, so its tap lands on the
    // new panel's button.
    act(weapon, ITEM_ACTION::RecoverItem_Button);
    EXPECT_TRUE(isShown("item_detail"));
    act(weapon, ITEM_ACTION::ShowItem_Button);
    EXPECT_FALSE(isShown("item_detail"));
    EXPECT_EQ(lastSent("MODULE_ID_BAGITEM_SHOW FUNC_ITEM_SHOW_REQ")["recogid"], weapon->getRecogID());
}

TEST_F(ItemDetail, PiecesOfAHigherSuitCountForALowerOne) {
    for (const int piece : {13100, 13105, 13106, 13107}) wear(piece);
    const auto wornOf = [](int piece) {
        return SuitDetail::of(ItemDetailRequest::forMainPlayer(fresh(piece)))->wornCount();
    };
    // The four of the first set that the character starts with count too.
    EXPECT_EQ(wornOf(13000), 8);
    // It does not work upwards: nothing worn so far counts for this suit.
    EXPECT_EQ(wornOf(13200), 0);
}

TEST_F(ItemDetail, ZodiacPiecesCountFromTheShownPiecesTier) {
    // The five pieces are worn at levels 5 to 9. Seen from a piece at level 7 four of them count,
    // not three, so its tier takes in level 6 and leaves out level 5.
    for (int sign = 0; sign < 5; ++sign) wear(8911 + sign, 5 + sign);
    const Ref<ItemInfo> shown = fresh(8911);
    shown->setStrengthLv(7);
    const SuitDetail suit = *SuitDetail::of(ItemDetailRequest::forMainPlayer(shown));
    EXPECT_EQ(suit.wornCount(), 4);
    ASSERT_EQ(suit.bonuses.size(), 3u);
    // Four worn pieces reach the first bonus, whose text has colour 32; the twelve-piece one is
    // out of reach and has colour 33.
    EXPECT_TRUE(suit.bonuses[0].starts_with(
        R"(<font color="7">四件激活属性：</font></br><font color="32">生命：90000)"));
    EXPECT_TRUE(
        suit.bonuses[2].starts_with(R"(<font color="7">十二件激活属性：</font></br><font color="33">)"));

    // No tier has bonuses for such a level, and the list is empty rather than that of the highest
    // tier.
    shown->setStrengthLv(99);
    EXPECT_TRUE(SuitDetail::of(ItemDetailRequest::forMainPlayer(shown))->bonuses.empty());
}

TEST_F(ItemDetail, ABoundMergeMarksACopyOfItsOwnProduct) {
    const Ref<ItemInfo> piece = owned(kGem);
    piece->setCtrlFlag(CtrlFlag::ITEMFLAG_BIND, true);
    answer("CM_REQ_ITEMINFO");
    act(piece, ITEM_ACTION::ComposeItem_Button);
    // The reply for 406 belongs to another item and must not become the merge's product.
    for (const int itemID : {406, kNextGem}) push(NetMsgID::SM_RESP_ITEMINFO, fresh(itemID));

    tap("Node_Result/item_icon");
    EXPECT_EQ(text("Text_ItemName"), fresh(kNextGem)->getName());
    EXPECT_EQ(text("Text_BindStatus"), "已绑定");
    // The binding shown belongs to the preview's copy. If the cached record were marked instead,
    // later tooltips of this item would show it as bound too.
    EXPECT_FALSE(MainPlayerModelEx::getInstance().items().findCacheItemInfo(kNextGem)->isBound());
}

TEST_F(ItemDetail, MergingGoesOnWithoutAPreviewUntilThePiecesRunShort) {
    answer("CM_REQ_ITEMINFO");
    act(owned(503), ITEM_ACTION::ComposeItem_Button);
    // No item record is pushed, so both merges run without a preview. The wait lets one finish
    // before the next tap; two use up the bag's pieces.
    for (int merges = 0; merges < 2; ++merges) {
        tap("Button_Sure");
        wait(2);
    }
    EXPECT_FALSE(owned(503));
    wait(2);
    EXPECT_FALSE(isShown("Button_Sure"));
}

TEST_F(ItemDetail, ABatchAmountStaysWithinItsBounds) {
    goTo("items/batch-use");
    // One use gives 20, so 3 makes 60. A typed 12 is cut to 5, making 100, and 0 is raised to 1,
    // making 20.
    for (const auto& [typed, total] : {std::pair{"12", "100"}, {"3", "60"}, {"0", "20"}}) {
        type("lab_amount_edit", typed);
        EXPECT_EQ(text("lab_total"), total);
    }
}

using ItemDetailOverAWindow = InGame;

// The hero window hides the HUD where a bag piece's four buttons stand, so they keep level with the piece's
// panel rather than rising over the window's title to clear the HUD's buttons beneath it.
TEST_F(ItemDetailOverAWindow, ItsButtonsStandLevelWithItsPanel) {
    for (const Size size :
         {Size{960, 640}, Size{1024, 768}, Size{1280, 720}, Size{1386, 640}, Size{2048, 1536}}) {
        // Each size gets a fresh start, so no position is carried over from the layout before.
        restart({.size = size});
        goTo("heroes/equipment-piece");
        const Rect panel = find("item_detail/Panel_Content").getWorldBox();
        const Rect buttons = find("item_detail/Panel_Button").getWorldBox();
        EXPECT_NEAR(buttons.top(), panel.top(), 1) << size.width << "x" << size.height;
    }
}
