#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/RenderTestSupport.h"

namespace rt {
class AssetPackRegistry;
}

namespace testsupport {

// A UI pack in a temporary folder whose every element is a flat region of
// its own size and colour, for widgets that build their parts by name: an
// "img_" element is an image, an "s9_" element a scale-9 image with a grid
// around its middle half.
class SizedPack {
public:
    struct Piece {
        std::string name;
        int width;
        int height;
        uint32_t rgba = 0xffffffff;
    };

    explicit SizedPack(const std::vector<Piece>& pieces);
    const std::string& path() const { return _dir.path(); }
    // The pack loaded into a new registry (which holds no pack when it was refused).
    std::shared_ptr<rt::AssetPackRegistry> load(const std::string& name = "UiAssets") const;

private:
    TempDir _dir;
};

}  // namespace testsupport
