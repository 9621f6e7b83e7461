/*
 * Turns drawing calls in points, y up, into coloured and textured vertices in screen pixels, y
 * down, gathered in one mesh per frame. `begin` has to come first: it sets the scale, the clip and
 * the state that the other calls read, and keeps the frame before as a source for repeats. A call
 * maps its corners by the current transform, applies tint and grey, and picks a place in the
 * atlas: a picture's tile at a suitable size, or for plain fills the white spot of the page last
 * used. Upright shapes are mostly fitted to whole pixels, while turned ones keep their fractions.
 * Two variables of the thread link canvases: a count of frames, and the canvas that last began
 * painting, for which pictures can be painted ahead.
 */
#include "engine/render/Canvas.h"

#include <array>
#include <bit>
#include <cmath>
#include <numbers>

#include "engine/render/Artwork.h"

namespace {

/// Sizes are rounded up, so that tiles leave no seams; this much is taken for a rounding error.
constexpr float kSizeTolerance = 0.05f;
// Keeps the conversion to `int` in range, and lies well within the 2^22 up to which `nearest` is
// exact.
constexpr float kMaxPixels = 1 << 20;

// Shared by the canvases of a thread: a canvas whose own `frame_` still equals it knows that no
// other has begun a frame since.
thread_local uint32_t framesOnThisThread = 0;

/// Rounds to the nearest whole number without a call, a half to the even one: adding 1.5 * 2^23 leaves no
/// bits for a fraction.
float nearest(float value) {
    // Floats from 2^23 to 2^24 are whole numbers, so the sum is rounded as it is stored: 2.5 gives
    // 2 and 3.5 gives 4. It holds for values up to 2^22 either way, and needs arithmetic that the
    // compiler does not reorder.
    constexpr float kNoFraction = 12582912.f;
    return (value + kNoFraction) - kNoFraction;
}

/// Rounds to the nearest whole number, a half up, so that what moves by whole pixels lands as it would drawn
/// anew there.
float snap(float value) {
    // This is the floor of `value + 0.5`: 2.3 is raised to 2.8, rounds to 3, which is above 2.8,
    // and so gives 2. A half goes up on both sides of zero: 2.5 gives 3 and -2.5 gives -2, where
    // plain `nearest` would depend on which neighbour is even.
    const float raised = value + 0.5f;
    const float whole = nearest(raised);
    return whole > raised ? whole - 1 : whole;
}

// Adds 0.45 before rounding: 10.04 stays 10, and 10.06 becomes 11.
float snapUp(float length) {
    return nearest(length + (0.5f - kSizeTolerance));
}

// At least 1, so that a tile is never asked for without pixels; a length that is not a number
// fails the comparison and gives 1 too.
int wholePixels(float length) {
    return length > 1 ? static_cast<int>(snapUp(std::min(length, kMaxPixels))) : 1;
}

/// A zoom is often animated, so pictures are painted for a few steps of it only.
float paintedZoom(float zoom) {
    // Near its natural size a picture keeps one painting, so that a slight pulse does not ask for
    // new ones.
    if (zoom > 0.8f && zoom < 1.15f) return 1;
    // The steps are half powers of two, rounded up except for a small excess: 1.5 gives 2 * 0.585
    // - 0.2 = 0.97, so step 1 and a painting at 1.41, enlarged by about 6%. Below 0.125 the
    // painting gets no smaller.
    return std::exp2(std::ceil(2 * std::log2(std::max(zoom, 0.125f)) - 0.2f) / 2);
}

bool isSliced(const Insets& slice) {
    return slice.left + slice.right + slice.top + slice.bottom > 0;
}

/// What a picture shown over a box at a zoom is painted as: a sliced one at its natural size.
struct Painted {
    Size size;
    float zoom;
    bool sliced;

