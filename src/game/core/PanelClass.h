#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/display/Mediator.h"

namespace game {

// A panel mediator class as the panel events carry it ("add_panel",
// "remove_panel", the keep-list of "remove_all_panel"): its qualified name,
// by which the panel stack knows it, and its maker without arguments.
//   bus->dispatchEventWith(ViewManager::ADD_PANEL, false, PanelClass::of<HeroMediator>());
class PanelClass {
public:
    template <typename T>
    static PanelClass of() {
        return PanelClass(engine::Mediator::classNameOf<T>(), [] { return engine::Mediator::create<T>(); });
    }

    // A panel class known only by its qualified name, for closing a panel
    // whose feature has no mediator of that name (yet): such a panel is never
    // open, and asking to open one is a misuse (std::logic_error).
    static PanelClass named(std::string qualifiedName) {
        return PanelClass(qualifiedName, [qualifiedName]() -> std::shared_ptr<engine::Mediator> {
            throw std::logic_error("PanelClass: no mediator class " + qualifiedName);
        });
    }

    const std::string& name() const { return _name; }
    std::shared_ptr<engine::Mediator> create() const { return _create(); }

private:
    PanelClass(std::string name, std::function<std::shared_ptr<engine::Mediator>()> create)
        : _name(std::move(name)), _create(std::move(create)) {}

    std::string _name;
    std::function<std::shared_ptr<engine::Mediator>()> _create;
};

}  // namespace game
