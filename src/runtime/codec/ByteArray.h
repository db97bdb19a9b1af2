#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/codec/DecodeError.h"
#include "runtime/codec/Value.h"

namespace rt {

enum class Endian { Big, Little };

enum class CompressionAlgorithm { Zlib, Lzma };

// A growable byte buffer with a read/write position and a byte order of its
// own, in the manner of the phone runtime's byte array: the game protocol uses
// little-endian buffers, the configuration and language files big-endian ones.
// Every read checks the bytes left and throws DecodeError when short, leaving
// the position where it was; writes at
// a position inside the buffer overwrite, writes past the end grow it.
class ByteArray {
public:
    // Largest result of `uncompress` unless the caller allows more.
    static constexpr size_t kDefaultUncompressCap = size_t{64} << 20;

    explicit ByteArray(Endian endian = Endian::Big) : _endian(endian) {}
    explicit ByteArray(std::vector<uint8_t> bytes, Endian endian = Endian::Big)
        : _data(std::move(bytes)), _endian(endian) {}
    ByteArray(std::span<const uint8_t> bytes, Endian endian)
        : _data(bytes.begin(), bytes.end()), _endian(endian) {}

    size_t length() const { return _data.size(); }
    // Grows with zero bytes or cuts; a position beyond the new end moves to it.
    void setLength(size_t length);
    size_t position() const { return _position; }
    // The position may lie beyond the end: reads then fail and a write first
    // fills the gap with zero bytes.
    void setPosition(size_t position) { _position = position; }
    size_t bytesAvailable() const { return _position < _data.size() ? _data.size() - _position : 0; }
    Endian endian() const { return _endian; }
    void setEndian(Endian endian) { _endian = endian; }
    void clear();

    const uint8_t* data() const { return _data.data(); }
    uint8_t* data() { return _data.data(); }
    const std::vector<uint8_t>& bytes() const { return _data; }
    // The bytes from the position to the end.
    std::span<const uint8_t> remaining() const {
        return {_data.data() + (_data.size() - bytesAvailable()), bytesAvailable()};
    }
    // Hands the storage over and leaves the buffer empty.
    std::vector<uint8_t> release();
    // Holds a copy of `bytes` from now on, position 0, in the storage it has.
    void assign(std::span<const uint8_t> bytes) {
        _data.clear();  // emptied first: one copy into the storage, whatever the length before
        _data.assign(bytes.begin(), bytes.end());
        _position = 0;
    }

    bool readBoolean() { return readUnsignedByte() != 0; }
    int8_t readByte() { return static_cast<int8_t>(readUnsignedByte()); }
    uint8_t readUnsignedByte() {
        need(1);
        return _data[_position++];
    }
    int16_t readShort() { return static_cast<int16_t>(readScalar<uint16_t>()); }
    uint16_t readUnsignedShort() { return readScalar<uint16_t>(); }
    int32_t readInt() { return static_cast<int32_t>(readScalar<uint32_t>()); }
    uint32_t readUnsignedInt() { return readScalar<uint32_t>(); }
    float readFloat() { return std::bit_cast<float>(readScalar<uint32_t>()); }
    double readDouble() { return std::bit_cast<double>(readScalar<uint64_t>()); }
    // A u16 length in the buffer's byte order, then that many bytes of UTF-8.
    std::string readUTF();
    // `length` bytes of UTF-8; the text ends at the first zero byte, as
    // zero-padded fixed-width fields need, but all `length` bytes are consumed.
    std::string readUTFBytes(size_t length);
    // Copies `length` bytes (0: all that are left) into `dest` at `offset`,
    // growing `dest` as needed; `dest`'s position does not move.
    void readBytes(ByteArray& dest, size_t offset = 0, size_t length = 0);
    void readBytes(uint8_t* dest, size_t length);
    // The next `length` bytes without copying; valid until the buffer changes.
    std::span<const uint8_t> readSpan(size_t length);
    // One AMF 3 value, with the class aliases of AmfClassRegistry::getInstance().
    Value readObject();

    void writeBoolean(bool value) { writeByte(value ? 1 : 0); }
    // The writers of integers store the low 8, 16 or 32 bits of the value.
    void writeByte(int32_t value) {
        uint8_t b = static_cast<uint8_t>(value);
        writeRaw(&b, 1);
    }
    void writeShort(int32_t value) { writeScalar(static_cast<uint16_t>(value)); }
    void writeInt(int32_t value) { writeScalar(static_cast<uint32_t>(value)); }
    void writeUnsignedInt(uint32_t value) { writeScalar(value); }
    void writeFloat(float value) { writeScalar(std::bit_cast<uint32_t>(value)); }
    void writeDouble(double value) { writeScalar(std::bit_cast<uint64_t>(value)); }
    // Throws std::length_error for a text of more than 65535 bytes.
    void writeUTF(std::string_view text);
    void writeUTFBytes(std::string_view text) {
        writeRaw(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
    // Writes `length` bytes of `src` from `offset` (length 0: to its end);
    // a range outside `src` throws std::out_of_range.
    void writeBytes(const ByteArray& src, size_t offset = 0, size_t length = 0);
    void writeBytes(std::span<const uint8_t> bytes) { writeRaw(bytes.data(), bytes.size()); }
    void writeObject(const Value& value);

    // Compresses the whole buffer in place; the position moves to the end.
    void compress(CompressionAlgorithm algorithm = CompressionAlgorithm::Zlib);
    // Decompresses the whole buffer in place; the position returns to 0. A
    // result larger than `maxLength`, or malformed data, throws DecodeError and
    // leaves the buffer unchanged.
    void uncompress(CompressionAlgorithm algorithm = CompressionAlgorithm::Zlib,
                    size_t maxLength = kDefaultUncompressCap);

private:
    void need(size_t count) const {
        if (count > bytesAvailable()) throwShort(count);
    }
    [[noreturn]] void throwShort(size_t count) const;

    template <typename T>
    T readScalar() {
        need(sizeof(T));
        T v;
        std::memcpy(&v, _data.data() + _position, sizeof(T));
        _position += sizeof(T);
        return swapIfNeeded(v);
    }

    template <typename T>
    void writeScalar(T v) {
        v = swapIfNeeded(v);
        writeRaw(reinterpret_cast<const uint8_t*>(&v), sizeof(T));
    }

    template <typename T>
    T swapIfNeeded(T v) const {
        bool native = (_endian == Endian::Little) == (std::endian::native == std::endian::little);
        if (native) return v;
        if constexpr (sizeof(T) == 2) return static_cast<T>(__builtin_bswap16(v));
        if constexpr (sizeof(T) == 4) return static_cast<T>(__builtin_bswap32(v));
        if constexpr (sizeof(T) == 8) return static_cast<T>(__builtin_bswap64(v));
        return v;
    }

    void writeRaw(const uint8_t* bytes, size_t count) {
        if (count > _data.size() || _position > _data.size() - count || overlaps(bytes, count)) {
            writeGrowing(bytes, count);
            return;
        }
        if (count) std::memcpy(_data.data() + _position, bytes, count);  // an empty source may be null
        _position += count;
    }
    bool overlaps(const uint8_t* bytes, size_t count) const {
        auto p = reinterpret_cast<uintptr_t>(bytes);
        auto begin = reinterpret_cast<uintptr_t>(_data.data());
        return count && p < begin + _data.size() && p + count > begin;
    }
    // The slow path of writeRaw: growth, and sources inside this buffer.
    void writeGrowing(const uint8_t* bytes, size_t count);

    std::vector<uint8_t> _data;
    size_t _position = 0;
    Endian _endian;
};

}  // namespace rt
