/*
 * Plays the server for the pet screens and checks the widgets they show and the requests they
 * send. A test usually sets the pet list, adds a record with level, experience and energy for a
 * chosen pet, and opens the panel or popup, since list and record arrive as separate messages. It
 * then taps or holds buttons, pushes further messages and reads the outcome from the node tree or
 * from the log of sent requests. Canned answers have to be registered before the tap that asks for
 * them. Tests that judge one step's requests clear the log just before that step.
 */
#include "app/ConstColors.h"
#include "app/views/common/items/ItemGrid.h"
#include "app/views/heroes/Pet/PetDrugView.h"
#include "core/LocalDataManager.h"
#include "engine/scene/Director.h"
#include "engine/services/Audio.h"
#include "engine/services/Disk.h"
#include "engine/services/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/TableView.h"
#include "protocol/PanelID.h"
#include "tests/client/Fixtures.h"
#include "tests/client/Recipes.h"

namespace {

// Names the request and the message that answers it alike, so the same constant serves to register
// an answer, to push data and to look up what was sent.
constexpr const char* kAll = "MODULE_ID_PET FUNC_SEND_ALL_PET_INFO";
constexpr const char* kRecord = "MODULE_ID_PET FUNC_UPDATE_PET_INFO";
constexpr const char* kAbilities = "MODULE_ID_PET FUNC_PET_ABIL";
constexpr const char* kFeed = "MODULE_ID_PET FUNC_FEED_PET";
constexpr const char* kQuickHelp = "MODULE_ID_QUICK_HELP FUNC_ID_REQ_ITEMID";
// The client learns these two item numbers from the pet list, where `havePets` puts them; the
// tests stock the bag with the same numbers.
constexpr int kFood = 7299, kDrug = 7297;

// An entry of the pet list. It carries no level or experience: those come with the record that
// `describe` pushes, so a pet can be listed before anything more is known of it.
Json pet(int petID, const char* name, int quality, Json skills = Json::array()) {
    return Json::object({{"PetID", petID}, {"Name", name}, {"QualityLv", quality}, {"SkillList", skills}});
}

Json skill(int level, const char* text) {
    return Json::object({{"NeedLv", level}, {"MagicDesc", text}});
}

/// The foster list of `count` pets, all at home.
Json fostered(int count) {
    Json records = Json::array();
    for (int petID = 1; petID <= count; ++petID)
        records.push(Json::object({{"PetID", petID}, {"PetStatus", 0}}));
    return records;
}

/// Pets of the test's own, which the server's list request also brings from now on.
class Pets : public InGame {
protected:
    // One list goes out two ways: as the answer to later list requests, so that opening a panel
    // does not bring back other pets, and as a push, so that a panel already open changes at once.
    // `called` 0 stands for no pet called out, and an empty `top` leaves `maxlv` out of the
    // message altogether.
    void havePets(const Json& pets, int called = 0, std::optional<int> top = 80) {
        Json all = Json::object({{"CallOutPetID", called},
                                 {"FeedNeedItemID", kFood},
                                 {"PetExpDrugItemID", kDrug},
                                 {"AllPets", pets}});
        if (top) all.set("maxlv", *top);
        answer(kAll, Json::object({{"send", Json::array({kAll, all})}}));
        push(kAll, all);
    }
    void describe(int petID, int level, Json fields = Json::object()) {
        Json record = Json::object({{"PetID", petID},
                                    {"Level", level},
                                    {"Exp", 30},
                                    {"NeedExp", 480},
                                    {"CurrEnergy", 20},
                                    {"MaxEnergy", 200},
                                    {"BoAutoFeed", false}});
        // Set after the defaults, so a given field wins over its default and a new one, such as
        // `PetEquipA`, is added.
        for (const auto& [key, value] : fields.members()) record.set(key, value);
        push(kRecord, record);
    }
    /// Three pets: 墨团 (1, white) called out, 金羽 (5, orange) and 青瓷 (3, blue).
    void openThree() {
        // Only pet 1 gets a record; the other two stay known from the list alone. The list is
        // deliberately in neither id nor quality order, with the called pet having the lowest
        // quality.
        havePets(Json::array({pet(1, "墨团", 0), pet(5, "金羽", 4), pet(3, "青瓷", 2)}), 1);
        describe(1, 12);
        open(PanelID::PetPanel);
    }
    std::vector<std::string> listed() const {
        std::vector<std::string> names;
        for (const Ref<Node>& cell : find<ListView>("ListView_Pet").getItems())
            names.push_back(cell->getName());
        return names;
    }
    // Makes the bag hold exactly `count` of the item, whatever it held before: the command first
    // takes as many as there are, then the wanted number is given. For 7299 the doubled braces
    // come out as `"count": "${count(7299)}"`. With 0 nothing is given back.
    void ownOnly(int itemID, int64_t count) {
        server(
            Json::parse(fmt::format(R"({{"take": [{{"item": {0}, "count": "${{count({0})}}"}}]}})", itemID)));
        if (count > 0) give(itemID, count);
    }
    // Picks one number out of each logged request, in the order of sending, so that a test can
    // check a whole series and not just the last request.
    std::vector<int64_t> amounts(const char* request, const char* key) const {
        std::vector<int64_t> all;
        for (const Json& each : sent(request)) all.push_back(each[key].asInt64());
        return all;
    }
};

TEST_F(Pets, TheCalledPetLeadsThenQualityAndTheChoiceOutlivesACallOut) {
    openThree();
    // Pet 1 stands first although its quality is 0, because it is called out; the others follow by
    // falling quality, 4 before 2.
    EXPECT_EQ(listed(), (std::vector<std::string>{"pet_1", "pet_5", "pet_3"}));
    EXPECT_EQ(text("Text_Name"), "墨团");
    EXPECT_TRUE(isShown("pet_1/Image_OnBoard"));
    EXPECT_TRUE(isShown("Button_CallBack"));

    tap("pet_3");
    EXPECT_EQ(text("Text_Name"), "青瓷");
    // Both levels belong to pet 1: its own 12 and the next, 13. Pet 3 has no record yet, so
    // choosing it adds no request.
    EXPECT_EQ(amounts(kAbilities, "level"), (std::vector<int64_t>{12, 13}));
    tap("Button_CallOut");
    EXPECT_EQ(lastSent("MODULE_ID_PET FUNC_CALLOUT_PET")["petid"], 3);
    // The order changes on this message, not on the tap: pet 3 moves to the front, and pet 1, no
    // longer called out, falls behind pet 5 by its quality.
    push("MODULE_ID_PET FUNC_UPDATE_CURR_PET", R"({"currpetid": 3})");
    EXPECT_EQ(listed(), (std::vector<std::string>{"pet_3", "pet_5", "pet_1"}));
    EXPECT_EQ(text("Text_Name"), "青瓷");
    EXPECT_TRUE(isShown("pet_3/Image_OnBoard"));
    EXPECT_FALSE(isShown("pet_1/Image_OnBoard"));

    // Pet 3 is missing here and no pet is called out, so quality alone decides the order and pet 5
    // comes first.
    havePets(Json::array({pet(5, "金羽", 4), pet(1, "墨团", 0)}));
    EXPECT_EQ(text("Text_Name"), "金羽") << "the chosen pet left, so the first of the order is chosen";
}

TEST_F(Pets, EachPetStandsAsAFigureOfItsOwnNotItsListIconBlownUp) {
    havePets(Json::array({pet(1, "雪团", 0), pet(2, "青鬃", 1), pet(3, "赤狐", 2), pet(4, "啸虎", 3),
                          pet(5, "云鹰", 4), pet(6, "玄蛟", 5)}));
    open(PanelID::PetPanel);
    const Recipes recipes;
    std::set<std::string> figures;
    for (int id = 1; id <= 6; ++id) {
        tap(fmt::format("pet_{}", id));
        const std::string figure = find<Sprite>("Sprite_Figure").getPictureName();
        // Pictures are compared by the icons they are made of, not by name, so a figure under a
        // new name that still uses the list icon is caught.
        const std::set<std::string> avatar =
            recipes.icons(find<Sprite>(fmt::format("pet_{}/Sprite_Avatar", id)).getPictureName());
        for (const std::string& icon : recipes.icons(figure))
            EXPECT_FALSE(avatar.contains(icon)) << id << " stands as its list icon " << icon;
        // `insert` reports false when an equal recipe is already in the set, which is how two pets
        // with the same figure are found.
        EXPECT_TRUE(figures.insert(recipes.of(figure)).second) << id << " shares its figure";
    }
}

TEST_F(Pets, ARenameOfAnotherPetWaitsUntilItIsChosen) {
    openThree();
    tap("Button_Rename");
    type("TextField_Input", "");
    tapText("确  定");
    EXPECT_EQ(lastSent("MODULE_ID_PET FUNC_CHG_PET_NAME"), Json::parse(R"({"petid": 1, "showname": ""})"))
        << "the server judges even an empty name";
    // The new name is for pet 5 while pet 1 is chosen: the title must stay, yet the name must be
    // kept for when pet 5 is tapped.
    push("MODULE_ID_PET FUNC_CHG_PET_NAME", R"({"petid": 5, "name": "金翎"})");
    EXPECT_EQ(text("Text_Name"), "墨团");
    tap("pet_5");
    EXPECT_EQ(text("Text_Name"), "金翎");
}

TEST_F(Pets, EmptyTotalsGiveEmptyBarsAndMissingDataDefaults) {
    havePets(Json::array({pet(2, "灰灰", 1)}), 0, std::nullopt);
    // Totals of 0 leave no ratio to compute. The bars must then stand at 0 percent, while the
    // texts still show the raw numbers, as in "5/0".
    describe(2, 7, Json::object({{"Exp", 5}, {"NeedExp", 0}, {"CurrEnergy", 3}, {"MaxEnergy", 0}}));
    open(PanelID::PetPanel);
    EXPECT_EQ(find<ProgressBar>("LoadingBar_Exp").getPercent(), 0);
    EXPECT_EQ(text("Text_Exp"), "5/0");
    EXPECT_EQ(find<ProgressBar>("LoadingBar_Energy").getPercent(), 0);
    EXPECT_EQ(text("Text_NextLevel"), "8级") << "without a highest level the next one is shown";
    EXPECT_EQ(find<ListView>("ListView_Skill").getItemCount(), 0);
    push("MODULE_ID_PET FUNC_CHG_CUR_ENERGY", R"({"PetID": 2, "CurrEnergy": 9})");
    EXPECT_EQ(text("Text_Energy"), "9/0");
    EXPECT_EQ(find<ProgressBar>("LoadingBar_Energy").getPercent(), 0);
}

TEST_F(Pets, SkillsUnlockInColourByTheRecordsLevel) {
    // The skills come as 60, 1, 30 and are expected in blocks by rising level: `skill_0` for 1,
    // `skill_1` for 30 and `skill_2` for 60. The pet is at level 30 exactly, so the middle block
    // also checks that reaching the level is enough to unlock.
    havePets(
        Json::array({pet(4, "山君", 3, Json::array({skill(60, "三"), skill(1, "一"), skill(30, "二")}))}));
    describe(4, 30);
    open(PanelID::PetPanel);
    const std::vector<Ref<Node>> first = find("skill_0").getChildren();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(dynamic_cast<Label&>(*first[0]).getString(), "初始技能：");
    EXPECT_EQ(dynamic_cast<Label&>(*first[1]).getString(), "一");
    const auto heading = [this](const char* block) -> Label& {
        return dynamic_cast<Label&>(*find(block).getChildren().front());
    };
    EXPECT_EQ(heading("skill_1").getString(), "30级解锁技能：");
    EXPECT_EQ(heading("skill_1").getTextColor(), TextColor::cl_skill);
    EXPECT_EQ(heading("skill_2").getString(), "60级解锁技能：");
    EXPECT_NE(heading("skill_2").getTextColor(), TextColor::cl_skill);
}

TEST_F(Pets, NoPetsHideTheScreenUntilAListBringsThem) {
    restart({.fresh = true});
    open(PanelID::PetPanel);
    EXPECT_FALSE(isShown("ListView_Pet"));
    EXPECT_FALSE(isShown("Panel_Detail"));
    tap("Button_Bonus");
    EXPECT_FALSE(showsText("战灵数量对主角基础属性加成"));
    // The panel is still open, so this push must bring the hidden parts back without reopening it.
    // No pet is called out, so pet 6 with quality 5 is chosen, and the record for pet 1 that
    // follows must not change that.
    havePets(Json::array({pet(6, "墨蛟", 5), pet(1, "雪球", 0)}));
    describe(1, 3);
    EXPECT_TRUE(isShown("ListView_Pet"));
    EXPECT_EQ(text("Text_Name"), "墨蛟");
}

TEST_F(Pets, ATapFeedsOneAHoldRampsAndAnEmptyLarderAsksForHelp) {
    answer(kFeed);
    answer(kQuickHelp);
    openThree();
    ownOnly(kFood, 0);
    tap("Button_Feed");
    EXPECT_TRUE(sent(kFeed).empty());
    EXPECT_EQ(lastSent(kQuickHelp)["itemid"], kFood);
    EXPECT_EQ(text("Text_FoodCount"), "0");
    EXPECT_EQ(find<Label>("Text_FoodCount").getTextColor(), TextColor::cl_red);

    ownOnly(kFood, 5);
    EXPECT_EQ(find<Label>("Text_FoodCount").getTextColor(), TextColor::cl_color_1);
    tap("Button_Feed");
    EXPECT_EQ(lastSent(kFeed), Json::parse(R"({"petid": 1, "num": 1})"));
    // Drops the single tap's request, so that `fed` holds the amounts of the hold alone and its
    // first entry really is the start of the ramp.
    forgetSent();
    hold("Button_Feed", 1.0);
    const std::vector<int64_t> fed = amounts(kFeed, "num");
    // The limit applies to the single request, not to the sum: more than ten requests in one
    // second ask for more food together than the five that were given.
    ASSERT_GT(fed.size(), 10u);
    EXPECT_EQ(fed.front(), 1);
    EXPECT_EQ(fed.back(), 4) << "the amount is not held to the food";
}

TEST_F(Pets, TheBuffCountsDownAndHides) {
    openThree();
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so the first beat, one second later, shows
    // 01:02:04.
    push("MODULE_ID_PET FUNC_UPDATE_SPEED_TRAINING_BUFF", R"({"addrate": 50, "duratime": 3725})");
    tap("tab_pet2");
    EXPECT_EQ(text("Text_BuffTime"), "") << "nothing until the first beat";
    wait(1);
    EXPECT_EQ(text("Text_BuffTime"), "01:02:04");
    wait(0.5);
    // Sent half way between two beats. The next half second completes the beat, which takes 65
    // down to 64 and shows 01:04, without hours below one hour.
    push("MODULE_ID_PET FUNC_UPDATE_SPEED_TRAINING_BUFF", R"({"addrate": 50, "duratime": 65})");
    EXPECT_EQ(text("Text_BuffTime"), "01:02:04") << "a running buff takes the new time at its beat";
    wait(0.5);
    EXPECT_EQ(text("Text_BuffTime"), "01:04");
    // A time of 0 has to hide the text and its caption at once; no beat is awaited here.
    push("MODULE_ID_PET FUNC_UPDATE_SPEED_TRAINING_BUFF", R"({"addrate": 50, "duratime": 0})");
    EXPECT_FALSE(isShown("Text_BuffTime"));
    EXPECT_FALSE(isShown("Text_BuffCaption"));
}

TEST_F(Pets, AWornPieceWaitsForItsOwnRecord) {
    answer("CM_REQ_ITEMINFO");
    answer(kQuickHelp);
    openThree();
    // Fills the first slot only, so the second one serves as the empty slot below.
    describe(1, 12, Json::object({{"PetEquipA", 9201}}));
    tap("Button_Slot2");
    EXPECT_EQ(lastSent(kQuickHelp)["itemid"], 12001) << "an empty slot asks where pieces come from";
    tap("Button_Slot1");
    EXPECT_EQ(lastSent("CM_REQ_ITEMINFO")["ItemID"], 9201);
    // The reply message carries any item's data, so the screen must match the item number. 9200
    // was not asked for and must open nothing; 9201 was, and brings the button for taking the
    // piece off.
    push(ServerMsgID::SM_RESP_ITEMINFO, LocalDataManager::getInstance().lookupItemInfo(9200));
    EXPECT_FALSE(showsText("卸  下")) << "another screen's answer";
    push(ServerMsgID::SM_RESP_ITEMINFO, LocalDataManager::getInstance().lookupItemInfo(9201));
    tapText("卸  下");
    EXPECT_EQ(lastSent("MODULE_ID_PET FUNC_TAKEOFF_PET_EQUIP"), Json::parse(R"({"petid": 1, "pos": 1})"));
}

TEST_F(Pets, ABagPieceShowsBesideTheWornOne) {
    openThree();
    describe(1, 12, Json::object({{"PetEquipA", 9201}}));
    ownOnly(9202, 1);
    tap("tab_pet2");
    find<ItemGrid>("grid_petBag").scrollToCell(0);
    const int cell = 0;
    tap(*find<ItemGrid>("grid_petBag").cellAt(cell));
    EXPECT_TRUE(showsText("穿  戴"));
    wait(1);
    // The path asks for an `item_detail` inside another one, which exists only when a second
    // detail has been added to the first.
    EXPECT_TRUE(isShown("item_detail/item_detail")) << "the worn piece stands beside it";
    tapText("穿  戴");
    EXPECT_EQ(lastSent("MODULE_ID_PET FUNC_TAKEON_PET_EQUIP")["petid"], 1);
}

TEST_F(Pets, AtTheTopLevelOneAskAndBothColumnsAlike) {
    havePets(Json::array({pet(1, "墨团", 0)}), 1, 10);
    open(PanelID::PetPanel);
    // Cleared after opening and before the record, so that the next check counts just the requests
    // which the record causes. At level 10 of 10 there is no next level to ask about, so one
    // request is expected instead of the two for level 12 of 80.
    forgetSent();
    answer(kAbilities);
    describe(1, 10);
    EXPECT_EQ(amounts(kAbilities, "level"), (std::vector<int64_t>{10}));
    Json values = Json::array();
    using enum AllTAbility;
    // Three values make two rows: the health value has its own, while the lower and upper attack
    // values join as "5~9".
    for (const auto& [id, value] : {std::pair{ABILITY_MAXHP, 500}, {ABILITY_DC, 5}, {ABILITY_MAXDC, 9}})
        values.push(Json::object({{"id", static_cast<int>(id)}, {"value", value}}));
    push(kAbilities, Json::object({{"PetID", 1}, {"level", 10}, {"Abil", values}}));
    const std::vector<Ref<Node>> rows = find("ListView_Ability").getChildren();
    ASSERT_EQ(rows.size(), 2u) << "abilities that are 0 have no row";
    EXPECT_EQ(rows[0]->find<Label>("value").getString(), "500");
    EXPECT_EQ(rows[0]->find<Label>("next").getString(), "500");
    EXPECT_EQ(rows[1]->find<Label>("value").getString(), "5~9");
    EXPECT_EQ(rows[1]->find<Label>("next").getString(), "5~9");
}

TEST_F(Pets, TheBonusListsTiersByThePetCountAndNeedsItsTable) {
    openThree();
    tap("Button_Bonus");
    EXPECT_TRUE(showsText("拥有3只战灵（已激活）"));
    EXPECT_TRUE(showsText("拥有5只战灵（未激活）"));
    closeAll();

    // Puts a folder holding an empty table in front of the search path, so that it hides the real
    // table. The path belongs to a shared instance and is taken out again at the end, or later
    // tests would read the empty table too.
    FileUtils& files = FileUtils::getInstance();
    Disk::writeAtomically(files.dataPath("bare/data/config/PetExtraAbility.json"), "[]");
    files.addSearchPathInFront(files.dataPath("bare"));
    open(PanelID::PetPanel);
    tap("Button_Bonus");
    EXPECT_FALSE(showsText("战灵数量对主角基础属性加成"));
    files.removeSearchPath(files.dataPath("bare"));
}

// Foster and adopt

Json adoption(int petID, const char* owner, int quality, int status, int left = 0) {
    return Json::object({{"PetID", petID},
                         {"OwnerName", owner},
                         {"PetName", fmt::format("{}的战灵", owner)},
                         {"PetQualityLv", quality},
                         {"PetStatus", status},
                         {"AdoptLeftTime", left}});
}

class Adoption : public Pets {
protected:
    // The list travels as the answer to the request that the tab sends, so it is registered before
    // the tab is tapped.
    void openAdopt(const Json& list) {
        answer("MODULE_ID_PET FUNC_SHOW_ALL_FEED_PET_INFO",
               Json::object({{"send", Json::array({"MODULE_ID_PET FUNC_SHOW_ALL_FEED_PET_INFO", list})}}));
        openThree();
        tap("tab_pet4");
    }
    // Reads the owners from the top row down and stops at the first row not shown, so the blank
    // rows that fill the table do not count. The number in `adopt_2` is a position starting at 1,
    // not a pet's id.
    std::vector<std::string> owners() const {
        std::vector<std::string> names;
        for (int row = 1; isShown(fmt::format("adopt_{}", row)); ++row)
            names.push_back(text(fmt::format("adopt_{}/Text_OwnerName", row)));
        return names;
    }
};

TEST_F(Adoption, SortsByQualityOrStateAndFillsTenRows) {
    // Status 2 marks a pet already adopted: its row counts down and has no adopt button. Here the
    // time shows at once, 3725 as 01:02:05, without waiting for a beat.
    openAdopt(Json::array({adoption(1, "甲", 1, 1), adoption(2, "乙", 4, 2, 3725), adoption(3, "丙", 2, 1)}));
    EXPECT_EQ(owners(), (std::vector<std::string>{"乙", "丙", "甲"}));
    EXPECT_EQ(find<TableView>("table_adopt").getCellCount(), 10);
    EXPECT_EQ(text("adopt_1/Text_LeftTime"), "01:02:05");
    EXPECT_FALSE(isShown("adopt_1/Button_Adopt"));
    wait(1);
    EXPECT_EQ(text("adopt_1/Text_LeftTime"), "01:02:04");

    // The presses build on each other, so their order matters. The list opens by falling quality,
    // hence the first press on quality turns it round. Sorting by state puts the status 1 pets 丙
    // and 甲 before 乙 with status 2, and a second press reverses the states, while pets of equal
    // state keep falling quality.
    const struct {
        const char* button;
        std::vector<std::string> order;
        const char* arrow;
        bool flipped;
    } presses[] = {{"Button_Quality", {"甲", "丙", "乙"}, "Image_PetQualitySort", true},
                   {"Button_Quality", {"乙", "丙", "甲"}, "Image_PetQualitySort", false},
                   {"Button_Operation", {"丙", "甲", "乙"}, "Image_PetOperationSort", false},
                   {"Button_Operation", {"乙", "丙", "甲"}, "Image_PetOperationSort", true}};
    for (const auto& press : presses) {
        tap(press.button);
        EXPECT_EQ(owners(), press.order) << press.button;
        EXPECT_EQ(find(press.arrow).isFlippedY(), press.flipped) << press.button;
    }
}

TEST_F(Adoption, ARecordThatLeavesButMatchesNothingIsIgnored) {
    openAdopt(Json::array({adoption(1, "甲", 1, 1), adoption(2, "乙", 4, 1)}));
    const char* single = "MODULE_ID_PET FUNC_SHOW_SINGLE_FEED_PET_INFO";
    // Status 0 takes a pet off the list. Pet 9 is not on it, so nothing may change; in particular
    // it must not be added as a new row.
    push(single, adoption(9, "无名", 3, 0));
    EXPECT_EQ(owners(), (std::vector<std::string>{"乙", "甲"}));
    push(single, adoption(1, "甲", 1, 2, 600));
    EXPECT_EQ(owners(), (std::vector<std::string>{"乙", "甲"})) << "replaced in place";
    EXPECT_EQ(text("adopt_2/Text_LeftTime"), "00:10:00");
    push(single, adoption(3, "丙", 5, 1));
    EXPECT_EQ(owners(), (std::vector<std::string>{"丙", "乙", "甲"})) << "a new one is sorted in";
    push(single, adoption(2, "乙", 4, 0));
    EXPECT_EQ(owners(), (std::vector<std::string>{"丙", "甲"}));

    // After 乙 has left, the top row is 丙, so the request must name pet 3 and its owner.
    tap("adopt_1/Button_Adopt");
    tapText("确  定");
    EXPECT_EQ(lastSent("MODULE_ID_PET FUNC_ADOPT_PET"), Json::parse(R"({"petid": 3, "petowner": "丙"})"));
}

TEST_F(Pets, SixFosteredPetsTakeTwoRowsAndFollowTheirStates) {
    Json records = Json::array();
    for (int petID = 1; petID <= 6; ++petID) {
        // The remainder gives pets 1 to 6 the states 1, 2, 3, 0, 1, 2, so each state occurs at
        // least once: 4 is at home, 1 waits to be adopted, 2 is adopted and 3 can be taken back.
        records.push(Json::object({{"PetID", petID},
                                   {"PetStatus", petID % 4},
                                   {"FeederName", "柳含烟"},
                                   {"AdoptLeftTime", petID == 2 ? 3725 : 0}}));
    }
    answer("MODULE_ID_PET FUNC_SHOW_MY_FEED_PET_INFO",
           Json::object({{"send", Json::array({"MODULE_ID_PET FUNC_SHOW_MY_FEED_PET_INFO", records})}}));
    answer("MODULE_ID_PET FUNC_TAKEBACK_MY_PET");
    openThree();
    tap("tab_pet3");
    EXPECT_TRUE(isShown("foster_6"));
    EXPECT_TRUE(isShown("foster_4/Button_Foster"));
    EXPECT_TRUE(isShown("foster_1/Text_WaitForAdopt"));
    EXPECT_EQ(text("foster_2/Text_AdoptPlayerName"), "柳含烟领养中");
    wait(1);
    EXPECT_EQ(text("foster_2/Text_LeftTime"), "01:02:04");
    tap("foster_3/Button_TakeBack");
    EXPECT_EQ(lastSent("MODULE_ID_PET FUNC_TAKEBACK_MY_PET")["petid"], 3);
    push("MODULE_ID_PET FUNC_SHOW_MY_SINGLE_FEED_PET_INFO", R"({"PetID": 3, "PetStatus": 0})");
    EXPECT_TRUE(isShown("foster_3/Button_Foster"));
    // Unlike the adoption list, this page gains no card from a single record of a pet it does not
    // hold.
    push("MODULE_ID_PET FUNC_SHOW_MY_SINGLE_FEED_PET_INFO", R"({"PetID": 9, "PetStatus": 1})");
    EXPECT_FALSE(isShown("foster_9"));

    tap("tab_pet1");
    forgetSent();
    tap("tab_pet3");
    EXPECT_EQ(sent("MODULE_ID_PET FUNC_SHOW_MY_FEED_PET_INFO").size(), 1u) << "a second visit asks again";
}

TEST_F(Pets, OnlyRowsOfFosteredPetsHaveAStripe) {
    const auto stripes = [this] {
        // Counts just the stripes that are shown, so a stripe node that exists but is hidden does
        // not matter.
        return std::ranges::count_if(shownBelow(find("ScrollView_1")),
                                     [](const Ref<Node>& node) { return node->getName() == "cellGrid"; });
    };
    openThree();
    tap("tab_pet3");
    push("MODULE_ID_PET FUNC_SHOW_MY_FEED_PET_INFO", fostered(3));
    EXPECT_EQ(stripes(), 1) << "the row left empty under one row of pets shows no stripe";
    push("MODULE_ID_PET FUNC_SHOW_MY_FEED_PET_INFO", fostered(6));
    EXPECT_EQ(stripes(), 2);
    push("MODULE_ID_PET FUNC_SHOW_MY_FEED_PET_INFO", Json::array());
    EXPECT_EQ(stripes(), 0);
}

// One row of pets would leave most of the page blank: its cards stand as tall as the page, their faces
// larger; a second row brings them back to their own size.
TEST_F(Pets, ARowOfFosteredPetsStandsAsTallAsThePage) {
    openThree();
    tap("tab_pet3");
    const Rect page = find("ScrollView_1").getWorldBox();
    const auto card = [this](const char* name) { return find(name).getWorldBox(); };
    push("MODULE_ID_PET FUNC_SHOW_MY_FEED_PET_INFO", fostered(3));
    EXPECT_GT(card("foster_1").size.height, page.size.height * 0.95f);
    // Joining a box to the page leaves the page as it was only if the box lies wholly inside it.
    // The same comparison serves the popup tests below.
    EXPECT_EQ(page.united(card("foster_3")), page);
    // The button's width is the yardstick for the face: with one row of pets the face is taller
    // than that, with two rows it is smaller.
    EXPECT_GT(card("foster_1/Image_Avatar").size.height, card("foster_1/Button_Foster").size.width);
    push("MODULE_ID_PET FUNC_SHOW_MY_FEED_PET_INFO", fostered(6));
    EXPECT_LT(card("foster_1").size.height, page.size.height / 2);
    EXPECT_LT(card("foster_6/Image_Avatar").size.height, card("foster_6/Button_Foster").size.width);
    EXPECT_EQ(page.united(card("foster_6")), page);
}

TEST_F(Pets, APetThatTheThemeHasNoPicturesForShowsNoFaceNorFigureWhereverItIsListed) {
    havePets(Json::array({pet(1, "墨团", 0), pet(1000, "无名", 1)}), 1);
    describe(1000, 3);
    answer("MODULE_ID_PET FUNC_SHOW_MY_FEED_PET_INFO",
           Json::object(
               {{"send", Json::array({"MODULE_ID_PET FUNC_SHOW_MY_FEED_PET_INFO",
                                      Json::array({Json::object({{"PetID", 1000}, {"PetStatus", 0}})})})}}));
    open(PanelID::PetPanel);
    EXPECT_TRUE(isShown("pet_1/Sprite_Avatar"));
    EXPECT_FALSE(isShown("pet_1000/Sprite_Avatar"));
    tap("pet_1000");
    EXPECT_EQ(text("Text_Name"), "无名");
    EXPECT_FALSE(isShown("Sprite_Figure"));
    // The pets share one figure node, so hiding it for pet 1000 must be undone when another pet is
    // chosen.
    tap("pet_1");
    EXPECT_TRUE(isShown("Sprite_Figure")) << "a known pet shows its figure again";
    tap("tab_pet3");
    EXPECT_TRUE(isShown("foster_1000"));
    EXPECT_FALSE(isShown("foster_1000/Image_Avatar"));
    closeAll();
    open(PanelID::PetExpDrugPanel);
    EXPECT_TRUE(isShown("drug_pet1/img_icon"));
    EXPECT_FALSE(isShown("drug_pet1000/img_icon"));
}

// The experience drug

TEST_F(Pets, TheDrugIsHeldToWhatIsOwnedAndStopsAtFifty) {
    answer("MODULE_ID_PET FUNC_USE_PET_EXP_DRUG");
    havePets(Json::array({pet(1, "墨团", 0), pet(3, "青瓷", 2)}), 1);
    describe(1, 12);
    ownOnly(kDrug, 3);
    open(PanelID::PetExpDrugPanel);
    EXPECT_EQ(text("lab_num"), "3");
    tap("drug_pet3/btn_action");
    EXPECT_EQ(lastSent("MODULE_ID_PET FUNC_USE_PET_EXP_DRUG"), Json::parse(R"({"petid": 3, "itemnum": 1})"));
    forgetSent();
    hold("drug_pet1/btn_action", 1.0);
    // The ramp ends at the three owned, and the tap before it has not lowered that limit.
    EXPECT_EQ(amounts("MODULE_ID_PET FUNC_USE_PET_EXP_DRUG", "itemnum").back(), 3);
    EXPECT_EQ(Audio::getInstance().recentEffects().back(), "sound/104.mp3") << "the release sounds";

    // Level 50 turns a row's button off, but pet 9 has no row here, so the button of pet 1 must
    // stay enabled. The next message, for pet 1 itself, does turn it off.
    push("MODULE_ID_PET FUNC_CHG_LEVELEXP", R"({"PetID": 9, "Level": 50, "Exp": 0, "NeedExp": 9})");
    EXPECT_TRUE(find<Button>("drug_pet1/btn_action").isEnabled()) << "no row for that pet";
    push("MODULE_ID_PET FUNC_CHG_LEVELEXP", R"({"PetID": 1, "Level": 50, "Exp": 0, "NeedExp": 1620})");
    EXPECT_EQ(text("drug_pet1/lab_exp"), "0/1620");
    EXPECT_FALSE(find<Button>("drug_pet1/btn_action").isEnabled());

    ownOnly(kDrug, 0);
    forgetSent();
    tap("drug_pet3/btn_action");
    wait(1);
    EXPECT_TRUE(showsText("极速成长丸已使用完！"));
    EXPECT_TRUE(sent("MODULE_ID_PET FUNC_USE_PET_EXP_DRUG").empty());
}

// A few pets more than the drug popup's room show whole, its last row uncut; many pets stop it at the
// screen's edges, the list scrolling the rest.
TEST_F(Pets, TheDrugPopupShowsAFewPetsWholeAndManyWithinTheScreen) {
    // Restarts the client for each count, so that the popup is laid out anew and nothing of the
    // four pets remains when twelve are tried.
    const auto popupFor = [this](int count) {
        Json all = Json::array();
        for (int petID = 1; petID <= count; ++petID) all.push(pet(petID, "墨团", 0));
        restart({});
        havePets(all, 1);
        describe(1, 12);
        open(PanelID::PetExpDrugPanel);
        wait(0.5);
    };
    popupFor(4);
    const Rect list = find("listview").getWorldBox();
    EXPECT_EQ(list.united(find("drug_pet4").getWorldBox()), list);
    popupFor(12);
    const Rect screen{{0, 0}, Director::getInstance().getVisibleSize()};
    EXPECT_EQ(screen.united(find("dlg").getWorldBox()), screen);
    // The rows together are longer than the list's window, which shows that the rest is reached by
    // scrolling and not squeezed in.
    EXPECT_GT(find<ListView>("listview").getItemsLength(), find("listview").getContentSize().height);
}

// The ability rows take the room of the three or six a pet has, and the skills follow them up to the feeding
// row.
TEST_F(Pets, TheSkillsFollowTheAbilityRowsUpAndReachTheFeedingRow) {
    for (const auto& [stop, rows] : {std::pair{"pets/other-pet", 3}, std::pair{"pets/screen", 6}}) {
        restart({});
        goTo(stop);
        const Node& abilities = find("ListView_Ability");
        ASSERT_EQ(std::ssize(abilities.getChildren()), rows) << stop;
        // Heights grow upward here, so the skills must start at or below the lower edge of the
        // last ability row, by less than 48. With that edge at 300, their top may lie above 252
        // and up to 300. The gap down to the feed button is held below 16 in the same way.
        const float lastRow = abilities.getChildren().back()->getWorldBox().bottom();
        const Rect skills = find("ListView_Skill").getWorldBox();
        EXPECT_LE(skills.top(), lastRow) << stop;
        EXPECT_LT(lastRow - skills.top(), 48) << stop;
        EXPECT_GE(skills.bottom(), find("Button_Feed").getWorldBox().top()) << stop;
        EXPECT_LT(skills.bottom() - find("Button_Feed").getWorldBox().top(), 16) << stop;
    }
}

TEST_F(Pets, TheDrugPopupWithoutPetsOrRecordShowsNoRows) {
    restart({.fresh = true});
    open(PanelID::PetExpDrugPanel);
    EXPECT_EQ(find<ListView>("listview").getItemCount(), 0);
    EXPECT_EQ(text("lab_num"), "0");
}

}  // namespace
