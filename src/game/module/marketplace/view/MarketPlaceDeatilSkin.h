#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/map/country/interfaces/ICountryMarchOperateRespond.h"
#include "game/module/marketplace/logic/MarketAidFigures.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}

namespace game {

class GreenButton;
class MarketPlaceDeatilListItem;

// The resource sending window: the amounts held at opening, five sliders
// of wood, stone, ore, food and coins, the tax the marketplace takes and the
// load against the most one march carries, the march time to the pending
// march's target, and the send button that starts the trade march.
class MarketPlaceDeatilSkin : public PanelBaseSkin, public ICountryMarchOperateRespond {
public:
    static constexpr const char* SEND_BUTTON = "marketSendButton";

    MarketPlaceDeatilSkin();

    // One slider's new value: records it and recomputes the figures.
    void update(uint32_t value, size_t index);
    void respondMarchOperate(const MapMarchOperateReceiveVo& reply) override;

    const MarketAidFigures& figures() const { return _figures; }
    // The tax box and the load box: each a title over its value.
    const std::array<std::shared_ptr<engine::JTextField>, 2>& titles() const { return _titles; }
    const std::array<std::shared_ptr<engine::JTextField>, 2>& values() const { return _values; }
    const std::vector<std::shared_ptr<MarketPlaceDeatilListItem>>& items() const { return _items; }
    const std::shared_ptr<GreenButton>& sendButton() const { return _send; }
    const std::shared_ptr<engine::JTextField>& timeText() const { return _time; }
    const std::shared_ptr<engine::JTextField>& upRateText() const { return _upRate; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void onSend();
    void showFigures();

    // The amounts at opening: wood, stone, ore, food, coins.
    std::array<uint32_t, MarketAidFigures::ROWS> numTextArr{};
    MarketAidFigures _figures{0, 0};
    std::array<std::shared_ptr<engine::JTextField>, 2> _titles;
    std::array<std::shared_ptr<engine::JTextField>, 2> _values;
    std::vector<std::shared_ptr<MarketPlaceDeatilListItem>> _items;
    std::shared_ptr<GreenButton> _send;
    std::shared_ptr<engine::JTextField> _time;
    std::shared_ptr<engine::JTextField> _upRate;
    std::vector<rt::ScopedListener> _listeners;
    InterFaceRegistration _registration;
};

}  // namespace game
