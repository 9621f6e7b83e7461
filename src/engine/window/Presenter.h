#pragma once

#include <cstdint>
#include <vector>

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
    };
    /// More than the window's own size on a dense display.
    Pixels outputSize() const;
    /// Waits for the display's refresh, where the driver can.
    void present(Canvas& canvas);

private:
    void upload(Canvas& canvas);
    void dropTextures();

    /// A page's texture holds only the rows that its pictures reach, rounded up: the rest of a page is empty
    /// for long, and a texture of a whole page costs as much to make as to fill.
    struct PageTexture {
        SDL_Texture* texture = nullptr;
        int rows = 0;
    };

    SDL_Renderer* renderer_;
    std::vector<PageTexture> textures_;
    uint32_t generation_ = 0;
    std::vector<int> indices_;
    /// Texture coordinates for a texture that is shorter than its page.
    std::vector<float> coordinates_;
};
