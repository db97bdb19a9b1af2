#pragma once

#include <array>
#include <memory>

#include "engine/display/ViewBaseSkin.h"
#include "runtime/geom/Rectangle.h"

namespace rt {
class Shape;
}

namespace game {

class CustomShape;

// The tutorial's highlight, sized to the stage: four dark bands that cover
// the stage but for a frame and take every touch that lands on them, and for
// buildings four lighter corner triangles inside the frame, so that only
// the diamond between them reaches the control under it. The shapes are
// kept and redrawn on every call.
class NoobRect : public engine::ViewBaseSkin {
public:
    static constexpr double BAND_ALPHA = 0.8;
    static constexpr double CORNER_ALPHA = 0.6;

    NoobRect(double stageWidth, double stageHeight);

    // The bands around `frame` (stage coordinates, whole non-negative pixels).
    void drawRect(const rt::Rectangle& frame);
    // The frame rounded to whole pixels, its bands, then its corner triangles.
    void drawDiamond(const rt::Rectangle& frame);
    // Takes every shape off; the next call adds them again.
    void clearShapes();

    const std::array<std::shared_ptr<rt::Shape>, 4>& bands() const { return _bands; }
    // The frame the bands leave open, as last drawn.
    const rt::Rectangle& hole() const { return _hole; }
    const std::array<std::shared_ptr<CustomShape>, 4>& corners() const { return _corners; }

private:
    void drawBands(const rt::Rectangle& frame);

    std::array<std::shared_ptr<rt::Shape>, 4> _bands;
    std::array<std::shared_ptr<CustomShape>, 4> _corners;
    rt::Rectangle _hole;
};

}  // namespace game
