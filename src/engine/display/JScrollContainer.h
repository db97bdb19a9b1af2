#pragma once

#include <memory>

#include "runtime/controls/ScrollBar.h"
#include "runtime/controls/ScrollContainer.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Rectangle.h"

namespace engine {

// A vertical scroll container that keeps its view rectangle (the visible
// window in content coordinates: x and y are the scroll positions, width and
// height the size) in step with the scroll position, and tells a scroll from
// a tap: `scrolled` is set by every scroll since the current touch began,
// `scrolling` once that touch moved after the content scrolled, until the
// scroll comes to rest. Rows and pages read them to ignore the end of a drag.
// Horizontal scrolling is off. The game's lists derive from it.
class JScrollContainer : public rt::ScrollContainer {
public:
    explicit JScrollContainer(double width = 0, double height = 0);
    ~JScrollContainer() override;

    // The container's own sizing, then the kept size and the view rectangle's size.
    virtual void setSize(double width, double height);
    void setWidth(double value) override;
    void setHeight(double value) override;

    // Lays the content out for the current scroll position; derived views
    // extend it. Here: the view rectangle follows the scroll positions.
    virtual void updateShowItems();

    const rt::Rectangle& viewRect() const { return _viewRect; }
    bool scrolled() const { return _scrolled; }
    bool scrolling() const { return _scrolling; }

    // Yes: a floating vertical scroll bar made by `creatScrollBarFun`; no: none.
    void setBarVisible(bool value);
    // A vertical bar whose thumb is a plain 5 x 5 rectangle of 0xCCCCCC.
    static std::shared_ptr<rt::ScrollBar> creatScrollBarFun(
        rt::Direction direction = rt::Direction::VERTICAL);

    void dispose() override;

protected:
    void setScrolling(bool value) { _scrolling = value; }
    // The view rectangle's x and y take the scroll positions.
    void followScrollPositions();

    rt::Rectangle _viewRect;

private:
    void onTouch(rt::Event& event);

    bool _scrolled = false;
    bool _scrolling = false;
    rt::ScopedListener _scrollListener;
    rt::ScopedListener _restListener;
    rt::ScopedListener _touchListener;
};

}  // namespace engine
