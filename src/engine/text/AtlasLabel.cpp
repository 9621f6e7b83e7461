/*
 * Shows a text as equal cells cut from a single strip picture. Whatever changes the picture, the
 * characters, the height or the text goes through `refreshSize`, which repaints and measures anew.
 * Measuring and drawing both use `cellSize`, so the node's natural width matches what is drawn.
 */
#include "engine/text/AtlasLabel.h"

#include "base/Text.h"
#include "engine/layout/Attribute.h"
#include "engine/layout/Layout.h"
#include "engine/render/Canvas.h"
#include "engine/theme/Theme.h"

AtlasLabel::AtlasLabel(std::string_view text) : text_(text) {
    setAnchorPoint(Anchor::Center);
    applyStyle(*this, "digits", "default");
}

void AtlasLabel::setPicture(std::string_view name, std::string_view characters) {
    // Set first, because the call below divides the picture's width by their number.
    characters_ = utf8::decode(characters);
    setPicture(name);
}

void AtlasLabel::setPicture(std::string_view name) {
    picture_ = Theme::getInstance().picture(name);
    refreshSize();
}

void AtlasLabel::setFontSize(float points) {
    height_ = points;
    refreshSize();
}

void AtlasLabel::setString(std::string_view text) {
    text_ = text;
    refreshSize();
}

bool AtlasLabel::configure(const Attribute& attribute) {
    if (attribute.is("text")) {
        setString(attribute.text());
    } else if (attribute.is("picture")) {
        setPicture(attribute.text());
    } else if (attribute.is("characters")) {
        characters_ = utf8::decode(attribute.text());
        refreshSize();
    } else if (attribute.is("font-size")) {
        setFontSize(attribute.number());
    } else {
        return Node::configure(attribute);
    }
    return true;
}

Ref<Node> AtlasLabel::cloneSelf() const {
    return make<AtlasLabel>(*this);
}

Size AtlasLabel::cellSize() const {
    if (!picture_ || characters_.empty()) return {};
    // A picture of 200 by 40 with ten characters at height 20 has a factor of 0.5 and cells of 10
    // by 20.
    const float factor = height_ > 0 ? height_ / picture_->size.height : 1;
    return {std::round(picture_->size.width / characters_.size() * factor), picture_->size.height * factor};
}

void AtlasLabel::refreshSize() {
    repaint();
    const Size cell = cellSize();
    setNaturalSize({cell.width * utf8::length(text_), cell.height});
}

void AtlasLabel::draw(Canvas& canvas) const {
    if (!picture_) return;
    const Size cell = cellSize();
    const auto count = static_cast<float>(characters_.size());
    float left = 0;
    // `utf8::next` moves `offset` on, and `left` advances in the loop's header, so a character
    // without a cell still leaves its gap.
    for (size_t offset = 0; offset < text_.size(); left += cell.width) {
        const size_t index = characters_.find(utf8::next(text_, offset));
        if (index == characters_.npos) continue;
        // Places the whole strip so that the wanted cell falls at `left`, and draws that cell
        // alone. With ten cells 10 wide, cell 3 at `left` 20 puts the strip at -10, and its part
        // from 0.3 to 0.4 lands on 20 to 30.
        canvas.picturePart(*picture_, {{left - index * cell.width, 0}, {count * cell.width, cell.height}},
                           {{index / count, 0}, {1 / count, 1}});
    }
}
