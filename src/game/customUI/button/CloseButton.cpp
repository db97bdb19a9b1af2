#include "game/customUI/button/CloseButton.h"

#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"

namespace game {

CloseButton::CloseButton() : engine::JButton(engine::SkinAssets::image(SKIN)) {
    setName("closeButton");  // for the desktop's control input
}

}  // namespace game
