/*
 * Pairs readers of outside input with functions that make seed inputs, and lists the pairs in one
 * constant table that fuzzTargets() hands out. A reader parses its input and checks with require()
 * what must hold for the result; some readers also put the result in a scene with show(). Layouts,
 * archives, drops and action links may be refused; in the other readers, an exception from parsing
 * leaves the reader and so counts as a failure. The readers that step or draw use
 * Runtime::current() and shared singletons, so a Runtime has to exist before them.
 */
#include "tests/fuzz/Targets.h"

#include "app/models/MailCache.h"
#include "app/views/activities/helper/Activity_Helper.h"
#include "app/views/bosses/KuaFuZhan/WarResult.h"
#include "app/views/common/doll/AvatarString.h"
#include "app/views/common/items/PrizeCell.h"
#include "app/views/social/roleChat/ChatRow.h"
#include "app/views/social/sns/Model_SNS_Team.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "core/ActionLink.h"
#include "core/KeyWordFilter.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/render/OffScreen.h"
#include "engine/scene/Director.h"
#include "engine/services/FileUtils.h"
#include "engine/services/ZipArchive.h"
#include "engine/text/RichText.h"
#include "protocol/Frame.h"
#include "protocol/Members.h"
#include "protocol/MessageFactory.h"
#include "protocol/messages/Social.h"
#include "sandbox/web/UpdateService.h"
#include "startup/PatchList.h"
#include "startup/Version.h"

