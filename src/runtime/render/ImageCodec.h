#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "runtime/render/Texture.h"

namespace rt {

enum class ImageType { Unknown, Png, Jpeg, Gif };

// Decodes and encodes pictures. The type is always read from the bytes, never
// from a file name: the game ships ".img" files that are PNG or JPEG.
class ImageCodec {
public:
    // Pictures larger than this (either side) are refused before decoding, so a
    // forged header cannot make the decoder allocate gigabytes.
    static constexpr int MAX_SIDE = 16384;
    static constexpr int64_t MAX_PIXELS = int64_t(64) * 1024 * 1024;

    static ImageType sniff(std::span<const uint8_t> bytes);
    // The size stated by the header, when it can be read.
    static std::optional<std::pair<int, int>> headerSize(std::span<const uint8_t> bytes);

    // Straight-alpha RGBA pixels, or nothing with a reason in `error`.
    static std::optional<PixelData> decode(std::span<const uint8_t> bytes, std::string* error = nullptr);
    static bool savePng(const PixelData& pixels, const std::string& path, std::string* error = nullptr);
};

}  // namespace rt