    // `drawPicture` and `paintAhead` both take their pixel sizes from here; were they to differ,
    // what was painted ahead would not be the tile that is drawn.
    int width(float scale) const { return wholePixels(size.width * zoom * scale); }
    int height(float scale) const { return wholePixels(size.height * zoom * scale); }
};

// A box of just the picture's own size needs no slicing, and is drawn as one quad instead of nine.
Painted paintedOf(const Picture& picture, Size box, float shownZoom) {
    const bool sliced = isSliced(picture.slice) && box != picture.size;
    return {sliced ? picture.size : box, paintedZoom(shownZoom), sliced};
}

/// The four edges of a sliced picture along one axis, on the screen and in the atlas.
struct Cuts {
    std::array<float, 4> at;
    std::array<float, 4> uv;
};

// What `cutsOf` needs to know of one axis; the same code serves columns and rows.
struct Axis {
    float natural;         // points
    float before, after;   // the margins, in points
    float painted, bleed;  // pixels
    // The tile's span in the atlas, its bleed on both sides included.
    float uv0, uv1;
};

// With 30 points painted as 60 pixels, margins of 10 points and a bleed of 1, a margin is 20
// pixels. Over a length of 100 at stretch 1, the edges lie at -1, 20, 80 and 101, and the inner
// two are taken 21 texels from either end of the tile.
Cuts cutsOf(const Axis& axis, float length, float stretch) {
    const float density = axis.painted / axis.natural;
    // Rounded to whole texels, so that a cut falls between two of them and not within one.
    const float before = snap(axis.before * density);
    const float after = snap(axis.after * density);
    // Margins too long for the box shrink together until they meet: 20 + 20 pixels over a length
    // of 30 are shown at 0.75, both inner edges fall on 15, and the middle is left empty. The 1
    // guards the division where there are no margins on this axis.
    const float shown = std::min(stretch, length / std::max(before + after, 1.f));
    const float texel = (axis.uv1 - axis.uv0) / (axis.painted + 2 * axis.bleed);
    const float bleed = axis.bleed * stretch;
    return {{-bleed, before * shown, length - after * shown, length + bleed},
            {axis.uv0, axis.uv0 + (axis.bleed + before) * texel, axis.uv1 - (axis.bleed + after) * texel,
             axis.uv1}};
}

/// Where a ray from the middle of the unit square leaves it, y down.
Vec2 onUnitSquare(float turn) {
    // Turns run clockwise from the top: 0 gives the middle of the upper side, and 0.125 the upper
    // right corner.
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    const Vec2 ray{std::sin(angle), -std::cos(angle)};
    // Dividing by the longer coordinate stretches the ray until that one reaches the side, half a
    // unit from the middle.
    return Anchor::Center + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
}

}  // namespace

namespace {

// Set by `begin` and read by `paintAhead`, which has no canvas of its own to ask.
thread_local const Canvas* lastPaintingCanvas = nullptr;

}  // namespace

Canvas::~Canvas() {
    // Without this `paintAhead` would reach into a canvas that is gone.
    if (lastPaintingCanvas == this) lastPaintingCanvas = nullptr;
}

const Canvas* Canvas::lastPainting() {
    return lastPaintingCanvas;
}

void Canvas::begin(Size visible, float pixelsPerPoint) {
    if (atlas_.paints()) lastPaintingCanvas = this;
    // Tiles are painted for one scale, so a new scale makes them useless. This has to come before
    // the generation is compared, so that a cleared atlas breaks the succession of frames: the
    // last mesh points at places that no longer hold.
    if (pixelsPerPoint != scale_ || atlas_.isCrowded()) atlas_.clear();
    // Compares with the values of the last frame, and so must run before they are overwritten
    // below.
    const bool follows = frame_ != 0 && pixelsPerPoint == scale_ && visible == visible_ &&
                         atlas_.generation() == generation_ && frame_ == framesOnThisThread;
    // 0 stands for no frame to build upon; as the count is raised before it is taken, a frame that
    // has begun is not numbered 0.
    lastFrame_ = follows ? frame_ : 0;
    frame_ = ++framesOnThisThread;
    visible_ = visible;
    generation_ = atlas_.generation();
    redrawNextFrame_ = false;
    // The finished mesh becomes `last_`, for `repeatMoved`, and the one before it is cleared below
    // and filled anew, which spares building a mesh from nothing.
    std::swap(mesh_, last_);
    scale_ = pixelsPerPoint;
    pixelSize_ = {snap(visible.width * scale_), snap(visible.height * scale_)};
    state_ = {};
    outerClips_.clear();
    clip_ = {{}, visible};
    mesh_.clear();
    // Comes after the clear and after `scale_` and `pixelSize_`, from which `snapped` works.
    mesh_.setClip(snapped(clip_));
}

