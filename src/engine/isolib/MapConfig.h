#pragma once

#include <cstdint>
#include <vector>

#include "engine/isolib/MapConfigTileVo.h"

namespace engine {

// A tile map as read from its file; filled once by the reader, read-only after.
//
// Note the naming: `numRows` is the cells per row of the layer data (the
// file's width) and `numCols` the number of rows (the file's height). Cell
// (column x, row y) of a layer is at index y * numRows + x.
struct MapConfig {
    uint32_t numRows = 0;
    uint32_t numCols = 0;
    uint32_t tileWidth = 0;
    uint32_t tileHeight = 0;
    // One entry per tile set, in document order.
    std::vector<MapConfigTileVo> tileData;
    // One cell array per tile layer, in document order. A value of 0 is an
    // empty cell; any other is a global tile id with the flip bits kept.
    std::vector<std::vector<uint32_t>> layerData;
};

}  // namespace engine
