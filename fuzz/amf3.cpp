// Fuzzes the AMF decoders: AMF 3 values, AMF 0 values and remoting packets.
// Whatever decodes as AMF 3 must encode and decode again.
#include <cstdint>
#include <cstdlib>

#include "runtime/codec/Amf0Reader.h"
#include "runtime/codec/Amf3Reader.h"
#include "runtime/codec/Amf3Writer.h"
#include "runtime/codec/AmfPacket.h"
#include "runtime/codec/CodecFuzzSeeds.h"

namespace {

// Each input goes through three decoders in turn, and each has its own try block, so a DecodeError
// from one still lets the same bytes reach the next. They share one registry, built on first use
// and kept for all later inputs. Its two handlers make the decoders call back into registered
// code: "Row" folds an object's members into a number, and "Ext" reads one nested value from the
// same reader.
const rt::AmfClassRegistry& registry() {
    static rt::AmfClassRegistry r = [] {
        rt::AmfClassRegistry made;
        made.registerClassAlias("Row", [](const rt::ValueObject& o) {
            int64_t sum = 0;
            for (const auto& [name, value] : o.members)
                sum += value.asInt() + static_cast<int64_t>(value.toText().size());
            return std::any(sum);
        });
        made.registerExternalizable("Ext", [](rt::Amf3Reader& reader) { return reader.readValue(); });
        return made;
    }();
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    rt::CodecFuzzSeeds::writeToCorpus(*argc, *argv, rt::CodecFuzzSeeds::amf3());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    try {
        rt::Value value = rt::Amf3Reader::decode(bytes, registry());
        std::vector<uint8_t> again = rt::Amf3Writer::encode(value);
        // This inner try keeps a refusal of the rewritten bytes apart from a refusal of the input:
        // the outer handler would swallow it as an ordinary bad input.
        try {
            rt::Amf3Reader::decode(again, registry());
        } catch (const rt::DecodeError&) {
            std::abort();  // the writer produced what the reader refuses
        }
    } catch (const rt::DecodeError&) {
    }
    try {
        rt::AmfInput input(bytes);
        rt::Amf0Reader(input, registry()).readValue();
    } catch (const rt::DecodeError&) {
    }
    try {
        rt::AmfPacket::decode(bytes, registry());
    } catch (const rt::DecodeError&) {
    }
    return 0;
}