// Undoes the frame's `begin`: the last mesh is current again, and what was drawn since is left in
// `last_`, to be cleared at the next `begin`. The thread's count goes back too, or the next frame
// would not be taken to follow.
void Canvas::keepLastFrame() {
    std::swap(mesh_, last_);
    frame_ = lastFrame_;
    framesOnThisThread = frame_;
}

bool Canvas::repeatMoved(int first, int count, Vec2 by) {
    return mesh_.repeatWithin(last_, first, count, by);
}

// A clip can only narrow the one around it. The outer one is kept whole, since an intersection
// cannot be undone.
void Canvas::pushClip(const Rect& world) {
    outerClips_.push_back(clip_);
    clip_ = clip_.intersection(world);
    mesh_.setClip(snapped(clip_));
}

// Needs a `pushClip` before it that has not been popped, as the stack must not be empty here.
void Canvas::popClip() {
    clip_ = outerClips_.back();
    outerClips_.pop_back();
    mesh_.setClip(snapped(clip_));
}

// Rounds each edge by itself rather than a corner and a size, so boxes that share an edge meet on
// the same pixel without gap or overlap. The y axis is turned over: at scale 2 and 600 pixels of
// height, a top at 100 points lies at 600 - 200 = 400.
PixelBox Canvas::snapped(const Rect& world) const {
    return {snap(world.left() * scale_), snap(pixelSize_.height - world.top() * scale_),
            snap(world.right() * scale_), snap(pixelSize_.height - world.bottom() * scale_)};
}

// Takes the longer of the two axes' lengths, so that an uneven transform is served at its larger
// zoom and not blurred along that axis.
float Canvas::turnedZoom(const Affine& t) {
    // Rounded, or the error in a sine would look like a change of size.
    constexpr float kSteps = 1024;
    return snap(std::max(std::hypot(t.a, t.b), std::hypot(t.c, t.d)) * kSteps) / kSteps;
}

// Maps pixels counted from `origin`, y down, to the screen. The input's y is turned over against
// the transform's, and so is the output's: `b` and `c` change their sign once, `d` twice and so
// not at all.
Affine Canvas::pixelsToScreen(Vec2 origin, float densityX, float densityY) const {
    const Affine& t = state_.transform;
    const Vec2 at = toScreen(origin);
    const float x = scale_ / densityX;
    const float y = scale_ / densityY;
    return {t.a * x, -t.b * x, -t.c * y, t.d * y, at.x, at.y};
}

Canvas::Placement Canvas::place(const Rect& box) const {
    const Affine& t = state_.transform;
    const Vec2 corner{box.left(), box.top()};
    if (isUpright()) {
        const Vec2 at = toScreen(corner);
        // Corner and size are both whole, so the matrix is a mere move, and `drawPicture` can
        // shift its boxes without applying it.
        return {{1, 0, 0, 1, snap(at.x), snap(at.y)},
                snapUp(box.size.width * t.a * scale_),
                snapUp(box.size.height * t.d * scale_),
                true};
    }
    // The size already holds the zoom, which `pixelsToScreen` divides out again, leaving the turn.
    // Nothing is rounded, as a turned edge has no pixel column to fit and would jerk as it moves.
    // At zoom 0 the sizes are 0, and callers stop at that before using the matrix.
    const float density = turnedZoom() * scale_;
    return {pixelsToScreen(corner, density, density), box.size.width * density, box.size.height * density,
            false};
}

// Grey comes last, so that a coloured tint is greyed as well.
Color Canvas::shaded(Color color) const {
    if (state_.tint != Color::White) color = multiply(color, state_.tint);
    return state_.grey ? greyed(color) : color;
}

// Corners go clockwise from the upper left, each keeping its own place in the texture, so the
// picture turns with the box.
void Canvas::addTurned(const Quad& quad, const Affine& toScreen) {
    const auto corner = [&](float x, float y, float u, float v) {
        const Vec2 at = toScreen.apply(Vec2{x, y});
        return Vertex{at.x, at.y, quad.color, u, v};
    };
    const PixelBox& box = quad.box;
    const Region& region = quad.region;
    const std::array corners{corner(box.left, box.top, region.u0, region.v0),
                             corner(box.right, box.top, region.u1, region.v0),
                             corner(box.right, box.bottom, region.u1, region.v1),
                             corner(box.left, box.bottom, region.u0, region.v1)};
    mesh_.add(corners, region.page);
}

