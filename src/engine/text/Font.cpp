#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <deque>
#include <future>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Error.h"
#include "engine/render/PaintingThreads.h"
#include "engine/text/FaceMetrics.h"

namespace {

constexpr float kFixedOne = 64;  // FreeType's 26.6 numbers
/// Sizes are rounded to a quarter of a pixel, so that near ones share their glyphs.
constexpr float kSizeSteps = 4;
constexpr float kMaxPixels = 512;

/// A face's lock, which a letter's loading holds some ten microseconds at a time while several threads
/// paint with the face: a thread that found it held and slept would wake long after it came free, and the
/// letters would go one at a time at the pace of those wakes. One that finds it held tries again, giving
/// its core to any thread that wants it, for about as long as a loading takes before it sleeps.
class LoadingLock {
public:
    void lock() {
        if (mutex_.try_lock()) return;
        const auto until = std::chrono::steady_clock::now() + kTrying;
        do {
            std::this_thread::yield();
            if (mutex_.try_lock()) return;
        } while (std::chrono::steady_clock::now() < until);
        mutex_.lock();
    }
    void unlock() { mutex_.unlock(); }

private:
    static constexpr std::chrono::microseconds kTrying{40};
    std::mutex mutex_;
};

class Typeface {
public:
    explicit Typeface(Font::FaceFile file) {
        if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, file.path, file.index, &face_) != 0) {
            FT_Done_FreeType(library_);
            throw Error(std::string("cannot open the font ") + file.path);
        }
    }
    Typeface(const Typeface&) = delete;
    ~Typeface() { FT_Done_FreeType(library_); }

    float advance(char32_t code) const {
        const std::lock_guard lock(mutex_);
        FT_Fixed units = 0;
        FT_Get_Advance(face_, FT_Get_Char_Index(face_, code), FT_LOAD_NO_SCALE, &units);
        return static_cast<float>(units) / face_->units_per_EM;
    }

    /// Only the shape's loading holds the face: several threads paint its letters side by side, each
    /// filling its own copy of the shape.
    Font::PaintedGlyph paint(const Font::Request& request) const {
        const bool outlined = request.outline > 0;
        const Font::PaintedGlyph letter =
            letterOf(request.code, std::lround(request.pixels * kFixedOne), outlined);
        return outlined ? grown(letter, request.outline) : letter;
    }

