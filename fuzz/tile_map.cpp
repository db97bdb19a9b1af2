// Tile maps are read from the app folder and from unpacked updates: a bad map is
// a DecodeError, never a crash or an allocation sized by the file.
#include <cstddef>
#include <cstdint>

#include <pugixml.hpp>

#include "engine/isolib/Base64.h"
#include "engine/isolib/TMX.h"
#include "runtime/codec/DecodeError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Base64::decode(std::string_view(reinterpret_cast<const char*>(data), size));
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size)) return 0;
    try {
        engine::TMX::analyse(doc);
    } catch (const rt::DecodeError&) {
    }
    return 0;
}
