#include "app/Game_UserDefault.h"
#include "app/models/GuildCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/frames/TabButton.h"
#include "app/views/common/items/ItemBriefInfoView.h"
#include "app/views/common/items/ItemGrid.h"
#include "app/views/guild/roleRelated/GoodsApplicantsView.h"
#include "app/views/guild/roleRelated/GuildListView.h"
#include "app/views/guild/roleRelated/GuildStorageView.h"
#include "app/views/guild/roleRelated/GuildStoreView.h"
#include "app/views/guild/roleRelated/GuildView.h"
#include "app/views/guild/roleRelated/MemberListView.h"
#include "app/views/social/sns/SnsActions.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "protocol/FrameID.h"
#include "protocol/PanelID.h"
#include "protocol/SocialEnums.h"
#include "tests/client/Fixtures.h"

namespace {

using enum GuildOpCode;

// Every test starts without a guild: the advanced character dismisses the one that he leads.
class Guild : public InGame {
protected:
    // The dismissal goes through the real window, so the server's side and the client's model both
    // end up without a guild.
    Guild() {
        wait(1);
        open(PanelID::GuildView);
        wait(0.5);
        tap("Button_jiesan");
        tapText("确  认");
        wait(0.5);
        closeAll();
        // The tree's blessing, not yet taken, would light the guild button too.
        push("MODULE_ID_GUILD_TREE FUNC_UPDATE_HAVE_BUFF", Json::object({{"bFlag", 1}}));
    }

    void openGuild(std::optional<RelateFrameID> frame = {}) {
        Json request = Json::object();
        // Without a frame the request names none, and the window chooses its first tab itself.
        if (frame) request.set("frameID", static_cast<int>(*frame));
        open(PanelID::GuildView, request);
        wait(0.5);
    }

    // Ends with the window still open on the list tab; tests that want another frame close
    // everything before they call `openGuild` again.
    void found() {
        openGuild(RelateFrameID::GuildListID);
        tap("Button_4");
        wait(0.5);
    }

    /// The ops sent since the last `forgetSent`, by number.
    std::vector<int> opsSent() const {
        std::vector<int> ops;
        for (const Json& op : sent("CM_GUILD_OP")) ops.push_back(op["OpID"].asInt());
        return ops;
    }

    /// The shown texts of a column, top down.
    std::vector<std::string> column(std::string_view list, std::string_view label) {
        std::vector<Ref<Node>> cells;
        for (const Ref<Node>& node : shownBelow(find(list))) {
            auto* text = dynamic_cast<Label*>(node.get());
            // Labels without text are left out, so a row that shows nothing in this column is
            // missing from the result and the indices may not match the rows.
            if (text && text->getName() == label && !text->getString().empty()) cells.push_back(node);
        }
        // World y grows upwards, so the larger y comes first. The order of the nodes in the tree
        // need not be the order on the screen.
        std::ranges::sort(cells, [](const Ref<Node>& a, const Ref<Node>& b) {
            return a->getWorldBox().origin.y > b->getWorldBox().origin.y;
        });
        std::vector<std::string> texts;
        for (const Ref<Node>& cell : cells) texts.push_back(static_cast<Label&>(*cell).getString());
        return texts;
    }

