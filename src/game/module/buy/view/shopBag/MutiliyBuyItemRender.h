#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/customUI/alert/AlertDefaultRender.h"
#include "game/data/vo/GoodsVo.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

class ItemUnit;
class MoneyText;
class TwoButtonSlider;

// The quantity chooser of a purchase: how many copies (1 up to the caller's
// maximum) and their total. Its `params` is the chosen count; it closes with
// 1 for buy, 2 for cancel and 0 for its close button.
class MutiliyBuyItemRender : public AlertDefaultRender {
public:
    static constexpr const char* RENDER_ID = "MutiliyBuyItemRender";
    static constexpr double HEIGHT = 350;
    static constexpr uint32_t BUY = 1;
    static constexpr uint32_t CANCEL = 2;

    struct Params {
        uint32_t maxNum = 1;
        GoodsVo vo;
    };

    MutiliyBuyItemRender();

    std::string renderId() const override { return RENDER_ID; }
    void showRender(const std::any& data) override;
    // Clamped to 1 .. the maximum.
    void setCount(uint32_t value);

    uint32_t count() const { return _count; }
    uint32_t maxNum() const { return _maxNum; }
    uint32_t total() const { return _vo.nPrice() * _count; }
    const std::shared_ptr<TwoButtonSlider>& slider() const { return _slider; }
    const std::shared_ptr<engine::JTextField>& countText() const { return _countText; }
    const std::shared_ptr<engine::JButton>& buyButton() const { return _buy; }
    const std::shared_ptr<engine::JButton>& cancelButton() const { return _cancel; }
    const std::shared_ptr<MoneyText>& totalText() const { return _total; }

    void dispose() override;

protected:
    void initDisplayContent() override;

private:
    GoodsVo _vo;
    uint32_t _maxNum = 1;
    uint32_t _count = 0;
    bool _built = false;
    std::shared_ptr<ItemUnit> _cell;
    std::shared_ptr<engine::JTextField> _des;
    std::shared_ptr<TwoButtonSlider> _slider;
    std::shared_ptr<engine::JTextField> _countText;
    std::shared_ptr<engine::JButton> _cancel;
    std::shared_ptr<engine::JButton> _buy;
    std::shared_ptr<MoneyText> _total;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
