/*
 * Keeps the character's guild in one saved section and answers the client's guild requests from it
 * and from the "guild" content. Requests enter through operate, which hands each to a method that
 * changes the section; the answers then leave through reply, which adds the versions and the
 * player's power. Json values taken out of the section share its data, so a push or set on such a
 * local is already the saved change. A method that changes the member or applicant list raises
 * that list's version before it replies, and answerList sends a list only to a client whose
 * version differs.
 */
#include "sandbox/game/Guild.h"

#include <algorithm>

#include "base/Error.h"
#include "base/Text.h"
#include "protocol/Names.h"
#include "protocol/messages/Player.h"
#include "sandbox/game/Attributes.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Friends.h"
#include "sandbox/game/GuildStore.h"
#include "sandbox/game/Session.h"
#include "sandbox/rules/Expression.h"
#include "sandbox/rules/Scenarios.h"

namespace sandbox {
namespace {

using enum GuildOpCode;

// Guilds in one message of the paged list.
constexpr int kPage = 10;
// In rising rank, and used by index: 0 is a plain member, 1 a manager, 2 the chief.
constexpr const char* kTitles[] = {"GUILD_NORMAL_TITLEID", "GUILD_MANAGER_TITLEID", "GUILD_CHIEF_TITLEID"};

// Turns the title as the client shows it into its ID. Any other text gives the plain member's
// title. The result is one of the kTitles pointers, which changeTitle relies on.
const char* titleOf(std::string_view shown) {
    if (shown == "会长") return kTitles[2];
    if (shown == "副会长") return kTitles[1];
    return kTitles[0];
}

/// A member as the member list carries it.
Json memberOf(const Json& person, const char* title) {
    // A record without sex, job or level becomes a male warrior of level 1. The "offline" number
    // goes out as LastLoginDate, and impeach later reads it back as the seconds that the member
    // has been away.
    return Json::object({{"PlayerName", person["name"]},
                         {"Sex", person["sex"].asText("MALE")},
                         {"Job", person["job"].asText("JOB_WARRIOR")},
                         {"Level", person["level"].asInt(1)},
                         {"IsOnline", person["online"].asBool()},
                         {"LastLoginDate", person["offline"].asInt64()},
                         {"TitleID", title}});
}

/// A guild's record of someone, with the level, job and sex that the realm's one description of him says.
Json described(Session& session, const Json& entry) {
    // A clone, since the sets below would otherwise write into the content's own record.
    Json person = entry.clone();
    const Json known = realmPerson(session, entry["name"].asText());
    if (known.absent()) return person;
    person.set("level", known["level"]);
    // The realm gives job and sex as numbers, while memberOf reads them as text, so both become
    // enum names here.
    person.set("job", protocol::nameOf(known["job"].as<Job>()));
    person.set("sex", protocol::nameOf(known["sex"].as<Sex>()));
    // Being online overrides the record. For someone offline the record's own "online" and
    // "offline" stay, as they hold how long he has been away.
    if (known["online"].asBool()) {
        person.set("online", true);
        person.set("offline", 0);
    }
    return person;
}

// Fills a message by field names. Fields that the message does not accept raise an Error with its
// explanation, so that no half-filled reply is sent.
void fillOrThrow(Message& message, const Json& fields) {
    std::string error;
    if (!message.fill(fields, &error)) throw Error("sandbox: a guild reply " + error);
}

// Index of the first equal text in a list of plain strings, such as "applied", or -1.
int textAt(const Json& list, const std::string& text) {
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].asText() == text) return i;
    }
    return -1;
}

// Index of the first row with this PlayerName in a list of members or applicants, or -1.
int positionOf(const Json& list, const std::string& name) {
    for (int i = 0; i < list.size(); ++i) {
        if (list[i]["PlayerName"].asText() == name) return i;
    }
    return -1;
}

}  // namespace

