#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_set>
#include <vector>

namespace game {

// Keys in order of first arrival, each once, with a hash index beside the
// list: asking whether a key is held, or adding one, costs no scan of the
// list, so a long list fills in linear time. Taking a key out still closes
// the gap in the list.
template <typename Key>
class OrderedKeys {
public:
    // Appends the key, or puts it first with `first`; false when it was held.
    bool add(const Key& key, bool first = false) {
        if (!_index.insert(key).second) return false;
        _keys.insert(first ? _keys.begin() : _keys.end(), key);
        return true;
    }
    bool contains(const Key& key) const { return _index.count(key) != 0; }
    // False when the key was not held.
    bool remove(const Key& key) {
        if (_index.erase(key) == 0) return false;
        _keys.erase(std::find(_keys.begin(), _keys.end(), key));
        return true;
    }
    // Takes out every key `drop` names, the others keeping their order.
    template <typename Drop>
    void removeIf(Drop drop) {
        auto kept =
            std::stable_partition(_keys.begin(), _keys.end(), [&](const Key& key) { return !drop(key); });
        for (auto it = kept; it != _keys.end(); ++it) _index.erase(*it);
        _keys.erase(kept, _keys.end());
    }
    // Reorders the keys in place (a stable sort by `before`).
    template <typename Before>
    void sort(Before before) {
        std::stable_sort(_keys.begin(), _keys.end(), before);
    }
    // Empties the list in place: a view holding `keys()` sees it empty.
    void clear() {
        _keys.clear();
        _index.clear();
    }

    // The live key list.
    const std::vector<Key>& keys() const { return _keys; }
    size_t size() const { return _keys.size(); }
    bool empty() const { return _keys.empty(); }

private:
    std::vector<Key> _keys;
    std::unordered_set<Key> _index;
};

}  // namespace game
