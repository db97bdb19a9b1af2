#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

// A display object with children, drawn bottom (index 0) to top.
//
// Every addition goes through `addChildAt` and every removal through
// `removeChildAt`; subclasses that keep their children elsewhere (a scroll
// container's view port) override the virtual operations and forward them.
// Adding a child that has a parent moves it. Adding an object to itself or to
// one of its descendants throws.
//
// Events: "added" (bubbling) after a child joined, "removed" (bubbling) before
// it leaves; "addedToStage" / "removedFromStage" reach every node of the
// subtree that joins or leaves the stage. Listeners may change the tree while
// these run; drawing, hit tests and broadcasts work on snapshots.
class DisplayObjectContainer : public DisplayObject {
public:
    using Comparator = std::function<bool(const DisplayObject& a, const DisplayObject& b)>;

    ~DisplayObjectContainer() override;

    // Adds on top; returns the child as given.
    template <typename T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        static_assert(std::is_base_of_v<DisplayObject, T>, "only display objects are children");
        addChildAt(child, numChildren());
        return child;
    }
    // `index` from 0 to numChildren(); throws std::out_of_range otherwise.
    virtual void addChildAt(DisplayObjectPtr child, int index);

    // Returns the child, or nullptr when it is not a child of this container.
    DisplayObjectPtr removeChild(const DisplayObject* child, bool dispose = false);
    // Throws std::out_of_range for an invalid index.
    virtual DisplayObjectPtr removeChildAt(int index, bool dispose = false);
    // Removes the children from `beginIndex` to `endIndex` inclusive (-1: to the last).
    void removeChildren(int beginIndex = 0, int endIndex = -1, bool dispose = false);

    virtual int numChildren() const { return static_cast<int>(_children.size()); }
    // A negative index counts from the end; throws std::out_of_range when outside.
    virtual DisplayObjectPtr getChildAt(int index) const;
    // -1 when `child` is not a child of this container.
    virtual int getChildIndex(const DisplayObject* child) const;
    virtual void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    virtual void swapChildrenAt(int indexA, int indexB);
    // The first direct child of that name, or nullptr.
    virtual DisplayObjectPtr getChildByName(std::string_view name) const;
    // Whether `object` is this container or one of its descendants.
    bool contains(const DisplayObject* object) const;
    // Stable sort by a strict "less" comparator.
    virtual void sortChildren(const Comparator& less);

    // The children as they are now (a copy, safe to iterate while changing the tree).
    std::vector<DisplayObjectPtr> children() const { return _children; }

    // Clips drawing and hit testing of the children to a rectangle in local
    // coordinates; nullopt: no clipping.
    const std::optional<Rectangle>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<Rectangle> rect);

    // Dispatches a non-bubbling event to this container and every descendant
    // that listens for it (a snapshot taken first; nodes that have left the
    // subtree meanwhile are skipped). Throws std::invalid_argument for a
    // bubbling event.
    void broadcastEvent(Event& event);
    void broadcastEventWith(const std::string& type, std::any data = {});

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const Point& localPoint) override;
    void render(RenderSupport& support, const RenderState& state) override;
    // Disposes every child and drops them.
    void dispose() override;

protected:
    DisplayObjectContainer();

private:
    friend class DisplayObject;
    static void collectListening(const DisplayObjectPtr& node, const std::string& type,
                                 std::vector<DisplayObjectPtr>& out);
    static void collectEnterFrameListening(const DisplayObjectPtr& node, std::vector<DisplayObjectPtr>& out);
    void broadcastWithin(const DisplayObject& subtree, Event& event, bool onStageOnly);
    // Every change of `_children` calls this first.
    void childrenWillChange();

    std::vector<DisplayObjectPtr> _children;
    std::optional<Rectangle> _clipRect;
    // Drawing visits the children as they were when it began without copying
    // them each frame: a change made while they are drawn first keeps the
    // list as it was, and drawing goes on through that.
    bool _drawingChildren = false;
    bool _drawnListKept = false;
    std::vector<DisplayObjectPtr> _drawnList;
};

}  // namespace rt
