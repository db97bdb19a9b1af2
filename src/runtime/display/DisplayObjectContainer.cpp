#include "runtime/display/DisplayObjectContainer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "runtime/display/DisplayEvents.h"
#include "runtime/display/EnterFrameEvent.h"
#include "runtime/display/Stage.h"

namespace rt {

namespace {

[[noreturn]] void invalidIndex() {
    throw std::out_of_range("Invalid child index");
}

}  // namespace

DisplayObjectContainer::DisplayObjectContainer() {
    _isContainer = true;
}

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children held elsewhere must not point at a container that is gone.
    for (auto& child : _children) child->setParent(nullptr);
}

// --- the two funnels ----------------------------------------------------------

void DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
    if (!child) throw std::invalid_argument("Child cannot be null");
    if (index < 0 || index > numChildren()) invalidIndex();
    if (child->_isStage) throw std::invalid_argument("A stage cannot be added as a child");
    for (const DisplayObject* o = this; o; o = o->_parent)
        if (o == child.get())
            throw std::invalid_argument(
                "An object cannot be added as a child to itself or one of its children (or children's "
                "children, "
                "etc.)");

    if (child->_parent == this) {
        // Already ours: only the order changes (to the top for addChild).
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return;
    }
    child->removeFromParent();
    // A "removed" listener may have changed this container or re-parented the child.
    if (child->_parent) throw std::logic_error("A child was re-parented while it was being moved");
    index = std::min(index, numChildren());
    childrenWillChange();
    _children.insert(_children.begin() + index, child);
    child->setParent(this);
    if (child->_enterFrameListeners) addEnterFrameListeners(child->_enterFrameListeners);
    setRequiresRedraw();

    child->dispatchEventWith(DisplayEvents::ADDED, true);
    if (child->_parent == this && stage()) {
        Event event(DisplayEvents::ADDED_TO_STAGE);
        broadcastWithin(*child, event, true);
    }
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) invalidIndex();
    DisplayObjectPtr child = _children[static_cast<size_t>(index)];

    child->dispatchEventWith(DisplayEvents::REMOVED, true);
    if (child->_parent == this && stage()) {
        Event event(DisplayEvents::REMOVED_FROM_STAGE);
        broadcastWithin(*child, event, true);
    }
    // Listeners may have moved the child already; then only that move counts.
    if (child->_parent == this) {
        auto it = std::find(_children.begin(), _children.end(), child);
        if (it != _children.end()) {
            childrenWillChange();
            _children.erase(it);
            if (child->_enterFrameListeners) addEnterFrameListeners(-child->_enterFrameListeners);
        }
        child->setParent(nullptr);
        setRequiresRedraw();
    }
    if (dispose && !child->_parent) child->dispose();
    return child;
}

// --- the rest goes through them ------------------------------------------------

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObject* child, bool dispose) {
    int index = getChildIndex(child);
    if (index < 0) return nullptr;
    return removeChildAt(index, dispose);
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex, bool dispose) {
    if (beginIndex < 0) invalidIndex();
    if (endIndex < 0 || endIndex >= numChildren()) endIndex = numChildren() - 1;
    // Listeners may remove children too; stop when nothing is left in the range.
    for (int i = beginIndex; i <= endIndex && beginIndex < numChildren(); ++i)
        removeChildAt(beginIndex, dispose);
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
    int n = numChildren();
    if (index < 0) index += n;
    if (index < 0 || index >= n) invalidIndex();
    return _children[static_cast<size_t>(index)];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < _children.size(); ++i)
        if (_children[i].get() == child) return static_cast<int>(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    int old = getChildIndex(child);
    if (old < 0) throw std::invalid_argument("Not a child of this container");
    if (index < 0 || index >= numChildren()) invalidIndex();
    if (old == index) return;
    childrenWillChange();
    DisplayObjectPtr keep = _children[static_cast<size_t>(old)];
    _children.erase(_children.begin() + old);
    _children.insert(_children.begin() + index, std::move(keep));
    setRequiresRedraw();
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0) throw std::invalid_argument("Not a child of this container");
    swapChildrenAt(ia, ib);
}

