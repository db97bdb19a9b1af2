#include "game/utils/TouchUtils.h"

#include <algorithm>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"
#include "runtime/input/TouchEvent.h"

namespace game {

std::vector<TouchUtils::Registration>& TouchUtils::registrations() {
    static std::vector<Registration> list;
    return list;
}

TouchUtils::Registration* TouchUtils::find(const rt::DisplayObject* object) {
    auto& list = registrations();
    // Objects that are gone leave the lists, so a new object at the same
    // address is never taken for a registered one.
    std::erase_if(list, [](const Registration& r) { return r.touch.expired(); });
    for (Registration& r : list)
        if (r.object == object) return &r;
    return nullptr;
}

bool TouchUtils::isRegistered(const rt::DisplayObject* displayObject) {
    return displayObject && find(displayObject) != nullptr;
}

void TouchUtils::addEventListener(const std::string& eventType, Handler onTouchHandler,
                                  const std::shared_ptr<rt::DisplayObject>& displayObject) {
    if (!displayObject || find(displayObject.get())) return;
    const rt::DisplayObject* object = displayObject.get();
    Registration r{displayObject, object, std::move(onTouchHandler), eventType, false, {}};
    r.subscription = displayObject->addEventListener(rt::TouchEvent::TOUCH, [object](rt::Event& e) {
        if (auto* touch = dynamic_cast<rt::TouchEvent*>(&e)) onTouch(object, *touch);
    });
    registrations().push_back(std::move(r));
}

void TouchUtils::removeEventListener(const std::string&, const Handler&,
                                     const std::shared_ptr<rt::DisplayObject>& displayObject) {
    if (!displayObject) return;
    std::erase_if(registrations(), [&](const Registration& r) { return r.object == displayObject.get(); });
}

void TouchUtils::onTouch(const rt::DisplayObject* object, const rt::TouchEvent& event) {
    if (event.numTouches() > 1) return;
    Registration* r = find(object);
    if (!r || !object->stage()) return;
    const rt::Touch* touch = event.getTouch(object);
    if (!touch) return;
    switch (touch->phase()) {
        case rt::TouchPhase::BEGAN:
            r->flag = true;
            break;
        case rt::TouchPhase::MOVED: {
            const rt::Rectangle bounds = object->getBounds(object->stage());
            const double x = touch->globalX(), y = touch->globalY();
            if (x < bounds.left() || y < bounds.top() || x > bounds.right() || y > bounds.bottom())
                r->flag = false;
            break;
        }
        case rt::TouchPhase::ENDED: {
            if (!r->flag) break;
            r->flag = false;
            // The handler may unregister or drop the object.
            Handler handler = r->listener;
            auto target = r->touch.lock();
            rt::Event tap(r->event, false, TapData{target.get(), *touch});
            handler(tap);
            break;
        }
        default:
            break;
    }
}

}  // namespace game