void Canvas::picture(const Picture& picture, const Rect& box, Color color) {
    drawPicture(picture, box, nullptr, color);
}

// Asks for the tile that `drawPicture` would want under this transform, going by the scale and
// visible size that the last painting canvas got at its latest `begin`. It does nothing before
// there is one.
void Canvas::paintAhead(const Picture& picture, const Rect& box, const Affine& transform, bool grey) {
    const Canvas* canvas = lastPaintingCanvas;
    if (!canvas || !picture.artwork || !(box.size.width > 0 && box.size.height > 0)) return;
    // What lies out of sight, as the rows of a long list do, may never be drawn.
    if (!transform.apply(box).intersects({{}, canvas->visible_})) return;
    const Painted painting = paintedOf(picture, box.size, zoomOf(transform));
    picture.artwork->paintAheadFor(canvas->atlas_, painting.width(canvas->scale_),
                                   painting.height(canvas->scale_), grey);
}

void Canvas::picturePart(const Picture& picture, const Rect& box, const Rect& part, Color color) {
    drawPicture(picture, box, &part, color);
}

// Builds its quads in pixels from the box's upper left corner, y down, and leaves cutting and
// placing to `add`.
void Canvas::drawPicture(const Picture& picture, const Rect& box, const Rect* part, Color color) {
    const Placement placed = place(box);
    if (!picture.artwork || !(placed.width > 0 && placed.height > 0)) return;
    color = shaded(color);
    const auto add = [&](Quad quad) {
        // `part` is in fractions of the box, y up, hence `1 - top`. The cut is made before the
        // quad is placed, while its sides still lie along the axes.
        if (part && !quad.cutTo({part->left() * placed.width, (1 - part->top()) * placed.height,
                                 part->right() * placed.width, (1 - part->bottom()) * placed.height})) {
            return;
        }
        if (!placed.upright) return addTurned(quad, placed.toScreen);
        quad.box = quad.box.moved({placed.toScreen.tx, placed.toScreen.ty});
        mesh_.add(quad);
    };

    const float shownZoom = zoom();
    const Painted painting = paintedOf(picture, box.size, shownZoom);
    // How much the painting is enlarged on the screen: a zoom of 1.5 painted at 1.41 gives 1.06.
    const float stretch = shownZoom / painting.zoom;
    const Size painted = painting.size;
    const Artwork::Tile& tile =
        picture.artwork->tile(atlas_, painting.width(scale_), painting.height(scale_), state_.grey);
    const Region& region = tile.region;
    if (!painting.sliced) {
        // The quad grows by the bleed, measured in shown pixels, so that the picture proper still
        // covers the box exactly: a tile 64 wide with a bleed of 1, shown 96 wide, reaches 1.5
        // beyond each side.
        const Vec2 bleed = tile.bleed == 0
                               ? Vec2{}
                               : Vec2{placed.width / tile.width, placed.height / tile.height} * tile.bleed;
        return add({{-bleed.x, -bleed.y, placed.width + bleed.x, placed.height + bleed.y}, region, color});
    }

    const Insets& slice = picture.slice;
    const auto bleed = static_cast<float>(tile.bleed);
    const Cuts x =
        cutsOf({painted.width, slice.left, slice.right, float(tile.width), bleed, region.u0, region.u1},
               placed.width, stretch);
    const Cuts y =
        cutsOf({painted.height, slice.top, slice.bottom, float(tile.height), bleed, region.v0, region.v1},
               placed.height, stretch);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            // Empty cells are skipped: a side without margin or bleed, or a middle that the
            // margins have squeezed out.
            if (x.at[column] >= x.at[column + 1] || y.at[row] >= y.at[row + 1]) continue;
            add({{x.at[column], y.at[row], x.at[column + 1], y.at[row + 1]},
                 {region.page, x.uv[column], y.uv[row], x.uv[column + 1], y.uv[row + 1]},
                 color});
        }
    }
}

