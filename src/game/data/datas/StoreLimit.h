#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace game {

// The most records a store that the server fills may hold, tied to what the
// store models. A server that keeps sending (a list never ended, a flood of
// objects) is refused beyond it: the record is dropped, and the first refusal
// writes one error line naming the store. The line comes again only once the
// store has drained to half its limit (a list fetched anew, a box emptied):
// a flood that takes one record for each one it frees costs one line, and no
// memory.
class StoreLimit {
public:
    // A page: the most rows of one list the server accumulates over its frames.
    static constexpr size_t PAGE = 1000;

    StoreLimit(std::string store, size_t limit) : _store(std::move(store)), _limit(limit) {}

    // Whether a store holding `size` records takes one more; logs the first refusal of a fill.
    bool admits(size_t size);

    enum class Filed { REPLACED, ADDED, REFUSED };
    // Files `value` under `key` of the map `records`: a key held takes the
    // new value; a new key is added while there is room.
    template <typename Records, typename Key, typename Value>
    Filed file(Records& records, const Key& key, Value&& value) {
        auto held = records.find(key);
        if (held != records.end()) {
            held->second = std::forward<Value>(value);
            return Filed::REPLACED;
        }
        if (!admits(records.size())) return Filed::REFUSED;
        records.emplace(key, std::forward<Value>(value));
        return Filed::ADDED;
    }
    // Puts `vo` under `key` of the keyed list `list` (`put(key, vo, first)`,
    // `contains`, `size`): a key held takes the new record; a new key is put
    // while there is room.
    template <typename List, typename Key, typename Ptr>
    Filed put(List& list, const Key& key, Ptr&& vo, bool first = false) {
        if (list.contains(key)) {
            list.put(key, std::forward<Ptr>(vo), first);
            return Filed::REPLACED;
        }
        if (!admits(list.size())) return Filed::REFUSED;
        list.put(key, std::forward<Ptr>(vo), first);
        return Filed::ADDED;
    }
    size_t limit() const { return _limit; }
    void setLimit(size_t limit) { _limit = limit; }

private:
    std::string _store;
    size_t _limit;
    bool _refusing = false;
};

}  // namespace game
