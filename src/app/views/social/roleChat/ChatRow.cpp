/*
 * Builds one chat row as a node with a badge, an optional name and a content part. Both factories
 * place the badge first, because the name's position and the text's indent are measured from its
 * width. Text content spans the whole row and leaves room for badge and name through leading
 * blanks, so later lines wrap under them. Text and packet rows get their height and positions from
 * finish(), while voice rows lay themselves out on a middle line. The factories may return null,
 * which callers must check.
 */
#include "app/views/social/roleChat/ChatRow.h"

#include <cmath>

#include "app/ConstColors.h"
#include "app/Features.h"
#include "app/views/common/lists/UnderlinedName.h"
#include "app/views/social/voice/Mgr_Voice.h"
#include "core/GameController.h"
#include "core/HTMLLabel.h"
#include "core/LocalDataManager.h"
#include "core/MainPlayerModel.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Sprite.h"

namespace {

// This byte may precede the voice content; addVoice() strips it before looking for prefix and
// JSON.
constexpr char kVoiceMark = '\x04';
constexpr float kVoiceDrop = 2;
constexpr float kVoiceGap = 5;

bool isOwnName(std::string_view name) {
    const Ref<MainPlayerModel> player = GameController::getInstance().getMainPlayer();
    return player && player->getName() == name;
}

Color recordColor(int colorID) {
    // A color ID that the lookup does not know falls back to white.
    return LocalDataManager::getInstance().lookupColorInfo(colorID).value_or(GameColorDefine::White);
}

Ref<Label> plainLabel(std::string_view text, float fontSize, Color color) {
    const auto label = make<Label>(text, fontSize);
    label->setTextColor(color);
    return label;
}

/// The voice part of a voice message: from its first brace on.
Json voiceInfo(std::string_view content) {
    // Without a brace the whole content goes to the parser.
    const size_t brace = content.find('{');
    return Json::parse(brace == std::string_view::npos ? content : content.substr(brace));
}

void openPlayerMenu(const std::string& name, const Rect& box) {
    Features::getInstance().run("snsDialog_open",
                                Json::object({{"name", name},
                                              {"actions", Json::array({"gc", "sl", "jhy", "jrhmd"})},
                                              {"x", box.origin.x},
                                              {"y", box.origin.y},
                                              {"width", box.size.width},
                                              {"height", box.size.height}}));
}

}  // namespace

float ChatRow::measureBlank(float fontSize) {
    // The blank is measured as a difference between two digits: if "1 1" is 25 wide and "1" is 10,
    // a blank is 5. The floor of 1 protects the division in indented().
    const float spaced = make<Label>("1 1", fontSize)->getTextBox().size.width;
    const float one = make<Label>("1", fontSize)->getTextBox().size.width;
    return std::max(spaced - 2 * one, 1.0f);
}

Ref<ChatRow> ChatRow::create(const ChatRecord& record, const ChatRowStyle& style) {
    if (isBlockedSender(record.sender)) return nullptr;
    const auto row = make<ChatRow>(style);
    if (!row->addBadge(record.channel)) return nullptr;
    // With a badge 40 wide and a gap of 12, a text without sender starts at 52.
    float indent = row->badge_->getContentSize().width + style.textGap;
    if (!record.sender.empty()) {
        const float nameWidth = row->addName(record.sender, channelLook(record.channel).nameColor);
        // With badge 40, gap 12 and name 80, nameRight_ is 132; a name gap of 35 makes the indent
        // 167.
        indent = row->nameRight_ + style.nameGap;
        (void)nameWidth;
    }
    // When addVoice() gets no bubble it leaves content_ null, and the row shows the content as
    // text instead.
    if (record.voice && !record.rich) row->addVoice(record);
    if (!row->content_) row->addText(record, indent);
    return row;
}

Ref<ChatRow> ChatRow::createRedBag(ChatChannel channel, const std::string& sender, int64_t bagid,
                                   const std::string& text, const ChatRowStyle& style) {
    const auto row = make<ChatRow>(style);
    if (!row->addBadge(channel)) return nullptr;
    row->bagid_ = bagid;
    row->addName(sender, GameColorDefine::ChatView_2);
    row->addPacketText(text, row->nameRight_ + style.packetGap, style.fontSize, style.width);
    return row;
}

void ChatRow::replaceRedBagText(const std::string& text) {
    if (!bagid_ || !content_) return;
    // The old height is kept, so an update does not shift the rows around it. As it is above zero,
    // addPacketText() skips its own finish(), and the new label is placed by the call below.
    const float height = getContentSize().height;
    content_->removeFromParent();
    addPacketText(text, nameRight_ + style_.packetGap, style_.packetUpdateSize, 0);
    finish(height);
}

bool ChatRow::addBadge(ChatChannel channel) {
    const std::string_view picture = channelLook(channel).badge;
    if (!Theme::getInstance().hasPicture(picture)) return false;
    badge_ = addChild(make<Sprite>(picture));
    nameRight_ = badge_->getContentSize().width;
    return true;
}

