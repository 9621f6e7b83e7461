#include "core/platform/DesktopShell.h"

#include <SDL.h>

#include <algorithm>

void DesktopShell::showDebugMessageBox(const std::string& text, const std::string& title) {
    // The box blocks, so an error that recurs in every frame would lock the player out.
    if (std::ranges::count(messageBoxes(), text, &MessageBox::text) > 0) return;
    StandInShell::showDebugMessageBox(text, title);
    // Without a window nobody is there to dismiss it.
    if (SDL_Window* window = SDL_GetKeyboardFocus()) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window);
    }
}
