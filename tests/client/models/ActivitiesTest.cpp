/*
 * Feeds server messages, written as text, to the client model and checks what the activity lists,
 * timed events and hot activities then hold, send and post. The fixture lists activities with one
 * message and finds their records again by ListItemID; detail messages for a single module must
 * then show up in those records, often under ExtendInfo. Json values act as shared handles here: a
 * record fetched before a push shows what that push changed, so several tests fetch first and
 * compare later. Where an independent copy is needed, they call clone().
 */
#include "app/SharedRecords.h"
#include "app/models/ActivityCenterCache.h"
#include "app/models/CrossServerCache.h"
#include "app/models/HotActivityList.h"
#include "app/models/TimedEventCache.h"
#include "base/Text.h"
#include "protocol/ActivityEnums.h"
#include "protocol/ModuleSwitchID.h"
#include "protocol/Names.h"
#include "tests/client/models/ModelTest.h"

namespace {

class Activities : public ModelTest {
protected:
    static Json entry(int id, ModuleID module, int param = 0) {
        return Json::object({{"ListItemID", id}, {"ModuleID", module}, {"Param", param}});
    }
    void list(std::initializer_list<Json> daily, std::initializer_list<Json> challenge = {},
              std::initializer_list<Json> limited = {}) {
        // The body is an array of three tabs in fixed order: daily, challenge, limited-time. A tab
        // left out is still sent as an empty array, so the later ones keep their position.
        push("MODULE_ID_ACTIVITY_CENTER SEND_BASECONFIG",
             Json::array({Json::array(daily), Json::array(challenge), Json::array(limited)}).dump());
    }
    static Json record(int id) { return model().activityCenter().getSingleActivityInfoWithListItemID(id); }
};

struct Detail {
    ModuleID module;
    /// The tabs that are served: daily, challenge, limited-time, and the cross-server list.
    std::string_view tabs;
    // Space-separated keys that a change may write into the detail. A key outside this list, such
    // as Rules in the test below, keeps its base value.
    const char* copied;
    // Function names of the base and change messages; a row overrides both where its module uses
    // other names.
    const char* base = "SEND_BASECONFIG";
    const char* change = "SEND_CHANGEINFO";
};

using enum ModuleID;
constexpr const char* kBase = "FUNC_ID_SEND_BASECONFIG";
constexpr const char* kChange = "FUNC_ID_SEND_CHANGEINFO";
constexpr Detail kDetails[] = {
    {MODULE_ID_ACTIVITY_SINGLECOPY, "D", "MaxTimes LeftTimes"},
    {MODULE_ID_ACTIVITY_YANHUA, "D", "NeedItemID NeedItemNum EnterNeedInfo"},
    {MODULE_ID_YANHUA_NEW, "D", "", "FUNC_SEND_CONFIG", "FUNC_SEND_CHGINFO"},
    {MODULE_ID_TOWER_DEFENCE, "D", "LeftTimes", kBase, kChange},
    {MODULE_ID_ACTIVITY_SINGLEBOSS, "D", "LeftTimes MaxTimes Status"},
    {MODULE_ID_UNDERGROUND_MINE, "D", "LeftTimes TotalTimes TipInfo", kBase, kChange},
    {MODULE_ID_ACTIVITY_SIXLEVEL, "D", "Status LeftBuyTimes"},
    {MODULE_ID_ACTIVITY_SANREN, "D", "Status LeftStaySeconds"},
    {MODULE_ID_ACTIVITY_DART_CART, "DL", "Status currBiaoCheLeftSeconds bIsInDoublePrizeTime",
     "FUNC_SEND_BASE_INFO", "FUNC_SEND_CHG_INFO"},
    {MODULE_ID_ACTIVITY_BOSSTIMER, "C", "TimeDesc CreateTime LeftSeconds"},
    {MODULE_ID_ACTIVITY_DXDB, "L", "Status LeftSeconds"},
    {MODULE_ID_ACTIVITY_DUOBAOQIBING, "L", "Status"},
    {MODULE_ID_ACTIVITY_GOLDPIG, "L", "Status"},
    {MODULE_ID_ACTIVITY_NINE_TOWERS, "L", "Status"},
    {MODULE_ID_ALL_PEOPLE_FIGHT, "L", "Status"},
    {MODULE_ID_ACTIVITY_MOLONG_BOSS, "L", "Status"},
    {MODULE_ID_MONSTER_ATTACK_CITY, "L", "Status"},
    {MODULE_ID_ACTIVITY_VLG_DUOBAO, "L", "Status LeftTimes MaxTimes"},
    {MODULE_ID_ACTIVITY_VLG, "L",
     "TimeDesc PowerStyle VLGGuildName VLGGuildChief VLGGuildManager1 VLGGuildManager2 "
     "TreasureMapLeftTime TreasureMapBossStatus"},
    {MODULE_ID_JUMPAREA_FIGHTING, "LX", "Status", kBase, kChange},
    {MODULE_ID_JUMPAREA_ATTACK_DEFENCE, "LX", "Status", kBase, kChange},
    {MODULE_ID_JUMPAREA_DIG_MINE, "LX", "Status", kBase, kChange},
    {MODULE_ID_JUMPAREA_VLG, "LX", "Status VLGGuildName VLGGuildChief VLGGuildManager1 VLGGuildManager2",
     kBase, kChange},
};

}  // namespace

