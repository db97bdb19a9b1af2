#pragma once

#include <memory>

#include "engine/display/IBaseSprite.h"
#include "runtime/display/Sprite.h"

namespace engine {

// The base of nearly every view, layer and scene. Views are owned by
// std::shared_ptr (made with std::make_shared), as every display node is.
class BaseSprite : public rt::Sprite, public IBaseSprite {
public:
    BaseSprite() = default;

    // The view itself; throws std::bad_weak_ptr for a view not owned by a shared_ptr.
    std::shared_ptr<rt::DisplayObjectContainer> getView() override;
    double getWidth() const override { return width(); }
    double getHeight() const override { return height(); }
    // Nothing here: views override it to build themselves.
    void initialize() override {}
    void removeAll() override;
    // Takes the children off (without releasing them) and then releases the
    // container itself. A view that owns its children releases them in its own
    // `dispose` after calling this one.
    void dispose() override;
};

}  // namespace engine
