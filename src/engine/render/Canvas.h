#pragma once

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "engine/render/Atlas.h"
#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"

/// Fractions of a picture, from its upper left corner.
struct PicturePart {
    float left = 0, top = 0, right = 1, bottom = 1;
};

/// Collects a frame's triangles in batches. The scene sets the state for each node, which then draws in its
/// own space.
class Canvas {
public:
    /// With `Nothing` the vertices are built, but no picture or glyph is painted.
    enum class Output { Nothing, Pixels };
    explicit Canvas(Output output = Output::Nothing) : atlas_(output == Output::Pixels) {}
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// The canvas of this thread that last began a frame whose pictures it paints: the one that a text set
    /// now will most likely be drawn on. Null if none.
    static const Canvas* lastPainting();

    /// Starts a frame that shows `visible` points of the world.
    void begin(Size visible, float pixelsPerPoint = 1);

    // Reusing the last frame. Frames of all canvases on a thread are counted together, so that a scene drawn
    // on two canvases by turns is drawn whole on each.

    /// Counts from 1; 0 before the first.
    uint32_t frame() const { return frame_; }
    /// The frame before this one, when it was drawn in the same size and scale from the same atlas: its
    /// quads still hold. Otherwise 0.
    uint32_t lastFrame() const { return lastFrame_; }
    /// Copies quads of the last frame, from the `first` on, with their clipping as it was then.
    void repeat(int first, int count) { mesh_.repeat(last_, first, count); }
    /// Shows the last frame again in place of this one.
    void keepLastFrame();
    /// Said by a node's `draw` when what it drew holds for this frame only (an animation that runs on its
    /// own, what the node reads from elsewhere): the next frame draws it again.
    void redrawNextFrame() { redrawNextFrame_ = true; }
    bool takeRedrawRequest() { return std::exchange(redrawNextFrame_, false); }

    struct State {
        Affine transform;  // from the node's space to world points
        Color tint;        // multiplies every colour; its alpha is the cascaded opacity
        bool grey = false;
    };
    void setState(const State& state) { state_ = state; }
    const State& state() const { return state_; }
    /// Limits drawing to `world`, within the present limit, until the matching `popClip`.
    void pushClip(const Rect& world);
    void popClip();
    /// What can still be seen, in world points. Whatever lies outside need not be drawn. A drawing that
    /// looks at it depends on where it lies on the screen, and so counts among the `cuts`.
    const Rect& clip() const {
        ++clipReads_;
        return clip_;
    }
    /// The same, for the painter, which keeps track of what it leaves out itself.
    const Rect& limit() const { return clip_; }
    /// Grows whenever something is cut or left out because of where the limit lies: a part of the scene
    /// that leaves it as it was is drawn whole, and the same moved by whole pixels is its drawing moved.
    int cuts() const { return mesh_.cuts() + last_.cuts() + clipReads_ + leftOut_; }
    /// Said by the painter of what it did not draw for lying out of sight.
    void leaveOut() { ++leftOut_; }
    /// Copies quads of the last frame, as `repeat`, moved by `by` whole pixels. False, copying nothing, when
    /// the limit would cut some of them where they then stand.
    bool repeatMoved(int first, int count, Vec2 by);

    /// Stretches the picture over `box`, keeping its slice margins.
    void picture(const Picture& picture, const Rect& box, Color color = {});
    /// Begins painting, on the painting threads, what `picture` drawn over `box` under `transform` would
    /// paint on the canvas that last painted, for its next frame to take: a node given a picture while the
    /// screen is built finds it painted by the time that screen is drawn. Its place in the atlas is still
    /// taken when it is drawn, so the pages come out as they would without.
    static void paintAhead(const Picture& picture, const Rect& box, const Affine& transform, bool grey);
    /// Shows only `part`, given in fractions of the box, of what `picture` would draw: a bar.
    void picturePart(const Picture& picture, const Rect& box, const Rect& part, Color color = {});
    /// Shows the sector between two fractions of a turn, clockwise from the top: a cool-down.
    void pictureSector(const Picture& picture, const Rect& box, float from, float to, Color color = {});
    void fill(const Rect& box, Color color);
    void gradient(const Rect& box, Color top, Color bottom);
    void line(Vec2 from, Vec2 to, float width, Color color);
    /// A convex polygon.
    void polygon(std::span<const Vec2> corners, Color color);
    struct ShadedPoint {
        Vec2 at;
        Color color;
    };
    /// A fan about its first corner, whose colours run from corner to corner.
    void shadedPolygon(std::span<const ShadedPoint> corners, Vec2 offset = {});
    /// Shaded polygons kept to be drawn together, and drawn again where the same ones recur.
    class ShadedShapes {
    public:
        void clear();
        void add(std::span<const ShadedPoint> corners);
        using Part = PicturePart;
        /// A picture of light laid over the box about `center` whose right edge lies `across` from it
        /// and its top `up`, tinted: one quad where shading the same would take many. With a `part`, only
        /// that part of the picture is laid over the box, painted as the whole would be.
        void addPicture(Artwork& picture, Vec2 center, Vec2 across, Vec2 up, Color color, Part part = {});
        bool empty() const { return sizes_.empty(); }
        /// The polygons, in turn; pictures are left out.
        template <class F>
        void forEachPolygon(F visit) const {
            const ShadedPoint* corner = corners_.data();
            for (const uint32_t count : sizes_) {
                if (count == 0) continue;
                visit(std::span<const ShadedPoint>(corner, count));
                corner += count;
            }
        }

