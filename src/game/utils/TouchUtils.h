#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/events/EventDispatcher.h"
#include "runtime/input/Touch.h"

namespace rt {
class DisplayObject;
class TouchEvent;
}  // namespace rt

namespace game {

// Turns any display object into a tap target without making it a button: a
// single touch that begins on the object and ends without having left its
// bounds calls the object's handler once.
class TouchUtils {
public:
    // What the handler's event carries.
    struct TapData {
        rt::DisplayObject* target;
        rt::Touch touch;  // the ending touch
    };
    using Handler = std::function<void(rt::Event&)>;

    // Registers a tap handler; an object registered already keeps its first
    // handler and type.
    static void addEventListener(const std::string& eventType, Handler onTouchHandler,
                                 const std::shared_ptr<rt::DisplayObject>& displayObject);
    // Drops the object's registration, whatever type and handler are given.
    static void removeEventListener(const std::string& eventType, const Handler& onTouchHandler,
                                    const std::shared_ptr<rt::DisplayObject>& displayObject);
    static bool isRegistered(const rt::DisplayObject* displayObject);

    static void resetForTests() { registrations().clear(); }

private:
    struct Registration {
        std::weak_ptr<rt::DisplayObject> touch;
        const rt::DisplayObject* object;  // identity only
        Handler listener;
        std::string event;
        bool flag = false;  // pressed
        rt::ScopedListener subscription;
    };

    static std::vector<Registration>& registrations();
    static Registration* find(const rt::DisplayObject* object);
    static void onTouch(const rt::DisplayObject* object, const rt::TouchEvent& event);
};

}  // namespace game
