/*
 * Turns a theme's JSON record into a `Recipe`: a flat list of layers in painting order, with boxes
 * and opacities already worked out against the whole picture. `Recipe::read` wraps the record in
 * `Values`, checks the size against the slice margins and hands over to `LayerReader`. That treats
 * the record itself as the first layer and walks into its `layers`, wrapping each inner record in
 * a `Values` of its own. Parents pass down their box, size and opacity, so a finished layer needs
 * no link to its parent. Bad input throws an `Error`, which nothing here catches, so one faulty
 * layer fails the whole recipe.
 */
#include "engine/theme/Recipe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "base/Error.h"
#include "base/Text.h"
#include "engine/layout/Attribute.h"
#include "engine/render/Bitmap.h"
#include "engine/services/FileUtils.h"
#include "engine/theme/Theme.h"

namespace {

/// The keys of a recipe, in the order of `kKeys`.
enum class Key : uint8_t {
    Size,
    Slice,
    Layers,
    Box,
    Inset,
    Opacity,
    Shape,
    Radius,
    Fill,
    Gradient,
    Border,
    BorderWidth,
    Glow,
    GlowWidth,
    Gloss,
    Shadow,
    ShadowColor,
    Feather,
    Icon,
    Path,
    Svg,
    Tint,
    IconScale,
    IconOffset,
    IconShadow,
    Mirror,
    Caption,
    CaptionSize,
    CaptionColor,
    CaptionFont,
    CaptionOutline,
    CaptionOffset,
    Cells,
};

constexpr std::string_view kKeys[] = {"size",
                                      "slice",
                                      "layers",
                                      "box",
                                      "inset",
                                      "opacity",
                                      "shape",
                                      "radius",
                                      "fill",
                                      "gradient",
                                      "border",
                                      "border-width",
                                      "glow",
                                      "glow-width",
                                      "gloss",
                                      "shadow",
                                      "shadow-color",
                                      "feather",
                                      "icon",
                                      "path",
                                      "svg",
                                      "tint",
                                      "icon-scale",
                                      "icon-offset",
                                      "icon-shadow",
                                      "mirror",
                                      "caption",
                                      "caption-size",
                                      "caption-color",
                                      "caption-font",
                                      "caption-outline",
                                      "caption-offset",
                                      "cells"};
// A `Key` is used as an index into this list and into the arrays of `Values`. The check finds a
// missing name, but not two in the wrong order, and it relies on `Cells` staying last.
static_assert(std::size(kKeys) == static_cast<size_t>(Key::Cells) + 1);
constexpr Rect kWhole{{}, {1, 1}};
constexpr float kFramedIconScale = 0.7f;
constexpr float kBareIconScale = 0.94f;
constexpr float kCaptionShare = 0.62f;  // of the layer's height

/// Reads the values of one record. Each member is looked up once, when the record is taken: a recipe asks for
/// most keys, whether it has them or not.
class Values {
public:
    Values(const Json& record, const Theme& theme) : theme_(theme) {
        for (auto& [name, value] : record.members()) {
            const auto known = std::ranges::find(kKeys, name);
            // Since inner layers pass through here too, a misspelt key fails at any depth instead
            // of being ignored.
            if (known == std::end(kKeys)) throw Error("unknown key " + name);
            const size_t slot = known - std::begin(kKeys);
            // Only a text or a number reads as a text; anything else gives way to the fallback.
            if (value.isText() || value.isNumber()) texts_[slot] = value.asText();
            // Comes after the text is taken, as the move may empty the value.
            values_[slot] = std::move(value);
        }
    }

