#include "tests/harness/tour/Contrast.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "base/Text.h"
#include "engine/render/Bitmap.h"
#include "engine/render/OffScreen.h"
#include "engine/testing/Driver.h"
#include "engine/text/Label.h"
#include "tests/harness/tour/Box.h"

namespace {

/// Letters stand out by their brightness or by their colour. Under this ratio of brightness, and this
/// distance of colour (CIE L*a*b*) as well, they blur into their background: the quality red reads on the
/// brown of a panel (3.2, 83) and blurs on a red one (3.1, 66).
constexpr double kLeastContrast = 3.5;
constexpr double kLeastDistance = 75;
constexpr int kLeastOpacity = 200;
constexpr int kLeastOutlineAlpha = 128;
/// A pixel that the letters change by this much, and the share of their box that they must change.
constexpr int kSeenChange = 24;
constexpr double kLeastInkShare = 0.04;
/// A quarter of the points' resolution still tells a ground and whether letters show, and draws a sixteenth
/// of the pixels.
constexpr float kPixelsPerPoint = 0.25f;

double channel(uint8_t value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Color color) {
    return 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b);
}

double contrast(double lighter, double darker) {
    return (lighter + 0.05) / (darker + 0.05);
}

struct Lab {
    double l, a, b;
};

Lab lab(Color color) {
    const double r = channel(color.r);
    const double g = channel(color.g);
    const double b = channel(color.b);
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
    const double y = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
    const double z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

double distance(Color one, Color other) {
    const Lab p = lab(one);
    const Lab q = lab(other);
    return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

Box seenBox(const Label& label) {
    Box seen = Box::of(label.nodeToWorld().apply(label.getTextBox()));
    for (const Node* each = label.getParent(); each; each = each->getParent()) {
        if (each->isClippingEnabled()) seen = seen.within(Box::of(each->getWorldBox()));
    }
    return seen.within(screenBox());
}

/// The pixels of the frame within the box, from the top row down.
template <class Visit>
void eachPixel(const Bitmap& frame, const Box& box, float scale, const Visit& visit) {
    const int left = std::max(0, static_cast<int>(box.left * scale));
    const int right = std::min(frame.width, static_cast<int>(box.right * scale));
    const int top = std::max(0, frame.height - static_cast<int>(box.top * scale));
    const int bottom = std::min(frame.height, frame.height - static_cast<int>(box.bottom * scale));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) visit(x, y);
    }
}

/// The background under the box: the pixel of middle brightness, so that a stripe or an icon's edge does not
/// decide.
Color backgroundUnder(const Bitmap& frame, const Box& box, float scale) {
    std::vector<std::pair<double, Color>> pixels;
    eachPixel(frame, box, scale,
              [&](int x, int y) { pixels.emplace_back(luminance(frame.at(x, y)), frame.at(x, y)); });
    if (pixels.empty()) return Color::Black;
    auto middle = pixels.begin() + static_cast<std::ptrdiff_t>(pixels.size() / 2);
    std::ranges::nth_element(pixels, middle, {}, &std::pair<double, Color>::first);
    return middle->second;
}

/// Whether the text's letters are drawn in sight: a text that something covers is not read at all, which is
/// the covering check's to tell.
bool inSight(const Bitmap& shown, const Bitmap& bare, const Box& box, float scale) {
    int pixels = 0;
    int changed = 0;
    eachPixel(shown, box, scale, [&](int x, int y) {
        ++pixels;
        const Color a = shown.at(x, y);
        const Color b = bare.at(x, y);
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > kSeenChange) ++changed;
    });
    return changed > pixels * kLeastInkShare;
}

std::string hex(Color color) {
    return fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}

/// A stretch of one line of a text in one colour, and the box on the screen that its letters' squares cover.
struct Run {
    std::string letters;
    Color color;
    Box box;
};