    private:
        friend class Canvas;
        struct Lit {
            /// Kept while the shapes are: an effect's painted outline makes room for newer ones while
            /// shapes drawn with it may still be drawn again.
            Ref<Artwork> picture;
            Vec2 center, across, up;
            Color color;
            Part part;
        };
        /// Finds the box around every corner, once.
        void measure() const;

        std::vector<ShadedPoint> corners_;
        std::vector<uint32_t> sizes_;  // the corners of each polygon, in turn; 0 for the next picture
        std::vector<Lit> pictures_;
        mutable bool measured_ = false;
        mutable bool finite_ = true;
        mutable Vec2 low_, high_;
    };
    /// Draws them as `shadedPolygon` would one by one.
    void shadedPolygons(const ShadedShapes& shapes, Vec2 offset);

    /// Glyphs that were placed in pixels from an origin, at `density` pixels to a point of the node's space.
    struct GlyphRun {
        std::vector<Quad> quads;
        PixelBox bounds;
        float density = 0;
        bool onePage = true;
    };
    /// Snaps the run to whole pixels when it is shown upright at its own density.
    void glyphs(const GlyphRun& run, Vec2 origin);

    float pixelsPerPoint() const { return scale_; }
    /// How much the present transform enlarges.
    float zoom() const { return zoomOf(state_.transform); }
    /// The frame's size in pixels.
    Size pixelSize() const { return pixelSize_; }
    Atlas& atlas() { return atlas_; }
    const Atlas& atlas() const { return atlas_; }
    const Mesh& mesh() const { return mesh_; }
    int drawCalls() const { return static_cast<int>(mesh_.batches().size()); }

private:
    /// Where a box lies on the screen. Its own space is in pixels from its upper left corner.
    struct Placement {
        Affine toScreen;  // only a shift by whole pixels when upright
        float width, height;
        bool upright;
    };

    static bool isUpright(const Affine& t) { return t.b == 0 && t.c == 0 && t.a > 0 && t.d > 0; }
    bool isUpright() const { return isUpright(state_.transform); }
    static float turnedZoom(const Affine& t);
    float turnedZoom() const { return turnedZoom(state_.transform); }
    static float zoomOf(const Affine& t) { return isUpright(t) ? std::max(t.a, t.d) : turnedZoom(t); }
    Vec2 toScreen(Vec2 local) const {
        const Vec2 world = state_.transform.apply(local);
        return {world.x * scale_, pixelSize_.height - world.y * scale_};
    }
    /// From pixels, `densityX` and `densityY` to a point, below and right of a point of the node's space.
    Affine pixelsToScreen(Vec2 origin, float densityX, float densityY) const;
    PixelBox snapped(const Rect& world) const;
    Placement place(const Rect& box) const;
    Color shaded(Color color) const;
    Vertex plainVertex(Vec2 local, Color color) const;
    /// Whether every point of `local` lies well within the clip on the screen.
    bool isWithinClip(const Rect& local) const;

    void drawPicture(const Picture& picture, const Rect& box, const Rect* part, Color color);
    void drawLit(const ShadedShapes::Lit& lit, Vec2 offset);
    void addTurned(const Quad& quad, const Affine& toScreen);

    Atlas atlas_;
    Mesh mesh_;
    Mesh last_;
    uint32_t frame_ = 0;
    uint32_t lastFrame_ = 0;
    Size visible_;
    uint32_t generation_ = 0;
    bool redrawNextFrame_ = false;
    State state_;
    float scale_ = 1;
    Size pixelSize_;
    Rect clip_;
    mutable int clipReads_ = 0;
    int leftOut_ = 0;
    std::vector<Rect> outerClips_;
    std::vector<Vertex> corners_;
};
