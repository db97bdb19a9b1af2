#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/anim/ITweenTarget.h"
#include "runtime/display/RenderState.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/render/RenderSupport.h"

namespace rt {

class DisplayObjectContainer;
class Stage;
class DisplayObject;

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

// Draws an object in place of its own drawing, for effects on its pixels (a
// colour matrix): it may draw the object into a bitmap and show that instead.
class DisplayObjectFilter {
public:
    virtual ~DisplayObjectFilter() = default;
    // `state` is the object's own transform and alpha, as `render` gets them.
    virtual void render(DisplayObject& target, RenderSupport& support, const RenderState& state) = 0;

protected:
    // Called when what the filter draws changes (its parameters): it does not
    // know the objects it is set on, so every stage draws again.
    static void setRequiresRedraw();
};

// A node of the display tree. Nodes are owned by std::shared_ptr (make them
// with std::make_shared); a container owns its children and a child knows its
// parent by a plain pointer.
//
// The transform of a node, applied to its own coordinates in this order:
// minus the pivot, scale, skew, rotation, then the position in the parent.
// "Global" coordinates are those of the root of the tree (the stage).
class DisplayObject : public EventDispatcher,
                      public ITweenTarget,
                      public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    double x() const { return _x; }
    void setX(double value);
    double y() const { return _y; }
    void setY(double value);
    double pivotX() const { return _pivotX; }
    void setPivotX(double value);
    double pivotY() const { return _pivotY; }
    void setPivotY(double value);
    // Negative scales mirror the object.
    double scaleX() const { return _scaleX; }
    virtual void setScaleX(double value);
    double scaleY() const { return _scaleY; }
    virtual void setScaleY(double value);
    // Radians, kept within [-pi, pi].
    double rotation() const { return _rotation; }
    void setRotation(double radians);
    double skewX() const { return _skewX; }
    void setSkewX(double radians);
    double skewY() const { return _skewY; }
    void setSkewY(double radians);
    double alpha() const { return _alpha; }
    void setAlpha(double value);  // clamped to 0..1
    bool visible() const { return _visible; }
    void setVisible(bool value);
    bool touchable() const { return _touchable; }
    void setTouchable(bool value) { _touchable = value; }
    const std::string& name() const { return _name; }
    void setName(std::string value) { _name = std::move(value); }

    // The size of the bounds in the parent. The setters scale the object so
    // that its bounds get that size (a mirrored object stays mirrored);
    // subclasses that own a size (a scale-9 image) resize instead.
    virtual double width() const;
    virtual void setWidth(double value);
    virtual double height() const;
    virtual void setHeight(double value);

    DisplayObjectContainer* parent() const { return _parent; }
    // The stage this object is on, or nullptr.
    Stage* stage() const;
    // The top-most ancestor (the object itself when it has no parent).
    DisplayObject* root() const;

    // Local coordinates -> the parent's coordinates.
    Matrix transformationMatrix() const;
    // Local coordinates -> the coordinates of `targetSpace` (nullptr: global).
    // Throws std::invalid_argument when the two are not in one tree.
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    // The axis-aligned bounds in `targetSpace` (nullptr: global).
    virtual Rectangle getBounds(const DisplayObject* targetSpace) const;
    Rectangle getBounds(const DisplayObject& targetSpace) const { return getBounds(&targetSpace); }
    Point localToGlobal(const Point& local) const;
    Point globalToLocal(const Point& global) const;

    // The object hit at a point given in local coordinates, or nullptr.
    // Invisible and untouchable objects are never hit. The default tests the
    // bounds; subclasses override it for other shapes.
    virtual DisplayObject* hitTest(const Point& localPoint);

    // How many nodes of this subtree, the object itself included, listen to
    // "enterFrame"; the enter-frame broadcast skips subtrees where it is 0.
    int enterFrameListeners() const { return _enterFrameListeners; }

    // Takes the object out of its container (if any), optionally disposing it.
    void removeFromParent(bool dispose = false);

