#pragma once

#include "engine/widgets/Sprite.h"

/// A picture that is stretched over its size, keeping its slice margins: `<image>`.
class Image : public Sprite {
public:
    explicit Image(std::string_view picture = {}) : Sprite(picture) {}
    Image(std::string_view picture, Size size);

protected:
    Ref<Node> cloneSelf() const override;
    void draw(Canvas& canvas) const override;
    void paintAhead() const override;
};