// A missing "members" list marks a character whose guild state was never made, and only then are
// the lists, versions and possibly the advanced character's guild set up. The recruit conditions
// have a check of their own, so a saved section that has members but no conditions still gets
// them.
Guild::Guild(Session& session) : Handler(session), state_(session.character().section("guildMembership")) {
    if (!state_.has("members")) {
        // All three lists exist before leadOurGuild runs. It replaces the members and applicants,
        // and "applied" stays empty.
        for (const char* list : {"members", "applicants", "applied"}) state_.set(list, Json::array());
        state_.set("memberVersion", 1);
        state_.set("recruitVersion", 1);
        if (isTrue(session_.evaluate("advanced"))) leadOurGuild();
    }
    if (!state_.has("recruit")) {
        state_.set("recruit", Json::object({{"RecruitWarLevel", 30},
                                            {"RecruitWizLevel", 30},
                                            {"RecruitDaoLevel", 30},
                                            {"FightScore", 5000},
                                            {"AutoAgree", false}}));
    }
    on(ClientMsgID::CM_GUILD_OP, &Guild::operate);
    on("MODULE_ID_UI FUN_GUILD_FIREMASTER", &Guild::impeach);
}

// Does nothing for a character without a guild. Otherwise it brings the saved guild in line with
// the character before the client hears of it.
void Guild::onEnter() {
    if (state_["name"].asText().empty()) return;
    // The player's own row follows his level, which the guild was founded or given at before it was known.
    Json own = state_["members"].findBy("PlayerName", session_.character().name());
    const int level = session_.get<Attributes>().level();
    if (own.present() && own["Level"].asInt() != level) {
        own.set("Level", level);
        // Without a new version a client that holds the old list would be told that it is up to
        // date.
        bump("memberVersion");
    }
    // The warehouse's size is given only while it is zero, so a size that the character already
    // has is kept.
    Attributes& attributes = session_.get<Attributes>();
    if (attributes.value(IntValueType::INTVALUE_GUILD_STORAGE_SPACE) == 0)
        attributes.set(IntValueType::INTVALUE_GUILD_STORAGE_SPACE,
                       content("ourGuild")["storeCells"].asInt(50));
    sendPlayerGuildInfo();
}

// The advanced character starts as the chief of a full guild, with members and applicants of the file's.
void Guild::leadOurGuild() {
    // Without such a record the character simply starts with no guild.
    const Json ours = content("ourGuild");
    if (!ours.isObject()) return;
    state_.set("name", ours["name"]);
    state_.set("power", "CHIEF_POWER");
    const Character& character = session_.character();
    // The player's row comes first, here as in found. Nothing reorders the list later, and
    // removeMember counts on the player being at index 0.
    Json members = Json::array({memberOf(
        Json::object({{"name", character.name()}, {"level", session_.evaluate("level")}, {"online", true}}),
        kTitles[2])});
    for (const Json& entry : ours["members"])
        members.push(memberOf(described(session_, entry), entry["title"].asText(kTitles[0]).c_str()));
    state_.set("members", members);
    Json applicants = Json::array();
    for (const Json& entry : ours["applicants"]) {
        const Json person = described(session_, entry);
        // An applicant's row holds just name and level. settleApplicants finds the fuller record
        // again by name when he is accepted.
        applicants.push(Json::object({{"PlayerName", person["name"]}, {"Level", person["level"]}}));
    }
    state_.set("applicants", applicants);
    // The warehouse has been in use before the character took the lead: its log, newest first.
    Json log = Json::array();
    for (const Json& move : ours["storeLog"])
        log.push(Json(storeLogLine(move["name"].asText(), move["verb"].asText(), move["item"].asText())));
    state_.set("log", log);
    // Runs from the constructor and writes the name into the saved texts directly, where found
    // goes through Attributes.
    session_.character().section("texts").set("STRVALUE_GUILDNAME", ours["name"]);
}

