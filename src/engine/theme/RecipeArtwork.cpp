#include "engine/theme/RecipeArtwork.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "base/Error.h"
#include "engine/render/Mesh.h"
#include "engine/services/Disk.h"

namespace {

using Shape = Recipe::Shape;

constexpr float kShadowDrop = 0.3f;  // of its width
constexpr Color kFigureShadow{0, 0, 0, 150};
constexpr float kGlossInset = 2;
constexpr float kGlossHeight = 0.45f;
constexpr float kCaptionOutline = 1.25f;
constexpr float kCaptionMargin = 2;

float unit(float value) {
    return std::clamp(value, 0.f, 1.f);
}

float smooth(float value) {
    const float t = unit(value);
    return t * t * (3 - 2 * t);
}

float lengthOf(float x, float y) {
    return std::sqrt(x * x + y * y);
}

/// Small paintings, under keys that say all they were made from, for the next to ask for the same: pictures
/// of a pattern or `like` one recipe share their parts. Those least lately asked for are let go first.
/// Shared by the painting threads.
template <class Key>
class KeptPaintings {
public:
    /// What was kept under that key, which is then the last to be let go.
    std::optional<Bitmap> find(const Key& key) {
        const std::lock_guard lock(mutex_);
        const auto found = std::ranges::find_if(kept_, [&](const Kept& kept) { return kept.key == key; });
        if (found == kept_.end()) return std::nullopt;
        std::rotate(found, found + 1, kept_.end());
        return kept_.back().bitmap;
    }

    /// `keyBytes` is what the key holds beyond its own size, which counts with the pixels.
    void keep(Key key, const Bitmap& bitmap, size_t keyBytes = 0) {
        constexpr size_t kMostBytes = size_t{256} << 10;
        constexpr size_t kMostPixelsEach = 160 * 160;
        if (bitmap.pixels.size() > kMostPixelsEach) return;
        const size_t bytes = bitmap.pixels.size() * sizeof(Color) + keyBytes;
        const std::lock_guard lock(mutex_);
        kept_.push_back({std::move(key), bitmap, bytes});
        bytes_ += bytes;
        while (bytes_ > kMostBytes) {
            bytes_ -= kept_.front().bytes;
            kept_.pop_front();
        }
    }

    static KeptPaintings& all() {
        // Never destroyed: the painting threads may still paint while the process ends.
        static KeptPaintings* const kept = new KeptPaintings;
        return *kept;
    }

private:
    struct Kept {
        Key key;
        Bitmap bitmap;
        size_t bytes;
    };
    std::mutex mutex_;
    std::deque<Kept> kept_;
    size_t bytes_ = 0;
};

/// An SVG document drawn into that many pixels, as `Bitmap::fromSvg` draws it: a pattern's list of paths
/// starts over, and a picture painted at another size or into an atlas that started again draws its figures
/// once more.
Bitmap drawnSvg(const std::string& document, int columns, int rows) {
    struct Drawing {
        std::string document;
        int columns, rows;
        bool operator==(const Drawing&) const = default;
    };
    KeptPaintings<Drawing>& kept = KeptPaintings<Drawing>::all();
    Drawing drawing{document, columns, rows};
    if (std::optional<Bitmap> drawn = kept.find(drawing)) return std::move(*drawn);
    Bitmap bitmap = Bitmap::fromSvg(document, columns, rows);
    kept.keep(std::move(drawing), bitmap, document.size());
    return bitmap;
}

/// What a picture's first frames paint, before any figure or caption of it, at one size: a face's disc, a
/// button's plate, an icon's cell.
struct FirstFrames {
    struct Framed {
        PixelBox box;
        float opacity;
        Recipe::Frame frame;
        bool operator==(const Framed&) const = default;
    };
    int width, height;
    float scale;
    /// Where the gradients run.
    PixelBox stretched;
    std::vector<Framed> frames;
    bool operator==(const FirstFrames&) const = default;
};

/// How far a point lies outside a shape around the origin; negative inside.
float distanceTo(Shape shape, Vec2 point, Vec2 half, float radius) {
    const Vec2 p{std::abs(point.x), std::abs(point.y)};
    const auto beyond = [&](Vec2 from, Vec2 to) {
        const Vec2 normal{from.y - to.y, to.x - from.x};
        return ((p.x - from.x) * normal.x + (p.y - from.y) * normal.y) / lengthOf(normal.x, normal.y);
    };
    switch (shape) {
        case Shape::Circle: {
            const float reach = lengthOf(p.x / half.x, p.y / half.y);
            const float slope = lengthOf(p.x / (half.x * half.x), p.y / (half.y * half.y));
            return slope > 0 ? reach * (reach - 1) / slope : -std::min(half.x, half.y);
        }
        case Shape::Diamond: return beyond({0, half.y}, {half.x, 0});
        case Shape::Hexagon:
            return std::max(p.y - half.y, beyond({half.x - half.y / 2, half.y}, {half.x, 0}));
        case Shape::Ribbon: return std::max(p.y - half.y, beyond({half.x, half.y}, {half.x - half.y / 2, 0}));
        case Shape::Pill: radius = std::min(half.x, half.y); break;
        case Shape::Rect: radius = std::min({radius, half.x, half.y}); break;
    }
    const Vec2 out{p.x - half.x + radius, p.y - half.y + radius};
    return lengthOf(std::max(out.x, 0.f), std::max(out.y, 0.f)) + std::min(std::max(out.x, out.y), 0.f) -
           radius;
}

/// Paints one layer. Lengths are in pixels, y down.
class LayerPainter {
public:
    /// Gradients run within `stretched`, the part between the slice margins, so that they stay even.
    LayerPainter(Bitmap& target, const Recipe::Layer& layer, PixelBox box, PixelBox stretched,
                 float pixelsPerPoint)
        : target_(target),
          layer_(layer),
          box_(box),
          scale_(pixelsPerPoint),
          half_{(box.right - box.left) / 2, (box.bottom - box.top) / 2},
          center_(Vec2{box.left, box.top} + half_) {
        ramp_ = {std::max(box.left, stretched.left), std::max(box.top, stretched.top),
                 std::min(box.right, stretched.right), std::min(box.bottom, stretched.bottom)};
        if (ramp_.left >= ramp_.right || ramp_.top >= ramp_.bottom) ramp_ = box;
    }

