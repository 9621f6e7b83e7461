#include <sstream>
#include "app/views/character/meridian/Meridian_Controller.h"

#include "engine/theme/Theme.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"

using Meridians = InGame;
using Strength = InGame;

TEST_F(Meridians, TheProgressOutlastsAViewThatGetsNoAnswer) {
    goTo("strength/meridians");
    closeAll();
    answer("CM_REQ_JINGMAIINFO");
    open(PanelID::MeridianPanel);
    EXPECT_EQ(Meridian_Controller::getUpgradeLoadingData().current, 18);
}

TEST_F(Meridians, EveryRefusalGivesTheButtonBackAndKeepsThePoint) {
    goTo("strength/meridians");
    answer("CM_REQ_UPGRADE_JINGMAI");
    for (const int code : {-1, -2}) {
        tap("btn_open_auto");
        EXPECT_FALSE(find("btn_open_auto").isEnabled());
        push("SM_ACK_UPGRADE_JINGMAI", Json::object({{"RetCode", code}}));
        EXPECT_TRUE(find("btn_open_auto").isEnabled()) << code;
        EXPECT_EQ(text("lab_meridianName"), "承山");
    }
}

TEST_F(Meridians, TheSelectionRingLeavesEveryPointsNameClear) {
    goTo("strength/meridians");
    // The ring draws about its point, as wide as its animation says.
    std::istringstream extent(
        Theme::getInstance().animation("Animation/jingmaitexiao/jingmaixuanzhong")["size"].asText());
    Size ring;
    extent >> ring.width >> ring.height;
    ASSERT_GT(ring.width, 0);
    for (const Ref<Node>& point : find("panel_touch").getChildren()) {
        if (!point->getChildByName("name")) continue;
        const Vec2 at = point->getParent()->convertToWorldSpace(point->getPosition());
        const Rect around{{at.x - ring.width / 2, at.y - ring.height / 2}, ring};
        for (const Ref<Node>& other : find("panel_touch").getChildren()) {
            if (const Node* name = other->getChildByName("name"))
                EXPECT_FALSE(around.intersects(name->getWorldBox()))
                    << point->getName() << ", " << other->getName();
        }
    }
}

TEST_F(Strength, TheButtonSendsOnceUntilAnyAnswerOrTheTimeOut) {
    constexpr auto upgrade = "MODULE_ID_HPMP_STRENGTH FUNC_HPMP_STRENGTH_UPGRADE";
    goTo("strength/life");
    answer(upgrade);
    const Node& upgradeButton = find("Button_upgrade");
    const Vec2 button = upgradeButton.convertToWorldSpace({10, 10});
    const auto sentAfterTwoTaps = [&] {
        tapAt(button);
        tapAt(button);
        return sent(upgrade).size();
    };
    EXPECT_EQ(sentAfterTwoTaps(), 1u);
    push(upgrade, R"({"retCode": -77})");
    EXPECT_EQ(sentAfterTwoTaps(), 2u);
    wait(6);
    EXPECT_EQ(sentAfterTwoTaps(), 3u);
}

TEST_F(Strength, TheStoneDialogCountsTheLastCharmLeavingTheBag) {
    goTo("strength/drop-stone");
    server(Json::parse(R"json({"take": [{"item": 6000, "count": "${count(6000)}"}]})json"));
    EXPECT_EQ(text("myRes/count#1"), "0");
}