    // Needs an open guild window, as the instance is null once it is closed.
    GuildView& window() { return *GuildView::getInstance(); }
    // The HUD's main menu may be folded away.
    bool dotOnTheGuildButton() {
        if (!isShown("Button_Guild")) tap("btn_op_switch");
        return isShown("Button_Guild/img_hasNew_1");
    }
    GuildListView& list() { return dynamic_cast<GuildListView&>(*find("Panel_guildList").getParent()); }
};

TEST_F(Guild, WithoutAGuildTheListComesFirstAndAppliesByName) {
    openGuild();
    EXPECT_EQ(window().getCurrentTab(), GuildView::kListTab);
    EXPECT_FALSE(isShown("tab_2"));
    const std::vector<std::string> counts = column("ListView_1", "text_memberCount");
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(counts.front(), "80");

    // The search matches a part of the name, here the last character.
    type("TextField_1", "楼");
    tap("Button_search");
    EXPECT_EQ(column("ListView_1", "text_GuildName"),
              (std::vector<std::string>{"摘星楼", "望江楼", "听雪楼", "烟雨楼"}));
    forgetSent();
    tap("Button_1");
    // Applying to all sends the names of the rows the search left, each followed by a bar, the
    // last one too.
    EXPECT_EQ(lastSent("CM_GUILD_OP")["ContentStr"], "摘星楼|望江楼|听雪楼|烟雨楼|");

    // Brackets, dots and percent signs mean something to pattern matchers; the search must take
    // them as plain text and simply find nothing.
    type("TextField_1", "(.%");
    tap("Button_search");
    wait(0.6);
    EXPECT_TRUE(showsText("搜索结果不存在")) << text("TextField_1");
    forgetSent();
    tap("Button_1");
    EXPECT_EQ(lastSent("CM_GUILD_OP")["ContentStr"], "");
}

TEST_F(Guild, AJoinReplyFlipsOnlyTheFirstRowOfThatName) {
    openGuild();
    tap("btn_apply#1");
    wait(0.5);
    EXPECT_EQ(find<Button>("btn_apply#1").getTitleText(), "取消申请");
    EXPECT_EQ(find<Button>("btn_apply#2").getTitleText(), "申请入会");
    // A reply for the second row with `Res` 0: the application did not go through, so its button
    // must keep offering to apply.
    push("SM_GUILD_OP_RESULT", Json::object({{"OpID", static_cast<int>(GOP_REQ_JOIN)},
                                             {"Res", 0},
                                             {"OpStr", column("ListView_1", "text_GuildName")[1]}}));
    EXPECT_EQ(find<Button>("btn_apply#2").getTitleText(), "申请入会");
}

// A second listing asked for while the first still arrives must not list a guild twice.
TEST_F(Guild, AReloadDuringAListingStartsAfresh) {
    openGuild();
    const Json page = Json::array({Json::object({{"GuildName", "听雪楼"},
                                                 {"ChiefName", "醉卧沙场"},
                                                 {"GuildMemberCnt", 47},
                                                 {"LevelMemberCnt", 50}})});
    push("SM_GUILD_OP_RESULT",
         Json::object({{"OpID", static_cast<int>(GOP_GET_ALL_GUILD_INFO)}, {"GuildInfoVec", page}}));
    window().refreshView();
    wait(0.5);
    // The count is that of a single listing; rows kept from before the reload would raise it.
    EXPECT_EQ(list().getShownCount(), 33);
}

TEST_F(Guild, FoundingOffersTheGuildsTabsAndTheChiefSeesDismiss) {
    found();
    EXPECT_EQ(MainPlayerModel::getInstance().getGuildName(), "凌云阁");
    EXPECT_EQ(window().getCurrentTab(), GuildView::kListTab);
    // With a guild of his own he can neither found another nor apply to one.
    EXPECT_FALSE(isShown("Button_4"));
    EXPECT_FALSE(isShown("btn_apply"));
    EXPECT_EQ(column("ListView_1", "text_memberCount").front(), "未满");
    tap("tab_2");
    wait(0.5);
    EXPECT_TRUE(isShown("Button_jiesan"));
    // The chief may only dismiss the guild; leaving it is for the others.
    EXPECT_FALSE(isShown("Button_exit"));
    EXPECT_EQ(text("lab_member_count"), "1/50");
    EXPECT_TRUE(find<TabButton>("tab_3").isVisible());
}

TEST_F(Guild, RequestsAreAnsweredAndLightTheTab) {
    found();
    tap("tab_3");
    wait(0.5);
    EXPECT_EQ(column("list_memberApply", "lab_playerName"), (std::vector<std::string>{"柳如烟", "一剑寒"}));
    EXPECT_TRUE(MainPlayerModelEx::getInstance().guild().ShowGuildRecruitViewRedPoint());
    tap("btn_agree#1");
    wait(0.5);
    EXPECT_EQ(column("list_memberApply", "lab_playerName"), (std::vector<std::string>{"一剑寒"}));
    forgetSent();
    tap("Button_allRefuse");
    EXPECT_EQ(lastSent("CM_GUILD_OP")["ContentStr"], "一剑寒|");
    // With no request left there is nothing to agree to, and the button shows it at once.
    EXPECT_FALSE(find<Button>("Button_allAgree").isEnabled());
}

// Refusing them all at once puts the count out, not only one of it.
TEST_F(Guild, RefusingEveryRequestLeavesNoneCounted) {
    found();
    tap("tab_3");
    wait(0.5);
    // Without a counted request at the start, the check at the end would prove nothing.
    ASSERT_TRUE(MainPlayerModelEx::getInstance().guild().ShowGuildRecruitViewRedPoint());
    tap("Button_allRefuse");
    wait(0.5);
    EXPECT_FALSE(MainPlayerModelEx::getInstance().guild().ShowGuildRecruitViewRedPoint());
    closeAll();
    // The dot on the main screen follows with some delay, so it gets time before it is read.
    wait(2.5);
    EXPECT_FALSE(dotOnTheGuildButton());
}

// The HUD's guild button tells of a request that came while the window was closed, until it is answered. The
// goods that the dismissed guild left waiting light nothing in the new one.
TEST_F(Guild, ARequestWithTheWindowClosedLightsTheGuildButton) {
    found();
    tap("tab_3");
    wait(0.5);
    // Answers both waiting requests. The list closes up after each, so the next one is again the
    // first.
    for (int i = 0; i < 2; ++i) {
        tap("btn_agree#1");
        wait(0.5);
    }
    closeAll();
    wait(2.5);
    EXPECT_FALSE(dotOnTheGuildButton());
    // Comes with no guild window open, so only the model can take it in and light the dot.
    push("SM_GUILD_OP_RESULT",
         Json::object({{"OpID", static_cast<int>(GOP_GET_RECRUIT)},
                       {"Res", 1},
                       {"RecruitPlayerInfoVec",
                        Json::array({Json::object({{"PlayerName", "苏晚晴"}, {"Level", 52}})})}}));
    wait(2.5);
    EXPECT_TRUE(dotOnTheGuildButton());
    // The server stays quiet, so that the window shows the request that came.
    answer("CM_GUILD_OP");
    tap("Button_Guild");
    wait(0.5);
    tap("tab_3");
    wait(0.5);
    forgetSent();
    tap("btn_agree#1");
    ASSERT_FALSE(sent("CM_GUILD_OP").empty());
    EXPECT_EQ(sent("CM_GUILD_OP").front()["OpID"].asInt(), static_cast<int>(GOP_ADD_MEMBER_FROMREQ));
    // The silenced server sends no reply to the agreement, so it is played by hand. It names no
    // player; the count must still go down to none.
    push("SM_GUILD_OP_RESULT",
         Json::object({{"OpID", static_cast<int>(GOP_ADD_MEMBER_FROMREQ)}, {"Res", 1}}));
    closeAll();
    wait(2.5);
    EXPECT_FALSE(dotOnTheGuildButton());
}

TEST_F(Guild, TheRecruitConditionsShowTheServersAndClampTyping) {
    found();
    tap("tab_3");
    wait(0.5);
    tap("Button_Set");
    wait(0.5);
    EXPECT_EQ(text("Panel_1/Text_needValue"), "30");
    // Leading zeros vanish, and eleven nines are cut to 999999999, which still fits a 32-bit
    // integer.
    for (const auto& [typed, shown] :
         std::vector<std::pair<std::string, std::string>>{{"007", "7"}, {"99999999999", "999999999"}}) {
        type("Panel_2/Text_needValue_edit", typed);
        EXPECT_EQ(text("Panel_2/Text_needValue"), shown) << typed;
    }
    type("Panel_1/Text_needValue_edit", "45");
    // The same name serves the button that opens the conditions and the one that saves them: this
    // tap saves, the next one opens them again.
    tap("Button_Set");
    tap("btn_close");
    tap("Button_Set");
    wait(0.5);
    EXPECT_EQ(text("Panel_1/Text_needValue"), "45");
}

TEST_F(Guild, MembersSortAndShowTimeOffline) {
    found();
    tap("tab_2");
    wait(0.5);
    answer("CM_GUILD_OP", {});
    // `offline` is in seconds, and `kind` fills both sex and job, so a single 9 makes both
    // unknown.
    const auto member = [](const char* name, int title, int level, bool online, int offline, int kind = 1) {
        return Json::object({{"PlayerName", name},
                             {"Sex", kind},
                             {"Job", kind},
                             {"Level", level},
                             {"IsOnline", online},
                             {"LastLoginDate", offline},
                             {"TitleID", title}});
    };
    push("SM_GUILD_OP_RESULT",
         Json::object({{"OpID", static_cast<int>(GOP_GET_MEMBER)},
                       {"Res", 1},
                       {"GuildMemberInfoVec",
                        Json::array({member("白衣", 3, 40, false, 3541), member("云中客", 1, 75, true, 0),
                                     member("青衫", 2, 60, false, 61, 9)})}}));
    // The record order was 白衣, 云中客, 青衫; the rows come out by title instead. 61 seconds read as 2
    // minutes and 3541 as a full hour.
    EXPECT_EQ(column("list_memberList", "Text_state"),
              (std::vector<std::string>{"在线", "离线2分钟", "离线1小时"}));
    // An unknown sex or job shows nothing.
    EXPECT_EQ(column("list_memberList", "Text_career"), (std::vector<std::string>{"战士", "战士"}));
    // Two texts for three members: 青衫 has the unknown kind, and `column` skips his empty label.
    EXPECT_EQ(column("list_memberList", "Text_sex"), (std::vector<std::string>{"男", "男"}));
    // The first tap sorts from the highest level down, 75, 60, 40, and the second turns the order
    // round.
    tap("CheckBox_level");
    EXPECT_EQ(column("list_memberList", "Text_name"), (std::vector<std::string>{"云中客", "青衫", "白衣"}));
    tap("CheckBox_level");
    EXPECT_EQ(column("list_memberList", "Text_name"), (std::vector<std::string>{"白衣", "青衫", "云中客"}));
    tap("CheckBox_pos");
    EXPECT_EQ(column("list_memberList", "Text_pos"), (std::vector<std::string>{"会长", "副会长", "成员"}));
}

TEST(GuildMembers, OfflineTimesRoundMinutesAndHoursUpAndDaysDown) {
    // The steps build on each other. 3541 seconds round up to 60 minutes and so to 1 hour; 82801
    // round up to 24 hours and so to 1 day. Days are cut from the rounded hours: 172799 seconds
    // make 48 hours and therefore 2 days, although the second day is one second short.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "在线"},           {1, "离线1分钟"},     {60, "离线1分钟"},
        {61, "离线2分钟"},     {3540, "离线59分钟"}, {3541, "离线1小时"},
        {82800, "离线23小时"}, {82801, "离线1天"},   {172799, "离线2天"},
    };
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(MemberListView::offlineText(seconds), shown) << seconds;
}

