/*
 * Exercises the chat window and the strip on the main view: where each kind of message lands, how
 * a log rests and follows the window's size, what goes out for a typed line, and how filters,
 * blocking, red packets, notices and reminders act on both. Most tests push server messages
 * through say(), then read rows back with rows(), lists() or stripShows(). Others type into the
 * input and check CM_SAY. Layout tests restart the client at several sizes and share
 * expectRestingWhole() with logRoom(). Settings live per character under keys that end in the
 * player's name.
 */
#include <fmt/core.h>

#include "app/Features.h"
#include "app/Game_UserDefault.h"
#include "app/views/common/lists/UnderlinedName.h"
#include "app/views/social/roleChat/ChatMsgView.h"
#include "app/views/social/roleChat/ChatView.h"
#include "app/views/social/voice/Mgr_Voice.h"
#include "app/views/stage/MainView.h"
#include "base/Text.h"
#include "core/GameController.h"
#include "core/KeyWordFilter.h"
#include "core/MainPlayerModel.h"
#include "core/MsgCenter.h"
#include "engine/scene/Director.h"
#include "engine/services/UserDefault.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widgets/ListView.h"
#include "engine/window/ScreenFit.h"
#include "protocol/messages/Local.h"
#include "tests/client/Fixtures.h"

namespace {

// These numbers name the lists, as in ListView_2, and the tabs, as in CheckBox_2; list 1 gathers
// several kinds of message.
constexpr int kWorld = 2, kGuild = 3, kTeam = 4, kPrivate = 5, kSystem = 6;

class Chat : public InGame {
protected:
    Chat() {
        // Loaded before a test speaks, because the expected texts show a filtered word as two
        // asterisks.
        KeyWordFilter::getInstance().loadKeyWordInfo("data/config/FILTER.txt");
        wait(2.5);  // past the server's greetings
    }

    static ChatView& window() { return *ChatView::getInstance(); }
    static ChatMsgView& strip() { return *ChatMsgView::getInstance(); }
    static std::string self() { return GameController::getInstance().getMainPlayer()->getName(); }

    void say(std::string_view type, const std::string& sender, const std::string& content, bool rich = false,
             int color = 0) {
        push("SM_TEXTMESSAGE", Json::object({{"Type", type},
                                             {"MsgSender", sender},
                                             {"MsgContent", content},
                                             {"IsRichText", rich},
                                             {"Color", color}}));
    }

    /// The texts of a list's rows, without the blanks that push them past badge and name.
    static std::vector<std::string> rows(int list) {
        // A row without a content label still yields an empty text, so the size of the result is
        // the number of rows.
        std::vector<std::string> texts;
        auto& view = window().find<ListView>("ListView_" + std::to_string(list));
        for (const Ref<Node>& row : view.getItems()) {
            const auto* content = row->tryFind<Label>("lab_content");
            texts.emplace_back(content ? trim(content->getString()) : "");
        }
        return texts;
    }

    static bool stripShows(std::string_view text) {
        for (const Ref<Node>& row : strip().find("Panel_3").getChildren()) {
            const auto* content = row->tryFind<Label>("lab_content");
            // Hidden rows are passed over, as a text left in one would otherwise count as shown.
            if (row->isVisible() && content && trim(content->getString()) == text) return true;
        }
        return false;
    }

    static void run(std::string_view action, const Json& with) { Features::getInstance().run(action, with); }

    static bool lists(int list, std::string_view text) {
        return std::ranges::count(rows(list), std::string(text)) > 0;
    }

    // The reference points into a row of the live list, so use it before another message can
    // remove that row. A missing text throws instead of giving null.
    static const Label& content(int list, std::string_view text) {
        auto& view = window().find<ListView>("ListView_" + std::to_string(list));
        for (const Ref<Node>& row : view.getItems()) {
            if (const auto* label = row->tryFind<Label>("lab_content");
                label && trim(label->getString()) == text)
                return *label;
        }
        throw Error("no row reads " + std::string(text));
    }

