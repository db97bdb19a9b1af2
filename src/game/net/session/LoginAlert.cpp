#include "game/net/session/LoginAlert.h"

#include "engine/display/JAlert.h"
#include "game/net/core/LanguageText.h"
#include "game/net/session/ExitManager.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

// False before the dialog manager is set up: no dialog can be shown then.
bool show(const std::string& text, std::function<void()> onClose) {
    if (engine::JAlert::OK == 0) return false;
    engine::JAlert::show(
        languageText("alert.title.hint"), text, engine::JAlert::OK, {},
        [onClose = std::move(onClose)](const engine::JAlertCloseEvent&) { onClose(); }, nullptr, true);
    return true;
}

}  // namespace

void LoginAlert::showExit(const std::string& text) {
    rt::traceError("sign-in stopped: " + text);
    // Without a dialog the error line stands for it.
    show(text, [] { ExitManager::getInstance().exit(); });
}

void LoginAlert::showRetry(const std::string& text, std::function<void()> onClose) {
    rt::traceError("sign-in failed: " + text);
    if (!onClose) onClose = [] {};
    if (!show(text, onClose)) onClose();
}

}  // namespace game
