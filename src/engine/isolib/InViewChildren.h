#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/geom/Rectangle.h"

namespace engine {

// The items of a map layer, which may stand anywhere on a large map: only
// those inside the area on view are on the layer's display list, so that the
// others are neither sorted, visited by the frame events nor drawn. The
// items stay held here while they are off the list.
class InViewChildren {
public:
    explicit InViewChildren(rt::DisplayObjectContainer& layer) : _layer(layer) {}
    InViewChildren(const InViewChildren&) = delete;
    InViewChildren& operator=(const InViewChildren&) = delete;

    // The item goes on the layer at once when it stands in the area shown
    // last, or when no area has been shown yet.
    void add(const rt::DisplayObjectPtr& item);
    // Out of the set, and off the layer when it is on it.
    void remove(const rt::DisplayObject* item);
    void clear();
    // Forgets every item: those on the layer stay there (for a layer's disposal, which handles its children).
    void forget();
    // Puts on the layer the items standing in `area` (their position in the
    // layer), and takes the others off.
    void show(const rt::Rectangle& area);

    bool holds(const rt::DisplayObject* item) const { return _index.count(item) != 0; }
    size_t size() const { return _items.size(); }

private:
    bool inside(const rt::DisplayObject& item) const;

    rt::DisplayObjectContainer& _layer;
    std::vector<rt::DisplayObjectPtr> _items;
    std::unordered_map<const rt::DisplayObject*, size_t> _index;
    std::optional<rt::Rectangle> _area;
};

}  // namespace engine
