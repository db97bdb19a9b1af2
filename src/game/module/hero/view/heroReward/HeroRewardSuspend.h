#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/customUI/suspend/SuspendRender.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JSlider;
class JTextField;
}  // namespace engine

namespace game {

class GreenButton;
class PurpleButton;

// The bounty pop-over, given {width, height, fun}: the coins held, a slider
// and an amount entry for a bounty of at least 10000 coins and at most the
// coins held, and the button that hands the amount to `fun`. With 10000
// coins or fewer only closing is possible.
class HeroRewardSuspend : public SuspendRender {
public:
    static constexpr const char* SUSPEND_ID = "HeroRewardSuspend";
    static constexpr uint32_t MIN_REWARD = 10000;
    static constexpr double SLIDER_WIDTH = 425, BUTTON_WIDTH = 400, BUTTON_HEIGHT = 70;
    using Fun = std::function<void(uint32_t money)>;

    // Opens it at 600 x 690 (scaled down to fit a lower stage), a tap outside not closing it.
    static void open(Fun fun);

    HeroRewardSuspend();
    ~HeroRewardSuspend() override;

    void showRender(const std::any& data) override;
    // Opens the amount entry.
    void onEnter();
    // A typed amount: below 10000 it is refused with a hint, otherwise it moves the slider.
    void takeAmount(const std::string& text);
    void slider_changeHandler();
    void close();

    uint32_t amount() const { return _amount; }
    const std::shared_ptr<engine::JSlider>& slider() const { return _slider; }
    const std::shared_ptr<GreenButton>& enterButton() const { return _enter; }
    const std::shared_ptr<PurpleButton>& sendButton() const { return _send; }
    const std::shared_ptr<engine::JTextField>& amountText() const { return _amountText; }

    void dispose() override;

private:
    void onSend();
    void showAmount();

    Fun _fun;
    uint32_t _amount = MIN_REWARD;
    std::shared_ptr<engine::JSlider> _slider;
    std::shared_ptr<GreenButton> _enter;
    std::shared_ptr<PurpleButton> _send;
    std::shared_ptr<engine::JTextField> _amountText;
    std::vector<rt::ScopedListener> _listeners;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace game
