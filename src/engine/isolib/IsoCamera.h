#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "runtime/display/Sprite.h"
#include "runtime/geom/Rectangle.h"

namespace engine {

// The camera of an iso view: its position is the map pixel shown at the
// centre of the viewport. The map lies in `container`, which stands at the
// negated position.
class IsoCamera {
public:
    IsoCamera(uint32_t width, uint32_t height);

    // Reading gives the negated position of the container.
    double x() const;
    double y() const;
    // Clamped to `dragRect` when one is set.
    void setX(double value);
    void setY(double value);
    void setCameraPosition(double x, double y);
    void panBy(double dx, double dy);

    // Origin at the camera position, size as given at construction; none before the first `reset`.
    const std::optional<rt::Rectangle>& viewPort() const { return _viewPort; }
    const std::shared_ptr<rt::Sprite>& container() const { return _container; }
    uint32_t width() const { return _width; }
    uint32_t height() const { return _height; }

    // When set, every assignment of x or y is clamped into it.
    std::optional<rt::Rectangle> dragRect;

    // Viewport (0, 0, width, height), position (0, 0).
    void reset();
    // Drops the viewport and the container (its children are taken off, not disposed).
    void dispose();

private:
    // Below `from` gives `from`, above `from + span` gives that sum (so a
    // negative span sends everything at or above `from` to the sum).
    static double clamp(double value, double from, double span);

    uint32_t _width;
    uint32_t _height;
    std::optional<rt::Rectangle> _viewPort;
    std::shared_ptr<rt::Sprite> _container;
};

}  // namespace engine
