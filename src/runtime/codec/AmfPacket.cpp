/*
 * Turns a remoting packet into bytes and back, both directions walking the same order: version,
 * headers, messages, with a length before every value. Encoding lets the packet's own writer and
 * the value writers append to one vector, so their output interleaves in call order. Decoding
 * moves one cursor through the input while a single text budget, sized from the whole input, is
 * spent across all values.
 */
#include "runtime/codec/AmfPacket.h"

#include <fmt/format.h>

#include <stdexcept>

#include "runtime/codec/Amf0Reader.h"
#include "runtime/codec/Amf0Writer.h"
#include "runtime/codec/AmfInput.h"
#include "runtime/codec/AmfOutput.h"

namespace rt {
namespace {

constexpr uint32_t kUnknownLength = 0xFFFFFFFF;
// name length + flag + value length + marker; target + response + value length + marker.
constexpr size_t kMinHeaderSize = 8;
constexpr size_t kMinMessageSize = 9;

void writeShortString(AmfOutput& out, const std::string& text, const char* what) {
    if (text.size() > 0xFFFF)
        throw std::invalid_argument(fmt::format("AmfPacket: {} longer than 65535 bytes", what));
    out.writeU16(static_cast<uint16_t>(text.size()));
    out.writeText(text);
}

void writeValue(std::vector<uint8_t>& bytes, uint16_t version, const Value& value) {
    AmfOutput out(bytes);
    // Kept as an offset because the vector may reallocate while the value is appended.
    size_t lengthAt = out.size();
    out.writeU32(0);
    Amf0Writer writer(bytes);
    const ValueArray* array = value.asArray();
    if (version != 3) {
        writer.writeValue(value);
    } else if (array && array->associative.empty()) {
        // An AMF 0 strict array: marker, u32 count, then the elements in AMF 3. It has no place
        // for keys, so an array with associative members goes out whole through the branch below.
        out.writeU8(0x0A);
        out.writeU32(static_cast<uint32_t>(array->dense.size()));
        for (const auto& element : array->dense) writer.writeAmf3(element);
    } else {
        writer.writeAmf3(value);
    }
    // The prefix does not count itself: if it starts at 20 and the value ends at 34, the length is
    // 34 - 20 - 4 = 10.
    size_t length = out.size() - lengthAt - 4;
    // The largest u32 is excluded as well, since readValue takes it to mean an unknown length.
    if (length > 0xFFFFFFFE) throw std::invalid_argument("AmfPacket: value too long to frame");
    out.patchU32(lengthAt, static_cast<uint32_t>(length));
}

std::string readShortString(AmfInput& in) {
    return std::string(in.readText(in.readU16()));
}

Value readValue(AmfInput& in, const AmfClassRegistry& registry, AmfLimits limits, AmfBudget& budget) {
    uint32_t length = in.readU32();
    // Only the value's own encoding tells where it ends, so it is read from the packet's cursor
    // directly.
    if (length == kUnknownLength) return Amf0Reader(in, registry, limits, budget).readValue();
    // Taking the bytes first puts the packet's cursor on the next item however few of them the
    // value uses, and the window stops the value from reading into that item.
    AmfInput window(in.readBytes(length));
    return Amf0Reader(window, registry, limits, budget).readValue();
}

void checkCount(size_t count, size_t minSize, const AmfInput& in, const char* what) {
    // Refuses an impossible count before the loop starts: with 20 bytes left and 8 per header, 20
    // / 8 = 2, so 3 headers are too many.
    if (count > in.remaining() / minSize)
        throw DecodeError(
            fmt::format("AmfPacket: {} {} cannot fit in the {} bytes left", count, what, in.remaining()));
}

}  // namespace

std::vector<uint8_t> AmfPacket::encode() const {
    // Both counts go out as u16, and the casts below would silently drop higher bits.
    if (headers.size() > 0xFFFF || messages.size() > 0xFFFF)
        throw std::invalid_argument("AmfPacket: more than 65535 headers or messages");
    std::vector<uint8_t> bytes;
    AmfOutput out(bytes);
    out.writeU16(version);
    out.writeU16(static_cast<uint16_t>(headers.size()));
    for (const auto& header : headers) {
        writeShortString(out, header.name, "header name");
        out.writeU8(header.mustUnderstand ? 1 : 0);
        writeValue(bytes, version, header.value);
    }
    out.writeU16(static_cast<uint16_t>(messages.size()));
    for (const auto& message : messages) {
        writeShortString(out, message.targetUri, "target URI");
        writeShortString(out, message.responseUri, "response URI");
        writeValue(bytes, version, message.body);
    }
    return bytes;
}

AmfPacket AmfPacket::decode(std::span<const uint8_t> bytes, const AmfClassRegistry& registry,
                            AmfLimits limits) {
    AmfInput in(bytes);
    // Every header and message draws on the same budget.
    AmfBudget budget(limits.budgetFor(bytes.size()));
    AmfPacket packet;
    packet.version = in.readU16();
    uint16_t headerCount = in.readU16();
    checkCount(headerCount, kMinHeaderSize, in, "headers");
    for (uint16_t i = 0; i < headerCount; ++i) {
        AmfHeader header;
        header.name = readShortString(in);
        header.mustUnderstand = in.readU8() != 0;
        header.value = readValue(in, registry, limits, budget);
        packet.headers.push_back(std::move(header));
    }
    uint16_t messageCount = in.readU16();
    checkCount(messageCount, kMinMessageSize, in, "messages");
    for (uint16_t i = 0; i < messageCount; ++i) {
        AmfMessage message;
        message.targetUri = readShortString(in);
        message.responseUri = readShortString(in);
        message.body = readValue(in, registry, limits, budget);
        packet.messages.push_back(std::move(message));
    }
    return packet;
}

}  // namespace rt