    void openWindow() {
        tap("Panel_3");
        // A failed ASSERT leaves just this helper; the calling test runs on.
        ASSERT_TRUE(window().isVisible());
    }

    void typeAndSend(std::string_view text) {
        type("edit_input", text);
        tap("btn_send");
    }

    // The channel buttons belong to the selector, so it has to be opened first.
    void choose(int sendChannel) {
        tap("btn_selType");
        tap("Button_" + std::to_string(sendChannel));
    }

    void block(const std::string& name) {
        Game_UserDefault::setBlackList(name, Json::object({{"name", name}}));
    }
};

TEST_F(Chat, EachKindGoesToItsListsAndTheStrip) {
    struct Case {
        const char* type;
        bool complex, world, system, strip;
    };
    // The four flags are list 1, the world list, the system list and the strip. A small horn
    // reaches the strip alone, and a plain hint reaches none of them.
    for (const Case& c :
         {Case{"MSGTYPE_HORN", true, true, false, true}, Case{"MSGTYPE_SAY", true, false, false, true},
          Case{"MSGTYPE_HINT_EX", true, false, false, true}, Case{"MSGTYPE_SERVER", true, false, true, true},
          Case{"MSGTYPE_SMALL_HORN", false, false, false, true},
          Case{"MSGTYPE_HINT", false, false, false, false}}) {
        // The type is part of the text, so no case can find the row of another.
        const std::string text = std::string("路由") + c.type;
        say(c.type, c.type == std::string("MSGTYPE_HORN") ? "青衫客" : "", text);
        EXPECT_EQ(lists(1, text), c.complex) << c.type;
        EXPECT_EQ(lists(kWorld, text), c.world) << c.type;
        EXPECT_EQ(lists(6, text), c.system) << c.type;
        EXPECT_EQ(stripShows(text), c.strip) << c.type;
    }
}

// The world has been talking before the player came: on entering, each list with lines of its own holds
// enough of them to fill the window, on a wide screen and a tall one, and a team's lines reach only its
// members.
TEST_F(Chat, TheWindowOpensFullOfTheChannelsLatestLines) {
    for (const Size size : {Size{960, 640}, Size{1024, 768}}) {
        // A restart begins a new session, so the greetings have to be waited for again before the
        // window opens.
        restart({.size = size});
        wait(2.5);
        openWindow();
        for (const int list : {1, kWorld, kGuild, kSystem}) {
            const auto& view = window().find<ListView>("ListView_" + std::to_string(list));
            // Rows that together are at least as long as the view leave no empty space in it.
            EXPECT_GE(view.getItemsLength(), view.getContentSize().height)
                << "list " << list << " at " << size.width << "x" << size.height;
        }
        EXPECT_TRUE(rows(kTeam).empty()) << "a player in no team hears no team";
    }
}

/// At rest on its newest line a log shows its rows whole, as drawn (a name's underline hangs below its row),
/// with the newest at its foot, and leaves out no older row that its room would hold.
void expectRestingWhole(const ListView& list, const Rect& room) {
    const Rect view = list.getWorldBox();
    // Points into rows, so that vector must not grow once this is set.
    const Rect* above = nullptr;
    std::vector<Rect> rows;
    for (const Ref<Node>& row : list.getItems()) {
        Rect drawn = row->getWorldBox();
        // Widens the row's box by the visible parts below it; the underline would otherwise be cut
        // without being noticed.
        for (const Ref<Node>& part : Driver::shownBelow(*row)) drawn = drawn.united(part->getWorldBox());
        rows.push_back(drawn);
    }
    for (const Rect& drawn : rows) {
        // A row may be hidden or whole, with half a unit of tolerance either way: a row 30 high
        // passes with 0 or 30 shown and fails with 10.
        const float shown = drawn.intersects(view) ? drawn.intersection(view).size.height : 0;
        EXPECT_TRUE(shown < 0.5f || shown > drawn.size.height - 0.5f) << "a row shows " << shown;
        // Rows run from the oldest to the newest, so the last one to match is the nearest above
        // the view. With the view's top at 400, a row whose bottom is at 400 counts, and one at
        // 380 does not.
        if (drawn.bottom() >= view.top() - 0.5f) above = &drawn;
    }
    ASSERT_FALSE(rows.empty());
    // The newest row must begin inside the view, and the space below it must be less than its own
    // height, or the log would stand too high.
    EXPECT_TRUE(view.contains(list.getItems().back()->getWorldBox().origin));
    EXPECT_LT(rows.back().bottom() - view.bottom(), rows.back().size.height)
        << "the newest stands at the foot";
    // The nearest hidden row has to reach past the top of the room; if it fitted, the log would be
    // shorter than it could be.
    if (above) EXPECT_GT(above->top(), room.top() + 0.5f) << "the row above the log would fit in its room";
}

/// The room that the window gives a chat log: its panel, less the list's margins of 8.
Rect logRoom() {
    const Rect panel = ChatView::getInstance()->find("panel_main").getWorldBox();
    // A margin of 8 on both sides takes 16 off the width and the height.
    return {{panel.left() + 8, panel.bottom() + 8}, {panel.size.width - 16, panel.size.height - 16}};
}

// A sliver of an older row at a log's head reads as a stray line over the window, whatever stands over the
// window and whichever tab shows; a line that arrives keeps the log so.
TEST_F(Chat, ALogAtRestShowsItsRowsWholeWithTheNewestAtItsFoot) {
    for (const Size size :
         {Size{960, 640}, Size{1024, 768}, Size{1280, 720}, Size{1386, 640}, Size{2048, 1536}}) {
        // Four of these stops lay something over the chat or open from it; the plain window comes
        // last, and the world tab below is tapped in it.
        for (const char* stop :
             {"chat/emoji", "chat/filter", "chat/send-channel", "friends/player-menu", "chat/window"}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", stop, size.width, size.height));
            restart({.size = size});
            goTo(stop);
            expectRestingWhole(find<ListView>("ListView_1"), logRoom());
        }
        SCOPED_TRACE(fmt::format("chat/window's world tab at {}x{}", size.width, size.height));
        // Gives the world list a new line while another tab is shown, so the check covers a log
        // that changed out of sight.
        push("SM_TEXTMESSAGE",
             R"({"Type": "MSGTYPE_HORN", "MsgSender": "一剑寒", "MsgContent": "收紫色装备"})");
        tap("CheckBox_2");
        settle();
        expectRestingWhole(find<ListView>("ListView_2"), logRoom());
    }
}

// A player who resizes the window while the log stands sees it fill its new room, rows whole; a line that
// arrives then keeps it there.
TEST_F(Chat, ALogFollowsTheWindowAsItChangesSize) {
    const auto resize = [](int width, int height) {
        // Changes the visible size of the running client, unlike the restart used in the other
        // layout tests, so the open log has to adapt itself.
        Director::getInstance().setVisibleSize(ScreenFit::of(width, height).visibleSize);
    };
    restart({.size = {960, 640}});
    goTo("chat/window");
    // The log grows twice and then shrinks back to where it began, so both directions are covered.
    for (const Size size : {Size{1024, 768}, Size{2048, 1536}, Size{960, 640}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        resize(static_cast<int>(size.width), static_cast<int>(size.height));
        settle();
        expectRestingWhole(find<ListView>("ListView_1"), logRoom());
        // The width makes the line different at each size.
        say("MSGTYPE_HORN", "一剑寒", fmt::format("收紫色装备{}", size.width));
        settle();
        expectRestingWhole(find<ListView>("ListView_1"), logRoom());
    }
}

// A player's plain text is filtered first; only then do its emoji codes turn it into markup, the rest
// escaped.
TEST_F(Chat, APlainTextIsFilteredAndItsMarkupStaysText) {
    say("MSGTYPE_HORN", "一剑寒", "卖外挂<font color='0xFFFF0000'>红字</font>");
    // The filtered word turns into asterisks while the tags are still readable as typed, which
    // shows that they were not taken as markup.
    const Label& plain = content(kWorld, "卖**<font color='0xFFFF0000'>红字</font>");
    EXPECT_EQ(dynamic_cast<const RichText*>(&plain), nullptr) << "a plain text is a plain label";

    // The emoji code makes this line a rich text. The player's font tag is escaped first, so it
    // still reads as plain characters beside the emoji.
    say("MSGTYPE_HORN", "一剑寒", "卖外挂#012<font color='0xFFFF0000'>蓝字</font>");
    const auto& rich =
        dynamic_cast<const RichText&>(content(kWorld, "卖**<font color='0xFFFF0000'>蓝字</font>"));
    EXPECT_EQ(rich.getLinks().size(), 0u);

    // The last argument marks the message as rich: its tag is used as markup and is gone from the
    // text, and the filter leaves the word as it is.
    say("MSGTYPE_SERVER", "", "<font color='0xFFFF0000'>外挂</font>已被封禁", true);
    EXPECT_TRUE(lists(6, "外挂已被封禁")) << "what arrives rich stays unfiltered";
}

TEST_F(Chat, AnUnknownColourIsWhite) {
    say("MSGTYPE_SAY", "柳如烟", "颜色未知", false, 987654);
    EXPECT_EQ(content(1, "颜色未知").getTextColor(), (Color{255, 255, 255}));
}

TEST_F(Chat, TextsGoOutWithTheirChannelsPrefix) {
    openWindow();
    // Channel 1 sends the bare text, while the world, guild and team channels each put their own
    // two characters before it.
    const std::pair<int, const char*> channels[] = {
        {1, "hello"}, {2, "!$hello"}, {3, "!~hello"}, {4, "!!hello"}};
    for (const auto& [channel, expected] : channels) {
        choose(channel);
        // Forgotten in each round, so that the count of one belongs to the channel just chosen.
        forgetSent();
        typeAndSend("hello");
        ASSERT_EQ(sent("CM_SAY").size(), 1u);
        EXPECT_EQ(sent("CM_SAY")[0]["MsgContent"], expected);
        EXPECT_EQ(text("edit_input"), "");
    }
}

TEST_F(Chat, CommandsGoOutPieceByPieceAndTheDebugWordSendsNothing) {
    openWindow();
    forgetSent();
    // The line is cut at each @ and the empty piece between the two in the middle is dropped, so
    // two commands go out.
    typeAndSend("@a@@b");
    ASSERT_EQ(sent("CM_SAY").size(), 2u);
    EXPECT_EQ(sent("CM_SAY")[0]["MsgContent"], "@a");
    EXPECT_EQ(sent("CM_SAY")[1]["MsgContent"], "@b");
    // A lone @ leaves no piece to send, but the input is cleared as after any other line.
    typeAndSend("@");
    EXPECT_EQ(sent("CM_SAY").size(), 2u);
    EXPECT_EQ(text("edit_input"), "");

    typeAndSend("-test");
    EXPECT_EQ(sent("CM_SAY").size(), 2u);
    EXPECT_TRUE(isShown("lab_debugInfo"));
    // The debug word has to match as a whole; with one letter more the line goes out as ordinary
    // chat.
    typeAndSend("-tests");
    EXPECT_EQ(sent("CM_SAY").size(), 3u);
}

TEST_F(Chat, ALineOfBlanksSendsNothing) {
    openWindow();
    forgetSent();
    for (const char* blank : {" ", "   ", "\t ", "\u3000\u3000", "@ @  ", "@\u3000"}) typeAndSend(blank);
    EXPECT_EQ(sent("CM_SAY").size(), 0u);
    typeAndSend(" hello ");
    ASSERT_EQ(sent("CM_SAY").size(), 1u);
    EXPECT_EQ(sent("CM_SAY")[0]["MsgContent"], " hello ") << "a text is sent as it was typed";
}

TEST_F(Chat, APrivateChatKeepsItsTargetInTheInputAndTheVoicePrefix) {
    // The request goes through the local message centre, the way another view would ask for a
    // private chat.
    const auto request = LM_OpenPrivateChat::create();
    request->setPlayerName("Abc");
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_OPEN_PRIVATE_CHAT, request);
    ASSERT_TRUE(window().isVisible());
    EXPECT_EQ(window().shownList(), kPrivate);
    EXPECT_EQ(text("edit_input"), "/Abc ");
    EXPECT_EQ(Mgr_Voice::allBindRecordButtonInfo(), "/Abc ");

    forgetSent();
    type("edit_input", "/Abc hi");
    tap("btn_send");
    EXPECT_EQ(sent("CM_SAY")[0]["MsgContent"], "/Abc hi");
    // After sending, the input returns to the target's prefix, so the next line reaches the same
    // player.
    EXPECT_EQ(text("edit_input"), "/Abc ");

    choose(1);
    EXPECT_EQ(text("edit_input"), "");
    EXPECT_EQ(Mgr_Voice::allBindRecordButtonInfo(), "");
    // The target was put aside and not lost when channel 1 emptied the input; choosing the private
    // channel brings it back.
    choose(5);
    EXPECT_EQ(text("edit_input"), "/Abc ");

    // The voice prefix follows the send channel, whichever way it was chosen.
    window().showWhichChatType(kWorld);
    EXPECT_EQ(Mgr_Voice::allBindRecordButtonInfo(), "!$");
    // The system tab has no prefix of its own, so the voice prefix becomes empty and does not keep
    // the world's.
    tap("CheckBox_6");
    EXPECT_EQ(Mgr_Voice::allBindRecordButtonInfo(), "");
    tap("CheckBox_3");
    EXPECT_EQ(Mgr_Voice::allBindRecordButtonInfo(), "!~");
}

// Rows remember their records: a dropped record takes its own row, and a blocked sender's has none.
TEST_F(Chat, TrimmingDropsTheRowsOfTheDroppedRecords) {
    block("一剑寒");
    say("MSGTYPE_GUILD", "一剑寒", "被拉黑的话");
    // The blocked line is the oldest record but has no row. The hundredth line makes 101 records,
    // so that record is dropped and the 100 rows stay.
    for (int i = 1; i <= 100; ++i) say("MSGTYPE_GUILD", "柳如烟", "第" + std::to_string(i) + "句");
    ASSERT_FALSE(lists(kGuild, "被拉黑的话"));
    EXPECT_EQ(rows(kGuild).size(), 100u) << "the blocked sender's record left, and took no other row";
    EXPECT_TRUE(lists(kGuild, "第1句"));
    // Now the oldest record does have a row, and the first line leaves with it.
    say("MSGTYPE_GUILD", "柳如烟", "第101句");
    EXPECT_FALSE(lists(kGuild, "第1句"));
    EXPECT_TRUE(lists(kGuild, "第2句"));
    EXPECT_EQ(rows(kGuild).size(), 100u);

    push("MODULE_ID_REDBAG FUN_USE_REDBAG",
         Json::object({{"bagtype", 2}, {"bagid", 5}, {"rolename", "柳如烟"}, {"txt", "发了一个红包"}}));
    EXPECT_EQ(rows(kGuild).size(), 100u) << "a red-packet row leaves once the list has more than 100 rows";
}

TEST_F(Chat, BlockedSendersLeaveNoRowAndNoBubble) {
    block("一剑寒");
    say("MSGTYPE_HORN", "一剑寒", "看不见我");
    // A whisper would also raise the bubble and name its sender on the strip, so both are checked
    // for the blocked player.
    say("MSGTYPE_WHISPER", "一剑寒", "悄悄话");
    EXPECT_FALSE(lists(1, "看不见我"));
    EXPECT_FALSE(isShown("btn_bubble"));
    EXPECT_EQ(strip().privateChatName(), "");

    say("MSGTYPE_WHISPER", "青衫客", "在吗？");
    EXPECT_TRUE(isShown("btn_bubble"));
    // Opens the chat with the whisper's sender already addressed, and uses the bubble up.
    tap("btn_bubble");
    EXPECT_EQ(text("edit_input"), "/青衫客 ");
    EXPECT_FALSE(isShown("btn_bubble"));
}

TEST_F(Chat, TheStripFollowsTheFilterSwitchesButShowsEveryRedPacket) {
    const std::string key = "chatInfo_" + self();
    // The switches are written straight to storage after the client has started, so the strip has
    // to read them when a message arrives.
    UserDefault::getInstance().setStringForKey(key, R"([false, false, null, true])");
    for (const char* type :
         {"MSGTYPE_HORN", "MSGTYPE_GROUP", "MSGTYPE_GUILD", "MSGTYPE_WHISPER", "MSGTYPE_SAY"})
        say(type, "柳如烟", std::string("筛选") + type);
    EXPECT_FALSE(stripShows("筛选MSGTYPE_HORN"));
    EXPECT_FALSE(stripShows("筛选MSGTYPE_GROUP"));
    EXPECT_TRUE(stripShows("筛选MSGTYPE_SAY"));
    EXPECT_TRUE(stripShows("筛选MSGTYPE_WHISPER"));
    EXPECT_TRUE(lists(1, "筛选MSGTYPE_HORN")) << "the window shows every channel";
    // Bag type 1 is a red packet for the world, whose switch is off, and still the strip shows it.
    push("MODULE_ID_REDBAG FUN_USE_REDBAG",
         Json::object({{"bagtype", 1}, {"bagid", 9}, {"rolename", "一剑寒"}, {"txt", "世界红包"}}));
    EXPECT_TRUE(stripShows("世界红包"));

    // A broken text, an object where a list is expected and an empty text must each count as no
    // setting: the message is shown and its sender is not blocked.
    for (const char* unreadable : {"not json", "{\"a\": 1}", ""}) {
        UserDefault::getInstance().setStringForKey(key, unreadable);
        UserDefault::getInstance().setStringForKey("blackList_" + self(), unreadable);
        say("MSGTYPE_HORN", "柳如烟", std::string("读不出") + unreadable);
        EXPECT_TRUE(stripShows(std::string("读不出") + unreadable)) << unreadable;
    }
}

TEST_F(Chat, TheFilterPanelWritesTheSwitches) {
    openWindow();
    tap("btn_shaixuan");
    tap("panel_2");
    // The second panel turns off the second switch alone; the others are written as on, although
    // nothing was stored before.
    EXPECT_EQ(UserDefault::getInstance().getStringForKey("chatInfo_" + self()), "[true,false,true,true]");
}

TEST_F(Chat, ARedPacketUpdateReplacesItsRowsText) {
    push("MODULE_ID_REDBAG FUN_USE_REDBAG",
         Json::object({{"bagtype", 2}, {"bagid", 31}, {"rolename", "柳如烟"}, {"txt", "发了一个红包"}}));
    EXPECT_TRUE(lists(1, "发了一个红包"));
    EXPECT_TRUE(lists(kGuild, "发了一个红包"));
    // The update names the packet by its bag type and ID and carries no sender. The one packet has
    // a row in both lists, and both rows must change.
    push("MODULE_ID_REDBAG FUN_UPDATE_REDBAG",
         Json::object({{"bagtype", 2}, {"bagid", 31}, {"txt", "已被抢光"}}));
    EXPECT_TRUE(lists(1, "已被抢光"));
    EXPECT_TRUE(lists(kGuild, "已被抢光"));
    EXPECT_FALSE(lists(kGuild, "发了一个红包"));
}

TEST_F(Chat, ARowArrivingElsewhereLeavesTheShownListInSight) {
    openWindow();
    tap("CheckBox_5");
    // Gives the tab change time to finish before a line for another list arrives.
    wait(0.3);
    say("MSGTYPE_HORN", "青衫客", "世界的话");
    EXPECT_EQ(window().shownList(), kPrivate);
    EXPECT_TRUE(isShown("ListView_5"));
}

TEST_F(Chat, TheNoticeCountsDownWithTheServersTextAsNoFormat) {
    push("MODULE_ID_UI FUN_MSG_ABOVE_CHATBOX",
         Json::object({{"msgtype", 2}, {"msg", "100%进度 %d 剩余%s"}, {"param", 3}, {"effecttype", 0}}));
    // Just the %s is replaced by the time. The other percent signs come from the server and must
    // be shown as they are, so the text cannot serve as a printf format.
    EXPECT_TRUE(showsText("100%进度 %d 剩余00:00:03"));
    wait(1);
    EXPECT_TRUE(showsText("100%进度 %d 剩余00:00:02"));
    // Four seconds have passed on a count of three: the time stops at one second and the notice
    // stays until the server takes it away with msgtype 0.
    wait(3);
    EXPECT_TRUE(showsText("100%进度 %d 剩余00:00:01"));
    push("MODULE_ID_UI FUN_MSG_ABOVE_CHATBOX", Json::object({{"msgtype", 0}}));
    EXPECT_FALSE(isShown("panel_roit"));
}

// The notice over the strip and a reminder over its end, the drink's button or the potion bubble, both show
// while a guild boss is near: at every size the notice's pill ends short of either, or under it.
TEST_F(Chat, TheNoticeEndsShortOfTheRemindersAtEverySize) {
    constexpr float kGap = 6;
    struct Reminder {
        const char* node;
        const char* shown;
        float width;
        bool drink;
    };
    // The width is the node's size before scaling. Comparing it with the size on screen gives the
    // scale for the gap: a button drawn 90 wide has scale 1.5, and the gap becomes 9.
    for (const Reminder reminder : {Reminder{"Panel_Drink", "btn_drink", 60, true},
                                    Reminder{"hpmp_bubble", "hpmp_bubble", 112, false}}) {
        for (const Size size :
             {Size{960, 640}, Size{1024, 768}, Size{1280, 720}, Size{1386, 640}, Size{2048, 1536}}) {
            restart({.size = size});
            // The drink must be off when the potion bubble is tested, because the bubble is held
            // back while the drink's button is offered.
            push("MODULE_ID_DRINK_WINE FUNC_ID_SEND_DRINKWINE_INFO",
                 Json::object({{"DoDrinkFlag", reminder.drink ? 1 : 0}, {"WineItemIDs", Json::array({1})}}));
            push("MODULE_ID_UI FUN_MSG_ABOVE_CHATBOX", Json::object({{"msgtype", 2},
                                                                     {"msg", "行会首领战将在 %s 后开始"},
                                                                     {"param", 1800},
                                                                     {"effecttype", 1}}));
            if (!reminder.drink)
                run("ChatMsgView.showLessRecoveryInfo",
                    Json::object({{"text", "红药不足了， 注意及时补充"}}));
            wait(reminder.drink ? 2 : 1);
            // Asserted first, as comparing boxes proves nothing when the reminder is not shown.
            ASSERT_TRUE(isShown(reminder.shown)) << reminder.node << " " << size.width;
            const Rect over = find(reminder.node).getWorldBox();
            const float scale = over.size.width / reminder.width;
            const Rect notice = find("panel_roit").getWorldBox();
            // The notice may end to the left of the reminder or stay below it; either keeps the
            // two apart by the scaled gap.
            EXPECT_TRUE(notice.right() + kGap * scale <= over.left() ||
                        notice.top() + kGap * scale <= over.bottom())
                << reminder.node << " at " << size.width << "x" << size.height << ": the notice ends at "
                << notice.right() << ", " << notice.top() << " by it at " << over.left() << ", "
                << over.bottom();
        }
    }
}

TEST_F(Chat, ThePotionReminderWaitsOnTheDrinkAndFades) {
    push("MODULE_ID_DRINK_WINE FUNC_ID_SEND_DRINKWINE_INFO", Json::object({{"DoDrinkFlag", 0}}));
    run("ChatMsgView.showLessRecoveryInfo", Json::object({{"text", "红药不足了， 注意及时补充"}}));
    EXPECT_TRUE(isShown("hpmp_bubble"));
    // At 2 seconds the bubble is still fully opaque, and at 4.2 it is gone.
    wait(2);
    EXPECT_EQ(find("hpmp_bubble").getOpacity(), 255);
    wait(2.2);
    EXPECT_FALSE(isShown("hpmp_bubble"));

    push("MODULE_ID_DRINK_WINE FUNC_ID_SEND_DRINKWINE_INFO",
         Json::object({{"DoDrinkFlag", 1}, {"WineItemIDs", Json::array({1})}}));
    // The drink's button is offered this time, so the same request shows no bubble.
    run("ChatMsgView.showLessRecoveryInfo", Json::object({{"text", "蓝药不足了， 注意及时补充"}}));
    EXPECT_FALSE(isShown("hpmp_bubble"));
}

}  // namespace

