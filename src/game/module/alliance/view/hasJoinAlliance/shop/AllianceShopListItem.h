#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/display/JOpenListItem.h"
#include "game/module/alliance/logic/AllianceShopLogic.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

class AlliancePriceLine;
class GoodsVo;
class ItemUnit;

// A good of the loyalty shop (data: its position in its section): picture,
// stock left (limited goods only), name, description and the buy button
// priced in loyalty, which opens the quantity pop-over.
class AllianceShopListItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 160;
    static constexpr double BUTTON_WIDTH = 150;
    static constexpr double BUTTON_HEIGHT = 70;
    static constexpr const char* BUTTON_PREFIX = "allianceShop:loyal:buy:";

    AllianceShopListItem(double width, AllianceShopLogic::Section section)
        : _width(width), _section(section) {}

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return HEIGHT; }

    // Opens the quantity pop-over for what loyalty and stock allow.
    void onBuy();
    // The pop-over's answer for the good it was opened for.
    static void buy(const GoodsVo& goods, uint32_t count);

    const std::string& key() const { return _key; }
    const std::shared_ptr<GoodsVo>& goods() const { return _goods; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& stockText() const { return _stock; }
    const std::shared_ptr<engine::JButton>& buyButton() const { return _buy; }
    const std::shared_ptr<AlliancePriceLine>& price() const { return _price; }

    void dispose() override;

private:
    double _width;
    AllianceShopLogic::Section _section;
    std::string _key;
    std::shared_ptr<GoodsVo> _goods;
    std::shared_ptr<ItemUnit> _icon;
    std::shared_ptr<engine::JTextField> _stock;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _des;
    std::shared_ptr<engine::JButton> _buy;
    std::shared_ptr<AlliancePriceLine> _price;
    rt::ScopedListener _buyListener;
};

}  // namespace game