TEST(GuildMembers, TheMenuFollowsPowerTitleAndImpeachment) {
    using enum GuildOpLimitCode;
    using enum MemberTitleID;
    using Codes = std::vector<std::string>;
    // With the third argument true the menu is empty, even for the highest power.
    EXPECT_EQ(MemberListView::menuFor(CHIEF_POWER, GUILD_CHIEF_TITLEID, true, false), Codes{});
    // The chief's menu changes one entry with the member's title: "jwcy" for a manager, "tszw" for
    // a normal member.
    EXPECT_EQ(MemberListView::menuFor(CHIEF_POWER, GUILD_MANAGER_TITLEID, false, false),
              (Codes{"gc", "sl", "jhy", "qchh", "jwcy", "yjhh"}));
    EXPECT_EQ(MemberListView::menuFor(CHIEF_POWER, GUILD_NORMAL_TITLEID, false, false),
              (Codes{"gc", "sl", "jhy", "qchh", "tszw", "yjhh"}));
    EXPECT_EQ(MemberListView::menuFor(MANAGER_POWER, GUILD_NORMAL_TITLEID, false, false),
              (Codes{"gc", "sl", "jhy", "qchh"}));
    // The fourth argument is true, yet "thhz" is missing: it is offered only against the chief, as
    // the next case shows.
    EXPECT_EQ(MemberListView::menuFor(MANAGER_POWER, GUILD_MANAGER_TITLEID, false, true),
              (Codes{"gc", "sl", "jhy"}));
    EXPECT_EQ(MemberListView::menuFor(NORMAL_POWER, GUILD_CHIEF_TITLEID, false, true),
              (Codes{"gc", "sl", "jhy", "thhz"}));
    // A title outside the known ones yields no menu at all, not even the entries common to the
    // others.
    EXPECT_EQ(MemberListView::menuFor(NORMAL_POWER, static_cast<MemberTitleID>(9), false, true), Codes{});

    const Json settings = Json::object({{"offlinesec", 600}, {"viplv", 3}, {"needlv", 40}});
    // Without settings from the server nobody may impeach, however high the numbers are.
    EXPECT_FALSE(MemberListView::mayImpeach(Json(), 100000, 9, 99));
    EXPECT_FALSE(MemberListView::mayImpeach(settings, 599, 9, 99));
    // 600 seconds are just enough. After that either condition will do: 3 reaches `viplv` although
    // level 1 misses `needlv`, and in the next line level 40 makes up for 0.
    EXPECT_TRUE(MemberListView::mayImpeach(settings, 600, 3, 1));
    EXPECT_TRUE(MemberListView::mayImpeach(settings, 600, 0, 40));
    // Long enough away, but 2 is below `viplv` 3 and 39 below `needlv` 40, so neither condition
    // holds.
    EXPECT_FALSE(MemberListView::mayImpeach(settings, 600, 2, 39));
    // `viplv` is missing and all the limits are low: being away for 0 seconds already reaches a
    // limit of 0.
    EXPECT_TRUE(MemberListView::mayImpeach(Json::object({{"offlinesec", 0}, {"needlv", 1}}), 0, 0, 1));
}

