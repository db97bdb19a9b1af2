#pragma once

#include <map>
#include <memory>
#include <optional>

#include "runtime/controls/Control.h"

namespace rt {

// Where a child of an AnchorLayoutGroup stands: each edge at a distance from
// the group's edge (or from the facing edge of a sibling given as its
// anchor), or centred with an offset. A child anchored on both sides of an
// axis is stretched between them; a percentage sizes it against the group.
struct AnchorLayoutData {
    std::optional<double> top, right, bottom, left;
    std::optional<double> horizontalCenter, verticalCenter;
    std::optional<double> percentWidth, percentHeight;
    // Siblings the edges are measured from (their bottom, left, top and right
    // edge respectively); ignored when not a child of the same group.
    const DisplayObject* topAnchorDisplayObject = nullptr;
    const DisplayObject* rightAnchorDisplayObject = nullptr;
    const DisplayObject* bottomAnchorDisplayObject = nullptr;
    const DisplayObject* leftAnchorDisplayObject = nullptr;
};

// A container that lays out its children by anchors relative to its size.
// Without a size of its own it takes the smallest size in which every
// anchored child fits. Children without layout data are left where they are.
// Anchors to siblings are laid out after those siblings; anchors that form a
// cycle are a misuse and throw std::logic_error.
class AnchorLayoutGroup : public Control {
public:
    AnchorLayoutGroup();
    ~AnchorLayoutGroup() override;

    template <typename T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child, const AnchorLayoutData& data) {
        DisplayObjectContainer::addChild(child);
        setLayoutData(child.get(), data);
        return child;
    }
    using DisplayObjectContainer::addChild;
    // Throws std::invalid_argument when `child` is not a child of this group.
    void setLayoutData(const DisplayObject* child, const AnchorLayoutData& data);
    const AnchorLayoutData* layoutData(const DisplayObject* child) const;

    void addChildAt(DisplayObjectPtr child, int index) override;
    DisplayObjectPtr removeChildAt(int index, bool dispose = false) override;
    void render(RenderSupport& support, const RenderState& state) override;
    void dispose() override;

protected:
    void draw() override;

private:
    double required(const DisplayObject* child, bool vertical, int depth) const;
    void layoutChild(DisplayObject& child, const AnchorLayoutData& data, double width, double height);
    bool isChild(const DisplayObject* object) const;

    std::map<const DisplayObject*, AnchorLayoutData> _data;
    // The children's sizes after the last layout: a child that changed size lays the group out again.
    std::map<const DisplayObject*, Point> _laidOutSizes;
};

}  // namespace rt
