/*
 * Turns a parsed XML tile map into a MapConfig in one pass over the root's children. The map size
 * is read and checked before any child, because the unpacking limit of the layers is derived from
 * it. A layer's text goes through Base64 and zlib into 32-bit cells, while a tile set gives its
 * first gid, name and type.
 */
#include "engine/isolib/TMX.h"

#include <fmt/format.h>

#include <charconv>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "engine/isolib/Base64.h"
#include "runtime/codec/DecodeError.h"
#include "runtime/codec/Zlib.h"

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view trimmed(std::string_view text) {
    size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A whole decimal number in range, else 0 (missing and malformed alike).
uint32_t unsignedAttribute(const pugi::xml_node& node, const char* name) {
    // A missing attribute reads as empty text, which from_chars rejects, so it ends as 0. So do
    // "-1", "32px" (the parse stops before the end) and 4294967296 (out of range).
    std::string_view text = trimmed(node.attribute(name).value());
    uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

// The element's own text (and CDATA), without that of its children.
std::string ownText(const pugi::xml_node& node) {
    std::string text;
    // A comment or CDATA section splits the text into several nodes, so the pieces are joined in
    // order.
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    return text;
}

// One value per four unpacked bytes, so the length follows the data and not `cells`.
std::vector<uint32_t> readLayer(const pugi::xml_node& layer, uint64_t cells) {
    std::string text = ownText(layer.child("data"));
    std::vector<uint8_t> packed = Base64::decode(trimmed(text));
    // Four bytes a cell is all a layer can fill; more is a damaged or hostile file.
    std::vector<uint8_t> bytes = rt::Zlib::decompress(packed, size_t(cells * 4));
    std::vector<uint32_t> values;
    // Rounded up to count a short last group: 10 bytes make (10 + 3) / 4 = 3 values.
    values.reserve((bytes.size() + 3) / 4);
    for (size_t i = 0; i < bytes.size(); i += 4) {
        // Little-endian; a short last group reads as if padded with zero bytes.
        uint32_t v = 0;
        // Bytes 01 02 00 80 give 0x80000201; a last group of only 05 01 gives 0x0105 = 261.
        for (size_t k = 0; k < 4 && i + k < bytes.size(); ++k) v |= uint32_t(bytes[i + k]) << (8 * k);
        values.push_back(v);
    }
    return values;
}

// The value of the first property met in document order, whatever its name or tile; the loops
// return at once. No property at all gives 0.
uint32_t tileSetType(const pugi::xml_node& tileSet) {
    for (pugi::xml_node tile : tileSet.children("tile"))
        for (pugi::xml_node properties : tile.children("properties"))
            for (pugi::xml_node property : properties.children("property"))
                return unsignedAttribute(property, "value");
    return 0;
}

}  // namespace

std::shared_ptr<MapConfig> TMX::analyse(const pugi::xml_node& node) {
    pugi::xml_node root = node;
    // A document node has no attributes of its own. Its first element is taken, which skips a
    // declaration or leading comments.
    if (root.type() == pugi::node_document)
        root = root.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
    auto config = std::make_shared<MapConfig>();
    config->numRows = unsignedAttribute(root, "width");
    config->numCols = unsignedAttribute(root, "height");
    config->tileWidth = unsignedAttribute(root, "tilewidth");
    config->tileHeight = unsignedAttribute(root, "tileheight");
    // Widened before multiplying: 65536 x 65536 would wrap to 0 in 32 bits and pass the limit
    // below.
    uint64_t cells = uint64_t(config->numRows) * config->numCols;
    if (cells > MAX_CELLS)
        throw rt::DecodeError(fmt::format("tile map: {} x {} cells, more than the {} allowed",
                                          config->numRows, config->numCols, MAX_CELLS));

    for (pugi::xml_node child : root.children()) {
        std::string_view name = child.name();
        if (name == "layer") {
            config->layerData.push_back(readLayer(child, cells));
        } else if (name == "tileset") {
            MapConfigTileVo tile;
            tile.id = unsignedAttribute(child, "firstgid");
            tile.name = child.attribute("name").value();
            tile.type = tileSetType(child);
            config->tileData.push_back(std::move(tile));
        }
    }
    return config;
}

}  // namespace engine
