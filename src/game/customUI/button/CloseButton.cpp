/*
 * Builds the close button in either of two looks, under the same name in both.
 */
#include "game/customUI/button/CloseButton.h"

#include "engine/display/SkinAssets.h"
#include "game/customUI/button/RedButton.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

CloseButton::CloseButton() : engine::JButton(engine::SkinAssets::image(SKIN)) {
    setName("closeButton");  // for the desktop's control input
}

CloseButton::CloseButton(double side)
    : engine::JButton(engine::SkinAssets::s9(RedButton::SKIN, side, side), "",
                      engine::SkinAssets::s9("s9_btn_Disabled", side, side)) {
    setName("closeButton");
    // Without the cross picture the button remains a plain red square.
    if (auto cross = engine::SkinAssets::image(CROSS)) {
        // Keeps the cross from taking touches meant for the button.
        cross->setTouchable(false);
        setIcon(cross);
    }
}

}  // namespace game