void DisplayObjectContainer::swapChildrenAt(int indexA, int indexB) {
    int n = numChildren();
    if (indexA < 0 || indexA >= n || indexB < 0 || indexB >= n) invalidIndex();
    childrenWillChange();
    std::swap(_children[static_cast<size_t>(indexA)], _children[static_cast<size_t>(indexB)]);
    setRequiresRedraw();
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& child : _children)
        if (child->name() == name) return child;
    return nullptr;
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == this) return true;
    return false;
}

void DisplayObjectContainer::sortChildren(const Comparator& less) {
    if (!less) throw std::invalid_argument("sortChildren needs a comparator");
    childrenWillChange();
    std::stable_sort(_children.begin(), _children.end(),
                     [&](const DisplayObjectPtr& a, const DisplayObjectPtr& b) { return less(*a, *b); });
    setRequiresRedraw();
}

void DisplayObjectContainer::setClipRect(std::optional<Rectangle> rect) {
    _clipRect = rect;
    setRequiresRedraw();
}

// --- broadcasting ---------------------------------------------------------------

void DisplayObjectContainer::broadcastEvent(Event& event) {
    broadcastWithin(*this, event, false);
}

void DisplayObjectContainer::broadcastEventWith(const std::string& type, std::any data) {
    Event event(type, false, std::move(data));
    broadcastEvent(event);
}

// Pre-order: a node before its children, children bottom to top.
void DisplayObjectContainer::collectListening(const DisplayObjectPtr& node, const std::string& type,
                                              std::vector<DisplayObjectPtr>& out) {
    if (node->hasEventListener(type)) out.push_back(node);
    if (node->_isContainer)
        for (const auto& child : static_cast<DisplayObjectContainer&>(*node)._children)
            collectListening(child, type, out);
}

// As above for "enterFrame", visiting only subtrees that hold a listener.
void DisplayObjectContainer::collectEnterFrameListening(const DisplayObjectPtr& node,
                                                        std::vector<DisplayObjectPtr>& out) {
    int below = node->_enterFrameListeners;
    if (below == 0) return;
    if (node->hasEventListener(EnterFrameEvent::ENTER_FRAME)) {
        out.push_back(node);
        --below;
    }
    if (!node->_isContainer) return;
    // A layer of many children with one listener low down stops looking once it is found.
    for (const auto& child : static_cast<DisplayObjectContainer&>(*node)._children) {
        if (below == 0) break;
        if (child->_enterFrameListeners == 0) continue;
        below -= child->_enterFrameListeners;
        collectEnterFrameListening(child, out);
    }
}

// Dispatches to a snapshot of the listening nodes of `subtree`; a node is
// skipped when an earlier listener took it out of the subtree (or, for the
// stage events, off the stage): it got its own events from that move.
void DisplayObjectContainer::broadcastWithin(const DisplayObject& subtree, Event& event, bool onStageOnly) {
    if (event.bubbles()) throw std::invalid_argument("Broadcast of bubbling events is prohibited");
    std::vector<DisplayObjectPtr> targets;
    DisplayObject& root = const_cast<DisplayObject&>(subtree);
    DisplayObjectPtr rootPtr = root.weak_from_this().lock();
    // Every frame: most of the tree listens to no enter-frame and is not visited.
    const bool enterFrame = event.type() == EnterFrameEvent::ENTER_FRAME;
    auto collect = [&](const DisplayObjectPtr& node) {
        if (enterFrame)
            collectEnterFrameListening(node, targets);
        else
            collectListening(node, event.type(), targets);
    };
    if (rootPtr) {
        collect(rootPtr);
    } else {
        // A root not owned by a shared_ptr (allowed for a tree's top) is reached directly.
        if (root.hasEventListener(event.type())) root.dispatchEvent(event);
        if (root._isContainer)
            for (const auto& child : static_cast<DisplayObjectContainer&>(root)._children) collect(child);
    }
    auto inSubtree = [&](const DisplayObject* node) {
        for (const DisplayObject* o = node; o; o = o->parent())
            if (o == &subtree) return true;
        return false;
    };
    for (const auto& node : targets) {
        if (!inSubtree(node.get())) continue;
        if (onStageOnly && !node->stage()) continue;
        node->dispatchEvent(event);
    }
}

