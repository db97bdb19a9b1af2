#pragma once

#include <functional>
#include <string>

namespace game {

// The warning dialog that `showError` opens: at most one is open, the newest.
// It holds the dialog's text and close action until the toolkit's dialog
// view draws it; `pressOk` is what the dialog's OK button does.
class ErrorAlert {
public:
    // Replaces an open dialog (whose close action then does not run).
    static void open(std::string title, std::string text, std::function<void()> onClose);
    static bool isOpen() { return _open; }
    static const std::string& title() { return _title; }
    static const std::string& text() { return _text; }
    // Closes the dialog and runs its close action.
    static void pressOk();

    static void resetForTests();

private:
    static inline bool _open = false;
    static inline std::string _title;
    static inline std::string _text;
    static inline std::function<void()> _onClose;
};

}  // namespace game
