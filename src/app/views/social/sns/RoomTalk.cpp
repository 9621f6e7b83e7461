/*
 * Shows incoming team, guild and private messages in a bubble beside a button, and marks the
 * button when the chat window is hidden. setUp() builds the nodes, and onEnter() subscribes and
 * starts the idle clip. From then on each clip's end callback starts the next: fading in, showing,
 * fading out, idle. Only play() sets status_, so it stays empty without a bubble, and
 * showChatMessage() tests it before it draws or plays anything.
 */
#include "app/views/social/sns/RoomTalk.h"

#include "app/views/social/roleChat/ChatRow.h"
#include "app/views/social/roleChat/ChatView.h"
#include "engine/animation/Timeline.h"
#include "engine/layout/Layout.h"
#include "engine/services/Audio.h"
#include "protocol/messages/Social.h"

namespace {

constexpr int kTeamList = 4;
constexpr float kTextWidth = 250, kPadding = 6, kFontSize = 16;

ChatRowStyle bubbleStyle() {
    return {.width = kTextWidth,
            .fontSize = kFontSize,
            .blank = ChatRow::measureBlank(kFontSize),
            .colon = ":",
            .badgeGap = 4,
            .textGap = 4,
            .nameGap = 5};
}

}  // namespace

RoomTalk& RoomTalk::setUp(Node& button) {
    const auto talk = make<RoomTalk>();
    talk->setName("RoomTalk");
    // Held weakly, because the button owns this node as its child and a counted reference back
    // would keep both alive.
    talk->button_ = button;
    const Ref<Node> bubble = loadLayout("csb/Animation/zhuduiliaotian/zhuduiliaotian.csb");
    // Without this child the bubble is not attached and bubble_ stays null; the red dot and the
    // tap still work.
    if (Node* text = bubble->getChildByName("bubble")) {
        talk->txtLayout_ = text->getChildByName("mojie_liaotiankuang_1");
        bubble->setPosition({button.getContentSize().width, 0});
        button.addChild(bubble);
        talk->bubble_ = bubble;
    }
    talk->setTalkButtonHasNewStatus(false);
    button.onClick(talk->guarded(&RoomTalk::doAction_gotoTeamTalk));
    return button.addChild(talk);
}

void RoomTalk::onEnter() {
    onNet<SM_TextMessage>(NetMsgID::SM_TEXTMESSAGE, &RoomTalk::showChatMessage);
    if (bubble_ && txtLayout_) showTalk_idle();
}

// drawMessage() empties the text node before it adds a row, so the first child is the current one.
Node* RoomTalk::shownRow() const {
    const Ref<Node> text = txtLayout_.lock();
    return text && !text->getChildren().empty() ? text->getChildren().front().get() : nullptr;
}

void RoomTalk::showChatMessage(const SM_TextMessage& message) {
    using enum TextMessageType;
    const TextMessageType type = message.getType();
    if (type != MSGTYPE_GROUP && type != MSGTYPE_GUILD && type != MSGTYPE_WHISPER) return;
    // Comes before the status test, so the dot works without a bubble too. A message that arrives
    // with the chat open clears the dot; with no chat view it stays as it was.
    if (const ChatView* chat = ChatView::getInstance()) setTalkButtonHasNewStatus(!chat->isVisible());
    if (!status_) return;
    drawMessage(message);
    showTalk();
}

void RoomTalk::drawMessage(const SM_TextMessage& message) {
    const Ref<Node> text = txtLayout_.lock();
    if (!text) return;
    text->removeAllChildren();
    // The route is dereferenced without a test, which relies on showChatMessage() letting just
    // three message types through.
    const ChatChannel channel = routeOf(message.getType())->channel;
    const Ref<ChatRow> row = ChatRow::create(ChatRecord::copy(message, channel), bubbleStyle());
    if (!row) return;
    const float height = row->getContentSize().height;
    // A row 20 high gives a text node of 250 by 20 in a frame of 262 by 32, placed at (6, 16), so
    // its y is the middle of the frame.
    text->setContentSize({kTextWidth, height});
    text->getParent()->setContentSize({kTextWidth + 2 * kPadding, height + 2 * kPadding});
    text->setPosition({kPadding, kPadding + height / 2});
    row->setAnchorPoint({0, 0});
    row->setPosition({0, 0});
    text->addChild(row);
}

void RoomTalk::play(const char* clip, Status next, Callback<> ended, bool loop) {
    status_ = next;
    Timeline& timeline = bubble_->timeline();
    // The end callback is replaced before the new clip starts, so the previous clip's follow-up
    // cannot fire at the end of this one. The looping idle clip passes an empty callback, which
    // ends the chain until a message comes.
    timeline.setLastFrameCallFunc(std::move(ended));
    timeline.play(clip, loop);
}

// A new message fades in from idle, starts the showing again while it shows or fades out, and only changes
// the text while it fades in.
void RoomTalk::showTalk() {
    switch (*status_) {
        case Status::Idle: return play("animation02", Status::FadingIn, guarded(&RoomTalk::showTalk_normal));
        case Status::FadingIn: return;
        case Status::Showing:
        case Status::FadingOut: return showTalk_normal();
    }
}

void RoomTalk::showTalk_fadein() {
    play("animation02", Status::FadingIn, guarded(&RoomTalk::showTalk_normal));
}

void RoomTalk::showTalk_normal() {
    play("animation03", Status::Showing, guarded(&RoomTalk::showTalk_fadeout));
}

void RoomTalk::showTalk_fadeout() {
    play("animation04", Status::FadingOut, guarded(&RoomTalk::showTalk_idle));
}

void RoomTalk::showTalk_idle() {
    play("animation01", Status::Idle, {}, true);
    // Dropping the row makes shownRow() return null while idle.
    if (const Ref<Node> text = txtLayout_.lock()) text->removeAllChildren();
}

void RoomTalk::setTalkButtonHasNewStatus(bool show) {
    if (const Ref<Node> button = button_.lock()) {
        if (Node* dot = button->getChildByName("img_hasNew_1")) dot->setVisible(show);
    }
}

void RoomTalk::doAction_gotoTeamTalk() {
    setTalkButtonHasNewStatus(false);
    Audio::getInstance().playEffect("sound/112.mp3");
    if (ChatView* chat = ChatView::getInstance()) {
        chat->showWhichChatType(kTeamList);
        chat->setVisible(true);
    }
}
