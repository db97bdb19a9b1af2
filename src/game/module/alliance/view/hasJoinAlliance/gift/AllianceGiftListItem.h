#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/JOpenListItem.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Image;
}

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

class AllianceGiftInfoVo;
class GiftUnit;

// One alliance gift (data: its gift id): its picture, name and, by state,
// the time left to open it (unopened) or the awards and the gift points it
// gave (opened) or the expiry notice (expired). Its one button opens an
// unopened gift and deletes any other; every gift button waits for the
// server's answer under the "gift" lock.
class AllianceGiftListItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 100;
    static constexpr double BUTTON_WIDTH = 130;
    static constexpr double BUTTON_HEIGHT = 50;
    static constexpr const char* BUTTON_PREFIX = "gift:button:";
    // A state the row has not set up: the button then acts on nothing.
    static constexpr int32_t NO_STATE = -1;

    explicit AllianceGiftListItem(double width) : _width(width) {}

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return HEIGHT; }
    // Kept for callers of the row's old face; the lock alone decides the button.
    void setBtnEnable(bool) {}

    void onButton();

    int32_t giftId() const { return _giftId; }
    int32_t state() const { return _state; }
    bool ticking() const { return _tick.has_value(); }
    const std::shared_ptr<GiftUnit>& icon() const { return _icon; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& secondText() const { return _second; }
    const std::shared_ptr<engine::JTextField>& thirdText() const { return _third; }
    const std::shared_ptr<engine::JButton>& button() const { return _button; }
    const std::shared_ptr<rt::Image>& expiredMark() const { return _expired; }

    void dispose() override;

private:
    // Back to the empty row: no texts, marks or picture, and nothing for the button to act on.
    void resetShown();
    void showCountdown();
    void stopCountdown();
    void showAwards(const AllianceGiftInfoVo& gift);

    double _width;
    int32_t _giftId = 0;
    int32_t _state = NO_STATE;
    uint32_t _expiresAt = 0;
    std::shared_ptr<GiftUnit> _icon;
    std::shared_ptr<rt::Image> _expired;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _second;
    std::shared_ptr<engine::JTextField> _third;
    std::shared_ptr<engine::JButton> _button;
    rt::ScopedListener _buttonListener;
    std::optional<rt::ScopedListener> _tick;
};

}  // namespace game