private:
    /// The letter filled at that size. A text paints its outlines before its letters, and an outline is
    /// grown from its letter's pixels, so the letter is kept for the request that follows: loading it
    /// costs more than filling it.
    Font::PaintedGlyph letterOf(char32_t code, FT_F26Dot6 size, bool keep) const {
        const uint64_t key = uint64_t{code} | uint64_t(size) << 32;
        FT_Glyph glyph = nullptr;
        {
            const std::lock_guard lock(mutex_);
            if (const auto kept = kept_.find(key); kept != kept_.end()) {
                if (keep) return kept->second;
                Font::PaintedGlyph letter = std::move(kept->second);
                kept_.erase(kept);
                return letter;
            }
            if (FT_Set_Char_Size(face_, 0, size, 0, 0) != 0 ||
                FT_Load_Char(face_, code, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
                FT_Get_Glyph(face_->glyph, &glyph) != 0) {
                return {};
            }
        }
        Font::PaintedGlyph letter;
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
            letter = copyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
        FT_Done_Glyph(glyph);
        if (keep) {
            const std::lock_guard lock(mutex_);
            // Letters whose outlines were painted and never their fills leave them behind.
            if (kept_.size() >= kMostKept) kept_.clear();
            kept_.emplace(key, letter);
        }
        return letter;
    }

    /// The letter's shape grown by `pixels` all round, as a round pen drawn along its edges would grow it,
    /// from the letter's pixels rather than its curves, which costs a tenth of stroking them. A pixel of
    /// cover c has its edge about c - 1/2 beyond its middle, so a pixel d away is covered about c - d plus
    /// `pixels`: each pixel takes the most of that over the inked pixels, the distances counted in steps
    /// across and diagonally over two sweeps.
    static Font::PaintedGlyph grown(const Font::PaintedGlyph& letter, float pixels) {
        if (letter.bitmap.empty()) return {};
        constexpr int kAcross = 256;
        constexpr int kDiagonal = 362;  // 256 times the root of 2
        constexpr int kNothing = std::numeric_limits<int>::min() / 2;
        const int margin = static_cast<int>(std::ceil(pixels));
        const int width = letter.bitmap.width + 2 * margin;
        const int height = letter.bitmap.height + 2 * margin;
        std::vector<int> reach(static_cast<size_t>(width) * height, kNothing);
        for (int y = 0; y < letter.bitmap.height; ++y) {
            for (int x = 0; x < letter.bitmap.width; ++x) {
                const int cover = letter.bitmap.at(x, y).a;
                if (cover > 0) reach[size_t(y + margin) * width + x + margin] = cover * kAcross / 255;
            }
        }
        const auto sweep = [&](int step) {
            const int first = step > 0 ? 0 : height - 1;
            for (int y = first; y >= 0 && y < height; y += step) {
                int* row = &reach[size_t(y) * width];
                // The row swept before this one: above it going down, below it going up.
                const int* before =
                    y - step >= 0 && y - step < height ? &reach[size_t(y - step) * width] : nullptr;
                for (int x = step > 0 ? 0 : width - 1; x >= 0 && x < width; x += step) {
                    int most = row[x];
                    if (x - step >= 0 && x - step < width) most = std::max(most, row[x - step] - kAcross);
                    if (before) {
                        most = std::max(most, before[x] - kAcross);
                        if (x > 0) most = std::max(most, before[x - 1] - kDiagonal);
                        if (x + 1 < width) most = std::max(most, before[x + 1] - kDiagonal);
                    }
                    row[x] = most;
                }
            }
        };
        sweep(1);
        sweep(-1);
        Font::PaintedGlyph grown{Bitmap(width, height, Color::White.withAlpha(0)), letter.left - margin,
                                 letter.top - margin};
        const int added = static_cast<int>(std::lround(pixels * kAcross));
        for (size_t i = 0; i < reach.size(); ++i) {
            grown.bitmap.pixels[i].a =
                static_cast<uint8_t>(std::clamp((reach[i] + added) * 255 / kAcross, 0, 255));
        }
        return grown;
    }

    /// With a clear pixel all round, which keeps the edges of turned text smooth.
    static Font::PaintedGlyph copyOf(const FT_BitmapGlyphRec& glyph) {
        const int width = static_cast<int>(glyph.bitmap.width);
        const int height = static_cast<int>(glyph.bitmap.rows);
        if (width == 0 || height == 0) return {};
        Font::PaintedGlyph painted{Bitmap(width + 2, height + 2, Color::White.withAlpha(0)), glyph.left - 1,
                                   -glyph.top - 1};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                painted.bitmap.at(x + 1, y + 1).a = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
            }
        }
        return painted;
    }

    static constexpr size_t kMostKept = 256;

    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    /// A face loads one glyph at a time, and the letters kept are the face's: the painting threads load
    /// their letters with the faces that the main thread's texts use.
    mutable LoadingLock mutex_;
    mutable std::unordered_map<uint64_t, Font::PaintedGlyph> kept_;
};

/// An advance that each thread that measures a letter finds the same, until then unknown.
struct KnownAdvance {
    static constexpr float kUnknown = -1;
    std::atomic<float> value = kUnknown;
};

/// Each face is opened once, by whichever thread first needs it; another that needs it meanwhile waits.
struct Faces {
    struct Face {
        Font::FaceFile file;
        const FaceMetrics& metrics() {
            std::call_once(reading,
                           [this] { tables = std::make_unique<const FaceMetrics>(file.path, file.index); });
            return *tables;
        }
        std::once_flag reading;
        std::unique_ptr<const FaceMetrics> tables;
        /// The first text needs few of the letters: each is looked up when it is first met. Pictures painted
        /// ahead on other threads measure their captions too; each finds the same value.
        std::array<KnownAdvance, 128> ascii;
        std::once_flag opening;
        std::unique_ptr<const Typeface> typeface;
        /// Set once it is open: every letter measured asks, and this costs less than the flag.
        std::atomic<const Typeface*> open = nullptr;
    };
    Faces() = default;
    Faces(const Faces&) = delete;
    /// The painting threads paint letters with them, and may have been started before them.
    ~Faces() { PaintingThreads::end(); }

