/*
 * Gives the cell its dark picture as normal look and its bright one as disabled look.
 */
#include "game/module/general/view/GeneralStar.h"

#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"

namespace game {

GeneralStar::GeneralStar()
    : engine::JUnit(engine::SkinAssets::image(DARK), nullptr, engine::SkinAssets::image(BRIGHT)) {
    setTouchable(false);
}

}  // namespace game