    // Releases listeners and everything the object owns. Idempotent; a
    // disposed object draws nothing of what it released.
    virtual void dispose();
    bool isDisposed() const { return _disposed; }

    // A flattened object draws its subtree from a recording of its draw calls.
    // The recording is made again whenever something in the subtree changes,
    // so a flattened object always looks as it would unflattened.
    void flatten();
    void unflatten();
    bool isFlattened() const { return _flattenCache != nullptr; }

    // The filter the object is drawn through (from `renderFromParent`), or null.
    const std::shared_ptr<DisplayObjectFilter>& filter() const { return _filter; }
    void setFilter(std::shared_ptr<DisplayObjectFilter> filter);

    // Draws the object with `state` as its own transform and alpha.
    virtual void render(RenderSupport& support, const RenderState& state);
    // Draws the object as a child of something drawn with `parentState`:
    // skips it when it shows nothing, composes its transform and alpha and
    // uses its flattened recording. Containers draw their children this way.
    void renderFromParent(RenderSupport& support, const RenderState& parentState);
    // Whether the object shows anything at all (visible, alpha and scale not 0).
    bool hasVisibleArea() const;

    // For changes of what is drawn that no tree sees (the scale text is laid
    // out at, a filter's parameters): every stage draws its next frame.
    static void setRequiresRedrawEverywhere();
    // How often that was asked; a stage compares it with what it drew.
    static uint64_t redrawsEverywhere();

    // Tween properties: "x", "y", "alpha", "scaleX", "scaleY", "rotation",
    // "width", "height", "pivotX", "pivotY", "skewX", "skewY". Subclasses add
    // theirs and fall back to these.
    bool getTweenProperty(std::string_view name, double& value) const override;
    bool setTweenProperty(std::string_view name, double value) override;

protected:
    EventDispatcher* bubbleParent() const override;
    // Keeps `enterFrameListeners` of this object and its ancestors.
    void listeningChanged(const std::string& type, bool listening) final;

    // Subclasses call this when what they draw changes other than through the
    // setters above (a new texture, colour, size or geometry), so flattened
    // ancestors record again and the stage draws its next frame (a frame in
    // which nothing called it is not drawn again). Required when a subclass
    // replaces a texture it draws: a recording must never draw a texture that
    // is gone.
    void setRequiresRedraw();
    // The bounds of a local rectangle in `targetSpace`.
    Rectangle localRectBounds(const Rectangle& local, const DisplayObject* targetSpace) const;

private:
    friend class DisplayObjectContainer;
    friend class Stage;
    friend class TouchProcessor;
    struct FlattenCache;

    void setParent(DisplayObjectContainer* parent) { _parent = parent; }
    void ancestorsRequireRedraw();
    // Adds `delta` to the enter-frame count of this object and every ancestor.
    void addEnterFrameListeners(int delta);
    // The stage drawing this object as the root of its tree (the stage itself
    // or one of its overlays), told that its picture changed.
    static void rootChanged(DisplayObject& root);
    void replayFlattened(RenderSupport& support, const RenderState& state);

    double _x = 0, _y = 0;
    double _pivotX = 0, _pivotY = 0;
    double _scaleX = 1, _scaleY = 1;
    double _rotation = 0;
    double _skewX = 0, _skewY = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    bool _disposed = false;
    std::string _name;
    DisplayObjectContainer* _parent = nullptr;
    // Kept by `listeningChanged` and by the container's funnels, which add and
    // take off a child's count as it joins and leaves.
    int _enterFrameListeners = 0;
    Stage* _overlayOf = nullptr;  // set while the object is an overlay of that stage
    std::shared_ptr<FlattenCache> _flattenCache;
    std::shared_ptr<DisplayObjectFilter> _filter;
    // Ends the bubbling of the next event dispatched through this object here
    // (used once by touch dispatch so that a container reached by two touched
    // children gets one touch event).
    mutable bool _stopBubbleOnce = false;
    // Set by the constructors of containers and of the stage.
    bool _isContainer = false;
    bool _isStage = false;
};

}  // namespace rt
