#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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
//
// Without a cell size every `show` looks at every item, so items may move
// freely (the marching armies). With one, the items are filed by the square
// cell of that size they stand in when added, and a `show` looks only at the
// cells the area touches and at the items it showed last: its cost follows
// what is on view, not how many items the map holds. An item that moves is
// told with `moved`, which files it by its new place.
class InViewChildren {
public:
    // A cell size that suits the country map's layers: a view of 1136 x 640
    // touches a few dozen cells of four tiles across.
    static constexpr double MAP_CELL = 512;

    explicit InViewChildren(rt::DisplayObjectContainer& layer, double cellSize = 0);
    InViewChildren(const InViewChildren&) = delete;
    InViewChildren& operator=(const InViewChildren&) = delete;

    // The item goes on the layer at once when it stands in the area shown
    // last, or when no area has been shown yet.
    void add(const rt::DisplayObjectPtr& item);
    // Out of the set, and off the layer when it is on it.
    void remove(const rt::DisplayObject* item);
    // The item stands elsewhere now: it is filed by its new place and goes
    // on or off the layer by the area shown last (announced as by a `show`).
    void moved(const rt::DisplayObject* item);
    void clear();
    // Forgets every item: those on the layer stay there (for a layer's disposal, which handles its children).
    void forget();
    // Puts on the layer the items standing in `area` (their position in the
    // layer), and takes the others off.
    void show(const rt::Rectangle& area);
    // Called for each item as it goes on the layer, so that what was left
    // stale while it was off view can be brought up to date, and as it goes
    // off view (not when it is removed or cleared), so that what only matters
    // on view (a clip playing) can stop.
    using ItemHandler = std::function<void(const rt::DisplayObjectPtr&)>;
    void onEnter(ItemHandler handler) { _onEnter = std::move(handler); }
    void onLeave(ItemHandler handler) { _onLeave = std::move(handler); }

    bool holds(const rt::DisplayObject* item) const { return _index.count(item) != 0; }
    size_t size() const { return _index.size(); }
    // The items on the layer after the last `show` (and those added since in view).
    const std::vector<rt::DisplayObjectPtr>& shown() const { return _shown; }
    // How many items the last `show` looked at: what a frame costs.
    size_t visitedLastShow() const { return _visited; }

private:
    using CellKey = uint64_t;
    struct Entry {
        CellKey cell = 0;
        size_t slot = 0;      // in its cell's list, or in `_all` without cells
        uint32_t seen = 0;    // the `show` that last found it in view
        bool listed = false;  // in `_shown`
    };

    bool inside(const rt::DisplayObject& item) const;
    CellKey cellOf(double x, double y) const;
    std::vector<rt::DisplayObjectPtr>& listOf(const Entry& entry);
    // Into its cell's list and the index, or out of them; the layer is left as it is.
    Entry& file(const rt::DisplayObjectPtr& item);
    rt::DisplayObjectPtr unfile(const rt::DisplayObject* item);
    void putOn(const rt::DisplayObjectPtr& item, Entry& entry);
    void visit(const rt::DisplayObjectPtr& item);
    void takeOff(const rt::DisplayObjectPtr& item);

    rt::DisplayObjectContainer& _layer;
    const double _cellSize;
    std::vector<rt::DisplayObjectPtr> _all;  // without cells
    std::unordered_map<CellKey, std::vector<rt::DisplayObjectPtr>> _cells;
    std::unordered_map<const rt::DisplayObject*, Entry> _index;
    std::vector<rt::DisplayObjectPtr> _shown;
    std::optional<rt::Rectangle> _area;
    ItemHandler _onEnter;
    ItemHandler _onLeave;
    uint32_t _generation = 0;
    size_t _visited = 0;
};

}  // namespace engine
