#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace game {

// The shape most stores share: records under a key (a hash index, so that
// filing costs no scan of the list), the keys in order of first arrival. Filing a record under a key already
// held replaces the record and keeps the key's place. Records are shared, so that a reader that refills a
// held record in place and a view that keeps one see the same object.
template <typename Key, typename Vo>
class KeyedList {
public:
    using Ptr = std::shared_ptr<Vo>;

    // Files `vo` under `key`; a new key is appended, or put first with `first`.
    // True when the key was new.
    bool put(const Key& key, Ptr vo, bool first = false) {
        auto [it, added] = _records.insert_or_assign(key, std::move(vo));
        (void)it;
        if (added) _keys.insert(first ? _keys.begin() : _keys.end(), key);
        return added;
    }
    // Files `vo` under `key`; a new key goes to that place of the key list (the end beyond it).
    // True when the key was new.
    bool putAt(const Key& key, Ptr vo, size_t position) {
        auto [it, added] = _records.insert_or_assign(key, std::move(vo));
        (void)it;
        if (added) _keys.insert(_keys.begin() + std::ptrdiff_t(std::min(position, _keys.size())), key);
        return added;
    }
    // The place of `key` in the key list, or the list's size when it is not held.
    size_t indexOf(const Key& key) const {
        return size_t(std::find(_keys.begin(), _keys.end(), key) - _keys.begin());
    }
    // The record under `key`, or null.
    Ptr get(const Key& key) const {
        auto it = _records.find(key);
        return it == _records.end() ? nullptr : it->second;
    }
    // The record at that place of the key list, or null outside it.
    Ptr at(size_t position) const { return position < _keys.size() ? get(_keys[position]) : nullptr; }
    bool contains(const Key& key) const { return _records.count(key) != 0; }
    // Takes the key out and drops its record; false when it was not held.
    bool remove(const Key& key) {
        if (_records.erase(key) == 0) return false;
        _keys.erase(std::find(_keys.begin(), _keys.end(), key));
        return true;
    }
    // Empties the list in place: a view holding `keys()` sees it empty.
    void clear() {
        _keys.clear();
        _records.clear();
    }

    // The live key list.
    const std::vector<Key>& keys() const { return _keys; }
    size_t size() const { return _keys.size(); }
    bool empty() const { return _keys.empty(); }
    // The records in key order.
    std::vector<Ptr> records() const {
        std::vector<Ptr> out;
        out.reserve(_keys.size());
        for (const Key& key : _keys) out.push_back(get(key));
        return out;
    }
    // Reorders the keys in place (a stable sort by `before` on the records).
    template <typename Before>
    void sortKeys(Before before) {
        std::stable_sort(_keys.begin(), _keys.end(),
                         [&](const Key& a, const Key& b) { return before(*get(a), *get(b)); });
    }

private:
    std::vector<Key> _keys;
    std::unordered_map<Key, Ptr> _records;
};

}  // namespace game
