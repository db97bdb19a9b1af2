#pragma once

#include <cstdint>
#include <string>

#include "runtime/events/Event.h"

namespace rt {

// A key pressed or released, with the key codes the game compares against
// (letters as their upper-case ASCII code, 16777238 for the back key; see
// input/KeyCodes.h). Broadcast to every node on the stage that listens.
class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(std::string type, uint32_t keyCode, uint32_t charCode = 0, bool ctrlKey = false,
                  bool altKey = false, bool shiftKey = false)
        : Event(std::move(type), false),
          _keyCode(keyCode),
          _charCode(charCode),
          _ctrlKey(ctrlKey),
          _altKey(altKey),
          _shiftKey(shiftKey) {}

    uint32_t keyCode() const { return _keyCode; }
    uint32_t charCode() const { return _charCode; }
    bool ctrlKey() const { return _ctrlKey; }
    bool altKey() const { return _altKey; }
    bool shiftKey() const { return _shiftKey; }

    // A listener that handles the key (the back key) cancels the platform's default action.
    void preventDefault() { _defaultPrevented = true; }
    bool isDefaultPrevented() const { return _defaultPrevented; }

private:
    uint32_t _keyCode;
    uint32_t _charCode;
    bool _ctrlKey;
    bool _altKey;
    bool _shiftKey;
    bool _defaultPrevented = false;
};

}  // namespace rt
