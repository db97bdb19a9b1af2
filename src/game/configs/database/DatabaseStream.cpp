#include "game/configs/database/DatabaseStream.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

#include "runtime/codec/DecodeError.h"
#include "runtime/codec/LzmaReader.h"

namespace game {
namespace {

// The room for a record's bytes starts at this and doubles as they arrive.
constexpr size_t kFirstRoom = size_t{64} << 10;

[[noreturn]] void throwShort(size_t wanted, size_t left) {
    throw rt::DecodeError(fmt::format("{} bytes wanted but {} left", wanted, left));
}

}  // namespace

DatabaseStream::DatabaseStream(std::span<const uint8_t> plain) : _plain(plain) {}

DatabaseStream::DatabaseStream(rt::LzmaReader& lzma) : _lzma(&lzma) {}

DatabaseStream::~DatabaseStream() = default;

bool DatabaseStream::more() {
    if (!_lzma) return _position < _plain.size();
    if (_next) return true;
    uint8_t byte = 0;
    if (_lzma->read({&byte, 1}) == 0) return false;
    _next = byte;
    return true;
}

std::span<const uint8_t> DatabaseStream::take(size_t count) {
    if (_lzma) return takeDecoded(count);
    size_t left = _plain.size() - _position;
    if (count > left) {
        _position = _plain.size();
        throwShort(count, left);
    }
    std::span<const uint8_t> out = _plain.subspan(_position, count);
    _position += count;
    return out;
}

uint16_t DatabaseStream::takeU16() {
    std::span<const uint8_t> b = take(2);
    return static_cast<uint16_t>((b[0] << 8) | b[1]);
}

uint32_t DatabaseStream::takeU32() {
    std::span<const uint8_t> b = take(4);
    return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
}

std::span<const uint8_t> DatabaseStream::takeDecoded(size_t count) {
    size_t have = 0;
    if (count > 0 && _next) {
        reserve(1);
        _buffer[0] = *_next;
        _next.reset();
        have = 1;
    }
    while (have < count) {
        // A size read from the file is trusted only as far as the bytes that actually come.
        size_t room = std::min(count, std::max({kFirstRoom, _capacity, have * 2}));
        reserve(room);
        size_t got = _lzma->read({_buffer.get() + have, room - have});
        have += got;
        if (have < room) {
            _position += have;
            throwShort(count, have);
        }
    }
    _position += count;
    return {_buffer.get(), count};
}

void DatabaseStream::reserve(size_t size) {
    if (size <= _capacity) return;
    size_t capacity = std::max(size, _capacity * 2);
    std::unique_ptr<uint8_t[]> grown(new uint8_t[capacity]);
    if (_capacity) std::memcpy(grown.get(), _buffer.get(), _capacity);
    _buffer = std::move(grown);
    _capacity = capacity;
}

}  // namespace game
