#pragma once

#include <cstdint>
#include <memory>

#include "engine/isolib/MapConfig.h"

namespace pugi {
class xml_node;
}

namespace engine {

// Reads a parsed tile-map document (the XML format of the Tiled editor) into
// a MapConfig. Layer data is taken to be Base64 text of a zlib stream and
// tile sets to be written inside the map; nothing else of the format is read.
class TMX {
public:
    // Maps with more cells than this are refused: every grid layer keeps a
    // record per cell, so the size bounds what a map file can make us allocate.
    static constexpr uint64_t MAX_CELLS = uint64_t{1} << 20;

    // `root` is the document or its root element (of any name). Throws rt::DecodeError
    // for a layer that does not inflate, inflates to more than 4 bytes a
    // cell, or a map larger than MAX_CELLS.
    static std::shared_ptr<MapConfig> analyse(const pugi::xml_node& root);
};

}  // namespace engine
