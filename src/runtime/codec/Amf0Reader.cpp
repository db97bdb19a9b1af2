/*
 * Decodes AMF 0 values by their marker byte, with `readValue` calling itself for members and
 * elements. Objects and arrays take a slot in `_objects` in the order they begin, and a later
 * reference names them by that index. `reserveSlot` counts the nesting up, and the container
 * readers count it down and mark the slot complete when they are done. Values marked as AMF 3 go
 * to an Amf3Reader on the same input.
 */
#include "runtime/codec/Amf0Reader.h"

#include <fmt/format.h>

#include <exception>

namespace rt {
namespace {

enum Marker : uint8_t {
    kNumber = 0x00,
    kBoolean = 0x01,
    kString = 0x02,
    kObject = 0x03,
    kNull = 0x05,
    kUndefined = 0x06,
    kReference = 0x07,
    kEcmaArray = 0x08,
    kObjectEnd = 0x09,
    kStrictArray = 0x0A,
    kDate = 0x0B,
    kLongString = 0x0C,
    kUnsupported = 0x0D,
    kXmlDocument = 0x0F,
    kTypedObject = 0x10,
    kAvmPlus = 0x11,
};

}  // namespace

Amf0Reader::Amf0Reader(AmfInput& input, const AmfClassRegistry& registry, AmfLimits limits)
    : _in(input), _registry(registry), _limits(limits) {}

// The budget is kept by address, so it must outlive the reader; it is passed on to the AMF 3
// reader.
Amf0Reader::Amf0Reader(AmfInput& input, const AmfClassRegistry& registry, AmfLimits limits, AmfBudget& budget)
    : _in(input), _registry(registry), _limits(limits), _budget(&budget) {}

Amf0Reader::~Amf0Reader() = default;

// Always throws, which is why the cases of `readValue` that end in it return nothing.
void Amf0Reader::fail(const std::string& what) const {
    throw DecodeError(fmt::format("AMF 0: {} (offset {})", what, _in.position()));
}

Value Amf0Reader::readValue() {
    uint8_t marker = _in.readU8();
    switch (marker) {
        case kNumber:
            return Value(_in.readDouble());
        case kBoolean:
            return Value(_in.readU8() != 0);
        case kString:
            return Value(readShortString());
        case kObject:
            // The empty class name makes `readObject` skip the registry.
            return readObject({});
        case kNull:
            return Value(nullptr);
        case kUndefined:
        case kUnsupported:
            return Value();
        case kReference:
            return readReference();
        case kEcmaArray:
            return readEcmaArray();
        case kStrictArray:
            return readStrictArray();
        case kDate: {
            double millis = _in.readDouble();
            _in.readU16();  // time zone, which senders leave at 0
            return Value(ValueDate{millis});
        }
        case kLongString:
            return Value(std::string(_in.readText(_in.readU32())));
        case kXmlDocument:
            return Value(ValueXml{std::string(_in.readText(_in.readU32())), true});
        case kTypedObject: {
            std::string className = readShortString();
            return readObject(std::move(className));
        }
        case kAvmPlus:
            // Made at the first such value and kept for later ones.
            if (!_amf3)
                _amf3 = _budget ? std::make_unique<Amf3Reader>(_in, _registry, _limits, *_budget)
                                : std::make_unique<Amf3Reader>(_in, _registry, _limits);
            return _amf3->readValue();
        case kObjectEnd:
            fail("object end marker outside an object");
        default:
            fail(fmt::format("unsupported marker 0x{:02x}", marker));
    }
}

// Called before the contents are read, so an outer object gets index 0 and the first one inside it
// index 1. With a maximum depth of 2, a third level fails.
size_t Amf0Reader::reserveSlot(Value value) {
    if (++_depth > _limits.maxDepth) fail(fmt::format("nesting deeper than {}", _limits.maxDepth));
    _objects.push_back(Slot{std::move(value), false});
    // An index rather than a reference, because nested values can make `_objects` grow and move.
    return _objects.size() - 1;
}

// Passes name and value pairs to `add` until an empty name followed by the end marker, in AMF 0
// the bytes 00 00 09. An empty name before anything else is an error.
template <typename Add>
void Amf0Reader::readMembers(Add add) {
    for (;;) {
        std::string name = readShortString();
        if (name.empty()) {
            if (_in.readU8() != kObjectEnd) fail("member without a name");
            return;
        }
        Value value = readValue();
        add(std::move(name), std::move(value));
    }
}

Value Amf0Reader::readObject(std::string className) {
    auto object = std::make_shared<ValueObject>();
    object->className = std::move(className);
    size_t slot = reserveSlot(Value(object));
    readMembers([&](std::string name, Value value) {
        // Repeated names are all kept, in input order.
        object->members.emplace_back(std::move(name), std::move(value));
    });
    if (!object->className.empty()) {
        const auto* entry = _registry.find(object->className);
        if (entry && entry->factory) {
            try {
                // The factory runs after the members are read, so it sees the filled object.
                object->record = entry->factory(*object);
            } catch (const DecodeError&) {
                // A DecodeError from the factory passes through unchanged; other exceptions are
                // turned into one that names the class and the offset.
                throw;
            } catch (const std::exception& e) {
                fail(fmt::format("record of class \"{}\" refused: {}", object->className, e.what()));
            }
        }
    }
    --_depth;
    _objects[slot].complete = true;
    return _objects[slot].value;
}

Value Amf0Reader::readEcmaArray() {
    _in.readU32();  // a count hint only; the members end with the end marker
    auto array = std::make_shared<ValueArray>();
    size_t slot = reserveSlot(Value(array));
    readMembers([&](std::string name, Value value) {
        // Names that count up from 0 fill the dense part; the first other name sends itself and
        // all later ones to the associative part. "0", "1", "x", "2" gives two dense and two
        // associative entries.
        if (array->associative.empty() && name == std::to_string(array->dense.size()))
            array->dense.push_back(std::move(value));
        else
            array->associative.emplace_back(std::move(name), std::move(value));
    });
    --_depth;
    _objects[slot].complete = true;
    return _objects[slot].value;
}

Value Amf0Reader::readStrictArray() {
    uint32_t count = _in.readU32();
    // An element takes at least its marker byte, so a count above the bytes left cannot be met and
    // is refused before any element is read.
    if (count > _in.remaining()) fail(fmt::format("array of {} elements longer than the input", count));
    auto array = std::make_shared<ValueArray>();
    size_t slot = reserveSlot(Value(array));
    for (uint32_t i = 0; i < count; ++i) array->dense.push_back(readValue());
    --_depth;
    _objects[slot].complete = true;
    return _objects[slot].value;
}

Value Amf0Reader::readReference() {
    uint16_t index = _in.readU16();
    if (index >= _objects.size()) fail(fmt::format("reference {} out of range", index));
    // The container is still being read: a member of object 0 that refers to index 0 ends here, as
    // its value is not finished yet.
    if (!_objects[index].complete) fail(fmt::format("reference {} points into itself", index));
    return _objects[index].value;
}

}  // namespace rt