namespace {

Json& menuRequests() {
    // Static, so the action registered below can write to it without holding on to the test
    // object; the test empties it before use.
    static Json requests = Json::array();
    return requests;
}

TEST_F(Chat, ANameOpensThePlayerMenuButTheOwnDoesNothing) {
    menuRequests() = Json::array();
    // Puts a recorder in place of the menu, so the test reads the request itself rather than a
    // dialog.
    Features::getInstance().addAction("snsDialog_open", [](const Json& with) { menuRequests().push(with); });
    openWindow();
    say("MSGTYPE_SAY", "青衫客", "点我的名字");
    say("MSGTYPE_SAY", self(), "我自己的话");
    auto& view = window().find<ListView>("ListView_1");
    const auto items = view.getItems();
    ASSERT_GE(items.size(), 2u);
    // The two lines just said are the last rows: the player's own at the end and the other's
    // before it, whatever greetings stand above.
    auto& own = items[items.size() - 1]->find<Label>("lab_name");
    auto& other = items[items.size() - 2]->find<Label>("lab_name");
    // The own name is underlined like a link, so the tap below tests that it does nothing, not
    // that it looks different.
    ASSERT_TRUE(UnderlinedName::of(own));
    tap(own);
    EXPECT_EQ(menuRequests().size(), 0);
    EXPECT_TRUE(window().isVisible());
    tap(other);
    ASSERT_EQ(menuRequests().size(), 1);
    EXPECT_EQ(menuRequests()[0]["name"], "青衫客");
    EXPECT_EQ(menuRequests()[0]["actions"], Json::array({"gc", "sl", "jhy", "jrhmd"}));
}

}  // namespace

