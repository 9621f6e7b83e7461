/*
 * Checks that messages keep their values as they pass between JSON, objects and wire bytes, and
 * that bad input is refused in either direction. A sample message declared with the RECORD and
 * MESSAGE macros covers the field kinds; fill loads it from JSON, encode and decode carry it over
 * the wire, and toJson gives it back for comparison. The server's own message types are then
 * decoded from random bytes, and the last test looks at the parsed data that a JSON reply keeps
 * beside its text.
 */
#include "protocol/Message.h"

#include <gtest/gtest.h>

#include "base/Random.h"
#include "protocol/MessageFactory.h"
#include "protocol/Names.h"
#include "protocol/PlayerEnums.h"
#include "protocol/messages/JsonFunction.h"

// Not in the unnamed namespace, where the accessors that no test calls would be reported as unused.
namespace sample {

RECORD(Spot, (int, X), (int, Y));
RECORD(Member, (std::string, Name), (Job, Job), (Spot, Place));
MESSAGE(Badge, (int, Rank));
// Field order matters here: a blank message encodes to one byte a field, so
// RefusesImpossibleValues uses a field's index as its byte offset. Worn and Lost share a type so
// that one can be set and the other left null.
MESSAGE(Sample, (int, Small), (int64_t, Large), (bool, Flag), (double, Rate), (std::string, Text),
        (std::vector<int>, Numbers), (std::vector<Member>, Members), (Ref<Badge>, Worn), (Ref<Badge>, Lost));

}  // namespace sample

namespace {

using sample::Sample;

// The integers sit at the limits of their types, Text has a zero byte in its middle, and the
// second member is all defaults. Lost is left out, so the round trip matches only if toJson omits
// a null reference.
constexpr std::string_view kSample =
    R"({"Small":-2147483648,"Large":9223372036854775807,"Flag":true,"Rate":0.25,"Text":"云\u0000端",)"
    R"("Numbers":[0,-1,300],"Members":[{"Name":"甲","Job":2,"Place":{"X":3,"Y":-4}},)"
    R"({"Name":"","Job":0,"Place":{"X":0,"Y":0}}],"Worn":{"Rank":7}})";

Ref<Sample> filled() {
    Ref<Sample> message = Sample::create();
    EXPECT_TRUE(message->fill(Json::parse(kSample)));
    return message;
}

TEST(Message, EveryKindOfFieldSurvivesTheWire) {
    const Ref<Sample> received = Sample::create();
    // Bytes after the last known field must not make decode fail, which lets a message grow at its
    // end.
    ASSERT_TRUE(received->decode(filled()->encode() + "a later version's field"));
    EXPECT_EQ(received->toJson().dump(), Json::parse(kSample).dump());
    EXPECT_EQ(received->getMembers().at(0).getJob(), Job::JOB_WIZARD);
    EXPECT_EQ(received->getMembers().at(0).getPlace().getY(), -4) << "a record in a row";
    EXPECT_FALSE(received->getLost());
}

TEST(Message, RefusesEveryTruncation) {
    const std::string bytes = filled()->encode();
    // Even the cut that drops just the final byte must fail: a null Lost still takes one byte, so
    // no field may be missing.
    for (size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(Sample::create()->decode(bytes.substr(0, length))) << length;
    }
}

TEST(Message, RefusesImpossibleValues) {
    // Each case swaps one zero byte for a bad value. In the first, 0x10 shifted by 28 bits is
    // 2^32, one bit too many for an int. In the second, nine ff bytes fill 63 bits and the 02 sets
    // the 65th. Nine ff bytes and a 01 make 64 set bits, which is NaN when read as a double and an
    // enormous length when read before a text.
    const std::string blank = Sample::create()->encode();  // one zero byte for each field
    const struct {
        const char* fault;
        size_t field;
        std::string bytes;
    } cases[] = {
        {"an int of 33 bits", 0, "\x80\x80\x80\x80\x10"},
        {"a number of 65 bits", 1, std::string(9, '\xff') + "\x02"},
        {"a number that never ends", 1, std::string(20, '\x80')},
        {"a flag of 2", 2, "\x02"},
        {"not a number", 3, std::string(9, '\xff') + "\x01"},
        {"a text longer than memory", 4, std::string(9, '\xff') + "\x01"},
    };
    for (const auto& bad : cases) {
        EXPECT_FALSE(Sample::create()->decode(std::string(blank).replace(bad.field, 1, bad.bytes)))
            << bad.fault;
    }
}

TEST(Message, FillTakesNamesAndTablesAndKeepsTheRest) {
    const Ref<Sample> message = filled();
    // A table given for a text field is stored as its JSON text, and an enum may be given by name.
    // A list is replaced whole, so the two members become one, while Numbers and Worn are not
    // mentioned and stay.
    ASSERT_TRUE(message->fill(Json::parse(R"({"Text":{"a":[1]},"Members":[{"Job":"JOB_TAOIST"}]})")));
    EXPECT_EQ(message->getText(), R"({"a":[1]})");
    ASSERT_EQ(message->getMembers().size(), 1u);
    EXPECT_EQ(message->getMembers()[0].getJob(), Job::JOB_TAOIST);
    EXPECT_EQ(message->getNumbers().size(), 3u);
    EXPECT_EQ(message->getWorn()->getRank(), 7);
}

TEST(Message, FillNamesWhatDoesNotFit) {
    // The error names the innermost field at fault, without the path to it: a bad key inside Place
    // is reported just as Z. 4294967296 is 2^32, which does not fit an int.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Smal":1})", "no field Smal"},
        {R"({"Members":[{"Age":1}]})", "no field Age"},
        {R"({"Members":[{"Place":{"Z":1}}]})", "no field Z"},
        {R"({"Members":[{"Job":"JOB_BARD"}]})", "bad value for Job"},
        {R"({"Small":4294967296})", "bad value for Small"},
        {R"({"Numbers":5})", "bad value for Numbers"},
        {R"([1])", "bad value for the message"},
    };
    for (const auto& [record, expected] : cases) {
        std::string error;
        EXPECT_FALSE(Sample::create()->fill(Json::parse(record), &error)) << record;
        EXPECT_EQ(error, expected);
    }
}

