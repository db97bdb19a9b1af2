#pragma once

#include <cstdint>

namespace rt {

// Key codes as the game compares them: letters are their upper-case ASCII
// codes, digits their ASCII codes, and the keys below have fixed numbers.
struct KeyCodes {
    static constexpr uint32_t BACKSPACE = 8;
    static constexpr uint32_t TAB = 9;
    static constexpr uint32_t ENTER = 13;
    static constexpr uint32_t COMMAND = 15;
    static constexpr uint32_t SHIFT = 16;
    static constexpr uint32_t CONTROL = 17;
    static constexpr uint32_t ALTERNATE = 18;
    static constexpr uint32_t ESCAPE = 27;
    static constexpr uint32_t SPACE = 32;
    static constexpr uint32_t LEFT = 37;
    static constexpr uint32_t UP = 38;
    static constexpr uint32_t RIGHT = 39;
    static constexpr uint32_t DOWN = 40;
    static constexpr uint32_t DELETE = 46;
    static constexpr uint32_t F1 = 112;  // F1..F12 follow on
    static constexpr uint32_t BACK = 16777238;
    static constexpr uint32_t MENU = 16777234;
    static constexpr uint32_t SEARCH = 16777247;
};

// The key code of an SDL key (SDL_Keycode), or 0 for keys the game does not know.
uint32_t keyCodeFromSdl(int32_t sdlKey);

}  // namespace rt
