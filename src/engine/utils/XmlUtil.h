#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/codec/ByteArray.h"

namespace engine {

// The codec of the language files: one LZMA block (the "alone" layout) around
// the UTF-8 text of an XML document.
class XmlUtil {
public:
    static inline const std::string CODE = "utf-8";
    // The largest text a language file may unpack to; a file that declares or
    // produces more is refused before anything of that size is allocated.
    static constexpr size_t MAX_TEXT_BYTES = size_t{32} << 20;

    // With `compressed`, decompresses the whole buffer in place (position back
    // to 0); then returns the text from the position to the end, which it
    // consumes. Malformed or oversized LZMA data throws rt::DecodeError.
    static std::string decode(rt::ByteArray& bytes, bool compressed = true);
    // Writes `text` in UTF-8 at the end of `bytes` when given with position 0,
    // otherwise into a new buffer; with `compress`, then LZMA-compresses the
    // whole buffer in place. Returns the buffer written.
    static std::shared_ptr<rt::ByteArray> code(std::string_view text,
                                               std::shared_ptr<rt::ByteArray> bytes = nullptr,
                                               bool compress = true);
};

}  // namespace engine
