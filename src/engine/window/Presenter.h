#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/ShownFrame.h"
#include "engine/window/HandOver.h"
#include "engine/window/PageTexture.h"
#include "engine/window/PartQuads.h"
#include "engine/window/ScaledCopies.h"

class Canvas;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

/// Shows a canvas's frames in a window, and keeps the atlas's pages on the graphics card.
class Presenter {
public:
    /// Whether runs of quads that move unchanged are shown from drawings of their own. Without, every quad is
    /// drawn at every frame: what those drawings are checked against.
    enum class Layers { Kept, None };
    /// Whether upright quads of one colour go to a software renderer as the copies of their pictures' pixels
    /// that it makes of them. Without, every quad goes as two triangles: what the copies are checked against.
    enum class Copies { Made, None };
    /// Throws when nothing can draw into the window.
    explicit Presenter(SDL_Window* window, Layers layers = Layers::Kept, Copies copies = Copies::Made);
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    struct Pixels {
        int width = 0;
        int height = 0;

        bool operator==(const Pixels&) const = default;
    };
    /// More than the window's own size on a dense display.
    Pixels outputSize() const;
    /// Shows the canvas's frame unless the window already shows it, and then draws only what changed where
    /// the window keeps its pixels. Waits for the display's refresh, where the driver can. False when nothing
    /// was shown.
    bool present(Canvas& canvas);
    /// All that `present` does but the swap: the frame is drawn and waits to be shown. The window's swap then
    /// carries the drawing out.
    bool render(Canvas& canvas);
    /// Shows what `render` drew.
    void swap();
    /// The window lost what it showed, or shows it otherwise (uncovered, resized): the next frame is drawn
    /// whole, and what was drawn into textures of its own is drawn again.
    void showWholeAgain();
    /// The pixels of the textures that it keeps.
    int64_t texturePixels() const;
    /// How many runs of quads it shows from drawings of their own.
    int layerCount() const { return static_cast<int>(layers_.size()); }
    /// How many pictures it holds scaled into textures of their own.
    int scaledCount() const { return scaled_.count(); }

private:
    /// True when a texture was made anew, which may sample its pictures a little differently.
    bool upload(Canvas& canvas);
    void dropTextures();
    void draw(const Canvas& canvas, const ShownFrame::Change& change);
    /// Draws the frame's quads and layers, or only the `chosen` quads (in order) and the layers that reach
    /// `area`.
    void drawFrame(const Canvas& canvas, const std::vector<int>* chosen, const SDL_Rect* area);
    /// Draws the frame's quads from `first` to `end`, or only the `chosen` among them, moved by `offset`
    /// pixels.
    void drawQuads(const Canvas& canvas, int first, int end, const std::vector<int>* chosen, Vec2 offset);
    /// A run of quads that moves unchanged, by whole pixels, is drawn once into a texture of its own and then
    /// shown with one copy a frame wherever it stands: a renderer that makes a command of every quad would
    /// otherwise queue them all again at every step of a drag or a scroll. It holds the run's colours as
    /// drawn over nothing, weighted by their cover, and is laid over what lies beneath as its quads would be
    /// one by one.
    struct Layer {
        SDL_Texture* texture = nullptr;
        /// The quads of the frame that it stands in for.
        int first = 0;
        int count = 0;
        /// Where it lies, in the frame's pixels.
        int left = 0, top = 0, width = 0, height = 0;
    };
    /// Finds the layers' quads in the canvas's frame, and drops those whose quads it no longer copies as
    /// they were.
    void followLayers(const Canvas& canvas);
    /// Makes a layer of each long run that moves for the second frame in a row.
    void addLayers(const Canvas& canvas);
    bool drawLayer(const Canvas& canvas, Layer& layer);
    void dropLayers();

    SDL_Renderer* renderer_;
    /// A renderer that draws into the window's own pixels keeps them from frame to frame.
    bool keepsPixels_ = false;
    /// The renderer shows an upright quad of one colour as a copy of its picture's pixels.
    bool copies_ = false;
    /// None too once the renderer failed to make or lay a layer.
    Layers layered_;
    ShownFrame shown_;
    Pixels shownSize_;
    std::vector<PageTexture> textures_;
    uint32_t generation_ = 0;
    uint64_t frames_ = 0;
    std::vector<int> indices_;
    /// The corners of the quads drawn in a changed part of the window.
    std::vector<Vertex> chosenVertices_;
    /// The quads that reach each changed part of the window.
    PartQuads partQuads_;
    /// Texture coordinates for a texture that is smaller than its page.
    std::vector<float> coordinates_;
    /// Positions moved into a layer.
    std::vector<float> positions_;
    std::vector<Layer> layers_;
    ScaledCopies scaled_;
    /// Hands the quads over to a software renderer.
    HandOver handOver_;
    /// The canvas's frame that the layers follow.
    uint32_t followed_ = 0;
    /// The long runs that the frame followed moved, and those that the frame before it moved.
    std::vector<Mesh::Move> moves_;
    std::vector<Mesh::Move> lastMoves_;
};
