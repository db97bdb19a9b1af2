#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "game/customUI/alert/AlertDefaultRender.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
}

namespace game {

// The choice of composing a gem once or as often as the stock allows
// (opened with {"renderWidth", "renderHeight", "typeId": the gem's item
// type, "num": how many are held, "fun": called after either compose}).
class GemstoneCompossAlert : public AlertDefaultRender {
public:
    static constexpr const char* RENDER_ID = "GemstoneCompossAlert";
    static constexpr double BUTTON_WIDTH = 210, BUTTON_HEIGHT = 70;
    using Done = std::function<void()>;

    void showRender(const std::any& data) override;
    std::string renderId() const override { return RENDER_ID; }
    // Composes once (all false) or ⌊held / 4⌋ times, then closes.
    void compose(bool all);

    const std::array<std::shared_ptr<engine::JButton>, 2>& buttons() const { return _buttons; }

    void dispose() override;

private:
    uint32_t _typeId = 0;
    uint32_t _num = 0;
    Done _fun;
    std::array<std::shared_ptr<engine::JButton>, 2> _buttons;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