// The first source that knows the name wins. Someone removed from the character's guild whose
// record still claims it gets no guild and TITLENAME_NONE, unless he leads another: he is not in
// the member list, and the claim equals `own`, so it is denied. A claim to a guild whose members
// are not kept here is believed, with the title of a member.
Guild::Standing Guild::standingOf(const std::string& name, const std::string& claimed) {
    const std::string own = state_["name"].asText();
    if (const Json member = state_["members"].findBy("PlayerName", name); member.present() && !own.empty()) {
        const std::string title = member["TitleID"].asText();
        return {own, title == kTitles[2]   ? GuildTitleName::TITLENAME_CHIEF
                     : title == kTitles[1] ? GuildTitleName::TITLENAME_MANAGER
                                           : GuildTitleName::TITLENAME_MEMBER};
    }
    // This comes after the character's own members, so someone who has joined them counts there
    // even if the content names him as a chief.
    const Json guilds = content("guilds");
    if (const Json led = guilds.findBy("chief", name); led.present())
        return {led["name"].asText(), GuildTitleName::TITLENAME_CHIEF};
    const Json ours = content("ourGuild");
    // The guild that the character left goes on without him, its other members with it.
    if (ours.isObject() && ours["name"].asText() != own && ours["members"].findBy("name", name).present())
        return {ours["name"].asText(), GuildTitleName::TITLENAME_MEMBER};
    // Only the guilds whose members are kept here can deny a claim to belong.
    if (claimed.empty() || claimed == own || (ours.isObject() && claimed == ours["name"].asText())) return {};
    return {claimed, GuildTitleName::TITLENAME_MEMBER};
}

// Found from the titles at each call, so it follows changeTitle and impeach at once. Empty when no
// row has the chief's title, as after leaving.
std::string Guild::chief() {
    for (const Json& member : state_["members"]) {
        if (member["TitleID"].asText() == kTitles[2]) return member["PlayerName"].asText();
    }
    return {};
}

// Evaluates a name of the "guild" area. Without that area the result is an empty array, over which
// the callers' loops do nothing.
Json Guild::content(std::string_view name) {
    // A world without guild content, as the sandbox's own tests load, has no other guilds.
    if (!session_.backend().content->scenarios.findArea("guild")) return Json::array();
    return session_.evaluate(name, "guild");
}

// The content text is a name, a "|" list of names or, for a change of title, a name and a title.
// An operation without a case of its own is acknowledged with RES_SUCCESS and changes nothing.
void Guild::operate(const CM_GuildOp& request) {
    const std::string& text = request.getContentStr();
    switch (request.getOpID()) {
        case GOP_GET_ALL_GUILD_INFO: return sendGuildList();
        case GOP_REQ_JOIN: return apply(text, true);
        case GOP_CANCEL_REQ: return apply(text, false);
        case GOP_CREAT_GUILD: return found();
        // No fields are needed, because reply puts both versions into every answer.
        case GOP_GET_VERSION_INFO: return reply(GOP_GET_VERSION_INFO);
        case GOP_GET_MEMBER: return answerList(request, true);
        case GOP_GET_RECRUIT: return answerList(request, false);
        case GOP_ADD_MEMBER_FROMREQ: return settleApplicants(text, true);
        case GOP_REFUSE_REQ: return settleApplicants(text, false);
        case GOP_MOVE_MEMBER: return changeTitle(text);
        case GOP_DEL_MEMBER: return removeMember(text);
        // The clone matters: reply sets OpID, Res, PowerLv and the versions on the object it is
        // given, and without it they would end up in the saved conditions.
        case GOP_QUERY_RECRUIT: return reply(GOP_QUERY_RECRUIT, state_["recruit"].clone());
        case GOP_MODIFY_RECRUIT: return setConditions(request);
        case GOP_GET_RESOURCE_LOG:
            return reply(GOP_GET_RESOURCE_LOG,
                         Json::object({{"LogVec", state_.has("log") ? state_["log"] : Json::array()}}));
        // Leaving and disbanding do the same here. Neither is answered through reply; leave sends
        // its own message.
        case GOP_LEAVE_GUILD:
        case GOP_REQ_DISBAND: return leave();
        default: return reply(request.getOpID());
    }
}

