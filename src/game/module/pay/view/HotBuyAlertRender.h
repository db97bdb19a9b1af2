#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/customUI/alert/AlertRender.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IPayGift.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JImage;
class JList;
class JTextField;
}  // namespace engine

namespace rt {
class Image;
}

namespace game {

class CloseButton;
class GreenButton;
class NumbClip;

// The pack pop-up: the first pack of the store with its name, bonus gold,
// extra number, countdown and contents; its buy button pays and closes it.
// The contents start empty, so a former pop-up's lines never show.
class HotBuyAlertRender : public AlertRender, public IPayGift {
public:
    static constexpr const char* RENDER_ID = "HotBuyAlertRender";
    static constexpr double WIDTH = 600;
    static constexpr double HEIGHT = 800;
    static constexpr double BUTTON_WIDTH = 285;
    static constexpr double BUTTON_HEIGHT = 80;
    static constexpr double ROW_HEIGHT = 60;

    HotBuyAlertRender();

    void showRender(const std::any& data) override;
    void updateGift() override;
    void onBuy();

    // The first run of decimal digits in a text, or empty.
    static std::string firstNumber(const std::string& text);

    // The pack shown: 0 until an update completes.
    uint32_t packId() const { return _packId; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<NumbClip>& bonusDigits() const { return _bonus; }
    const std::shared_ptr<engine::JTextField>& numberText() const { return _number; }
    const std::shared_ptr<engine::JTextField>& priceText() const { return _price; }
    const std::shared_ptr<engine::JTextField>& countdownText() const { return _countdown; }
    const std::shared_ptr<engine::JImage>& clock() const { return _clock; }
    const std::shared_ptr<engine::JList>& contents() const { return _contents; }
    const std::shared_ptr<GreenButton>& buyButton() const { return _buy; }
    bool ticking() const { return _ticking; }

    void dispose() override;

private:
    void build();
    void onTick();
    void stopTick();
    void layoutGold();
    void layoutCountdown();

    uint32_t _packId = 0;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JImage> _clock;
    std::shared_ptr<engine::JTextField> _countdown;
    std::shared_ptr<engine::JImage> _gold;
    std::shared_ptr<NumbClip> _bonus;
    std::shared_ptr<engine::JTextField> _number;
    std::shared_ptr<rt::Image> _coin;
    std::shared_ptr<GreenButton> _buy;
    std::shared_ptr<engine::JTextField> _price;
    std::shared_ptr<engine::JList> _contents;
    std::shared_ptr<CloseButton> _close;
    rt::ScopedListener _tick;
    bool _ticking = false;
    rt::ScopedListener _buyListener;
    rt::ScopedListener _closeListener;
    InterFaceRegistration _registration;
};

}  // namespace game