float ChatRow::addName(const std::string& sender, Color color) {
    const Ref<Label> name = plainLabel({}, style_.fontSize, color);
    name->setName("lab_name");
    UnderlinedName& line = UnderlinedName::set(*name, sender + std::string(style_.colon));
    // The player's own name is underlined too, and does nothing.
    if (!isOwnName(sender))
        line.onNameTapped(unowned([sender](const Rect& box) { openPlayerMenu(sender, box); }));
    name_ = addChild(name);
    const float width = name->getContentSize().width;
    nameRight_ = badge_->getContentSize().width + style_.badgeGap + width;
    return width;
}

std::string ChatRow::indented(std::string_view text, float width) const {
    // Rounding up keeps the text clear of the name: 52 / 5 = 10.4 gives 11 blanks, 55 wide. The
    // divisor must be above zero.
    const auto blanks = static_cast<size_t>(std::ceil(width / style_.blank));
    return std::string(blanks, ' ') + std::string(text);
}

void ChatRow::addText(const ChatRecord& record, float indent) {
    Ref<Label> text;
    if (record.rich) {
        // The rich label takes the color ID itself, while the plain one needs it resolved first.
        text = HTMLLabel::create(indented(record.content, indent), {style_.width, 0}, style_.fontSize,
                                 record.color);
    } else {
        text = plainLabel(indented(record.content, indent), style_.fontSize, recordColor(record.color));
        // The width has to be set before the height is read below, because wrapping decides how
        // tall the text is.
        text->setContentSize({style_.width, 0});
    }
    text->setName("lab_content");
    content_ = addChild(text);
    const float nameHeight = name_ ? name_->getContentSize().height : 0;
    finish(std::max({text->getContentSize().height, badge_->getContentSize().height, nameHeight}));
}

void ChatRow::addVoice(const ChatRecord& record) {
    std::string_view content = record.content;
    if (!content.empty() && content.front() == kVoiceMark) content.remove_prefix(1);
    std::string prefix;
    if (record.channel == ChatChannel::Private) {
        if (record.sender.empty()) {
            // Without a sender, the part up to the first blank is the prefix: "/Ann {...}" gives
            // "/Ann ". With no blank there is none.
            const size_t blank = content.find(' ');
            if (blank != std::string_view::npos) prefix = content.substr(0, blank + 1);
        } else if (style_.senderVoicePrefix) {
            // The minimum covers content without a brace, which then becomes the prefix as a
            // whole.
            prefix = content.substr(0, std::min(content.find('{'), content.size()));
        }
    }
    const Ref<Node> bubble = Mgr_Voice::createVoiceImage(voiceInfo(content), style_.autoPlay,
                                                         isOwnName(record.sender), style_.voiceScale < 1);
    // This must come before any child is added, or the text that replaces the bubble would stand
    // beside a leftover prefix label.
    if (!bubble) return;
    bubble->setScale(style_.voiceScale);
    bubble->setName("voice_bubble");
    Ref<Label> prefixLabel;
    if (!prefix.empty())
        prefixLabel = addChild(plainLabel(prefix, style_.fontSize, recordColor(record.color)));
    content_ = addChild(bubble);

    // Voice rows stand on their middle line: badge, name, prefix and bubble in turn.
    const float height =
        std::max(bubble->getContentSize().height * style_.voiceScale, badge_->getContentSize().height);
    setContentSize({style_.width, height});
    float x = 0;
    for (Node* part : {badge_.get(), name_.get(), static_cast<Node*>(prefixLabel.get()), bubble.get()}) {
        if (!part) continue;
        part->setAnchorPoint({0, 0.5f});
        part->setPosition({x, part == bubble.get() ? height / 2 - kVoiceDrop : height / 2});
        // Widths count as scaled. With badge 40, gap 12 and name 80, the name stands at 52 and the
        // next part at 52 + 80 + 5 = 137.
        x += part->getContentSize().width * part->getScaleX();
        x += part == badge_.get() ? (name_ ? style_.badgeGap : style_.textGap) : kVoiceGap;
    }
}

void ChatRow::addPacketText(const std::string& text, float indent, float fontSize, float wrap) {
    const Ref<HTMLLabel> label = HTMLLabel::create(indented(text, indent), {wrap, 0}, fontSize);
    label->setName("lab_content");
    content_ = addChild(label);
    // The height is still zero during the first build only, so a replaced text does not resize the
    // row.
    if (getContentSize().height <= 0) {
        const float nameHeight = name_ ? name_->getContentSize().height : 0;
        finish(std::max(label->getContentSize().height, nameHeight) + kVoiceGap);
    }
}

// Parts hang by their top left corner from y = height, which aligns the first text line with badge
// and name. The content starts at x = 0, as its blanks already make the indent.
void ChatRow::finish(float height) {
    setContentSize({style_.width, height});
    badge_->setAnchorPoint({0, 1});
    badge_->setPosition({0, height});
    if (name_) {
        name_->setAnchorPoint({0, 1});
        name_->setPosition({badge_->getContentSize().width + style_.badgeGap, height});
    }
    if (content_) {
        content_->setAnchorPoint({0, 1});
        content_->setPosition({0, height});
    }
}
