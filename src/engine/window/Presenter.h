#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/ShownFrame.h"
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
    /// The same for a software renderer, of one batch's quads from `first` to `end`. One that is an upright
    /// box of one colour is shown as a copy of its picture's pixels, as the renderer would find it to be:
    /// handed over as that copy, the renderer need not look for it among the triangles, which costs more
    /// than the copy. The rest go as triangles.
    void handOver(const Canvas& canvas, const Mesh::Batch& batch, int first, int end,
                  const std::vector<int>* chosen, Vec2 offset);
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
    /// Begins what the hand-over makes of the canvas's frame, unless it is the frame that it made it of.
    void followHanded(const Canvas& canvas);
    /// Stamps what the hand-over makes from now on anew.
    void nextStamp();
    /// Makes a layer of each long run that moves for the second frame in a row.
    void addLayers(const Canvas& canvas);
    bool drawLayer(const Canvas& canvas, Layer& layer);
    void dropLayers();

    /// A page's texture holds only the rows and columns that its pictures reach, with room to grow: the rest
    /// of a page is empty for long, and a texture of a whole page costs as much to make as to fill. A page
    /// that no frame has drawn from for a while has none: a screen left behind (the login's backdrops under
    /// the world) would keep its pictures twice, and sending them again costs less than painting them did.
    struct PageTexture {
        SDL_Texture* texture = nullptr;
        int rows = 0;
        int columns = 0;
        /// The last frame that drew from the page.
        uint64_t drawnIn = 0;
        /// The colour that copies from it are tinted with, as its bits: a texture is made untinted.
        uint32_t tint = 0xffffffff;
    };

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
    /// Quads handed over as triangles among copies, moved and with the texture's coordinates.
    std::vector<Vertex> runVertices_;
    /// The quads that reach each changed part of the window.
    std::vector<std::vector<int>> partQuads_;
    /// For each band of the window's rows, the parts that begin in or above it and those that end in or
    /// below it, a bit each; the same for its columns.
    struct Bands {
        std::vector<uint32_t> begun, ended;
        float last = 0;
    };
    Bands rows_, columns_;
    /// What the hand-over made of the quads of the canvas's frame `handedFrame_`, each at its index, and of
    /// the frame before, taken again for the quads that the frame copied as they were from it: most quads of
    /// a changed part were handed over the frame before. Each holds where `stamp` is the frame's `stamp_`.
    struct Handed;
    std::vector<Handed> handed_;
    std::vector<Handed> lastHanded_;
    uint32_t handedFrame_ = 0;
    uint32_t stamp_ = 0;
    /// The stamp of what holds of the frame before; 0 when it does not follow.
    uint32_t lastStamp_ = 0;
    /// Texture coordinates for a texture that is smaller than its page.
    std::vector<float> coordinates_;
    /// Positions moved into a layer.
    std::vector<float> positions_;
    std::vector<Layer> layers_;
    /// The changed part being drawn again, if any.
    const SDL_Rect* cut_ = nullptr;
    ScaledCopies scaled_;
    /// The canvas's frame that the layers follow.
    uint32_t followed_ = 0;
    /// The long runs that the frame followed moved, and those that the frame before it moved.
    std::vector<Mesh::Move> moves_;
    std::vector<Mesh::Move> lastMoves_;
};
