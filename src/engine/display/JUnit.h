#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Point.h"

namespace rt {
class TouchEvent;
}

namespace engine {

// A light cell (not a button) with a normal, a pressed ("select") and a
// disabled skin. A touch that ends within 10 px of where it began, on each
// axis, is a tap wherever it ends: it calls `touchCallBackFun` and then fires
// the bubbling "triggered". The select skin shows while a touch is down.
// Skins are kept, not owned: the cell never releases them. Make cells with
// `create`, which runs the most derived `initilize` once.
class JUnit : public rt::Sprite {
public:
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr double TAP_DISTANCE = 10;

    explicit JUnit(rt::DisplayObjectPtr skin = nullptr, rt::DisplayObjectPtr selectSkin = nullptr,
                   rt::DisplayObjectPtr disabledSkin = nullptr);
    ~JUnit() override;

    template <typename T, typename... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        static_assert(std::is_base_of_v<JUnit, T>);
        auto unit = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<JUnit&>(*unit).runInitilize();
        return unit;
    }

    // "skin", "selectSkin" or "disabledSkin"; other names change nothing.
    virtual void changeSkin(const std::string& name, rt::DisplayObjectPtr object);
    const rt::DisplayObjectPtr& skin() const { return _skin; }
    const rt::DisplayObjectPtr& selectSkin() const { return _selectSkin; }
    const rt::DisplayObjectPtr& disabledSkin() const { return _disabledSkin; }

    bool enabled() const { return _enabled; }
    virtual void setEnabled(bool value);
    virtual void setTouchCallBackFun(std::function<void()> fun) { _touchCallBackFun = std::move(fun); }

    // Hooks for derived cells, empty here: layout, and clearing for reuse (a
    // cleared cell shows no picture or text of what it showed before).
    virtual void dolayout() {}
    virtual void clear() {}

    void dispose() override;

protected:
    // Puts the skin on display.
    virtual void initilize();
    virtual void onUnitTouchHandler(const rt::TouchEvent& event);

    bool onDisplay(const rt::DisplayObjectPtr& part) const { return part && part->parent() == this; }
    void takeOff(const rt::DisplayObjectPtr& part);

    rt::DisplayObjectPtr _skin;
    rt::DisplayObjectPtr _selectSkin;
    rt::DisplayObjectPtr _disabledSkin;
    bool _enabled = true;
    std::function<void()> _touchCallBackFun;

private:
    void runInitilize();

    rt::Point _downPoint;
    rt::ScopedListener _touchListener;
    bool _initialized = false;
};

}  // namespace engine
