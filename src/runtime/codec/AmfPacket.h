#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "runtime/codec/AmfClassRegistry.h"
#include "runtime/codec/AmfLimits.h"
#include "runtime/codec/DecodeError.h"
#include "runtime/codec/Value.h"

namespace rt {

struct AmfHeader {
    std::string name;
    bool mustUnderstand = false;
    Value value;
};

// One call or answer: the target ("Service.method", or "/1/onResult" in an
// answer), the response URI the answer is addressed to ("/1"), and the body
// (the argument array of a call, the result of an answer).
struct AmfMessage {
    std::string targetUri;
    std::string responseUri;
    Value body;
};

// The AMF remoting packet carried by HTTP POST (application/x-amf): u16
// version, headers, messages; each value in AMF 0, framed by a u32 length.
class AmfPacket {
public:
    // 0 writes every value in AMF 0. 3, the default, writes a message body that
    // is a plain array as an AMF 0 array of AMF 3 values (as calls carry their
    // arguments) and any other value as one AMF 3 value.
    uint16_t version = 3;
    std::vector<AmfHeader> headers;
    std::vector<AmfMessage> messages;

    // Throws std::invalid_argument for names, URIs or counts beyond 65535.
    std::vector<uint8_t> encode() const;
    // Each header and message is decoded with fresh reference tables. A length
    // of 0xFFFFFFFF (unknown) is accepted; a value that ends before its stated
    // length is followed by skipped bytes. Malformed input throws DecodeError,
    // and so does a packet whose values together copy more text out of
    // references than `limits.budgetFor` its size allows.
    static AmfPacket decode(std::span<const uint8_t> bytes,
                            const AmfClassRegistry& registry = AmfClassRegistry::getInstance(),
                            AmfLimits limits = {});
};

}  // namespace rt
