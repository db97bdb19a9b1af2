#pragma once

#include <memory>

#include "game/customUI/alert/AlertRender.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
}  // namespace engine

namespace game {

class ChestCDInfoReceiveVo;
class CompensateSuspendItemPage;
class ProgressTime;

// The activity chest's dialog: the earliest-ending chest's contents in a
// scrolling grid, a bar of its time left, the claim button, which closes the
// dialog and claims that chest, and a close button. It closes itself when
// the chest's time runs out.
class CompensateSuspend : public AlertRender {
public:
    static constexpr const char* ID = "CompensateSuspend";
    static constexpr double BAR_HEIGHT = 27;
    static constexpr double BAR_INSET = 140;  // the bar is this much narrower than the dialog

    CompensateSuspend();

    void showRender(const std::any& data) override;
    void onClaim();
    const std::shared_ptr<CompensateSuspendItemPage>& itemPage() const { return _items; }
    const std::shared_ptr<ProgressTime>& timeBar() const { return _bar; }
    const std::shared_ptr<engine::JButton>& closeButton() const { return _close; }
    const std::shared_ptr<engine::JButton>& claimButton() const { return _claim; }

    void dispose() override;

private:
    void tick();

    std::shared_ptr<const ChestCDInfoReceiveVo> _chest;
    std::shared_ptr<CompensateSuspendItemPage> _items;
    std::shared_ptr<ProgressTime> _bar;
    std::shared_ptr<engine::JButton> _claim;
    std::shared_ptr<engine::JButton> _close;
    rt::ScopedListener _tick;
};

}  // namespace game
