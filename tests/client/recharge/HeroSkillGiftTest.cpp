/*
 * Drives the hero skill gift dialog and reads back what it draws and sends. The HeroSkillGift
 * tests silence the module's four requests, push three packs in SetUp and then give each pack a
 * status through states(), so the dialog's tabs, focus and countdown depend on the test alone. The
 * last test uses the plain InGame fixture, where the sandbox answers and a purchase really changes
 * the state. States are pushed before the dialog opens, because the opening chooses the focus from
 * them.
 */
#include <fmt/core.h>

#include "app/models/Resources.h"
#include "app/views/recharge/gift/GiftDlg_HeroSuperSkill.h"
#include "app/views/stage/UIRootView.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/ItemID.h"
#include "protocol/PanelID.h"
#include "protocol/functions/Recharge.h"
#include "tests/client/Fixtures.h"

namespace {

using enum HEROSUPERSKILL_FUN_ID;
constexpr ModuleID kModule = ModuleID::MODULE_ID_HERO_GODSKILL;

/// Three packs priced 100, 200 and 300, whose states each test gives.
class HeroSkillGift : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // An answer() without a reply keeps the sandbox quiet for these requests. Otherwise its
        // own packs and states could replace the ones pushed here.
        for (const char* request :
             {"MODULE_ID_HERO_GODSKILL FUN_BASE_INFO", "MODULE_ID_HERO_GODSKILL FUN_CHG_INFO",
              "MODULE_ID_HERO_GODSKILL FUN_BUY", "MODULE_ID_HERO_GODSKILL FUN_DRAWBACK"})
            answer(request);
        Json packs = Json::array();
        for (int idx = 1; idx <= 3; ++idx) {
            packs.push(Json::object({{"idx", idx},
                                     {"price", 100 * idx},
                                     {"items", Json::array({Json::object({{"id", 406}, {"num", idx}}),
                                                            Json::object({{"id", 407}, {"hot", 1}})})}}));
        }
        push(kModule, FUN_BASE_INFO, packs);
    }
    // Row i gets idx i + 1, so {4, 3, 1} marks pack 1 with 4, pack 2 with 3 and pack 3 with 1.
    // Without a lefttime the field is left out of the rows entirely, which the countdown test
    // relies on.
    void states(std::vector<int> statuses, Json lefttime = {}) {
        Json rows = Json::array();
        for (size_t i = 0; i < statuses.size(); ++i) {
            Json row = Json::object({{"idx", static_cast<int>(i) + 1}, {"status", statuses[i]}});
            if (lefttime.present()) row.set("lefttime", lefttime);
            rows.push(row);
        }
        push(kModule, FUN_CHG_INFO, rows);
    }
    void openOn(std::optional<int> pack = {}) {
        open(PanelID::GiftHeroSuperSkill1, pack ? Json::object({{"frameID", *pack}}) : Json::object());
        settle();
    }
    /// The pack drawn, by its title.
    int focused() {
        const std::string& title = find<Sprite>("img_giftTitle").getPictureName();
        // Takes the character just before a four-letter ending such as ".png": for a name ending
        // in "2.png" that is '2', giving 2. It works for single-digit packs, and an empty name
        // gives 0.
        return title.empty() ? 0 : title[title.size() - 5] - '0';
    }
    std::vector<int> shownTabs() {
        std::vector<int> tabs;
        for (int i = 1; i <= 3; ++i) {
            if (isShown(fmt::format("Panel_Gift_Btn/Panel_{}", i))) tabs.push_back(i);
        }
        return tabs;
    }
};

TEST_F(HeroSkillGift, TheDialogFocusesTheFirstClaimableThenTheFirstUnclaimedAfterAClaimedOneElseTheFirst) {
    struct Case {
        std::vector<int> statuses;
        std::optional<int> named;
        std::vector<int> tabs;
        int focus;
    };
    // Each row is statuses, pack named on opening, expected tabs, expected focus. Status 0 takes
    // the tab away, 3 is claimable and has the dot, and 4 is claimed. In {4, 4, 1} pack 3 is the
    // first unclaimed one after a claimed one. In {1, 2, 4} nothing follows the claimed pack, so
    // the first is taken. A named pack counts only while it has a tab: 3 is refused in {1, 3, 0}
    // and accepted in {1, 1, 1}.
    const Case kCases[] = {
        {{2, 3, 1}, {}, {1, 2, 3}, 2}, {{4, 1, 0}, {}, {1, 2}, 2}, {{4, 4, 1}, {}, {1, 2, 3}, 3},
        {{1, 2, 4}, {}, {1, 2, 3}, 1}, {{1, 3, 0}, 3, {1, 2}, 2},  {{2, 1, 0}, 3, {1, 2}, 1},
        {{1, 1, 1}, 3, {1, 2, 3}, 3},
    };
    for (const Case& c : kCases) {
        states(c.statuses);
        openOn(c.named);
        EXPECT_EQ(shownTabs(), c.tabs);
        EXPECT_EQ(focused(), c.focus);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(isShown(fmt::format("Panel_{}/img_hasNew_1", i)), c.statuses[i - 1] == 3) << i;
            // A pack of status 0 has no tab shown, so its title picture is not checked. For the
            // others the picture name ends in 2 on the focused tab and in 1 elsewhere.
            if (c.statuses[i - 1] == 0) continue;
            EXPECT_EQ(find<Sprite>(fmt::format("Panel_{}/Image_title", i)).getPictureName(),
                      fmt::format("ui_HeroSuperSkill_paging_{}_{}.png", i, i == c.focus ? 2 : 1));
        }
        // Closing makes the next case a real opening, and the opening is where the focus is
        // chosen.
        tap("btn_close");
    }
}

