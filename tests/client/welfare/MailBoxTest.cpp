/*
 * Drives the mailbox from both ends: pushes stand for the server's messages, taps for the player.
 * The checks then compare the mail cache, the rows and labels on screen and the requests sent.
 * Some tests go to a mailbox already filled by the tour, the others push their own list through
 * openWith. Rows count from 1 with the newest listed mail on top, so a row's number is not its
 * MailID. Requests add up until forgetSent, which has to come before the action whose requests are
 * counted.
 */
#include <fmt/core.h>

#include "app/Features.h"
#include "app/models/MailCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "tests/client/Fixtures.h"

namespace {

constexpr const char* kList = "MODULE_ID_MAILBOX FUNC_SEND_MAILLIST";
// The same name serves the client's request, which sent counts, and the server's reply, which push
// plays.
constexpr const char* kSingle = "MODULE_ID_MAILBOX FUNC_UPDATE_SINGLE_MAIL";

class MailBox : public InGame {
protected:
    /// The sandbox knows none of these mails, so its answer to a fetch is left out.
    void openWith(const char* list) {
        // The list must be there before the box opens, since opening selects a mail and fetches
        // it. Forgetting just before the tap leaves only the requests that opening causes.
        push(kList, list);
        answer(kSingle);
        forgetSent();
        tap("btn_reward");
    }
    bool rowSelected(int row) const { return isShown(fmt::format("mail_{}/panel_selected", row)); }
    bool rowRead(int row) const { return isShown(fmt::format("mail_{}/img_read", row)); }
    // Asks the feature itself and not the widget, so it can be checked while the box is open and
    // without a wait.
    static bool hasNew() { return Features::getInstance().test("MailBoxView.hasNew"); }
};

// Listed out of time order on purpose: by SendTime the rows become mails 2, 3 and 1. Two of the
// three are unread.
constexpr const char* kThree = R"([
    {"MailID": 1, "SendTime": 100, "Title": "旧信", "Sender": "驿站", "HaveRead": true, "HavePrize": false},
    {"MailID": 2, "SendTime": 300, "Title": "新信", "Sender": "驿站", "HaveRead": false, "HavePrize": true},
    {"MailID": 3, "SendTime": 200, "Title": "中信", "Sender": "驿站", "HaveRead": false, "HavePrize": false}])";

TEST_F(MailBox, ReadingTakingAndDeletingGoThroughTheServersReplies) {
    goTo("mail/mailbox");
    const MailCache& cache = MainPlayerModelEx::getInstance().mail();
    const int before = cache.unreadCount();
    // Index 1 is the top row, which is deleted at the end. Its ID is taken now, because the index
    // will then lead to another mail.
    const int64_t newest = cache.getSingleMailWithIndex(1)["MailID"].asInt64();
    const int64_t gifts = player_getResCount(191);
    EXPECT_EQ(text("rich_count"), fmt::format("{}/10", before));

    // An unread mail looks read at once, and the count drops when the server says so.
    forgetSent();
    // Holding the replies keeps the moment between the tap and the answer open, so that the row's
    // look and the count can be checked apart.
    servers().holdReplies(true);
    tap("mail_3");
    EXPECT_TRUE(rowRead(3));
    EXPECT_TRUE(rowSelected(3));
    EXPECT_FALSE(rowSelected(1));
    EXPECT_EQ(sent(kSingle).size(), 1u);
    EXPECT_EQ(text("rich_count"), fmt::format("{}/10", before));
    servers().holdReplies(false);
    settle();
    EXPECT_EQ(text("rich_count"), fmt::format("{}/10", before - 1));
    EXPECT_EQ(text("lab_sender"), "玄清观");

    // A read mail with its text cached asks for nothing.
    forgetSent();
    // The walk ends on the first row, because taking and deleting below act on the selected mail.
    tap("mail_1");
    tap("mail_3");
    tap("mail_1");
    EXPECT_TRUE(sent(kSingle).empty());

    tap("btn_take");
    EXPECT_EQ(player_getResCount(191), gifts + 2);
    EXPECT_EQ(find<Button>("btn_take").getTitleText(), "已领取");
    EXPECT_FALSE(find<Button>("btn_take").isEnabled());
    EXPECT_FALSE(isShown("mail_1/img_prize"));

    // The next mail moves up into the first row and is selected, so the sender changes while the
    // row's number stays.
    tap("btn_delete");
    EXPECT_TRUE(cache.getSingleMailWithMailID(newest).absent());
    EXPECT_EQ(text("lab_sender"), "马厩");
    EXPECT_TRUE(rowSelected(1));
}

