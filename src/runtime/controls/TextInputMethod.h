#pragma once

#include <functional>
#include <string_view>

#include "runtime/geom/Rectangle.h"

union SDL_Event;

namespace rt {

class TextInput;

// The bridge between the platform's text input (SDL's, with its input
// method for Chinese) and the text input that has the focus. The app loop
// hands it every SDL event (`handleSdlEvent`); typed text and the input
// method's composition go to the focused input. Tests call `commitText`
// and `setComposition` directly.
class TextInputMethod {
public:
    // What the platform does when an input gains or loses the focus. The
    // default starts and stops SDL's text input (when SDL's video is up).
    struct Platform {
        std::function<void()> start;
        std::function<void()> stop;
        // The focused input's area in stage coordinates, for the candidate window.
        std::function<void(const Rectangle&)> setArea;
    };
    static void setPlatform(Platform platform);
    static void resetForTests();

    // True when the event was text input (SDL_TEXTINPUT, SDL_TEXTEDITING)
    // and is handled here; it goes to the focused input, if any.
    static bool handleSdlEvent(const SDL_Event& event);
    // Text the player typed or the input method committed (UTF-8).
    static void commitText(std::string_view utf8);
    // The input method's text being composed, with its cursor and selected
    // length in characters; empty when composing ends.
    static void setComposition(std::string_view utf8, int cursor = 0, int length = 0);

    static TextInput* focusedInput();

private:
    friend class TextInput;
    static void focusChanged(TextInput* input);
    static void areaChanged(const Rectangle& stageArea);
};

}  // namespace rt
