#include "engine/theme/Recipe.h"

#include <algorithm>
#include <cmath>

#include "base/Error.h"
#include "base/Text.h"
#include "engine/layout/Attribute.h"
#include "engine/render/Bitmap.h"
#include "engine/services/FileUtils.h"
#include "engine/theme/Theme.h"

namespace {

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
constexpr Rect kWhole{{}, {1, 1}};
constexpr float kFramedIconScale = 0.7f;
constexpr float kBareIconScale = 0.94f;
constexpr float kCaptionShare = 0.62f;  // of the layer's height

/// Reads the values of one record.
class Values {
public:
    Values(Json record, const Theme& theme) : record_(std::move(record)), theme_(theme) {
        for (const auto& member : record_.members()) {
            if (std::count(std::begin(kKeys), std::end(kKeys), member.first) == 0)
                throw Error("unknown key " + member.first);
        }
    }

    bool has(std::string_view key) const { return !text(key).empty(); }
    bool flag(std::string_view key) const { return record_[key].asBool(); }
    std::string text(std::string_view key, std::string_view fallback = {}) const {
        return record_[key].asText(fallback);
    }
    float number(std::string_view key, float fallback = 0) const {
        return has(key) ? Attribute(key, text(key)).number() : fallback;
    }
    Vec2 point(std::string_view key) const { return has(key) ? Attribute(key, text(key)).point() : Vec2{}; }
    Size size(Size fallback = {}) const {
        return has("size") ? Attribute("size", text("size")).size() : fallback;
    }
    Color color(std::string_view key, std::string_view fallback) const {
        return theme_.color(text(key, fallback));
    }

    template <class Enum>
    Enum choice(std::string_view key, std::initializer_list<std::string_view> words) const {
        return static_cast<Enum>(has(key) ? Attribute(key, text(key)).choice(words) : 0);
    }

