/*
 * Serializes a dynamic record by walking its layout: each entry picks a member by name and a wire
 * type, and the bytes follow the layout's order, not the record's. Members are converted on the
 * way, and the finished body is sent in one step.
 */
#include "game/net/manager/FieldsSend.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "game/net/core/WireWriter.h"

namespace game {

namespace {

// A missing id becomes 0, but text that does not parse throws, so a mistyped id is not sent as 0.
UInt64 u64Of(const rt::Value& value, const std::string& name) {
    if (value.isUndefined() || value.isNull()) return {};
    if (value.isNumber()) return UInt64::fromValue(static_cast<uint64_t>(value.asInt()));
    if (auto parsed = UInt64::parse(value.asString())) return *parsed;
    throw std::invalid_argument("FieldsSend: " + name + " is not a 64-bit id");
}

// Keeps an absent text apart from an empty one, since their AMF sizes differ (1 and 2).
std::optional<std::string_view> optionalText(const rt::Value& value) {
    if (value.isUndefined() || value.isNull()) return std::nullopt;
    return value.asString();
}

}  // namespace

void FieldsSend::writeFields(rt::ByteArray& bytes, const rt::Value& obj, const WireLayout& layout) {
    for (const auto& field : layout) {
        const rt::Value& value = obj[field.name];
        // A U32 of 4294967295 becomes -1 here and still writes the same four bytes; 300 in a U8
        // field goes out as 44.
        auto integer = static_cast<int32_t>(value.asInt());  // the low 32 bits; narrower fields keep fewer
        switch (field.kind) {
            case WireKind::U8:
                bytes.writeByte(integer);
                break;
            case WireKind::U16:
                bytes.writeShort(integer);
                break;
            case WireKind::U32:
                bytes.writeInt(integer);
                break;
            case WireKind::U64Pair:
                WireWriter::u64Pair(bytes, u64Of(value, field.name));
                break;
            case WireKind::FixedText:
                WireWriter::fixedStr(bytes, value.asString(), field.width);
                break;
            case WireKind::AmfText16:
                WireWriter::amfSizedText16(bytes, optionalText(value));
                break;
            case WireKind::AmfText32:
                WireWriter::amfSizedText32(bytes, optionalText(value));
                break;
            // No length or terminator is written, so the receiver can find the end only by the end
            // of the frame; such a field belongs last in a layout.
            case WireKind::TailText:
                bytes.writeUTFBytes(value.asString());
                break;
            // Only the elements are written; a receiver that needs their number must get it from
            // another field.
            case WireKind::U32List:
                for (size_t i = 0; i < value.size(); ++i)
                    bytes.writeInt(static_cast<int32_t>(value[i].asInt()));
                break;
        }
    }
}

// The send comes last, so a field that throws keeps the frame from going out.
void FieldsSend::processor(const rt::Value& obj) {
    SendAction::processor(obj);
    writeFields(sendBytes, obj, _layout);
    sendByteArray();
}

}  // namespace game
