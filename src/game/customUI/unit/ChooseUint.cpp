/*
 * Hands JIcon one background picture, with no selected or disabled skin.
 */
#include "game/customUI/unit/ChooseUint.h"

#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"

namespace game {

ChooseUint::ChooseUint() : engine::JIcon(engine::SkinAssets::image("img_IconBg")) {}

}  // namespace game
