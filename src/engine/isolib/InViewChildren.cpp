#include "engine/isolib/InViewChildren.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Cells are addressed by two signed 32-bit numbers packed into one key; a map
// is far smaller than that, and a place beyond it is clamped to the edge cell.
int32_t cellIndex(double at, double size) {
    const double n = std::floor(at / size);
    if (!(n > -2e9)) return -2'000'000'000;
    if (!(n < 2e9)) return 2'000'000'000;
    return int32_t(n);
}
uint64_t pack(int32_t cx, int32_t cy) {
    return (uint64_t(uint32_t(cx)) << 32) | uint32_t(cy);
}
}  // namespace

InViewChildren::InViewChildren(rt::DisplayObjectContainer& layer, double cellSize)
    : _layer(layer), _cellSize(cellSize > 0 ? cellSize : 0) {}

bool InViewChildren::inside(const rt::DisplayObject& item) const {
    return !_area || _area->contains(item.x(), item.y());
}

InViewChildren::CellKey InViewChildren::cellOf(double x, double y) const {
    return pack(cellIndex(x, _cellSize), cellIndex(y, _cellSize));
}

std::vector<rt::DisplayObjectPtr>& InViewChildren::listOf(const Entry& entry) {
    return _cellSize > 0 ? _cells[entry.cell] : _all;
}

void InViewChildren::putOn(const rt::DisplayObjectPtr& item, Entry& entry) {
    entry.seen = _generation;
    if (!entry.listed) {
        entry.listed = true;
        _shown.push_back(item);
    }
    if (item->parent() != &_layer) {
        _layer.addChild(item);
        if (_onEnter) _onEnter(item);
    }
}

InViewChildren::Entry& InViewChildren::file(const rt::DisplayObjectPtr& item) {
    Entry entry;
    if (_cellSize > 0) entry.cell = cellOf(item->x(), item->y());
    std::vector<rt::DisplayObjectPtr>& list = listOf(entry);
    entry.slot = list.size();
    list.push_back(item);
    return _index[item.get()] = entry;
}

rt::DisplayObjectPtr InViewChildren::unfile(const rt::DisplayObject* item) {
    auto found = _index.find(item);
    if (found == _index.end()) return nullptr;
    const Entry entry = found->second;
    _index.erase(found);
    std::vector<rt::DisplayObjectPtr>& list = listOf(entry);
    rt::DisplayObjectPtr gone = std::move(list[entry.slot]);
    // The last item fills the gap: the order of a list is not the drawing order.
    if (entry.slot + 1 != list.size()) {
        list[entry.slot] = std::move(list.back());
        _index[list[entry.slot].get()].slot = entry.slot;
    }
    list.pop_back();
    if (list.empty() && _cellSize > 0) _cells.erase(entry.cell);
    if (entry.listed) {
        auto at = std::find(_shown.begin(), _shown.end(), gone);
        if (at != _shown.end()) _shown.erase(at);
    }
    return gone;
}

void InViewChildren::add(const rt::DisplayObjectPtr& item) {
    if (!item || holds(item.get())) return;
    Entry& held = file(item);
    if (inside(*item)) putOn(item, held);
}

void InViewChildren::remove(const rt::DisplayObject* item) {
    rt::DisplayObjectPtr gone = unfile(item);
    if (gone && gone->parent() == &_layer) _layer.removeChild(gone.get());
}

void InViewChildren::moved(const rt::DisplayObject* item) {
    auto found = _index.find(item);
    if (found == _index.end()) return;
    Entry* entry = &found->second;
    rt::DisplayObjectPtr held = listOf(*entry)[entry->slot];
    // Filed by its new cell while it stays where it is on the layer, so that it comes or goes once.
    if (_cellSize > 0 && cellOf(item->x(), item->y()) != entry->cell) {
        unfile(item);
        entry = &file(held);
    }
    if (inside(*held))
        putOn(held, *entry);
    else
        takeOff(held);
}

void InViewChildren::takeOff(const rt::DisplayObjectPtr& item) {
    if (item->parent() != &_layer) return;
    _layer.removeChild(item.get());
    if (_onLeave) _onLeave(item);
}

void InViewChildren::clear() {
    auto takeOff = [this](const std::vector<rt::DisplayObjectPtr>& list) {
        for (const rt::DisplayObjectPtr& item : list)
            if (item->parent() == &_layer) _layer.removeChild(item.get());
    };
    takeOff(_all);
    for (const auto& [key, list] : _cells) takeOff(list);
    forget();
}

void InViewChildren::forget() {
    _all.clear();
    _cells.clear();
    _index.clear();
    _shown.clear();
}

void InViewChildren::visit(const rt::DisplayObjectPtr& item) {
    ++_visited;
    auto found = _index.find(item.get());
    if (found == _index.end()) return;
    if (inside(*item)) putOn(item, found->second);
}

void InViewChildren::show(const rt::Rectangle& area) {
    _area = area;
    ++_generation;
    _visited = 0;
    std::vector<rt::DisplayObjectPtr> before;
    before.swap(_shown);
    for (const rt::DisplayObjectPtr& item : before)
        if (auto found = _index.find(item.get()); found != _index.end()) found->second.listed = false;
    // By index, each item held, the list looked up again: the stage events of
    // a move may run code that changes the set.
    if (_cellSize > 0) {
        const int32_t x0 = cellIndex(area.x, _cellSize), x1 = cellIndex(area.x + area.width, _cellSize);
        const int32_t y0 = cellIndex(area.y, _cellSize), y1 = cellIndex(area.y + area.height, _cellSize);
        std::vector<CellKey> keys;
        const uint64_t span = (uint64_t(int64_t(x1) - x0) + 1) * (uint64_t(int64_t(y1) - y0) + 1);
        if (span > _cells.size()) {
            // An area wider than the cells held (far zoomed out): the held cells are fewer to look at.
            for (const auto& [key, list] : _cells) {
                const auto cx = int32_t(uint32_t(key >> 32)), cy = int32_t(uint32_t(key));
                if (cx >= x0 && cx <= x1 && cy >= y0 && cy <= y1) keys.push_back(key);
            }
        } else {
            for (int64_t cx = x0; cx <= x1; ++cx)
                for (int64_t cy = y0; cy <= y1; ++cy) keys.push_back(pack(int32_t(cx), int32_t(cy)));
        }
        for (const CellKey key : keys)
            for (size_t i = 0;; ++i) {
                auto cell = _cells.find(key);
                if (cell == _cells.end() || i >= cell->second.size()) break;
                visit(rt::DisplayObjectPtr(cell->second[i]));
            }
    } else {
        for (size_t i = 0; i < _all.size(); ++i) visit(rt::DisplayObjectPtr(_all[i]));
    }
    // What was on view and was not found in it again goes off the layer.
    for (const rt::DisplayObjectPtr& item : before) {
        auto found = _index.find(item.get());
        if (found == _index.end() || found->second.seen == _generation) continue;
        takeOff(item);
    }
}

}  // namespace engine
