#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JOpenList;
class JTextField;
}  // namespace engine

namespace rt {
class Scale9Image;
}

namespace game {

class GoodsVo;
class GreenButton;
class ItemCfgVo;
class ItemUnit;

// What the shop row and the bag row share: the item's icon, name,
// description and count label, and a box's contents under the description,
// which make the row grow past its standard height.
class ShopBagRow : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 160;
    static constexpr double BUTTON_WIDTH = 150;

    explicit ShopBagRow(double width);

    void initUI() override;
    // Empties the shared parts; the rows empty their own and call this.
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return _height; }

    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& desText() const { return _des; }
    const std::shared_ptr<engine::JTextField>& countText() const { return _count; }
    const std::shared_ptr<engine::JOpenList>& contents() const { return _contents; }

    void dispose() override;

protected:
    // The row index of the data value, or none.
    static std::optional<uint32_t> indexOf(const std::any& value);
    // The shop offer at the row index the value names, with its key and its item row; an index
    // past the shop's keys, a key without its offer or an offer without its row gives none.
    struct Offer {
        std::string key;
        std::shared_ptr<GoodsVo> goods;
        std::shared_ptr<const ItemCfgVo> row;
    };
    static std::optional<Offer> shopOfferOf(const std::any& value);
    void showItem(const ItemCfgVo& row, uint32_t data1);
    void showCount(uint32_t amount);
    // No entries: the standard height.
    void showContents(std::vector<std::vector<std::string>> entries);
    std::shared_ptr<GreenButton> addButton(const std::string& label, double y, double height);

    double _width;
    double _height = HEIGHT;

private:
    std::shared_ptr<rt::Scale9Image> _bg;
    std::shared_ptr<ItemUnit> _cell;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _des;
    std::shared_ptr<engine::JTextField> _count;
    std::shared_ptr<engine::JOpenList> _contents;
};

}  // namespace game
