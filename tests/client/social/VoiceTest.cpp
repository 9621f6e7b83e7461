/*
 * Follows voice messages from recording to playback: how they are encoded, drawn as bubbles,
 * recorded by holding a button, and played by a tap or automatically. A voice travels as ordinary
 * chat text, a byte of value 4 followed by an optional channel prefix and a JSON object with its
 * length and address. The tests push such texts as if from other players, look up the newest
 * bubble in a chat list and ask the voice service what is playing. Recording and playback run on
 * game time, so the waits decide which state is seen.
 */
#include "app/Features.h"
#include "app/views/social/roleChat/ChatView.h"
#include "app/views/social/voice/Mgr_Voice.h"
#include "app/views/social/voice/PopupDialog_Voice_Record.h"
#include "base/Text.h"
#include "core/platform/StandInVoice.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"
#include "tests/client/Fixtures.h"

namespace {

class Voice : public InGame {
protected:
    // The cast to a reference throws if another voice service is installed, so a test fails at
    // once instead of reading a wrong object.
    static StandInVoice& service() { return dynamic_cast<StandInVoice&>(VoiceSDK_Helper::getInstance()); }

    void openWindow() { tap("Panel_3"); }

    // The length in the message and the one inside the address are independent: the default of
    // 3000 is also sent with addresses that name another length.
    void voiceFrom(std::string_view type, const std::string& sender, std::string_view url,
                   int64_t ms = 3000) {
        push("SM_TEXTMESSAGE",
             Json::object({{"Type", type},
                           {"MsgSender", sender},
                           {"IsVoiceMsg", true},
                           {"MsgContent", "\x04" + Json::object({{"time", ms}, {"url", url}}).dump()}}));
    }

    // Gives null both for an empty list and for a last row that shows plain text, so callers
    // assert before they dereference it.
    static Node* newestBubble(int list) {
        auto& view = ChatView::getInstance()->find<ListView>("ListView_" + std::to_string(list));
        const auto items = view.getItems();
        return items.empty() ? nullptr : items.back()->tryFind("voice_bubble");
    }
};

TEST_F(Voice, AVoiceMessageCarriesItsPrefixUpToTheWhisperTargetsBlank) {
    const Json info = Json::object({{"time", 1200}, {"url", "voice:1:1200"}});
    const std::string json = info.dump();
    // A whisper keeps its target and drops the text after the blank, so "/Abc hi" becomes "/Abc ".
    // Without a blank one is added, because the JSON would otherwise run into the name; a channel
    // prefix such as "!$" gets none.
    EXPECT_EQ(Mgr_Voice::formatVoiceInfo("/Abc hi", info), "\x04/Abc " + json);
    EXPECT_EQ(Mgr_Voice::formatVoiceInfo("/Abc", info), "\x04/Abc " + json);
    EXPECT_EQ(Mgr_Voice::formatVoiceInfo("!$", info), "\x04!$" + json);
    EXPECT_EQ(Mgr_Voice::formatVoiceInfo("", info), "\x04" + json);
}

TEST_F(Voice, ABubbleGrowsWithItsVoice) {
    struct Case {
        int64_t ms;
        float width;
        const char* seconds;
    };
    // The width is 45 plus 85 times the share of 30 seconds: 2.4 s gives 45 + 6.8 = 51.8 and 30 s
    // the full 130. The label rounds to whole seconds, so 2.4 shows 2 and 2.5 shows 3.
    for (const Case& c : {Case{30000, 130, "30\""}, Case{2400, 45 + 85 * 2.4f / 30, "2\""},
                          Case{2500, 45 + 85 * 2.5f / 30, "3\""}}) {
        const Ref<Node> bubble = Mgr_Voice::createVoiceImage(
            Json::object({{"time", c.ms}, {"url", "voice:1:" + std::to_string(c.ms)}}), false, false, false);
        ASSERT_TRUE(bubble);
        EXPECT_NEAR(bubble->find("img_bg").getContentSize().width, c.width, 0.01) << c.ms;
        EXPECT_EQ(bubble->find<Label>("lab_time").getString(), c.seconds);
    }
    // Without an address there is nothing to play, so no bubble is made.
    EXPECT_FALSE(Mgr_Voice::createVoiceImage(Json::parse("{\"time\": 100}"), false, false, false));
}

TEST_F(Voice, AShortRecordingIsNotSentAndAFullOneIsSentAt27Seconds) {
    openWindow();
    forgetSent();
    press("btn_yy");
    wait(0.3);
    release();
    wait(0.5);
    EXPECT_TRUE(showsText("录音时间太短！"));
    EXPECT_TRUE(sent("CM_SAY").empty());

    wait(3);
    press("btn_yy");
    EXPECT_EQ(text("tips"), "手指上滑，取消发送");
    // A recording ends at 27 seconds. After 22.1 there are 4.9 left, which the tip rounds up to 5.
    wait(22.1);
    EXPECT_EQ(text("tips"), "剩余时间：5”");
    // This passes the 27 seconds with the button still held, so the message goes out without a
    // release.
    wait(5);
    ASSERT_EQ(sent("CM_SAY").size(), 1u);
    const std::string content = sent("CM_SAY")[0]["MsgContent"].asText();
    EXPECT_TRUE(content.starts_with("\x04{")) << content;
    // The time is in milliseconds; the whole division accepts anything from 27000 to 27999, since
    // the end falls on a frame and not on an exact instant.
    EXPECT_EQ(Json::parse(content.substr(1))["time"].asInt64() / 1000, 27);
    // The late release belongs to a recording that is already sent and must not send it twice.
    release();
    wait(1);
    EXPECT_EQ(sent("CM_SAY").size(), 1u);
}

TEST_F(Voice, SlidingOffTheButtonCancels) {
    openWindow();
    forgetSent();
    drag("btn_yy", {0, 200});
    wait(1);
    // The popup is hidden but still registered after the cancel, so its last tip can be read.
    auto* popup = Features::getInstance().find<PopupDialog_Voice_Record>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->find<Label>("tips").getString(), "手指松开，取消发送");
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(sent("CM_SAY").empty());
}

