/*
 * Implements the larger operations of a byte buffer whose reads and writes share one position.
 * Reads check the bytes left before moving the position, and writes end in writeRaw, which falls
 * back to writeGrowing when the storage must grow or the source lies inside it. Object encoding
 * and compression build their result in a separate vector first, so a failure there leaves the
 * buffer as it was.
 */
#include "runtime/codec/ByteArray.h"

#include <fmt/format.h>

#include <stdexcept>

#include "runtime/codec/Amf3Reader.h"
#include "runtime/codec/Amf3Writer.h"
#include "runtime/codec/Lzma.h"
#include "runtime/codec/Zlib.h"

namespace rt {

void ByteArray::setLength(size_t length) {
    _data.resize(length);
    if (_position > length) _position = length;
}

void ByteArray::clear() {
    _data.clear();
    // Clearing alone keeps the capacity; this asks for the memory to be given back.
    _data.shrink_to_fit();
    _position = 0;
}

std::vector<uint8_t> ByteArray::release() {
    std::vector<uint8_t> out = std::move(_data);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    _data.clear();
    _position = 0;
    return out;
}

void ByteArray::throwShort(size_t count) const {
    throw DecodeError(fmt::format("ByteArray: {} bytes wanted at position {} but {} left", count, _position,
                                  bytesAvailable()));
}

std::string ByteArray::readUTF() {
    // Check the prefix and the text before moving, so a short read moves nothing.
    size_t start = _position;
    size_t length = readUnsignedShort();
    if (length > bytesAvailable()) {
        // With a prefix of 5 and 3 bytes after it, the position returns to the prefix and the
        // error reports 7 wanted and 5 left.
        _position = start;
        throwShort(length + 2);
    }
    std::string text(reinterpret_cast<const char*>(_data.data() + _position), length);
    _position += length;
    return text;
}

std::string ByteArray::readUTFBytes(size_t length) {
    need(length);
    if (length == 0) return {};  // an empty buffer has no data pointer to search
    const char* begin = reinterpret_cast<const char*>(_data.data() + _position);
    const void* zero = std::memchr(begin, 0, length);
    // A field of 4 bytes holding "ab" and two zeros gives a text of 2 bytes, while the position
    // still moves by 4.
    size_t textLength = zero ? static_cast<size_t>(static_cast<const char*>(zero) - begin) : length;
    _position += length;
    return std::string(begin, textLength);
}

void ByteArray::readBytes(ByteArray& dest, size_t offset, size_t length) {
    // When the position is at or beyond the end, this leaves the length at 0, which the branch
    // below handles.
    if (length == 0) length = bytesAvailable();
    need(length);
    if (length == 0) {
        // Nothing to copy, and the position may lie beyond the end: only the destination may grow.
        if (offset > dest._data.size()) dest._data.resize(offset);
        return;
    }
    if (&dest == this) {
        // Copy out first: growing the destination would move the source.
        std::vector<uint8_t> copy(_data.begin() + _position, _data.begin() + _position + length);
        _position += length;
        if (offset + length > dest._data.size()) dest._data.resize(offset + length);
        std::memcpy(dest._data.data() + offset, copy.data(), length);
        return;
    }
    if (offset + length > dest._data.size()) dest._data.resize(offset + length);
    std::memcpy(dest._data.data() + offset, _data.data() + _position, length);
    _position += length;
}

void ByteArray::readBytes(uint8_t* dest, size_t length) {
    need(length);
    if (length) std::memcpy(dest, _data.data() + _position, length);
    _position += length;
}

std::span<const uint8_t> ByteArray::readSpan(size_t length) {
    need(length);
    if (length == 0) return {};  // the position may lie beyond the end, or the buffer have no storage
    std::span<const uint8_t> out(_data.data() + _position, length);
    _position += length;
    return out;
}

Value ByteArray::readObject() {
    AmfInput input(remaining());
    // The reader works on a view that starts at the position, so the bytes it used are added
    // afterwards; if decoding throws, the position has not moved.
    Amf3Reader reader(input);
    Value value = reader.readValue();
    _position += input.position();
    return value;
}

void ByteArray::writeObject(const Value& value) {
    std::vector<uint8_t> out = Amf3Writer::encode(value);
    writeRaw(out.data(), out.size());
}

void ByteArray::writeUTF(std::string_view text) {
    // Checked before the prefix is written, because writeShort keeps only the low 16 bits.
    if (text.size() > 0xFFFF) throw std::length_error("ByteArray::writeUTF: text longer than 65535 bytes");
    writeShort(static_cast<int32_t>(text.size()));
    writeUTFBytes(text);
}

void ByteArray::writeBytes(const ByteArray& src, size_t offset, size_t length) {
    if (offset > src.length()) throw std::out_of_range("ByteArray::writeBytes: offset beyond the source");
    if (length == 0) length = src.length() - offset;
    // The offset is known to be inside the source here, so the subtraction cannot wrap, whereas
    // offset + length could.
    if (length > src.length() - offset)
        throw std::out_of_range("ByteArray::writeBytes: range beyond the source");
    writeRaw(src.data() + offset, length);
}

void ByteArray::writeGrowing(const uint8_t* bytes, size_t count) {
    if (count > SIZE_MAX - _position) throw std::length_error("ByteArray: write beyond the addressable size");
    // Resizing may free the storage the source points into, so such bytes are copied out first.
    // The copy lies outside this buffer, so the call repeats only once.
    if (overlaps(bytes, count)) {
        std::vector<uint8_t> copy(bytes, bytes + count);
        writeGrowing(copy.data(), count);
        return;
    }
    size_t end = _position + count;
    // Resizing also fills a gap before the position with zeros: with length 4, position 6 and 2
    // bytes to write, the buffer grows to 8 and bytes 4 and 5 are zero.
    if (end > _data.size()) _data.resize(end);
    if (count) std::memcpy(_data.data() + _position, bytes, count);
    _position = end;
}

void ByteArray::compress(CompressionAlgorithm algorithm) {
    // The old bytes are replaced only once the compressed result is complete.
    _data = algorithm == CompressionAlgorithm::Lzma ? Lzma::compress(_data) : Zlib::compress(_data);
    _position = _data.size();
}

void ByteArray::uncompress(CompressionAlgorithm algorithm, size_t maxLength) {
    // The limit goes to the decompressor, and the assignment happens only after it returns, so a
    // throw keeps both the compressed bytes and the position.
    _data = algorithm == CompressionAlgorithm::Lzma ? Lzma::decompress(_data, maxLength)
                                                    : Zlib::decompress(_data, maxLength);
    _position = 0;
}

}  // namespace rt
