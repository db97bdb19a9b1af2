/*
 * An action button that keeps touches from its parents and changes its skin on demand.
 */
#include "game/module/task/view/TaskButton.h"

#include "engine/display/SkinAssets.h"
#include "runtime/input/TouchEvent.h"

namespace game {

TaskButton::TaskButton(const std::string& label, double width, double height)
    : GreenButton(label, width, height) {
    _touchStop = addEventListener(rt::TouchEvent::TOUCH, [](rt::Event& event) { event.stopPropagation(); });
}

void TaskButton::useSkin(const std::string& s9Name) {
    // Rows may ask at each refresh: an unchanged name, the starting `SKIN` included, builds no new
    // image.
    if (s9Name == _skinName) return;
    _skinName = s9Name;
    changeSkin("skin", engine::SkinAssets::s9(s9Name, width(), height()));
}

void TaskButton::dispose() {
    _touchStop.reset();
    GreenButton::dispose();
}

}  // namespace game
