#include "app/views/common/floating/FloatingStrip.h"
#include "tests/client/hud/HudTest.h"

namespace {

/// A button that the HUD shows at the advanced start, or an entry of its menu or of a strip.
struct Entry {
    const char* button;
    /// The button that shows it: the menu's `btn_op_switch`, or one that unfolds a strip.
    const char* via = "";
    /// What the tap shows in the HUD itself, for a button that unfolds a list there.
    const char* unfolds = "";
    /// A message that the server sends first, for a button whose tap depends on it.
    const char* push = "";
    const char* data = "{}";
};

constexpr Entry kEntries[] = {
    {"Button_Role", "btn_op_switch"},
    {"Button_Package", "btn_op_switch"},
    {"Button_Martial", "btn_op_switch"},
    {"Button_zb", "btn_op_switch"},
    {"Button_hero", "btn_op_switch"},
    {"btn_gem", "btn_op_switch"},
    {"Button_Pet", "btn_op_switch"},
    {"Button_weaponSoul", "btn_op_switch"},
    {"Button_Compose", "btn_op_switch"},
    {"Button_shizhuang", "btn_op_switch"},
    {"btn_lh", "btn_op_switch"},
    {"Button_Officer", "btn_op_switch"},
    {"Button_Friend", "btn_op_switch"},
    {"Button_Guild", "btn_op_switch"},
    {"btn_bag"},
    {"btn_redBag"},
    {"btn_drink"},
    {"btn_vip"},
    {.button = "Button_Hero", .unfolds = "Panel_Hero2"},
    {"btn_boss"},
    {"btn_open"},
    {"Button_SmallMap"},
    {"Button_Setting"},
    {"btn_reward"},
    {"Button_helper"},
    {"Button_shop"},
    {"Button_recharge"},
    {"Button_sale"},
    {"Button_Fund"},
    {"Button_heroCall"},
    {"btn_artifact"},
    {"Button_gold"},
    {"Button_mustBuy"},
    // While it counts down to its next draw it opens; once the draw is due it claims it.
    {.button = "btn_treasureBowl",
     .push = "MODULE_ID_TREASURE_BOWL FUNC_ID_CHGINFO",
     .data = R"({"leftDrawTimes": 3, "nextDrawSeconds": 300})"},
    {"Button_YXSJ"},
    {"btn_sc"},
    {"Button_greatReward"},
    {"btn_kfqt"},
    {"btn_ttfl"},
    {"btn_YBReward"},
    {"Button_WishLamp"},
    {"btn_levelBuy"},
    // Shown only while a triggered gift counts down.
    {.button = "btn_limitBuyGift",
     .push = "MODULE_ID_TRIGGER_LIMIT_GIFT FUNC_ID_UPDATE_CURRGIFT",
     .data =
         R"({"leftseconds": 600, "giftinfo": {"id": 1, "needtype": 0, "needyb": 300, "showvalue": "+500", "buygifts": [{"id": 406, "num": 50, "bind": 1}]}})"},
    {"Button_rechargeBoard"},
    {"Button_hefu"},
    {"Button_openServer"},
    {"Button_Activity"},
    {"Button_Boss"},
    {"Button_singleChallenge"},
    {"Button_SingleCopy", "Button_singleChallenge"},
    {"Button_Arena", "Button_singleChallenge"},
    {"Button_EndlessFight", "Button_singleChallenge"},
    {"Button_TrainingHouse", "Button_singleChallenge"},
    {"Button_GroupCopy"},
    {"Button_treasure"},
    {"Button_lotteryGold", "Button_treasure"},
    {"Button_lotteryHero", "Button_treasure"},
    {"Button_lottery_weaponSoul", "Button_treasure"},
    {"Button_turnTable", "Button_treasure"},
    {"Button_Shenzhuang"},
    {"btn_crossService"},
    {"Button_leaderBoard"},
};

/// What shows besides the HUD, which folds and unfolds its rows as windows come and go, and the strips that
/// unfold from its buttons.
std::vector<Ref<Node>> shownOverTheHud() {
    const Node* hud = MainUIView::getInstance();
    std::vector<Ref<Node>> shown;
    for (const Ref<Node>& node : Driver::shownBelow(*Director::getInstance().getRunningScene())) {
        bool inHud = false;
        bool inStrip = false;
        for (const Node* each = node.get(); each; each = each->getParent()) {
            inHud |= each == hud;
            inStrip |= dynamic_cast<const FloatingStrip*>(each) != nullptr;
        }
        if (!inHud || inStrip) shown.push_back(node);
    }
    return shown;
}

using EveryButton = HudTest;

/// None does nothing: each opens a window, a popup or a strip, or gives a hint. The voice button is left out:
/// on the desktop it only writes the module's state to the log, as a development build's does.
TEST_F(EveryButton, OfTheHudAndItsMenuOpensSomething) {
    reopenFirstRecharge(*this);
    for (const Entry& entry : kEntries) {
        if (*entry.push) push(entry.push, Json::parse(entry.data));
        bool opened = false;
        try {
            if (*entry.via) {
                tap(entry.via);
                wait(0.5);  // a strip takes touches once it has unfolded
            }
            const std::vector<Ref<Node>> before = shownOverTheHud();
            const auto isNew = [&](const Ref<Node>& node) {
                return std::ranges::find(before, node) == before.end();
            };
            tap(entry.button);
            wait(1);
            opened = *entry.unfolds ? isShown(entry.unfolds) : std::ranges::any_of(shownOverTheHud(), isNew);
        } catch (const Error& error) {
            ADD_FAILURE() << entry.button << ": " << error.what();
        }
        EXPECT_TRUE(opened) << entry.button << " opens nothing";
        // Some windows stay on a change of scene, as they must, and go by their close box.
        closeAll();
        for (int tries = 0; tries < 3 && isShown("btn_close"); ++tries) tap("btn_close");
        if (*entry.unfolds) tap(entry.button);
        wait(1);
        if (isShown("Button_Role")) tap("btn_op_switch");
    }
}

/// The table above holds every captioned button that the HUD shows, so that a new one is tried too.
TEST_F(EveryButton, IsInTheTable) {
    tap("btn_op_switch");
    for (const Ref<Node>& node : Driver::shownBelow(*MainUIView::getInstance())) {
        const std::optional<std::string> caption = Driver::textOf(*node);
        const bool button = node->getName().starts_with("btn") || node->getName().starts_with("Button");
        if (!button || !node->isTouchEnabled() || !caption || caption->empty()) continue;
        EXPECT_TRUE(std::ranges::any_of(kEntries, [&](const Entry& entry) {
            return node->getName() == entry.button;
        })) << Driver::describe(*node);
    }
}

}  // namespace
