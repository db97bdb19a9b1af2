#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace sample {

// Tile maps in the TMX layout the kit reads, from a JSON description per map
// in map/ (tile size, tile sets with their firstgid, name and type, layers
// naming a CSV file of gids, one row of cells per line). Layer data is
// written as Base64 text of a zlib stream of the cells as u32 little-endian.
class TileMap {
public:
    static void build(const std::filesystem::path& sourceFolder, const std::filesystem::path& outFolder);
    // Standard padded Base64 (RFC 4648).
    static std::string base64(std::span<const uint8_t> bytes);
};

}  // namespace sample
