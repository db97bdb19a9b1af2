/*
 * Lays the pieces out in rows, paints them into one atlas picture and writes that picture, its
 * region list and a pack.json into the temporary folder. Regions are named by index ("piece0",
 * "piece1") while elements keep the piece's own name, so the two lists are joined only by the
 * texture string built in the constructor's loop. Loading then reads those files back through
 * loadUiPack.
 */
#include "support/SizedPack.h"

#include <algorithm>

#include "support/UiPackSupport.h"

namespace testsupport {

namespace {

constexpr int ROW_WIDTH = 1024;

struct Placed {
    const SizedPack::Piece* piece;
    int x, y;
};

std::string region(const std::string& name, const Placed& p) {
    return "<SubTexture name=\"" + name + "\" x=\"" + std::to_string(p.x) + "\" y=\"" + std::to_string(p.y) +
           "\" width=\"" + std::to_string(p.piece->width) + "\" height=\"" + std::to_string(p.piece->height) +
           "\"/>";
}

std::string element(const SizedPack::Piece& piece, const std::string& texture) {
    // A name without the "s9_" prefix gets a texture and no grid.
    if (piece.name.rfind("s9_", 0) != 0) return "\"" + piece.name + "\": {\"texture\": \"" + texture + "\"}";
    // A 40 x 20 piece gets the grid 10, 5, 20, 10. A 1 x 1 piece has quarters of 0 and keeps a
    // middle of 1 x 1.
    int gx = piece.width / 4, gy = piece.height / 4;
    int gw = std::max(1, piece.width - 2 * gx), gh = std::max(1, piece.height - 2 * gy);
    return "\"" + piece.name + "\": {\"texture\": \"" + texture + "\", \"grid\": [" + std::to_string(gx) +
           ", " + std::to_string(gy) + ", " + std::to_string(gw) + ", " + std::to_string(gh) + "]}";
}

}  // namespace

SizedPack::SizedPack(const std::vector<Piece>& pieces) {
    // Shelves from the top left, one row after another.
    std::vector<Placed> placed;
    // Width starts at 1, so an empty list still gives a 1 x 1 picture.
    int x = 0, y = 0, rowHeight = 0, width = 1;
    for (const Piece& piece : pieces) {
        // The x > 0 test keeps a piece wider than the row from leaving an empty row before it; the
        // picture then grows to that piece's width.
        if (x > 0 && x + piece.width > ROW_WIDTH) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        placed.push_back({&piece, x, y});
        x += piece.width;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, piece.height);
    }
    int height = std::max(1, y + rowHeight);
    rt::PixelData pixels = makePixels(width, height, [&](int px, int py) -> uint32_t {
        for (const Placed& p : placed)
            if (px >= p.x && px < p.x + p.piece->width && py >= p.y && py < p.y + p.piece->height)
                return p.piece->rgba;
        return 0;
    });
    _dir.write("atlas.png", encodePng(pixels));
    std::string xml = "<TextureAtlas imagePath=\"atlas.png\">";
    std::string elements;
    for (size_t i = 0; i < placed.size(); ++i) {
        std::string texture = "piece" + std::to_string(i);
        xml += region(texture, placed[i]);
        elements += (i ? ", " : "") + element(*placed[i].piece, texture);
    }
    _dir.write("atlas.xml", xml + "</TextureAtlas>");
    _dir.write("pack.json", R"({"format": 1, "atlases": [{"image": "atlas.png", "regions": "atlas.xml"}], )"
                            R"("elements": {)" +
                                elements + "}}");
}

std::shared_ptr<rt::AssetPackRegistry> SizedPack::load(const std::string& name) const {
    return loadUiPack(path(), name);
}

}  // namespace testsupport