// Pages of ten, and an empty page that ends the series.
void Guild::sendGuildList() {
    const Json guilds = content("guilds");
    // With 23 guilds, `first` runs 0, 10, 20, 30 and the pages hold 10, 10, 3 and 0. The loop ends
    // after the empty page has been sent, so a realm without guilds still gets one message.
    for (int first = 0;; first += kPage) {
        Json page = Json::array();
        for (int i = first; i < std::min(first + kPage, guilds.size()); ++i) {
            const Json guild = guilds[i];
            const bool applied = textAt(state_["applied"], guild["name"].asText()) >= 0;
            // The character's own guild is as its member list has it.
            const bool ours = !state_["name"].asText().empty() && guild["name"] == state_["name"];
            page.push(
                Json::object({{"GuildName", guild["name"]},
                              {"ChiefName", ours ? Json(chief()) : guild["chief"]},
                              {"GuildMemberCnt", ours ? Json(state_["members"].size()) : guild["members"]},
                              {"LevelMemberCnt", guild["capacity"]},
                              {"Param", applied ? "applyed" : "unApplyed"}}));
        }
        reply(GOP_GET_ALL_GUILD_INFO, Json::object({{"GuildInfoVec", page}}));
        if (page.empty()) return;
    }
}

// One answer a guild, for one name or a "|" list.
void Guild::apply(const std::string& names, bool applying) {
    // Only records which guilds the player has applied to, which the guild list shows; nothing
    // here makes him a member. `applied` shares the saved list, so push and removeAt are kept.
    Json applied = state_["applied"];
    for (const std::string& name : stringSplit(names, "|")) {
        // Empty parts and unknown guilds are passed over without an answer.
        if (name.empty() || content("guilds").findBy("name", name).absent()) continue;
        const int at = textAt(applied, name);
        // A second application to the same guild adds no duplicate, yet is answered like the
        // first.
        if (applying && at < 0) applied.push(name);
        if (!applying && at >= 0) applied.removeAt(at);
        reply(applying ? GOP_REQ_JOIN : GOP_CANCEL_REQ, Json::object({{"OpStr", name}}));
    }
}

// The founder leads a guild of a name of the server's, and players of the world soon ask to join.
void Guild::found() {
    // A character in a guild must leave it before founding another.
    if (!state_["name"].asText().empty())
        return reply(GOP_CREAT_GUILD, Json::object({{"Res", "RES_FAILED"}}));
    const std::string name = content("founded").asText("凌云阁");
    state_.set("name", name);
    state_.set("power", "CHIEF_POWER");
    // Founding drops the applications that were still open.
    state_.set("applied", Json::array());
    const Character& character = session_.character();
    Json members = Json::array({memberOf(
        Json::object({{"name", character.name()}, {"level", session_.evaluate("level")}, {"online", true}}),
        kTitles[2])});
    state_.set("members", members);
    Json applicants = Json::array();
    for (const Json& entry : content("applicants")) {
        const Json person = described(session_, entry);
        applicants.push(Json::object({{"PlayerName", person["name"]}, {"Level", person["level"]}}));
    }
    state_.set("applicants", applicants);
    // Raised before the reply, which carries the versions, so the client learns from it that both
    // its lists are out of date.
    bump("memberVersion");
    bump("recruitVersion");
    reply(GOP_CREAT_GUILD, Json::object({{"Res", "RES_SUCCESS"}}));
    // The guild's name, the warehouse's size and the guild info follow the successful answer.
    session_.get<Attributes>().setText(StrValueChangeType::STRVALUE_GUILDNAME, name);
    session_.get<Attributes>().set(IntValueType::INTVALUE_GUILD_STORAGE_SPACE,
                                   content("storeCells").asInt(50));
    sendPlayerGuildInfo();
}

// The list itself only when the client's version is not the server's.
void Guild::answerList(const CM_GuildOp& request, bool members) {
    // One flag picks the version, the saved list and the reply's field, which have to stay in
    // step.
    const char* version = members ? "memberVersion" : "recruitVersion";
    if (state_["name"].asText().empty())
        return reply(request.getOpID(), Json::object({{"Res", "RES_FAILED"}}));
    // Param is the version that the client holds. With memberVersion at 4, a request with 4 gets
    // RES_SAME_VERSION and no list, and one with 3 gets the whole list. The test is for equality,
    // not for being older.
    if (request.getParam() == state_[version].asInt()) {
        return reply(request.getOpID(), Json::object({{"Res", "RES_SAME_VERSION"}}));
    }
    reply(request.getOpID(), Json::object({{"Res", "RES_SUCCESS"},
                                           {members ? "GuildMemberInfoVec" : "RecruitPlayerInfoVec",
                                            state_[members ? "members" : "applicants"]}}));
}

