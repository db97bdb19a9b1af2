#include "runtime/codec/Amf3Reader.h"

#include <fmt/format.h>

#include <exception>

namespace rt {
namespace {

enum Marker : uint8_t {
    kUndefined = 0x00,
    kNull = 0x01,
    kFalse = 0x02,
    kTrue = 0x03,
    kInteger = 0x04,
    kDouble = 0x05,
    kString = 0x06,
    kXmlDoc = 0x07,
    kDate = 0x08,
    kArray = 0x09,
    kObject = 0x0A,
    kXml = 0x0B,
    kByteArray = 0x0C,
};

bool isReference(uint32_t header) {
    return (header & 1) == 0;
}

class DepthGuard {
public:
    DepthGuard(size_t& depth, size_t limit) : _depth(depth) {
        if (++_depth > limit) {
            --_depth;
            throw DecodeError(fmt::format("AMF 3: nesting deeper than {}", limit));
        }
    }
    ~DepthGuard() { --_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    size_t& _depth;
};

}  // namespace

Amf3Reader::Amf3Reader(AmfInput& input, const AmfClassRegistry& registry, AmfLimits limits)
    : _in(input),
      _registry(registry),
      _limits(limits),
      _ownBudget(limits.maxExpandedBytes),
      _budget(&_ownBudget) {}

Amf3Reader::Amf3Reader(AmfInput& input, const AmfClassRegistry& registry, AmfLimits limits, AmfBudget& budget)
    : _in(input), _registry(registry), _limits(limits), _ownBudget(0), _budget(&budget) {}

Value Amf3Reader::decode(std::span<const uint8_t> bytes, const AmfClassRegistry& registry) {
    AmfInput input(bytes);
    Amf3Reader reader(input, registry);
    return reader.readValue();
}

void Amf3Reader::fail(const std::string& what) const {
    throw DecodeError(fmt::format("AMF 3: {} (offset {})", what, _in.position()));
}

void Amf3Reader::charge(size_t bytes) {
    if (!_budget->charge(bytes)) fail(fmt::format("decoded text exceeds {} bytes", _budget->limit()));
}

Value Amf3Reader::readValue() {
    uint8_t marker = _in.readU8();
    switch (marker) {
        case kUndefined:
            return Value();
        case kNull:
            return Value(nullptr);
        case kFalse:
            return Value(false);
        case kTrue:
            return Value(true);
        case kInteger:
            return readInteger();
        case kDouble:
            return Value(_in.readDouble());
        case kString:
            return Value(readString());
        case kXmlDoc:
            return readXml(true);
        case kDate:
            return readDate();
        case kArray:
            return readArray();
        case kObject:
            return readObject();
        case kXml:
            return readXml(false);
        case kByteArray:
            return readByteArray();
        default:
            fail(fmt::format("unsupported marker 0x{:02x}", marker));
    }
}

Value Amf3Reader::readInteger() {
    uint32_t raw = _in.readU29();
    // 29 bits, two's complement.
    int64_t value = (raw & 0x10000000) ? static_cast<int64_t>(raw) - 0x20000000 : static_cast<int64_t>(raw);
    return Value(value);
}

std::string Amf3Reader::readString() {
    uint32_t header = _in.readU29();
    if (isReference(header)) {
        uint32_t index = header >> 1;
        if (index >= _strings.size()) fail(fmt::format("string reference {} out of range", index));
        charge(_strings[index].size());
        return _strings[index];
    }
    size_t length = header >> 1;
    if (length == 0) return {};  // the empty string never enters the table
    std::string_view text = _in.readText(length);
    charge(length);
    _strings.emplace_back(text);
    return std::string(text);
}

size_t Amf3Reader::reserveSlot() {
    _objects.push_back(Slot{});
    return _objects.size() - 1;
}

Value Amf3Reader::complete(size_t slot, Value value) {
    _objects[slot] = Slot{value, true};
    return value;
}

Value Amf3Reader::objectReference(uint32_t index) {
    if (index >= _objects.size()) fail(fmt::format("object reference {} out of range", index));
    const Slot& slot = _objects[index];
    if (!slot.complete) fail(fmt::format("object reference {} points into itself", index));
    if (auto xml = slot.value.asXml()) charge(xml->text.size());
    return slot.value;
}

Value Amf3Reader::readDate() {
    uint32_t header = _in.readU29();
    if (isReference(header)) return objectReference(header >> 1);
    double millis = _in.readDouble();
    return complete(reserveSlot(), Value(ValueDate{millis}));
}

Value Amf3Reader::readXml(bool document) {
    uint32_t header = _in.readU29();
    if (isReference(header)) return objectReference(header >> 1);
    std::string_view text = _in.readText(header >> 1);
    charge(text.size());
    return complete(reserveSlot(), Value(ValueXml{std::string(text), document}));
}

Value Amf3Reader::readByteArray() {
    uint32_t header = _in.readU29();
    if (isReference(header)) return objectReference(header >> 1);
    auto bytes = _in.readBytes(header >> 1);
    return complete(reserveSlot(), Value::bytes(Value::Bytes(bytes.begin(), bytes.end())));
}

Value Amf3Reader::readArray() {
    uint32_t header = _in.readU29();
    if (isReference(header)) return objectReference(header >> 1);
    size_t denseCount = header >> 1;
    // Every element takes at least its marker byte.
    if (denseCount > _in.remaining())
        fail(fmt::format("array of {} elements longer than the input", denseCount));
    DepthGuard guard(_depth, _limits.maxDepth);
    size_t slot = reserveSlot();
    auto array = std::make_shared<ValueArray>();
    _objects[slot].value = Value(array);
    for (;;) {
        std::string name = readString();
        if (name.empty()) break;
        Value value = readValue();
        array->associative.emplace_back(std::move(name), std::move(value));
    }
    for (size_t i = 0; i < denseCount; ++i) array->dense.push_back(readValue());
    return complete(slot, Value(std::move(array)));
}

const Amf3Reader::Traits& Amf3Reader::readTraits(uint32_t header) {
    if ((header & 2) == 0) {
        uint32_t index = header >> 2;
        if (index >= _traits.size()) fail(fmt::format("traits reference {} out of range", index));
        const Traits& traits = _traits[index];
        for (auto& name : traits.sealed) charge(name.size());
        return traits;
    }
    Traits traits;
    if (header & 4) {
        traits.externalizable = true;
        traits.className = readString();
    } else {
        traits.dynamic = (header & 8) != 0;
        size_t sealedCount = header >> 4;
        traits.className = readString();
        // Every sealed member takes at least one byte for its name and one for its value.
        if (sealedCount > _in.remaining() / 2)
            fail(fmt::format("{} sealed members, more than the input holds", sealedCount));
        for (size_t i = 0; i < sealedCount; ++i) traits.sealed.push_back(readString());
    }
    if (!traits.className.empty()) traits.entry = _registry.find(traits.className);
    _traits.push_back(std::move(traits));
    return _traits.back();
}

Value Amf3Reader::readObject() {
    uint32_t header = _in.readU29();
    if (isReference(header)) return objectReference(header >> 1);
    DepthGuard guard(_depth, _limits.maxDepth);
    const Traits& traits = readTraits(header);
    size_t slot = reserveSlot();

    if (traits.externalizable) {
        if (!traits.entry || !traits.entry->external)
            fail(fmt::format("externalizable class \"{}\" is not registered", traits.className));
        return complete(slot, traits.entry->external(*this));
    }

    auto object = std::make_shared<ValueObject>();
    object->className = traits.className;
    object->sealedCount = traits.sealed.size();
    object->isDynamic = traits.dynamic;
    _objects[slot].value = Value(object);
    object->members.reserve(traits.sealed.size());
    for (const auto& name : traits.sealed) {
        Value value = readValue();
        object->members.emplace_back(name, std::move(value));
    }
    if (traits.dynamic) {
        for (;;) {
            std::string name = readString();
            if (name.empty()) break;
            Value value = readValue();
            object->members.emplace_back(std::move(name), std::move(value));
        }
    }
    if (traits.entry && traits.entry->factory) {
        try {
            object->record = traits.entry->factory(*object);
        } catch (const DecodeError&) {
            throw;
        } catch (const std::exception& e) {
            fail(fmt::format("record of class \"{}\" refused: {}", traits.className, e.what()));
        }
    }
    return complete(slot, Value(std::move(object)));
}

}  // namespace rt
