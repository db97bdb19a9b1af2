/*
 * Empties the container before disposing it, so the children are only detached and stay with
 * whoever holds them.
 */
#include "engine/display/BaseSprite.h"

namespace engine {

std::shared_ptr<rt::DisplayObjectContainer> BaseSprite::getView() {
    return std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this());
}

void BaseSprite::removeAll() {
    removeChildren();
}

void BaseSprite::dispose() {
    removeAll();
    rt::Sprite::dispose();
}

}  // namespace engine
