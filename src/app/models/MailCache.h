#pragma once

#include "app/models/CacheFamily.h"

/// The mailbox. A mail that was fetched by itself has its body, `Msg`, and in `PrizeInfo` a list of
/// attachments: `itemID`, `num`, `isBind`, `qualityLv` and `iconID`.
class MailCache : public CacheFamily {
public:
    using CacheFamily::CacheFamily;

    /// In display order.
    Json getMailVec() const { return mailVec_; }
    /// The same records as a map by `MailID`.
    Json getMailTable() const { return mailTable_; }
    Json getSingleMailWithMailID(int64_t mailID) const { return mailTable_[mailID]; }
    /// Positions count from 1, and 0 is no mail.
    Json getSingleMailWithIndex(int position) const { return mailVec_[position - 1]; }
    int getSingleMailIndexWithMailID(int64_t mailID) const;

    /// Only a `HaveRead` of false is unread; a mail without the flag counts as read.
    static bool isUnread(const Json& mail) { return mail["HaveRead"].isBool() && !mail["HaveRead"].asBool(); }
    int unreadCount() const;
    /// A mail's attachments, as a server lists them: "item:count:bound|...", a last bar or not.
    static Json attachmentsOf(std::string text);

private:
    void onCreate() override;
    void updateMailList(const Json& list);
    void updageSingleMail(const Json& reply);

    Json mailVec_ = Json::array();
    Json mailTable_ = Json::object();
};
