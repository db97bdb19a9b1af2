#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/display/Mediator.h"
#include "runtime/app/Log.h"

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

    // A panel class known only by its qualified name: a layer below the
    // panel's feature opens it so, once the feature has enrolled it, and
    // closes it so. A name no feature enrolled opens nothing: an error line.
    static PanelClass named(std::string qualifiedName) {
        return PanelClass(qualifiedName, [qualifiedName]() -> std::shared_ptr<engine::Mediator> {
            auto known = makers().find(qualifiedName);
            if (known != makers().end()) return known->second();
            rt::traceError("PanelClass: no panel enrolled as " + qualifiedName);
            return nullptr;
        });
    }

    // Lets the layers below a panel's feature open it by name (`named`);
    // the feature enrolls it at start-up.
    template <typename T>
    static void enroll() {
        makers()[engine::Mediator::classNameOf<T>()] = [] { return engine::Mediator::create<T>(); };
    }
    static void resetForTests() { makers().clear(); }

    const std::string& name() const { return _name; }
    std::shared_ptr<engine::Mediator> create() const { return _create(); }

private:
    PanelClass(std::string name, std::function<std::shared_ptr<engine::Mediator>()> create)
        : _name(std::move(name)), _create(std::move(create)) {}

    using Maker = std::function<std::shared_ptr<engine::Mediator>()>;
    static std::map<std::string, Maker, std::less<>>& makers() {
        static std::map<std::string, Maker, std::less<>> enrolled;
        return enrolled;
    }

    std::string _name;
    Maker _create;
};

}  // namespace game
