#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>

#include "game/customUI/alert/AlertDefaultRender.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}

namespace game {

class GreenButton;
class ItemUnit;
class Jline;
class MoneyText;

// Asks the player to spend one item of a type on an action or, owning none,
// to pay the shop price in gold. It sends nothing: on confirmation it calls
// the caller's function, which makes the request. Parameters: "type",
// "effect1", "effect2", "BuyType" (the goods' shop type), "closeFunc" (a
// CloseFunc), "closeParam" (any value handed to it), "title", "renderHeight";
// optionally "buyOnly" (the gold price even with items in the bag) and
// "noGoodsName" (the name shown when the shop has no such goods: the prompt
// then shows no price and goes on without a gold check).
class UseItenPrompt : public AlertDefaultRender {
public:
    static constexpr const char* RENDER_ID = "UseItenPrompt";
    // Receives "closeParam" when one was given, else an empty value.
    using CloseFunc = std::function<void(const std::any& closeParam)>;

    UseItenPrompt();
    ~UseItenPrompt() override;

    std::string renderId() const override { return RENDER_ID; }
    void showRender(const std::any& data) override;
    // Short of gold: the gold dialog opens and the prompt stays. Otherwise the
    // function runs and the prompt closes.
    void onConfirm();
    void dispose() override;

    uint32_t price() const { return _price; }
    const std::shared_ptr<ItemUnit>& cell() const { return _cell; }
    const std::shared_ptr<GreenButton>& confirmButton() const { return _button; }
    const std::shared_ptr<MoneyText>& priceText() const { return _money; }
    const std::shared_ptr<engine::JTextField>& countLabel() const { return _count; }
    const std::shared_ptr<engine::JTextField>& nameLabel() const { return _name; }
    const std::shared_ptr<engine::JTextField>& desLabel() const { return _des; }

private:
    uint32_t _type = 0;
    uint32_t _price = 0;
    CloseFunc _closeFunc;
    std::any _closeParam;
    std::shared_ptr<ItemUnit> _cell;
    std::shared_ptr<engine::JTextField> _count, _name, _des;
    std::shared_ptr<Jline> _line;
    std::shared_ptr<GreenButton> _button;
    std::shared_ptr<MoneyText> _money;
    rt::ScopedListener _buttonListener;
};

}  // namespace game
