/*
 * Converts JSON map descriptions into TMX files. For each map the layers are read from CSV or
 * generated from a recipe, checked to be of one size, then packed as little-endian bytes,
 * compressed and turned into Base64 text inside the XML. The XML document is built in memory and
 * written at the end, so a bad layer throws before its map is saved.
 */
#include "TileMap.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "ContentFiles.h"
#include "runtime/codec/Zlib.h"

namespace sample {
namespace {

// The cells of a CSV layer, row by row; every row must be as long as the first.
std::vector<uint32_t> readCells(const std::filesystem::path& path, uint32_t& width, uint32_t& height) {
    std::istringstream text(ContentFiles::readText(path));
    std::vector<uint32_t> cells;
    std::string line;
    width = height = 0;
    while (std::getline(text, line)) {
        // Lines from a file with Windows line ends keep their '\r' after getline.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines are skipped before they are counted, so the row number in an error counts
        // only the rows with cells.
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        std::istringstream row(line);
        std::string cell;
        uint32_t count = 0;
        // A comma at the very end of a row adds no cell: "1,2," yields two.
        while (std::getline(row, cell, ',')) {
            size_t used = 0;
            // stoul skips leading blanks, stops at the first character that is no digit and throws
            // by itself on an empty cell. The check below then lets "12 " through but refuses
            // "12x", and catches ids above 32 bits where unsigned long is wider.
            unsigned long gid = std::stoul(cell, &used);
            if (cell.find_first_not_of(" \t", used) != std::string::npos || gid > UINT32_MAX)
                throw std::runtime_error(path.string() + ": '" + cell + "' is not a tile id");
            cells.push_back(uint32_t(gid));
            ++count;
        }
        // The first row with cells sets the width that the later rows are held to.
        if (height == 0) width = count;
        if (count != width)
            throw std::runtime_error(path.string() + ": row " + std::to_string(height + 1) + " has " +
                                     std::to_string(count) + " cells, not " + std::to_string(width));
        ++height;
    }
    if (cells.empty()) throw std::runtime_error(path.string() + ": no cells");
    return cells;
}

// A layer drawn from a recipe rather than listed: "width", "height", a
// "fill" gid and "rules" applied in order, each setting "gid" on the cells
// of an inclusive "rect" [x0, y0, x1, y1] or, with "every" n, on about one
// cell in n picked by a hash of the cell and "seed". Large maps stay a few
// readable lines.
std::vector<uint32_t> generateCells(const Json& recipe, uint32_t& width, uint32_t& height) {
    width = recipe.at("width").get<uint32_t>();
    height = recipe.at("height").get<uint32_t>();
    if (width == 0 || height == 0) throw std::runtime_error("a generated layer needs a width and a height");
    // The product is taken in size_t, as two 32-bit sides could wrap. Cells that no rule touches
    // keep the fill, 0 if none is given.
    std::vector<uint32_t> cells(size_t(width) * height, recipe.value("fill", 0u));
    // Rules overwrite the same cells in turn, so where two of them meet the later one wins.
    for (const Json& rule : recipe.value("rules", Json::array())) {
        const uint32_t gid = rule.at("gid").get<uint32_t>();
        if (rule.contains("rect")) {
            const std::vector<uint32_t> r = rule.at("rect").get<std::vector<uint32_t>>();
            if (r.size() != 4) throw std::runtime_error("a rect is [x0, y0, x1, y1]");
            // Both ends are included but clipped to the map: [2, 0, 9, 0] on a map 5 wide sets x 2
            // to 4 of the first row. A rect whose start lies past its end sets nothing.
            for (uint32_t y = r[1]; y <= r[3] && y < height; ++y)
                for (uint32_t x = r[0]; x <= r[2] && x < width; ++x) cells[size_t(y) * width + x] = gid;
        } else {
            const uint32_t every = rule.at("every").get<uint32_t>();
            const uint32_t seed = rule.value("seed", 0u);
            if (every == 0) throw std::runtime_error("\"every\" must be above 0");
            for (uint32_t y = 0; y < height; ++y)
                for (uint32_t x = 0; x < width; ++x) {
                    // The hash uses only the cell's position and the seed, and unsigned arithmetic
                    // wraps in a defined way, so a recipe gives the same map on every build.
                    // Changing a constant or a shift moves the picked cells of existing maps. With
                    // seed 0 the cell (0, 0) hashes to 0 and is therefore always picked; "every" 1
                    // picks all cells.
                    uint32_t h = x * 73856093u ^ y * 19349663u ^ seed * 83492791u;
                    h ^= h >> 13;
                    h *= 0x5bd1e995u;
                    h ^= h >> 15;
                    if (h % every == 0) cells[size_t(y) * width + x] = gid;
                }
        }
    }
    return cells;
}

// Writes each gid low byte first by shifting, whatever the byte order of the machine: 258 becomes
// 02 01 00 00.
std::string layerData(const std::vector<uint32_t>& cells) {
    std::vector<uint8_t> bytes;
    bytes.reserve(cells.size() * 4);
    for (uint32_t gid : cells)
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(uint8_t(gid >> shift));
    return TileMap::base64(rt::Zlib::compress(bytes));
}

void buildMap(const std::filesystem::path& description, const std::filesystem::path& outFolder) {
    Json map = ContentFiles::readJson(description);
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("map");
    root.append_attribute("version") = "1.0";
    root.append_attribute("orientation") = "staggered";
    // Created here to hold their place among the attributes, and filled in after the loop, when
    // the layers have told the size.
    pugi::xml_attribute widthAttr = root.append_attribute("width");
    pugi::xml_attribute heightAttr = root.append_attribute("height");
    int tileWidth = map.at("tilewidth").get<int>();
    int tileHeight = map.at("tileheight").get<int>();
    root.append_attribute("tilewidth") = tileWidth;
    root.append_attribute("tileheight") = tileHeight;
    for (const Json& set : map.at("tilesets")) {
        pugi::xml_node tileset = root.append_child("tileset");
        tileset.append_attribute("firstgid") = set.at("firstgid").get<unsigned>();
        tileset.append_attribute("name") = set.at("name").get<std::string>().c_str();
        tileset.append_attribute("tilewidth") = tileWidth;
        tileset.append_attribute("tileheight") = tileHeight;
        // The type is written as a property of the set's first tile (id 0), not of the set itself;
        // without a "type" it is 0.
        pugi::xml_node tile = tileset.append_child("tile");
        tile.append_attribute("id") = 0;
        pugi::xml_node property = tile.append_child("properties").append_child("property");
        property.append_attribute("name") = "type";
        property.append_attribute("value") = set.value("type", 0u);
    }
    uint32_t mapWidth = 0, mapHeight = 0;
    for (const Json& source : map.at("layers")) {
        uint32_t width = 0, height = 0;
        std::vector<uint32_t> cells =
            source.contains("generate")
                ? generateCells(source.at("generate"), width, height)
                : readCells(description.parent_path() / source.at("csv").get<std::string>(), width, height);
        // Zero means that no layer has been read yet. That works because both cell sources throw
        // rather than return a layer of zero width or height.
        if (mapWidth && (width != mapWidth || height != mapHeight))
            throw std::runtime_error(description.string() + ": the layers differ in size");
        mapWidth = width;
        mapHeight = height;
        pugi::xml_node layer = root.append_child("layer");
        layer.append_attribute("name") = source.at("name").get<std::string>().c_str();
        layer.append_attribute("width") = width;
        layer.append_attribute("height") = height;
        pugi::xml_node data = layer.append_child("data");
        data.append_attribute("encoding") = "base64";
        data.append_attribute("compression") = "zlib";
        data.text() = layerData(cells).c_str();
    }
    widthAttr = mapWidth;
    heightAttr = mapHeight;
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    ContentFiles::writeText(outFolder / map.at("file").get<std::string>(), out.str());
}

}  // namespace

// Takes three bytes at a time as a 24-bit group and emits four characters of 6 bits each. Missing
// bytes count as zero and their characters become '='. The single byte 0x4D gives the group
// 0x4D0000, the indexes 19 and 16, and so "TQ==". Empty input gives an empty string.
std::string TileMap::base64(std::span<const uint8_t> bytes) {
    static constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t group = uint32_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) group |= uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) group |= bytes[i + 2];
        out += ALPHABET[group >> 18 & 63];
        out += ALPHABET[group >> 12 & 63];
        out += i + 1 < bytes.size() ? ALPHABET[group >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? ALPHABET[group & 63] : '=';
    }
    return out;
}

void TileMap::build(const std::filesystem::path& sourceFolder, const std::filesystem::path& outFolder) {
    std::vector<std::filesystem::path> maps;
    for (const auto& entry : std::filesystem::directory_iterator(sourceFolder))
        // Picture recipes (".art.json") lie beside the maps.
        if (entry.path().extension() == ".json" && entry.path().stem().extension() != ".art")
            maps.push_back(entry.path());
    // Directory order is unspecified; sorting makes the maps build, and the first error appear, in
    // the same order on each run.
    std::sort(maps.begin(), maps.end());
    for (const auto& path : maps) buildMap(path, outFolder);
}

}  // namespace sample
