#include "runtime/app/Clipboard.h"

#include <SDL.h>

namespace rt {

bool Clipboard::systemClipboard() {
    // The system clipboard needs the video subsystem, which a headless run never starts.
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

void Clipboard::setText(const std::string& text) {
    _recorded = text;
    if (systemClipboard()) SDL_SetClipboardText(text.c_str());
}

std::string Clipboard::text() {
    if (!systemClipboard()) return _recorded;
    char* held = SDL_GetClipboardText();
    std::string out = held ? held : "";
    SDL_free(held);
    return out;
}

const std::string& Clipboard::recorded() {
    return _recorded;
}

void Clipboard::resetForTests() {
    _recorded.clear();
}

}  // namespace rt
