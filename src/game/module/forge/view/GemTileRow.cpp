/*
 * Builds four hidden tiles, wires their taps and spaces them across the row.
 */
#include "game/module/forge/view/GemTileRow.h"

#include <algorithm>

#include "game/module/forge/view/EquipGemstoneUint.h"
#include "runtime/display/Sprite.h"

namespace game {

GemTiles makeGemTileRow(rt::Sprite& row, double width, const std::function<void(size_t)>& onTap,
                        std::vector<rt::ScopedListener>& listeners) {
    GemTiles tiles;
    for (size_t p = 0; p < tiles.size(); ++p) {
        auto tile = engine::JUnit::create<EquipGemstoneUint>("img_gemshowbg", true);
        tile->addText("");
        tile->setVisible(false);
        row.addChild(tile);
        // The listener keeps its own copies of `onTap` and `p`; it lasts as long as its entry in
        // the caller's `listeners`.
        listeners.emplace_back(
            tile->addEventListener(engine::JUnit::TRIGGERED, [onTap, p](rt::Event&) { onTap(p); }));
        tiles[p] = tile;
    }
    const double tileWidth = tiles[0]->skin() ? tiles[0]->skin()->width() : 0;
    // With width 460 and tiles of 100 the gap is (460 - 400) / 3 = 20. Tiles too wide for the row
    // stand edge to edge and run past it.
    const double gap = std::max(0.0, (width - double(tiles.size()) * tileWidth) / double(tiles.size() - 1));
    for (size_t p = 0; p < tiles.size(); ++p) tiles[p]->setX(double(p) * (tileWidth + gap));
    return tiles;
}

}  // namespace game