namespace {

TEST_F(Chat, TheServerEchoesEachLineOnItsChannelAndAnswersWhispers) {
    openWindow();
    choose(2);
    typeAndSend("有人一起打首领吗");
    EXPECT_TRUE(lists(kWorld, "有人一起打首领吗")) << "the echo, without its prefix";
    choose(3);
    // The sandbox echoes a guild line only for a player with a guild name; once the name is
    // emptied again, the same channel answers with a refusal.
    server(R"({"attr": {"STRVALUE_GUILDNAME": "听雪楼"}})");
    typeAndSend("行会的朋友们好");
    EXPECT_TRUE(lists(kGuild, "行会的朋友们好"));
    server(R"({"attr": {"STRVALUE_GUILDNAME": ""}})");
    typeAndSend("还有人在吗");
    wait(0.6);
    EXPECT_FALSE(lists(kGuild, "还有人在吗"));
    EXPECT_TRUE(showsText("你还没有加入行会"));

    tapAt({800, 320});
    const auto request = LM_OpenPrivateChat::create();
    request->setPlayerName("青衫客");
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_OPEN_PRIVATE_CHAT, request);
    type("edit_input", "/青衫客 在吗");
    tap("btn_send");
    // The echo of the player's own whisper names its target in words, without the slash prefix
    // that was typed.
    EXPECT_TRUE(lists(kPrivate, "对青衫客说：在吗"));
    tapAt({800, 320});
    // Leaves time for the other player's answer, which the strip announces with the bubble and the
    // sender's name.
    wait(2.5);
    EXPECT_EQ(strip().privateChatName(), "青衫客");
    EXPECT_TRUE(isShown("btn_bubble"));
}

}  // namespace