    /// One number for all sides, two for across and down, or four.
    std::array<float, 4> four(std::string_view key) const {
        const std::vector<float> n = Attribute(key, text(key, "0")).numbers();
        if (n.empty() || 4 % n.size() != 0) throw Error(fmt::format("{} takes 1, 2 or 4 numbers", key));
        return {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
    }

    Gradient gradient(std::string_view key, std::string_view fallback = {}) const {
        Gradient gradient;
        for (const std::string& word : stringSplit(text(key, fallback), " "))
            gradient.stops.push_back(theme_.color(word));
        return gradient;
    }

private:
    Json record_;
    const Theme& theme_;
};

Recipe::Frame readFrame(const Values& values) {
    return {.shape = values.choice<Recipe::Shape>("shape",
                                                  {"rect", "circle", "pill", "diamond", "hexagon", "ribbon"}),
            .radius = values.number("radius"),
            .fill = values.gradient("fill"),
            .direction = values.choice<Recipe::Direction>("gradient", {"vertical", "horizontal", "radial"}),
            .border = values.gradient("border"),
            .borderWidth = values.has("border") ? values.number("border-width", 1) : 0,
            .glow = values.color("glow", "#00000000"),
            .glowWidth = values.number("glow-width", 8),
            .gloss = values.number("gloss"),
            .shadow = values.number("shadow"),
            .shadowColor = values.color("shadow-color", "#000000a0"),
            .feather = values.number("feather")};
}

Recipe::Figure readFigure(const Values& values, bool framed, Size size, const std::string& folder) {
    const bool icon = values.has("icon");
    Recipe::Figure figure{.tint = values.gradient("tint", values.has("svg") ? "" : "#ffffff #b9b4a4"),
                          .scale = values.number("icon-scale", !icon    ? 1
                                                               : framed ? kFramedIconScale
                                                                        : kBareIconScale),
                          .offset = values.point("icon-offset"),
                          .shadow = values.number("icon-shadow", icon ? 1.5f : 0),
                          .mirrored = values.flag("mirror"),
                          .covers = values.has("svg")};
    if (icon) {
        figure.file = FileUtils::programFolder() + "/icons/" + values.text("icon") + ".svg";
    } else if (values.has("svg")) {
        figure.file = folder + "/" + values.text("svg");
    } else if (values.has("path")) {
        figure.document = fmt::format(
            R"(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}"><path fill="#fff" d="{2}"/></svg>)",
            size.width, size.height, values.text("path"));
    }
    if (!figure.file.empty() && !Disk::isFile(figure.file)) throw Error("there is no " + figure.file);
    return figure;
}

float luminance(Color color) {
    const auto linear = [](uint8_t channel) {
        const float c = static_cast<float>(channel) / 255;
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

Recipe::Caption readCaption(const Values& values, float height) {
    if (!values.has("caption")) return {};
    Recipe::Caption caption{
        .text = utf8::decode(values.text("caption")),
        .face = values.text("caption-font") == "plain" ? FontFace::Plain : FontFace::Title,
        .size = values.number("caption-size", height * kCaptionShare),
        .color = values.gradient("caption-color", "#fff6d8 #e0b45c"),
        .outline = values.color("caption-outline", "#1a0e08e0"),
        .offset = values.point("caption-offset"),
        .cells = values.flag("cells")};
    // An outline about as dark or as light as the letters thickens small ones into a blot.
    constexpr float kLeastContrast = 2, kSmallCaption = 18;
    if (caption.outline.a >= 128 && caption.size < kSmallCaption) {
        const float outline = luminance(caption.outline);
        for (const Color stop : caption.color.stops) {
            const float letters = luminance(stop);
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
    const auto [left, top, right, bottom] = values.four("inset");
    Rect box{{left, bottom}, {size.width - left - right, size.height - top - bottom}};
    if (values.has("box")) {
        const auto [x, y, width, height] = values.four("box");
        box = {{x, y}, {width, height}};
    }
    const Vec2 unit{parent.size.width / size.width, parent.size.height / size.height};
    return {parent.origin + Vec2{box.left() * unit.x, box.bottom() * unit.y},
            {box.size.width * unit.x, box.size.height * unit.y}};
}

struct LayerReader {
    void add(const Json& record, const Rect& parentBox, Size parentSize, float parentOpacity) {
        const Values values(record, theme);
        Recipe::Layer layer{boxWithin(values, parentBox, parentSize),
                            parentOpacity * values.number("opacity", 1), readFrame(values)};
        const Size shown{layer.box.size.width * recipe.size.width,
                         layer.box.size.height * recipe.size.height};
        layer.figure = readFigure(values, layer.frame.shows(), values.size(shown), folder);
        layer.caption = readCaption(values, shown.height);
        if (layer.frame.shows() || layer.figure.shows() || !layer.caption.text.empty())
            recipe.layers.push_back(layer);
        for (const Json& inner : record["layers"]) add(inner, layer.box, values.size(shown), layer.opacity);
    }

    const Theme& theme;
    const std::string& folder;
    Recipe& recipe;
};

}  // namespace

Color Gradient::at(float fraction) const {
    if (stops.size() < 2) return stops.empty() ? Color::Clear : stops[0];
    const float position = std::clamp(fraction, 0.f, 1.f) * (stops.size() - 1);
    const size_t before = std::min(static_cast<size_t>(position), stops.size() - 2);
    return mix(stops[before], stops[before + 1], position - before);
}

Recipe Recipe::read(const Json& record, const Theme& theme, const std::string& folder) {
    const Values values(record, theme);
    const auto [left, top, right, bottom] = values.four("slice");
    Recipe recipe{values.size(), {left, top, right, bottom}};
    if (left + right >= recipe.size.width || top + bottom >= recipe.size.height) {
        throw Error("needs a size that is larger than its slice margins");
    }
    LayerReader{theme, folder, recipe}.add(record, kWhole, recipe.size, 1);
    return recipe;
}