    void paint() {
        if (layer_.frame.shows()) paintFrame();
        paintOverFrame();
    }
    /// Its figure and caption.
    void paintOverFrame() {
        if (layer_.figure.shows()) paintFigure();
        if (!layer_.caption.text.empty()) paintCaption();
    }

private:
    void blend(int x, int y, Color color, float coverage) {
        target_.blend(x, y, color, coverage * layer_.opacity);
    }

    float distance(Vec2 at) const {
        return distanceTo(layer_.frame.shape, at - center_, half_, layer_.frame.radius * scale_);
    }
    float down(Vec2 at) const { return (at.y - ramp_.top) / (ramp_.bottom - ramp_.top); }

    float along(Vec2 at) const {
        switch (layer_.frame.direction) {
            case Recipe::Direction::Horizontal: return (at.x - ramp_.left) / (ramp_.right - ramp_.left);
            case Recipe::Direction::Radial:
                return lengthOf((at.x - center_.x) / half_.x, (at.y - center_.y) / half_.y);
            case Recipe::Direction::Vertical: break;
        }
        return down(at);
    }

    /// The frame's colour at a point `depth` pixels inside its edge, over `fill` and within `edge`, the
    /// gradients' colours there.
    Color frameColor(Vec2 at, float depth, Color fill, Color edge) const {
        const Recipe::Frame& frame = layer_.frame;
        const float border = borderPixels();
        Color color = fill;
        if (frame.glow.a > 0) {
            const float nearness = unit(1 - (depth - border) / (frame.glowWidth * scale_));
            color = over(color, frame.glow, nearness * nearness);
        }
        if (frame.gloss > 0) {
            const float height = 2 * half_.y * kGlossHeight;
            const float within =
                unit(depth - border - kGlossInset * scale_ + 0.5f) * unit(box_.top + height - at.y);
            color = over(color, Color::White, frame.gloss * within * (1 - 0.6f * (at.y - box_.top) / height));
        }
        return border > 0 ? over(color, edge, unit(border - depth + 0.5f)) : color;
    }

    /// The border's width in pixels, as the frame is painted.
    float borderPixels() const {
        const Recipe::Frame& frame = layer_.frame;
        return frame.borderWidth > 0 ? std::max(frame.borderWidth * scale_, 1.f) : 0;
    }

