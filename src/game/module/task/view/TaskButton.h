#pragma once

#include <string>

#include "game/customUI/button/GreenButton.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

// The action button of the task rows. Its touches stop at the button, so
// that a press inside a list row neither opens nor closes the row nor opens
// the task's detail.
class TaskButton : public GreenButton {
public:
    explicit TaskButton(const std::string& label = "", double width = 130, double height = 65);

    // Puts the green or the purple skin on, at the button's size.
    void useSkin(const std::string& s9Name);
    const std::string& skinName() const { return _skinName; }

    void dispose() override;

private:
    std::string _skinName = SKIN;
    rt::ScopedListener _touchStop;
};

}  // namespace game
