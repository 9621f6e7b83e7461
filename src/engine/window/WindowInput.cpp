/*
 * Turns SDL's window events into touches, wheel turns, key changes and text for the director.
 * Mouse and fingers share one touch interface: the left button holds one fixed id, and a finger's
 * id comes from its place in a list, so `handle`, `finger` and `releaseAll` must agree on the
 * numbering. Positions pass through `toWorld`, and the last mouse position is kept for wheel turns
 * and cancelled touches. `followTextFocus` works the other way, from the director's text focus to
 * SDL's input method.
 */
#include "engine/window/WindowInput.h"

#include <SDL.h>

#include <algorithm>

namespace {

constexpr int kMouseTouch = 0;
// Marks a free place in `fingers_`, so no finger on the screen may carry this id.
constexpr int64_t kNoFinger = INT64_MIN;

// Several codes may give one key: the back button of a phone acts as Escape, and the keypad's
// Enter as Enter.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_ESCAPE, Key::Escape},
                                                 {SDLK_AC_BACK, Key::Escape},
                                                 {SDLK_RETURN, Key::Enter},
                                                 {SDLK_KP_ENTER, Key::Enter},
                                                 {SDLK_TAB, Key::Tab},
                                                 {SDLK_BACKSPACE, Key::Backspace},
                                                 {SDLK_DELETE, Key::Delete},
                                                 {SDLK_LEFT, Key::Left},
                                                 {SDLK_RIGHT, Key::Right},
                                                 {SDLK_UP, Key::Up},
                                                 {SDLK_DOWN, Key::Down},
                                                 {SDLK_HOME, Key::Home},
                                                 {SDLK_END, Key::End},
                                                 {SDLK_w, Key::W},
                                                 {SDLK_a, Key::A},
                                                 {SDLK_s, Key::S},
                                                 {SDLK_d, Key::D}};

Key keyOf(SDL_Keycode code) {
    for (const auto& [known, key] : kKeys) {
        if (known == code) return key;
    }
    return Key::Other;
}

// Either Ctrl or GUI key, left or right, counts with V, and either Shift with Insert.
bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

/// Takes a text that SDL allocated.
std::string take(char* text) {
    // Copied before the text is freed; null gives an empty string.
    const std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

}  // namespace

// World y runs up while the window's runs down: a quarter down a view 640 points high gives (1 -
// 0.25) * 640 = 480.
Vec2 WindowInput::toWorld(float x, float y) {
    const Size visible = Director::getInstance().getVisibleSize();
    return {x * visible.width, (1 - y) * visible.height};
}

void WindowInput::handle(const SDL_Event& event) {
    Director& director = Director::getInstance();
    switch (event.type) {
        case SDL_QUIT: return director.end();
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return mouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                         event.button.x, event.button.y);
        case SDL_MOUSEMOTION: return mouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: return director.wheel(pointer_, {event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN: return finger(TouchPhase::Began, event);
        case SDL_FINGERMOTION: return finger(TouchPhase::Moved, event);
        case SDL_FINGERUP: return finger(TouchPhase::Ended, event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return key(event);
        case SDL_TEXTINPUT: return director.textEntered.emit(event.text.text);
        case SDL_TEXTEDITING: return director.textComposed.emit(event.edit.text);
        // Unlike the plain editing event, whose text lies within the event, this one hands over an
        // allocated text that the receiver must free.
        case SDL_TEXTEDITING_EXT: return director.textComposed.emit(take(event.editExt.text));
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll();
            return;
    }
}

void WindowInput::mouse(TouchPhase phase, int x, int y) {
    pointer_ = toWorld(x / windowSize_.width, y / windowSize_.height);
    // Without the button held, a motion only updates `pointer_`, and a release whose press was
    // already cancelled goes no further.
    if (phase != TouchPhase::Began && !mouseDown_) return;
    mouseDown_ = phase != TouchPhase::Ended;
    Director::getInstance().touch(phase, kMouseTouch, pointer_);
}

void WindowInput::finger(TouchPhase phase, const SDL_Event& event) {
    const bool began = phase == TouchPhase::Began;
    // A touch pad's fingers move the pointer; they are not on the screen.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.tfinger.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

    // A new finger takes the first free place, others are looked up by their id. With two fingers
    // down as touches 1 and 2, lifting the first frees its place; the next finger becomes touch 1
    // and the second stays 2.
    auto slot = std::find(fingers_.begin(), fingers_.end(), began ? kNoFinger : event.tfinger.fingerId);
    if (slot == fingers_.end()) {
        // A finger that `releaseAll` has already cancelled may still move or lift; it has no place
        // left and is ignored.
        if (!began) return;
        slot = fingers_.insert(slot, kNoFinger);
    }
    *slot = phase == TouchPhase::Ended ? kNoFinger : event.tfinger.fingerId;
    // Places are freed but not erased here, so the other fingers' ids hold. The first place gives
    // 1, as 0 is the mouse's.
    const int id = kMouseTouch + 1 + static_cast<int>(slot - fingers_.begin());
    Director::getInstance().touch(phase, id, toWorld(event.tfinger.x, event.tfinger.y));
}

void WindowInput::key(const SDL_Event& event) {
    Director& director = Director::getInstance();
    const bool down = event.type == SDL_KEYDOWN;
    // A paste goes out as text instead of as a key press.
    if (down && director.textFocus && isPaste(event.key.keysym))
        return director.textEntered.emit(take(SDL_GetClipboardText()));
    // A held key repeats only for editing.
    if (!event.key.repeat || director.textFocus) director.keyChanged.emit(keyOf(event.key.keysym.sym), down);
}

void WindowInput::releaseAll() {
    Director& director = Director::getInstance();
    // The state is cleared before the director hears of it, so a late release is not sent as a
    // second end.
    if (std::exchange(mouseDown_, false)) director.touch(TouchPhase::Cancelled, kMouseTouch, pointer_);
    int id = kMouseTouch;
    for (const int64_t finger : std::exchange(fingers_, {})) {
        // Counts free places too, to arrive at the ids that `finger` gave.
        ++id;
        if (finger != kNoFinger) director.touch(TouchPhase::Cancelled, id, pointer_);
    }
}

void WindowInput::followTextFocus() {
    const Director& director = Director::getInstance();
    const Ref<Node> focus = director.textFocus.lock();
    if (!focus) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    const Size visible = director.getVisibleSize();
    const float scale = windowSize_.height / visible.height;
    // Scales points to window units and turns y over: in a window 1280 high that shows 640 points,
    // the scale is 2 and world y 100 lands at 1280 - 200 = 1080.
    const Rect box = Affine{scale, 0, 0, -scale, 0, windowSize_.height}.apply(focus->getWorldBox());
    // Spares SDL a restart while nothing has moved. Once input was stopped, the same box starts it
    // again.
    if (SDL_IsTextInputActive() && box == textBox_) return;
    textBox_ = box;
    const SDL_Rect area{int(box.origin.x), int(box.origin.y), int(box.size.width), int(box.size.height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}
