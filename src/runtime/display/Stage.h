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
    void setStageWidth(double value);
    double stageHeight() const { return _stageHeight; }
    void setStageHeight(double value);
    // The background colour, 0xRRGGBB.
    uint32_t color() const { return _color; }
    void setColor(uint32_t rgb);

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

    // Whether the picture may differ from the one drawn since `markDrawn`:
    // something in the tree or the overlays changed (every change of what is
    // drawn reports itself), a texture got new pixels or was released, or a
    // change no tree sees was announced. A frame without any need not be drawn.
    bool requiresRedraw() const;
    // The stage is about to be drawn as it is: what changes from here on,
    // while drawing too, is for the next frame.
    void markDrawn();

    // The object at a stage point; the stage itself when nothing else is hit
    // inside the stage area, nullptr outside it.
    DisplayObject* hitTest(const Point& localPoint) override;
    // The tree, then the overlays.
    void render(RenderSupport& support, const RenderState& state) override;
    void dispose() override;

private:
    friend class DisplayObject;
    void markChanged() { _changed = true; }

    double _stageWidth;
    double _stageHeight;
    uint32_t _color;
    std::vector<DisplayObjectPtr> _overlays;
    std::vector<DisplayObjectPtr> _deferred;
    bool _changed = true;
    uint64_t _drawnPixelChanges = 0;
    uint64_t _drawnRedrawsEverywhere = 0;
};

}  // namespace rt
