/*
 * Turns a change of the pop flag into a call on the panel stack, and releases the skin at most
 * once.
 */
#include "engine/display/Mediator.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/manager/PanelManager.h"

namespace engine {

Mediator::Mediator(std::shared_ptr<SkinBase> view) : _view(std::move(view)) {}

Mediator::~Mediator() = default;

// The demangled name is a malloc buffer, hence the free; on failure the raw type name serves.
std::string Mediator::demangle(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    std::free(name);
    return out;
}

void Mediator::runInitialize() {
    if (_initialized) return;
    _initialized = true;
    initialize();
}

void Mediator::setIsPop(bool value) {
    if (_ispop == value) return;
    // Set before the stack is called, so a nested call with the same value returns at once.
    _ispop = value;
    // The stack may dispose this mediator; keep it alive until the call returns.
    std::shared_ptr<Mediator> self = shared_from_this();
    if (value)
        PanelManager::instance().popupPanel(self);
    else
        PanelManager::instance().popbackPanel(self);
}

std::shared_ptr<rt::Sprite> Mediator::view() const {
    return _view ? _view->show() : nullptr;
}

void Mediator::dipsose() {
    if (!_view) return;
    // Emptying the member first makes a nested call return early.
    std::shared_ptr<SkinBase> view = std::move(_view);
    view->dispose();
}

}  // namespace engine