// The detail must reach the first record of each tab its module is served in, and stay off the
// second record and off the other tabs.
TEST_F(Activities, ADetailReachesTheFirstRecordOfItsTabsAndTakesOnlyItsFields) {
    for (const Detail& detail : kDetails) {
        const std::string module = std::string(protocol::nameOf(detail.module)) + " ";
        SCOPED_TRACE(module);
        const auto twin = [&](int id) { return entry(id, detail.module); };
        // IDs 1, 2 and 3 come first in their tabs; 11, 12 and 13 are twins with the same module
        // and Param. Every row lists the same IDs anew, so details from the row before must not
        // carry over.
        list({twin(1), twin(11)}, {twin(2), twin(12)}, {twin(3), twin(13)});
        push("MODULE_ID_JUMPAREA_LIMIT_ACTIVITY_PANEL FUNC_ID_SEND_BASECONFIG",
             Json::array({twin(4)}).dump());
        // Fetched once, before a detail arrives. The later checks read these same handles, so they
        // hold only if the model writes into the existing records instead of replacing them.
        const Json records[] = {record(1), record(2), record(3),
                                model().crossServer().getSingleCrossActivityInfoWithListItemID(4)};
        const auto expectDetails = [&](const Json& expected) {
            for (int tab = 0; tab < 4; ++tab) {
                // The tab index picks a letter of DCLX, in the order of records. For a row with
                // "LX", indexes 2 and 3 are served, while records 1 and 2 must have no ExtendInfo.
                const bool served = detail.tabs.find("DCLX"[tab]) != std::string_view::npos;
                EXPECT_TRUE(records[tab]["ExtendInfo"] == (served ? expected : Json()))
                    << records[tab].dump();
                EXPECT_FALSE(record(11 + tab).has("ExtendInfo"));
            }
        };

        Json merged = Json::object({{"ID", 0}, {"Rules", "base"}});
        Json change = Json::object({{"ID", 0}, {"Rules", "change"}});
        // Cloned because the loop below writes the copied keys into merged; through a shared
        // handle they would land in base too, and the last check would compare against the wrong
        // object.
        const Json base = merged.clone();
        for (const std::string& key : stringSplit(detail.copied, " ")) {
            change.set(key, key);
            merged.set(key, key);
        }
        // A change that comes before its base config leaves no detail behind.
        push(module + detail.change, change.dump());
        expectDetails({});
        push(module + detail.base, base.dump());
        push(module + detail.change, change.dump());
        // An empty body must not wipe what the previous change merged in.
        push(module + detail.change, "");
        expectDetails(merged);
        // A change that lacks the copied keys takes their earlier values away again, which leaves
        // the plain base config.
        push(module + detail.change, R"({"ID": 0})");
        expectDetails(base);
    }
}

