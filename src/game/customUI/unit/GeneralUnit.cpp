#include "game/customUI/unit/GeneralUnit.h"

#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"
#include "runtime/input/TouchEvent.h"

namespace game {

GeneralUnit::GeneralUnit()
    : engine::JIcon(engine::SkinAssets::image("img_generalsUnit"),
                    engine::SkinAssets::image("img_generalsChooseUnit"),
                    engine::SkinAssets::image("img_generalsFragmentsUnit")) {
    // Added after the cell's own touch listener: the cell handles the touch first.
    _stopListener = addEventListener(rt::TouchEvent::TOUCH, [this](rt::Event& event) {
        if (stopEventImmediate) event.stopImmediatePropagation();
    });
}

}  // namespace game
