/*
 * Finds the named picture and builds the glyph on its texture, storing the character.
 */
#include "game/customUI/numbClip/NumbImage.h"

#include "engine/display/SkinAssets.h"

namespace game {

NumbImage::NumbImage(const std::string& numb, const std::string& resouce)
    : rt::Image(engine::SkinAssets::image(resouce)->texture()), numb(numb) {}

}  // namespace game
