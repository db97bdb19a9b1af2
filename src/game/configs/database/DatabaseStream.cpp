#include "game/configs/database/DatabaseStream.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

#include "runtime/codec/DecodeError.h"
#include "runtime/codec/LzmaReader.h"

namespace game {
namespace {

// A record's size, read from the file, is trusted as far as this: its room
// is made at once, which any real record fits. Beyond it, the room grows
// only with the bytes that actually come.
constexpr size_t kTrustedRoom = size_t{4} << 20;
// The least room made, for the small takes between records.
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
        reserve(1, 0);
        _buffer[0] = *_next;
        _next.reset();
        have = 1;
    }
    while (have < count) {
        size_t room = std::min(count, std::max({kTrustedRoom, _capacity, have * 2}));
        reserve(room, have);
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

void DatabaseStream::reserve(size_t size, size_t kept) {
    if (size <= _capacity) return;
    // A room made for a trusted size at once is made to measure; one that
    // grows with the bytes that come doubles.
    size_t capacity = std::max({size, kFirstRoom, kept ? _capacity * 2 : 0});
    std::unique_ptr<uint8_t[]> grown(new uint8_t[capacity]);
    if (kept) std::memcpy(grown.get(), _buffer.get(), kept);
    _buffer = std::move(grown);
    _capacity = capacity;
}

}  // namespace game