// The attachments follow a short text; a long one scrolls in what they and the buttons leave.
TEST_F(MailBox, TheAttachmentsFollowTheTextWhichScrollsWhenLong) {
    openWith(R"([{"MailID": 7, "SendTime": 100, "Title": "长信", "Sender": "驿站", "HaveRead": true,
                  "HavePrize": true}])");
    std::string lines;
    for (int line = 1; line <= 30; ++line) lines += fmt::format("第{}行<br/>", line);
    // Heights grow upwards here, so a box lies above another when its bottom is not below the
    // other's top.
    const Rect panel = find("panel_detail").getWorldBox();
    float shortTop = 0;
    // The short text must come first: its pass sets shortTop, against which the long one is
    // measured.
    for (const std::string& msg : {std::string("一行字。"), lines}) {
        push(kSingle, Json::object({{"MailID", 7},
                                    {"SendTime", 100},
                                    {"Title", "长信"},
                                    {"Sender", "驿站"},
                                    {"HaveRead", true},
                                    {"HavePrize", true},
                                    {"Msg", msg},
                                    {"PrizeInfo", "141:500:0|"}}));
        const Rect text = find("list_text").getWorldBox();
        const Rect prizes = find("list_rewards").getWorldBox();
        EXPECT_GE(text.bottom(), prizes.top()) << "the text stands over the attachments";
        EXPECT_GE(prizes.bottom(), find("btn_take").getWorldBox().top()) << "and they over the buttons";
        // With a panel from 0 to 300, the text must begin at 225 or higher.
        EXPECT_GE(text.top(), panel.top() - panel.size.height / 4) << "near the panel's top";
        if (msg == lines) {
            EXPECT_LT(prizes.top(), shortTop) << "a long text pushes them down";
            // The items are longer than the window that shows them, so part of the text is reached
            // only by scrolling.
            EXPECT_LT(text.size.height, find<ListView>("list_text").getItemsLength()) << "and scrolls";
        } else {
            shortTop = prizes.top();
            // In the same panel of 300, the attachments must begin above 100.
            EXPECT_GT(prizes.top(), panel.bottom() + panel.size.height / 3) << "a short one keeps them high";
        }
    }
}

TEST_F(MailBox, TakeAllThenDeleteAllKeepsOnlyWhatStillHoldsPrizesOrIsUnread) {
    goTo("mail/mailbox");
    tap("btn_takeAll");
    const MailCache& cache = MainPlayerModelEx::getInstance().mail();
    for (const Json mail : cache.getMailVec()) EXPECT_FALSE(mail["HavePrize"].asBool()) << mail.dump();
    const int unread = cache.unreadCount();
    // No prizes are left by now, so the unread mails are exactly those that deleting must spare.
    // With none of them the checks below would prove nothing.
    ASSERT_GT(unread, 0);
    tap("btn_delAll");
    EXPECT_EQ(cache.getMailVec().size(), unread);
    EXPECT_TRUE(text("rich_count").ends_with(fmt::format("/{}", unread)));
}

TEST_F(MailBox, AnEmptyBoxOffersNothingToDoAtOnceSendsNothingAndHasNoDot) {
    openWith("[]");
    EXPECT_EQ(text("rich_count"), "0/0");
    EXPECT_TRUE(isShown("panel_noMail"));
    EXPECT_FALSE(isShown("panel_detail"));
    for (const char* name : {"btn_takeAll", "btn_delAll"}) {
        // A disabled button makes tap throw, so the attempt itself shows that it can't be pressed.
        EXPECT_FALSE(find<Button>(name).isEnabled()) << name;
        EXPECT_ANY_THROW(tap(name)) << name;
    }
    // Filling and emptying the open box must not set off either request by itself.
    push(kList, kThree);
    EXPECT_TRUE(find<Button>("btn_takeAll").isEnabled());
    push(kList, "[]");
    EXPECT_TRUE(sent("MODULE_ID_MAILBOX FUNC_TAKEPRIZE_ALL_MAILS").empty());
    EXPECT_TRUE(sent("MODULE_ID_MAILBOX FUNC_DEL_ALL_MAILS").empty());
    EXPECT_FALSE(hasNew());
}