// `from` and `to` are in turns, clockwise from the top. Slices play no part here: the picture is
// painted over the whole box.
void Canvas::pictureSector(const Picture& picture, const Rect& box, float from, float to, Color color) {
    const Placement placed = place(box);
    if (!picture.artwork || !(placed.width > 0 && placed.height > 0)) return;
    const float density = paintedZoom(zoom()) * scale_;
    const Artwork::Tile& tile = picture.artwork->tile(atlas_, wholePixels(box.size.width * density),
                                                      wholePixels(box.size.height * density), state_.grey);
    const auto vertex = [&](Vec2 unit) {
        const Vec2 at = placed.toScreen.apply(Vec2{unit.x * placed.width, unit.y * placed.height});
        // The bleed around the tile is left out: unit 0 falls on the first texel of the picture
        // itself, not on the tile's edge.
        const float u = (tile.bleed + unit.x * tile.width) / (tile.width + 2 * tile.bleed);
        const float v = (tile.bleed + unit.y * tile.height) / (tile.height + 2 * tile.bleed);
        return Vertex{at.x, at.y, shaded(color), std::lerp(tile.region.u0, tile.region.u1, u),
                      std::lerp(tile.region.v0, tile.region.v1, v)};
    };
    // One triangle for each eighth of a turn, so that none reaches around a corner.
    constexpr int kWedges = 8;
    // Brings `from` into 0 up to 1 and allows at most one full turn after it, so `to` stays below
    // 2 and two rounds of wedges suffice. This line must come first, as it needs `from` unchanged.
    // From -0.1 to 0.2 becomes 0.9 to 1.2, drawn as 0.9 to 1, 1 to 1.125 and 1.125 to 1.2.
    to = std::min(to, from + 1) - std::floor(from);
    from -= std::floor(from);
    for (int wedge = 0; wedge < 2 * kWedges; ++wedge) {
        const float start = std::max(from, float(wedge) / kWedges);
        const float end = std::min(to, float(wedge + 1) / kWedges);
        if (!(start < end)) continue;
        const std::array corners{vertex(Anchor::Center), vertex(onUnitSquare(start)),
                                 vertex(onUnitSquare(end))};
        mesh_.add(corners, tile.region.page);
    }
}

// The white spot belongs to the mesh's last page, so the caller has to add the corners under that
// same page, with nothing added in between.
Vertex Canvas::plainVertex(Vec2 local, Color color) const {
    const Vec2 at = toScreen(local);
    const Vec2 white = atlas_.white(mesh_.lastPage());
    return {at.x, at.y, shaded(color), white.x, white.y};
}

void Canvas::fill(const Rect& box, Color color) {
    if (box.empty() || color.a == 0) return;
    if (!isUpright()) return gradient(box, color, color);
    PixelBox pixels = snapped(state_.transform.apply(box));
    // A hairline must not be rounded away.
    pixels.right = std::max(pixels.right, pixels.left + 1);
    // Pixels count downwards, so `bottom` is the larger. A box from 10.2 to 10.4 has both edges on
    // 10, and is drawn from 10 to 11.
    pixels.bottom = std::max(pixels.bottom, pixels.top + 1);
    const int page = mesh_.lastPage();
    const Vec2 white = atlas_.white(page);
    mesh_.add({pixels, {page, white.x, white.y, white.x, white.y}, shaded(color)});
}

// The colours sit at the corners, and drawing blends them in between. `box.origin` is the lower
// left corner, as y goes up here.
void Canvas::gradient(const Rect& box, Color top, Color bottom) {
    const std::array corners{
        plainVertex({box.left(), box.top()}, top), plainVertex({box.right(), box.top()}, top),
        plainVertex({box.right(), box.bottom()}, bottom), plainVertex(box.origin, bottom)};
    mesh_.add(corners, mesh_.lastPage());
}

void Canvas::line(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 along = to - from;
    // Pixels per point, by which the fading strips stay a pixel wide at any zoom; at 0 they could
    // not be worked out.
    const float density = zoom() * scale_;
    if (along.length() == 0 || density == 0) return;
    const Vec2 across = Vec2{-along.y, along.x} * (1 / along.length());
    // A solid core between two strips, a pixel wide, that fade out: the edges are smooth.
    const float core = std::max(width / 2 - 0.5f / density, 0.f);
    // The fade is centred on the line's true edge: 3 points at density 1 give a core to 1 and a
    // fade from 1 to 2, about 1.5. Under a pixel the core is 0 and the two strips remain, so a
    // thin line does not vanish.
    const std::array offsets{-core - 1 / density, -core, core, core + 1 / density};
    // The outer colour keeps its red, green and blue and loses its alpha alone, as colours are not
    // multiplied by it; a black one would darken the edge.
    const std::array colors{color.withAlpha(0), color, color, color.withAlpha(0)};
    for (size_t i = 0; i + 1 < offsets.size(); ++i) {
        const Vec2 near = across * offsets[i];
        const Vec2 far = across * offsets[i + 1];
        const std::array corners{plainVertex(from + near, colors[i]), plainVertex(to + near, colors[i]),
                                 plainVertex(to + far, colors[i + 1]),
                                 plainVertex(from + far, colors[i + 1])};
        mesh_.add(corners, mesh_.lastPage());
    }
}