namespace {

// Each call stands outside the try blocks of the readers, so a broken promise travels out to
// whoever called the reader.
void require(bool kept, const char* promise) {
    if (!kept) throw std::logic_error(promise);
}

/// Lays the node out and draws it, in a scene that the next one replaces.
void show(const Ref<Node>& node) {
    // A fresh parent for each call, so that whatever node comes in is a child of the scene and
    // never the scene itself.
    const auto scene = make<Node>();
    scene->addChild(node);
    Director::getInstance().replaceScene(scene);
    Runtime::current().step();
    OffScreen::getInstance().drawToNothing();
}

/// The frames that the bytes hold, written again.
template <class Id>
std::string recode(std::string_view bytes, size_t pieceSize) {
    // One decoder serves the whole input, because a frame may begin in one piece and end in a
    // later one.
    protocol::FrameDecoder<Id> decoder;
    std::string frames;
    // The last piece may be shorter, as substr() stops at the end: 7 bytes cut by 3 give pieces of
    // 3, 3 and 1. A piece size of 0 is fine only for empty input, where the loop does not run;
    // otherwise it would never end.
    for (size_t at = 0; at < bytes.size(); at += pieceSize) {
        decoder.feed(bytes.substr(at, pieceSize));
        // One piece can complete several frames, so the decoder is drained before it is fed again.
        while (const auto frame = decoder.next())
            frames += protocol::encodeFrame(frame->id, frame->message.get());
    }
    // An unfinished frame at the end stays in the decoder and adds nothing here.
    return frames;
}

// Compares rewritten frames with each other and not with the input, since the input may end in
// bytes that form no whole frame. The first result is the reference: cutting the input into pieces
// of 3 must give the same, and so must reading the reference itself.
template <class Id>
void readFramesOf(std::string_view input) {
    const std::string frames = recode<Id>(input, input.size());
    require(recode<Id>(input, 3) == frames, "it does not matter how the bytes are cut");
    require(recode<Id>(frames, frames.size()) == frames, "what was written reads back the same");
}

// Nothing in the input tells which side sent it, so the same bytes are read with both sets of
// numbers.
void readFrames(std::string_view input) {
    readFramesOf<ServerMsgID>(input);
    readFramesOf<ClientMsgID>(input);
}

// Gives one frame for each ServerMsgID that has a message class, with the fields as
// createMessage() leaves them. Numbers without a class are skipped.
std::vector<std::string> blankFrames() {
    std::vector<std::string> frames;
    for (const protocol::NamedValue& number : protocol::membersOf(nameTable(ServerMsgID{}))) {
        const auto id = static_cast<ServerMsgID>(number.value);
        if (const auto message = protocol::createMessage(id))
            frames.push_back(protocol::encodeFrame(id, message.get()));
    }
    return frames;
}

// Uses the input twice: escaped, where no markup may survive and the text must come back
// unchanged, and then raw, where only parsing, layout and drawing are exercised and nothing is
// compared.
void readMarkup(std::string_view input) {
    const Markup escaped = Markup::parse(Markup::escape(input));
    require(escaped.links.empty() && escaped.plainText() == input, "escaped text stays as it is");
    show(make<RichText>(input, Size{200, 0}, 20));
}

// Between them the samples hold nested fonts, both kinds of quotes, two spellings of the line
// break, an entity, a link and an emoji.
std::vector<std::string> markupSamples() {
    return {
        R"(<font color="0xFF00FF00" size="24">青锋剑<font color='3'>+7</font></font></br>a b&lt;<br/>)",
        R"(看<link data="item:5" color="gold" linkcolor="0x00FF00" size="18" text="这里"/><emoji name="#001"/>)"};
}

void readLayout(std::string_view input) {
    try {
        // What is shown is the copy, so cloning is exercised along with parsing.
        show(parseLayout(input)->clone());
    } catch (const Error&) {
        // If parseLayout() throws, show() is not reached and neither is its step(), so the step is
        // taken here.
        Runtime::current().step();  // destroys what was built up to the fault
    }
}

// Each name that allFiles() lists has to be readable, since the result of read() is dereferenced
// at once.
std::vector<std::string> shippedLayouts() {
    std::vector<std::string> layouts;
    for (const std::string& file : LayoutLibrary::allFiles())
        layouts.push_back(*FileUtils::getInstance().read(file));
    return layouts;
}

// Follows the chain of patches from a fixed starting version. Each target is compared with the one
// before it and then becomes the new mark, so a chain that stands still or goes back fails even if
// all its versions are above the start.
void readPatchList(std::string_view input) {
    std::string reached = "1.0.1000";
    // The selection is made once, before `reached` moves; later changes to it only serve the check
    // below.
    for (const PatchEntry& patch : selectPatches(Json::parse(input), reached, "1.2.0")) {
        require(isNewerVersion(patch.targetVersion, reached), "each patch moves the version on");
        require(parseVersion(patch.version).has_value(), "only a version enters an address");
        reached = patch.targetVersion;
    }
}

// The entries are out of order on purpose of coverage: 1.0.1002 comes before 1.0.1001, the second
// has no targetVersion, and the third has neither a target nor assets and lies above the upper
// version that readPatchList() passes.
std::vector<std::string> patchLists() {
    return {R"([{"version": "1.0.1002", "targetVersion": "1.1.0", "assets": {"patch.zip": {}}},
                {"version": "1.0.1001", "assets": {"patch.zip": {"size": 1.5e3}}}, {"version": "2.0.0"}])"};
}

void readZip(std::string_view input) {
    const Disk::TemporaryFolder outer;
    try {
        // The target lies two levels down so that an entry climbing one or two levels still lands
        // where the listing below finds it. An entry `../x` would show up as `a/x`, which lacks
        // the prefix `a/b/`.
        unpackZip(input, outer.path() + "/a/b");
    } catch (const Error&) {
        // Refused, perhaps half way: what was written until then is still checked.
    }
    for (const std::string& name : Disk::list(outer.path()))
        require(name.starts_with("a/b/"), "nothing is written outside the folder");
}

// The first archive holds a repetitive file and an empty one. The name in the second goes down one
// level and up two, so on its way it steps above the folder it is unpacked into.
std::vector<std::string> archives() {
    return {sandbox::zipped({{"data/note.txt", std::string(300, 'a')}, {"b", ""}}),
            sandbox::zipped({{"a/../../b", "outside"}})};
}

/// The text before the first separator, as a record's name field.
std::string_view firstField(std::string_view text, char separator) {
    // Without a separator find() gives npos, the largest size_t, so the smaller value is the size
    // and the whole text is the field. A text that starts with the separator gives an empty field.
    return text.substr(0, std::min(text.find(separator), text.size()));
}

// Any text that is not empty has to give a holder, however broken its fields are; missing or bad
// fields may not turn it into a vacant post.
void readAvatar(std::string_view input) {
    const std::optional<AvatarString> holder = AvatarString::parse(input);
    require(holder.has_value() == !input.empty(), "only an empty text is a vacant post");
    if (!holder) return;
    require(holder->name == firstField(input, '|'), "the name is the first field");
    const FigureLook& look = holder->look;
    // Also catches a number too large for an int that wraps round to a negative one.
    for (const int part : {look.hair, look.dress, look.weapon, look.wing, look.extra1, look.extra2})
        require(part >= 0, "a part of the look is never negative");
}

// The last text has an empty name, a letter where a number belongs, a negative number and one
// beyond 32 bits.
std::vector<std::string> avatars() {
    return {"剑南春|1|3|1204|2101|5|0|0", "紫霞|0|2", "|x|-4|99999999999"};
}

void readTeams(std::string_view input) {
    const std::vector<std::string> texts = stringSplit(input, "\n");
    const std::vector<TeamMember> players = Model_SNS_Team::readNearbyPlayers(texts);
    // Comes before the loop because the loop indexes both lists with one counter. It also means
    // that a malformed text still yields a player instead of being dropped.
    require(players.size() == texts.size(), "each text is one player");
    for (size_t i = 0; i < texts.size(); ++i)
        require(players[i].name == firstField(texts[i], '|'), "the name is the first field");
}

std::vector<std::string> teams() {
    return {"林小白|45|2|听雪楼\n苏慕遮|60|1|", "||x|\n"};
}

/// A prize text read the ways the screens read it, and its cells drawn.
void readPrizes(std::string_view input) {
    const std::vector<Prize> prizes = Prize::parseText(input);
    // A text with n separators has at most n + 1 entries: `101:5:1|141:20|3005:1:0:4` has two, so
    // at most three prizes. Fewer are allowed, as entries may be left out.
    require(prizes.size() <= static_cast<size_t>(std::ranges::count(input, '|')) + 1, "one prize an entry");
    const std::vector<Prize> known = Prize::listFromText(input);
    require(known.size() <= prizes.size(), "the known prizes are among those read");
    const std::vector<Prize> ranked = WarResult::parsePrizes(input);
    const Json attachments = MailCache::attachmentsOf(std::string(input));
    require(attachments.isArray(), "a mail's attachments are a list");

    const auto row = make<Node>();
    row->setContentSize({400, 100});
    // Pointers spare copying the lists. At most four prizes of each are drawn, twelve cells in
    // all, so a long text does not make a single run slow.
    for (const std::vector<Prize>* list : {&prizes, &known, &ranked}) {
        for (const Prize& prize : std::span(*list).first(std::min<size_t>(list->size(), 4)))
            PrizeCell::showIn(row->add<Node>(), prize);
    }
    show(row);
}

// The later texts have a trailing separator, empty entries, entries of colons alone and an
// identifier beyond 32 bits.
std::vector<std::string> prizeTexts() {
    return {"101:5:1|141:20|3005:1:0:4", "1:2:3:4|", "|:|::|9999999999:1"};
}

void readDrop(std::string_view input) {
    const std::optional<Activity_Helper::Drop> drop = Activity_Helper::Drop::parse(input);
    if (!drop) return;
    require(drop->name == firstField(input, '|'), "the name is the first field");
    // A remainder is always smaller in size than kKeyColumns, so this also fails for a column
    // outside that range, whose key could not be turned back into its cell.
    require(drop->key() % Activity_Helper::Drop::kKeyColumns == drop->cell.x, "a key gives back its column");
}

std::vector<std::string> drops() {
    return {"玄铁重剑|3001|3001|5|102|88|30|风清扬|1002003|1", "石|x|||-1|-1"};
}

/// A chat line as the server sends it; its first byte chooses the kind, channel and flags.
void readChat(std::string_view input) {
    if (input.empty()) return;
    // The low four bits give the type, 0 to 15. Then 0x10 empties the sender, 0x20 marks rich
    // text, 0x40 marks voice and 0x80 makes a red bag. So 0x22 is type 2 as rich text, and 0x43 is
    // type 3 as voice.
    const auto flags = static_cast<unsigned char>(input.front());
    const std::string_view content = input.substr(1);
    const auto message = SM_TextMessage::create();
    message->setType(static_cast<TextMessageType>(flags % 16));
    message->setMsgSender(flags & 0x10 ? "" : "青衫客");
    message->setMsgContent(std::string(content));
    message->setIsRichText((flags & 0x20) != 0);
    message->setIsVoiceMsg((flags & 0x40) != 0);
    // Uses the whole byte, so the channel varies together with the other choices. Adding 1 gives 1
    // to kChatChannels, never 0.
    const auto channel = static_cast<ChatChannel>(1 + flags % kChatChannels);
    const ChatRecord record = ChatRecord::copy(*message, channel);
    // copy() can mark a record rich though the message was sent as plain. Its content then counts
    // as markup, in which a player's own text must not have become a link.
    if (!message->getIsRichText() && !message->getIsVoiceMsg() && record.rich)
        require(Markup::parse(record.content).links.empty(), "a plain line makes no link");

    const auto list = make<Node>();
    const ChatRowStyle style{.width = 300};
    if (flags & 0x80) {
        // Either kind of row may be refused with a null, and then the list is shown empty.
        // Replacing the text with the same content exercises the change of a row that already
        // exists.
        const Ref<ChatRow> packet = ChatRow::createRedBag(channel, "青衫客", 7, std::string(content), style);
        if (packet) packet->replaceRedBagText(std::string(content));
        if (packet) list->addChild(packet);
    } else if (const Ref<ChatRow> row = ChatRow::create(record, style)) {
        list->addChild(row);
    }
    show(list);
}

std::vector<std::string> chatLines() {
    // Fills the shared filter as a side effect. The fuzzer asks for the seeds before it runs any
    // input, so readChat() works with the words loaded.
    KeyWordFilter::getInstance().loadKeyWordInfo("data/config/FILTER.txt");
    return {"\x02有人组队打贼首黑风吗？#012#999",
            "\x22<font color='0xFFFF0000'>青锋剑</font><link data=\"item:5\" text=\"这里\"/>",
            "\x43\x04{\"time\": 3, \"url\": \"v/1.amr\"}",
            "\x82<font color=\"3\">帮主</font>发了一个红包，<link data=\"bag:7\" text=\"快来抢\"/>"};
}

void readActionLink(std::string_view input) {
    const std::optional<ActionLink> link = ActionLink::read(input);
    if (!link) return;
    require(input.starts_with(std::string(ActionLink::kPrefix) + link->keyword),
            "an action link has its prefix and keyword");
    // Cannot start past the end, because the check above has shown that the prefix and keyword are
    // there. If the keyword of `|action:,item406` is `item`, the rest is `406` and an id must be
    // present; with nothing left there must be none.
    const std::string_view rest = input.substr(ActionLink::kPrefix.size() + link->keyword.size());
    require(link->id.has_value() != rest.empty(), "only digits follow the keyword");
    require(std::ranges::all_of(rest, [](char digit) { return digit >= '0' && digit <= '9'; }),
            "an identifier is a whole number");
}

std::vector<std::string> actionLinks() {
    return {"|action:,draw", "|action:,item406", "|action:,item-1", "|action:,"};
}

void visitNumbers(const Json& value, int depth) {
    // Texts may convert to numbers too, so this asks the value itself and not its kind. The narrow
    // form must be clamped, not cut: 9223372036854775807 has to become 2147483647.
    if (const std::optional<int64_t> wide = value.toInt64()) {
        const std::optional<int> narrow = value.toInt();
        require(narrow.has_value(), "a number fits an int too, clamped");
        require(*narrow == std::clamp<int64_t>(*wide, INT32_MIN, INT32_MAX), "an int is the clamped number");
    }
    if (value.kind() == Json::Kind::Int)
        require(Json(value.asText()).toInt64() == value.toInt64(), "a whole number reads back from its text");
    (void)value.asBool();
    (void)value.toReal();
    // Bounds the recursion on deeply nested input. The root has depth 0; a table at depth 64 is
    // still checked itself, but its members are not visited.
    if (depth < 64 && value.isTable()) {
        for (const Json& member : value) visitNumbers(member, depth + 1);
    }
}

/// A reply's data, as the screens read their fields as numbers and texts.
void readJson(std::string_view input) {
    const Json value = Json::parse(input);
    visitNumbers(value, 0);
    const std::string written = value.dump();
    // Compares two written forms and not the input, whose spacing and spelling of numbers need not
    // survive.
    require(Json::parse(written).dump() == written, "what was written reads back the same");
}

// Includes numbers written as texts, an exponent, a null and the largest 64-bit integer.
std::vector<std::string> jsonTexts() {
    return {
        R"({"RankType": 5, "RankInfoVec": [{"RankIndex": 1, "CharName": "云游客", "RankValue": "900000"}]})",
        R"([{"name": "林小白", "level": 1e3, "career": -2.5, "gang": null, "ready": "0x1F"}, 9223372036854775807])"};
}

// A reader is reached only through its row here. The name is what follows `--target=` on the
// command line.
constexpr FuzzTarget kTargets[] = {{"frames", readFrames, blankFrames},
                                   {"markup", readMarkup, markupSamples},
                                   {"layouts", readLayout, shippedLayouts},
                                   {"patches", readPatchList, patchLists},
                                   {"zip", readZip, archives},
                                   {"avatars", readAvatar, avatars},
                                   {"teams", readTeams, teams},
                                   {"prizes", readPrizes, prizeTexts},
                                   {"drops", readDrop, drops},
                                   {"chat", readChat, chatLines},
                                   {"action-links", readActionLink, actionLinks},
                                   {"json", readJson, jsonTexts}};

}  // namespace

// The table has static storage, so the span and references to its entries stay valid for the whole
// run.
std::span<const FuzzTarget> fuzzTargets() {
    return kTargets;
}
