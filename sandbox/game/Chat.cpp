/*
 * Handles what the player says and fills the channels with lines from the scenario content. The
 * player's words go through say, which settles voice, command, whisper and channel in that order,
 * and leave through send. Without the player's doing, lines are replayed on entering, and chatter
 * speaks whenever the countdown in untilChatter_ runs out. Guild and team lines depend on the
 * names in the character's "texts" section, which Attributes::setText writes.
 */
#include "sandbox/game/Chat.h"

#include "protocol/functions/Social.h"
#include "sandbox/Backend.h"
#include "sandbox/game/Session.h"
#include "sandbox/rules/Scenarios.h"

namespace sandbox {
namespace {

// First character of a voice message. It is taken off before the text is examined and put back for
// sending.
constexpr char kVoiceMark = '\x04';
constexpr double kAnswerSeconds = 2;
// Bounds, in seconds, of the pause between two lines of chatter.
constexpr int kQuietest = 20, kBusiest = 40;
constexpr int kColorOfChat = 0;

struct Prefix {
    std::string_view text;
    TextMessageType type;
};
// No mark begins another, so at most one fits and their order does not matter.
constexpr Prefix kPrefixes[] = {{"!$", TextMessageType::MSGTYPE_HORN},
                                {"!~", TextMessageType::MSGTYPE_GUILD},
                                {"!!", TextMessageType::MSGTYPE_GROUP}};

// Takes off a single mark: "!~!!hi" becomes "!!hi".
std::string_view withoutPrefix(std::string_view text) {
    for (const Prefix& prefix : kPrefixes) {
        if (text.starts_with(prefix.text)) return text.substr(prefix.text.size());
    }
    return text;
}

}  // namespace

Chat::Chat(Session& session) : Handler(session) {
    on(ClientMsgID::CM_SAY, &Chat::say);
}

// On entering, what each channel said last, as in a busy world, then the welcome; then lines at random.
void Chat::onEnter() {
    for (const char* name : {"history", "greetings"}) {
        for (const Json& spoken : table(name)) {
            const auto type = spoken["type"].as<TextMessageType>();
            if (!reaches(type)) continue;
            send(type, spoken["name"].asText(), spoken["text"].asText(), spoken["rich"].asBool());
        }
    }
    untilChatter_ = session_.backend().random.between(kQuietest, kBusiest);
}

void Chat::onAdvance(double seconds) {
    untilChatter_ -= seconds;
    if (untilChatter_ > 0) return;
    // The wait starts afresh without what was left over, so a long step brings one line and not a
    // burst.
    untilChatter_ = session_.backend().random.between(kQuietest, kBusiest);
    chatter();
}

Json Chat::table(std::string_view name) {
    // A world without chat content, as the sandbox's own tests load, stays silent.
    if (!session_.backend().content->scenarios.findArea("chat")) return Json::array();
    return session_.evaluate(name, "chat");
}

Json Chat::line(std::string_view name) {
    const Json lines = table(name);
    // An empty list has no index to draw. The empty object tells chatter to stay silent.
    if (lines.empty()) return Json::object();
    return lines[session_.backend().random.between(0, lines.size() - 1)];
}

bool Chat::hasText(const char* name) {
    return !session_.character().section("texts")[name].asText().empty();
}

// What is said in a guild or a team reaches only its members.
bool Chat::reaches(TextMessageType type) {
    if (type == TextMessageType::MSGTYPE_GUILD) return hasText("STRVALUE_GUILDNAME");
    if (type == TextMessageType::MSGTYPE_GROUP) return hasText("STRVALUE_GROUPNAME");
    return true;
}

void Chat::send(TextMessageType type, const std::string& sender, const std::string& content, bool rich,
                bool voice, double delaySeconds) {
    const auto message = SM_TextMessage::create();
    message->setType(type);
    message->setColor(kColorOfChat);
    message->setMsgSender(sender);
    message->setMsgContent(content);
    message->setIsRichText(rich);
    message->setIsVoiceMsg(voice);
    session_.send(ServerMsgID::SM_TEXTMESSAGE, message, delaySeconds);
}

void Chat::say(const CM_Say& request) {
    const std::string& content = request.getMsgContent();
    const bool voice = !content.empty() && content.front() == kVoiceMark;
    std::string_view text = voice ? std::string_view(content).substr(1) : std::string_view(content);
    // A command is acknowledged but not carried out. A voice message is not taken for one.
    if (!voice && text.starts_with('@')) {
        return send(TextMessageType::MSGTYPE_SERVER, {},
                    "指令" + std::string(text) + "已收到，但此服务器未开放");
    }
    TextMessageType type = request.getMsgType();
    // Whispers leave before the prefixes are looked at, so a mark inside one stays as typed.
    if (type == TextMessageType::MSGTYPE_WHISPER || text.starts_with('/'))
        return whisper(std::string(text), voice);
    // A typed mark overrules the chosen channel: "!~hello" sent to the world goes to the guild as
    // "hello". The membership tests come after this, so they see the final channel.
    for (const Prefix& prefix : kPrefixes) {
        if (text.starts_with(prefix.text)) type = prefix.type;
    }
    if (type == TextMessageType::MSGTYPE_GUILD && !hasText("STRVALUE_GUILDNAME"))
        return session_.say("你还没有加入行会");
    if (type == TextMessageType::MSGTYPE_GROUP && !hasText("STRVALUE_GROUPNAME"))
        return session_.say("你还没有队伍");
    const std::string shown = voice ? std::string(1, kVoiceMark) + std::string(withoutPrefix(text))
                                    : std::string(withoutPrefix(text));
    // Tests the text without its voice mark, so a lone "!!" from a team member or an empty voice
    // message is dropped.
    if (withoutPrefix(text).empty()) return;
    send(type, session_.character().name(), shown, false, voice);
}

// "/name text": the player sees what was said, and a player of the world answers it.
void Chat::whisper(const std::string& text, bool voice) {
    const size_t blank = text.find(' ');
    // A blank at 1 would mean an empty name. In "/abc hello there" the blank is at 4, which gives
    // the name "abc" and the words "hello there".
    if (!text.starts_with('/') || blank == std::string::npos || blank == 1)
        return session_.say("私聊格式为：/名字 内容");
    const std::string target = text.substr(1, blank - 1);
    const std::string words = text.substr(blank + 1);
    const std::string self = session_.character().name();
    if (target == self) return session_.say("不能对自己私聊");
    const Json players = table("players");
    const Json player = players.findBy("name", target);
    if (player.absent()) return session_.say("玩家" + target + "不在线");
    // The length is given because a single char has no terminator.
    const std::string_view mark = voice ? std::string_view(&kVoiceMark, 1) : std::string_view();
    // A voice whisper keeps its whole text, "/name" included, behind the mark, while a written one
    // is reworded for display.
    send(TextMessageType::MSGTYPE_WHISPER, self,
         voice ? std::string(mark) + text : "对" + target + "说：" + words, false, voice);
    const Json answers = player["answers"];
    // A player without answers counts as online but says nothing back.
    if (answers.empty()) return;
    const Json answer = answers[session_.backend().random.between(0, answers.size() - 1)];
    // Goes out under the target's name, delayed so that it follows the player's own line.
    send(TextMessageType::MSGTYPE_WHISPER, target, answer.asText(), false, false, kAnswerSeconds);
}

// Someone speaks: by turns on each channel, now and then with an emoji, an item, a voice or a red packet.
void Chat::chatter() {
    static constexpr const char* kTables[] = {"world",  "nearby",    "guild", "system", "world",
                                              "voices", "smallHorn", "team",  "world",  "packets"};
    // lines_ moves on even if the table turns out empty, so an empty table costs its turn and does
    // not hold up the others. Ten turns make a round, and three of them name "world".
    const char* table = kTables[lines_++ % std::size(kTables)];
    // Outside a guild or a team, the turn goes to an open channel and is not lost.
    if (std::string_view(table) == "guild" && !hasText("STRVALUE_GUILDNAME")) table = "world";
    if (std::string_view(table) == "team" && !hasText("STRVALUE_GROUPNAME")) table = "nearby";
    const Json spoken = line(table);
    if (spoken.empty()) return;
    if (spoken.has("packet")) {
        Json packet = spoken["packet"].clone();
        // At second 1000 with lines_ at 13 this gives 10003. Ten lines in a row within one second
        // thus get different numbers. The packet is a clone, so the table's own entry stays as it
        // was.
        packet.set("bagid", static_cast<int64_t>(session_.backend().now) * 10 + lines_ % 10);
        return session_.reply(ModuleID::MODULE_ID_REDBAG, REDBAG_FUNCID::FUN_USE_REDBAG, packet);
    }
    std::string text = spoken["text"].asText();
    // For a voice line, voiceInfo replaces the text, behind the same mark that the player's voice
    // messages carry.
    if (spoken["voice"].asBool()) text = std::string(1, kVoiceMark) + spoken["voiceInfo"].dump();
    send(spoken["type"].as<TextMessageType>(), spoken["name"].asText(), text, spoken["rich"].asBool(),
         spoken["voice"].asBool());
}

}  // namespace sandbox
