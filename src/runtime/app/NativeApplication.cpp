/*
 * Holds the client's one application object and turns platform signals into events. The app loop
 * calls the notify methods, which dispatch to listeners, while the idle mode, browser and exit
 * methods act on SDL or leave their result in members to be read later. The object is built on
 * first use with a built-in descriptor, which a well-formed file may replace.
 */
#include "runtime/app/NativeApplication.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

#include <pugixml.hpp>

#include "runtime/app/Log.h"
#include "runtime/io/File.h"

namespace rt {
namespace {

std::unique_ptr<NativeApplication>& instanceSlot() {
    static std::unique_ptr<NativeApplication> slot;
    return slot;
}

// Descriptor files are small; anything larger is not one.
constexpr uint64_t kMaxDescriptorBytes = 1024 * 1024;

constexpr std::string_view kBuiltInDescriptor =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<application>\n"
    "  <id>com.sarnholt.client</id>\n"
    "  <name>Sarnholt</name>\n"
    "  <versionNumber>1.0.0</versionNumber>\n"
    "  <description></description>\n"
    "</application>\n";

}  // namespace

NativeApplication& NativeApplication::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new NativeApplication());
    return *slot;
}

// The idle mode goes back to NORMAL first because SDL keeps the screen saver setting for the whole
// process, beyond this object's life. References taken from getInstance dangle after the reset;
// the next call builds a new object.
void NativeApplication::resetForTests() {
    auto& slot = instanceSlot();
    if (slot) slot->setSystemIdleMode(NORMAL);
    slot.reset();
}

NativeApplication::NativeApplication() : _descriptor(kBuiltInDescriptor) {}

// The flag changes before the dispatch, so a listener that reads active() sees the new state and a
// nested call returns at once.
void NativeApplication::notifyActivate() {
    if (_active) return;
    _active = true;
    dispatchEventWith("activate");
}

void NativeApplication::notifyDeactivate() {
    if (!_active) return;
    _active = false;
    dispatchEventWith("deactivate");
}

void NativeApplication::notifyExiting() {
    dispatchEventWith("exiting");
}

bool NativeApplication::notifyKeyDown(uint32_t keyCode) {
    NativeKeyEvent event(keyCode);
    dispatchEvent(event);
    return event.isDefaultPrevented();
}

uint32_t NativeApplication::keyCodeFromDesktop(int32_t sdlKeyCode) {
    if (sdlKeyCode == SDLK_ESCAPE || sdlKeyCode == SDLK_AC_BACK) return BACK_KEY;
    // SDLK_a is 97 and 'A' is 65, so SDLK_c (99) becomes 67, the code of 'C'.
    if (sdlKeyCode >= SDLK_a && sdlKeyCode <= SDLK_z) return static_cast<uint32_t>(sdlKeyCode - SDLK_a + 'A');
    return static_cast<uint32_t>(sdlKeyCode);
}

void NativeApplication::setSystemIdleMode(std::string_view mode) {
    // An unknown mode throws before anything is stored, so the earlier mode stays in force.
    if (mode != NORMAL && mode != KEEP_AWAKE)
        throw std::invalid_argument("systemIdleMode must be \"normal\" or \"keepAwake\"");
    _systemIdleMode = mode;
    applyIdleMode();
}

void NativeApplication::applyIdleMode() {
    // Without a video subsystem (tests, headless runs) SDL ignores these.
    if (_systemIdleMode == KEEP_AWAKE)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

std::string_view NativeApplication::builtInDescriptor() {
    return kBuiltInDescriptor;
}

bool NativeApplication::loadApplicationDescriptor(const std::filesystem::path& appFolder) {
    const std::filesystem::path file = appFolder / DESCRIPTOR_FILE;
    if (!File::exists(file)) return false;
    std::string text;
    try {
        text = File::readText(file, kMaxDescriptorBytes);
    } catch (const FileError& e) {
        traceErrorf("application descriptor refused: {}", e.what());
        return false;
    }
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed || !doc.document_element()) {
        traceErrorf("application descriptor refused: {} is no XML document ({})", file.string(),
                    parsed.description());
        return false;
    }
    // load_buffer parsed a copy, so text still holds the file's content. The parsed document
    // served only as a check, and storing comes last so that each refusal above leaves the old
    // descriptor.
    _descriptor = std::move(text);
    return true;
}

void NativeApplication::navigateToURL(const std::string& url) {
    tracef("open in the browser: {}", url);
    // Kept before the browser is tried, so an address stays in the list even when nothing opened.
    _openedUrls.push_back(url);
    // The system's browser needs the video subsystem, which headless runs and tests never start.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (SDL_OpenURL(url.c_str()) != 0) traceErrorf("the browser did not open {}: {}", url, SDL_GetError());
}

// Only records the request: no event is dispatched here, and a later call replaces the code.
void NativeApplication::exit(int code) {
    _exitRequested = true;
    _exitCode = code;
}

}  // namespace rt
