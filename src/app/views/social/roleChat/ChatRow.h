#pragma once

#include <optional>
#include <string>

#include "app/views/social/roleChat/ChatRecord.h"
#include "engine/scene/Node.h"

class Label;

/// How one view draws its rows: the chat window, the HUD's strip and the team room's bubble differ only in
/// these.
struct ChatRowStyle {
    float width = 0;
    float fontSize = 18;
    /// The width of one blank at `fontSize`, by which a text's first line is pushed past badge and name.
    float blank = 5;
    std::string_view colon = "：";
    /// From the badge to the name.
    float badgeGap = 12;
    /// From the badge to a text without sender.
    float textGap = 12;
    /// From the name to its text.
    float nameGap = 35;
    /// From the name to a red packet's text.
    float packetGap = 30;
    /// The size of a red packet's text once it is updated.
    float packetUpdateSize = 20;
    /// A private voice message shows what precedes its voice in a label of its own, with a sender too.
    bool senderVoicePrefix = false;
    /// The voice bubble's size; a small one doubles its label to stay legible.
    float voiceScale = 1;
    /// Voice rows of this list play as they arrive.
    bool autoPlay = false;
};

/// One row of chat: a channel badge, the sender's name, which opens the player menu, and a text, rich text or
/// voice bubble that wraps under them. Built once; only a red packet's text is ever replaced.
class ChatRow : public Node {
public:
    /// Nothing for a blocked sender, or a badge that the theme lacks.
    static Ref<ChatRow> create(const ChatRecord& record, const ChatRowStyle& style);
    static Ref<ChatRow> createRedBag(ChatChannel channel, const std::string& sender, int64_t bagid,
                                     const std::string& text, const ChatRowStyle& style);
    /// The width of one blank of the chat font.
    static float measureBlank(float fontSize);

    std::optional<int64_t> bagid() const { return bagid_; }
    /// The record of a list that the row shows, so that dropping the record takes this row.
    int64_t recordID() const { return recordID_; }
    void setRecordID(int64_t id) { recordID_ = id; }
    /// For red-packet rows: the text on one line, at the style's update size.
    void replaceRedBagText(const std::string& text);

    explicit ChatRow(ChatRowStyle style) : style_(style) {}

private:
    bool addBadge(ChatChannel channel);
    /// The name with its colon, at the badge's right. Its width.
    float addName(const std::string& sender, Color color);
    std::string indented(std::string_view text, float width) const;
    void addText(const ChatRecord& record, float indent);
    void addVoice(const ChatRecord& record);
    void addPacketText(const std::string& text, float indent, float fontSize, float wrap);
    /// Stacks the parts from the row's top once the height is known.
    void finish(float height);

    ChatRowStyle style_;
    Ref<Node> badge_;
    Ref<Node> name_;
    Ref<Node> content_;
    float nameRight_ = 0;
    std::optional<int64_t> bagid_;
    int64_t recordID_ = 0;
};
