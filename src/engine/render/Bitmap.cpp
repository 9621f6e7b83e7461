#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <future>
#include <limits>
#include <memory>
#include <pugixml.hpp>
#include <thread>

namespace {

/// Fewer pixels than this are not worth another thread.
constexpr int64_t kLeastBandedPixels = 256 * 256;
constexpr unsigned kMostBands = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface owned(SDL_Surface* surface) {
    return {surface, &SDL_FreeSurface};
}

/// Appends up to `columns` x `rows` pixels from the upper left corner of a surface, row by row: a bitmap that
/// was filled first would only be overwritten. False when it cannot be read.
bool append(Bitmap& bitmap, const Surface& loaded, int columns, int rows) {
    if (!loaded) return false;
    Surface converted(nullptr, &SDL_FreeSurface);
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_HasColorKey(loaded.get())) {
        converted = owned(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) return false;
    }
    const SDL_Surface& surface = converted ? *converted : *loaded;
    columns = std::min(surface.w, columns);
    rows = std::min(surface.h, rows);
    if (columns <= 0 || rows <= 0 || (bitmap.width != 0 && bitmap.width != columns)) return false;
    bitmap.width = columns;
    bitmap.height += rows;
    bitmap.pixels.reserve(static_cast<size_t>(columns) * bitmap.height);
    for (int y = 0; y < rows; ++y) {
        const auto* row =
            reinterpret_cast<const Color*>(static_cast<const char*>(surface.pixels) + y * surface.pitch);
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + columns);
    }
    return true;
}

Bitmap toBitmap(const Surface& loaded) {
    Bitmap bitmap;
    constexpr int kAll = std::numeric_limits<int>::max();
    return append(bitmap, loaded, kAll, kAll) ? bitmap : Bitmap();
}

SDL_RWops* open(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

std::optional<float> plainLength(std::string_view text) {
    if (text.ends_with("px")) text.remove_suffix(2);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0)) return {};
    return value;
}

/// The outermost element of an SVG document, with the size and the view that it gives, where they are plain
/// numbers whose proportions agree. With them its part can be drawn by changing the view alone.
class SvgRoot {
public:
    explicit SvgRoot(std::string_view document) {
        if (!xml_.load_buffer(document.data(), document.size())) return;
        svg_ = xml_.document_element();
        const std::string_view box = svg_.attribute("viewBox").as_string();
        const std::optional<std::array<float, 4>> view = box.empty() ? std::nullopt : numbers(box);
        if (!box.empty() && !view) return;
        std::optional<float> width = plainLength(svg_.attribute("width").as_string());
        std::optional<float> height = plainLength(svg_.attribute("height").as_string());
        if (!width && view) width = (*view)[2];
        if (!height && view) height = (*view)[3];
        if (!width || !height) return;
        view_ = view.value_or(std::array{0.f, 0.f, *width, *height});
        // Proportions that differ would have the view aligned within the size.
        if (std::abs(*width * view_[3] - *height * view_[2]) > 1e-4f * *width * view_[3]) return;
        size_ = Size(*width, *height);
    }

    const std::optional<Size>& size() const { return size_; }

    /// The document, drawn `scale` times its size, cut down to `columns` x `rows` from `left`, `top`.
    std::string cut(float scale, int left, int top, int columns, int rows) {
        const float unitsPerPixel = view_[2] / size_->width / scale;
        set("width", columns / scale);
        set("height", rows / scale);
        svg_.remove_attribute("viewBox");
        svg_.append_attribute("viewBox") =
            fmt::format("{} {} {} {}", view_[0] + left * unitsPerPixel, view_[1] + top * unitsPerPixel,
                        columns * unitsPerPixel, rows * unitsPerPixel)
                .c_str();
        struct Writer : pugi::xml_writer {
            void write(const void* data, size_t size) override {
                text.append(static_cast<const char*>(data), size);
            }
            std::string text;
        } writer;
        xml_.save(writer, "", pugi::format_raw | pugi::format_no_declaration);
        return writer.text;
    }

private:
    static std::optional<std::array<float, 4>> numbers(std::string_view text) {
        std::array<float, 4> values{};
        const char* at = text.data();
        const char* const end = at + text.size();
        for (float& value : values) {
            while (at != end && (*at == ',' || std::isspace(static_cast<unsigned char>(*at)))) ++at;
            const auto [next, error] = std::from_chars(at, end, value);
            if (error != std::errc()) return {};
            at = next;
        }
        if (!(values[2] > 0 && values[3] > 0)) return {};
        return values;
    }

    void set(const char* name, float value) {
        svg_.remove_attribute(name);
        svg_.append_attribute(name) = fmt::format("{}", value).c_str();
    }

    pugi::xml_document xml_;
    pugi::xml_node svg_;
    std::array<float, 4> view_{};
    std::optional<Size> size_;
};

/// Draws a document as wide as that, which may come out a pixel larger in floating point.
Surface drawSvg(const std::string& document, int columns) {
    SDL_RWops* source = open(document);
    if (!source) return owned(nullptr);
    Surface surface = owned(IMG_LoadSizedSVG_RW(source, columns, 0));
    SDL_RWclose(source);
    return surface;
}