TEST_F(Activities, InstancesAreMatchedByParamAndSomeChangesGoFurther) {
    list({entry(1, MODULE_ID_ACTIVITY_YANHUA, 1), entry(2, MODULE_ID_ACTIVITY_YANHUA, 2),
          entry(3, MODULE_ID_ACTIVITY_DART_CART), entry(4, MODULE_ID_ACTIVITY_SIXLEVEL)});
    push("MODULE_ID_ACTIVITY_YANHUA SEND_BASECONFIG", R"({"ID": 2})");
    // ID 2 selects the record whose Param is 2, although record 1 of the same module is listed
    // first. The lower-case lefttimes ends up as LeftTimes on the record itself, beside
    // ExtendInfo.
    push("MODULE_ID_ACTIVITY_YANHUA SEND_CHANGEINFO", R"({"ID": 2, "lefttimes": 4})");
    EXPECT_FALSE(record(1).has("ExtendInfo"));
    EXPECT_EQ(record(2)["LeftTimes"], 4);

    push("MODULE_ID_ACTIVITY_DART_CART FUNC_SEND_BASE_INFO", R"({"DayBiaoCheMaxTimes": 5})");
    // leftTimes is the daily maximum minus the current count, 5 - 3 = 2. The empty change that
    // follows must not disturb it, and the base info kept by timedEvents() must not gain the key.
    push("MODULE_ID_ACTIVITY_DART_CART FUNC_SEND_CHG_INFO", R"({"currBiaoCheTimes": 3})");
    push("MODULE_ID_ACTIVITY_DART_CART FUNC_SEND_CHG_INFO", "{}");
    EXPECT_EQ(record(3)["ExtendInfo"]["leftTimes"], 2);
    EXPECT_FALSE(model().timedEvents().getPlayerDartCartBaseInfo().has("leftTimes"));

    push("MODULE_ID_ACTIVITY_SIXLEVEL SEND_BASECONFIG", "{}");
    push("MODULE_ID_ACTIVITY_SIXLEVEL SEND_CHANGEINFO", R"({"bossinfos": [7]})");
    EXPECT_EQ(record(4)["ExtendInfo"].dump(), R"({"BossInfo":[7]})");
}

// Here Param does not separate the records: both carry entry type 2 in ExtendInfo and type 1 in
// ExtendInfo_Free. The change sent before the base configs leaves no GoldInfoTab, and type 3 shows
// up nowhere.
TEST_F(Activities, EveryGoldFightingRecordCarriesBothEntries) {
    list({}, {}, {entry(1, MODULE_ID_YB_FIGHTING, 1), entry(2, MODULE_ID_YB_FIGHTING, 2)});
    push("MODULE_ID_YB_FIGHTING FUNC_ID_CHGINFO", R"({"EnterType": 1})");
    for (const char* base : {R"({"EnterType": 1})", R"({"EnterType": 2})", R"({"EnterType": 3})"})
        push("MODULE_ID_YB_FIGHTING FUNC_ID_BASECONFIG", base);
    push("MODULE_ID_YB_FIGHTING FUNC_ID_CHGINFO", R"({"EnterType": 2})");
    for (const int id : {1, 2}) {
        EXPECT_EQ(record(id)["ExtendInfo"].dump(), R"({"EnterType":2,"GoldInfoTab":{"EnterType":2}})");
        EXPECT_EQ(record(id)["ExtendInfo_Free"].dump(), R"({"EnterType":1})");
    }
}

TEST_F(Activities, ChangesAreMergedIntoTheRecordsThatWereHandedOut) {
    const ActivityCenterCache& center = model().activityCenter();
    // With no list received yet, a hot flag has no record to land on and must not create a list.
    push("MODULE_ID_ACTIVITY_CENTER SEND_SINGLE_HOT_INFO", R"({"ListItemID": 1, "HotFlag": 1})");
    EXPECT_TRUE(center.getActivityCenterInfo().absent());
    EXPECT_FALSE(center.getSingleActivityTypeWithListItemID(1));

    list({entry(1, MODULE_ID_ACTIVITY_YANHUA), entry(2, MODULE_ID_ACTIVITY_YANHUA)}, {},
         {entry(3, MODULE_ID_ACTIVITY_VLG)});
    const Json held = record(3);
    // IDs from different tabs arrive mixed in one inner array, so records are found by ID and not
    // by tab position. Record 3 is hidden here and shown again by the single change below.
    push("MODULE_ID_ACTIVITY_CENTER SEND_CHANGEINFO",
         R"([[{"ListItemID": 1}, {"ListItemID": 2, "HideFlag": 0},
        {"ListItemID": 3, "HideFlag": 1, "PlusInfo": "soon", "lefttime": 90}, {"ListItemID": 9}]])");
    push("MODULE_ID_ACTIVITY_CENTER SEND_SINGLE_CHGINFO", R"({"ListItemID": 3, "HideFlag": 0})");
    push("MODULE_ID_ACTIVITY_CENTER SEND_ALL_HOT_INFO", R"([{"ListItemID": 3, "HotFlag": 1}])");

    EXPECT_EQ(held["IsVisible"], true);
    EXPECT_EQ(held["lefttime"], 90);
    EXPECT_EQ(held["HotFlag"], 1);
    EXPECT_FALSE(held.has("PlusInfo"));
    // Record 1 is listed first, but its change had no HideFlag; record 2 got HideFlag 0 and is the
    // one returned.
    EXPECT_EQ(center.getActivityYanhuaFirstListItemID(), 2);
    EXPECT_EQ(center.getSingleActivityTypeWithListItemID(3), ACTIVITY_TYPE::LIMITTIME);
    // ID 9 is in no list, yet it reports EVERYDAY once a list has arrived; before that, the lookup
    // gave no type.
    EXPECT_EQ(center.getSingleActivityTypeWithListItemID(9), ACTIVITY_TYPE::EVERYDAY);
}