TEST(Message, NoServerMessageIsUpsetByNoise) {
    // The fixed seed makes a failure repeat with the same bytes.
    Random random(1);
    for (const protocol::NamedValue& number : protocol::membersOf(nameTable(ServerMsgID{}))) {
        const auto id = static_cast<ServerMsgID>(number.value);
        if (isLinkEvent(id)) continue;
        for (int attempt = 0; attempt < 20; ++attempt) {
            // Mostly 0 and 1, so that decoding gets into lists and nested records.
            std::string bytes(200, '\0');
            for (char& byte : bytes)
                byte = static_cast<char>(random.between(0, random.unit() < 0.03 ? 255 : 1));
            const Ref<Message> message = protocol::createMessage(id);
            if (!message->decode(bytes)) continue;
            const Ref<Message> copy = protocol::createMessage(id);
            // Noise may hold spare bytes or longer forms of a number, so the second encoding is
            // compared with the first one and not with the noise.
            ASSERT_TRUE(copy->decode(message->encode())) << number.name;
            EXPECT_EQ(copy->encode(), message->encode()) << number.name;
        }
    }
}

TEST(JsonFunction, DataIsSharedAndFollowsTheText) {
    const auto reply = SM_AckJsonFunction::create(ModuleID::MODULE_ID_SIGN, 2, Json::object({{"curday", 4}}));
    const Json first = reply->data();
    EXPECT_EQ(first["curday"].asInt(), 4);
    // Repeated calls hand out the same parsed value instead of parsing the text again.
    EXPECT_TRUE(first.sharesWith(reply->data()));

    // Setting new text must drop the value parsed before; text that does not parse gives an absent
    // value, not the old one.
    reply->setJsonData("{broken");
    EXPECT_TRUE(reply->data().absent());
}

}  // namespace