// Only addresses that the voice service gave out are played: never a path or a web page that a player sent.
TEST_F(Voice, OnlyTheServicesOwnAddressesPlay) {
    EXPECT_EQ(StandInVoice::clipLength("voice:12:3000"), 3000);
    // An address needs exactly the word voice, a numeric id and a length. The list breaks this by
    // another scheme, a bare path, a missing field, an extra field, an id that is no number, and
    // nothing at all.
    for (const char* foreign :
         {"http://example.invalid/a.amr", "/etc/passwd", "voice:1", "voice:1:2:3", "voice:x:1", ""})
        EXPECT_FALSE(StandInVoice::clipLength(foreign)) << foreign;

    openWindow();
    voiceFrom("MSGTYPE_SAY", "柳如烟", "file:///tmp/x.amr");
    ASSERT_TRUE(newestBubble(1));
    // The message still gets its bubble; the address is refused at the tap, and the player stays
    // idle.
    tap(*newestBubble(1));
    wait(0.2);
    EXPECT_EQ(service().playing(), "");
    voiceFrom("MSGTYPE_SAY", "柳如烟", "voice:9002:2500");
    tap(*newestBubble(1));
    wait(0.2);
    EXPECT_EQ(service().playing(), "voice:9002:2500");
    // With the 0.2 s before it this makes 3.2 s, longer than the clip's 2.5 s.
    wait(3);
    EXPECT_EQ(service().playing(), "") << "a clip plays for its length";
}

TEST_F(Voice, AutoPlayPlaysItsChannelsVoicesUntilABubbleIsTapped) {
    openWindow();
    tap("CheckBox_3");
    tap("checkBox_isAuto_3");
    wait(0.6);
    EXPECT_TRUE(showsText("开启本频道的语音自动播放功能！"));
    // A horn message does not belong to channel 3 and stays silent, while the guild message after
    // it does and plays.
    voiceFrom("MSGTYPE_HORN", "青衫客", "voice:7:1000");
    wait(0.2);
    EXPECT_EQ(service().playing(), "");
    voiceFrom("MSGTYPE_GUILD", "柳如烟", "voice:8:1000");
    wait(0.2);
    EXPECT_EQ(service().playing(), "voice:8:1000");

    // Tapping a bubble takes over from automatic play, which switches off for the channel and says
    // so.
    tap(*newestBubble(3));
    wait(0.6);
    EXPECT_EQ(ChatView::getInstance()->autoPlayList(), std::nullopt);
    EXPECT_TRUE(showsText("语音自动播放功能已关闭！"));
}

TEST_F(Voice, UnreadableVoiceShowsAsText) {
    push("SM_TEXTMESSAGE", Json::object({{"Type", "MSGTYPE_SAY"},
                                         {"MsgSender", "柳如烟"},
                                         {"IsVoiceMsg", true},
                                         {"MsgContent", "\x04{not json"}}));
    auto& view = ChatView::getInstance()->find<ListView>("ListView_1");
    // The row falls back to a plain label that still holds the text behind the marker byte, so
    // nothing the sender wrote is lost.
    const Ref<Node> row = view.getItems().back();
    EXPECT_FALSE(row->tryFind("voice_bubble"));
    EXPECT_NE(trim(row->find<Label>("lab_content").getString()).find("{not json"), std::string::npos);
}

}  // namespace