// The same states are pushed again after tab 1 is chosen by hand. By the rule for opening, pack 2
// would be focused, so staying on 1 shows that a refresh respects the choice.
TEST_F(HeroSkillGift, AChosenTabKeepsTheFocusAClaimLetsItMoveAndNoPackLeftCloses) {
    states({4, 3, 1});
    openOn();
    EXPECT_EQ(focused(), 2);
    tap("Panel_Gift_Btn/Panel_1");
    EXPECT_EQ(focused(), 1);
    states({4, 3, 1});
    EXPECT_EQ(focused(), 1);
    EXPECT_TRUE(isShown("Image_got"));
    // Pack 1 is claimed: it shows its first gift but neither the content title nor the second
    // gift. Pack 3, on offer, shows the second gift again further down.
    EXPECT_FALSE(isShown("lab_giftContentTitle"));
    EXPECT_TRUE(isShown("listview_gift/gift_1"));
    EXPECT_FALSE(isShown("listview_gift/gift_2"));

    tap("Panel_Gift_Btn/Panel_2");
    tap("btn_get");
    EXPECT_EQ(lastSent("MODULE_ID_HERO_GODSKILL FUN_DRAWBACK"), Json::object({{"idx", 2}}));
    // The claim request gets no answer here, so the test plays its result by turning pack 2 from 3
    // to 4. The focus then leaves the pack that was just claimed for pack 3.
    states({4, 4, 1});
    EXPECT_EQ(focused(), 3);
    EXPECT_TRUE(isShown("panel_buy"));
    EXPECT_TRUE(isShown("listview_gift/gift_2"));
    tap("btn_buy");
    EXPECT_EQ(lastSent("MODULE_ID_HERO_GODSKILL FUN_BUY"), Json::object({{"idx", 3}}));

    states({0, 0, 0});
    EXPECT_FALSE(isShown("Panel_Gift_Btn"));
}

// Three seconds are given. After 1.5 s the label reads 2, and after 6.5 s it stands at zero and
// not below. The later states carry no time, so the label reads zero and a further wait does not
// move it.
TEST_F(HeroSkillGift, TheCountdownRunsFromTheRowsTimeAndARowWithoutOneStaysAtZero) {
    states({2, 1, 1}, 3);
    openOn(1);
    EXPECT_EQ(text("lab_time"), "领取元宝倒计时：00:00:03");
    wait(1.5);
    EXPECT_EQ(text("lab_time"), "领取元宝倒计时：00:00:02");
    wait(5);
    EXPECT_EQ(text("lab_time"), "领取元宝倒计时：00:00:00");
    states({2, 1, 1});
    EXPECT_EQ(text("lab_time"), "领取元宝倒计时：00:00:00");
    wait(2);
    EXPECT_EQ(text("lab_time"), "领取元宝倒计时：00:00:00");
}

using HeroSkillGiftOffer = InGame;

// Walks the whole offer against the sandbox: open from the HUD, buy pack 2, wait its days, claim.
// Right after the purchase the countdown shows and the claim button does not.
TEST_F(HeroSkillGiftOffer, TheHudButtonOpensOneDialogAndTheSandboxReturnsTheDepositAfterItsDays) {
    server(R"({"attr": {"INTVALUE_VIP_LEVEL": 3}, "set": {"godSkillStatus": [1, 1, 1]}})", "recharge");
    tap("Button_YXSJ");
    settle();
    tap("Panel_Gift_Btn/Panel_2");
    settle();
    tap("btn_buy");
    settle();
    EXPECT_TRUE(isShown("lab_time"));
    EXPECT_FALSE(isShown("btn_get"));
    // Asks for the panel while it is already open. The loop below counts the root's children of
    // the dialog's class, so a second copy on top would make it 2.
    open(PanelID::GiftHeroSuperSkill1, Json::object({{"frameID", 2}}));
    settle();
    int dialogs = 0;
    for (const Ref<Node>& child : UIRootView::getInstance()->getChildren())
        dialogs += dynamic_cast<GiftDlg_HeroSuperSkill*>(child.get()) ? 1 : 0;
    EXPECT_EQ(dialogs, 1);

    // Seven days later.
    server(R"({"set": {"godSkillBoughtAt[2]": "${now - 7 * 86400}"}})", "recharge");
    // Read after the purchase and before the claim, so the 2000 ingots expected below are the
    // returned deposit alone.
    const int64_t ingots = player_getResCount(CommonItemID::CI_ID_YB);
    open(PanelID::GiftHeroSuperSkill1, Json::object({{"frameID", 2}}));
    settle();
    tap("btn_get");
    settle();
    EXPECT_EQ(player_getResCount(CommonItemID::CI_ID_YB), ingots + 2000);
    // The claimed pack gives the focus to the first that is still on offer.
    EXPECT_TRUE(isShown("panel_buy"));
    tap("Panel_Gift_Btn/Panel_2");
    settle();
    EXPECT_TRUE(isShown("Image_got"));
}

}  // namespace
