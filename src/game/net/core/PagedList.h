#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace game {

// A list reply that may span several frames of one protocol id, marked by the
// result field: 0 the whole list in one frame, 2 a page with more to come, 3
// the last page (a message may name codes of its own). The reader holds one
// of these from frame to frame: pages are kept until the list is complete,
// and only then is the whole list handed back, once.
template <class Item>
class PagedList {
public:
    static constexpr uint16_t WHOLE = 0;
    static constexpr uint16_t PAGE = 2;
    static constexpr uint16_t LAST = 3;

    explicit PagedList(uint16_t page = PAGE, uint16_t last = LAST) : _page(page), _last(last) {}

    // Whether `result` is one of the three list markers.
    bool marks(uint16_t result) const { return result == WHOLE || result == _page || result == _last; }

    // Adds the items of one frame. On a page they are held and nothing is
    // returned; on the last page the held pages and these come back as the
    // whole list; on a whole list these alone come back (a list still held is
    // dropped). Another result changes nothing and returns nothing.
    std::optional<std::vector<Item>> add(uint16_t result, std::vector<Item> items) {
        if (result == _page) {
            append(std::move(items));
            return std::nullopt;
        }
        if (result == _last) {
            append(std::move(items));
            return std::exchange(_held, {});
        }
        if (result == WHOLE) {
            _held.clear();
            return items;
        }
        return std::nullopt;
    }

    bool holding() const { return !_held.empty(); }
    // Forgets the pages held (logout, or a move to another server).
    void clear() { _held.clear(); }

private:
    void append(std::vector<Item> items) {
        _held.insert(_held.end(), std::make_move_iterator(items.begin()),
                     std::make_move_iterator(items.end()));
    }

    uint16_t _page;
    uint16_t _last;
    std::vector<Item> _held;
};

}  // namespace game
