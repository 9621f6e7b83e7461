/*
 * Exercises the screen that shows another player's equipment. A test opens it by pushing the
 * equipment message through observe(), then pushes follow-up answers on extended info, gems or
 * fashion and reads the widgets. The formatting of levels and bonus lines is checked directly
 * through static functions of the view. The last test covers which screen counts as the current
 * instance when two have been opened.
 */
#include "app/views/common/items/ItemDetailInfoView.h"
#include "app/views/social/roleRelated/PlayerEquipInfoView.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "protocol/functions/Forging.h"
#include "protocol/functions/Growth.h"
#include "protocol/functions/Shell.h"
#include "tests/client/Fixtures.h"

namespace {

using enum AllTAbility;

class Observe : public InGame {
protected:
    Observe() { wait(1); }

    // Name is set whatever the caller passes, while Job and Sex are filled in only when absent, so
    // a test states just the fields it cares about. The view has settled by the time this returns.
    void observe(const char* name, Json fields = Json::object()) {
        fields.set("Name", name);
        if (!fields.has("Job")) fields.set("Job", "JOB_TAOIST");
        if (!fields.has("Sex")) fields.set("Sex", "MALE");
        push("SM_PLAYER_EQUIP_CHECK", fields);
        settle();
    }

    void extended(const Json& info) {
        push(ModuleID::MODULE_ID_UI, MODULE_UI_FUNCTION_ID::FUN_QUERY_OTHER_EXTENDINFO, info);
    }

    static Json ability(AllTAbility id, int value) {
        return Json::object({{"id", static_cast<int>(id)}, {"value", value}});
    }
};

// Chief and manager get the guild in angle brackets with the title after it; a plain member gets
// the bare guild name.
TEST_F(Observe, TheGuildLineNamesTheTitleAndLevelsReadAsTiers) {
    const struct {
        const char* guild;
        const char* title;
        const char* shown;
    } cases[] = {{"听雪楼", "TITLENAME_CHIEF", "<听雪楼>(会长)"},
                 {"听雪楼", "TITLENAME_MANAGER", "<听雪楼>(副会长)"},
                 {"醉仙居", "TITLENAME_MEMBER", "醉仙居"}};
    for (const auto& [guild, title, shown] : cases) {
        observe("青衫客", Json::object({{"GuildName", guild}, {"GuildTitle", title}}));
        EXPECT_EQ(text("Text_GuildName"), shown);
        // Closes the screen so the next case's lookup cannot find the previous guild line.
        tap("Button_Close");
    }
    observe("一剑寒");
    EXPECT_FALSE(isShown("Text_GuildName"));

    EXPECT_EQ(PlayerEquipInfoView::meridianLevel(9), "9 级");
    EXPECT_EQ(PlayerEquipInfoView::meridianLevel(10), "1 重");
    // From ten up, levels read in tens with the remainder dropped: 25 / 10 gives 2 重, while 9
    // stays a plain level.
    EXPECT_EQ(PlayerEquipInfoView::meridianLevel(25), "2 重");
}

TEST_F(Observe, BonusLinesFollowTheListsOrderAndRules) {
    // The input order is deliberately not the output order: the damage bonus, given last, must
    // come out first. Rates are in hundredths of a percent, so 200 reads +2% and 150 reads +1.5%.
    const Json list =
        Json::array({ability(ABILITY_MAXHP, 500), ability(ABILITY_LUCK, -3), ability(ABILITY_AC, 12),
                     ability(ABILITY_CRITRATE, 150), ability(ABILITY_INCREASEDAMAGE, 200)});
    const std::vector<std::string> lines = PlayerEquipInfoView::abilityLines(list);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines[0].ends_with("+2%")) << lines[0];
    EXPECT_TRUE(lines[1].ends_with("+1.5%")) << lines[1];
    // Negative luck changes its name to 诅咒 and loses its sign, so -3 reads +3. Luck of zero gives
    // no line at all.
    EXPECT_EQ(lines[2], "诅咒 +3");
    // This line shows a pair of values; only one of the two was given, so the other reads 0.
    EXPECT_TRUE(lines[3].ends_with("+12 ~ 0")) << lines[3];
    EXPECT_TRUE(lines[4].ends_with("+500")) << lines[4];
    EXPECT_TRUE(PlayerEquipInfoView::abilityLines(Json::array({ability(ABILITY_LUCK, 0)})).empty());
    EXPECT_TRUE(PlayerEquipInfoView::abilityLines(Json()).empty());
}

