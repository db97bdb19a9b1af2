#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/JOpenListItem.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

class AllianceMemberReceiveVo;
class AlliancePriceLine;
class GoodsVo;
class ItemUnit;
class JTips;

// A good of the honor shop (data: its position in the page's goods list):
// picture with the count of members wishing for it, name, description and
// one button whose form follows the own rank and wish: buy with the
// alliance's honor (ranks 4 and 5), withdraw the own wish, or wish. The
// button waits for the answer of the request its form sends.
class AllianceShopShowListItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 120;
    static constexpr double BUTTON_WIDTH = 150;
    static constexpr double BUTTON_HEIGHT = 70;
    static constexpr const char* BUTTON_PREFIX = "allianceShop:honor:button:";
    static constexpr const char* ICON_PREFIX = "allianceShop:honor:icon:";

    enum class Mode { NONE, BUY, WITHDRAW, WISH };
    // The goods the row's position is read from.
    using GoodsAt = std::function<std::shared_ptr<GoodsVo>(int position)>;

    AllianceShopShowListItem(double width, double height, GoodsAt goodsAt)
        : _width(width), _height(height), _goodsAt(std::move(goodsAt)) {}

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return _height; }

    // A 5101 answer about this row's good: the wishes are read again; true
    // when the own wish changed, which sets the button again.
    bool updateInfo(const AllianceMemberReceiveVo& record);
    // The good's wishes read again; the count and the button change only
    // where they differ from what the row shows.
    void refreshWishes();
    void setBtnName(bool ownWish, int32_t rank, uint32_t price);
    void setNumText(size_t count);

    void onButton();
    // The wishers, one a line, when there are any.
    void onIcon();

    Mode mode() const { return _mode; }
    const std::shared_ptr<GoodsVo>& goods() const { return _goods; }
    const std::string& wishers() const { return _names; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JButton>& button() const { return _button; }
    const std::shared_ptr<JTips>& badge() const { return _badge; }
    const std::shared_ptr<AlliancePriceLine>& price() const { return _price; }
    const std::shared_ptr<ItemUnit>& icon() const { return _icon; }

    void dispose() override;

private:
    // Reads the good's wishes; true when the own one is among them.
    bool readWishes();
    static Mode modeOf(bool ownWish, int32_t rank);
    // The request lock the button takes part in: a purchase's in the buy form, the wish's in the others.
    void waitFor(const std::string& flag);

    double _width;
    double _height;
    GoodsAt _goodsAt;
    Mode _mode = Mode::NONE;
    std::shared_ptr<GoodsVo> _goods;
    std::string _names;
    size_t _wishCount = 0;
    // The price the buy form shows.
    uint32_t _shownPrice = 0;
    std::shared_ptr<ItemUnit> _icon;
    std::shared_ptr<JTips> _badge;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _des;
    std::shared_ptr<engine::JButton> _button;
    std::shared_ptr<AlliancePriceLine> _price;
    rt::ScopedListener _buttonListener;
    rt::ScopedListener _iconListener;
};

}  // namespace game