// A failed list reply must not start the version exchange again, which would ask for the list for ever.
TEST_F(Guild, AFailedMemberListAsksNoMore) {
    found();
    tap("tab_2");
    wait(0.5);
    answer("CM_GUILD_OP", {});
    forgetSent();
    push("SM_GUILD_OP_RESULT", Json::object({{"OpID", static_cast<int>(GOP_GET_MEMBER)}, {"Res", 0}}));
    wait(0.5);
    EXPECT_TRUE(opsSent().empty());
    // The member shown before the failure stays on the list.
    EXPECT_EQ(column("list_memberList", "Text_name").size(), 1u);
}

// The members shown last belong to the guild: once the player has left, a failed reply shows nobody.
TEST_F(Guild, TheLastShownMembersGoWithTheGuild) {
    found();
    tap("tab_2");
    wait(0.5);
    // Makes sure that there is something to clear before the guild is dismissed.
    EXPECT_EQ(MainPlayerModelEx::getInstance().guild().memberListTb().size(), 1u);
    tap("Button_jiesan");
    tapText("确  认");
    wait(0.5);
    EXPECT_TRUE(MainPlayerModelEx::getInstance().guild().memberListTb().empty());
    EXPECT_EQ(window().getCurrentTab(), GuildView::kListTab);
}

