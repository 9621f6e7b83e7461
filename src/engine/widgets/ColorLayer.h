#pragma once

#include "engine/scene/Node.h"

/// A box filled with the node's colour: `<color>`.
class ColorLayer : public Node {
public:
    explicit ColorLayer(Color fill = Color::White, Size size = {});

    /// Unlike the node's opacity, the alpha of the fill does not reach the children.
    void setFill(Color fill);
    /// How far the fill hides what lies beneath it, the node's opacity aside: 255 wholly.
    uint8_t getFillAlpha() const { return alpha_; }

    bool configure(const Attribute& attribute) override;

protected:
    Ref<Node> cloneSelf() const override;
    void draw(Canvas& canvas) const override;

private:
    uint8_t alpha_ = 255;
};
