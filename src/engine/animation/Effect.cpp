#include "engine/animation/Effect.h"

#include <algorithm>

#include "engine/animation/Timeline.h"
#include "engine/layout/Attribute.h"
#include "engine/theme/Theme.h"

namespace {

constexpr float kBobPoints = 5;
constexpr float kPulseGrowth = 0.08f;
/// A picture that pops lands from this much larger, within this share of the clip.
constexpr float kPopGrowth = 0.8f;
constexpr float kPopShare = 0.14f;
/// Kinds, sizes, tints and moments of effects whose shapes are kept.
constexpr size_t kKeptShapes = 32;

/// Effects of the same kinds, size and tint at the same moment draw the same shapes, wherever they stand: a
/// row of glowing buttons works them out once a frame. Shapes depend on nothing else, so a kept one holds.
struct KeptShapes {
    std::vector<EffectPainter> painters;
    EffectFrame frame;
    uint32_t usedIn = 0;  // the canvas frame
    Canvas::ShadedShapes shapes;

    bool holds(const std::vector<EffectPainter>& kinds, const EffectFrame& moment) const {
        return frame.phase == moment.phase && frame.half == moment.half && frame.tint == moment.tint &&
               painters == kinds;
    }
};

const Canvas::ShadedShapes& shapesOf(const std::vector<EffectPainter>& painters, const EffectFrame& frame,
                                     uint32_t canvasFrame) {
    thread_local std::vector<KeptShapes> kept;
    auto found =
        std::ranges::find_if(kept, [&](const KeptShapes& each) { return each.holds(painters, frame); });
    if (found == kept.end()) {
        // The one used longest ago makes room.
        found = kept.size() < kKeptShapes ? kept.insert(kept.end(), KeptShapes{})
                                          : std::ranges::min_element(kept, {}, &KeptShapes::usedIn);
        found->painters = painters;
        found->frame = frame;
        found->shapes.clear();
        Brush brush(found->shapes);
        for (const EffectPainter paint : painters) paint(brush, frame);
    }
    found->usedIn = canvasFrame;
    return found->shapes;
}

}  // namespace

Effect::Effect() {
    setAnchorPoint(Anchor::Center);
}

bool Effect::configure(const Attribute& attribute) {
    if (attribute.is("kind")) {
        painters_.clear();
        for (const std::string_view kind : attribute.words()) {
            painters_.push_back(findEffectKind(kind));
            if (!painters_.back()) attribute.reject("a list of kinds of effect");
        }
    } else if (attribute.is("extent")) {
        extent_ = attribute.size();
    } else if (attribute.is("tint")) {
        tint_ = attribute.color();
    } else if (attribute.is("picture")) {
        picture_ = attribute.text().empty() ? nullptr : Theme::getInstance().picture(attribute.text());
    } else if (attribute.is("text")) {
        picture_ = Theme::getInstance().picture("effect/caption/" + std::string(attribute.text()));
    } else if (attribute.is("motion")) {
        gesture_ = static_cast<Gesture>(attribute.choice({"none", "bob", "pulse", "spin", "pop", "tap"}));
    } else {
        return Node::configure(attribute);
    }
    return true;
}

Ref<Node> Effect::cloneSelf() const {
    return make<Effect>(*this);
}

Size Effect::reach() const {
    float overhang = 0;
    for (const EffectPainter paint : painters_) overhang = std::max(overhang, overhangOf(paint));
    return {extent_.width + 2 * overhang, extent_.height + 2 * overhang};
}

void Effect::draw(Canvas& canvas) const {
    const Size box = getContentSize();
    const Vec2 half = (Rect{{}, box}.empty() ? extent_ : box).center();
    const float phase = clipProgress();

    const Vec2 reach = half + Vec2{kSoftEdges, kSoftEdges};
    const Rect covered{box.center() - reach, {2 * reach.x, 2 * reach.y}};
    if (!painters_.empty() && canvas.state().transform.apply(covered).intersects(canvas.clip())) {
        canvas.shadedPolygons(shapesOf(painters_, {half, tint_, phase}, canvas.frame()), box.center());
    }
    if (picture_) drawPicture(canvas, box.center(), phase);
}

void Effect::drawPicture(Canvas& canvas, Vec2 center, float phase) const {
    const Vec2 cycle = Brush::heading(phase);
    Vec2 offset;
    float scale = 1;
    switch (gesture_) {
        case Gesture::Bob: offset.y = kBobPoints * cycle.x; break;
        case Gesture::Pulse: scale += kPulseGrowth * (1 - cycle.y) / 2; break;
        case Gesture::Pop: scale += kPopGrowth * std::pow(std::max(0.f, 1 - phase / kPopShare), 2.f); break;
        case Gesture::Tap: {
            // The picture's upper left corner is the finger's tip.
            const float lift = kBobPoints * (1 - cycle.y);
            offset = {picture_->size.width / 2 + lift, -picture_->size.height / 2 - lift};
            break;
        }
        case Gesture::Spin:
        case Gesture::None: break;
    }
    // About the picture's middle, turned clockwise.
    const Canvas::State outer = canvas.state();
    const Vec2 up = Brush::heading(gesture_ == Gesture::Spin ? phase : 0) * scale;
    const Vec2 at = center + offset;
    canvas.setState({outer.transform * Affine{up.y, -up.x, up.x, up.y, at.x, at.y}, outer.tint, outer.grey});
    canvas.picture(*picture_, {picture_->size.center() * -1, picture_->size});
    canvas.setState(outer);
}
