#include "app/views/events/popDraw/PopDrawView.h"
#include "core/MainPlayerModel.h"
#include "engine/widgets/Button.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kData = "MODULE_ID_PUBLIC_TURNTABLE FUN_TURNTABLE_DATA";
constexpr const char* kShow = "MODULE_ID_PUBLIC_TURNTABLE FUN_TURNTABLE_SHOW";
constexpr const char* kStart = "MODULE_ID_PUBLIC_TURNTABLE FUN_TURNTABLE_START";
constexpr const char* kDraw = "MODULE_ID_PUBLIC_TURNTABLE FUN_TURNTABLE_DRAW";
constexpr const char* kClose = "MODULE_ID_PUBLIC_TURNTABLE FUN_TURNTABLE_CLOSE";

/// Slots whose indices are not their places: the third slot is index 13. The server answers nothing.
class PopDraw : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        for (const char* request : {kStart, kDraw, kClose}) answer(request);
    }
    static Json data(int left) {
        Json items = Json::array();
        for (int slot = 1; slot <= 8; ++slot) {
            items.push(Json::object({{"id", slot == 5 ? 99999 : 193},
                                     {"num", slot},
                                     {"idx", 10 + slot},
                                     {"drawflag", slot == 2 ? 1 : 0}}));
        }
        return Json::object({{"lefttimes", left}, {"desp", "升级送好礼"}, {"items", items}});
    }
    void show(const Json& with) {
        push(kData, with);
        push(kShow, Json::object());
        settle();
    }
    Button& spin() { return find<Button>("PopDrawView/btn_once"); }
};

}  // namespace

TEST_F(PopDraw, TheSpinLandsOnTheDrawnIndexAndMarksThatSlot) {
    show(data(1));
    EXPECT_EQ(text("lab_canLuckCount"), "1");
    // A short rule stands in a box of its own height, with no bare band under it.
    const Rect rules = find("Panel_desc").getChildren().front()->getWorldBox();
    EXPECT_LE(rules.bottom() - find("Panel_desc").getParent()->getWorldBox().bottom(), 96);
    EXPECT_TRUE(isShown("slot_2/img_drawn"));
    EXPECT_FALSE(isShown("slot_3/img_drawn"));
    EXPECT_FALSE(isShown("slot_5/cell/Reward_Item")) << "an item the static data lacks";
    tap("btn_once");
    push(kStart, R"({"selidx": 13})");
    settle();
    EXPECT_FALSE(spin().isEnabled());
    // Four turns and two slots at 0.1 s a step, the first after a tick.
    wait(3.4);
    EXPECT_TRUE(sent(kDraw).empty());
    wait(1.6);
    EXPECT_TRUE(isShown("panel_mibao/slot_3/highlight"));
    const Node& mark = find("panel_reward");
    const Node& slot = find("panel_mibao/slot_3");
    EXPECT_NEAR(mark.getWorldBox().center().x, slot.getWorldBox().center().x, 1);
    EXPECT_NEAR(mark.getWorldBox().center().y, slot.getWorldBox().center().y, 1);
    EXPECT_EQ(sent(kDraw).size(), 1u);
    EXPECT_TRUE(spin().isEnabled()) << "the count held before the draw, until new data";
    show(data(0));
    EXPECT_FALSE(spin().isEnabled());
}

TEST_F(PopDraw, AnIdlePopUpClaimsAfterItsClose) {
    show(data(2));
    tap("Button_Close");
    settle();
    EXPECT_EQ(sent(kClose).size(), 1u);
    EXPECT_EQ(sent(kDraw).size(), 1u);
    EXPECT_FALSE(isShown("PopDrawView"));
}

/// The sandbox's draw, which forgets a prize still unclaimed when the pop-up closes.
using PopDrawServed = InGame;

TEST_F(PopDrawServed, TheFiftiethLevelBringsIt) {
    server(R"({"attr": {"INTVALUE_LEVEL": 49}})");
    settle();
    EXPECT_FALSE(isShown("PopDrawView"));
    server(R"({"attr": {"INTVALUE_LEVEL": 50}})");
    settle();
    EXPECT_EQ(text("lab_canLuckCount"), "3");
}

TEST_F(PopDrawServed, ClosingMidSpinClaimsThePrizeBeforeTheClose) {
    server(R"({"set": {"popSlots": [{"idx": 1, "id": 193, "num": 4}]}})", "wheels");
    const int before = MainPlayerModel::getInstance().getBagItemTotalCnt(193);
    server(R"({"run": "@popDraw"})", "wheels");
    settle();
    tap("btn_once");
    wait(1);
    ASSERT_EQ(sent(kStart).size(), 1u);
    tap("Button_Close");
    settle();
    EXPECT_EQ(MainPlayerModel::getInstance().getBagItemTotalCnt(193), before + 4);
    EXPECT_EQ(sent(kDraw).size(), 1u);
}

TEST_F(PopDraw, OddDataNeitherSpinsNorCrashes) {
    // A show before any data opens the layout's defaults, and a start reply then is passed over.
    push(kShow, Json::object());
    settle();
    EXPECT_TRUE(spin().isEnabled());
    push(kStart, R"({"selidx": 3})");
    wait(1);
    EXPECT_TRUE(sent(kDraw).empty());
    // A negative count hides the count and leaves the button live; after a spin it stays off.
    show(data(-1));
    EXPECT_FALSE(isShown("lab_canLuckCount"));
    EXPECT_TRUE(spin().isEnabled());
    push(kStart, R"({"selidx": 40})");
    wait(0.5);
    EXPECT_EQ(sent(kDraw).size(), 1u) << "a slot that the wheel lacks is claimed at once";
    EXPECT_FALSE(spin().isEnabled());
}