    /// The columns, from the first to one past the last, within which each row of the frame and its shadow
    /// is one colour: those of a box with straight sides and a vertical gradient, far enough from the sides
    /// that neither a corner, the border, the glow, the gloss's edge nor a soft edge reaches them. A frame
    /// stretched by its slices is mostly such columns. Empty where there are none.
    std::pair<int, int> evenColumns() const {
        const Recipe::Frame& frame = layer_.frame;
        const Shape shape = frame.shape;
        if (frame.direction != Recipe::Direction::Vertical || (shape != Shape::Rect && shape != Shape::Pill))
            return {0, 0};
        const float radius = shape == Shape::Pill ? std::min(half_.x, half_.y)
                                                  : std::min({frame.radius * scale_, half_.x, half_.y});
        // The depth beyond which nothing of the colour changes; and a pixel more, for rounding.
        const float border = borderPixels();
        float still = std::max(0.5f, border + 0.5f);
        if (frame.glow.a > 0) still = std::max(still, border + frame.glowWidth * scale_);
        if (frame.gloss > 0) still = std::max(still, border + kGlossInset * scale_ + 0.5f);
        if (frame.feather > 0) still = std::max(still, frame.feather * scale_);
        const float reach = std::max(radius, still) + 1;
        // The middle of pixel x lies at x + 0.5.
        const int from = static_cast<int>(std::ceil(center_.x - half_.x + reach - 0.5f));
        const int to = static_cast<int>(std::floor(center_.x + half_.x - reach - 0.5f)) + 1;
        return from < to ? std::pair{from, to} : std::pair{0, 0};
    }

public:
    void paintFrame() {
        const Recipe::Frame& frame = layer_.frame;
        const float shadow = frame.shadow * scale_;
        const int margin = static_cast<int>(std::ceil(shadow * (1 + kShadowDrop)));
        // A vertical gradient has one colour a row, and the border's always runs down.
        const bool vertical = frame.direction == Recipe::Direction::Vertical;
        const auto [evenFrom, evenTo] = evenColumns();
        // What a pixel takes: its shadow, where it has one, and then the frame, where it covers it.
        struct Pixel {
            float shade = -1;
            float coverage = 0;
            Color color;
        };
        for (int y = static_cast<int>(box_.top) - margin; y < box_.bottom + margin; ++y) {
            const Vec2 row{0, y + 0.5f};
            const Color rowFill = vertical ? frame.fill.at(down(row)) : Color::Clear;
            const Color edge = frame.border.at(down(row));
            const auto pixelAt = [&](int x) {
                const Vec2 at{x + 0.5f, y + 0.5f};
                const float depth = -distance(at);
                Pixel pixel;
                pixel.coverage =
                    frame.feather > 0 ? smooth(depth / (frame.feather * scale_)) : unit(depth + 0.5f);
                if (shadow > 0 && depth < 0.5f) {
                    const float nearness = unit(1 - distance(at - Vec2{0, shadow * kShadowDrop}) / shadow);
                    pixel.shade = nearness * nearness;
                }
                if (pixel.coverage > 0)
                    pixel.color = frameColor(at, depth, vertical ? rowFill : frame.fill.at(along(at)), edge);
                return pixel;
            };
            // Within the even columns, a pixel that held what the first of them held comes out as it did.
            std::optional<Pixel> even;
            Color evenBefore, evenAfter;
            const bool inRows = y >= 0 && y < target_.height;
            for (int x = static_cast<int>(box_.left) - margin; x < box_.right + margin; ++x) {
                const bool within = x >= evenFrom && x < evenTo && inRows && x >= 0 && x < target_.width;
                if (within && even && target_.at(x, y) == evenBefore) {
                    target_.at(x, y) = evenAfter;
                    continue;
                }
                const bool first = within && !even;
                if (first) {
                    even = pixelAt(x);
                    evenBefore = target_.at(x, y);
                }
                const Pixel pixel = within ? *even : pixelAt(x);
                if (pixel.shade >= 0) blend(x, y, frame.shadowColor, pixel.shade);
                if (pixel.coverage > 0) blend(x, y, pixel.color, pixel.coverage);
                if (first) evenAfter = target_.at(x, y);
            }
        }
    }

private:
    /// The pixels of the figure that the layer shows, and where the first of them lies. A tint runs over the
    /// rows of the whole figure.
    struct Drawn {
        Bitmap bitmap;
        int left = 0;
        int top = 0;
        int wholeTop = 0;
        int wholeHeight = 0;
        /// Whether it lies within the box's bounds.
        bool inBox = false;
    };

    /// Where a drawing of that length begins, when its middle is at `middle`.
    static int startOf(float middle, int length) {
        return static_cast<int>(std::lround(middle - length / 2.f));
    }

