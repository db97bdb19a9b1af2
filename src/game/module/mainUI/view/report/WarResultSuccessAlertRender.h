#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/customUI/alert/AlertRender.h"
#include "game/data/vo/checkPoint/CheckPointWarReceiveVo.h"

namespace engine {
class JButton;
class JScrollContainer;
}  // namespace engine
namespace rt {
class DisplayObjectContainer;
}

namespace game {

class GeneralLevUpInfoUint;

// A campaign report's pop-up: for a battle both sides' troops left (each
// head with that side's losses) and, for a win, the first three awards; for
// a sweep (the "WarResultSweepSuccessAlertRender" kind) every award.
class WarResultSuccessAlertRender : public AlertRender {
public:
    static constexpr const char* ID = "WarResultSuccessAlertRender";
    static constexpr const char* SWEEP_ID = "WarResultSweepSuccessAlertRender";

    explicit WarResultSuccessAlertRender(bool sweep = false);

    void showRender(const std::any& data) override;
    // What the pop-up shows, line by line, for tests and pictures.
    const std::vector<std::string>& leftRows() const { return _left; }
    const std::vector<std::string>& rightRows() const { return _right; }
    const std::vector<std::string>& awards() const { return _awards; }
    const std::string& caption() const { return _caption; }
    const std::shared_ptr<GeneralLevUpInfoUint>& band() const { return _band; }
    const std::shared_ptr<engine::JButton>& closeRedButton() const { return _closeRed; }
    // A sweep's grid of awards, a page that scrolls when its rows are taller than it; null on a battle's.
    const std::shared_ptr<engine::JScrollContainer>& sweepGrid() const { return _sweepGrid; }

private:
    void column(double x, double y, const std::string& head, uint32_t total,
                const std::array<CheckPointWarArmyVo, 4>& lines, std::vector<std::string>& out);
    void awardCells(const CheckPointWarReceiveVo& vo, size_t limit, double y, rt::DisplayObjectContainer& on);

    bool _sweep;
    std::vector<std::string> _left, _right, _awards;
    std::string _caption;
    std::shared_ptr<GeneralLevUpInfoUint> _band;
    std::shared_ptr<engine::JButton> _closeRed;
    std::shared_ptr<engine::JScrollContainer> _sweepGrid;
};

}  // namespace game
