#pragma once

#include <functional>
#include <string>

namespace game {

// The dialogs of the sign-in road: title `alert.title.hint`, the text, one OK
// button, on the top alert layer after the other standard dialogs have
// closed; a newer one replaces the one before without running its closing.
// Each also writes an "[ERROR] " line with its text, which is how a headless
// run sees where the road ended.
class LoginAlert {
public:
    // Ends the sign-in for good: closing it in any way quits the application.
    static void showExit(const std::string& text);
    // A step failed that may be tried again: closing it in any way runs
    // `onClose`, which brings back the way to try again. Without the dialog
    // manager (before the UI pack) `onClose` runs at once.
    static void showRetry(const std::string& text, std::function<void()> onClose);
};

}  // namespace game