Color meanOf(const Bitmap& bitmap, int left, int top, int right, int bottom) {
    int64_t r = 0, g = 0, b = 0, alpha = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Color pixel = bitmap.at(x, y);
            r += pixel.r * pixel.a;
            g += pixel.g * pixel.a;
            b += pixel.b * pixel.a;
            alpha += pixel.a;
        }
    }
    if (alpha == 0) return Color::Clear;
    const int64_t count = int64_t{right - left} * (bottom - top);
    return {uint8_t(r / alpha), uint8_t(g / alpha), uint8_t(b / alpha), uint8_t(alpha / count)};
}

}  // namespace

Color mix(Color from, Color to, float fraction) {
    const auto between = [fraction](int a, int b) { return uint8_t(a + (b - a) * fraction + 0.5f); };
    return {between(from.r, to.r), between(from.g, to.g), between(from.b, to.b), between(from.a, to.a)};
}

Color over(Color under, Color color, float coverage) {
    const float alpha = color.a * std::min(coverage, 1.f);
    if (!(alpha >= 0.5f)) return under;
    // What the sum below gives in the two commonest cases, without its divisions.
    if (under.a == 0) return color.withAlpha(static_cast<uint8_t>(alpha + 0.5f));
    if (alpha == 255) return color;
    const float total = alpha + under.a * (1 - alpha / 255);
    return mix(under, color, alpha / total).withAlpha(static_cast<uint8_t>(total + 0.5f));
}

Bitmap::Bitmap(int columns, int rows, Color color)
    : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, color) {}

Bitmap Bitmap::decode(std::string_view bytes) {
    return toBitmap(owned(IMG_Load_RW(open(bytes), SDL_TRUE)));
}

Bitmap Bitmap::fromSvg(std::string_view document, int columns, int rows) {
    SDL_RWops* source = open(document);
    if (!source) return {};
    const Surface surface = owned(IMG_LoadSizedSVG_RW(source, columns, rows));
    SDL_RWclose(source);
    return toBitmap(surface);
}

std::optional<Size> Bitmap::svgSize(std::string_view document) {
    return SvgRoot(document).size();
}

Bitmap Bitmap::fromSvgPart(std::string_view document, float scale, int left, int top, int columns, int rows) {
    SvgRoot root(document);
    if (!root.size() || !(scale > 0) || columns <= 0 || rows <= 0) return {};
    // A large part is drawn in bands, on as many threads: a backdrop takes long, and each row is drawn on its
    // own.
    const bool large = int64_t{columns} * rows >= kLeastBandedPixels;
    const int bands =
        large ? static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMostBands)) : 1;
    const int bandRows = (rows + bands - 1) / bands;
    std::vector<std::future<Surface>> drawn;
    for (int from = 0; from < rows; from += bandRows) {
        // The first band is drawn on this thread, while it waits for the others.
        drawn.push_back(
            std::async(from == 0 ? std::launch::deferred : std::launch::async, drawSvg,
                       root.cut(scale, left, top + from, columns, std::min(bandRows, rows - from)), columns));
    }
    Bitmap bitmap;
    bitmap.pixels.reserve(static_cast<size_t>(columns) * rows);
    for (std::future<Surface>& band : drawn) {
        const int wanted = std::min(bandRows, rows - bitmap.height);
        const int before = bitmap.height;
        if (!append(bitmap, band.get(), columns, wanted) || bitmap.height - before != wanted) return {};
    }
    return bitmap;
}

bool Bitmap::savePng(const std::string& path) const {
    const Surface surface = owned(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color*>(pixels.data()), width, height, 32, width * sizeof(Color), SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

void Bitmap::blend(int x, int y, Color color, float coverage) {
    if (x >= 0 && y >= 0 && x < width && y < height) at(x, y) = over(at(x, y), color, coverage);
}

Bitmap Bitmap::shrunk(int columns, int rows) const {
    Bitmap result(std::min(columns, width), std::min(rows, height));
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            result.at(x, y) = meanOf(*this, x * width / result.width, y * height / result.height,
                                     (x + 1) * width / result.width, (y + 1) * height / result.height);
        }
    }
    return result;
}

void Bitmap::bleedColors() {
    // Whether each column holds anything opaque in the rows about `y`: most clear pixels lie far from any
    // that is not, and are clear whatever their colour was.
    std::vector<uint8_t> shown(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        const int top = std::max(y - 1, 0), bottom = std::min(y + 2, height);
        for (int x = 0; x < width; ++x) {
            uint8_t any = 0;
            for (int row = top; row < bottom; ++row) any |= at(x, row).a;
            shown[x] = any;
        }
        for (int x = 0; x < width; ++x) {
            if (at(x, y).a != 0) continue;
            const int left = std::max(x - 1, 0), right = std::min(x + 2, width);
            if ((shown[left] | shown[x] | shown[right - 1]) == 0) {
                at(x, y) = Color::Clear;
                continue;
            }
            at(x, y) = meanOf(*this, left, top, right, bottom).withAlpha(0);
        }
    }
}
