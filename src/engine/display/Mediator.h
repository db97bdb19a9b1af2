#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/display/SkinBase.h"

namespace engine {

// The controller of one skin. Setting `isPop` opens the panel through the
// panel stack or closes it, which disposes the mediator with its skin; a
// closed mediator is not opened again. Make mediators with `create`, which
// runs the most derived `initialize` once the mediator is owned.
class Mediator : public std::enable_shared_from_this<Mediator> {
public:
    // Takes ownership of the skin.
    explicit Mediator(std::shared_ptr<SkinBase> view);
    virtual ~Mediator();
    Mediator(const Mediator&) = delete;
    Mediator& operator=(const Mediator&) = delete;

    template <typename T, typename... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        static_assert(std::is_base_of_v<Mediator, T>);
        auto mediator = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<Mediator&>(*mediator).runInitialize();
        return mediator;
    }

    // The panel key of a mediator class: its fully qualified name.
    template <typename T>
    static std::string classNameOf() {
        return demangle(typeid(T));
    }
    // The panel key of this mediator's class.
    std::string className() const { return demangle(typeid(*this)); }

    // Setting the value it has does nothing.
    void setIsPop(bool value);
    bool isPop() const { return _ispop; }

    // The skin's layout sprite; null once disposed.
    std::shared_ptr<rt::Sprite> view() const;
    const std::shared_ptr<SkinBase>& skin() const { return _view; }

    // Disposes the skin and drops it. Overrides release their own listeners first.
    virtual void dipsose();

protected:
    // Wires the skin's controls; empty here.
    virtual void initialize() {}

    std::shared_ptr<SkinBase> _view;

private:
    static std::string demangle(const std::type_info& type);
    void runInitialize();

    bool _ispop = false;
    bool _initialized = false;
};

}  // namespace engine
