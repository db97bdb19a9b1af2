#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/JOpenListItem.h"

namespace rt {
class Image;
class Sprite;
}  // namespace rt

namespace engine {
class JImage;
class JTextField;
}  // namespace engine

namespace game {

class IncrementCfgVo;
class ItemCfgVo;
class ProgressTime;

// A row of the buffs window. A featured row shows a running buff's item;
// a kind row shows a kind of buff of the table `increment` with the time
// its running buff has left, and opens the items of that kind when tapped.
class IncrementListItem : public engine::JOpenListItem {
public:
    static constexpr const char* TOP = "Top";
    static constexpr double ROW_HEIGHT = 100;
    // The production boosts (coins, food, wood, stone, mineral) lead to the alliance shop.
    static constexpr uint32_t FIRST_PRODUCTION = 2018;
    static constexpr uint32_t LAST_PRODUCTION = 2022;

    IncrementListItem(double width, std::string type = "");

    void initUI() override;
    // A featured row: an ItemAddEffectVo; a kind row: an `increment` id (uint32_t or int).
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return ROW_HEIGHT; }
    void onClick() override;

    bool isTop() const { return _type == TOP; }
    uint32_t sort() const { return _sort; }
    uint32_t effecttype() const { return _effecttype; }
    const std::shared_ptr<engine::JImage>& icon() const { return _icon; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& desText() const { return _des; }
    const std::shared_ptr<ProgressTime>& timeBar() const { return _timeBar; }
    const std::shared_ptr<rt::Image>& arrow() const { return _arrow; }
    bool hasBand() const;

    // The go-to of a production kind's item panel: the alliance shop, or
    // the join-alliance dialog without an alliance.
    static void gotoAllianceShop();

    void dispose() override;

private:
    void showTop(const ItemCfgVo& row);
    void showKind(uint32_t id, const IncrementCfgVo& row);
    void showBar();

    double _width;
    std::string _type;
    uint32_t _sort = 0;
    uint32_t _effecttype = 0;
    std::shared_ptr<rt::Sprite> _band;
    std::shared_ptr<engine::JImage> _icon;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _des;
    std::shared_ptr<ProgressTime> _timeBar;
    std::shared_ptr<rt::Image> _arrow;
};

}  // namespace game
