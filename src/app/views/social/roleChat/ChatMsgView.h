#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/views/social/roleChat/ChatRow.h"
#include "app/views/stage/View.h"

class SM_TextMessage;

/// The chat strip of the HUD: the newest rows of the channels that the player lets through, red packets,
/// and a bubble that announces a whisper. A tap opens the chat window. Its layer also carries the widgets
/// around the chat: red-packet button, activity icons, orbs, potion reminder, notice, cart and record
/// buttons, the bag button with its tips, and the free-VIP and drink panels.
class ChatMsgView : public View {
public:
    /// Rows stand up to this height; older ones leave.
    static constexpr float kRowsHeight = 208;
    static constexpr float kRowsMargin = 6;
    static constexpr size_t kMostRecords = 10;

    /// Null while the HUD has no strip.
    static ChatMsgView* getInstance();
    static void showLessRecoveryInfo(const Json& text);
    static void CheckFullBag();
    /// Opens the daily red packet.
    static void openRedBag();

    void showBtnBubble();
    void hideBtnBubble();
    const std::string& privateChatName() const { return privateChatName_; }
    size_t rowCount() const { return chatMsgTb_.size(); }

protected:
    void onEnter() override;

private:
    void showChatMessage(const SM_TextMessage& message);
    void showMsgInfoView(const ChatRecord& record);
    void removeMsgOverH(const Ref<ChatRow>& row);
    void addRedBagLayoutToListView(const Json& packet);
    void changeRedBagStatus(const Json& packet);
    void onStripTouched();
    void openPrivateChat();
    ChatRowStyle rowStyle() const;

    Ref<Node> rows_;
    Ref<Node> bubble_;
    std::deque<ChatRecord> ComplexTb_;
    std::vector<Ref<ChatRow>> chatMsgTb_;
    std::string privateChatName_;
    float emptyWidth_ = 5;
};