TEST_F(MailBox, OpeningSelectsTheNewestAndAsksForItOnce) {
    openWith(kThree);
    EXPECT_TRUE(rowSelected(1));
    EXPECT_EQ(text("mail_1/panel_selected/lab_title"), "新信");
    ASSERT_EQ(sent(kSingle).size(), 1u);
    EXPECT_EQ(sent(kSingle)[0]["mailid"], 2);
    // Unread before total: the fetch has had no reply, so mail 2 still counts as unread.
    EXPECT_EQ(text("rich_count"), "2/3");
}

TEST_F(MailBox, OnlyOneRowIsSelectedAfterTheListMoves) {
    openWith(kThree);
    tap("mail_3");  // 旧信
    // A newer list puts it first; the next tap must unselect it there, not at its old place.
    push(kList, R"([{"MailID": 1, "SendTime": 900, "Title": "旧信", "HaveRead": true},
                    {"MailID": 2, "SendTime": 300, "Title": "新信", "HaveRead": true},
                    {"MailID": 3, "SendTime": 200, "Title": "中信", "HaveRead": true}])");
    // The selection follows the mail and not the row: mail 1 went from the third row to the first.
    EXPECT_TRUE(rowSelected(1));
    tap("mail_2");
    EXPECT_FALSE(rowSelected(1));
    EXPECT_TRUE(rowSelected(2));
    EXPECT_FALSE(rowSelected(3));
}

TEST_F(MailBox, AMailThatWasNotListedGrowsTheList) {
    openWith(kThree);
    push(kSingle, R"({"MailID": 7, "SendTime": 50, "Title": "补发", "Sender": "驿站", "HaveRead": false,
                      "HavePrize": true, "Msg": "补发的信", "PrizeInfo": "191:1:1|"})");
    // It goes on top although its SendTime of 50 is the oldest, and it doesn't take the selection.
    // The old mail moves from row 3 to row 4.
    EXPECT_EQ(text("mail_1/panel_unSelected/lab_title"), "补发");
    EXPECT_EQ(text("mail_4/panel_unSelected/lab_title"), "旧信");
    EXPECT_EQ(text("rich_count"), "3/4");
}

TEST_F(MailBox, AnAbsentReadFlagIsReadEverywhere) {
    openWith(R"([{"MailID": 5, "SendTime": 10, "Title": "无标记", "Msg": "x"}])");
    EXPECT_TRUE(rowRead(1));
    EXPECT_FALSE(isShown("mail_1/img_unread"));
    EXPECT_EQ(text("rich_count"), "0/1");
    EXPECT_FALSE(hasNew());
    // The same mail with an explicit false counts as unread, so it is the missing flag alone that
    // made it read.
    push(kList, R"([{"MailID": 5, "SendTime": 10, "Title": "无标记", "HaveRead": false}])");
    EXPECT_TRUE(hasNew());
}

TEST_F(MailBox, TheMailButtonsDotShowsUnreadMailOrPrizesLeft) {
    openWith(kThree);
    tap("btn_close");
    // The dot gets time to catch up with the mails before it is looked at, here and after the next
    // list.
    wait(2.1);
    EXPECT_TRUE(isShown("btn_reward/img_hasNew_1"));
    // The one mail left is read and holds no prize, so neither reason for the dot remains.
    push(kList, R"([{"MailID": 1, "SendTime": 100, "HaveRead": true, "HavePrize": false}])");
    wait(2.1);
    EXPECT_FALSE(isShown("btn_reward/img_hasNew_1"));
}

TEST_F(MailBox, AListedMailsAttachmentsAreReadAsTheSingleReplyReadsThem) {
    openWith(R"([{"MailID": 5, "SendTime": 10, "Title": "带附件", "HaveRead": true, "HavePrize": false,
                  "Msg": "x", "PrizeInfo": "191:2:1|"}])");
    const Json mail = MainPlayerModelEx::getInstance().mail().getSingleMailWithMailID(5);
    // The text becomes an array: 191:2:1 gives a num of 2 and a true isBind, and the closing bar
    // adds no empty entry.
    ASSERT_EQ(mail["PrizeInfo"].size(), 1);
    EXPECT_EQ(mail["PrizeInfo"][0]["num"], 2);
    EXPECT_EQ(mail["PrizeInfo"][0]["isBind"], true);
    // The attachment stays visible though HavePrize is false; only the button tells that it was
    // taken.
    EXPECT_TRUE(isShown("prize_191"));
    EXPECT_EQ(find<Button>("btn_take").getTitleText(), "已领取");
}

}  // namespace
