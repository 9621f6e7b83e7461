#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/ShownFrame.h"

class Canvas;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

/// Shows a canvas's frames in a window, and keeps the atlas's pages on the graphics card.
class Presenter {
public:
    /// Throws when nothing can draw into the window.
    explicit Presenter(SDL_Window* window);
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
    /// whole.
    void showWholeAgain() { shown_.forget(); }
    /// The pixels of the textures that it keeps.
    int64_t texturePixels() const;

private:
    /// True when a texture was made anew, which may sample its pictures a little differently.
    bool upload(Canvas& canvas);
    void dropTextures();
    void draw(const Canvas& canvas, const ShownFrame::Change& change);

    /// A page's texture holds only the rows that its pictures reach, rounded up: the rest of a page is empty
    /// for long, and a texture of a whole page costs as much to make as to fill. A page that no frame has
    /// drawn from for a while has none: a screen left behind (the login's backdrops under the world) would
    /// keep its pictures twice, and sending them again costs less than painting them did.
    struct PageTexture {
        SDL_Texture* texture = nullptr;
        int rows = 0;
        /// The last frame that drew from the page.
        uint64_t drawnIn = 0;
    };

    SDL_Renderer* renderer_;
    /// A renderer that draws into the window's own pixels keeps them from frame to frame.
    bool keepsPixels_ = false;
    ShownFrame shown_;
    Pixels shownSize_;
    std::vector<PageTexture> textures_;
    uint32_t generation_ = 0;
    uint64_t frames_ = 0;
    std::vector<int> indices_;
    /// Those of the quads in a changed part of the window.
    std::vector<int> changedIndices_;
    /// Texture coordinates for a texture that is shorter than its page.
    std::vector<float> coordinates_;
};