TEST_F(Guild, ActivitiesListTheServersEntriesAndOpenAnEmptyPageWithoutItsArea) {
    found();
    tap("tab_5");
    wait(0.5);
    EXPECT_TRUE(showsText("行会首领"));
    tap("btn_go#2");
    // This entry has no content here, but it still opens its page, with a way back to the list.
    EXPECT_TRUE(isShown("btn_return"));
    EXPECT_FALSE(isShown("list_activity"));
    tap("btn_return");
    EXPECT_TRUE(isShown("list_activity"));
}

// The warehouse's fixture: a founded guild, one piece of the bag that may be deposited, and one bound.
class GuildWarehouse : public Guild {
protected:
    GuildWarehouse() {
        found();
        tap("tab_4");
        wait(0.5);
    }

    GuildStoreView& page() { return dynamic_cast<GuildStoreView&>(*find("panel_root").getParent()); }
    MainPlayerModel& player() { return MainPlayerModel::getInstance(); }
    Ref<ItemInfo> bagItem(int64_t recogID) { return player().getBagItemInfoWithRecogID(recogID); }
};

TEST_F(GuildWarehouse, ADoubleTapDepositsAndTakesOutAgainstTheScore) {
    // Kept from before the taps, because depositing changes both the bag and this list.
    const std::vector<int64_t> depositable = page().depositable();
    ASSERT_FALSE(depositable.empty());
    for (const int64_t id : depositable) {
        EXPECT_GT(bagItem(id)->getGuildStoreScore(), 0);
        EXPECT_FALSE(bagItem(id)->isBound());
    }
    const int64_t first = depositable.front();
    // Read now, since the piece can no longer be looked up in the bag once it has been deposited.
    const int score = bagItem(first)->getGuildStoreScore();
    // Takes icon and count from what the grid really draws; an empty cell gives 0 and 0, so gaps
    // can be compared too.
    const auto faces = [this](int cells) {
        const ItemGrid* grid = nullptr;
        for (const Ref<Node>& child : find("panel_bag/sv").getChildren()) {
            if (auto* found = dynamic_cast<const ItemGrid*>(child.get())) grid = found;
        }
        std::vector<std::pair<int, int64_t>> shown;
        for (int pos = 0; pos < cells; ++pos) {
            const ItemBriefInfoView* face = grid->shownItem(pos);
            shown.emplace_back(face ? face->info().iconID : 0, face ? face->info().count : 0);
        }
        return shown;
    };
    const int shown = static_cast<int>(std::min<size_t>(depositable.size(), 10));
    std::vector<std::pair<int, int64_t>> moved = faces(shown);
    // The expected picture after the deposit: the first cell goes, the rest move up, and the last
    // cell gets the eleventh piece or stays blank. Three pieces a, b, c become b, c, blank. It
    // must be worked out before the taps, while the old grid is still drawn.
    moved.erase(moved.begin());
    moved.emplace_back(depositable.size() > 10 ? faces(shown + 1).back() : std::pair<int, int64_t>{0, 0});
    forgetSent();
    tap("sv/cell_0");
    tap("sv/cell_0");
    // Long enough for a single tap to have opened the details, which the double tap must prevent.
    wait(0.7);
    EXPECT_EQ(sent("CM_REQ_GUILDSTORE_PUT").size(), 1u);
    EXPECT_FALSE(isShown("item_detail"));
    EXPECT_FALSE(bagItem(first));
    EXPECT_EQ(faces(shown), moved);  // the pieces after it moved a cell back
    EXPECT_EQ(player().getGuildStoreScore(), score);
    EXPECT_EQ(text("lab_storeScore"), "仓库积分：" + std::to_string(score));
    // The piece keeps its id in the store, so the same number can be taken out again.
    EXPECT_EQ(page().keptStoreItems(), std::vector<int64_t>{first});

    // The way back costs what the deposit earned, which leaves a score of 0 and the piece in the
    // bag.
    tap("tabStore/cell_0");
    tap("tabStore/cell_0");
    wait(0.7);
    EXPECT_TRUE(bagItem(first));
    EXPECT_EQ(player().getGuildStoreScore(), 0);
    EXPECT_TRUE(page().keptStoreItems().empty());
}

