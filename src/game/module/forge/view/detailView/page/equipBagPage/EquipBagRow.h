#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/JOpenListItem.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class HeroEquipUnit;

// What the bag's grid shows: the piece ids of the tab, in order, and how
// many cells it has (on the first tab the capacity, the cells past the
// pieces empty). Shared by the grid and its rows.
struct EquipBagCells {
    std::vector<std::string> ids;
    size_t count = 0;
};

// One row of the bag's grid (data: the row's number): four cells, each
// showing the piece of its place, an empty cell or nothing past the last.
// A row reused for another number, or filled again, changes only the cells
// whose piece or its look differs from what they show; no number hides them
// all. Cleared for reuse it keeps its cells, which its next number redraws.
class EquipBagRow : public engine::JOpenListItem {
public:
    static constexpr size_t PER_ROW = 4;
    static constexpr double GAP_Y = 10;
    static constexpr const char* PIECE_PREFIX = "equipBagPiece";
    using OnPiece = std::function<void(const std::string& id)>;

    EquipBagRow(double width, std::weak_ptr<const EquipBagCells> cells, OnPiece onPiece);

    void initUI() override;
    void setData(const std::any& value) override;
    // Reads the row's places again.
    void refill();
    // The cells room is kept above, so that rows stand by the grid's pitch.
    double getWidth() const override { return _width; }
    double getHeight() const override;

    // The cells shown (the row's first `shownCount`).
    const std::array<std::shared_ptr<HeroEquipUnit>, PER_ROW>& cells() const { return _cells; }
    size_t shownCount() const;

    void dispose() override;

private:
    // What a cell shows, to tell whether it must change.
    struct Look {
        enum class Kind : uint8_t { NONE, EMPTY, PIECE } kind = Kind::NONE;
        std::string id;
        uint32_t type = 0;
        std::vector<int32_t> gems;
        double endTime = 0;
        uint32_t state = 0;
        bool fourthOpen = false;
        double lifeBonus = 0;
        bool operator==(const Look&) const = default;
    };
    Look lookOf(size_t place) const;
    void show(size_t column, const Look& look);

    double _width;
    std::weak_ptr<const EquipBagCells> _source;
    OnPiece _onPiece;
    std::array<std::shared_ptr<HeroEquipUnit>, PER_ROW> _cells;
    std::array<Look, PER_ROW> _looks;
    std::vector<rt::ScopedListener> _taps;
};

}  // namespace game
