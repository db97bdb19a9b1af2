/*
 * Copies a value by an AMF 3 round trip, so the copy holds only what that format carries.
 */
#include "engine/utils/ObjectUtils.h"

#include "runtime/codec/Amf3Reader.h"
#include "runtime/codec/Amf3Writer.h"

namespace engine {

rt::Value ObjectUtils::deeplyCopy(const rt::Value& source) {
    std::vector<uint8_t> bytes = rt::Amf3Writer::encode(source);
    return rt::Amf3Reader::decode(bytes);
}

}  // namespace engine