void Canvas::polygon(std::span<const Vec2> corners, Color color) {
    // `corners_` is a buffer kept between calls, so that a polygon seldom needs new memory.
    corners_.clear();
    for (const Vec2 corner : corners) corners_.push_back(plainVertex(corner, color));
    mesh_.add(corners_, mesh_.lastPage());
}

void Canvas::shadedPolygon(std::span<const ShadedPoint> corners, Vec2 offset) {
    // Effects send thousands of these a frame: the page's white point and the tint are looked at once for all
    // corners.
    const int page = mesh_.lastPage();
    const Vec2 white = atlas_.white(page);
    // With a white tint and no grey `shaded` would return each colour as it is, so the call is
    // spared.
    const bool plain = state_.tint == Color::White && !state_.grey;
    const auto vertex = [&](const ShadedPoint& corner) {
        const Vec2 at = toScreen(corner.at + offset);
        return Vertex{at.x, at.y, plain ? corner.color : shaded(corner.color), white.x, white.y};
    };
    if (corners.size() == Mesh::kQuadVertices) {
        const std::array quad{vertex(corners[0]), vertex(corners[1]), vertex(corners[2]), vertex(corners[3])};
        return mesh_.add(quad, page);
    }
    corners_.resize(corners.size());
    for (size_t i = 0; i < corners.size(); ++i) corners_[i] = vertex(corners[i]);
    mesh_.add(corners_, page);
}

void Canvas::ShadedShapes::clear() {
    corners_.clear();
    sizes_.clear();
    pictures_.clear();
    measured_ = false;
}

void Canvas::ShadedShapes::addPicture(Artwork& picture, Vec2 center, Vec2 across, Vec2 up, Color color,
                                      Part part) {
    // `measured_` is left alone, as the measured box covers the polygons' corners and not the
    // pictures.
    pictures_.push_back({Ref<Artwork>(picture), center, across, up, color, part});
    // A count of 0 marks a picture among the polygons, which keeps both in the order they were
    // added. A polygon's own count therefore has to be above 0.
    sizes_.push_back(0);
}

void Canvas::ShadedShapes::add(std::span<const ShadedPoint> corners) {
    for (const ShadedPoint& corner : corners) corners_.push_back(corner);
    sizes_.push_back(static_cast<uint32_t>(corners.size()));
    measured_ = false;
}

void Canvas::ShadedShapes::measure() const {
    measured_ = true;
    // With pictures alone there is nothing to measure, and `shadedPolygons` does not rely on the
    // box then.
    if (corners_.empty()) return;
    // Two corners at a time, each into a box of its own: one chain of comparisons would make each wait.
    struct Box {
        float left, right, bottom, top, sum;  // the sum is not finite when a corner is not
        void take(Vec2 at) {
            left = at.x < left ? at.x : left;
            right = at.x > right ? at.x : right;
            bottom = at.y < bottom ? at.y : bottom;
            top = at.y > top ? at.y : top;
            sum += at.x + at.y;
        }
    };
    const Vec2 first = corners_[0].at;
    Box even{first.x, first.x, first.y, first.y, 0}, odd = even;
    size_t i = 0;
    for (; i + 1 < corners_.size(); i += 2) {
        even.take(corners_[i].at);
        odd.take(corners_[i + 1].at);
    }
    if (i < corners_.size()) even.take(corners_[i].at);
    low_ = {std::min(even.left, odd.left), std::min(even.bottom, odd.bottom)};
    high_ = {std::max(even.right, odd.right), std::max(even.top, odd.top)};
    const float sum = even.sum + odd.sum;
    // An infinity or a NaN less itself is NaN, which equals nothing. The box alone would not tell,
    // since comparisons with a NaN are false and pass it over. A sum that overflows merely sends
    // the shapes the slower way.
    finite_ = sum - sum == 0;
}

