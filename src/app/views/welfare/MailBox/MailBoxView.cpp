/*
 * Shows the player's mails as a table with the chosen mail beside it, and sends the requests to
 * read, take and delete. The mail cache holds the data, and the view keeps only the chosen mail's
 * ID, where 0 means none. A tap or a button posts a request, and the reply comes to
 * `onRecvJsonMsg`, which redraws from the cache. The overview must be updated before the detail,
 * because it settles which mail is chosen.
 */
#include "app/views/welfare/MailBox/MailBoxView.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/models/MailCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Placing.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/common/money/Widget_GameMoneyPlusList.h"
#include "base/Clock.h"
#include "core/AudioManager.h"
#include "core/HTMLLabel.h"
#include "core/Requests.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/TableView.h"
#include "protocol/functions/Welfare.h"

namespace {

using enum MAILBOX_FUNCID;
constexpr ModuleID kMailbox = ModuleID::MODULE_ID_MAILBOX;
constexpr float kTextSize = 18;
constexpr float kPrizeSide = 85;
/// A short mail's text keeps room for a few lines, so that its attachments stand in the panel's middle.
constexpr float kLeastTextHeight = 120;

MailCache& mails() {
    return MainPlayerModelEx::getInstance().mail();
}

std::string dateOf(int64_t epochSeconds) {
    const LocalTime date = Clock::getInstance().localTime(epochSeconds);
    // The year is cut to its last two digits, so 2031 shows as 31, and padding keeps the dates
    // equally long.
    return fmt::format("{:02}-{:02}-{:02}", date.year % 100, date.month, date.day);
}

/// Its text has not been fetched, or the server has not yet marked it read.
bool needsFetch(const Json& mail) {
    return MailCache::isUnread(mail) || !mail["Msg"].isText();
}

}  // namespace

// Looks for a mail that is unread or still has attachments to take, from the cache alone, so no
// open mailbox is needed.
bool MailBoxView::hasNew() {
    for (const Json mail : mails().getMailVec()) {
        if (MailCache::isUnread(mail) || mail["HavePrize"].asBool()) return true;
    }
    return false;
}

void MailBoxView::onOpen() {
    AudioManager::getInstance().playSoundEffect("sound/CS6.mp3");
    addLayout("csb/MailBox/MailBox.csb");
    find("panel_gameMoneyRes").add<Widget_GameMoneyPlusList>();
    find("btn_close").onClick(Sound::Close, guarded([this] { close(); }));
    find("btn_take").onClick(Sound::Click, guarded(&MailBoxView::onReceiveRewardButtonClicked));
    find("btn_delete").onClick(Sound::Click, guarded(&MailBoxView::onDeleteMailButtonClicked));
    find("btn_takeAll").onClick(Sound::Click, guarded(&MailBoxView::onReceiveAllRewardButtonClicked));
    find("btn_delAll").onClick(Sound::Click, guarded(&MailBoxView::onDeleteAllMailsButtonClicked));

    table_ = &find<TableView>("table_mails");
    // Both callbacks are set before the first `updateMailOverview`, whose reload needs `fillRow`
    // for the rows.
    table_->onFillCell(guarded(&MailBoxView::fillRow));
    table_->onCellTouched(guarded(&MailBoxView::mailListTableCellTouched));
    find<Label>("lab_sender").setString("");

    updateMailOverview();
    updateMailDetail();
    onReply(kMailbox, guarded(&MailBoxView::onRecvJsonMsg));
}

// Asks the server for a mail only when its text or its read mark is still to come, so going back
// to a mail already read sends nothing.
void MailBoxView::requestIfNeeded(const Json& mail) {
    if (needsFetch(mail))
        JsonMsg_postToGameServer(kMailbox, FUNC_UPDATE_SINGLE_MAIL,
                                 Json::object({{"mailid", mail["MailID"]}}));
}

void MailBoxView::updateMailOverview() {
    const MailCache& cache = mails();
    if (cache.getMailVec().empty()) {
        curSelectedMailID_ = 0;
    } else if (curSelectedMailID_ == 0 || cache.getSingleMailWithMailID(curSelectedMailID_).absent()) {
        const Json first = cache.getSingleMailWithIndex(1);
        curSelectedMailID_ = first["MailID"].asInt64();
        requestIfNeeded(first);
    }
    updateMailCntInfo();
    // The choice must be settled by now, since `fillRow` compares each mail with it.
    table_->reloadData(cache.getMailVec().size());
    // With no mail there is nothing to take or delete at once.
    const bool any = !cache.getMailVec().empty();
    for (const char* name : {"btn_takeAll", "btn_delAll"}) {
        auto& button = find<Button>(name);
        button.setEnabled(any);
        button.setBright(any);
    }
}

