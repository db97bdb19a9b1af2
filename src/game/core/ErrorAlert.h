#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class JAlert;
}

namespace game {

// The warning dialog of `showError`: at most one is open, the newest. Once
// the dialog manager is set up it is a standard dialog with the single OK
// button on the top alert layer (kept as `errorAlert` of ViewManager);
// before that only its title, text and close action are held. Either way
// `pressOk` is what its OK button does.
class ErrorAlert {
public:
    // Replaces an open error dialog, whose close action then does not run.
    static void open(std::string title, std::string text, std::function<void()> onClose);
    // False as well once the dialog was closed from outside (all dialogs closed at logout).
    static bool isOpen();
    static const std::string& title() { return _title; }
    static const std::string& text() { return _text; }
    // Closes the dialog and runs its close action.
    static void pressOk();

    static void resetForTests();

private:
    static std::shared_ptr<engine::JAlert> shownDialog();
    static void closed();

    static inline bool _open = false;
    static inline std::string _title;
    static inline std::string _text;
    static inline std::function<void()> _onClose;
};

}  // namespace game