// Accepts or refuses each name of a "|" list. A name that is not among the applicants is skipped,
// which also covers one that occurs twice, since its row is gone by then. The reply repeats the
// names as they came.
void Guild::settleApplicants(const std::string& names, bool accepting) {
    Json applicants = state_["applicants"];
    Json members = state_["members"];
    for (const std::string& name : stringSplit(names, "|")) {
        const int at = positionOf(applicants, name);
        if (at < 0) continue;
        if (accepting) {
            // The applicant may come from the list for a founded guild or from that of the
            // advanced character's. If neither has him, a record of just his name goes on, which
            // `described` and the defaults of memberOf complete.
            Json entry = content("applicants").findBy("name", name);
            if (entry.absent()) entry = content("ourGuild")["applicants"].findBy("name", name);
            members.push(memberOf(
                described(session_, entry.present() ? entry : Json::object({{"name", name}})), kTitles[0]));
        }
        applicants.removeAt(at);
    }
    // One step for the whole request is enough, however many names it held, as clients only
    // compare for equality. Refusing leaves the members as they were, so their version stays.
    if (accepting) bump("memberVersion");
    bump("recruitVersion");
    reply(accepting ? GOP_ADD_MEMBER_FROMREQ : GOP_REFUSE_REQ, Json::object({{"OpStr", names}}));
}

// What the conditions were set to is what the next query shows.
void Guild::setConditions(const CM_GuildOp& request) {
    // A request without conditions leaves the saved ones unchanged and is still answered.
    if (const Ref<CM_GuildApplyCondition>& conditions = request.getContentExStrWithGuildOpExInfo()) {
        state_.set("recruit", Json::object({{"RecruitWarLevel", conditions->getWarLv()},
                                            {"RecruitWizLevel", conditions->getWizLv()},
                                            {"RecruitDaoLevel", conditions->getDaoLv()},
                                            {"FightScore", conditions->getFightScore()},
                                            {"AutoAgree", conditions->getIsAutoAgree()}}));
    }
    reply(GOP_MODIFY_RECRUIT);
}

// Handing the chief's title over makes the player a plain member.
void Guild::changeTitle(const std::string& content) {
    // The text is "name|title", so a title of 副会长 gives that member GUILD_MANAGER_TITLEID.
    // Anything but two parts, or a name not in the list, changes nothing. The parameter hides the
    // method `content` in here.
    const std::vector<std::string> parts = stringSplit(content, "|");
    Json members = state_["members"];
    const int at = parts.size() == 2 ? positionOf(members, parts[0]) : -1;
    if (at >= 0) {
        const char* title = titleOf(parts[1]);
        const int own = positionOf(members, session_.character().name());
        // Compares pointers, which works because titleOf returns the elements of kTitles
        // themselves. The test of `own` against `at` keeps a chief who names himself from losing
        // his power while his row keeps the title.
        if (title == kTitles[2] && own >= 0 && own != at) {
            members[own].set("TitleID", kTitles[0]);
            setPower("NORMAL_POWER");
        }
        members[at].set("TitleID", title);
        bump("memberVersion");
    }
    reply(GOP_MOVE_MEMBER);
}

