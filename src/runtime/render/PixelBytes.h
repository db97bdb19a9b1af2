#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace rt {

// An allocator whose `resize(n)` leaves new elements uninitialised (a value
// given, as in `resize(n, 0)` or `assign(n, 0)`, is still written): pixel
// buffers are filled by a decoder or a file read right after, and zeroing
// megabytes first only to overwrite them costs as much as a copy.
template <typename T>
struct UninitialisedAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <typename U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}

    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// The bytes of a picture's pixels.
using PixelBytes = std::vector<uint8_t, UninitialisedAllocator<uint8_t>>;

}  // namespace rt
