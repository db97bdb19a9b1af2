#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace rt {
class DisplayObjectContainer;
}

namespace game {

class BuildUplevCfgVo;
class BuildAndUplevAwardItem;

// What a level awards, as cells in two columns on a parent container: up to
// five effects, then hero experience and score. The cells are made anew only
// when another level row is written.
class BuildAndUplevAwardGrid {
public:
    // The march-slot effect; the third slot lists it only when it raises the city's total.
    static constexpr uint32_t MARCH_EFFECT = 2064;

    BuildAndUplevAwardGrid(double cellWidth, double gapX, double gapY,
                           std::shared_ptr<rt::DisplayObjectContainer> parent, double x, double y);
    ~BuildAndUplevAwardGrid();

    void setStaticVo(const std::shared_ptr<const BuildUplevCfgVo>& row);
    // rows x (cell height + gap y) - gap y; 0 without rows.
    double height() const;
    double y() const { return _y; }
    void setY(double value);
    const std::vector<int32_t>& entries() const { return _entries; }
    const std::vector<std::shared_ptr<BuildAndUplevAwardItem>>& cells() const { return _cells; }
    void dispose();

    // The five (effect type, value) pairs of a level row, in slot order.
    static std::vector<std::pair<uint32_t, uint32_t>> effectSlots(const BuildUplevCfgVo& row);
    // The city's raw total of the march-slot effect.
    static uint32_t cityMarchEffect();
    // The entries a level row awards, in order.
    static std::vector<int32_t> entriesOf(const BuildUplevCfgVo& row);

private:
    void removeCells();

    double _cellWidth;
    double _gapX;
    double _gapY;
    std::weak_ptr<rt::DisplayObjectContainer> _parent;
    double _x;
    double _y;
    std::shared_ptr<const BuildUplevCfgVo> _staticVo;
    std::vector<int32_t> _entries;
    std::vector<std::shared_ptr<BuildAndUplevAwardItem>> _cells;
    size_t _rows = 0;
};

}  // namespace game
