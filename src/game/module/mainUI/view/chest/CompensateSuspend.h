#pragma once

#include <memory>

#include "game/customUI/alert/AlertRender.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

class ChestCDInfoReceiveVo;

// The activity chest's dialog: the earliest-ending chest's contents three
// to a row, its time left, and the claim button, which closes the dialog
// and claims that chest. It closes itself when the chest's time runs out.
class CompensateSuspend : public AlertRender {
public:
    static constexpr const char* ID = "CompensateSuspend";

    CompensateSuspend();

    void showRender(const std::any& data) override;
    void onClaim();
    size_t cellCount() const { return _cells; }
    const std::shared_ptr<engine::JTextField>& timeText() const { return _time; }

    void dispose() override;

private:
    void tick();

    std::shared_ptr<const ChestCDInfoReceiveVo> _chest;
    std::shared_ptr<engine::JTextField> _time;
    std::shared_ptr<engine::JButton> _claim;
    size_t _cells = 0;
    rt::ScopedListener _tick;
};

}  // namespace game