// A member takes the chief's title from a chief who has stayed away for the settings' time, when his VIP
// level or his level allows it.
void Guild::impeach(const Json&) {
    // The checks run in order: the player must be a member other than the chief, the chief away
    // long enough, and the player's VIP level or level high enough. The first that fails is the
    // one he is told of.
    Json members = state_["members"];
    const int own = positionOf(members, session_.character().name());
    int chief = -1;
    for (int i = 0; i < members.size(); ++i) {
        if (members[i]["TitleID"].asText() == kTitles[2]) chief = i;
    }
    if (own < 0 || chief < 0 || chief == own) return session_.say("你不能弹劾会长");
    const Json settings = content("impeachment");
    const Json chiefRow = members[chief];
    // An online chief counts as away for 0 seconds. With an offlinesec of 1000, a chief at 999 is
    // still protected and one at 1000 is not.
    const int64_t away = chiefRow["IsOnline"].asBool() ? 0 : chiefRow["LastLoginDate"].asInt64();
    // Either limit is enough alone. One that the settings leave out allows nobody, and without
    // both no one may impeach.
    const bool allowed =
        (settings.has("viplv") && session_.evaluate("vip").asInt() >= settings["viplv"].asInt()) ||
        (settings.has("needlv") && session_.evaluate("level").asInt() >= settings["needlv"].asInt());
    if (!settings.has("offlinesec") || away < settings["offlinesec"].asInt64())
        return session_.say("会长离线时间不足，不能弹劾");
    if (!allowed) return session_.say("你的等级不足，不能弹劾会长");
    members[chief].set("TitleID", kTitles[0]);
    members[own].set("TitleID", kTitles[2]);
    bump("memberVersion");
    setPower("CHIEF_POWER");
    session_.say("弹劾成功，你已成为会长");
}

// Saves the player's power and tells the client at once, apart from any reply.
void Guild::setPower(const char* power) {
    state_.set("power", power);
    sendPlayerGuildInfo();
}

void Guild::removeMember(const std::string& name) {
    Json members = state_["members"];
    const int at = positionOf(members, name);
    // Excludes both -1, an unknown name, and 0, the player's own row. He goes by way of leave
    // instead.
    if (at > 0) {
        members.removeAt(at);
        bump("memberVersion");
    }
    reply(GOP_DEL_MEMBER);
}

void Guild::leave() {
    if (state_["name"].asText().empty()) return;
    state_.set("name", "");
    state_.set("power", "INVALID_POWER");
    // The lists are emptied, not removed: a missing "members" would make the constructor set the
    // character up anew and might hand him the first guild again.
    state_.set("members", Json::array());
    state_.set("applicants", Json::array());
    // The versions go on counting across guilds, so a list kept from this guild never matches the
    // next one's.
    bump("memberVersion");
    bump("recruitVersion");
    session_.send(ServerMsgID::SM_LEAVE_GUILD);
    // The warehouse is the guild's, and stays with it.
    ItemStore& store = session_.get<Bag>().store("guild");
    while (!store.records().empty()) store.remove(store.records()[0]);
    session_.get<Attributes>().set(IntValueType::INTVALUE_GUILD_STORAGE_SPACE, 0);
    session_.get<Attributes>().setText(StrValueChangeType::STRVALUE_GUILDNAME, "");
}

// Tells the client the guild's name, its capacity, 50 unless the content says otherwise, and the
// player's power.
void Guild::sendPlayerGuildInfo() {
    const auto info = SM_PlayerGuildInfo::create();
    Json fields = Json::object({{"GuildName", state_["name"]},
                                {"LevelMemberCount", content("capacity").asInt(50)},
                                {"PowerLv", state_["power"]}});
    fillOrThrow(*info, fields);
    session_.send(ServerMsgID::SM_PLAYER_GUILD_INFO, info);
}

// Every reply carries the versions and the player's power.
void Guild::reply(GuildOpCode op, Json fields) {
    // Res is success unless the caller has set it, as the refusals do. The sets write into the
    // caller's object, so a saved one must be cloned first.
    fields.set("OpID", Json(protocol::nameOf(op)));
    if (!fields.has("Res")) fields.set("Res", "RES_SUCCESS");
    fields.set("PowerLv", state_["power"].asText("INVALID_POWER"));
    fields.set("GuildVersionInfo", Json::object({{"MemberVersion", state_["memberVersion"]},
                                                 {"RecruitVersion", state_["recruitVersion"]}}));
    const auto message = SM_GuildOpResult::create();
    fillOrThrow(*message, fields);
    session_.send(ServerMsgID::SM_GUILD_OP_RESULT, message);
}

// Takes the key of a version, "memberVersion" or "recruitVersion", and adds one.
void Guild::bump(const char* version) {
    state_.set(version, state_[version].asInt() + 1);
}

}  // namespace sandbox
