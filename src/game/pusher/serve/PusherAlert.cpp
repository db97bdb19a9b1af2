/*
 * Shows the update dialogs through JAlert and writes each text to the error log first, so it is
 * kept even when no dialog can appear.
 */
#include "game/pusher/serve/PusherAlert.h"

#include "engine/display/JAlert.h"
#include "game/net/core/LanguageText.h"
#include "game/net/session/ExitManager.h"
#include "runtime/app/Log.h"

namespace game {

std::shared_ptr<engine::JAlert> PusherAlert::showExit(const std::string& text) {
    return show(text, engine::JAlert::OK, [](uint32_t) { ExitManager::getInstance().exit(); });
}

std::shared_ptr<engine::JAlert> PusherAlert::show(const std::string& text, uint32_t flags, Closed closed) {
    rt::traceError("update: " + text);
    // A zero OK flag means the dialogs are not set up yet; callers must expect the null.
    if (engine::JAlert::OK == 0) return nullptr;
    return engine::JAlert::show(
        languageText("alert.title.hint"), text, flags, {},
        [closed = std::move(closed)](const engine::JAlertCloseEvent& event) {
            if (closed) closed(event.btnType());
        },
        nullptr, true);
}

}  // namespace game
