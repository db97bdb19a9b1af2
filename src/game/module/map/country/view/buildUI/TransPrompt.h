#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/customUI/alert/AlertRender.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Point.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

class ItemUnit;

// The teleport dialog: the target tile, the teleport item with the number
// held, and one button that reads "use" while one is held and shows the
// shop's price otherwise. The button runs the caller's `closeFunc` (with
// `closeParams` when given) and closes; the close button only closes. The
// server decides whether the item or gold pays; with none held and no goods
// on sale the button says there is no price and runs nothing.
class TransPrompt : public AlertRender {
public:
    static constexpr const char* RENDER_ID = "TransPrompt";
    static constexpr double WIDTH = 540;

    TransPrompt();

    void showRender(const std::any& data) override;
    void onButton();
    void dispose() override;

    const std::shared_ptr<engine::JTextField>& targetLine() const { return _target; }
    const std::shared_ptr<engine::JTextField>& haveLine() const { return _have; }
    const std::shared_ptr<engine::JTextField>& nameLine() const { return _name; }
    const std::shared_ptr<engine::JButton>& button() const { return _button; }
    const std::shared_ptr<ItemUnit>& itemCell() const { return _cell; }

private:
    std::shared_ptr<engine::JTextField> _target, _have, _name, _des;
    std::shared_ptr<engine::JButton> _button;
    std::shared_ptr<ItemUnit> _cell;
    std::function<void()> _action;
    // The goods' price, when none is held and the shop lists them.
    std::optional<uint64_t> _price;
    bool _needsPrice = false;
    rt::ScopedListener _closeListener;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