// --- geometry, hit tests, drawing -----------------------------------------------

Rectangle DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    if (_children.empty()) return localRectBounds({}, targetSpace);
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX;
    for (const auto& child : _children) {
        Rectangle b = child->getBounds(targetSpace);
        minX = std::min(minX, b.x);
        minY = std::min(minY, b.y);
        maxX = std::max(maxX, b.right());
        maxY = std::max(maxY, b.bottom());
    }
    Rectangle bounds{minX, minY, maxX - minX, maxY - minY};
    if (_clipRect) bounds = bounds.intersection(localRectBounds(*_clipRect, targetSpace));
    return bounds;
}

DisplayObject* DisplayObjectContainer::hitTest(const Point& localPoint) {
    if (!visible() || !touchable()) return nullptr;
    if (_clipRect && !_clipRect->contains(localPoint)) return nullptr;
    // A snapshot: an overridden hit test may change the tree.
    std::vector<DisplayObjectPtr> snapshot = _children;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const DisplayObjectPtr& child = *it;
        // Scaled to nothing, it has no area; and no point can be moved into its space.
        const Matrix transform = child->transformationMatrix();
        if (transform.determinant() == 0) continue;
        Point childPoint = transform.inverted().transform(localPoint);
        if (DisplayObject* hit = child->hitTest(childPoint)) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::render(RenderSupport& support, const RenderState& state) {
    bool clipped = _clipRect.has_value();
    if (clipped) {
        Rectangle global = state.matrix.transformBounds(*_clipRect);
        if (global.isEmpty()) return;
        support.pushClipRect(global);
    }
    if (_drawingChildren) {
        // Drawn again from inside its own drawing: that pass takes a copy of its own.
        std::vector<DisplayObjectPtr> snapshot = _children;
        for (const auto& child : snapshot) child->renderFromParent(support, state);
    } else {
        struct Drawing {
            DisplayObjectContainer& c;
            explicit Drawing(DisplayObjectContainer& container) : c(container) { c._drawingChildren = true; }
            ~Drawing() {
                c._drawingChildren = false;
                c._drawnListKept = false;
                c._drawnList.clear();
            }
        } drawing(*this);
        for (size_t i = 0;; ++i) {
            const std::vector<DisplayObjectPtr>& list = _drawnListKept ? _drawnList : _children;
            if (i >= list.size()) break;
            // The list holds the child while it draws: a change to the children
            // meanwhile keeps the list as it was first.
            DisplayObject* child = list[i].get();
            child->renderFromParent(support, state);
        }
    }
    if (clipped) support.popClipRect();
}

void DisplayObjectContainer::childrenWillChange() {
    if (!_drawingChildren || _drawnListKept) return;
    _drawnList = _children;
    _drawnListKept = true;
}

void DisplayObjectContainer::dispose() {
    if (isDisposed()) return;
    childrenWillChange();
    std::vector<DisplayObjectPtr> children = std::move(_children);
    _children.clear();
    int leaving = 0;
    for (const auto& child : children) leaving += child->_enterFrameListeners;
    if (leaving) addEnterFrameListeners(-leaving);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        (*it)->setParent(nullptr);
        (*it)->dispose();
    }
    DisplayObject::dispose();
}

}  // namespace rt
