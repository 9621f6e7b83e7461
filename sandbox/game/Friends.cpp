/*
 * Keeps the player's friends and open requests, and lets the world's people come online, leave and
 * ask for friendship. The saved section holds only names, in the lists "friends", "online",
 * "requests" and "asked"; all else about a person is looked up by name whenever it is needed.
 * Client operations come in through operate, while onAdvance runs two timers, one for the comings
 * and goings and one for the askers. Lists and changes alike go out through answer.
 */
#include "sandbox/game/Friends.h"

#include "protocol/ItemEnums.h"
#include "protocol/ModuleID.h"
#include "protocol/functions/Social.h"
#include "sandbox/Backend.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Guild.h"
#include "sandbox/game/Session.h"
#include "sandbox/rules/Scenarios.h"
#include "sandbox/world/Units.h"

namespace sandbox {
namespace {

constexpr int kMostRecommended = 6;
// Seconds between two changes of who is online, drawn anew after each change.
constexpr int kSoonest = 25, kLatest = 50;
// An answer to a request that nobody made, or that was answered already, is told so.
constexpr const char* kNoSuchRequest = "该好友申请已失效";

bool has(const Json& list, const std::string& name) {
    for (const Json& each : list) {
        if (each.asText() == name) return true;
    }
    return false;
}

// The list is passed by value, yet the saved one changes, because copies of a Json share their
// contents.
void remove(Json list, const std::string& name) {
    // From the end, so that a removal does not shift entries that are still to be visited.
    // Repeated names all go.
    for (int i = list.size() - 1; i >= 0; --i) {
        if (list[i].asText() == name) list.removeAt(i);
    }
}

}  // namespace

Friends::Friends(Session& session) : Handler(session), state_(session.character().section("friends")) {
    on(ClientMsgID::CM_FRIEND_OP, &Friends::operate);
    on("MODULE_ID_FRIEND_OPER_EXT FUNC_TJHY", &Friends::recommend);
    on("MODULE_ID_FRIEND_OPER_EXT FUNC_SEND_PRESENT", &Friends::present);
    on("MODULE_ID_ROLE_INFO FUN_ROLE_BRIEF", &Friends::describe);
    on(events::kAskFriend, &Friends::askNow);
    // A character with saved lists keeps them; the scenario's lists only fill the first start.
    if (state_.has("friends")) return;
    // Cloned, since later changes to the friends would otherwise write into the scenario's own
    // table.
    state_.set("friends", table("friends").present() ? table("friends").clone() : Json::array());
    state_.set("online", table("online").present() ? table("online").clone() : Json::array());
    state_.set("requests", Json::array());
    state_.set("asked", Json::array());
}

void Friends::onEnter() {
    sendList();
    untilChange_ = session_.backend().random.between(kSoonest, kLatest);
    // Starts anew with each entry; at 0 nobody asks by the clock.
    untilAsking_ = table("askAfter").asReal();
}

void Friends::onAdvance(double seconds) {
    untilChange_ -= seconds;
    if (untilChange_ <= 0) {
        untilChange_ = session_.backend().random.between(kSoonest, kLatest);
        toggleSomeone();
    }
    // Zero or less means that the asking is off or done, so the timer fires once for each entry.
    if (untilAsking_ <= 0) return;
    untilAsking_ -= seconds;
    if (untilAsking_ <= 0) askNow({});
}

void Friends::askNow(const Json& request) {
    // A request that names someone lets just that person ask and leaves the timer running. Without
    // a name all askers of the table come, and the timer is stopped so that they don't come twice.
    if (!request.has("name")) untilAsking_ = 0;
    const Json askers = request.has("name") ? Json::array({request["name"]}) : table("askers");
    for (const Json& asker : askers) {
        const std::string name = asker.asText();
        // Names are never taken out of "asked", so a person who was ignored or deleted does not
        // ask again.
        if (isFriend(name) || has(state_["asked"], name) || person(name).absent()) continue;
        state_["asked"].push(name);
        state_["requests"].push(name);
        answer(FriendOpCode::FOP_REQ_ADD, name);
    }
}

bool Friends::isFriend(const std::string& name) {
    return has(state_["friends"], name);
}

void Friends::operate(const CM_FriendOp& request) {
    const std::string& name = request.getOpName();
    switch (request.getOpID()) {
        case FriendOpCode::FOP_FRIEND_LIST: return sendList();
        case FriendOpCode::FOP_REQADDFRIEND_LIST: {
            Json roles = Json::array();
            for (const Json& asker : state_["requests"]) roles.push(role(asker.asText()));
            return answer(FriendOpCode::FOP_REQADDFRIEND_LIST, session_.character().name(), roles);
        }
        // The tests run from the plainest refusal to the fullest list, and the player is told the
        // first that applies.
        case FriendOpCode::FOP_REQ_ADD:
            if (name == session_.character().name()) return session_.say("不能添加自己为好友");
            if (isFriend(name)) return session_.say("对方已经是你的好友了");
            if (person(name).absent()) return session_.say("该玩家不存在");
            if (!isOnline(name)) return session_.say("对方不在线，请稍后再试");
            if (static_cast<int>(state_["friends"].size()) >= table("most").asInt())
                return session_.say("好友数量已满");
            // The other side agrees at once; no request is left waiting.
            return befriend(name);
        case FriendOpCode::FOP_ADD_FRIEND:
            if (!has(state_["requests"], name)) return session_.say(kNoSuchRequest);
            // Removed before the answer, so a second reply to the same request is told that it has
            // lapsed.
            remove(state_["requests"], name);
            return befriend(name);
        case FriendOpCode::FOP_IGNORE_ADD:
            if (!has(state_["requests"], name)) return session_.say(kNoSuchRequest);
            remove(state_["requests"], name);
            return answer(FriendOpCode::FOP_IGNORE_ADD, name);
        case FriendOpCode::FOP_DEL_FRIEND:
            // Deleting someone who is no friend is passed over without a word.
            if (!isFriend(name)) return;
            remove(state_["friends"], name);
            answer(FriendOpCode::FOP_DEL_FRIEND, name);
            return session_.get<Units>().showFriendship(name, false);
        default: return;
    }
}

// Both a request of the player's own and one accepted from someone else end here. It tests nothing
// itself, neither the limit nor whether the name is known.
void Friends::befriend(const std::string& name) {
    state_["friends"].push(name);
    answer(FriendOpCode::FOP_ADD_FRIEND, name, Json::array({role(name)}));
    session_.get<Units>().showFriendship(name, true);
}

void Friends::recommend(const Json&) {
    Json list = Json::array();
    for (const Json& someone : table("people")) {
        const std::string name = someone["name"].asText();
        // The first six that qualify, in the order of the table; the rest are skipped.
        if (isFriend(name) || !someone["recommend"].asBool() || list.size() >= kMostRecommended) continue;
        // The guild comes from person and not from the table's entry, as the guilds have the last
        // word on it.
        list.push(Json::object({{"name", name},
                                {"level", someone["level"]},
                                {"fightscore", someone["fightscore"]},
                                {"guildname", person(name)["guild"].asText()},
                                {"job", someone["job"]},
                                {"sex", someone["sex"]}}));
    }
    session_.reply(ModuleID::MODULE_ID_FRIEND_OPER_EXT, FRIEND_EXT_FUNCID::FUNC_TJHY, list);
}

void Friends::describe(const Json& request) {
    const Json someone = person(request["name"].asText());
    if (someone.absent()) return session_.say("该玩家不存在");
    session_.reply(
        ModuleID::MODULE_ID_ROLE_INFO, BLACK_LIST_FUNCID::FUN_ROLE_BRIEF,
        Json::object({{"name", someone["name"]}, {"lv", someone["level"]}, {"job", someone["job"]}}));
}

void Friends::present(const Json& request) {
    const std::string name = request["targName"].asText();
    const int64_t recogID = request["itemRecogId"].asInt64();
    Bag& bag = session_.get<Bag>();
    const Json item = bag.items().records().findBy("RecogID", recogID);
    if (!isFriend(name) || !isOnline(name)) return session_.say("只能赠送给在线的好友");
    if (item.absent() ||
        !bag.templateOf(item["ItemID"].asInt()).checkCtrlFlag(CtrlFlag::ITEMFLAG_CAN_SENDFRIEND))
        return session_.say("该物品不能赠送");
    // Paid by RecogID, so one is taken from the very stack that the player chose.
    bag.take(Json::array({Json::object({{"recog", recogID}, {"count", 1}})}));
    session_.say("你将" + bag.templateOf(item["ItemID"].asInt()).getName() + "赠送给了" + name);
    session_.reply(ModuleID::MODULE_ID_FRIEND_OPER_EXT, FRIEND_EXT_FUNCID::FUNC_SEND_PRESENT, Json::object());
}

// The name is the player's own when a whole list is sent, and otherwise that of the person
// concerned.
void Friends::answer(FriendOpCode op, const std::string& name, const Json& roles, int result) {
    const auto message = SM_FriendOpResult::create();
    message->fill(Json::object(
        {{"OpID", static_cast<int>(op)}, {"TargName", name}, {"OpResult", result}, {"RoleInfoVec", roles}}));
    session_.send(ServerMsgID::SM_FRIEND_OP_RESULT, message);
}

void Friends::sendList() {
    Json roles = Json::array();
    for (const Json& name : state_["friends"]) roles.push(role(name.asText()));
    answer(FriendOpCode::FOP_FRIEND_LIST, session_.character().name(), roles);
}

// The world's players stay; someone else comes online or leaves.
void Friends::toggleSomeone() {
    std::vector<std::string> others;
    for (const Json& name : state_["friends"]) {
        if (!person(name.asText())["world"].asBool()) others.push_back(name.asText());
    }
    // With nobody to choose from, the range below would end at -1.
    if (others.empty()) return;
    const std::string name = others[static_cast<size_t>(
        session_.backend().random.between(0, static_cast<int>(others.size()) - 1))];
    // The new state is the opposite of the present one.
    const bool online = !isOnline(name);
    if (online) {
        state_["online"].push(name);
    } else {
        remove(state_["online"], name);
    }
    answer(FriendOpCode::FOP_UP_ONLINE, name, Json::array(), online ? kFriendOnline : kFriendOffline);
}

// Looks among the scenario's people first and then among the world's players, so a name in both is
// described by the scenario. An unknown or empty name gives an empty Json.
Json realmPerson(Session& session, const std::string& name) {
    if (name.empty()) return {};
    const Area* area = session.backend().content->scenarios.findArea("friends");
    if (const Json someone = area ? area->data["people"].findBy("name", name) : Json(); someone.present()) {
        // Cloned before "online" is set, so that the scenario's table stays as it is.
        Json known = someone.clone();
        known.set("online", someone["recommend"].asBool() || has(area->data["online"], name));
        return known;
    }
    for (const Json& player : worldTable(session, "players")) {
        if (player["name"].asText() != name) continue;
        // The "world" mark makes isOnline true for these players and keeps toggleSomeone away from
        // them.
        return Json::object({{"name", name},
                             {"level", player["level"]},
                             {"job", player["job"]},
                             {"sex", player["sex"]},
                             {"online", true},
                             {"world", true}});
    }
    return {};
}

// Whose guild someone is in is the guilds' to say.
Json asTheRealmKnows(Session& session, const Json& entry) {
    // Level, job and sex of the entry give way to what realmPerson knows. The guild named there,
    // or else in the entry, is only a claim that standingOf settles.
    Json someone = entry.clone();
    const std::string name = entry["name"].asText();
    const Json known = realmPerson(session, name);
    for (const char* fact : {"level", "job", "sex"}) {
        if (known.has(fact)) someone.set(fact, known[fact]);
    }
    const std::string claimed = (known.has("guild") ? known : entry)["guild"].asText();
    someone.set("guild", session.get<Guild>().standingOf(name, claimed).guild);
    return someone;
}

Json Friends::person(const std::string& name) {
    const Json someone = realmPerson(session_, name);
    // An unknown name stays absent, which the callers test for.
    return someone.present() ? asTheRealmKnows(session_, someone) : someone;
}

Json Friends::role(const std::string& name) {
    const Json someone = person(name);
    // A saved name that no table knows still gets a row, with 1 for sex, job and level.
    return Json::object({{"RoleName", name},
                         {"RoleSex", someone["sex"].asInt(1)},
                         {"RoleJob", someone["job"].asInt(1)},
                         {"RoleLevel", someone["level"].asInt(1)},
                         {"IsOnline", isOnline(name)}});
}

bool Friends::isOnline(const std::string& name) {
    const Json someone = person(name);
    // World players and recommended people count as online at all times; for the others the saved
    // list decides.
    return someone["world"].asBool() || someone["recommend"].asBool() || has(state_["online"], name);
}

Json Friends::table(std::string_view name) {
    const Area* area = session_.backend().content->scenarios.findArea("friends");
    // Without a friends area every table is absent, so the loops over it find nobody.
    return area ? area->data[name] : Json();
}

}  // namespace sandbox