void MailBoxView::updateMailCntInfo() {
    const MailCache& cache = mails();
    const int total = cache.getMailVec().size();
    // With 3 unread of 10 this reads 3/10, the 3 in its own colour; an empty list needs no markup.
    const std::string text =
        total == 0 ? "0/0" : fmt::format("<font color='0xff00ff00'>{}</font>/{}", cache.unreadCount(), total);
    const auto& place = find<Label>("lab_count");
    // The rich label is made anew for each count, so the former one has to go first or the two
    // would overlap. `lab_count` only lends its place, anchor and font size.
    if (countLabel_) countLabel_->removeFromParent();
    countLabel_ = HTMLLabel::create(text, {200, 0}, place.getFontSize());
    countLabel_->setName("rich_count");
    countLabel_->setAnchorPoint(place.getAnchorPoint());
    countLabel_->setPosition(place.getPosition());
    place.getParent()->addChild(countLabel_);
}

void MailBoxView::fillRow(Node& row, int index) {
    // Table rows count from 0 and the cache from 1: row 0 shows mail 1 and is named `mail_1`.
    const Json mail = mails().getSingleMailWithIndex(index + 1);
    const bool read = !MailCache::isUnread(mail);
    row.setName(fmt::format("mail_{}", index + 1));
    row.find("img_read").setVisible(read);
    row.find("img_unread").setVisible(!read);
    row.find("img_prize").setVisible(mail["HavePrize"].asBool());
    // The second test keeps a mail whose ID reads as 0 from looking chosen when nothing is.
    const bool selected = mail["MailID"].asInt64() == curSelectedMailID_ && curSelectedMailID_ != 0;
    // Both variants get the same text, and the choice decides only which of them shows.
    for (const char* variant : {"panel_selected", "panel_unSelected"}) {
        Node& panel = row.find(variant);
        panel.find<Label>("lab_title").setString(mail["Title"].asText());
        panel.find<Label>("lab_date").setString(dateOf(mail["SendTime"].asInt64()));
    }
    row.find("panel_selected").setVisible(selected);
    row.find("panel_unSelected").setVisible(!selected);
}

void MailBoxView::mailListTableCellTouched(int index) {
    const Json mail = mails().getSingleMailWithIndex(index + 1);
    if (mail.absent()) return;
    // The old selection is found by its mail, since the list may have moved since it was chosen.
    const int64_t previous = curSelectedMailID_;
    // Changed before the old row is redrawn, so that `fillRow` already draws that row as not
    // chosen.
    curSelectedMailID_ = mail["MailID"].asInt64();
    // An index of 0 or less means that the earlier mail is gone or that there was none. Otherwise
    // cache index 3 is table row 2.
    if (const int old = mails().getSingleMailIndexWithMailID(previous); old > 0)
        table_->updateCellAtIndex(old - 1);
    if (Node* row = table_->cellAtIndex(index)) {
        // This sets the marks from the cache, so the two lines that show the mail as read have to
        // follow it.
        fillRow(*row, index);
        // Read at once to the eye; the cache says so when the server answers.
        row->find("img_read").setVisible(true);
        row->find("img_unread").setVisible(false);
    }
    requestIfNeeded(mail);
    // Drawn without waiting for the server. A mail not yet fetched shows its sender and no text
    // until the reply draws the detail again.
    updateMailDetail();
}

