#include "tests/fuzz/Targets.h"

#include "base/Runtime.h"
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
#include "sandbox/web/UpdateService.h"
#include "startup/PatchList.h"
#include "startup/Version.h"

namespace {

void require(bool kept, const char* promise) {
    if (!kept) throw std::logic_error(promise);
}

/// Lays the node out and draws it, in a scene that the next one replaces.
void show(const Ref<Node>& node) {
    const auto scene = make<Node>();
    scene->addChild(node);
    Director::getInstance().replaceScene(scene);
    Runtime::current().step();
    OffScreen::getInstance().drawToNothing();
}

/// The frames that the bytes hold, written again.
template <class Id>
std::string recode(std::string_view bytes, size_t pieceSize) {
    protocol::FrameDecoder<Id> decoder;
    std::string frames;
    for (size_t at = 0; at < bytes.size(); at += pieceSize) {
        decoder.feed(bytes.substr(at, pieceSize));
        while (const auto frame = decoder.next())
            frames += protocol::encodeFrame(frame->id, frame->message.get());
    }
    return frames;
}

template <class Id>
void readFramesOf(std::string_view input) {
    const std::string frames = recode<Id>(input, input.size());
    require(recode<Id>(input, 3) == frames, "it does not matter how the bytes are cut");
    require(recode<Id>(frames, frames.size()) == frames, "what was written reads back the same");
}

void readFrames(std::string_view input) {
    readFramesOf<ServerMsgID>(input);
    readFramesOf<ClientMsgID>(input);
}

std::vector<std::string> blankFrames() {
    std::vector<std::string> frames;
    for (const protocol::NamedValue& number : protocol::membersOf(nameTable(ServerMsgID{}))) {
        const auto id = static_cast<ServerMsgID>(number.value);
        if (const auto message = protocol::createMessage(id))
            frames.push_back(protocol::encodeFrame(id, message.get()));
    }
    return frames;
}

void readMarkup(std::string_view input) {
    const Markup escaped = Markup::parse(Markup::escape(input));
    require(escaped.links.empty() && escaped.plainText() == input, "escaped text stays as it is");
    show(make<RichText>(input, Size{200, 0}, 20));
}

std::vector<std::string> markupSamples() {
    return {
        R"(<font color="0xFF00FF00" size="24">青锋剑<font color='3'>+7</font></font></br>a b&lt;<br/>)",
        R"(看<link data="item:5" color="gold" linkcolor="0x00FF00" size="18" text="这里"/><emoji name="#001"/>)"};
}

void readLayout(std::string_view input) {
    try {
        show(parseLayout(input)->clone());
    } catch (const Error&) {
        Runtime::current().step();  // destroys what was built up to the fault
    }
}

std::vector<std::string> shippedLayouts() {
    std::vector<std::string> layouts;
    for (const std::string& file : LayoutLibrary::allFiles())
        layouts.push_back(*FileUtils::getInstance().read(file));
    return layouts;
}

void readPatchList(std::string_view input) {
    std::string reached = "1.0.1000";
    for (const PatchEntry& patch : selectPatches(Json::parse(input), reached, "1.2.0")) {
        require(isNewerVersion(patch.targetVersion, reached), "each patch moves the version on");
        require(parseVersion(patch.version).has_value(), "only a version enters an address");
        reached = patch.targetVersion;
    }
}

std::vector<std::string> patchLists() {
    return {R"([{"version": "1.0.1002", "targetVersion": "1.1.0", "assets": {"patch.zip": {}}},
                {"version": "1.0.1001", "assets": {"patch.zip": {"size": 1.5e3}}}, {"version": "2.0.0"}])"};
}

void readZip(std::string_view input) {
    const Disk::TemporaryFolder outer;
    try {
        unpackZip(input, outer.path() + "/a/b");
    } catch (const Error&) {
        // Refused, perhaps half way: what was written until then is still checked.
    }
    for (const std::string& name : Disk::list(outer.path()))
        require(name.starts_with("a/b/"), "nothing is written outside the folder");
}

std::vector<std::string> archives() {
    return {sandbox::zipped({{"data/note.txt", std::string(300, 'a')}, {"b", ""}}),
            sandbox::zipped({{"a/../../b", "outside"}})};
}

constexpr FuzzTarget kTargets[] = {{"frames", readFrames, blankFrames},
                                   {"markup", readMarkup, markupSamples},
                                   {"layouts", readLayout, shippedLayouts},
                                   {"patches", readPatchList, patchLists},
                                   {"zip", readZip, archives}};

}  // namespace

std::span<const FuzzTarget> fuzzTargets() {
    return kTargets;
}
