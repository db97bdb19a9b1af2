#pragma once

#include "engine/display/IBaseSprite.h"
#include "runtime/render/Texture.h"

namespace engine {

// An object placed in a cell of a grid layer.
class IIsoDisplayObject : public IBaseSprite {
public:
    // The cell's floor picture.
    virtual void setFloorTexture(rt::TexturePtr texture) = 0;
    // Hooks called by staggered layers when the object enters and leaves the culling window.
    virtual void addToStage() = 0;
    virtual void removeFromStage() = 0;
};

}  // namespace engine