    // An empty text counts as absent, and so does a list or a true/false, which leaves no text.
    // Those are read with `flag` or `value`.
    bool has(Key key) const { return !text(key).empty(); }
    bool flag(Key key) const { return values_[slot(key)].asBool(); }
    const Json& value(Key key) const { return values_[slot(key)]; }
    // The fallback stands in only for a key that holds no text. A key set to "" yields "", which
    // is how a recipe can turn off a default gradient such as the tint. The view points into this
    // object or into the fallback, so it must not outlive either.
    std::string_view text(Key key, std::string_view fallback = {}) const {
        const std::optional<std::string>& held = texts_[slot(key)];
        return held ? std::string_view(*held) : fallback;
    }
    float number(Key key, float fallback = 0) const { return has(key) ? attribute(key).number() : fallback; }
    Vec2 point(Key key) const { return has(key) ? attribute(key).point() : Vec2{}; }
    Size size(Size fallback = {}) const { return has(Key::Size) ? attribute(Key::Size).size() : fallback; }
    Color color(Key key, std::string_view fallback) const { return theme_.color(text(key, fallback)); }

    template <class Enum>
    Enum choice(Key key, std::initializer_list<std::string_view> words) const {
        // The result is cast straight to the enum, so the words must follow the order of its
        // constants. An absent key gives the first of them.
        return static_cast<Enum>(has(key) ? attribute(key).choice(words) : 0);
    }

    /// One number for all sides, two for across and down, or four.
    std::array<float, 4> four(Key key) const {
        // Most layers have no inset, and no box.
        if (!texts_[slot(key)]) return {};
        const std::vector<float> n = Attribute(kKeys[slot(key)], text(key, "0")).numbers();
        // The test for none comes first, since the remainder would otherwise divide by zero. Three
        // numbers fail as 4 % 3 is 1, and five as 4 % 5 is 4.
        if (n.empty() || 4 % n.size() != 0)
            throw Error(fmt::format("{} takes 1, 2 or 4 numbers", kKeys[slot(key)]));
        // The remainder repeats a short list: "10 4" is read at 0, 1, 0, 1 and gives 10, 4, 10, 4.
        return {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
    }

    Gradient gradient(Key key, std::string_view fallback = {}) const {
        Gradient gradient;
        const std::string_view colors = text(key, fallback);
        if (colors.empty()) return gradient;
        // Each blank parts two colours, so that a doubled one names a colour "" and is a fault.
        for (size_t start = 0;;) {
            // For "#fff #000" the first end is 4 and the next start 5; then no blank is found and
            // the end is capped to the length, 9, which finishes the list. A trailing blank also
            // names a colour "", because `substr` may start right at the end.
            const size_t end = std::min(colors.find(' ', start), colors.size());
            gradient.stops.push_back(theme_.color(colors.substr(start, end - start)));
            if (end == colors.size()) return gradient;
            start = end + 1;
        }
    }

private:
    static size_t slot(Key key) { return static_cast<size_t>(key); }
    Attribute attribute(Key key) const { return {kKeys[slot(key)], text(key)}; }

    std::array<Json, std::size(kKeys)> values_;
    // Unset differs from empty here: `text` falls back only for the former.
    std::array<std::optional<std::string>, std::size(kKeys)> texts_;
    const Theme& theme_;
};

// A width without a border is dropped to 0. The painter measures glow and gloss from the border's
// inner side, so a leftover width would push both inwards around an invisible border.
Recipe::Frame readFrame(const Values& values) {
    return {
        .shape = values.choice<Recipe::Shape>(Key::Shape,
                                              {"rect", "circle", "pill", "diamond", "hexagon", "ribbon"}),
        .radius = values.number(Key::Radius),
        .fill = values.gradient(Key::Fill),
        .direction = values.choice<Recipe::Direction>(Key::Gradient, {"vertical", "horizontal", "radial"}),
        .border = values.gradient(Key::Border),
        .borderWidth = values.has(Key::Border) ? values.number(Key::BorderWidth, 1) : 0,
        .glow = values.color(Key::Glow, "#00000000"),
        .glowWidth = values.number(Key::GlowWidth, 8),
        .gloss = values.number(Key::Gloss),
        .shadow = values.number(Key::Shadow),
        .shadowColor = values.color(Key::ShadowColor, "#000000a0"),
        .feather = values.number(Key::Feather)};
}

// An icon is shrunk more inside a frame, to keep clear of its edge: in a box 50 points wide it is
// drawn 35 wide, and without a frame 47. An SVG file gets no default tint and so keeps its own
// colours.
Recipe::Figure readFigure(const Values& values, bool framed, Size size, const std::string& folder) {
    const bool icon = values.has(Key::Icon);
    Recipe::Figure figure{.tint = values.gradient(Key::Tint, values.has(Key::Svg) ? "" : "#ffffff #b9b4a4"),
                          .scale = values.number(Key::IconScale, !icon    ? 1
                                                                 : framed ? kFramedIconScale
                                                                          : kBareIconScale),
                          .offset = values.point(Key::IconOffset),
                          .shadow = values.number(Key::IconShadow, icon ? 1.5f : 0),
                          .mirrored = values.flag(Key::Mirror),
                          .covers = values.has(Key::Svg)};
    // Only one source is used: an icon wins over an SVG file, and that over a path.
    if (icon) {
        figure.file = fmt::format("{}/icons/{}.svg", FileUtils::programFolder(), values.text(Key::Icon));
    } else if (values.has(Key::Svg)) {
        figure.file = fmt::format("{}/{}", folder, values.text(Key::Svg));
    } else if (values.has(Key::Path)) {
        // Joined rather than formatted, which cost about a third of reading such a layer.
        const std::string width = fmt::format("{}", size.width);
        const std::string height = fmt::format("{}", size.height);
        // The view box is the layer's size in points, so a path is written in the same units as
        // the boxes of inner layers. With a tint, the painter takes only the coverage from this
        // drawing, and the white fill is replaced.
        figure.document = R"(<svg width=")" + width + R"(" height=")" + height + R"(" viewBox="0 0 )" +
                          width + " " + height + R"("><path fill="#fff" d=")";
        figure.document += values.text(Key::Path);
        figure.document += R"("/></svg>)";
    }
    // Checked while reading, so that a wrong name is reported before anything is painted.
    if (!figure.file.empty() && !Disk::isFile(figure.file)) throw Error("there is no " + figure.file);
    return figure;
}

