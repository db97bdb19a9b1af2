#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>

namespace rt {

// The bytes of a picture's pixels: a contiguous buffer with the parts of a
// vector's interface that pictures use. `resize(n)` leaves new bytes
// uninitialised (a value given, as in `resize(n, 0)` or `assign(n, 0)`, is
// still written): pixel buffers are filled by a decoder or a file read right
// after, and zeroing megabytes first only to overwrite them costs as much as
// a copy. Every operation works on the whole block at once (a copy, a fill, a
// comparison), so that an unoptimised build, as the sanitized tests run, does
// not pay a call or two per byte, which a vector with its own allocator does.
class PixelBytes {
public:
    using value_type = uint8_t;
    using size_type = size_t;
    using iterator = uint8_t*;
    using const_iterator = const uint8_t*;

    PixelBytes() = default;
    PixelBytes(size_t count, uint8_t value) { assign(count, value); }
    PixelBytes(std::initializer_list<uint8_t> bytes) { assign(bytes.begin(), bytes.end()); }
    template <std::input_iterator Iterator>
    PixelBytes(Iterator first, Iterator last) {
        assign(first, last);
    }
    PixelBytes(const PixelBytes& other) { assign(other.begin(), other.end()); }
    PixelBytes(PixelBytes&& other) noexcept
        : _bytes(std::exchange(other._bytes, nullptr)),
          _size(std::exchange(other._size, 0)),
          _capacity(std::exchange(other._capacity, 0)) {}
    ~PixelBytes() { delete[] _bytes; }
    PixelBytes& operator=(const PixelBytes& other) {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }
    PixelBytes& operator=(PixelBytes&& other) noexcept {
        if (this == &other) return *this;
        delete[] _bytes;
        _bytes = std::exchange(other._bytes, nullptr);
        _size = std::exchange(other._size, 0);
        _capacity = std::exchange(other._capacity, 0);
        return *this;
    }

    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    size_t capacity() const { return _capacity; }
    uint8_t* data() { return _bytes; }
    const uint8_t* data() const { return _bytes; }
    iterator begin() { return data(); }
    iterator end() { return data() + _size; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + _size; }
    uint8_t& operator[](size_t i) { return _bytes[i]; }
    const uint8_t& operator[](size_t i) const { return _bytes[i]; }
    uint8_t& back() { return _bytes[_size - 1]; }

    // Out of line: growing is rare, and inlined into a caller whose sizes it
    // knows, GCC 12 takes the copies after it for writes past the old room.
    [[gnu::noinline]] void reserve(size_t count) {
        if (count <= _capacity) return;
        uint8_t* grown = new uint8_t[count];  // not value-initialised
        if (_size) std::memcpy(grown, _bytes, _size);
        delete[] _bytes;
        _bytes = grown;
        _capacity = count;
    }
    // New bytes are left as they are. Growing by steps doubles the room, as a
    // vector does, so that a buffer grown row by row is not copied each time.
    void resize(size_t count) {
        if (count > _capacity) reserve(std::max(count, _size * 2));
        _size = count;
    }
    void resize(size_t count, uint8_t value) {
        const size_t was = _size;
        resize(count);
        if (count > was) std::memset(data() + was, value, count - was);
    }
    void assign(size_t count, uint8_t value) {
        _size = 0;
        resize(count, value);
    }
    template <std::input_iterator Iterator>
    void assign(Iterator first, Iterator last) {
        _size = 0;
        insert(end(), first, last);
    }
    void clear() { _size = 0; }
    void push_back(uint8_t byte) {
        if (_size == _capacity) reserve(std::max<size_t>(64, _capacity * 2));
        _bytes[_size++] = byte;
    }
    template <std::input_iterator Iterator>
    iterator insert(const_iterator at, Iterator first, Iterator last) {
        const size_t offset = size_t(at - begin());
        if constexpr (!std::forward_iterator<Iterator>) {
            // A stream's bytes can be read once: gathered first, then placed.
            PixelBytes read;
            for (; first != last; ++first) read.push_back(uint8_t(*first));
            return insert(begin() + offset, read.begin(), read.end());
        } else {
            const size_t count = size_t(std::distance(first, last));
            if (count == 0) return begin() + offset;
            if constexpr (std::contiguous_iterator<Iterator>) {
                // Bytes of this buffer itself: copied aside first, as growing may move them.
                const uint8_t* from = std::to_address(first);
                if (_bytes && from >= _bytes && from < _bytes + _capacity) {
                    const PixelBytes aside(from, from + count);
                    return insert(begin() + offset, aside.begin(), aside.end());
                }
            }
            if (_size + count > _capacity) reserve(std::max(_size + count, _capacity * 2));
            uint8_t* place = data() + offset;
            if (offset < _size) std::memmove(place + count, place, _size - offset);
            if constexpr (std::contiguous_iterator<Iterator>)
                std::memcpy(place, std::to_address(first), count);
            else
                std::copy(first, last, place);
            _size += count;
            return place;
        }
    }

    friend bool operator==(const PixelBytes& a, const PixelBytes& b) {
        return a._size == b._size && (a._size == 0 || std::memcmp(a.data(), b.data(), a._size) == 0);
    }
    friend std::strong_ordering operator<=>(const PixelBytes& a, const PixelBytes& b) {
        const size_t common = std::min(a._size, b._size);
        const int order = common ? std::memcmp(a.data(), b.data(), common) : 0;
        if (order != 0) return order < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
        return a._size <=> b._size;
    }

private:
    // A plain owning pointer, not a unique_ptr: unoptimised, each byte read through a unique_ptr's
    // operator[] passes five calls.
    uint8_t* _bytes = nullptr;
    size_t _size = 0;
    size_t _capacity = 0;
};

}  // namespace rt
