#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>

#include "runtime/anim/Transition.h"
#include "runtime/controls/Control.h"
#include "runtime/controls/ScrollBar.h"
#include "runtime/controls/ScrollPolicy.h"
#include "runtime/display/Sprite.h"
#include "runtime/input/TouchEvent.h"

namespace rt {

// A view onto content larger than itself, scrolled by dragging.
//
// Children: `addChild` and the other child operations reach the scrolled
// content (the view port); `addRawChild` and its kin add to a layer on top
// that does not scroll. The scroll bars float above both. The container clips
// what it draws to its size (`clipContent`) and takes touches anywhere inside
// it, also between its children.
//
// Scrolling is frame driven: the container advances on every enter-frame it
// receives on the stage (or through `advanceTime`), so tests drive it with
// fixed steps. A drag moves the content with the finger, and past an edge by
// `elasticity` of the finger's movement (only with `hasElasticEdges`). On
// release, content pulled past its bounds springs back (`finishScrolling*`);
// otherwise it is thrown with the finger's velocity (from the last moves) and
// slows down every frame by `decelerationRate` per millisecond, or, with
// `snapToPages`, it moves to the next page (a fast throw) or the nearest page.
//
// Events: "scroll" on every change of a scroll position, "scrollComplete"
// when a scroll started by a touch or an animation comes to rest.
//
// The steps derived containers extend: the scroll bounds
// (`refreshMinAndMaxScrollPositions`), the per-frame step while dragging
// (`updateDrag`), the end of a drag (`endHorizontalDrag`, `endVerticalDrag`)
// and the spring-back (`finishScrollingHorizontally`, `finishScrollingVertically`).
class ScrollContainer : public Control {
public:
    // Velocities are in stage units per millisecond; a throw slower than this has ended.
    static constexpr double MINIMUM_VELOCITY = 0.02;
    // Stage units per inch, for the page-throw velocity given in inches per second.
    static constexpr double UNITS_PER_INCH = 160;
    // Seconds a floating scroll bar takes to fade out once the scroll rests.
    static constexpr double HIDE_SCROLL_BAR_DURATION = 0.2;

    ScrollContainer();
    ~ScrollContainer() override;

    // --- the scrolled content (the child operations) ---------------------------
    void addChildAt(DisplayObjectPtr child, int index) override;
    DisplayObjectPtr removeChildAt(int index, bool dispose = false) override;
    int numChildren() const override;
    DisplayObjectPtr getChildAt(int index) const override;
    int getChildIndex(const DisplayObject* child) const override;
    void setChildIndex(const DisplayObject* child, int index) override;
    void swapChildrenAt(int indexA, int indexB) override;
    DisplayObjectPtr getChildByName(std::string_view name) const override;
    void sortChildren(const Comparator& less) override;
    // The sprite that holds the content; it stands at minus the scroll positions.
    const std::shared_ptr<Sprite>& viewPort() const { return _viewPort; }

    // --- children that do not scroll --------------------------------------------
    template <typename T>
    std::shared_ptr<T> addRawChild(std::shared_ptr<T> child) {
        addRawChildAt(child, numRawChildren());
        return child;
    }
    void addRawChildAt(DisplayObjectPtr child, int index);
    // Returns the child, or nullptr when it is not a raw child of this container.
    DisplayObjectPtr removeRawChild(const DisplayObject* child, bool dispose = false);
    int numRawChildren() const { return _rawLayer->numChildren(); }
    DisplayObjectPtr getRawChildAt(int index) const { return _rawLayer->getChildAt(index); }
    bool isRawChild(const DisplayObject* child) const;

    // --- policies and positions -------------------------------------------------
    ScrollPolicy horizontalScrollPolicy() const { return _horizontal.policy; }
    void setHorizontalScrollPolicy(ScrollPolicy policy);
    ScrollPolicy verticalScrollPolicy() const { return _vertical.policy; }
    void setVerticalScrollPolicy(ScrollPolicy policy);