    Drawn drawFigure() const {
        const Recipe::Figure& figure = layer_.figure;
        const std::string document =
            figure.file.empty() ? figure.document : Disk::read(figure.file).value_or("");
        const int width = std::max(1, static_cast<int>(std::lround(2 * half_.x * figure.scale)));
        const int height = std::max(1, static_cast<int>(std::lround(2 * half_.y * figure.scale)));
        const Vec2 middle = center_ + Vec2{figure.offset.x, -figure.offset.y} * scale_;
        Drawn drawn;
        if (const std::optional<Size> own = figure.covers ? Bitmap::svgSize(document) : std::nullopt) {
            drawn = drawCovering(document, *own, width, height, middle);
        } else {
            drawn.bitmap = drawnSvg(document, width, figure.covers ? 0 : height);
            if (figure.covers && drawn.bitmap.height < height) drawn.bitmap = drawnSvg(document, 0, height);
            drawn.left = startOf(middle.x, drawn.bitmap.width);
            drawn.top = drawn.wholeTop = startOf(middle.y, drawn.bitmap.height);
            drawn.wholeHeight = drawn.bitmap.height;
        }
        if (drawn.bitmap.empty()) throw Error("cannot draw " + figure.file + figure.document);
        return drawn;
    }

    /// Draws only what the box shows of a figure that covers `width` x `height`: a backdrop is much wider
    /// than a narrow screen.
    Drawn drawCovering(const std::string& document, Size own, int width, int height, Vec2 middle) const {
        float scale = static_cast<float>(width) / own.width;
        if (std::ceil(own.height * scale) < static_cast<float>(height))
            scale = static_cast<float>(height) / own.height;
        const int fullWidth = static_cast<int>(std::ceil(own.width * scale));
        const int fullHeight = static_cast<int>(std::ceil(own.height * scale));
        const int left = startOf(middle.x, fullWidth);
        const int top = startOf(middle.y, fullHeight);
        const int shownLeft = std::max(left, static_cast<int>(box_.left));
        const int shownTop = std::max(top, static_cast<int>(box_.top));
        const int shownRight = std::min(left + fullWidth, static_cast<int>(box_.right));
        const int shownBottom = std::min(top + fullHeight, static_cast<int>(box_.bottom));
        const int fromLeft = layer_.figure.mirrored ? left + fullWidth - shownRight : shownLeft - left;
        return {Bitmap::fromSvgPart(document, scale, fromLeft, shownTop - top, shownRight - shownLeft,
                                    shownBottom - shownTop),
                shownLeft,
                shownTop,
                top,
                fullHeight,
                true};
    }

    void paintFigure() {
        const Recipe::Figure& figure = layer_.figure;
        const Drawn drawn = drawFigure();
        const Bitmap& bitmap = drawn.bitmap;
        // Within the bounds of a box, only the corners of other shapes than a plain rectangle need cutting.
        const bool cut =
            figure.covers && (!drawn.inBox || layer_.frame.shape != Shape::Rect || layer_.frame.radius > 0);
        const auto stamp = [&](int shift, auto colorOf) {
            for (int y = 0; y < bitmap.height; ++y) {
                for (int x = 0; x < bitmap.width; ++x) {
                    const Color pixel = bitmap.at(figure.mirrored ? bitmap.width - 1 - x : x, y);
                    const Vec2 at{drawn.left + x + 0.5f, drawn.top + y + 0.5f};
                    if (pixel.a == 0 || (cut && distance(at) > 0)) continue;
                    blend(drawn.left + x + shift / 2, drawn.top + y + shift,
                          colorOf(pixel, (drawn.top - drawn.wholeTop + y + 0.5f) / drawn.wholeHeight),
                          pixel.a / 255.f);
                }
            }
        };
        if (figure.shadow > 0)
            stamp(std::max(1, static_cast<int>(std::lround(figure.shadow * scale_))),
                  [](Color, float) { return kFigureShadow; });
        stamp(0, [&](Color pixel, float fraction) {
            return figure.tint.empty() ? pixel.withAlpha(255) : figure.tint.at(fraction);
        });
    }

    void paintCaption() {
        const Recipe::Caption& caption = layer_.caption;
        float ems = 0;
        for (const char32_t code : caption.text) ems += Font::advance(caption.face, code);
        const float room = 2 * (half_.x - kCaptionMargin * scale_);
        const float size = caption.cells ? caption.size * scale_
                                         : std::max(1.f, std::min(caption.size * scale_, room / ems));
        const float cell = 2 * half_.x / caption.text.size();
        const Vec2 middle = center_ + Vec2{caption.offset.x, -caption.offset.y} * scale_;

        for (const float outline : {kCaptionOutline * scale_, 0.f}) {
            float pen = caption.cells ? box_.left : middle.x - ems * size / 2;
            for (const char32_t code : caption.text) {
                const float advance = Font::advance(caption.face, code) * size;
                // A letter that is wider than its cell would be cut by it.
                const float fit =
                    caption.cells ? std::min(1.f, (cell - kCaptionOutline * scale_) / advance) : 1;
                const float step = caption.cells ? cell : advance;
                paintGlyph({caption.face, code, size * fit, outline},
                           {pen + (step - advance * fit) / 2, middle.y + Font::kBaselineBelowMiddle * size},
                           middle.y - size / 2, size);
                pen += step;
            }
        }
    }

