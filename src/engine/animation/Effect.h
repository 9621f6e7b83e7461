#pragma once

#include <vector>

#include "engine/animation/EffectKinds.h"
#include "engine/scene/Node.h"

/// A drawn stand-in for an animation file: `<drawing>`. It shows the moment that its timeline has reached.
/// It is a point, about which it draws and its children are placed; given a size, it fills that instead.
class Effect : public Node {
public:
    Effect();
    bool configure(const Attribute& attribute) override;
    /// What is drawn in front, if anything.
    const Picture* picture() const { return picture_; }
    /// How far it draws about its point while it has no size of its own.
    Size extent() const { return extent_; }
    /// What it lights about its point while it has no size of its own: its extent with the sparks and soft
    /// edges that pass it.
    Size reach() const;

protected:
    Ref<Node> cloneSelf() const override;
    void draw(Canvas& canvas) const override;

private:
    /// How the picture moves over a clip.
    enum class Gesture { None, Bob, Pulse, Spin, Pop, Tap };

    void drawPicture(Canvas& canvas, Vec2 center, float phase) const;

    std::vector<EffectPainter> painters_;
    Size extent_{100, 100};
    Color tint_ = Color::rgb(0xffc850);
    const Picture* picture_ = nullptr;
    Gesture gesture_ = Gesture::None;
};
