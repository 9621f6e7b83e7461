/*
 * Runs the chat strip: incoming texts are routed, filtered, recorded and drawn as rows, with the
 * newest at the bottom. Red packets arrive as game-server replies and become rows without a
 * record. Both kinds end in removeMsgOverH, which keeps chatMsgTb_ in step with the rows on
 * screen. A private text from a sender who isn't blocked also raises a bubble, and a tap on it
 * asks for the private chat with that sender. The small widgets around the rows are separate
 * children, some of them reached by name.
 */
#include "app/views/social/roleChat/ChatMsgView.h"

#include "app/Const.h"
#include "app/Features.h"
#include "app/views/common/Placing.h"
#include "app/views/social/roleChat/ChatView.h"
#include "app/views/social/roleChat/strip/BagTips.h"
#include "app/views/social/roleChat/strip/HotActivityIcons.h"
#include "app/views/social/roleChat/strip/HpMpOrbs.h"
#include "app/views/social/roleChat/strip/PotionBubble.h"
#include "app/views/social/roleChat/strip/RedBagButton.h"
#include "app/views/social/roleChat/strip/StripButtons.h"
#include "app/views/social/roleChat/strip/StripNotice.h"
#include "core/AudioManager.h"
#include "protocol/SocialEnums.h"
#include "protocol/functions/Social.h"
#include "protocol/messages/Local.h"
#include "protocol/messages/Social.h"

// Gives null also for a strip that is registered but not running, so the static calls below then
// do nothing.
ChatMsgView* ChatMsgView::getInstance() {
    ChatMsgView* strip = Features::getInstance().find<ChatMsgView>();
    return strip && strip->isRunning() ? strip : nullptr;
}

void ChatMsgView::showLessRecoveryInfo(const Json& text) {
    if (ChatMsgView* strip = getInstance()) strip->find<PotionBubble>("widget_potion").show(text.asText());
}

void ChatMsgView::CheckFullBag() {
    if (ChatMsgView* strip = getInstance()) strip->find<BagTips>("widget_bagTips").doAction_checkFullBag();
}

void ChatMsgView::openRedBag() {
    if (ChatMsgView* strip = getInstance()) strip->find<RedBagButton>("widget_redBag").open();
}

void ChatMsgView::onEnter() {
    // From here getInstance can find this strip through Features.
    Features::getInstance().provide<ChatMsgView>(*this);
    addLayout("csb/ChatMesBox.csb");
    rows_ = find("Panel_3");
    bubble_ = find("btn_bubble");
    // Measured once, since rowStyle uses it for every row as both the blank's width and the gap
    // before the text.
    emptyWidth_ = ChatRow::measureBlank(WordFonts::defaultBigSize);
    onNet<SM_TextMessage>(NetMsgID::SM_TEXTMESSAGE, &ChatMsgView::showChatMessage);
    onReply(ModuleID::MODULE_ID_REDBAG, REDBAG_FUNCID::FUN_USE_REDBAG,
            &ChatMsgView::addRedBagLayoutToListView);
    onReply(ModuleID::MODULE_ID_REDBAG, REDBAG_FUNCID::FUN_UPDATE_REDBAG, &ChatMsgView::changeRedBagStatus);
    onLocal(LocalMsgID::LM_HIDE_BTN_PRIVATE_CHAT, &ChatMsgView::hideBtnBubble);
    rows_->onClick(guarded(&ChatMsgView::onStripTouched));
    bubble_->onClick(guarded(&ChatMsgView::openPrivateChat));

    // In the order in which they claim their part of the layout.
    add<RedBagButton>().setName("widget_redBag");
    add<HotActivityIcons>();
    add<StripHostedPanels>();
    add<StripRecordButton>();
    // CheckFullBag looks the widget up by this name, as showLessRecoveryInfo does with the
    // potion's.
    add<BagTips>().setName("widget_bagTips");
    add<CartButton>();
    add<HpMpOrbs>().setName("widget_orbs");
    add<PotionBubble>().setName("widget_potion");
    add<StripNotice>();
}

void ChatMsgView::showChatMessage(const SM_TextMessage& message) {
    const std::optional<ChatRoute> route = routeOf(message.getType());
    // Trims before adding, and drops the oldest first, so the list holds at most one more than
    // kMostRecords.
    if (ComplexTb_.size() > kMostRecords)
        ComplexTb_.erase(ComplexTb_.begin(), ComplexTb_.end() - kMostRecords);
    // Loaded anew for each text, so a switch changed in the chat window counts from the next text
    // on without any notice to the strip.
    const ChatFilter filter = ChatFilter::load();
    // A text stopped here leaves no trace: no record, no row and no bubble.
    if (!route || !filter.shows(route->stripSwitch)) return;
    ComplexTb_.push_back(ChatRecord::copy(message, route->channel));
    showMsgInfoView(ComplexTb_.back());
    // The block is checked here only for the bubble and the name. The latest sender to pass
    // replaces the one before.
    if (route->channel == ChatChannel::Private && !isBlockedSender(message.getMsgSender())) {
        privateChatName_ = message.getMsgSender();
        showBtnBubble();
    }
}

