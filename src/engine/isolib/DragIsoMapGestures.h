#pragma once

#include <optional>

#include "engine/isolib/IsoMapGestures.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

namespace engine {

// One-finger drag of the map: the camera pans by the finger's movement in
// the view's coordinates (map pixels), so the map follows the finger at
// every zoom. The callback gets every touch of the drag.
class DragIsoMapGestures : public IsoMapGestures {
public:
    explicit DragIsoMapGestures(std::shared_ptr<IsoCamera> camera, Callback callBack = {})
        : IsoMapGestures(std::move(camera), std::move(callBack), true) {}

    // Clamps the camera into the drag rectangle, through its own setters.
    void checkTargetPosition();
    void setDragRectangle(const rt::Rectangle& rect) { _dragRect = rect; }
    const std::optional<rt::Rectangle>& dragRectangle() const { return _dragRect; }

protected:
    void checkGestures(const rt::Touch& touch) override;
    void reset() override { _down.reset(); }

private:
    std::optional<rt::Point> _down;
    std::optional<rt::Rectangle> _dragRect;
};

}  // namespace engine
