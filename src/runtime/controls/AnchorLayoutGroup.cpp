/*
 * Places and sizes children from per-child anchor data, in a draw pass that validates the
 * children, measures the group where it has no explicit size, orders siblings by their anchors and
 * then lays them out. Adding or removing a child or setting its data only invalidates the group,
 * so the work happens in the next draw. Each draw also records the children's sizes, and render
 * compares against them to notice a child that has since changed size.
 */
#include "runtime/controls/AnchorLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

namespace rt {

namespace {

// A control settles its size when validated, so this runs before a child's width, height or bounds
// are read; other display objects need nothing.
void validateIfControl(DisplayObject& object) {
    if (auto* control = dynamic_cast<Control*>(&object)) control->validate();
}

}  // namespace

AnchorLayoutGroup::AnchorLayoutGroup() = default;
AnchorLayoutGroup::~AnchorLayoutGroup() = default;

bool AnchorLayoutGroup::isChild(const DisplayObject* object) const {
    return object && object->parent() == this;
}

void AnchorLayoutGroup::setLayoutData(const DisplayObject* child, const AnchorLayoutData& data) {
    // The child must already be attached: the templated addChild therefore adds first and sets the
    // data second.
    if (!isChild(child))
        throw std::invalid_argument("AnchorLayoutGroup: layout data for an object that is not a child");
    _data[child] = data;
    invalidate();
}

const AnchorLayoutData* AnchorLayoutGroup::layoutData(const DisplayObject* child) const {
    auto it = _data.find(child);
    return it == _data.end() ? nullptr : &it->second;
}

void AnchorLayoutGroup::addChildAt(DisplayObjectPtr child, int index) {
    Control::addChildAt(std::move(child), index);
    invalidate();
}

DisplayObjectPtr AnchorLayoutGroup::removeChildAt(int index, bool dispose) {
    DisplayObjectPtr child = Control::removeChildAt(index, dispose);
    // The maps are keyed by raw pointer, so an entry must go once the child has left, or a later
    // object at the same address would inherit it.
    if (child && child->parent() != this) {
        _data.erase(child.get());
        _laidOutSizes.erase(child.get());
    }
    invalidate();
    return child;
}

// The extent the group needs along one axis for this child: margin before, size, margin after,
// with an anchor's own requirement added to its margin. With A at left 10 and 100 wide, A needs
// 110; B, 50 wide with left 5 anchored to A, needs 5 + 110 + 50 = 165.
double AnchorLayoutGroup::required(const DisplayObject* child, bool vertical, int depth) const {
    // A chain without a cycle cannot be deeper than the number of children, so passing that depth
    // ends a recursion that would never return.
    if (depth > numChildren()) throw std::logic_error("AnchorLayoutGroup: anchors form a cycle");
    Rectangle bounds = child->getBounds(this);
    const AnchorLayoutData* data = layoutData(child);
    if (!data) return std::max(0.0, vertical ? bounds.bottom() : bounds.right());
    auto anchored = [&](const std::optional<double>& margin, const DisplayObject* anchor) {
        if (!margin) return 0.0;
        return *margin + (isChild(anchor) ? required(anchor, vertical, depth + 1) : 0.0);
    };
    double size = vertical ? bounds.height : bounds.width;
    double before = vertical ? anchored(data->top, data->topAnchorDisplayObject)
                             : anchored(data->left, data->leftAnchorDisplayObject);
    double after = vertical ? anchored(data->bottom, data->bottomAnchorDisplayObject)
                            : anchored(data->right, data->rightAnchorDisplayObject);
    const std::optional<double>& centre = vertical ? data->verticalCenter : data->horizontalCenter;
    // The centre counts only when neither margin of the axis is set. The offset is needed on both
    // sides: a child 100 wide at offset 10 needs 120, where it starts at (120 - 100) / 2 + 10 = 20
    // and ends exactly at 120.
    if (!(vertical ? data->top || data->bottom : data->left || data->right) && centre)
        before = after = std::abs(*centre);
    return std::max(0.0, before + size + after);
}

void AnchorLayoutGroup::layoutChild(DisplayObject& child, const AnchorLayoutData& data, double width,
                                    double height) {
    // Horizontal comes first: a new width may change a control's height, and the vertical pass
    // must read the settled one.
    for (bool vertical : {false, true}) {
        double size = vertical ? height : width;
        const std::optional<double>& percent = vertical ? data.percentHeight : data.percentWidth;
        const std::optional<double>& nearMargin = vertical ? data.top : data.left;
        const std::optional<double>& farMargin = vertical ? data.bottom : data.right;
        const DisplayObject* nearAnchor =
            vertical ? data.topAnchorDisplayObject : data.leftAnchorDisplayObject;
        const DisplayObject* farAnchor =
            vertical ? data.bottomAnchorDisplayObject : data.rightAnchorDisplayObject;
        const std::optional<double>& centre = vertical ? data.verticalCenter : data.horizontalCenter;
        auto resize = [&](double value) {
            value = std::max(0.0, value);
            if (vertical)
                child.setHeight(value);
            else
                child.setWidth(value);
            validateIfControl(child);
        };

        // The percentage is applied before the margins, so two margins on the same axis override
        // it.
        if (percent && std::isfinite(*percent)) resize(size * *percent / 100);
        std::optional<double> near, far;
        if (nearMargin) {
            double edge = 0;
            if (isChild(nearAnchor)) {
                Rectangle b = nearAnchor->getBounds(this);
                edge = vertical ? b.bottom() : b.right();
            }
            near = edge + *nearMargin;
        }
        if (farMargin) {
            double edge = size;
            if (isChild(farAnchor)) {
                Rectangle b = farAnchor->getBounds(this);
                edge = vertical ? b.y : b.x;
            }
            far = edge - *farMargin;
        }
        // In a group 400 wide, left 10 and right 30 give near 10 and far 370, so the child becomes
        // 360 wide. Edges that cross give a negative size, which resize clamps to zero.
        if (near && far) resize(*far - *near);

        // Read after the resizing above, since the far and centred positions depend on the final
        // extent: 100 wide with far 370 starts at 270. When several are set, near wins over far,
        // and far over centre.
        Rectangle b = child.getBounds(this);
        double extent = vertical ? b.height : b.width;
        // Bounds and position differ by the pivot: place the bounds.
        double offset = vertical ? child.y() - b.y : child.x() - b.x;
        std::optional<double> start;
        if (near)
            start = *near;
        else if (far)
            start = *far - extent;
        else if (centre && std::isfinite(*centre))
            start = (size - extent) / 2 + *centre;
        // Without a margin or a centre on this axis the child keeps its position there, though a
        // percentage may have resized it.
        if (!start) continue;
        if (vertical)
            child.setY(*start + offset);
        else
            child.setX(*start + offset);
    }
}

void AnchorLayoutGroup::draw() {
    // A copy of the list, whose shared pointers keep the children alive throughout the layout.
    std::vector<DisplayObjectPtr> kids = children();
    for (const DisplayObjectPtr& child : kids) validateIfControl(*child);

    double width = explicitWidth(), height = explicitHeight();
    // Zero or less means no explicit size; each axis is decided on its own, so a fixed width can
    // go with a measured height.
    if (width <= 0 || height <= 0) {
        double w = 0, h = 0;
        for (const DisplayObjectPtr& child : kids) {
            w = std::max(w, required(child.get(), false, 0));
            h = std::max(h, required(child.get(), true, 0));
        }
        if (width <= 0) width = w;
        if (height <= 0) height = h;
    }

    // Siblings used as anchors first.
    std::vector<DisplayObject*> order;
    std::map<const DisplayObject*, int> state;  // 1 visiting, 2 done
    // Depth-first: a child enters the order only after its anchors, so layoutChild reads their
    // final bounds. Meeting a child still marked 1 means its anchors lead back to it. This check
    // also covers groups with explicit sizes, where required never runs.
    std::function<void(DisplayObject*)> visit = [&](DisplayObject* child) {
        int& mark = state[child];
        if (mark == 2) return;
        if (mark == 1) throw std::logic_error("AnchorLayoutGroup: anchors form a cycle");
        mark = 1;
        if (const AnchorLayoutData* data = layoutData(child)) {
            for (const DisplayObject* anchor :
                 {data->topAnchorDisplayObject, data->rightAnchorDisplayObject,
                  data->bottomAnchorDisplayObject, data->leftAnchorDisplayObject})
                if (isChild(anchor)) visit(const_cast<DisplayObject*>(anchor));
        }
        state[child] = 2;
        order.push_back(child);
    };
    for (const DisplayObjectPtr& child : kids) visit(child.get());

    for (DisplayObject* child : order)
        if (const AnchorLayoutData* data = layoutData(child)) layoutChild(*child, *data, width, height);

    // Rebuilt from scratch for all children, including those without layout data, because their
    // sizes count in the measurement too.
    _laidOutSizes.clear();
    for (const DisplayObjectPtr& child : kids)
        _laidOutSizes[child.get()] = Point{child->width(), child->height()};
    setActualSize(width, height);
}

void AnchorLayoutGroup::render(RenderSupport& support, const RenderState& state) {
    for (const DisplayObjectPtr& child : children()) {
        validateIfControl(*child);
        auto it = _laidOutSizes.find(child.get());
        // A child with no recorded size counts as changed; one difference is enough, as a draw
        // lays out the whole group.
        if (it == _laidOutSizes.end() || it->second != Point{child->width(), child->height()}) {
            invalidate();
            break;
        }
    }
    Control::render(support, state);
}

void AnchorLayoutGroup::dispose() {
    _data.clear();
    _laidOutSizes.clear();
    Control::dispose();
}

}  // namespace rt