ChatRowStyle ChatMsgView::rowStyle() const {
    // Takes the margin off on both sides, to match the left margin at which removeMsgOverH places
    // the row.
    return {.width = rows_->getContentSize().width - 2 * kRowsMargin,
            .fontSize = WordFonts::defaultBigSize,
            .blank = emptyWidth_,
            .colon = ":",
            .badgeGap = 0,
            .textGap = emptyWidth_,
            .nameGap = 5,
            .packetGap = 0,
            .packetUpdateSize = WordFonts::defaultBigSize,
            .senderVoicePrefix = true,
            .voiceScale = 0.4f};
}

void ChatMsgView::showMsgInfoView(const ChatRecord& record) {
    // No row may come back for a record, and then the strip stays as it is.
    if (const Ref<ChatRow> row = ChatRow::create(record, rowStyle())) removeMsgOverH(row);
}

// Each new row takes the bottom, a margin above the strip's edge so that nothing of it is cut; the rows above
// it leave once their top passes the strip's height.
void ChatMsgView::removeMsgOverH(const Ref<ChatRow>& row) {
    row->setAnchorPoint({0, 1});
    row->setPosition({kRowsMargin, kRowsMargin});
    rows_->addChild(row);
    // Added before the loop, because the new row must be lifted too. It starts with its top at the
    // margin and rises by its own height, which puts its bottom there. With a new row 24 high, an
    // older row whose top was at 40 moves to 64.
    chatMsgTb_.push_back(row);
    const float height = row->getContentSize().height;
    const float room = rows_->getContentSize().height;
    std::erase_if(chatMsgTb_, [height, room](const Ref<ChatRow>& shown) {
        shown->setPositionY(shown->getPosition().y + height);
        // Rows above the strip's own height wait unseen until they leave.
        shown->setVisible(shown->getPosition().y <= room);
        // A row whose top is exactly at kRowsHeight still stays. Past it, the row leaves both its
        // parent and the list, and the list's reference keeps it alive until the predicate
        // returns.
        if (shown->getPosition().y <= kRowsHeight) return false;
        shown->removeFromParent();
        return true;
    });
}

void ChatMsgView::addRedBagLayoutToListView(const Json& packet) {
    const auto bagtype = packet["bagtype"].as<REDBAG_TYPE>();
    // Only world and guild packets have a channel here, so other types make no row. Unlike texts,
    // packets don't pass the player's filter.
    if (bagtype != REDBAG_TYPE::WORLD_RED_BAG && bagtype != REDBAG_TYPE::GUILD_RED_BAG) return;
    const ChatChannel channel =
        bagtype == REDBAG_TYPE::WORLD_RED_BAG ? ChatChannel::World : ChatChannel::Guild;
    const Ref<ChatRow> row = ChatRow::createRedBag(
        channel, packet["rolename"].asText(), packet["bagid"].asInt64(), packet["txt"].asText(), rowStyle());
    if (row) removeMsgOverH(row);
}

void ChatMsgView::changeRedBagStatus(const Json& packet) {
    const int64_t bagid = packet["bagid"].asInt64();
    for (const Ref<ChatRow>& row : chatMsgTb_) {
        // Changes the first row with this id and stops. If that row has already left the strip,
        // nothing happens.
        if (row->bagid() == bagid) return row->replaceRedBagText(packet["txt"].asText());
    }
}

void ChatMsgView::onStripTouched() {
    // While the bubble shows, a tap anywhere on the rows counts as a tap on it.
    if (bubble_->isVisible()) return openPrivateChat();
    AudioManager::getInstance().playSoundEffect(Sound::Tab);
    // Without a chat window the touch makes only the tab sound.
    if (ChatView* window = ChatView::getInstance()) {
        window->setVisible(true);
        AudioManager::getInstance().playSoundEffect("sound/CS6.mp3");
    }
}

void ChatMsgView::openPrivateChat() {
    // Hidden before the request goes out, so the next private text can raise it afresh. The name
    // sent is that of the last sender stored by showChatMessage.
    hideBtnBubble();
    const auto request = LM_OpenPrivateChat::create();
    request->setPlayerName(privateChatName_);
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_OPEN_PRIVATE_CHAT, request);
}

void ChatMsgView::showBtnBubble() {
    // The chat window decides whether a bubble is wanted. Without a window the bubble keeps its
    // present state.
    if (const ChatView* window = ChatView::getInstance()) bubble_->setVisible(window->showPrivateBubble());
}

void ChatMsgView::hideBtnBubble() {
    bubble_->setVisible(false);
}