TEST_F(GuildWarehouse, ASingleTapShowsOnlyTheLastPieceAndTheChiefMayDestroy) {
    // Two quick taps on different cells are two single taps and must not deposit anything.
    tap("sv/cell_0");
    tap("sv/cell_1");
    wait(0.3);
    EXPECT_FALSE(showsText("销  毁 "));
    wait(0.4);
    EXPECT_TRUE(sent("CM_REQ_GUILDSTORE_PUT").empty());
    tapAt({40, 40});
    wait(0.3);
    tap("sv/cell_0");
    tap("sv/cell_0");
    wait(0.7);
    // A single tap on the stored piece; after the same wait its details are open and offer the
    // chief the button to destroy it.
    tap("tabStore/cell_0");
    wait(0.7);
    EXPECT_TRUE(showsText("销  毁 "));
    tapText("销  毁 ");
    wait(0.5);
    EXPECT_TRUE(page().keptStoreItems().empty());
}

TEST_F(GuildWarehouse, TheFiltersHideWhatTheScoreDoesNotCoverAndAreKept) {
    tap("sv/cell_0");
    tap("sv/cell_0");
    wait(0.7);
    // Spending the score makes the deposited piece too dear.
    push("SM_INTVALUE_CHANGED",
         Json::object({{"ObjID", player().getObjID()},
                       {"Type", static_cast<int>(IntValueType::INTVALUE_GUILD_STORAGE_SCORE)},
                       {"Value", 0}}));
    // Losing the score hides nothing by itself; the piece disappears only when the filter is
    // switched on.
    EXPECT_EQ(page().keptStoreItems().size(), 1u);
    tap("panel_showCanExchargeItem");
    EXPECT_TRUE(page().keptStoreItems().empty());
    // The choice is written to the saved settings at once.
    EXPECT_EQ(Game_UserDefault::get("GuildStoreShowOption1").asInt(), 1);
    // The second argument is the value used when nothing has been saved, so this holds for a
    // stored 1 as well as for a missing entry.
    EXPECT_EQ(Game_UserDefault::get("GuildStoreShowOption2", 1).asInt(), 1);
    // The store shows spare cells beyond its pieces: 23 pieces get 25 cells, while an empty store
    // gets none.
    EXPECT_EQ(StoreBesideBag::storeCells(23), 25);
    EXPECT_EQ(StoreBesideBag::storeCells(0), 0);
}

TEST(GuildGoods, MoreApplicantsComeFirstThenMoreTimeAndAMissingCountIsNone) {
    // Row 4 leads with four applicants; 3 and 1 have three each, so 50 seconds beat 10. Rows 2 and
    // 5 both count as 0 and 0 and must keep their given order.
    std::vector<Json> goods{Json::object({{"idx", 1}, {"reqnum", 3}, {"lefttime", 10}}),
                            Json::object({{"idx", 2}}),
                            Json::object({{"idx", 3}, {"reqnum", 3}, {"lefttime", 50}}),
                            Json::object({{"idx", 4}, {"reqnum", 4}, {"lefttime", 0}}),
                            Json::object({{"idx", 5}, {"lefttime", 0}})};
    GuildStorageView::sortGoods(goods);
    std::vector<int> order;
    for (const Json& row : goods) order.push_back(row["idx"].asInt());
    EXPECT_EQ(order, (std::vector<int>{4, 3, 1, 2, 5}));

    // Records go from newest to oldest; one without `createtime` counts as the oldest and comes
    // last.
    std::vector<Json> records{Json::object({{"drawrole", "甲"}}), Json::object({{"createtime", 200}}),
                              Json::object({{"createtime", 900}})};
    GuildStorageView::sortRecords(records);
    EXPECT_EQ(records[0]["createtime"], 900);
    EXPECT_EQ(records[2]["drawrole"], "甲");
}

TEST(GuildGoods, NamesEnterTheBoxesAsText) {
    // The names carry markup of their own, which must not reach the box as tags that it would
    // carry out.
    const std::string handOut = GoodsApplicantsView::handOutText("<b>剑</b>", 2, "某<font color='red'>人");
    EXPECT_EQ(handOut.find("<b>"), std::string::npos);
    EXPECT_EQ(handOut.find("<font color='red'>"), std::string::npos);
    // The box closes a font tag itself, so a single one proves nothing. Two in a row would mean
    // that the name's own tag got through.
    EXPECT_EQ(GuildStorageView::deleteText("</font>", 1, 3).find("</font></font>"), std::string::npos);
}

// The hand-out button takes the list button's place once a piece's period is over, so the rows' buttons stand
// in the same columns whichever of the two each row offers.
TEST_F(Guild, TheGoodsRowsButtonsStandInColumnsWhicheverTheyOffer) {
    found();
    // The window is still open on the list tab after founding and has to go before it can be
    // opened on the goods frame.
    closeAll();
    openGuild(RelateFrameID::GuildWareHouse_old);
    ASSERT_TRUE(showsText("金刚石"));
    const Rect handOut = find("btn_give#1").getWorldBox();  // 金刚石, whose period is over
    const Rect list = find("btn_list#1").getWorldBox();     // 玄铁精华, still open for applications
    // Comparing both edges fixes place and width; half a unit allows for rounding in the layout.
    EXPECT_NEAR(handOut.left(), list.left(), 0.5f);
    EXPECT_NEAR(handOut.right(), list.right(), 0.5f);
    EXPECT_NEAR(find("btn_apply#1").getWorldBox().left(), find("btn_apply#2").getWorldBox().left(), 0.5f);
}

