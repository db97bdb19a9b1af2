/*
 * Translates SDL key codes into the game's numbers, by arithmetic for runs of consecutive keys and
 * by a switch for the rest. Left and right modifiers share one code, so callers cannot tell the
 * sides apart.
 */
#include "runtime/input/KeyCodes.h"

#include <SDL.h>

namespace rt {

uint32_t keyCodeFromSdl(int32_t sdlKey) {
    // SDL letter keys are lower-case ASCII codes: SDLK_c gives 99 - 97 + 65 = 67, which is 'C'.
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return static_cast<uint32_t>(sdlKey - SDLK_a + 'A');
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return static_cast<uint32_t>(sdlKey);
    // SDLK_F3 lies 2 above SDLK_F1 and gives 112 + 2 = 114; F13 and later end in the default.
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12)
        return KeyCodes::F1 + static_cast<uint32_t>(sdlKey - SDLK_F1);
    switch (sdlKey) {
        case SDLK_BACKSPACE:
            return KeyCodes::BACKSPACE;
        case SDLK_TAB:
            return KeyCodes::TAB;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCodes::ENTER;
        case SDLK_LGUI:
        case SDLK_RGUI:
            return KeyCodes::COMMAND;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return KeyCodes::SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return KeyCodes::CONTROL;
        case SDLK_LALT:
        case SDLK_RALT:
            return KeyCodes::ALTERNATE;
        case SDLK_ESCAPE:
            return KeyCodes::ESCAPE;
        case SDLK_SPACE:
            return KeyCodes::SPACE;
        case SDLK_LEFT:
            return KeyCodes::LEFT;
        case SDLK_UP:
            return KeyCodes::UP;
        case SDLK_RIGHT:
            return KeyCodes::RIGHT;
        case SDLK_DOWN:
            return KeyCodes::DOWN;
        case SDLK_DELETE:
            return KeyCodes::DELETE;
        // SDL reports the Android back button as this key.
        case SDLK_AC_BACK:
            return KeyCodes::BACK;
        case SDLK_MENU:
            return KeyCodes::MENU;
        case SDLK_AC_SEARCH:
            return KeyCodes::SEARCH;
        default:
            return 0;
    }
}

}  // namespace rt
