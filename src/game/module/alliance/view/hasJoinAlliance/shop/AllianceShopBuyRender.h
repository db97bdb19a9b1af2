#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/suspend/SuspendRender.h"
#include "game/data/vo/GoodsVo.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

class AlliancePriceLine;
class ItemUnit;
class TwoButtonSlider;

// The buy-quantity pop-over of both alliance shops, along the bottom of the
// screen: the good's name, picture and description, a slider with minus and
// plus from 0 to the caller's maximum, the count, and the buy button with the
// total in the shop's currency. Buying hands the count to the caller and
// closes; a tap outside closes without buying. The price is the good's at
// opening: later changes of stock or currency do not follow.
class AllianceShopBuyRender : public SuspendRender {
public:
    static constexpr const char* SUSPEND_ID = "AllianceShopBuyRender";
    static constexpr double HEIGHT_SHARE = 0.2;
    static constexpr const char* BUY_BUTTON = "allianceShop:buy:confirm";
    static constexpr const char* MINUS_BUTTON = "allianceShop:buy:minus";
    static constexpr const char* PLUS_BUTTON = "allianceShop:buy:plus";

    using CallBack = std::function<void(uint32_t count)>;

    // Opens the pop-over ("layout" "bottom") with these parameters: "vo" (a
    // GoodsVo), "maxNum", "callBack" (a CallBack) and "url" (the currency icon).
    static void show(const GoodsVo& vo, uint32_t maxNum, CallBack callBack, const std::string& url);

    AllianceShopBuyRender();

    void showRender(const std::any& data) override;
    // Clamped to 0 .. the maximum.
    void setCount(uint32_t value);
    void onBuy();

    uint32_t count() const { return _count; }
    uint32_t maxNum() const { return _maxNum; }
    uint32_t unitPrice() const { return _price; }
    uint64_t total() const { return uint64_t{_price} * _count; }
    const std::shared_ptr<TwoButtonSlider>& slider() const { return _slider; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& countText() const { return _countText; }
    const std::shared_ptr<AlliancePriceLine>& totalLine() const { return _total; }
    const std::shared_ptr<engine::JButton>& buyButton() const { return _buy; }

    void dispose() override;

private:
    void build();

    GoodsVo _vo;
    uint32_t _maxNum = 0;
    uint32_t _price = 0;
    uint32_t _count = 0;
    std::string _url;
    CallBack _callBack;
    bool _built = false;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<ItemUnit> _cell;
    std::shared_ptr<engine::JTextField> _des;
    std::shared_ptr<TwoButtonSlider> _slider;
    std::shared_ptr<engine::JTextField> _countText;
    std::shared_ptr<engine::JButton> _buy;
    std::shared_ptr<AlliancePriceLine> _total;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
