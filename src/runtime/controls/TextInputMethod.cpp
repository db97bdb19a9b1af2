/*
 * Passes SDL's typed text and compositions to the one text input that has the focus, and switches
 * the platform's text input on and off as that focus comes and goes. The focused input and the
 * replaceable platform functions are shared by the whole program. TextInput reports focus changes
 * here; events that arrive without a focused input are dropped.
 */
#include "runtime/controls/TextInputMethod.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "runtime/controls/TextInput.h"

namespace rt {

namespace {

// Not owned. An input has to clear this when it is disposed or destroyed.
TextInput* focused = nullptr;

TextInputMethod::Platform sdlPlatform() {
    TextInputMethod::Platform platform;
    platform.start = [] {
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
    };
    platform.stop = [] {
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
    };
    platform.setArea = [](const Rectangle&) {};
    return platform;
}

// Created on first use, so it is ready whenever the first call comes.
TextInputMethod::Platform& platform() {
    static TextInputMethod::Platform current = sdlPlatform();
    return current;
}

// The text of a fixed-size SDL text field, which SDL ends with a zero but a bad event might not.
std::string_view boundedText(const char* text, size_t capacity) {
    return {text, strnlen(text, capacity)};
}

}  // namespace

void TextInputMethod::setPlatform(Platform value) {
    platform() = std::move(value);
}

void TextInputMethod::resetForTests() {
    // Clearing the focus comes first, so the platform still in place gets its stop call. The
    // pointer is then reset in case a listener focused another input.
    if (focused) focused->clearFocus();
    focused = nullptr;
    platform() = sdlPlatform();
}

TextInput* TextInputMethod::focusedInput() {
    return focused;
}

void TextInputMethod::focusChanged(TextInput* input) {
    bool was = focused != nullptr;
    focused = input;
    Platform& p = platform();
    // Only the step between no input and some input starts or stops; passing straight from one
    // input to another would call neither.
    if (input && !was && p.start) p.start();
    if (!input && was && p.stop) p.stop();
}

void TextInputMethod::areaChanged(const Rectangle& stageArea) {
    if (platform().setArea) platform().setArea(stageArea);
}

bool TextInputMethod::handleSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_TEXTINPUT:
            commitText(boundedText(event.text.text, sizeof(event.text.text)));
            return true;
        case SDL_TEXTEDITING:
            setComposition(boundedText(event.edit.text, sizeof(event.edit.text)), event.edit.start,
                           event.edit.length);
            return true;
#if SDL_VERSION_ATLEAST(2, 0, 22)
        case SDL_TEXTEDITING_EXT:
            // Sent only when the extended-text hint is on; its text is ours to free.
            if (event.editExt.text) {
                setComposition(event.editExt.text, event.editExt.start, event.editExt.length);
                // Freed only after the composition was handed on. The caller must not read this
                // text again or pass the same event twice.
                SDL_free(event.editExt.text);
            }
            return true;
#endif
        default:
            return false;
    }
}

void TextInputMethod::commitText(std::string_view utf8) {
    if (focused) focused->insertText(utf8);
}

void TextInputMethod::setComposition(std::string_view utf8, int cursor, int length) {
    if (focused) focused->setComposition(utf8, cursor, length);
}

}  // namespace rt