TEST_F(Observe, ASecondExtendedAnswerReplacesTheLabelsAndAddsNoRows) {
    observe("青衫客");
    const Json info =
        Json::object({{"jminfo", Json::object({{"lv", 25}})},
                      {"nginfo", Json::object({{"lv", 3}})},
                      {"strengthlist", Json::array({Json::object({{"equippos", 1}, {"curlv", 9}})})}});
    // Lets the server's own answer fill the rows first, so the two pushed below count as repeats.
    wait(0.5);
    const int rows = find<ListView>("listview_otherAbility").getItemCount();
    EXPECT_EQ(rows, 4) << "the server's answer";
    extended(info);
    extended(info);
    EXPECT_EQ(find<ListView>("listview_otherAbility").getItemCount(), rows);
    const Node& slot = find("bg_1");
    int labels = 0;
    // The comparison adds 1 for each match. A count is needed because a plain lookup would not
    // reveal a second label stacked on the first.
    for (const Ref<Node>& child : slot.getChildren()) labels += child->getName() == "lab_strength";
    EXPECT_EQ(labels, 1);
    EXPECT_EQ(slot.find<Label>("lab_strength").getString(), "+9");
}

// The four ability rows share the room of the column beside the equipment rather than leaving half of it
// blank, each row its line and its button in the middle.
TEST_F(Observe, TheAbilityRowsShareTheColumnBesideTheEquipment) {
    observe("青衫客");
    wait(0.5);
    const auto& list = find<ListView>("listview_otherAbility");
    ASSERT_EQ(list.getItemCount(), 4);
    EXPECT_GT(find("panel_otherAbility").getWorldBox().size.height,
              find("Panel_Equip").getWorldBox().size.height * 2 / 3);
    // World boxes put the row and its children in the same coordinates, so their centres can be
    // compared; one unit of slack absorbs rounding.
    for (const Ref<Node>& row : list.getItems()) {
        const Rect box = row->getWorldBox();
        EXPECT_NEAR(row->find("lab").getWorldBox().center().y, box.center().y, 1);
        EXPECT_NEAR(row->find("btn").getWorldBox().center().y, box.center().y, 1);
    }
}

TEST_F(Observe, OnlyTheAskedGemsAnswerOpensAndItsFlagGoesOnACopy) {
    observe("青衫客");
    push(ModuleID::MODULE_ID_GEM, GEM_FUNCID::FUNC_QUERY_OTHER_GEMS,
         Json::array({Json::object({{"gemid", 505}, {"equippos", 1}, {"flag", 1}})}));
    // Item 101 was never asked for from this screen, so its answer must not open the detail view.
    const auto unasked = ItemInfo::create();
    unasked->fill(Json::object({{"ItemID", 101}}));
    push(ServerMsgID::SM_RESP_ITEMINFO, unasked);
    EXPECT_FALSE(isShown("item_detail"));

    // Slot 1 holds gem 505 from the message above; the tap asks for that id, and the matching
    // answer is the one that opens.
    tap("bg_1/gem_bg");
    EXPECT_EQ(lastSent("CM_REQ_ITEMINFO")["ItemID"], 505);
    const auto gem = ItemInfo::create();
    gem->fill(Json::object({{"ItemID", 505}}));
    push(ServerMsgID::SM_RESP_ITEMINFO, gem);
    settle();
    ASSERT_TRUE(isShown("item_detail"));
    // The gem was listed with flag 1, yet the pushed object must stay unmarked, since anyone else
    // holding it would see the change.
    EXPECT_FALSE(gem->checkCtrlFlag(CtrlFlag::ITEMFLAG_BIND)) << "the message itself is left as it came";
}

TEST_F(Observe, AFashionWithoutItsRecordLeavesNoBody) {
    observe("青衫客");
    // Confirms that a body is there beforehand, so its absence after the fashion answer means it
    // was removed.
    ASSERT_TRUE(find("node_roleCloth").seek("body"));
    push(ModuleID::MODULE_ID_FASHION_WEARING, FASHION_WEARING_FUNC_ID::FUNC_QUERY_OTHER_WEARING_INFO,
         Json::object({{"DressWearingID", 9999}}));
    EXPECT_FALSE(find("node_roleCloth").seek("body"));
}

TEST_F(Observe, AnOlderScreenLeavingLeavesTheNewerOneTheInstance) {
    observe("青衫客");
    // Held weakly so the test does not keep the older screen alive; it may already be gone by the
    // time it is locked below.
    Weak<PlayerEquipInfoView> older = PlayerEquipInfoView::getInstance();
    observe("柳如烟");
    PlayerEquipInfoView* newer = PlayerEquipInfoView::getInstance();
    ASSERT_TRUE(newer);
    ASSERT_NE(newer, older.lock().get());
    // The older screen closes after the newer one has become the instance, and must not clear a
    // pointer that is no longer its own. Closing the newer one does clear it.
    if (const auto first = older.lock()) first->close();
    EXPECT_EQ(PlayerEquipInfoView::getInstance(), newer);
    newer->close();
    EXPECT_FALSE(PlayerEquipInfoView::getInstance());
}

}  // namespace