    std::array<Face, 2> faces{Face{Font::fileOf(FontFace::Plain)}, Face{Font::fileOf(FontFace::Title)}};
    /// The main thread's: whether the faces were set opening on the painting threads.
    bool openingAhead = false;
};

Faces& faces() {
    static Faces all;
    return all;
}

const Typeface& typeface(FontFace which) {
    Faces::Face& face = faces().faces[static_cast<size_t>(which)];
    if (const Typeface* open = face.open.load(std::memory_order_acquire)) return *open;
    std::call_once(face.opening, [&face] {
        face.typeface = std::make_unique<const Typeface>(face.file);
        face.open.store(face.typeface.get(), std::memory_order_release);
    });
    return *face.typeface;
}

bool isOpen(FontFace which) {
    return faces().faces[static_cast<size_t>(which)].open.load(std::memory_order_acquire) != nullptr;
}

/// A glyph that either the main thread or a painting thread paints, whichever takes it first.
struct SharedGlyph {
    SharedGlyph(uint64_t atlasKey, const Font::Request& wanted)
        : key(atlasKey), request(wanted), painted(promise.get_future()) {}

    bool take() { return !taken.exchange(true, std::memory_order_acq_rel); }

    /// Paints it with that face, unless another has taken it.
    void paintWith(const Typeface& face) {
        if (!take()) return;
        try {
            promise.set_value(face.paint(request));
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
    }

    uint64_t key;
    Font::Request request;
    std::atomic<bool> taken = false;
    std::promise<Font::PaintedGlyph> promise;
    std::future<Font::PaintedGlyph> painted;
};

/// Sets the glyph painting on a painting thread, unless another paints it first; before the pictures
/// asked for, which the draw does not wait for.
void paintElsewhere(const std::shared_ptr<SharedGlyph>& shared) {
    PaintingThreads::runFirst([glyph = shared] {
        if (glyph->taken.load(std::memory_order_acquire)) return;
        try {
            // Each face is opened once, for a megabyte and a millisecond: the threads paint with the main
            // thread's faces, which they hold only while they load a shape. A letter asked for while its
            // face is opening waits here for it, unless the main thread takes it meanwhile.
            glyph->paintWith(typeface(glyph->request.face));
        } catch (...) {
            // The face could not be opened: the letter's text is told why.
            if (glyph->take()) glyph->promise.set_exception(std::current_exception());
        }
    });
}

/// The glyphs painted ahead that no text has taken yet, by their atlas keys. The oldest are let go past a
/// few hundred: a text set and changed again before it was drawn leaves its glyphs behind.
class PaintedAhead {
public:
    bool contains(uint64_t key) const { return glyphs_.contains(key); }

    void add(std::shared_ptr<SharedGlyph> glyph) {
        if (order_.size() >= kMost) {
            const auto [key, stamp] = order_.front();
            order_.pop_front();
            if (const auto found = glyphs_.find(key); found != glyphs_.end() && found->second.stamp == stamp)
                glyphs_.erase(found);
        }
        const uint64_t key = glyph->key;
        order_.emplace_back(key, ++stamp_);
        glyphs_[key] = {std::move(glyph), stamp_};
    }

    /// The oldest glyph asked for ahead that no thread has begun and whose face is open; null if none.
    SharedGlyph* oldestWaiting() const {
        for (const auto& [key, stamp] : order_) {
            const auto found = glyphs_.find(key);
            if (found == glyphs_.end() || found->second.stamp != stamp) continue;
            SharedGlyph& glyph = *found->second.glyph;
            if (!glyph.taken.load(std::memory_order_acquire) && isOpen(glyph.request.face)) return &glyph;
        }
        return nullptr;
    }

