/*
 * Keeps the one current error dialog, both as held text and, once dialogs can be shown, as a real
 * JAlert. The OK button and pressOk both end in closed, which clears the state and runs the close
 * action.
 */
#include "game/core/ErrorAlert.h"

#include <algorithm>
#include <cmath>

#include "engine/display/JAlert.h"
#include "game/common/ViewManager.h"

namespace game {

namespace {

// The game's dialog look and button flags are registered at start-up.
bool dialogsReady() {
    return engine::JAlert::OK != 0 && std::isfinite(engine::JAlert::stageWidth());
}

}  // namespace

std::shared_ptr<engine::JAlert> ErrorAlert::shownDialog() {
    const auto& alert = ViewManager::instance().errorAlert;
    if (!alert) return nullptr;
    // ViewManager may still hold a dialog that was closed elsewhere, so it counts only while it is
    // among the open alerts.
    const auto& open = engine::JAlert::openAlerts();
    return std::find(open.begin(), open.end(), alert) != open.end() ? alert : nullptr;
}

void ErrorAlert::open(std::string title, std::string text, std::function<void()> onClose) {
    auto& errorAlert = ViewManager::instance().errorAlert;
    if (auto previous = shownDialog()) previous->dispose();
    errorAlert.reset();
    _open = true;
    _title = std::move(title);
    _text = std::move(text);
    _onClose = std::move(onClose);
    if (dialogsReady())
        errorAlert = engine::JAlert::show(
            _title, _text, engine::JAlert::OK, {}, [](const engine::JAlertCloseEvent&) { closed(); }, nullptr,
            true);
}

bool ErrorAlert::isOpen() {
    if (!_open) return false;
    // With no dialog object the error exists as text only and counts as open.
    return !ViewManager::instance().errorAlert || shownDialog() != nullptr;
}

void ErrorAlert::pressOk() {
    if (!isOpen()) return;
    if (auto alert = shownDialog()) {
        // As the OK button does: the render ends its dialog with the flag.
        if (auto render = std::dynamic_pointer_cast<rt::EventDispatcher>(alert->itemRender())) {
            render->dispatchEventWith(engine::IAlertRender::CLOSE, false, engine::JAlert::OK);
            // The dispatch already leads to closed. Running closed again would wipe a new error
            // that the close action had just opened.
            return;
        }
    }
    closed();
}

void ErrorAlert::closed() {
    // The action is moved out and the state cleared before it runs, so it can open another error
    // safely from within.
    auto onClose = std::move(_onClose);
    _open = false;
    _onClose = nullptr;
    ViewManager::instance().errorAlert.reset();
    if (onClose) onClose();
}

void ErrorAlert::resetForTests() {
    _open = false;
    _title.clear();
    _text.clear();
    _onClose = nullptr;
    if (auto alert = shownDialog()) alert->dispose();
    ViewManager::instance().errorAlert.reset();
}

}  // namespace game