// The applicants' popup stands for the piece of its own answer, whichever button was pressed last.
TEST_F(Guild, TheApplicantsPopupKeepsItsOwnPiece) {
    found();
    closeAll();
    openGuild(RelateFrameID::GuildWareHouse_old);
    ASSERT_TRUE(showsText("金刚石"));
    tap("btn_give#1");  // 金刚石, whose period is over
    wait(0.5);
    EXPECT_TRUE(find<Button>("btn_agree#1").isEnabled());
    tap("layout/btn_close");
    tap("btn_list#1");  // 玄铁精华, still open for applications
    wait(0.5);
    // While applications are still open the list can only be looked at; agreeing waits for the end
    // of the period.
    EXPECT_FALSE(find<Button>("btn_agree#1").isEnabled());
    // An answer for piece 2, which is 金刚石, although the list button of another piece was pressed
    // last. The popup must now stand for piece 2, whose period is over, so its button becomes
    // live.
    push("MODULE_ID_GUILD_STORE FUNC_GOODS_REQ_LIST",
         R"({"idx": 2, "reqlist": [{"rolename": "沈落雁", "level": 52, "job": 3, "roleid": 90004}]})");
    EXPECT_TRUE(find<Button>("btn_agree#1").isEnabled());
    forgetSent();
    tap("btn_agree#1");
    EXPECT_TRUE(showsText("金刚石"));
    EXPECT_TRUE(showsText("取  消"));
    EXPECT_FALSE(showsText("确  定"));
    tapText("确  认");
    wait(0.5);
    // The request carries the piece of the shown answer and not the one whose button was tapped.
    EXPECT_EQ(lastSent("MODULE_ID_GUILD_STORE FUNC_AGREE_GOODS_REQ")["idx"], 2);
    EXPECT_FALSE(isShown("btn_agree"));
    EXPECT_FALSE(showsText("金刚石"));
}

TEST_F(Guild, TheShareOutRecordsSayWhenThereAreNone) {
    found();
    closeAll();
    openGuild(RelateFrameID::GuildWareHouse_old);
    tap("btn_tab_2");
    wait(0.5);
    push("MODULE_ID_GUILD_STORE FUNC_HISTORY_GOODS_LIST",
         R"({"goods": [{"itemid": 143, "num": 5, "itemname": "金刚石", "fromname": "噬月妖狼",
                        "createtime": 1798661700, "drawrole": "沈落雁", "operator": "青衫客"}]})");
    EXPECT_EQ(column("list_records", "lab_draw"), std::vector<std::string>{"沈落雁"});
    EXPECT_FALSE(isShown("lab_noRecords"));
    // The new answer replaces the rows instead of adding to them, so an empty one clears the page.
    push("MODULE_ID_GUILD_STORE FUNC_HISTORY_GOODS_LIST", R"({"goods": []})");
    EXPECT_TRUE(column("list_records", "lab_draw").empty());
    EXPECT_TRUE(isShown("lab_noRecords"));
}

// Both goods boxes answer with the guild's own buttons, and cancelling sends nothing.
TEST_F(Guild, TheGoodsBoxesCancelOrConfirm) {
    found();
    closeAll();
    openGuild(RelateFrameID::GuildWareHouse_old);
    ASSERT_TRUE(showsText("金刚石"));
    forgetSent();
    tap("btn_delete#1");
    // "确  定" is the label of the common box, "确  认" that of the guild's; both have two spaces
    // inside, and the test has to write them the same way.
    EXPECT_FALSE(showsText("确  定"));
    tapText("取  消");
    wait(0.5);
    EXPECT_TRUE(sent("MODULE_ID_GUILD_STORE FUNC_DEL_GOODS").empty());
    tap("btn_delete#1");
    tapText("确  认");
    wait(0.5);
    EXPECT_EQ(sent("MODULE_ID_GUILD_STORE FUNC_DEL_GOODS").size(), 1u);
}

// The advanced character leads his guild; the window follows each change of his power.
using GuildPower = InGame;

