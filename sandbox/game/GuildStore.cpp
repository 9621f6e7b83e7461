/*
 * Moves pieces between the bag and the guild's warehouse by handing the request's identifiers to
 * the shared kStore rules, then writes a log line for each record that those calls hand back.
 * Putting, drawing and destroying stop with a hint when the membership section holds no guild
 * name, while listing answers without that check. Membership, power and log stand in one section
 * of the character, guildMembership.
 */
#include "sandbox/game/GuildStore.h"

#include <fmt/core.h>

#include "sandbox/game/Bag.h"
#include "sandbox/game/ScoredStore.h"
#include "sandbox/game/Session.h"

namespace sandbox {
namespace {

using enum ClientMsgID;

constexpr int kLogLines = 50;
const ScoredStore kStore{.store = "guild",
                         .score = IntValueType::INTVALUE_GUILD_STORAGE_SCORE,
                         .refused = "该物品不能存入行会仓库",
                         .full = "行会仓库已满"};

/// A name goes into the log's markup as text.
std::string plain(std::string text) {
    std::erase_if(text, [](char c) { return c == '<' || c == '>'; });
    return text;
}

}  // namespace

// The name and the piece lose their angle brackets before they enter the markup, so "a<b>" is
// shown as "ab"; the verb goes in as it is.
std::string storeLogLine(std::string_view who, std::string_view verb, std::string_view piece) {
    return fmt::format("<font color='0xFFE6C88C'>{}</font>{}了<font color='0xFF38D24A'>{}</font>",
                       plain(std::string(who)), verb, plain(std::string(piece)));
}

GuildStore::GuildStore(Session& session)
    : Handler(session), bag_(session.get<Bag>()), state_(session.character().section("guildMembership")) {
    on("CM_REQ_GUILDSTORE_LIST", &GuildStore::list);
    on(CM_REQ_GUILDSTORE_PUT, &GuildStore::put);
    on(CM_REQ_GUILDSTORE_DRAW, &GuildStore::draw);
    on(CM_REQ_GUILDSTORE_DESTROY, &GuildStore::destroy);
}

bool GuildStore::inGuild() {
    if (!state_["name"].asText().empty()) return true;
    session_.say("你还没有加入行会");
    return false;
}

void GuildStore::list(const Json&) {
    bag_.store("guild").sendAll();
}

void GuildStore::put(const CM_GuildStoreItems& request) {
    if (!inGuild()) return;
    for (const Json& record : kStore.put(session_, request.getRecogIDVec())) log("存入", record);
}

void GuildStore::draw(const CM_GuildStoreItems& request) {
    if (!inGuild()) return;
    for (const Json& record : kStore.draw(session_, request.getRecogIDVec())) log("取出", record);
}

void GuildStore::destroy(const CM_GuildStoreItems& request) {
    if (!inGuild()) return;
    const std::string power = state_["power"].asText();
    if (power != "CHIEF_POWER" && power != "MANAGER_POWER") return session_.say("只有会长和副会长可以销毁");
    ItemStore& store = bag_.store("guild");
    for (const int64_t recogID : request.getRecogIDVec()) {
        const Json record = store.find(recogID);
        // An identifier that the store does not hold is passed over, without a hint or a log line.
        if (record.absent()) continue;
        store.remove(record);
        log("销毁", record);
    }
}

// Newest first, in the colours of the log's markup.
void GuildStore::log(const std::string& verb, const Json& record) {
    if (!state_.has("log")) state_.set("log", Json::array());
    Json lines = state_["log"];
    Json kept = Json::array(
        {Json(storeLogLine(session_.character().name(), verb, bag_.describe(record)->getName()))});
    // The new line already counts, so with 50 old lines those at 0 to 48 follow it and the oldest
    // falls away.
    for (int i = 0; i < lines.size() && kept.size() < kLogLines; ++i) kept.push(lines[i]);
    state_.set("log", kept);
}

}  // namespace sandbox
