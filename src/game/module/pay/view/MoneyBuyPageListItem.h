#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "engine/display/JOpenListItem.h"
#include "game/module/pay/data/PayDirectVo.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JImage;
class JTextField;
}  // namespace engine

namespace rt {
class Scale9Image;
}

namespace game {

class GreenButton;
class NumbClip;

// The card of one recharge tier (its data is the tier id): its picture, the
// gold in money digits, the bonus gold, the alliance gift with its count and
// the price on the buy button.
class MoneyBuyPageListItem : public engine::JOpenListItem {
public:
    // The gift count a card shows before a tier with a gift fills it.
    static constexpr const char* NO_GIFT_COUNT = "1";
    static constexpr double HEIGHT = 430;
    static constexpr double FRAME_INSET = 40;
    static constexpr double FRAME_HEIGHT = 340;
    static constexpr double TOP_HEIGHT = 150;
    static constexpr double GIFT_SIZE = 50;
    static constexpr double BUTTON_WIDTH = 290;
    static constexpr double BUTTON_HEIGHT = 80;

    MoneyBuyPageListItem(double width, double height);

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;

    std::shared_ptr<PayDirectVo> tier() const;
    void onBuy();

    const std::shared_ptr<NumbClip>& goldDigits() const { return _gold; }
    const std::shared_ptr<engine::JTextField>& bonusText() const { return _bonus; }
    const std::shared_ptr<engine::JTextField>& giftText() const { return _giftText; }
    const std::shared_ptr<engine::JTextField>& giftCount() const { return _giftCount; }
    const std::shared_ptr<engine::JImage>& giftPicture() const { return _giftPicture; }
    const std::shared_ptr<engine::JImage>& tierPicture() const { return _picture; }
    const std::shared_ptr<engine::JTextField>& priceText() const { return _price; }
    const std::shared_ptr<GreenButton>& buyButton() const { return _buy; }

    void dispose() override;

private:
    // No gift and no picture of the tier (a tier without its gift row has
    // neither): the gift's count shows as on a new card.
    void showNoGift();

    double _width;
    double _height;
    uint32_t _tierId = 0;
    bool _hasTier = false;
    std::shared_ptr<rt::Scale9Image> _frame;
    std::shared_ptr<engine::JImage> _picture;
    std::shared_ptr<NumbClip> _gold;
    std::shared_ptr<engine::JTextField> _bonus;
    std::shared_ptr<engine::JImage> _giftPicture;
    std::shared_ptr<engine::JTextField> _giftText;
    std::shared_ptr<engine::JTextField> _giftCount;
    std::shared_ptr<GreenButton> _buy;
    std::shared_ptr<engine::JTextField> _price;
    rt::ScopedListener _buyListener;
};

}  // namespace game
