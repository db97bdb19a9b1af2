#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/JOpenListItem.h"
#include "game/module/forge/logic/GemLogic.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class EquipGemstoneUint;

// What a stock list shows: gems or materials, and the bag ids it took, in
// rows of four. The list keeps what it was last given; its rows read it.
struct ForgeStockRows {
    bool gem = true;
    GemLogic::Rows rows;
};

// A row of up to four tiles of a stock list: each with the item's picture,
// level (gems), the count held of its type and its name. Its data is the
// row's index. A tap opens the gem's bonus dialog or the material's item
// dialog; a tile whose item has left the bag since shows empty and opens
// nothing.
class ForgeGemstoneInfoListItem : public engine::JOpenListItem {
public:
    static constexpr size_t TILES = 4;
    // A tile is named this and its bag id.
    static constexpr const char* TILE_NAME = "stockTile";

    ForgeGemstoneInfoListItem(double width, std::shared_ptr<const ForgeStockRows> rows)
        : _width(width), _rows(std::move(rows)) {}

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    void onTileClick(size_t position);

    double getWidth() const override { return _width; }
    double getHeight() const override;
    const std::array<std::shared_ptr<EquipGemstoneUint>, TILES>& tiles() const { return _tiles; }
    // The bag id each tile stands for; empty for a tile without an item.
    const std::array<std::string, TILES>& ids() const { return _ids; }

    void dispose() override;

private:
    void drawTile(size_t position, const std::string& id);

    double _width;
    std::shared_ptr<const ForgeStockRows> _rows;
    std::array<std::shared_ptr<EquipGemstoneUint>, TILES> _tiles;
    std::array<std::string, TILES> _ids;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