void MailBoxView::updateMailDetail() {
    const bool any = curSelectedMailID_ != 0;
    find("panel_detail").setVisible(any);
    find("panel_noMail").setVisible(!any);
    if (!any) return;
    const Json mail = mails().getSingleMailWithMailID(curSelectedMailID_);
    find<Label>("lab_sender").setString(mail["Sender"].asText());

    auto& text = find<ListView>("list_text");
    text.removeAllItems();
    float textHeight = 0;
    if (mail["Msg"].isText()) {
        const Ref<HTMLLabel> label =
            HTMLLabel::create(mail["Msg"].asText(), {text.getContentSize().width, 0}, kTextSize);
        // The list arranges the holder, which has the label's size, while the label sits at the
        // holder's bottom left corner and fills it.
        const Ref<Node> holder = make<Node>();
        holder->setContentSize(label->getContentSize());
        holder->addChild(label);
        label->setAnchorPoint(Anchor::BottomLeft);
        label->setPosition({0, 0});
        text.pushBackItem(holder);
        textHeight = label->getContentSize().height;
    }
    // The layout gives the text no more than the attachments leave; a longer one scrolls.
    text.setContentSize({text.getContentSize().width, std::max(textHeight, kLeastTextHeight)});
    text.refreshView();

    auto& rewards = find<ListView>("list_rewards");
    rewards.removeAllItems();
    const Json attachments = mail["PrizeInfo"];
    // Anything but an array leaves the list empty, as the old cells are already removed.
    if (attachments.isArray()) {
        for (const Json entry : attachments) {
            const Ref<Node> holder = make<Node>();
            holder->setContentSize({kPrizeSide, kPrizeSide});
            holder->setName(fmt::format("prize_{}", entry["itemID"].asInt()));
            const Prize prize{.id = entry["itemID"].asInt(),
                              .num = entry["num"].asInt64(),
                              .bind = entry["isBind"].asBool()};
            PrizeCell::showIn(*holder, prize, {.side = kPrizeSide, .compare = false});
            rewards.pushBackItem(holder);
        }
    }
    rewards.refreshView();

    auto& take = find<Button>("btn_take");
    const bool havePrize = mail["HavePrize"].asBool();
    take.setEnabled(havePrize);
    take.setBright(havePrize);
    // The title says that the attachments have been taken only if the mail lists some and none is
    // left to take. A mail without attachments keeps the usual title on a disabled button.
    take.setTitleText(!havePrize && attachments.isArray() && !attachments.empty() ? "已领取" : "领取奖励");
}

void MailBoxView::updateSingleMail(int64_t mailID) {
    if (const int index = mails().getSingleMailIndexWithMailID(mailID); index > 0)
        table_->updateCellAtIndex(index - 1);
}

// The reply tells what changed, and the content is read from the cache, which must therefore hold
// the new state before this runs. A new list redraws everything, while a single mail redraws its
// own row where it can.
void MailBoxView::onRecvJsonMsg(FuncID function, const Json& reply) {
    if (function == FUNC_SEND_MAILLIST) {
        updateMailOverview();
        updateMailDetail();
    } else if (function == FUNC_UPDATE_SINGLE_MAIL) {
        const int64_t mailID = reply["MailID"].asInt64();
        // A removal, or a mail that was not in the list, changes the rows' count and places.
        if (reply["SendTime"] == 0 ||
            table_->getCellCount() != static_cast<int>(mails().getMailVec().size())) {
            updateMailOverview();
            updateMailDetail();
            return;
        }
        updateMailCntInfo();
        updateMailDetail();
        // The row now takes its read mark from the cache, in place of the one set early by the
        // tap.
        updateSingleMail(mailID);
    }
}

// Only posts the request. The button and the row keep their look until the server's reply leads to
// a redraw.
void MailBoxView::onReceiveRewardButtonClicked() {
    if (curSelectedMailID_ == 0) return;
    JsonMsg_postToGameServer(kMailbox, FUNC_TAKEPRIZE_SINGLE_MAIL,
                             Json::object({{"mailid", curSelectedMailID_}}));
}

void MailBoxView::onDeleteMailButtonClicked() {
    if (curSelectedMailID_ == 0) return;
    JsonMsg_postToGameServer(kMailbox, FUNC_DEL_SINGLE_MAIL, Json::object({{"mailid", curSelectedMailID_}}));
}

void MailBoxView::onReceiveAllRewardButtonClicked() {
    // An empty mailbox sends nothing, in keeping with the buttons that `updateMailOverview`
    // disables.
    if (mails().getMailVec().empty()) return;
    JsonMsg_postToGameServer(kMailbox, FUNC_TAKEPRIZE_ALL_MAILS);
}

void MailBoxView::onDeleteAllMailsButtonClicked() {
    if (mails().getMailVec().empty()) return;
    JsonMsg_postToGameServer(kMailbox, FUNC_DEL_ALL_MAILS);
}
