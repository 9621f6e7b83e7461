#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>

#include "app/views/social/roleChat/ChatRow.h"
#include "app/views/stage/View.h"

class CheckBox;
class EditBox;
class ListView;
class SM_TextMessage;
class LM_OpenPrivateChat;

/// The chat window: six lists (all, world, guild, team, private, system), the line to write in with its send
/// channel, emoji, the voice record button and auto-play, and the switches of what the HUD's strip shows.
/// The HUD makes it hidden on entering the game; it keeps listening while hidden.
class ChatView : public View {
public:
    static constexpr int kComplexList = 1;
    static constexpr int kPrivateList = 5;
    static constexpr size_t kMostRecords = 100;

    /// Null while the game has no chat window.
    static ChatView* getInstance();

    /// Tells the guides when the window shows or hides.
    void setVisible(bool visible) override;
    bool chatViewIsOpen() const { return isVisible(); }
    /// Selects list 1 to 5 with its send channel.
    void showWhichChatType(int list);
    /// Whether a whisper should light the strip's bubble: the private list is not in sight.
    bool showPrivateBubble() const { return !isVisible() || showChatMsg_ != kPrivateList; }

    int shownList() const { return showChatMsg_; }
    int sendChannelIndex() const { return sendChannel_; }
    std::optional<int> autoPlayList() const { return seledIndex_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct List {
        Ref<ListView> view;
        /// Oldest first.
        std::deque<int64_t> records;
        /// Rows came or went since the list was last placed.
        bool moved = false;
    };

    void tapTab(int index);
    void selectTab(int index);
    void applySendChannel(int index);
    void updateVoicePrefix() const;
    void toggleSendMenu();
    void closeSendMenu();
    void placeMovedLists();
    void openEmoji();
    void send();
    void sendText(const std::string& text) const;

    void showChatMessage(const SM_TextMessage& message);
    void addRow(int list, const ChatRecord& record, int64_t recordID);
    void appendRow(List& list, const Ref<ChatRow>& row);
    void trim(List& list);
    void onUseRedBag(const Json& packet);
    void onUpdateRedBag(const Json& packet);
    void onOpenPrivateChat(const LM_OpenPrivateChat& request);
    void onUploaded(const Json& upload);
    void onPlayVoice(const Json& play);
    void setAutoPlay(std::optional<int> list);

    void buildFilterPanel();
    void toggleFilter(int row);
    void closeWindow();
    ChatRowStyle rowStyle(int list) const;

    std::array<List, 6> lists_;
    Ref<EditBox> input_;
    Ref<Node> recordButton_;
    Ref<Node> sendMenu_;
    int showChatMsg_ = kComplexList;
    int sendChannel_ = 1;
    /// "/name " of the last private chat opened.
    std::optional<std::string> content_text_;
    std::optional<int> seledIndex_;
    float emptyWidth_ = 5;
    int64_t nextRecord_ = 0;
};