// Relative luminance: sRGB channels are made linear before they are weighted, giving 0 for black
// and 1 for white. Alpha plays no part.
float luminance(Color color) {
    const auto linear = [](uint8_t channel) {
        const float c = static_cast<float>(channel) / 255;
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

// Without a size of its own, a caption takes 0.62 of the layer's height: 31 points in a layer of
// 50. Any font name but "plain" gives the title face.
Recipe::Caption readCaption(const Values& values, float height) {
    if (!values.has(Key::Caption)) return {};
    Recipe::Caption caption{
        .text = utf8::decode(values.text(Key::Caption)),
        .face = values.text(Key::CaptionFont) == "plain" ? FontFace::Plain : FontFace::Title,
        .size = values.number(Key::CaptionSize, height * kCaptionShare),
        .color = values.gradient(Key::CaptionColor, "#fff6d8 #e0b45c"),
        .outline = values.color(Key::CaptionOutline, "#1a0e08e0"),
        .offset = values.point(Key::CaptionOffset),
        .cells = values.flag(Key::Cells)};
    // An outline about as dark or as light as the letters thickens small ones into a blot.
    constexpr float kLeastContrast = 2, kSmallCaption = 18;
    // Outlines less than about half opaque are let through, so clearing the outline always passes.
    if (caption.outline.a >= 128 && caption.size < kSmallCaption) {
        const float outline = luminance(caption.outline);
        for (const Color stop : caption.color.stops) {
            const float letters = luminance(stop);
            // The contrast ratio runs from 1 for equal tones to 21 for black and white; the 0.05
            // also keeps black from dividing by zero. On a black outline, letters of luminance
            // 0.04 give 0.09 / 0.05 = 1.8 and throw, while 0.1 gives 3 and passes. One stop that
            // is too close is enough to fail.
            if ((std::max(letters, outline) + 0.05f) / (std::min(letters, outline) + 0.05f) < kLeastContrast)
                throw Error(
                    "the caption's outline hides its letters: clear it or give it a colour that stands "
                    "apart");
        }
    }
    return caption;
}

/// A layer's box, in fractions of the picture. Its `box` or `inset` is in the points of its parent's `size`.
Rect boxWithin(const Values& values, const Rect& parent, Size size) {
    // The origin is the lower left corner, hence `bottom` as its y. In a parent of 100 x 50 points
    // that fills the picture, an inset of "10 5" gives 80 x 40 at (10, 5), which becomes 0.8 x 0.8
    // at (0.1, 0.1).
    const auto [left, top, right, bottom] = values.four(Key::Inset);
    Rect box{{left, bottom}, {size.width - left - right, size.height - top - bottom}};
    // A `box` replaces the inset altogether; the two are not combined.
    if (values.has(Key::Box)) {
        const auto [x, y, width, height] = values.four(Key::Box);
        box = {{x, y}, {width, height}};
    }
    // The share of the whole picture that one of the parent's points covers. The parent's box is
    // already such a share, so nesting needs no further conversion.
    const Vec2 unit{parent.size.width / size.width, parent.size.height / size.height};
    return {parent.origin + Vec2{box.left() * unit.x, box.bottom() * unit.y},
            {box.size.width * unit.x, box.size.height * unit.y}};
}

struct LayerReader {
    // Adds a layer before its inner ones, so that they are painted over it. Opacities multiply:
    // 0.5 within 0.5 gives 0.25.
    void add(const Values& values, const Rect& parentBox, Size parentSize, float parentOpacity) {
        Recipe::Layer layer{boxWithin(values, parentBox, parentSize),
                            parentOpacity * values.number(Key::Opacity, 1), readFrame(values)};
        const Size shown{layer.box.size.width * recipe.size.width,
                         layer.box.size.height * recipe.size.height};
        // A layer's own `size` does not resize it, but sets the units for its path and its inner
        // boxes. If it is shown 40 points wide and says 100, an inner box of 50 covers 20 points.
        // The caption goes by the shown height instead.
        const Size size = values.size(shown);
        layer.figure = readFigure(values, layer.frame.shows(), size, folder);
        layer.caption = readCaption(values, shown.height);
        // Copied because the layer is moved from below, and because a reference into
        // `recipe.layers` could dangle once inner layers make it grow.
        const Rect box = layer.box;
        const float opacity = layer.opacity;
        // A layer that paints nothing is left out, yet its inner layers are still read, so it can
        // serve purely to group them.
        if (layer.frame.shows() || layer.figure.shows() || !layer.caption.text.empty())
            recipe.layers.push_back(std::move(layer));
        for (const Json& inner : values.value(Key::Layers)) add(Values(inner, theme), box, size, opacity);
    }

    const Theme& theme;
    const std::string& folder;
    Recipe& recipe;
};

}  // namespace

Color Gradient::at(float fraction) const {
    // Leaving early with fewer than two stops also keeps the unsigned subtractions below from
    // wrapping around.
    if (stops.size() < 2) return stops.empty() ? Color::Clear : stops[0];
    const float position = std::clamp(fraction, 0.f, 1.f) * (stops.size() - 1);
    // With three stops, 0.75 gives position 1.5: halfway from the second to the third. At 1 the
    // position is 2, and the cap makes it the second pair with a weight of 1, rather than reading
    // past the end.
    const size_t before = std::min(static_cast<size_t>(position), stops.size() - 2);
    return mix(stops[before], stops[before + 1], position - before);
}

Recipe Recipe::read(const Json& record, const Theme& theme, const std::string& folder) {
    const Values values(record, theme);
    const auto [left, top, right, bottom] = values.four(Key::Slice);
    Recipe recipe{values.size(), {left, top, right, bottom}};
    // Some middle must remain to stretch between the margins. A zero width or height fails even
    // without margins, as 0 >= 0, before `boxWithin` would divide by it.
    if (left + right >= recipe.size.width || top + bottom >= recipe.size.height) {
        throw Error("needs a size that is larger than its slice margins");
    }
    // The recipe's size must be set by now, since the reader works out from it how large each
    // layer is shown.
    LayerReader{theme, folder, recipe}.add(values, kWhole, recipe.size, 1);
    return recipe;
}