    double horizontalScrollPosition() const { return _horizontal.position; }
    // Sets the position as given (not clamped); non-finite values are ignored.
    void setHorizontalScrollPosition(double value);
    double verticalScrollPosition() const { return _vertical.position; }
    void setVerticalScrollPosition(double value);
    // The scroll bounds of the last validation (see `refreshMinAndMaxScrollPositions`).
    double minHorizontalScrollPosition() const { return _minHorizontalScrollPosition; }
    double maxHorizontalScrollPosition() const { return _maxHorizontalScrollPosition; }
    double minVerticalScrollPosition() const { return _minVerticalScrollPosition; }
    double maxVerticalScrollPosition() const { return _maxVerticalScrollPosition; }

    // Moves to the positions (NaN keeps an axis) over `duration` seconds, at
    // once when it is 0 or less.
    void scrollToPosition(double horizontal, double vertical, double duration = 0);
    // Ends throws and animations where the content is now.
    void stopScrolling();

    // --- feel -------------------------------------------------------------------
    bool hasElasticEdges() const { return _hasElasticEdges; }
    void setHasElasticEdges(bool value) { _hasElasticEdges = value; }
    // The share of the finger's movement past an edge that moves the content (0..1).
    double elasticity() const { return _elasticity; }
    void setElasticity(double value);
    // The factor the throw velocity keeps per millisecond (0..1).
    double decelerationRate() const { return _decelerationRate; }
    void setDecelerationRate(double value);
    // Seconds the spring-back takes.
    double elasticSnapDuration() const { return _elasticSnapDuration; }
    void setElasticSnapDuration(double seconds);
    // How far (stage units) a touch moves before it drags.
    double minimumDragDistance() const { return _minimumDragDistance; }
    void setMinimumDragDistance(double value);

    // --- pages ------------------------------------------------------------------
    bool snapToPages() const { return _snapToPages; }
    void setSnapToPages(bool value);
    // The page size; 0 (the default) uses the container's size.
    double pageWidth() const { return _pageWidth; }
    void setPageWidth(double value);
    double pageHeight() const { return _pageHeight; }
    void setPageHeight(double value);
    int horizontalPageIndex() const;
    int verticalPageIndex() const;
    int horizontalPageCount() const;
    int verticalPageCount() const;
    // Seconds a page turn takes.
    double pageThrowDuration() const { return _pageThrowDuration; }
    void setPageThrowDuration(double seconds);
    // Inches per second above which a released drag turns to the next page
    // instead of the nearest one.
    double minimumPageThrowVelocity() const { return _minimumPageThrowVelocity; }
    void setMinimumPageThrowVelocity(double value);
    // Moves to a page on each axis (clamped to the pages there) over
    // `duration` seconds, at once when it is 0 or less.
    void scrollToPageIndex(int horizontalPageIndex, int verticalPageIndex, double duration = 0);

    // --- state ------------------------------------------------------------------
    // A drag, a throw or an animation is moving the content.
    bool isScrolling() const;
    bool isDraggingHorizontally() const { return _horizontal.dragging; }
    bool isDraggingVertically() const { return _vertical.dragging; }
    // A touch that began on the container is down.
    bool isTouching() const { return _touchId >= 0; }

    // --- looks ------------------------------------------------------------------
    ScrollBarDisplayMode scrollBarDisplayMode() const { return _scrollBarDisplayMode; }
    void setScrollBarDisplayMode(ScrollBarDisplayMode mode);
    // Makes the scroll bars (on first need; a new factory replaces the bars).
    void setVerticalScrollBarFactory(ScrollBarFactory factory);
    void setHorizontalScrollBarFactory(ScrollBarFactory factory);
    static std::shared_ptr<ScrollBar> defaultScrollBarFactory(Direction direction);
    // The bars made so far, or nullptr.
    const std::shared_ptr<ScrollBar>& verticalScrollBar() const { return _vertical.bar; }
    const std::shared_ptr<ScrollBar>& horizontalScrollBar() const { return _horizontal.bar; }
    bool clipContent() const { return _clipContent; }
    void setClipContent(bool value);

    // One frame: drag, throws and animations, the scroll bars. Also run by every enter-frame.
    void advanceTime(double seconds);

    DisplayObject* hitTest(const Point& localPoint) override;
    void dispose() override;

protected:
    void draw() override;

