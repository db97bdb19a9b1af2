#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace testpeer {

// A list answered in frames of `perPage` entries, marked by the result code:
// one frame alone is 0, several are 2 up to the last, which is 3. An empty
// list is one frame with no entries.
template <typename Entry>
void sendPages(const std::vector<Entry>& entries, size_t perPage,
               const std::function<void(uint16_t result, const std::vector<Entry>& page)>& send) {
    constexpr uint16_t WHOLE = 0, MORE = 2, LAST = 3;
    perPage = std::max<size_t>(perPage, 1);
    if (entries.size() <= perPage) {
        send(WHOLE, entries);
        return;
    }
    for (size_t first = 0; first < entries.size(); first += perPage) {
        const size_t end = std::min(first + perPage, entries.size());
        const std::vector<Entry> page(entries.begin() + static_cast<std::ptrdiff_t>(first),
                                      entries.begin() + static_cast<std::ptrdiff_t>(end));
        send(end == entries.size() ? LAST : MORE, page);
    }
}

}  // namespace testpeer
