#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IPayGift.h"
#include "game/pusher/interfaces/IPusherCharge.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace rt {
class Image;
class TapGesture;
}  // namespace rt

namespace game {

class ItemUnit;

// The sale banner: the current timed gift pack with its multiple, box,
// bonus gold, price and countdown. Its buy button pays for the pack; a tap
// on the banner opens the pack window on it. Without a pack only the
// background and the ribbon show; once the pack's sale is over, the end text.
class HotSalePage : public rt::Sprite, public IPayGift, public IPusherCharge {
public:
    enum class State { NO_PACK, PACK, ENDED };

    HotSalePage(double viewWidth, double viewHeight);

    void updateGift() override;
    void pusherCharge() override {}

    void onBuy();
    void onTap();
    void onTick();

    State state() const { return _state; }
    // The pack it holds: 0 until an update completes, and after one stops.
    uint32_t giftId() const { return _giftId; }
    const std::shared_ptr<engine::JTextField>& countdownText() const { return _countdown; }
    const std::shared_ptr<engine::JTextField>& prizeText() const { return _prize; }
    const std::shared_ptr<engine::JTextField>& bonusText() const { return _bonus; }
    const std::shared_ptr<engine::JTextField>& addInfoText() const { return _addInfo; }
    const std::shared_ptr<engine::JTextField>& multipleText() const { return _multiple; }
    const std::shared_ptr<rt::Image>& ribbon() const { return _ribbon; }
    const std::shared_ptr<engine::JTextField>& hotText() const { return _hot; }
    const std::shared_ptr<ItemUnit>& box() const { return _box; }
    const std::shared_ptr<engine::JTextField>& priceText() const { return _price; }
    const std::shared_ptr<engine::JButton>& buyButton() const { return _buy; }
    bool ticking() const { return _ticking; }

    void dispose() override;

private:
    void build();
    void showPackParts(bool value);
    void showNoPack();
    void refreshCountdown();

    double _width, _height;
    uint32_t _giftId = 0;
    uint32_t _endTime = 0;
    bool _bonusShown = false;
    State _state = State::NO_PACK;
    std::shared_ptr<rt::Image> _bg;
    std::shared_ptr<rt::Image> _ribbon;
    std::shared_ptr<engine::JTextField> _hot;
    std::shared_ptr<engine::JTextField> _countdown;
    std::shared_ptr<ItemUnit> _box;
    std::shared_ptr<engine::JButton> _buy;
    std::shared_ptr<engine::JTextField> _price;
    std::shared_ptr<engine::JTextField> _prize;
    std::shared_ptr<engine::JTextField> _bonus;
    std::shared_ptr<engine::JTextField> _addInfo;
    std::shared_ptr<engine::JTextField> _multiple;
    std::shared_ptr<rt::TapGesture> _tap;
    rt::ScopedListener _buyListener;
    rt::ScopedListener _tick;
    bool _ticking = false;
    InterFaceRegistration _registration;
};

}  // namespace game
