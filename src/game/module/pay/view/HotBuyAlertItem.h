#pragma once

#include <any>
#include <memory>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JTextField;
}

namespace game {

class HotBuyIcon;

// A row of the pack dialog, given a `PackEntry`: the item's tile, name and
// count over a divider.
class HotBuyAlertItem : public engine::JOpenListItem {
public:
    static constexpr double TILE_SIZE = 50;
    static constexpr double SIDE = 50;
    static constexpr double COUNT_WIDTH = 100;
    static constexpr double NAME_GAP = 25;

    HotBuyAlertItem(double width, double height);

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;

    const std::shared_ptr<HotBuyIcon>& tile() const { return _tile; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& countText() const { return _count; }

    void dispose() override;

private:
    double _width;
    double _height;
    std::shared_ptr<HotBuyIcon> _tile;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _count;
};

}  // namespace game
