// Tile maps are read from the app folder and from unpacked updates: a bad map is
// a DecodeError, never a crash or an allocation sized by the file. The seeds
// are the sample app's maps, whose layers are Base64 text of zlib data.
#include <cstddef>
#include <cstdint>

#include <pugixml.hpp>

#include "FuzzSupport.h"
#include "engine/isolib/Base64.h"
#include "engine/isolib/TMX.h"
#include "runtime/codec/DecodeError.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzsupport::Seeds seeds = fuzzsupport::sampleAppSeeds("assetsPath/map", {".tmx"});
    // A small map of each kind of layer data, for a start that mutates quickly.
    seeds.push_back(fuzzsupport::bytesOf(
        R"(<map orientation="staggered" width="2" height="2" tilewidth="256" tileheight="128">)"
        R"(<tileset firstgid="1" name="a" tilewidth="256" tileheight="128"><tile id="0"><properties>)"
        R"(<property name="type" value="7"/></properties></tile></tileset>)"
        R"(<layer name="ground" width="2" height="2"><data encoding="base64">AQAAAAEAAAABAAAAAQAAAA==</data></layer>)"
        R"(<layer name="csv" width="2" height="2"><data encoding="csv">1,0,0,1</data></layer></map>)"));
    fuzzsupport::writeSeeds(*argc, *argv, seeds);
    return 0;
}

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
