/*
 * Builds rich-text labels and ties rich text to the game's colour records and messages. Once
 * install has set the shared hooks, colour ids in markup resolve through LocalDataManager, and a
 * tapped link goes out as a local message through postLinkClick.
 */
#include "core/HTMLLabel.h"

#include "core/LocalDataManager.h"
#include "core/MsgCenter.h"
#include "protocol/messages/Local.h"

Ref<HTMLLabel> HTMLLabel::create(std::string_view markup, Size area, float fontSize, int colorID,
                                 float lineSpace) {
    // An id whose record holds no usable colour passes on an empty one.
    const Ref<HTMLLabel> label =
        createWithC4B(markup, area, fontSize, LocalDataManager::getInstance().lookupColorInfo(colorID));
    // Zero means no request, so the label keeps the spacing it was made with.
    if (lineSpace != 0) label->setLineSpacing(lineSpace);
    return label;
}

Ref<HTMLLabel> HTMLLabel::createWithC4B(std::string_view markup, Size area, float fontSize,
                                        std::optional<Color> color) {
    return make<HTMLLabel>(markup, area, fontSize, color);
}

void HTMLLabel::install() {
    Hooks& hooks = Hooks::getInstance();
    hooks.colorRecord = [](int colorID) { return LocalDataManager::getInstance().lookupColorInfo(colorID); };
    // Listeners find the label through tappedLabel().
    hooks.linkTapped = [](const Markup::Link& link, RichText&) { postLinkClick(link.text, link.data); };
}

void postLinkClick(std::string text, std::string action) {
    const auto click = LM_ClickLinkNode::create();
    click->setLinkText(std::move(text));
    click->setextData(std::move(action));
    MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_CLICK_LINK_NODE, click);
}
