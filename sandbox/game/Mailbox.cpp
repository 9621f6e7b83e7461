/*
 * Keeps the character's mails, newest first, in the mailbox section and answers the client's
 * requests to list, open, empty and delete them. deliver adds a mail from the mail event;
 * takePrizes hands its goods to the bag and marks the mail read and empty. The flags HaveRead and
 * HavePrize steer the rest: a mail with HavePrize set is not deleted, and deleteAll also spares
 * unread ones. Mails are handles into the stored array, so setting a flag on one changes the box.
 */
#include "sandbox/game/Mailbox.h"

#include <fmt/core.h>

#include "protocol/ItemInfo.h"
#include "protocol/functions/Welfare.h"
#include "sandbox/game/Attributes.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Session.h"

namespace sandbox {
namespace {

using enum MAILBOX_FUNCID;

constexpr ModuleFunction function(MAILBOX_FUNCID id) {
    return {ModuleID::MODULE_ID_MAILBOX, id};
}

// Writes item, count and a bind flag of 0 or 1, closed by a bar: two bound pieces of item 5 give
// "5:2:1|". A prize without a count counts as one.
std::string prizeText(const Json& prizes) {
    std::string text;
    for (const Json& prize : prizes) {
        text += fmt::format("{}:{}:{}|", prize["item"].asInt(), prize["count"].asInt64(1),
                            int{prize["bind"].asBool()});
    }
    return text;
}

/// What the list shows of a mail.
Json headingOf(const Json& mail) {
    return Json::object({{"MailID", mail["MailID"]},
                         {"SendTime", mail["SendTime"]},
                         {"Title", mail["Title"]},
                         {"Sender", mail["Sender"]},
                         {"HaveRead", mail["HaveRead"].asBool()},
                         {"HavePrize", mail["HavePrize"].asBool()}});
}

}  // namespace

Mailbox::Mailbox(Session& session) : Handler(session), box_(session.character().section("mailbox")) {
    // deliver inserts into this array and the other handlers walk it, so it has to exist before
    // any of them runs.
    if (!box_.has("mails")) box_.set("mails", Json::array());
    on(Trigger(function(FUNC_SEND_MAILLIST)).name(), &Mailbox::sendList);
    on(Trigger(function(FUNC_UPDATE_SINGLE_MAIL)).name(), &Mailbox::open);
    on(Trigger(function(FUNC_TAKEPRIZE_SINGLE_MAIL)).name(), &Mailbox::takeOne);
    on(Trigger(function(FUNC_DEL_SINGLE_MAIL)).name(), &Mailbox::deleteOne);
    on(Trigger(function(FUNC_TAKEPRIZE_ALL_MAILS)).name(), &Mailbox::takeAll);
    on(Trigger(function(FUNC_DEL_ALL_MAILS)).name(), &Mailbox::deleteAll);
    on(events::kMail, &Mailbox::deliver);
}

void Mailbox::sendList(const Json&) {
    Json list = Json::array();
    for (const Json& mail : box_["mails"]) list.push(headingOf(mail));
    session_.reply(ModuleID::MODULE_ID_MAILBOX, FUNC_SEND_MAILLIST, list);
}

Json Mailbox::mailOf(const Json& request) const {
    // IDs start at 1, so the -1 of a request without a mail ID matches nothing.
    return box_["mails"].findBy("MailID", request["mailid"].asInt64(-1));
}

void Mailbox::open(const Json& request) {
    Json mail = mailOf(request);
    if (mail.absent()) {
        // Answered like a deletion: the requested ID with a SendTime of 0.
        return session_.reply(ModuleID::MODULE_ID_MAILBOX, FUNC_UPDATE_SINGLE_MAIL,
                              Json::object({{"MailID", request["mailid"]}, {"SendTime", 0}}));
    }
    mail.set("HaveRead", true);
    sendMail(mail);
}

void Mailbox::sendMail(const Json& mail) {
    Json whole = headingOf(mail);
    whole.set("Msg", mail["Msg"].asText());
    whole.set("PrizeInfo", prizeText(mail["Prizes"]));
    session_.reply(ModuleID::MODULE_ID_MAILBOX, FUNC_UPDATE_SINGLE_MAIL, whole);
}

bool Mailbox::takePrizes(Json mail) {
    if (!mail["HavePrize"].asBool()) return false;
    for (const Json& prize : mail["Prizes"]) {
        Json goods = Json::object({{"item", prize["item"]}, {"count", prize["count"].asInt64(1)}});
        // A currency goes to the bag without extra fields; the bind flag is set on items alone.
        const bool isItem = !Attributes::currencyOf(prize["item"].asInt());
        if (isItem && prize["bind"].asBool())
            goods.set("fields", Json::object({{"CtrlFlags", static_cast<int>(CtrlFlag::ITEMFLAG_BIND)}}));
        session_.get<Bag>().give(Json::array({goods}));
    }
    // The prize list itself stays in the mail, so sendMail still writes it out. HavePrize alone
    // decides whether there is something to take, and clearing it prevents a second payout.
    mail.set("HavePrize", false);
    mail.set("HaveRead", true);
    return true;
}

void Mailbox::takeOne(const Json& request) {
    const Json mail = mailOf(request);
    if (mail.absent()) return open(request);
    if (!takePrizes(mail)) return session_.say("该邮件没有可领取的附件");
    sendMail(mail);
}

void Mailbox::deleteOne(const Json& request) {
    const Json mail = mailOf(request);
    if (mail["HavePrize"].asBool()) return session_.say("请先领取邮件附件");
    Json mails = box_["mails"];
    for (int index = 0; index < mails.size(); ++index) {
        if (mails[index].sharesWith(mail)) {
            mails.removeAt(index);
            break;
        }
    }
    session_.reply(ModuleID::MODULE_ID_MAILBOX, FUNC_UPDATE_SINGLE_MAIL,
                   Json::object({{"MailID", request["mailid"]}, {"SendTime", 0}}));
}

void Mailbox::takeAll(const Json&) {
    bool tookAny = false;
    // The |= has no short circuit, so takePrizes runs for each mail even after one has paid out.
    for (const Json& mail : box_["mails"]) tookAny |= takePrizes(mail);
    if (!tookAny) return session_.say("没有可领取的附件");
    sendList();
}

void Mailbox::deleteAll(const Json&) {
    Json kept = Json::array();
    for (const Json& mail : box_["mails"]) {
        if (mail["HavePrize"].asBool() || !mail["HaveRead"].asBool()) kept.push(mail);
    }
    if (kept.size() == box_["mails"].size()) return session_.say("没有可删除的已读邮件");
    box_.set("mails", kept);
    sendList();
}

void Mailbox::deliver(const Json& mail) {
    // The counter is stored apart from the mails, so the ID of a deleted mail is not given again.
    const int64_t id = box_["next"].asInt64() + 1;
    box_.set("next", id);
    for (const Json& prize : mail["prizes"]) session_.get<Bag>().templateOf(prize["item"].asInt());
    // The prizes are cloned, which keeps the mail apart from the event's own array.
    box_["mails"].insert(
        0, Json::object({{"MailID", id},
                         {"SendTime", static_cast<int64_t>(session_.backend().now)},
                         {"Title", mail["title"].asText()},
                         {"Sender", mail["sender"].asText("系统")},
                         {"HaveRead", mail["read"].asBool()},
                         {"HavePrize", !mail["prizes"].empty()},
                         {"Msg", mail["text"].asText()},
                         {"Prizes", mail["prizes"].isArray() ? mail["prizes"].clone() : Json::array()}}));
    sendList();
}

}  // namespace sandbox