bool Canvas::isWithinClip(const Rect& local) const {
    // A pixel to spare, for the rounding of each corner's own mapping.
    constexpr float kSpare = 1;
    const Rect world = state_.transform.apply(local);
    const PixelBox box{world.left() * scale_ - kSpare, pixelSize_.height - world.top() * scale_ - kSpare,
                       world.right() * scale_ + kSpare, pixelSize_.height - world.bottom() * scale_ + kSpare};
    // The sum is finite only if each edge is, so one test covers the four.
    return std::isfinite(box.left + box.top + box.right + box.bottom) && mesh_.clip().contains(box);
}

void Canvas::drawLit(const ShadedShapes::Lit& lit, Vec2 offset) {
    // Painted at the next power of two of the pixels it covers each way, so that a light that breathes is
    // painted at a few sizes only, and a long and narrow one at few pixels. A part is painted as its whole.
    constexpr float kFewestPixels = 8, kMostPixels = 512;
    const ShadedShapes::Part& part = lit.part;
    // An upright light's sides lie along the axes, where the length is the one coordinate's, as exact.
    const auto length = [](Vec2 side) {
        return side.y == 0 ? std::abs(side.x) : side.x == 0 ? std::abs(side.y) : std::hypot(side.x, side.y);
    };
    // `lit.across` reaches from the centre to the side of the part; divided by the part's share it
    // gives the reach of the whole picture. A half with a reach of 15 belongs to a whole of 30,
    // and so shares its tile.
    const float across = length(lit.across) / (part.right - part.left);
    const float up = length(lit.up) / (part.bottom - part.top);
    const auto sideFor = [&](float extent) {
        const float pixels = std::clamp(2 * extent * zoom() * scale_, kFewestPixels, kMostPixels);
        // A reach of 30 points at 2 pixels a point covers 120 pixels, and is painted at 128.
        return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::ceil(pixels))));
    };
    // Stops before `sideFor`, where a size that is not a number could not be turned into an
    // integer. A part without width or height ends here too, by its division by 0.
    if (!std::isfinite(across + up)) return;
    const int width = sideFor(across), height = sideFor(up);
    const Region& whole = lit.picture->tile(atlas_, width, height, state_.grey).region;
    const Region region{
        whole.page, whole.u0 + (whole.u1 - whole.u0) * part.left, whole.v0 + (whole.v1 - whole.v0) * part.top,
        whole.u0 + (whole.u1 - whole.u0) * part.right, whole.v0 + (whole.v1 - whole.v0) * part.bottom};
    const Color color = shaded(lit.color);
    const auto vertex = [&](Vec2 local, float u, float v) {
        const Vec2 at = toScreen(local + offset);
        return Vertex{at.x, at.y, color, u, v};
    };
    const Vec2 center = lit.center;
    const Affine& t = state_.transform;
    if (t.b == 0 && t.c == 0 && lit.across.y == 0 && lit.up.x == 0) {
        // Upright, as most lights are: two corners give the other two, and one within the clip is laid
        // straight into the mesh, as the mesh would lay it out.
        const Vec2 from = toScreen(center - lit.across + lit.up + offset);
        const Vec2 to = toScreen(center + lit.across - lit.up + offset);
        // Sorted for the clip test alone, as a negative side or a mirroring transform swaps the
        // corners. The vertices below keep `from` and `to`, so the picture comes out mirrored as
        // it should.
        const PixelBox box{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
                           std::max(from.y, to.y)};
        if (mesh_.clip().contains(box)) {
            Vertex* corners = mesh_.append(region.page, 1);
            corners[0] = {from.x, from.y, color, region.u0, region.v0};
            corners[1] = {to.x, from.y, color, region.u1, region.v0};
            corners[2] = {to.x, to.y, color, region.u1, region.v1};
            corners[3] = {from.x, to.y, color, region.u0, region.v1};
            return;
        }
    }
    const std::array quad{vertex(center - lit.across + lit.up, region.u0, region.v0),
                          vertex(center + lit.across + lit.up, region.u1, region.v0),
                          vertex(center + lit.across - lit.up, region.u1, region.v1),
                          vertex(center - lit.across - lit.up, region.u0, region.v1)};
    mesh_.add(quad, region.page);
}

