#pragma once

#include <cstdint>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/EnterFrameEvent.h"
#include "runtime/display/KeyboardEvent.h"

namespace rt {

// The root of the display tree, in logical stage units. Make it with
// std::make_shared. The stage itself is never moved: its coordinates are the
// global ones.
//
// Per frame the app loop calls, in order: input (TouchProcessor, `dispatchKeyboardEvent`),
// `advanceTime` (enter-frame), `render`, `flushDeferred`.
class Stage : public DisplayObjectContainer {
public:
    Stage(double stageWidth, double stageHeight, uint32_t color = 0x000000);
    ~Stage() override;

    double stageWidth() const { return _stageWidth; }
    void setStageWidth(double value) { _stageWidth = value; }
    double stageHeight() const { return _stageHeight; }
    void setStageHeight(double value) { _stageHeight = value; }
    // The background colour, 0xRRGGBB.
    uint32_t color() const { return _color; }
    void setColor(uint32_t rgb) { _color = rgb; }

    // Dispatches "enterFrame" with the passed time to every listening node on the stage.
    void advanceTime(double passedTime);
    // Broadcasts a key event to every listening node on the stage.
    void dispatchKeyboardEvent(KeyboardEvent& event);

    // Objects drawn above the whole tree, in the order added, in stage
    // coordinates. They are not part of the tree: no parent, no touches.
    void addOverlay(DisplayObjectPtr object);
    void removeOverlay(const DisplayObject* object);
    const std::vector<DisplayObjectPtr>& overlays() const { return _overlays; }

    // Removes `object` from its parent and disposes it when the frame ends
    // (`flushDeferred`), so that an object may close itself from its own listener.
    void disposeLater(DisplayObjectPtr object);
    void flushDeferred();
    size_t numDeferred() const { return _deferred.size(); }

    // The object at a stage point; the stage itself when nothing else is hit
    // inside the stage area, nullptr outside it.
    DisplayObject* hitTest(const Point& localPoint) override;
    // The tree, then the overlays.
    void render(RenderSupport& support, const RenderState& state) override;
    void dispose() override;

private:
    double _stageWidth;
    double _stageHeight;
    uint32_t _color;
    std::vector<DisplayObjectPtr> _overlays;
    std::vector<DisplayObjectPtr> _deferred;
};

}  // namespace rt