    void paintGlyph(const Font::Request& request, Vec2 pen, float lineTop, float lineHeight) {
        const Font::PaintedGlyph glyph = Font::paint(request);
        const int left = static_cast<int>(std::lround(pen.x)) + glyph.left;
        const int top = static_cast<int>(std::lround(pen.y)) + glyph.top;
        for (int y = 0; y < glyph.bitmap.height; ++y) {
            const Color color = request.outline > 0
                                    ? layer_.caption.outline
                                    : layer_.caption.color.at((top + y - lineTop) / lineHeight);
            for (int x = 0; x < glyph.bitmap.width; ++x)
                blend(left + x, top + y, color, glyph.bitmap.at(x, y).a / 255.f);
        }
    }

    Bitmap& target_;
    const Recipe::Layer& layer_;
    PixelBox box_;
    float scale_;
    Vec2 half_;
    Vec2 center_;
    PixelBox ramp_;
};

}  // namespace

float RecipeArtwork::pixelsPerPoint(int width, int height) const {
    return std::min(width / recipe_.size.width, height / recipe_.size.height);
}

int RecipeArtwork::bleed(int width, int height) const {
    float shadow = 0;
    for (const Recipe::Layer& layer : recipe_.layers) shadow = std::max(shadow, layer.frame.shadow);
    return shadow > 0
               ? static_cast<int>(std::ceil(shadow * (1 + kShadowDrop) * pixelsPerPoint(width, height)))
               : 0;
}

std::optional<Size> RecipeArtwork::paintsElsewhere(int width, int height) const {
    if (std::ranges::any_of(recipe_.layers,
                            [](const Recipe::Layer& layer) { return !layer.caption.text.empty(); }))
        return {};
    const int margin = bleed(width, height);
    return Size{width + 2 * margin, height + 2 * margin};
}

Bitmap RecipeArtwork::paint(int width, int height) const {
    const int margin = bleed(width, height);
    const float scale = pixelsPerPoint(width, height);
    const Insets& slice = recipe_.slice;
    const PixelBox stretched = PixelBox{slice.left * scale, slice.top * scale, width - slice.right * scale,
                                        height - slice.bottom * scale}
                                   .moved({margin, margin});

    const std::vector<Recipe::Layer>& layers = recipe_.layers;
    std::vector<PixelBox> boxes;
    boxes.reserve(layers.size());
    for (const Recipe::Layer& layer : layers) {
        PixelBox box{std::round(layer.box.left() * width), std::round((1 - layer.box.top()) * height),
                     std::round(layer.box.right() * width), std::round((1 - layer.box.bottom()) * height)};
        box.right = std::max(box.right, box.left + 1);
        box.bottom = std::max(box.bottom, box.top + 1);
        boxes.push_back(box.moved({margin, margin}));
    }
    // The frames up to the first figure or caption, that one's own included, are painted once for all
    // pictures that begin with them.
    size_t framed = 0;
    FirstFrames first{width + 2 * margin, height + 2 * margin, scale, stretched, {}};
    for (; framed < layers.size(); ++framed) {
        const Recipe::Layer& layer = layers[framed];
        const bool over = layer.figure.shows() || !layer.caption.text.empty();
        if (!layer.frame.shows()) break;
        first.frames.push_back({boxes[framed], layer.opacity, layer.frame});
        if (over) {
            ++framed;
            break;
        }
    }
    KeptPaintings<FirstFrames>& kept = KeptPaintings<FirstFrames>::all();
    Bitmap bitmap;
    if (std::optional<Bitmap> shared = framed > 0 ? kept.find(first) : std::nullopt) {
        bitmap = std::move(*shared);
    } else {
        bitmap = Bitmap(width + 2 * margin, height + 2 * margin);
        for (size_t i = 0; i < framed; ++i)
            LayerPainter(bitmap, layers[i], boxes[i], stretched, scale).paintFrame();
        if (framed > 0) kept.keep(std::move(first), bitmap);
    }
    for (size_t i = 0; i < layers.size(); ++i) {
        LayerPainter painter(bitmap, layers[i], boxes[i], stretched, scale);
        if (i < framed) {
            painter.paintOverFrame();
        } else {
            painter.paint();
        }
    }
    return bitmap;
}
