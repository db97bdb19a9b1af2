#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "runtime/codec/AmfClassRegistry.h"
#include "runtime/codec/AmfInput.h"
#include "runtime/codec/AmfLimits.h"
#include "runtime/codec/Value.h"

namespace rt {

// Decodes AMF 3 into rt::Value, with the string, object and trait reference
// tables of one stream. Malformed input throws DecodeError: bad references,
// lengths beyond the input, unsupported markers, unregistered externalizable
// classes, nesting beyond the depth limit, and references to an object that is
// still being decoded (a cycle, which a shared_ptr tree cannot hold).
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

private:
    struct Traits {
        std::string className;
        std::vector<std::string> sealed;
        bool dynamic = false;
        bool externalizable = false;
        const AmfClassRegistry::Entry* entry = nullptr;
    };
    struct Slot {
        Value value;
        bool complete = false;
    };

    Value readInteger();
    Value readDate();
    Value readXml(bool document);
    Value readArray();
    Value readObject();
    Value readByteArray();
    const Traits& readTraits(uint32_t header);
    Value objectReference(uint32_t index);
    size_t reserveSlot();
    Value complete(size_t slot, Value value);
    void charge(size_t bytes);
    [[noreturn]] void fail(const std::string& what) const;

    AmfInput& _in;
    const AmfClassRegistry& _registry;
    AmfLimits _limits;
    std::vector<std::string> _strings;
    std::vector<Slot> _objects;
    std::deque<Traits> _traits;  // a deque keeps references valid as it grows
    size_t _depth = 0;
    AmfBudget _ownBudget;
    AmfBudget* _budget;
};

}  // namespace rt