/// A text's runs of one colour, line by line: a plain text in its one colour, rich text in those of its
/// spans. A run takes the height of its line, as the ground it stands on does; a line struck through its
/// letters is drawn over them, not under.
std::vector<Run> runsOf(const Label& label, const Box& seen) {
    std::vector<std::pair<Rect, Run>> runs;
    std::optional<Rect> last;
    for (const Label::ShownLetter& letter : label.getShownLetters()) {
        const Rect& square = letter.square;
        // A letter that stands left of the one before it, or above or below it, begins a line.
        const bool sameLine = last && square.left() >= last->left() && square.bottom() < last->top() &&
                              square.top() > last->bottom();
        if (sameLine && runs.back().second.color == letter.color) {
            Rect& box = runs.back().first;
            const float left = std::min(box.left(), square.left());
            const float bottom = std::min(box.bottom(), square.bottom());
            box = {
                {left, bottom},
                {std::max(box.right(), square.right()) - left, std::max(box.top(), square.top()) - bottom}};
        } else {
            runs.push_back({square, {{}, letter.color, {}}});
        }
        runs.back().second.letters += utf8::encode(std::u32string(1, letter.code));
        last = square;
    }
    const float line = label.getTextBox().size.height / static_cast<float>(std::max(1, label.getLineCount()));
    const Affine toWorld = label.nodeToWorld();
    std::vector<Run> seenRuns;
    for (auto& [box, run] : runs) {
        const float grow = std::max(0.F, (line - box.size.height) / 2);
        run.box = Box::of(toWorld.apply(Rect{{box.left(), box.bottom() - grow},
                                             {box.size.width, box.size.height + 2 * grow}}))
                      .within(seen);
        if (!run.box.isEmpty()) seenRuns.push_back(std::move(run));
    }
    return seenRuns;
}

}  // namespace

std::vector<std::string> faintTexts(const Node& view) {
    // A faded text means to be faint, and is left out.
    std::vector<std::pair<Ref<Label>, int>> texts;
    for (const Ref<Node>& node : Driver::shownBelow(view)) {
        auto* label = dynamic_cast<Label*>(node.get());
        if (!label || trim(label->getString()).empty()) continue;
        if (label->shownOpacity() < kLeastOpacity) continue;
        if (seenBox(*label).isEmpty()) continue;
        texts.emplace_back(label, label->shownOpacity());
    }
    if (texts.empty()) return {};
    const Bitmap shown = OffScreen::getInstance().capture(kPixelsPerPoint);
    for (auto& [label, opacity] : texts) label->setOpacity(0);
    const Bitmap frame = OffScreen::getInstance().capture(kPixelsPerPoint);
    for (auto& [label, opacity] : texts) label->setOpacity(opacity);
    const float scale = static_cast<float>(frame.width) / screenBox().width();

    std::vector<std::string> faint;
    for (size_t i = 0; i < texts.size(); ++i) {
        const Label* label = texts[i].first.get();
        const Box seen = seenBox(*label);
        // A text that a later one overlaps lies under what carries that one, as a list under a drop-down.
        const auto over = [&](const auto& later) { return !seen.within(seenBox(*later.first)).isEmpty(); };
        if (std::any_of(texts.begin() + static_cast<std::ptrdiff_t>(i) + 1, texts.end(), over)) continue;
        const std::vector<Run> runs = runsOf(*label, seen);
        for (const Run& run : runs) {
            if (!inSight(shown, frame, run.box, scale)) continue;
            const Color under = backgroundUnder(frame, run.box, scale);
            const double lit = luminance(run.color);
            const double ground = luminance(under);
            // Dark letters, and letters on a lighter ground, read by the dark outline that every text style
            // has; so do letters on a ground that their outline stands out from.
            if (ground >= lit || lit < 0.05) continue;
            if (label->getOutlineWidth() >= 1 && label->getOutlineColor().a >= kLeastOutlineAlpha &&
                contrast(ground, luminance(label->getOutlineColor())) >= kLeastContrast) {
                continue;
            }
            const double ratio = contrast(lit, ground);
            const double apart = distance(run.color, under);
            if (ratio < kLeastContrast && apart < kLeastDistance) {
                faint.push_back(fmt::format(
                    "the text \"{}\"{} ({}) reads {} on {}: a contrast of {:.1f} and a colour distance of "
                    "{:.0f}, under {:.1f} and {:.0f}",
                    run.letters, runs.size() == 1 ? "" : fmt::format(" of \"{}\"", label->getString()),
                    Driver::describe(*label), hex(run.color), hex(under), ratio, apart, kLeastContrast,
                    kLeastDistance));
            }
        }
    }
    return faint;
}

std::optional<double> brightnessContrast(Label& label) {
    const Box seen = seenBox(label);
    if (seen.isEmpty()) return std::nullopt;
    const Bitmap shown = OffScreen::getInstance().capture(kPixelsPerPoint);
    const int opacity = label.shownOpacity();
    label.setOpacity(0);
    const Bitmap frame = OffScreen::getInstance().capture(kPixelsPerPoint);
    label.setOpacity(opacity);
    const float scale = static_cast<float>(frame.width) / screenBox().width();
    std::optional<double> least;
    for (const Run& run : runsOf(label, seen)) {
        if (!inSight(shown, frame, run.box, scale)) continue;
        const double lit = luminance(run.color);
        const double ground = luminance(backgroundUnder(frame, run.box, scale));
        const double ratio = contrast(std::max(lit, ground), std::min(lit, ground));
        least = least ? std::min(*least, ratio) : ratio;
    }
    return least;
}
