/*
 * Gives the base button a normal and a disabled skin of equal size, so both states cover the same
 * area.
 */
#include "game/customUI/button/RedButton.h"

#include "engine/display/SkinAssets.h"
#include "runtime/display/Scale9Image.h"

namespace game {

RedButton::RedButton(const std::string& label, double width, double height)
    : engine::JButton(engine::SkinAssets::s9(SKIN, width, height), label,
                      engine::SkinAssets::s9("s9_btn_Disabled", width, height)) {}

}  // namespace game
