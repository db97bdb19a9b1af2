#pragma once

#include <memory>

namespace rt {
class DisplayObjectContainer;
}

namespace engine {

// The interface of views.
class IBaseSprite {
public:
    virtual ~IBaseSprite() = default;

    // The view as a display container.
    virtual std::shared_ptr<rt::DisplayObjectContainer> getView() = 0;
    virtual double getWidth() const = 0;
    virtual double getHeight() const = 0;
    // Builds the view.
    virtual void initialize() = 0;
    // Takes every child off without releasing it.
    virtual void removeAll() = 0;
    // Releases the view.
    virtual void dispose() = 0;
};

}  // namespace engine
