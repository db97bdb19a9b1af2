#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/isolib/Base64.h"
#include "runtime/codec/Zlib.h"

namespace isotest {

// The bytes of a cell array as a map file stores them: u32 little-endian.
inline std::vector<uint8_t> cellBytes(const std::vector<uint32_t>& cells) {
    std::vector<uint8_t> out;
    for (uint32_t v : cells)
        for (int k = 0; k < 4; ++k) out.push_back(uint8_t(v >> (8 * k)));
    return out;
}

// The `data` text of a layer: Base64 of the zlib stream of the bytes.
inline std::string layerText(std::span<const uint8_t> bytes) {
    return engine::Base64::encode(rt::Zlib::compress(bytes));
}

// A small readable map file: tile sets given as XML, layers as cell arrays.
inline std::string mapXml(uint32_t width, uint32_t height, uint32_t tileWidth, uint32_t tileHeight,
                          const std::string& tileSets, const std::vector<std::vector<uint32_t>>& layers) {
    std::string xml = fmt::format(
        R"(<?xml version="1.0"?><map orientation="staggered" width="{}" height="{}" tilewidth="{}" tileheight="{}">)",
        width, height, tileWidth, tileHeight);
    xml += tileSets;
    for (const auto& cells : layers)
        xml += fmt::format(R"(<layer name="l"><data encoding="base64" compression="zlib">{}</data></layer>)",
                           layerText(cellBytes(cells)));
    return xml + "</map>";
}

inline std::shared_ptr<pugi::xml_document> parse(const std::string& xml) {
    auto doc = std::make_shared<pugi::xml_document>();
    doc->load_string(xml.c_str());
    return doc;
}

}  // namespace isotest