    /// The glyph painted ahead under that key, which no longer counts as ahead; null if none.
    std::shared_ptr<SharedGlyph> take(uint64_t key) {
        const auto found = glyphs_.find(key);
        if (found == glyphs_.end()) return nullptr;
        std::shared_ptr<SharedGlyph> glyph = std::move(found->second.glyph);
        glyphs_.erase(found);
        return glyph;
    }

private:
    static constexpr size_t kMost = 512;
    struct Entry {
        std::shared_ptr<SharedGlyph> glyph;
        uint64_t stamp = 0;
    };
    std::unordered_map<uint64_t, Entry> glyphs_;
    std::deque<std::pair<uint64_t, uint64_t>> order_;
    uint64_t stamp_ = 0;
};

/// Each thread's own: texts are set and drawn on one.
PaintedAhead& paintedAhead() {
    thread_local PaintedAhead ahead;
    return ahead;
}

bool isIdeograph(char32_t code) {
    return code >= 0x4E00 && code <= 0x9FFF;
}

uint64_t stepsOf(float pixels) {
    return pixels > 0 ? static_cast<uint64_t>(std::min(pixels, kMaxPixels) * kSizeSteps + 0.5f) : 0;
}

/// For an atlas that does not paint: the box that the glyph would roughly have.
Atlas::Glyph estimate(Atlas& atlas, const Font::Request& request) {
    const int margin = static_cast<int>(request.outline) + 1;
    const int width =
        static_cast<int>(Font::advance(request.face, request.code) * request.pixels) + 2 * margin;
    const int height = static_cast<int>(request.pixels) + 2 * margin;
    const int ascent = static_cast<int>((0.5f + Font::kBaselineBelowMiddle) * request.pixels);
    return {atlas.reserve(width, height), -margin, -ascent - margin, width, height};
}

Atlas::Glyph addPainted(Atlas& atlas, const Font::PaintedGlyph& painted) {
    if (painted.bitmap.empty()) return {};
    return {atlas.add(painted.bitmap), painted.left, painted.top, painted.bitmap.width,
            painted.bitmap.height};
}

uint64_t keyOf(const Font::Request& request) {
    return request.code | uint64_t(request.face) << 24 | stepsOf(request.pixels) << 32 |
           stepsOf(request.outline) << 48;
}

Font::Request roundedOf(const Font::Request& request) {
    return {request.face, request.code, stepsOf(request.pixels) / kSizeSteps,
            stepsOf(request.outline) / kSizeSteps};
}

/// Waits for a glyph that a painting thread paints. Meanwhile this thread paints the letters asked for
/// ahead that no thread has begun, oldest first: a later text needs them, and the threads may be fewer
/// than the letters, or not running.
void waitFor(const SharedGlyph& glyph) {
    const PaintedAhead& ahead = paintedAhead();
    while (glyph.painted.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        SharedGlyph* waiting = ahead.oldestWaiting();
        if (!waiting) return glyph.painted.wait();
        waiting->paintWith(typeface(waiting->request.face));
    }
}

}  // namespace

Font::FaceFile Font::fileOf(FontFace face) {
    constexpr int kSimplifiedChinese = 2;  // its place in both collections
    return {face == FontFace::Title ? "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc"
                                    : "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
            kSimplifiedChinese};
}

void Font::openAhead() {
    Faces& all = faces();
    if (std::exchange(all.openingAhead, true)) return;
    // Texts are measured from the faces' tables meanwhile; their letters are painted once the faces are
    // open. This thread starts the painting threads, and each face opens on one of them, the plain one
    // first, so that the caller goes on at once and the process's end waits for what they do; the first
    // thread up opens its face while the others start. Without a thread to be had, a face opens where a
    // letter first needs it, as ever.
    // Each face's tables are read on a thread too, after its opening has begun, for the first text that is
    // measured: it reads them itself where no thread has begun them.
    std::vector<std::function<void()>> opening;
    for (const FontFace face : {FontFace::Plain, FontFace::Title}) {
        opening.emplace_back([face] {
            try {
                typeface(face);
            } catch (const Error&) {
                // Left unopened: the letter that needs it tries again and reports why.
            }
        });
        opening.emplace_back([face] { faces().faces[static_cast<size_t>(face)].metrics(); });
    }
    PaintingThreads::startWith(std::move(opening));
}

