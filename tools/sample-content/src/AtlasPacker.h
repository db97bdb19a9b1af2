#pragma once

#include <string>
#include <vector>

#include "runtime/render/Texture.h"

namespace sample {

// Packs named pictures into one atlas picture, shelf by shelf, tallest first,
// with a transparent gap between neighbours so that scaled regions do not
// bleed into each other.
class AtlasPacker {
public:
    static constexpr int GAP = 2;
    static constexpr int MAX_SIDE = 4096;

    struct Piece {
        std::string name;
        rt::PixelData pixels;
    };
    struct Region {
        std::string name;
        int x, y, width, height;
    };
    struct Atlas {
        rt::PixelData pixels;
        std::vector<Region> regions;
    };

    // At `width` or, when the shelves would run taller than MAX_SIDE, twice
    // as wide, and so on. Throws std::runtime_error when the pieces do not
    // fit MAX_SIDE either way or a name repeats.
    static Atlas pack(std::vector<Piece> pieces, int width = 1024);
    // The region description read by the runtime's TextureAtlas.
    static std::string regionsXml(const Atlas& atlas, const std::string& imagePath);
};

}  // namespace sample