TEST_F(Activities, LazyAccessorsAskOnceUnlessForcedOrKeyed) {
    TimedEventCache& events = model().timedEvents();
    events.getYanhuaNewBaseInfo(true);
    events.getYanhuaNewBaseInfo();
    EXPECT_EQ(takeSent(), Texts{request("MODULE_ID_YANHUA_NEW FUNC_SEND_CONFIG")});
    events.getYanhuaNewBaseInfo(true);
    events.getYBExchangeBaseInfoByType(YBFIGHTING_EXCHANGE_TYPE::EXCHANGE_TYPE_YB);
    events.getYBExchangeBaseInfoByType(YBFIGHTING_EXCHANGE_TYPE::EXCHANGE_TYPE_YB);
    // One request from the forced call plus two from the keyed accessor, which asks again even for
    // the same type.
    EXPECT_EQ(takeSent().size(), 3u);
}

TEST_F(Activities, TheTreasureHuntAndTheEscortSwitchTheTaskPanel) {
    watch({LocalMsgID::LM_SHOW_TASK_LIST, LocalMsgID::LM_HELPER_SWITCH_DXDB_TASK,
           LocalMsgID::LM_KIV_ACTION_TOP_UI_LOADINGBAR, LocalMsgID::LM_HELPER_SWITCH_DRBC_INFO});
    // The two FOCUS_INFO pushes together post a single switch-on, as the posted texts below show.
    push("MODULE_ID_ACTIVITY_DXDB FOCUS_INFO", "");
    push("MODULE_ID_ACTIVITY_DXDB FOCUS_INFO", R"({"a": 1})");
    EXPECT_EQ(g_gameConfCache()["dxdb"].dump(), R"({"status":1,"_info":{"a":1}})");
    push("MODULE_ID_ACTIVITY_DXDB LEAVE_DUOBAO", "");
    EXPECT_EQ(g_gameConfCache()["dxdb"].dump(), R"({"status":0})");
    EXPECT_EQ(takePosted(), (Texts{"10003{}", R"(10004{"switch":1})", R"(10004{"switch":0})",
                                   R"(10005{"percent":0,"status":0})"}));

    push("MODULE_ID_ACTIVITY_DART_CART FUNC_UPDATE_PANELINFO", R"({"openflag": 0})");
    // An openflag of 0 still switched the panel on; the object without the key switches it off, so
    // the flag's value does not decide.
    push("MODULE_ID_ACTIVITY_DART_CART FUNC_UPDATE_PANELINFO", "{}");
    EXPECT_EQ(takePosted(), (Texts{"10003{}", R"(10019{"switch":1,"info":{"openflag":0}})",
                                   R"(10019{"switch":0,"info":{}})"}));
}

TEST_F(Activities, AHotActivityIsListedOnceAndOnlyWhileItsModuleIsOpen) {
    const Json listed = model().hotActivities().getAllActiveActivity();
    openOnly(Module_Switch_ID::MODULE_SWITCH_HIDEMAP);
    push("MODULE_ID_HIDE_MAP FUN_BASE_INFO", "[]");
    ASSERT_EQ(listed.size(), 1);
    // Cloned so that the edits below do not alter the listed entry itself. Sent back unchanged, it
    // counts as a duplicate; with btnid 999 it is a second entry.
    Json notice = listed[0].clone();
    push("MODULE_ID_UI FUN_ACTION_NOTIFY", notice.dump());
    EXPECT_EQ(listed.size(), 1);
    notice.set("btnid", 999);
    push("MODULE_ID_UI FUN_ACTION_NOTIFY", notice.dump());
    EXPECT_EQ(listed.size(), 2);
    // Status 0 takes entry 999 out. The hide-map entry goes when its message arrives while another
    // module is the only open one, and the list ends at 0.
    notice.set("status", 0);
    push("MODULE_ID_UI FUN_ACTION_NOTIFY", notice.dump());
    openOnly(Module_Switch_ID::PVP_RANKING);
    push("MODULE_ID_HIDE_MAP FUN_BASE_INFO", "[]");
    EXPECT_EQ(listed.size(), 0);
}
