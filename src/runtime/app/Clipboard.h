#pragma once

#include <string>

namespace rt {

// The device's clipboard, written and read as plain text. With a window it
// is the system's clipboard; without one (headless runs, tests) a recording
// stand-in keeps the last text put on it, so that a driver can read it back.
class Clipboard {
public:
    static void setText(const std::string& text);
    // The text on the clipboard, "" when there is none.
    static std::string text();
    // The stand-in's text, whichever clipboard is in use: what the client last copied.
    static const std::string& recorded();
    static void resetForTests();

private:
    static bool systemClipboard();
    static inline std::string _recorded;
};

}  // namespace rt
