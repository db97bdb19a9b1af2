#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>

namespace rt {

// A growing array of plain values whose append is always inline, for the
// readers' tightest loops (a std::vector's push_back goes out of line in
// the largest of them); its growth stays out of line.
template <typename T>
class AppendTable {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    AppendTable() = default;
    AppendTable(const AppendTable&) = delete;
    AppendTable& operator=(const AppendTable&) = delete;
    ~AppendTable() { release(); }

    [[gnu::always_inline]] void push_back(T item) {
        if (_end == _room) [[unlikely]]
            grow(std::max<size_t>(16, 2 * size()));
        std::construct_at(_end++, item);
    }
    size_t size() const { return static_cast<size_t>(_end - _items); }
    const T& operator[](size_t index) const { return _items[index]; }
    void reserve(size_t count) {
        if (count > capacity()) grow(count);
    }

private:
    size_t capacity() const { return static_cast<size_t>(_room - _items); }
    // Not zeroed first, unlike new T[count]: only the items pushed are read.
    [[gnu::noinline]] void grow(size_t count) {
        size_t kept = size();
        T* grown = std::allocator<T>().allocate(count);
        if (kept) std::memcpy(static_cast<void*>(grown), _items, kept * sizeof(T));
        release();
        _items = grown;
        _end = grown + kept;
        _room = grown + count;
    }

    void release() {
        if (_items) std::allocator<T>().deallocate(_items, capacity());
    }

    T* _items = nullptr;
    T* _end = nullptr;
    T* _room = nullptr;
};

}  // namespace rt
