#pragma once

#include <any>
#include <memory>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JTextField;
}

namespace rt {
class Scale9Image;
}

namespace game {

class ItemUnit;

// A row of a pack card's preview, given a `PackEntry`: the item's tile, its
// name and its count. While the app is in the background it neither loads
// nor drops pictures.
class HotBuyItem : public engine::JOpenListItem {
public:
    static constexpr double TILE_X = 38;
    static constexpr double TILE_SIZE = 82;
    static constexpr double COUNT_WIDTH = 100;
    static constexpr double COUNT_RIGHT_GAP = 50;
    static constexpr double NAME_GAP = 25;

    explicit HotBuyItem(double width);

    // The height of the rows, which the cards lay out with.
    static double rowHeight();

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;

    const std::shared_ptr<ItemUnit>& tile() const { return _tile; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& countText() const { return _count; }

    void dispose() override;

private:
    double _width;
    std::shared_ptr<rt::Scale9Image> _bg;
    std::shared_ptr<ItemUnit> _tile;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _count;
};

}  // namespace game
