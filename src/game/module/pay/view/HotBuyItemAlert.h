#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "game/customUI/alert/AlertRender.h"
#include "game/data/vo/pay/PayGiftReceiveVo.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JImage;
class JList;
class JTextField;
}  // namespace engine

namespace game {

class CloseButton;
class GreenButton;

// The dialog of all items of a gift pack, given {"idData": the pack id}: the
// countdown (or the sale word) as its title, the items, and the buy button,
// which starts the payment and closes the dialog.
class HotBuyItemAlert : public AlertRender {
public:
    static constexpr const char* RENDER_ID = "HotBuyItemAlert";
    static constexpr double WIDTH = 600;
    static constexpr double HEIGHT = 850;
    static constexpr double BUTTON_WIDTH = 285;
    static constexpr double BUTTON_HEIGHT = 80;
    static constexpr double BUTTON_BOTTOM = 50;
    static constexpr double ROW_HEIGHT = 60;
    static constexpr double TITLE_WIDTH = 150;

    HotBuyItemAlert();

    static void open(uint32_t packId);

    void showRender(const std::any& data) override;

    std::shared_ptr<PayGiftReceiveVo> pack() const;
    void onBuy();

    const std::shared_ptr<engine::JTextField>& titleText() const { return _title; }
    const std::shared_ptr<engine::JImage>& clock() const { return _clock; }
    const std::shared_ptr<engine::JList>& contents() const { return _contents; }
    const std::shared_ptr<GreenButton>& buyButton() const { return _buy; }
    const std::shared_ptr<engine::JTextField>& priceText() const { return _price; }
    bool listensToClock() const { return _ticking; }

    void dispose() override;

private:
    void onTick();

    uint32_t _packId = 0;
    bool _hasPack = false;
    std::shared_ptr<engine::JTextField> _title;
    std::shared_ptr<engine::JImage> _clock;
    std::shared_ptr<engine::JList> _contents;
    std::shared_ptr<GreenButton> _buy;
    std::shared_ptr<engine::JTextField> _price;
    std::shared_ptr<CloseButton> _close;
    rt::ScopedListener _tick;
    bool _ticking = false;
    rt::ScopedListener _buyListener;
    rt::ScopedListener _closeListener;
};

}  // namespace game