void Canvas::shadedPolygons(const ShadedShapes& shapes, Vec2 offset) {
    if (shapes.empty()) return;
    if (!shapes.measured_) shapes.measure();
    const Rect local{shapes.low_ + offset, {shapes.high_.x - shapes.low_.x, shapes.high_.y - shapes.low_.y}};
    // The slower way, shape by shape: pictures need their tiles, and corners outside the clip or
    // not finite have to go through the mesh's own `add`.
    if (!shapes.pictures_.empty() || !shapes.finite_ || !isWithinClip(local)) {
        const ShadedPoint* corner = shapes.corners_.data();
        const ShadedShapes::Lit* lit = shapes.pictures_.data();
        // Three arrays are walked in step: a 0 takes the next picture, another count that many
        // corners.
        for (const uint32_t count : shapes.sizes_) {
            if (count == 0) {
                drawLit(*lit++, offset);
                continue;
            }
            shadedPolygon({corner, count}, offset);
            corner += count;
        }
        return;
    }
    // Nothing needs cutting: the vertices go straight into the mesh, as the mesh would lay them out.
    int quads = 0;
    // Has to match what the loops below write: 3 or 4 corners take one quad, 5 or 6 two, 7 three,
    // and fewer than 3 none.
    for (const uint32_t count : shapes.sizes_) quads += count >= 3 ? static_cast<int>(count - 1) / 2 : 0;
    const int page = mesh_.lastPage();
    const Vec2 white = atlas_.white(page);
    const bool plain = state_.tint == Color::White && !state_.grey;
    // Field by field: a whole vertex made first and copied stalls on its way through memory.
    const auto put = [&](Vertex& to, const ShadedPoint& corner) {
        const Vec2 at = toScreen(corner.at + offset);
        to.x = at.x;
        to.y = at.y;
        to.color = plain ? corner.color : shaded(corner.color);
        to.u = white.x;
        to.v = white.y;
    };
    Vertex* to = mesh_.append(page, quads);
    const ShadedPoint* corner = shapes.corners_.data();
    for (const uint32_t count : shapes.sizes_) {
        if (count == Mesh::kQuadVertices) {
            for (int i = 0; i < Mesh::kQuadVertices; ++i) put(to[i], corner[i]);
            to += Mesh::kQuadVertices;
        } else if (count >= 3) {
            // Mapped once into the buffer, since a fan uses its first corner in each quad and
            // others in two.
            corners_.resize(count);
            for (size_t i = 0; i < count; ++i) put(corners_[i], corner[i]);
            for (size_t i = 1; i + 1 < count; i += 2) {
                to[0] = corners_[0];
                to[1] = corners_[i];
                to[2] = corners_[i + 1];
                // A last triangle left over repeats its final corner, which makes the quad's
                // second triangle empty: 5 corners give 0 1 2 3 and 0 3 4 4.
                to[3] = corners_[std::min<size_t>(i + 2, count - 1)];
                to += Mesh::kQuadVertices;
            }
        }
        // Also passes over the corners of shapes with fewer than 3, which draw nothing, or the
        // next shape would start in the wrong place.
        corner += count;
    }
}

void Canvas::glyphs(const GlyphRun& run, Vec2 origin) {
    if (run.quads.empty()) return;
    const Affine& t = state_.transform;
    // True when one pixel of the painted glyphs falls on one pixel of the screen, so they can be
    // moved whole and stay sharp.
    const bool exact = isUpright() && t.a == t.d && t.a * scale_ == run.density;
    const Vec2 at = toScreen(origin);
    const Vec2 offset{snap(at.x), snap(at.y)};
    const bool plain = state_.tint == Color::White && !state_.grey;
    // The run is copied as it stands, with its own colours and on a single page, and so needs no
    // tint, no change of page and nothing to cut.
    if (exact && plain && run.onePage && mesh_.clip().contains(run.bounds.moved(offset))) {
        return mesh_.addUnclipped(run.quads, offset);
    }
    // The glyphs' boxes are in pixels at the run's density; this scales and turns them from the
    // unrounded origin, so that they move smoothly.
    const Affine turned = pixelsToScreen(origin, run.density, run.density);
    for (Quad quad : run.quads) {
        quad.color = shaded(quad.color);
        if (exact) {
            quad.box = quad.box.moved(offset);
            mesh_.add(quad);
        } else {
            addTurned(quad, turned);
        }
    }
}
