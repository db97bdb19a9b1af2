/*
 * Builds a hero cell by loading the background first and then sizing the selection frame from it.
 */
#include "game/customUI/unit/HeroUnit.h"

#include <memory>

#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

std::shared_ptr<rt::Image> frameSizedTo(const rt::DisplayObject& background) {
    auto frame = engine::SkinAssets::image("img_choose");
    frame->setWidth(background.width());
    frame->setHeight(background.height());
    return frame;
}

std::shared_ptr<rt::Image> heroBackground() {
    return engine::SkinAssets::image("img_heroBg");
}

}  // namespace

HeroUnit::HeroUnit() : HeroUnit(heroBackground()) {}

// The public constructor delegates here so that one image serves as both skin and measure; it is
// dereferenced, so it must not be null.
HeroUnit::HeroUnit(const std::shared_ptr<rt::Image>& background)
    : engine::JIcon(background, frameSizedTo(*background)) {}

}  // namespace game