TEST_F(GuildPower, HandingOverAndImpeachingMoveTheChiefsPower) {
    wait(1);
    open(PanelID::GuildView);
    wait(0.5);
    ASSERT_TRUE(isShown("Button_jiesan"));
    // Hands the chief's place to an online member by the message that the menu's entry ends in,
    // without the confirming box.
    sns_msg_post("yjhh_auto", "醉卧沙场");
    wait(0.5);
    // The former chief falls to normal power at once, and the window swaps dismissing for leaving
    // and drops the requests tab.
    EXPECT_EQ(MainPlayerModel::getInstance().getPowerLv(), GuildOpLimitCode::NORMAL_POWER);
    EXPECT_TRUE(isShown("Button_exit"));
    EXPECT_FALSE(isShown("tab_3"));
    // He is online, so nobody may impeach him.
    sns_msg_post("thhz", Json());
    wait(0.5);
    EXPECT_TRUE(showsText("会长离线时间不足，不能弹劾"));
    EXPECT_EQ(MainPlayerModel::getInstance().getPowerLv(), GuildOpLimitCode::NORMAL_POWER);
}

TEST_F(GuildPower, AChiefLongAwayIsImpeached) {
    wait(1);
    open(PanelID::GuildView);
    wait(0.5);
    // This member has been offline long enough, so the same message that was refused before now
    // succeeds.
    sns_msg_post("yjhh_auto", "烟波钓叟");
    wait(0.5);
    ASSERT_TRUE(isShown("Button_exit"));
    sns_msg_post("thhz", Json());
    wait(0.5);
    // The impeacher becomes chief himself, and buttons, tab and chief's name follow.
    EXPECT_EQ(MainPlayerModel::getInstance().getPowerLv(), GuildOpLimitCode::CHIEF_POWER);
    EXPECT_TRUE(isShown("Button_jiesan"));
    EXPECT_TRUE(isShown("tab_3"));
    EXPECT_EQ(MainPlayerModelEx::getInstance().guild().getChiefName(),
              MainPlayerModel::getInstance().getName());
}

TEST_F(GuildWarehouse, TheLimitsShowTheServersAndZeroForWhatItLacks) {
    tap("btnSetting");
    wait(0.5);
    EXPECT_EQ(text("Panel_2/Text_needHeroLevel"), "40");
    // Only one of the limits is in the record. The others fall to 0 and do not keep the earlier
    // values, such as the 40 read above.
    push("MODULE_ID_UI FUN_GUILDSTORE_SETTING_QUERY", R"({"StoreLv": 12})");
    EXPECT_EQ(text("Panel_1/Text_needHeroLevel"), "12");
    EXPECT_EQ(text("Panel_2/Text_needHeroLevel"), "0");
    type("Panel_4/Text_needItemLevel_edit", "100000");
    type("Panel_1/Text_needHeroLevel_edit", "12.7");
    type("Panel_1/Text_needItemLevel_edit", "-5");
    forgetSent();
    tap("Button_Set");
    const Json sentRecord = lastSent("MODULE_ID_UI FUN_GUILDSTORE_SETTING");
    // Far beyond any of the other limits typed here, and still sent as it is, not cut down.
    EXPECT_EQ(sentRecord["AutoDelExpLv"], 100000);
    EXPECT_EQ(sentRecord["DrawEquipLv"], 0);
    EXPECT_EQ(sentRecord["StoreLv"], 12) << "a decimal counts its whole part";
    EXPECT_EQ(sentRecord["StoreEquipLv"], 0) << "a negative number is raised to 0";
    // All six limits go out together, the untouched ones too, so the server gets a full record.
    EXPECT_EQ(sentRecord.size(), 6);
}

using GuildPanes = InGame;

// Under the window's title bar each tab's first pane keeps a margin, as the members' header row does.
TEST_F(GuildPanes, TheFirstPaneOfEachTabStandsClearOfTheTitleBar) {
    constexpr float kMargin = 8;
    const std::pair<const char*, const char*> panes[] = {
        {"guild/members", "lab_member_count_tag"},
        {"guild/warehouse", "panel_bag"},
        {"guild/warehouse", "panel_store"},
        {"guild/activities", "panel_content"},
        {"guild/list", "panel_list"},
        {"guild/requests", "panel_list"},
    };
    // Two window shapes, 3 to 2 and 4 to 3, because the layout scales and shifts differently in
    // each.
    for (const Size size : {Size{960, 640}, Size{2048, 1536}}) {
        for (const auto& [stop, pane] : panes) {
            // Starting afresh for each pane keeps windows opened for the one before out of the
            // measurement.
            restart({.size = size});
            goTo(stop);
            const Node& bar = find("title_bar");
            // World units per design unit at this window size, by which the margin has to be
            // scaled before it is compared.
            const float unit = bar.getWorldBox().size.height / bar.getContentSize().height;
            // World y grows upwards, so the gap is the bar's bottom minus the pane's top; half a
            // unit is allowed for rounding.
            EXPECT_GE(bar.getWorldBox().bottom() - find(pane).getWorldBox().top(), kMargin * unit - 0.5f)
                << stop << " " << pane << " at " << size.width;
        }
    }
}

}  // namespace
