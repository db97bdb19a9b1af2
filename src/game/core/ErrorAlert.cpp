#include "game/core/ErrorAlert.h"

namespace game {

void ErrorAlert::open(std::string title, std::string text, std::function<void()> onClose) {
    _open = true;
    _title = std::move(title);
    _text = std::move(text);
    _onClose = std::move(onClose);
}

void ErrorAlert::pressOk() {
    if (!_open) return;
    auto onClose = std::move(_onClose);
    resetForTests();
    if (onClose) onClose();
}

void ErrorAlert::resetForTests() {
    _open = false;
    _title.clear();
    _text.clear();
    _onClose = nullptr;
}

}  // namespace game
