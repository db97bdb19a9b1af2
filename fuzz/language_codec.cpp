// The readers of the language files and of configuration records on
// arbitrary bytes: they refuse with rt::DecodeError and never crash.
#include <cstddef>
#include <cstdint>
#include <pugixml.hpp>
#include <vector>

#include "engine/utils/ConfigUtils.h"
#include "engine/utils/XmlUtil.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/codec/DecodeError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the reader; the rest is its input.
    rt::ByteArray bytes(std::vector<uint8_t>(data + 1, data + size));
    try {
        switch (data[0] % 3) {
            case 0: {
                std::string text = engine::XmlUtil::decode(bytes);
                pugi::xml_document doc;
                doc.load_buffer(text.data(), text.size());
                (void)doc.document_element().child("alert").child("title").text().get();
                break;
            }
            case 1:
                (void)engine::XmlUtil::decode(bytes, false);
                break;
            default:
                while (bytes.bytesAvailable() > 0) {
                    size_t before = bytes.position();
                    (void)engine::ConfigUtils::getObject(bytes);
                    if (bytes.position() <= before) __builtin_trap();  // every record moves on
                }
        }
    } catch (const rt::DecodeError&) {
    }
    return 0;
}
