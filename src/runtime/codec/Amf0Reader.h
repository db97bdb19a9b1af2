#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/codec/Amf3Reader.h"
#include "runtime/codec/AmfClassRegistry.h"
#include "runtime/codec/AmfInput.h"
#include "runtime/codec/AmfLimits.h"
#include "runtime/codec/Value.h"

namespace rt {

// Decodes AMF 0, the encoding of the remoting envelope, into rt::Value. The
// AMF 3 switch marker hands one value to an AMF 3 reader whose tables last as
// long as this reader. ECMA array members named "0", "1", ... in order go to
// the dense part, the others to the associative part. Malformed input throws
// DecodeError, as in Amf3Reader.
class Amf0Reader {
public:
    explicit Amf0Reader(AmfInput& input, const AmfClassRegistry& registry = AmfClassRegistry::getInstance(),
                        AmfLimits limits = {});
    // Its AMF 3 values count their text against `budget`, which other readers share.
    Amf0Reader(AmfInput& input, const AmfClassRegistry& registry, AmfLimits limits, AmfBudget& budget);
    ~Amf0Reader();
    Amf0Reader(const Amf0Reader&) = delete;
    Amf0Reader& operator=(const Amf0Reader&) = delete;

    Value readValue();

private:
    struct Slot {
        Value value;
        bool complete = false;
    };

    std::string readShortString() { return std::string(_in.readText(_in.readU16())); }
    Value readObject(std::string className);
    Value readEcmaArray();
    Value readStrictArray();
    Value readReference();
    // Reads name/value pairs up to the empty name and the end marker.
    template <typename Add>
    void readMembers(Add add);
    size_t reserveSlot(Value value);
    [[noreturn]] void fail(const std::string& what) const;

    AmfInput& _in;
    const AmfClassRegistry& _registry;
    AmfLimits _limits;
    std::vector<Slot> _objects;
    AmfBudget* _budget = nullptr;  // null: the AMF 3 reader keeps its own
    std::unique_ptr<Amf3Reader> _amf3;
    size_t _depth = 0;
};

}  // namespace rt
