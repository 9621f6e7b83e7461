/*
 * Fills the node's box, keeping the fill's alpha apart from the node's colour: setFill splits the
 * two, and draw lays the alpha on white.
 */
#include "engine/widgets/ColorLayer.h"

#include <utility>

#include "engine/layout/Attribute.h"
#include "engine/render/Canvas.h"

ColorLayer::ColorLayer(Color fill, Size size) {
    setFill(fill);
    setNaturalSize(size);
}

void ColorLayer::setFill(Color fill) {
    setColor({fill.r, fill.g, fill.b});
    // An equal alpha leaves the layout alone; the repaint comes either way.
    if (std::exchange(alpha_, fill.a) != fill.a) layoutChanged();
    repaint();
}

bool ColorLayer::configure(const Attribute& attribute) {
    if (!attribute.is("color")) return Node::configure(attribute);
    setFill(attribute.color());
    return true;
}

Ref<Node> ColorLayer::cloneSelf() const {
    return make<ColorLayer>(*this);
}

void ColorLayer::draw(Canvas& canvas) const {
    canvas.fill({{}, getContentSize()}, Color::White.withAlpha(alpha_));
}
