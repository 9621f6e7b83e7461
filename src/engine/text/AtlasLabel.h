#pragma once

#include <string>
#include <string_view>

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

/// Ornate digits, cut from a picture that holds them side by side in equal cells: `<digits>`.
class AtlasLabel : public Node {
public:
    /// In the theme's default style.
    explicit AtlasLabel(std::string_view text = {});

    /// `characters` are those of the picture's cells, from the left. Any other leaves a gap.
    void setPicture(std::string_view name, std::string_view characters);
    /// Keeps the characters.
    void setPicture(std::string_view name);
    /// The height of the digits; 0 is the picture's own.
    void setFontSize(float points);

    void setString(std::string_view text);
    void setNumber(int64_t number) { setString(std::to_string(number)); }
    const std::string& getString() const { return text_; }

    bool configure(const Attribute& attribute) override;

protected:
    Ref<Node> cloneSelf() const override;
    void draw(Canvas& canvas) const override;

private:
    Size cellSize() const;
    void refreshSize();

    const Picture* picture_ = nullptr;
    std::u32string characters_;
    std::string text_;
    float height_ = 0;
};
