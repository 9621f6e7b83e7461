/*
 * Checks how messages are framed for a byte stream: encodeFrame turns a number and an optional
 * message into bytes, and FrameDecoder takes bytes through feed and hands frames back through
 * next. The tests join several encoded frames, feed them in one or many pieces, and drain the
 * decoder until next is empty. Once a malformed frame has been met, failed is true and later bytes
 * yield nothing.
 */
#include "protocol/Frame.h"

#include <gtest/gtest.h>

#include "base/Error.h"
#include "protocol/messages/JsonFunction.h"
#include "protocol/messages/Login.h"

namespace {

using namespace std::string_literals;
using protocol::encodeFrame;
using protocol::FrameDecoder;

TEST(Frame, MatchesTheDocumentedExample) {
    const auto request = CM_SelectServer::create();
    request->setAreaID(100);
    // The length 4 counts the two bytes of the number, 0x0097, and the two of the body, but not
    // itself. The body is 100 doubled to 200 by the signed encoding, then split into seven-bit
    // groups: c8 01.
    EXPECT_EQ(encodeFrame(NetMsgID::CM_SELECT_SERVER, request.get()), "\0\0\0\x04\0\x97\xc8\x01"s);
}

TEST(Frame, ArrivesHoweverItIsCutAndUnknownNumbersAreSkipped) {
    const auto reply = SM_AckJsonFunction::create(ModuleID::MODULE_ID_SIGN, 3, "text");
    const std::string stream = encodeFrame(NetMsgID::SM_KICKOFF) +
                               encodeFrame(ServerMsgID{9999}, reply.get()) +
                               encodeFrame(NetMsgID::GAME_SERVER_CONNECTED) +
                               encodeFrame(NetMsgID::SM_ACK_JSONFUNCTION, reply.get());
    // Pieces run from single bytes to the whole stream, so a cut falls inside lengths, numbers and
    // bodies alike. The decoder must therefore keep an unfinished frame between feeds.
    for (size_t piece = 1; piece <= stream.size(); ++piece) {
        FrameDecoder<ServerMsgID> decoder;
        std::vector<protocol::Frame<ServerMsgID>> frames;
        for (size_t at = 0; at < stream.size(); at += piece) {
            decoder.feed(stream.substr(at, piece));
            while (auto frame = decoder.next()) frames.push_back(*frame);
        }
        // Four frames go in, but the second and third yield nothing, so the JSON reply must be the
        // one at index 1.
        ASSERT_EQ(frames.size(), 2u) << piece;
        EXPECT_EQ(frames[0].id, NetMsgID::SM_KICKOFF);
        EXPECT_EQ(frames[1].message.as<SM_AckJsonFunction>()->getJsonData(), "text");
    }
}

TEST(Frame, AFaultEndsTheLinkForGood) {
    const std::string faults[] = {
        "\0\x10\0\x01"s,                      // oversized: refused before its content arrives
        "\0\0\0\x01x"s,                       // too short to hold a number
        encodeFrame(NetMsgID::SM_LOGIN_ACK),  // the body is missing
    };
    for (const std::string& fault : faults) {
        FrameDecoder<ServerMsgID> decoder;
        // The valid frame shares a feed with the fault and must still come out before the failure
        // shows.
        decoder.feed(encodeFrame(NetMsgID::SM_KICKOFF) + fault);
        EXPECT_TRUE(decoder.next());
        EXPECT_FALSE(decoder.next());
        EXPECT_TRUE(decoder.failed());
        decoder.feed(encodeFrame(NetMsgID::SM_KICKOFF));
        EXPECT_FALSE(decoder.next());
    }
}

TEST(Frame, AnOversizedMessageIsNotSent) {
    const auto request = CM_ReqJsonFunction::create({}, {}, std::string(protocol::kMaxFrameBytes, 'x'));
    EXPECT_THROW(encodeFrame(NetMsgID::CM_REQ_JSONFUNCTION, request.get()), Error);
}

}  // namespace
