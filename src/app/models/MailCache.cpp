/*
 * Keeps the mailbox as a list, newest first, and as a map by MailID. A full list from the server
 * replaces both but takes over the bodies already held, and a single-mail reply adds, replaces or
 * removes one mail in both. Attachments are turned from text into an array, and that array form
 * also marks a mail whose contents are to be kept.
 */
#include "app/models/MailCache.h"

#include <algorithm>

#include "app/models/JsonMaps.h"
#include "base/Text.h"
#include "core/LocalDataManager.h"
#include "protocol/functions/Welfare.h"

using enum ModuleID;

namespace {

/// One "item:count:bound" entry.
Json attachmentOf(std::string_view entry) {
    const std::vector<std::string> parts = stringSplit(entry, ":");
    // Parts that are missing read as 0, so "501:3" gives item 501, 3 pieces, not bound.
    const auto number = [&](size_t index) { return index < parts.size() ? Json(parts[index]).asInt() : 0; };
    const auto item = LocalDataManager::getInstance().lookupItemInfo(number(0));
    return Json::object({{"itemID", number(0)},
                         {"num", number(1)},
                         {"isBind", number(2) == 1},
                         {"qualityLv", item ? item->getQuality() : 0},
                         {"iconID", item ? item->getPicID() : 0}});
}

}  // namespace

Json MailCache::attachmentsOf(std::string text) {
    // The closing separator would otherwise leave an empty last entry: "501:3:1|502:1:0|" is two
    // attachments.
    if (text.ends_with('|')) text.pop_back();
    Json attachments = Json::array();
    for (const std::string& entry : stringSplit(text, "|")) attachments.push(attachmentOf(entry));
    return attachments;
}

void MailCache::onCreate() {
    onReply(MODULE_ID_MAILBOX, MAILBOX_FUNCID::FUNC_SEND_MAILLIST, &MailCache::updateMailList);
    onReply(MODULE_ID_MAILBOX, MAILBOX_FUNCID::FUNC_UPDATE_SINGLE_MAIL, &MailCache::updageSingleMail);
}

int MailCache::getSingleMailIndexWithMailID(int64_t mailID) const {
    // Counts from 1, so 0 means that the mail is not in the list.
    return positionOf(mailVec_, "MailID", mailID) + 1;
}

int MailCache::unreadCount() const {
    int count = 0;
    for (const Json mail : mailVec_) count += isUnread(mail) ? 1 : 0;
    return count;
}

void MailCache::updateMailList(const Json& list) {
    if (!list.isTable()) return;
    std::vector<Json> mails;
    // Cloned because the loop below writes into the mails, which should leave the reply's rows
    // alone.
    for (const Json mail : list) mails.push_back(mail.clone());
    // Newest first; mails with the same SendTime keep the server's order.
    std::stable_sort(mails.begin(), mails.end(), [](const Json& a, const Json& b) {
        return a["SendTime"].asInt64() > b["SendTime"].asInt64();
    });

    mailVec_ = Json::array();
    for (Json& mail : mails) {
        // The list carries no bodies, so those that were fetched are kept.
        if (const Json known = mailTable_[mail["MailID"].asText()]; known["PrizeInfo"].isArray()) {
            mail.set("Msg", known["Msg"]);
            mail.set("PrizeInfo", known["PrizeInfo"]);
        } else if (mail["PrizeInfo"].isText()) {
            // A mail never fetched: its attachments in the one form that the window reads.
            mail.set("PrizeInfo", attachmentsOf(mail["PrizeInfo"].asText()));
        }
        mailVec_.push(mail);
    }
    // Rebuilt only now, since the loop above still reads the old map. Mails missing from the new
    // list drop out here.
    mailTable_ = mapOf(mailVec_, "MailID");
}

void MailCache::updageSingleMail(const Json& reply) {
    const Json mailID = reply["MailID"];
    if (!mailID.toInt64()) return;
    const int position = positionOf(mailVec_, "MailID", mailID);
    // A SendTime of 0 is the sign that the mail is gone, so it leaves both the list and the map.
    if (reply["SendTime"] == 0) {
        mailVec_.removeAt(position);
        fileUnder(mailTable_, mailID, {});
        return;
    }

    Json mail = reply.clone();
    mail.set("PrizeInfo", attachmentsOf(reply["PrizeInfo"].asText()));
    // A mail not yet listed goes to the top without a look at its SendTime; a known one keeps its
    // place.
    if (position < 0) {
        mailVec_.insert(0, mail);
    } else {
        mailVec_.setAt(position, mail);
    }
    // The map must follow the list, as the next updateMailList takes the kept body from it.
    fileUnder(mailTable_, mailID, mail);
}
