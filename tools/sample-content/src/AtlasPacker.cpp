/*
 * Places pieces on shelves, copies their pixels into one picture and describes the places as XML.
 * Placement is tried at a growing width and nothing is copied until a layout fits. During packing,
 * regions and pieces share one order, so an index links them; the regions are sorted by name only
 * at the end.
 */
#include "AtlasPacker.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace sample {

AtlasPacker::Atlas AtlasPacker::pack(std::vector<Piece> pieces, int width) {
    std::set<std::string> names;
    for (const Piece& p : pieces) {
        if (!names.insert(p.name).second)
            throw std::runtime_error("the atlas piece '" + p.name + "' repeats");
        // The atlas is at least as wide as its widest piece plus the gap, so a piece at the start
        // of a shelf fits. That makes 4094 the widest piece accepted.
        width = std::max(width, p.pixels.width + GAP);
    }
    if (width > MAX_SIDE) throw std::runtime_error("an atlas piece is wider than the atlas");
    // Tallest first wastes less height per shelf. The stable sort keeps the given order among
    // equal heights, so the same input gives the same atlas.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Piece& a, const Piece& b) { return a.pixels.height > b.pixels.height; });

    // Shelves at the width asked; wider, up to the limit, when they would run past the limit's height.
    Atlas atlas;
    int height = 0;
    // Each retry starts the layout afresh at double the width, capped at the limit: 1024, 2048,
    // 4096.
    for (;; width = std::min(MAX_SIDE, width * 2)) {
        atlas.regions.clear();
        int x = 0, y = 0, shelfHeight = 0;
        for (const Piece& p : pieces) {
            // The gap after the last piece need not fit: at width 1024, a piece of 510 leaves x at
            // 512 and another of 512 still goes beside it.
            if (x + p.pixels.width > width) {
                x = 0;
                y += shelfHeight + GAP;
                shelfHeight = 0;
            }
            atlas.regions.push_back({p.name, x, y, p.pixels.width, p.pixels.height});
            x += p.pixels.width + GAP;
            shelfHeight = std::max(shelfHeight, p.pixels.height);
        }
        height = y + shelfHeight;
        if (height <= MAX_SIDE) break;
        if (width >= MAX_SIDE) throw std::runtime_error("the atlas pieces do not fit one atlas");
    }

    atlas.pixels.width = width;
    // An empty list gives a height of 0, raised here to one transparent row.
    atlas.pixels.height = std::max(height, 1);
    atlas.pixels.rgba.assign(size_t(width) * size_t(atlas.pixels.height) * 4, 0);
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Relies on the regions still being in the order of the sorted pieces, so sorting them by
        // name has to wait until after this loop.
        const Region& r = atlas.regions[i];
        const rt::PixelData& src = pieces[i].pixels;
        for (int row = 0; row < src.height; ++row)
            std::copy_n(
                src.rgba.begin() + ptrdiff_t(size_t(row) * size_t(src.width) * 4), size_t(src.width) * 4,
                atlas.pixels.rgba.begin() + ptrdiff_t((size_t(r.y + row) * size_t(width) + size_t(r.x)) * 4));
    }
    std::sort(atlas.regions.begin(), atlas.regions.end(),
              [](const Region& a, const Region& b) { return a.name < b.name; });
    return atlas;
}

std::string AtlasPacker::regionsXml(const Atlas& atlas, const std::string& imagePath) {
    std::string xml = fmt::format(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"{}\">\n", imagePath);
    for (const Region& r : atlas.regions)
        xml += fmt::format("  <SubTexture name=\"{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\"/>\n",
                           r.name, r.x, r.y, r.width, r.height);
    return xml + "</TextureAtlas>\n";
}

}  // namespace sample
