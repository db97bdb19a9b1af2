#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/codec/AmfClassRegistry.h"
#include "runtime/codec/AmfInput.h"
#include "runtime/codec/AmfLimits.h"
#include "runtime/codec/AppendTable.h"
#include "runtime/codec/Value.h"

namespace rt {

// Decodes AMF 3 into rt::Value, with the string, object and trait reference
// tables of one stream. Malformed input throws DecodeError: bad references,
// lengths beyond the input, unsupported markers, unregistered externalizable
// classes, nesting beyond the depth limit, and references to an object that is
// still being decoded (a cycle, which a shared_ptr tree cannot hold).
//
// Subclasses may read some objects straight into records of their own, with
// the protected steps below; such objects hold their slot in the object table
// without a value, and a reference to one throws OpaqueReference.
class Amf3Reader {
public:
    explicit Amf3Reader(AmfInput& input, const AmfClassRegistry& registry = AmfClassRegistry::getInstance(),
                        AmfLimits limits = {});
    // Counts its text against `budget`, which other readers share, in place of a budget of its own.
    Amf3Reader(AmfInput& input, const AmfClassRegistry& registry, AmfLimits limits, AmfBudget& budget);
    Amf3Reader(const Amf3Reader&) = delete;
    Amf3Reader& operator=(const Amf3Reader&) = delete;

    // One value from the start of `bytes`; what follows it is ignored.
    static Value decode(std::span<const uint8_t> bytes,
                        const AmfClassRegistry& registry = AmfClassRegistry::getInstance());

    Value readValue();

    // For the readers of externalizable classes: the stream and its strings.
    AmfInput& input() { return _in; }
    std::string readString();

    // A reference to an object that a subclass read into a record of its own.
    struct OpaqueReference : std::exception {
        const char* what() const noexcept override { return "AMF 3: reference to an object without a value"; }
    };

protected:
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
    struct Traits {
        std::string_view className;
        std::vector<std::string_view> sealed;
        size_t sealedBytes = 0;  // the names' length, charged again by each reference
        bool dynamic = false;
        bool externalizable = false;
        const AmfClassRegistry::Entry* entry = nullptr;
    };
    // One level of nesting for as long as it lives; throws beyond the depth limit.
    class Nesting {
    public:
        explicit Nesting(Amf3Reader& reader) : _depth(reader._depth) {
            if (++_depth > reader._limits.maxDepth) reader.failNesting();
        }
        ~Nesting() { --_depth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        size_t& _depth;
    };
    // Within a Nesting held across many values of one level (a table's rows),
    // the level given back for as long as it lives, for a value beside them.
    class Unnesting {
    public:
        explicit Unnesting(Amf3Reader& reader) : _depth(reader._depth) { --_depth; }
        ~Unnesting() { ++_depth; }
        Unnesting(const Unnesting&) = delete;
        Unnesting& operator=(const Unnesting&) = delete;

    private:
        size_t& _depth;
    };

    static bool isReference(uint32_t header) { return (header & 1) == 0; }
    static int64_t integerValue(uint32_t raw) {
        // 29 bits, two's complement.
        return (raw & 0x10000000) ? static_cast<int64_t>(raw) - 0x20000000 : static_cast<int64_t>(raw);
    }

    // The value whose marker was read already.
    Value readValue(uint8_t marker);
    // A string of the stream, valid as long as the input.
    std::string_view readStringView() {
        uint32_t header = _in.readU29();
        if (isReference(header)) return stringReference(header >> 1);
        size_t length = header >> 1;
        if (length == 0) return {};  // the empty string never enters the table
        std::string_view text = _in.readText(length);
        charge(length);
        _strings.push_back(text);
        return text;
    }
    // A string of the stream read by the subclass: `text` enters the table
    // as readStringView would enter it (not the empty string), and is charged.
    // Inline: readers call it once a text, in their tightest loops.
    [[gnu::always_inline]] void addString(std::string_view text) {
        charge(text.size());
        enterString(text);
    }
    // addString for readers that charge many texts at once, before their
    // next step beyond them.
    [[gnu::always_inline]] void enterString(std::string_view text) { _strings.push_back(text); }
    // Inline: readers call it once a repeated text, in their tightest loops.
    std::string_view stringReference(uint32_t index) {
        if (index >= _strings.size()) failStringReference(index);
        charge(_strings[index].size());
        return _strings[index];
    }
    // Object steps: after the header (a reference or) the traits, then the
    // body; the caller holds one Nesting from before the traits to the end.
    Value objectReference(uint32_t index);
    const Traits& readTraits(uint32_t header);
    Value readObjectBody(const Traits& traits);
    // The slot of an object read by the subclass: reserved before its members,
    // marked read after them.
    size_t reserveSlot() {
        _slots.push_back(PENDING);
        return _slots.size() - 1;
    }
    void completeOpaque(size_t slot) { _slots[slot] = OPAQUE; }
    // A slot reserved and marked read at once, for an object whose members
    // hold no reference to it that the subclass would follow.
    void addOpaqueSlot() { _slots.push_back(OPAQUE); }
    // Room in the string and object tables ahead, for readers that expect
    // many of either: the tables then grow without moving their entries.
    void reserveTables(size_t strings, size_t objects) {
        _strings.reserve(strings);
        _slots.reserve(objects);
    }
    void charge(size_t bytes) {
        if (!_budget->charge(bytes)) failExpanded();
    }
    [[noreturn]] void fail(const std::string& what) const;

private:
    // An object slot: the index of its value once complete, or one of these.
    static constexpr uint32_t PENDING = UINT32_MAX;
    static constexpr uint32_t OPAQUE = UINT32_MAX - 1;

    Value readDate();
    Value readXml(bool document);
    Value readArray();
    Value readObject();
    Value readByteArray();
    Value complete(size_t slot, Value value);
    [[noreturn]] void failExpanded() const;
    [[noreturn]] void failStringReference(uint32_t index) const;
    [[noreturn]] void failNesting();

    AmfInput& _in;
    const AmfClassRegistry& _registry;
    AmfLimits _limits;
    AppendTable<std::string_view> _strings;  // views into the input
    std::vector<uint32_t> _slots;            // the object table, by reference index
    std::deque<Value> _values;               // the complete objects' values
    std::deque<Traits> _traits;              // a deque keeps references valid as it grows
    size_t _depth = 0;
    AmfBudget _ownBudget;
    AmfBudget* _budget;
};

}  // namespace rt
