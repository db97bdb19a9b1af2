/*
 * Turns a byte buffer into text and back, with an optional LZMA layer that is applied to the
 * buffer itself, not to a copy.
 */
#include "engine/utils/XmlUtil.h"

namespace engine {

std::string XmlUtil::decode(rt::ByteArray& bytes, bool compressed) {
    if (compressed) bytes.uncompress(rt::CompressionAlgorithm::Lzma, MAX_TEXT_BYTES);
    auto rest = bytes.remaining();
    std::string text(reinterpret_cast<const char*>(rest.data()), rest.size());
    bytes.setPosition(bytes.length());
    return text;
}

std::shared_ptr<rt::ByteArray> XmlUtil::code(std::string_view text, std::shared_ptr<rt::ByteArray> bytes,
                                             bool compress) {
    if (!bytes || bytes->position() != 0) bytes = std::make_shared<rt::ByteArray>();
    // Bytes already in the buffer stay in front of the text and are compressed together with it.
    bytes->setPosition(bytes->length());
    if (!text.empty()) bytes->writeUTFBytes(text);
    if (compress) bytes->compress(rt::CompressionAlgorithm::Lzma);
    return bytes;
}

}  // namespace engine
