#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "runtime/render/Texture.h"

namespace rt {

class PictureCache;

// The whole file `relative` of a pack folder; PackError when it is missing,
// unreadable or larger than `maxBytes`.
std::string readPackFile(const std::filesystem::path& folder, const std::string& relative, uint64_t maxBytes);

// An atlas picture file of a pack folder, as read.
struct AtlasPicture {
    std::string image;  // relative to the pack folder
    std::string bytes;

    // PackError as readPackFile.
    static AtlasPicture read(const std::filesystem::path& folder, const std::string& image,
                             uint64_t maxBytes);
    // The pixels: from the cache when it holds this very picture, else
    // decoded (and cached); PackError when the picture cannot be decoded.
    PixelData decode(const std::string& packName, const PictureCache* cache) const;
};

}  // namespace rt