float Font::advance(FontFace which, char32_t code) {
    if (isIdeograph(code)) return 1;
    Faces::Face& face = faces().faces[static_cast<size_t>(which)];
    const auto lookUp = [&] {
        // The face is opened only where its tables cannot be read.
        const std::optional<float> measured = face.metrics().advance(code);
        return measured ? *measured : typeface(which).advance(code);
    };
    if (code >= face.ascii.size()) return lookUp();
    std::atomic<float>& known = face.ascii[code].value;
    float value = known.load(std::memory_order_relaxed);
    if (value == KnownAdvance::kUnknown) known.store(value = lookUp(), std::memory_order_relaxed);
    return value;
}

Font::PaintedGlyph Font::paint(const Request& request) {
    return typeface(request.face).paint(request);
}

const Atlas::Glyph& Font::glyph(Atlas& atlas, const Request& request) {
    const uint64_t key = keyOf(request);
    if (const auto found = atlas.glyphs().find(key); found != atlas.glyphs().end()) return found->second;
    const Request rounded = roundedOf(request);
    return atlas.glyphs()[key] =
               atlas.paints() ? addPainted(atlas, paint(rounded)) : estimate(atlas, rounded);
}

const Atlas::Glyph* Font::held(const Atlas& atlas, const Request& request) {
    const auto& held = atlas.glyphs();
    const auto glyph = held.find(keyOf(request));
    return glyph == held.end() ? nullptr : &glyph->second;
}

void Font::paintAhead(const Atlas& atlas, std::span<const Request> requests) {
    if (!atlas.paints()) return;
    PaintedAhead& ahead = paintedAhead();
    for (const Request& request : requests) {
        const uint64_t key = keyOf(request);
        if (atlas.glyphs().contains(key) || ahead.contains(key)) continue;
        auto glyph = std::make_shared<SharedGlyph>(key, roundedOf(request));
        paintElsewhere(glyph);
        ahead.add(std::move(glyph));
    }
}

std::vector<Atlas::Glyph> Font::glyphs(Atlas& atlas, std::span<const Request> requests) {
    // Outlined letters take a tenth of a millisecond each, and a new text brings several.
    std::vector<std::shared_ptr<SharedGlyph>> missing;
    if (atlas.paints()) {
        std::vector<uint64_t> keys;
        PaintedAhead& ahead = paintedAhead();
        bool first = true;
        for (const Request& request : requests) {
            const uint64_t key = keyOf(request);
            if (atlas.glyphs().contains(key) || std::ranges::find(keys, key) != keys.end()) continue;
            keys.push_back(key);
            std::shared_ptr<SharedGlyph> glyph = ahead.take(key);
            if (!glyph) {
                glyph = std::make_shared<SharedGlyph>(key, roundedOf(request));
                // The first new one is painted here at once, so only the others go to the threads.
                if (!std::exchange(first, false)) paintElsewhere(glyph);
            }
            missing.push_back(std::move(glyph));
        }
    }
    // Those that no thread has begun are painted here meanwhile; the atlas takes them all in their order.
    std::vector<std::optional<PaintedGlyph>> paintedHere(missing.size());
    for (size_t i = 0; i < missing.size(); ++i) {
        if (missing[i]->take()) paintedHere[i] = paint(missing[i]->request);
    }
    for (size_t i = 0; i < missing.size(); ++i) {
        if (!paintedHere[i]) waitFor(*missing[i]);
        atlas.glyphs()[missing[i]->key] =
            addPainted(atlas, paintedHere[i] ? *paintedHere[i] : missing[i]->painted.get());
    }
    std::vector<Atlas::Glyph> found;
    found.reserve(requests.size());
    for (const Request& request : requests) found.push_back(glyph(atlas, request));
    return found;
}
