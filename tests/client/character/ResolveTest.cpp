#include <fmt/core.h>

#include "app/views/character/roleBag/ResolveFilters.h"
#include "app/views/character/roleBag/ResolveItemView.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "engine/scene/Director.h"
#include "tests/client/Fixtures.h"
#include "tests/harness/tour/Room.h"

namespace {

using Resolve = InGame;

Ref<ItemInfo> gear(int itemID, std::optional<Job> job = {}) {
    const Ref<ItemInfo> item = LocalDataManager::getInstance().lookupItemInfo(itemID)->copy();
    if (job) item->setNeedJob(*job);
    return item;
}

TEST_F(Resolve, FiltersTakeTheirTiersInOrderAndNeverAnImprovement) {
    ResolveFilters filters(ResolveSource::Bag);
    EXPECT_EQ(filters.tierLabels(1)[filters.tierIndex(1)], "5阶") << "two below the weakest worn piece";
    filters.setTierIndex(1, 9);
    filters.setTicked(2, false);
    filters.setTierIndex(3, 2);

    std::vector<int> taken;
    for (const Ref<ItemInfo>& item :
         ResolveFilters(ResolveSource::Bag)
             .select({gear(22100, Job::JOB_NONE), gear(23100, Job::JOB_NONE), gear(22120), gear(23120),
                      gear(20110), gear(25100), gear(20400), gear(27401)})) {
        taken.push_back(item->getItemID());
    }
    EXPECT_EQ(taken, (std::vector{20400, 25100, 22120, 22100}));
}

TEST_F(Resolve, StonesOfAHeroNotRecruitedAreKeptUnlessAsked) {
    ResolveFilters filters(ResolveSource::Bag);
    filters.setTicked(4, false);
    filters.setTicked(6, true);
    filters.setTierIndex(6, static_cast<int>(filters.tierLabels(6).size()) - 1);
    const auto taken = [](const ResolveFilters& by) {
        std::vector<int> ids;
        for (const Ref<ItemInfo>& item : by.select({gear(7603), gear(7608)}))
            ids.push_back(item->getItemID());
        std::ranges::sort(ids);
        return ids;
    };
    // 燕北辰 (7603) is recruited, 云无涯 (7608) is not.
    EXPECT_EQ(taken(ResolveFilters(ResolveSource::Bag)), std::vector{7603});
    filters.setTicked(4, true);
    EXPECT_EQ(taken(ResolveFilters(ResolveSource::Bag)), (std::vector{7603, 7608}));
}

TEST_F(Resolve, AnItemTakenOutIsSparedUntilAFilterChanges) {
    const auto takeOutFirst = [this] {
        tap("ScrollView_Items/cell_0");
        tapText("移  除");
    };
    const auto confirm = [this] {
        tap("Button_Solve");
        tapText("确  定");
        return lastSent("CM_REQ_DECOMPOSEITEM")["RecogIDVec"].size();
    };
    goTo("bag/decompose");
    EXPECT_FALSE(ResolveItemView::create());
    answer("CM_REQ_DECOMPOSEITEM");
    takeOutFirst();
    const int spared = confirm();

    tap("Button_PLFJ");
    takeOutFirst();
    tap("panel_7");  // ticked and unticked again: the same filters, but a change all the same
    tap("panel_7");
    EXPECT_EQ(confirm(), spared + 1);
}

TEST_F(Resolve, TheDrawStorageIgnoresChangesOfTheBag) {
    goTo("bag/decompose-draws");
    const MainPlayerModel& player = MainPlayerModel::getInstance();
    server(Json::object(
        {{"take", Json::array({Json::object({{"recog", player.getBagItemInfoWithPos(0)->getRecogID()}})})}}));
    tap("Button_Solve");
    tapText("确  定");
    EXPECT_EQ(lastSent("CM_TAKE_CENTER_PRIZE")["RecogIDVec"].size(), 2);
}

// The storage's two filters leave the window no more room than they need, whatever the grid beside them
// could hold: no band of their panel is as tall as a row of the grid, which the window could do without, and
// their tier lists open over the window, whole on screen, not into room kept for them.
TEST_F(Resolve, TheStoragesTwoFiltersLeaveNoRoomForTheirLists) {
    goTo("treasure/storage-decompose");
    const float row = find("ScrollView_Items/cell_0").getWorldBox().top() -
                      find("ScrollView_Items/cell_5").getWorldBox().top();
    EXPECT_LT(largestEmptyBand(find("Panel_Select")), row);
    tap("text_2/Button_DropDown");
    const Rect list = find("ListView_Content").getWorldBox();
    EXPECT_GT(list.size.height, 0);
    EXPECT_EQ(list.united(Rect{{0, 0}, Director::getInstance().getVisibleSize()}),
              (Rect{{0, 0}, Director::getInstance().getVisibleSize()}));
}

// Opened over the bag, the window stands centred on the screen and leaves the bag's money bar, dimmed under
// its shade, whole on 640 points of height, and still shows a page of the grid and the seven filters whole.
TEST_F(Resolve, OverTheBagItLeavesItsMoneyBarWholeAndShowsAPageAndTheFiltersWhole) {
    for (const Size size : {Size{960, 640}, Size{1386, 640}, Size{1024, 768}}) {
        restart({.size = size});
        goTo("bag/decompose");
        const Rect frame = find("imag_frame").getWorldBox();
        const Rect money = find("panel_gameMoneyRes").getWorldBox();
        EXPECT_LE(frame.top(), money.bottom()) << size.width << "x" << size.height;
        const Size screen = Director::getInstance().getVisibleSize();
        EXPECT_NEAR(frame.center().y, screen.height / 2, 0.5F);
        EXPECT_NEAR(frame.center().x, screen.width / 2, 0.5F);
        const Rect grid = find("ScrollView_Items").getWorldBox();
        EXPECT_GE(grid.size.height, 486) << "a page of six rows";
        const Rect filters = find("Panel_Select").getWorldBox();
        for (const char* row :
             {"panel_1", "panel_2", "panel_3", "panel_5", "panel_7", "panel_6", "panel_4"}) {
            const Rect box = find(fmt::format("Panel_Select/{}", row)).getWorldBox();
            EXPECT_EQ(filters.intersection(box), box) << row;
        }
    }
}

}  // namespace
