#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace rt {

// A growing array of plain values whose append is always inline, for the
// readers' tightest loops (a std::vector's push_back goes out of line in
// the largest of them); its growth stays out of line. It grows by blocks:
// the items already held never move, so that growing copies nothing.
template <typename T>
class AppendTable {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    static constexpr size_t BLOCK_SHIFT = 12;
    static constexpr size_t BLOCK = size_t{1} << BLOCK_SHIFT;

public:
    AppendTable() = default;
    AppendTable(const AppendTable&) = delete;
    AppendTable& operator=(const AppendTable&) = delete;
    ~AppendTable() {
        for (T* block : _blocks) std::allocator<T>().deallocate(block, BLOCK);
    }

    [[gnu::always_inline]] void push_back(T item) {
        if (_end == _room) [[unlikely]]
            addBlock();
        std::construct_at(_end++, item);
        ++_size;
    }
    size_t size() const { return _size; }
    const T& operator[](size_t index) const { return _blocks[index >> BLOCK_SHIFT][index & (BLOCK - 1)]; }
    // Room for the blocks' list; the blocks themselves are made as items come.
    void reserve(size_t count) { _blocks.reserve((count + BLOCK - 1) / BLOCK); }

private:
    // Not zeroed first, unlike new T[count]: only the items pushed are read.
    [[gnu::noinline]] void addBlock() {
        // The list has room first, so that the block is never lost to a failed push.
        if (_blocks.size() == _blocks.capacity()) _blocks.reserve(std::max<size_t>(8, 2 * _blocks.size()));
        T* block = std::allocator<T>().allocate(BLOCK);
        _blocks.push_back(block);
        _end = block;
        _room = block + BLOCK;
    }

    std::vector<T*> _blocks;
    T* _end = nullptr;
    T* _room = nullptr;
    size_t _size = 0;
};

}  // namespace rt
