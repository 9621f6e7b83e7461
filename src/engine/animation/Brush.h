#pragma once

#include "engine/render/Canvas.h"

/// Soft shapes of light: shaded triangles, smooth at any size, and white pictures of light painted once and
/// tinted, a quad each, for the spots and sparks that effects show by the dozen. They are kept, relative to
/// where they are drawn, until `Canvas::shadedPolygons` draws them.
class Brush {
public:
    /// A point of a stroke's middle line.
    struct Sample {
        Vec2 at;
        Vec2 reach;  // from there to one of the stroke's edges, where it has faded out
        Color color;
    };

    /// How a round ring is drawn: into a picture painted from shapes, as shapes.
    enum class Rings { AsPictures, AsShapes };
    explicit Brush(Canvas::ShadedShapes& shapes, Rings rings = Rings::AsPictures)
        : shapes_(shapes), rings_(rings) {}

    /// The unit vector at a fraction of a turn, clockwise from the top.
    static Vec2 heading(float turns);
    /// `color` with that share of its alpha.
    static Color faded(Color color, float share);
    /// The white-hot core of a light of that colour.
    static Color hot(Color color);

    /// A spot that fades out towards its radii.
    void halo(Vec2 center, Vec2 radii, Color color);
    /// An ellipse, whose line fades out over `width` on each side; a circle is one picture.
    void ring(Vec2 radii, float width, Color color);
    /// A shaft of light from the origin; `spread` is half its angle, in turns.
    void ray(float turns, float spread, float length, Color color);
    /// A star of four points.
    void spark(Vec2 center, float radius, Color color);
    /// A pointed leaf, lying along `axis`, which reaches from its middle to a tip.
    void petal(Vec2 center, Vec2 axis, float breadth, Color color);
    /// A picture of light over the box about `center`, its right edge `across` from it and its top `up`.
    void picture(Artwork& picture, Vec2 center, Vec2 across, Vec2 up, Color color,
                 Canvas::ShadedShapes::Part part = {});
    /// A soft line through the samples that `sampleAt` gives from 0 to 1.
    template <class F>
    void stroke(int segments, F sampleAt) {
        Sample from = sampleAt(0.f);
        for (int i = 1; i <= segments; ++i) {
            const Sample to = sampleAt(static_cast<float>(i) / static_cast<float>(segments));
            segment(from, to);
            from = to;
        }
    }

private:
    void segment(const Sample& from, const Sample& to);
    void shade(std::initializer_list<Canvas::ShadedPoint> corners);

    Canvas::ShadedShapes& shapes_;
    Rings rings_;
};
