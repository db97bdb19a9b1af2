#include "game/net/session/LoginAlert.h"

#include "engine/display/JAlert.h"
#include "game/net/core/LanguageText.h"
#include "game/platform/ExitManager.h"
#include "runtime/app/Log.h"

namespace game {

void LoginAlert::showExit(const std::string& text) {
    rt::traceError("sign-in stopped: " + text);
    if (engine::JAlert::OK == 0) {
        // No dialog can be shown before the dialog manager is set up; the error line stands for it.
        return;
    }
    engine::JAlert::show(
        languageText("alert.title.hint"), text, engine::JAlert::OK, {},
        [](const engine::JAlertCloseEvent&) { ExitManager::getInstance().exit(); }, nullptr, true);
}

}  // namespace game