    // The scroll bounds: by default from 0 to how far the content reaches
    // past the view (never below 0). Overrides call this first and may
    // change the fields below.
    virtual void refreshMinAndMaxScrollPositions();
    // Every frame while a touch drags: moves the content after the finger.
    virtual void updateDrag();
    // The finger lifted after dragging along an axis, with the content's
    // velocity: a spring-back when the content is past its bounds, else a
    // page turn or a throw.
    virtual void endHorizontalDrag(double velocity);
    virtual void endVerticalDrag(double velocity);
    // Springs content that is past its bounds (or, with pages, off a page) back.
    virtual void finishScrollingHorizontally();
    virtual void finishScrollingVertically();
    // Throws the content with a velocity (stage units per millisecond).
    void throwHorizontally(double velocity);
    void throwVertically(double velocity);

    double _minHorizontalScrollPosition = 0;
    double _maxHorizontalScrollPosition = 0;
    double _minVerticalScrollPosition = 0;
    double _maxVerticalScrollPosition = 0;

private:
    struct Axis {
        enum class Motion { IDLE, THROW, TWEEN };
        explicit Axis(bool isVertical) : vertical(isVertical) {}
        bool vertical;
        ScrollPolicy policy = ScrollPolicy::AUTO;
        double position = 0;
        bool dragging = false;
        double touchStart = 0;          // the finger where the drag (re)started, container coordinates
        double scrollStart = 0;         // the position then
        std::deque<double> velocities;  // of the finger, per frame, oldest first
        Motion motion = Motion::IDLE;
        double velocity = 0;
        double from = 0, to = 0, duration = 0, elapsed = 0;
        std::shared_ptr<ScrollBar> bar;
        ScrollBarFactory barFactory;
    };

    double& minOf(const Axis& axis);
    double& maxOf(const Axis& axis);
    double pageSizeOf(const Axis& axis) const;
    int pageIndexOf(const Axis& axis) const;
    int pageCountOf(const Axis& axis) const;
    double pagePosition(const Axis& axis, int index);
    bool canDrag(const Axis& axis);
    // Sets a position; false when a "scroll" listener took the container away.
    bool setPosition(Axis& axis, double value, bool moving);
    void startTween(Axis& axis, double to, double duration);
    void endDrag(Axis& axis, double velocity);
    void finishScrolling(Axis& axis);
    // Runs the overridable spring-back step of the axis.
    void springBack(Axis& axis);
    void throwAlong(Axis& axis, double velocity);
    // Advances one axis's throw or animation; false when the container went away.
    bool advanceMotion(Axis& axis, double ms);
    double releaseVelocity(const Axis& axis) const;
    void onTouch(const TouchEvent& event);
    void touchBegan(const Touch& touch);
    void touchEnded(const Touch& touch);
    void sampleVelocity(double ms);
    void checkRest();
    void refreshScrollBars(double seconds);
    void ensureScrollBar(Axis& axis);
    void dropScrollBar(Axis& axis);
    bool alive(const std::weak_ptr<int>& life) const { return !life.expired() && !isDisposed(); }

    std::shared_ptr<Sprite> _viewPort;
    std::shared_ptr<Sprite> _rawLayer;
    std::shared_ptr<Sprite> _barLayer;
    bool _forwardChildren = false;

    Axis _horizontal{false};
    Axis _vertical{true};

    bool _hasElasticEdges = true;
    double _elasticity = 0.33;
    double _decelerationRate = 0.998;
    double _elasticSnapDuration = 0.5;
    double _minimumDragDistance = 6;
    bool _snapToPages = false;
    double _pageWidth = 0;
    double _pageHeight = 0;
    double _pageThrowDuration = 0.5;
    double _minimumPageThrowVelocity = 5;
    Transition _ease{TransitionType::EaseOut};

    int _touchId = -1;
    Point _touchPoint;      // the finger now, container coordinates
    Point _lastFramePoint;  // where it was at the last frame
    // Something moved the content since the last "scrollComplete".
    bool _movedSinceRest = false;

    ScrollBarDisplayMode _scrollBarDisplayMode = ScrollBarDisplayMode::FLOAT;
    bool _clipContent = true;
    double _barAlpha = 0;

    ScopedListener _touchListener;
    ScopedListener _frameListener;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace rt
