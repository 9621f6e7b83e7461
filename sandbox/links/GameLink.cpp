/*
 * Takes one connection through its stages, choosing the handler for a message by what has been set
 * so far: realm_ after admission, account_ after login, session_ once a character is in play.
 * admit() goes straight to the game when given a ticket, whereas a session ID leads to the login
 * window first. Leaving a character drops only session_, so the link falls back to the character
 * list. characters() and the methods built on it need both account_ and realm_ set.
 */
#include "sandbox/links/GameLink.h"

#include <cstring>

#include "base/Math.h"
#include "base/Text.h"
#include "protocol/LoginEnums.h"
#include "sandbox/game/Attributes.h"

namespace sandbox {
namespace {

using enum ClientMsgID;
using enum ClientWindowType;

constexpr size_t kLoginFields = 8;
constexpr size_t kMostCharacters = 2;
constexpr int kLongestName = 8;
constexpr int kRefused = 1;

// The cast is unchecked, so the caller must have matched the message's id to M first.
template <class M>
const M& as(const Message& message) {
    return static_cast<const M&>(message);
}

/// "#" parts the records of the character list, and "." a cross-server prefix from the name.
bool isUsableName(const std::string& name) {
    // The comparison also catches a zero byte, for which strchr() would find the string's
    // terminator.
    const auto isUnfit = [](unsigned char byte) { return byte <= ' ' || std::strchr("#.<>&", byte); };
    return !name.empty() && utf8::isValid(name) && utf8::length(name) <= kLongestName &&
           std::ranges::none_of(name, isUnfit);
}

}  // namespace

void GameLink::handle(ClientMsgID id, const Message& message) {
    if (id == CM_QUIT) return close();
    if (session_ && id == CM_SWITCHCHR) {
        session_.reset();
        return send(ServerMsgID::SM_SWITCHCHR);
    }
    // The session is tested before the account because both are set during play; in the other
    // order game messages would end up in the lobby.
    if (session_) return session_->receive(id, message);
    if (account_) return handleLobby(id, message);
    if (id == CM_GAME_CONNECT) return admit(as<CM_GameConnect>(message));
    if (id == CM_LOGIN && realm_) logIn(as<CM_Login>(message).getLoginInfo());
}

void GameLink::handleLobby(ClientMsgID id, const Message& message) {
    if (id == CM_DB_QUERYCHR) return sendCharacters();
    if (id == CM_DB_CREATECHR) return createCharacter(as<CM_CreateChar>(message).getCreateCharInfo());
    if (id == CM_DB_DELETECHR) {
        if (const auto character = characterNamed(as<CM_DeleteChar>(message).getCharName())) {
            backend_.accounts.deleteCharacter(*account_, character->id());
        }
        // The list is sent whether or not a character of that name was found.
        return sendCharacters();
    }
    if (id != CM_SELECTCHR) return;
    if (const auto character = characterNamed(as<CM_SelectChar>(message).getSelectCharInfo()))
        return enter(*character);
    openWindow(cwMessageBox, "角色不存在");
    send(ServerMsgID::SM_KICKOFF);
}

void GameLink::admit(const CM_GameConnect& request) {
    // A ticket already names the account and the character, so the login and the character list
    // are passed over.
    if (const auto ticket = redeem(request.getRoleIDWithString())) {
        account_ = ticket->account;
        realm_ = findRealm(ticket->character.realm());
        return enter(ticket->character);
    }
    const auto admission = backend_.admissions.extract(request.getSessionID());
    if (!admission) {
        openWindow(cwMessageBox, "连接已失效，请重新登录");
        return close();
    }
    realm_ = admission.mapped();
    openWindow(cwAuthenWindow);
}

std::optional<Backend::Ticket> GameLink::redeem(const std::string& ticket) {
    // extract() takes the ticket out of the map, so it can be redeemed once.
    const auto found = backend_.tickets.extract(ticket);
    return found ? std::optional(found.mapped()) : std::nullopt;
}

std::optional<AccountId> GameLink::identify(const std::string& name, const std::string& password) {
    Accounts& accounts = backend_.accounts;
    if (password.empty()) {
        const auto ticket = redeem(name);
        if (!ticket) return accounts.holderOf(name);
        realm_ = findRealm(ticket->character.realm());  // a character is a guest wherever it jumps to
        return ticket->account;
    }
    // A sales channel vouches for its own players; there is none here to ask.
    const bool byChannel =
        backend_.web.parameters["authtype"].as(AuthType::authAccountCenter) != AuthType::authAccountCenter;
    return byChannel ? accounts.channelUser(password) : accounts.checkPassword(name, password);
}

void GameLink::logIn(const std::string& loginText) {
    const std::vector<std::string> fields = stringSplit(loginText, "/");
    // Any other number of fields leaves account_ empty, and the login is answered with an error.
    if (fields.size() == kLoginFields) account_ = identify(fields[0], fields[1]);

    const auto answer = SM_LoginAck::create();
    if (account_) {
        answer->setUniqueID(std::to_string(*account_));
        answer->setUserName(backend_.accounts.nameOf(*account_));
        answer->setJsonStr(Json::object({{"uid", answer->getUniqueID()}}).dump());
        answer->setLoginIP(backend_.addresses.host);
    } else {
        answer->setErrorCode(kRefused);
        openWindow(cwMessageBox, "登录验证失败，请重新登录");
    }
    send(ServerMsgID::SM_LOGIN_ACK, answer);
}

std::vector<Character> GameLink::characters() const {
    return backend_.accounts.charactersOf(*account_, realm_->id);
}

std::optional<Character> GameLink::characterNamed(const std::string& name) const {
    for (const Character& character : characters()) {
        if (character.name() == name) return character;
    }
    return std::nullopt;
}

void GameLink::sendCharacters() {
    std::vector<Character> list = characters();
    std::string text;
    for (const Character& each : list) {
        text += fmt::format("{}/{}/{}/{}#", each.name(), Attributes::levelOf(each), each.job(), each.sex());
    }
    const auto lastPlayed = std::ranges::max_element(
        list, {}, [](Character& character) { return character.section("visits")["last"].asReal(); });
    const auto answer = SM_QueryCharAck::create();
    // With two characters, the second played last, the text is two records, each closed by #, and
    // then the index 1. An empty list has no last played entry to point at, so no text is set.
    if (!list.empty()) answer->setCharInfo(text + std::to_string(lastPlayed - list.begin()));
    send(ServerMsgID::SM_DB_QUERYCHR_ACK, answer);
}

void GameLink::createCharacter(const std::string& creationText) {
    std::vector<std::string> fields = stringSplit(creationText, "/");
    // Makes all three fields exist when the text has fewer parts. A missing name is then empty,
    // which isUsableName() turns down.
    fields.resize(3);
    const int job = Json(fields[1]).asInt();
    const int sex = Json(fields[2]).asInt();
    if (job < toInt(Job::JOB_WARRIOR) || job > toInt(Job::JOB_TAOIST) || sex < toInt(Sex::MALE) ||
        sex > toInt(Sex::FEMALE) || !isUsableName(fields[0])) {
        return openWindow(cwMessageBox,
                          fmt::format("角色名最多{}个字，且不能含有空格或特殊符号", kLongestName));
    }
    // The limit holds for each realm apart, since characters() lists only those of the current
    // one.
    if (characters().size() >= kMostCharacters) return openWindow(cwMessageBox, "角色数量已达上限");

    const Json facts = Json::object({{"realm", realm_->id},
                                     {"name", fields[0]},
                                     {"job", job},
                                     {"sex", sex},
                                     {"createdAt", std::floor(backend_.now)}});
    if (!backend_.accounts.createCharacter(*account_, facts))
        return openWindow(cwMessageBox, "该角色名已被使用");
    sendCharacters();
}

void GameLink::enter(const Character& character) {
    // Stored before enter() runs, so session() already returns it during that call.
    session_ = std::make_unique<Session>(backend_, *this, *account_, character);
    session_->enter();
}

}  // namespace sandbox
