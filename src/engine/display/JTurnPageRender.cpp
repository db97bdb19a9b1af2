/*
 * Lets go of the list and the item on disposal.
 */
#include "engine/display/JTurnPageRender.h"

namespace engine {

void JTurnPageRender::dispose() {
    BaseSprite::dispose();
    _owner = nullptr;
    _data.reset();
}

}  // namespace engine
