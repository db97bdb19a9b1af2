#include "engine/isolib/InViewChildren.h"

namespace engine {

bool InViewChildren::inside(const rt::DisplayObject& item) const {
    return !_area || _area->contains(item.x(), item.y());
}

void InViewChildren::add(const rt::DisplayObjectPtr& item) {
    if (!item || holds(item.get())) return;
    _index[item.get()] = _items.size();
    _items.push_back(item);
    if (inside(*item) && item->parent() != &_layer) _layer.addChild(item);
}

void InViewChildren::remove(const rt::DisplayObject* item) {
    auto found = _index.find(item);
    if (found == _index.end()) return;
    const size_t at = found->second;
    _index.erase(found);
    rt::DisplayObjectPtr gone = std::move(_items[at]);
    // The last item fills the gap: the order of the set is not the drawing order.
    if (at + 1 != _items.size()) {
        _items[at] = std::move(_items.back());
        _index[_items[at].get()] = at;
    }
    _items.pop_back();
    if (gone->parent() == &_layer) _layer.removeChild(gone.get());
}

void InViewChildren::clear() {
    for (const rt::DisplayObjectPtr& item : _items)
        if (item->parent() == &_layer) _layer.removeChild(item.get());
    _items.clear();
    _index.clear();
}

void InViewChildren::forget() {
    _items.clear();
    _index.clear();
}

void InViewChildren::show(const rt::Rectangle& area) {
    _area = area;
    // By index, each item held: the stage events of a move may run code that changes the set.
    for (size_t i = 0; i < _items.size(); ++i) {
        const rt::DisplayObjectPtr item = _items[i];
        const bool on = item->parent() == &_layer;
        if (inside(*item)) {
            if (!on) _layer.addChild(item);
        } else if (on) {
            _layer.removeChild(item.get());
        }
    }
}

}  // namespace engine
