#pragma once

#include <memory>

#include "engine/display/BaseSprite.h"

namespace engine {

// A base sprite that also implements `Interface`, an interface extending
// IBaseSprite (the layer and map-object interfaces). The base sprite already
// does everything IBaseSprite asks; this routes the interface's copy of
// those operations to it, so iso classes need not repeat the forwarding.
template <typename Interface>
class BaseSpriteWith : public BaseSprite, public Interface {
public:
    std::shared_ptr<rt::DisplayObjectContainer> getView() override { return BaseSprite::getView(); }
    double getWidth() const override { return BaseSprite::getWidth(); }
    double getHeight() const override { return BaseSprite::getHeight(); }
    void initialize() override { BaseSprite::initialize(); }
    void removeAll() override { BaseSprite::removeAll(); }
    void dispose() override { BaseSprite::dispose(); }
};

}  // namespace engine
