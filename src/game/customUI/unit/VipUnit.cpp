/*
 * Stacks an icon cell and a mask image, then forwards the icon address to the one and the lock
 * flag to the other's visibility.
 */
#include "game/customUI/unit/VipUnit.h"

#include "engine/display/JIcon.h"
#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr double MASK_OFFSET = 5;

}  // namespace

VipUnit::VipUnit()
    : _cell(engine::JUnit::create<engine::JIcon>(engine::SkinAssets::image("img_IconBg"))),
      _mask(engine::SkinAssets::image("img_VipMask")) {
    addChild(_cell);
    _mask->setX(MASK_OFFSET);
    _mask->setY(MASK_OFFSET);
    _mask->setTouchable(false);
    _mask->setVisible(false);
    // Added after the cell so that it draws over it.
    addChild(_mask);
}

void VipUnit::setUrl(const std::string& value) {
    _cell->setUrl(value);
}

void VipUnit::setIsLock(bool value) {
    _mask->setVisible(value);
}

}  // namespace game
