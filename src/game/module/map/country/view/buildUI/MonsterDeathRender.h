#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/module/map/country/view/buildUI/MapResourceDataRender.h"

namespace game {

class ProgressTime;

// The pop-over of a monster's remains, which marches gather like a resource
// point, in the resource pop-ups' frame: its name, the amount left and the
// holder, the drops in a box, and by holder gather (free), scout, attack and
// profile (another player's march), or recall with a bar of the gathering
// (the player's own). It takes the detail answer only for its own object and
// counts the gathering at each second's tick. Make it with
// `MapResourceDataRender::create`.
class MonsterDeathRender : public MapResourceDataRender {
public:
    static constexpr const char* ID = "MonsterDeathRender";
    static constexpr double WIDTH = 540;
    // The height another player's march adds: a second row of buttons, a
    // button and the gap under it.
    static constexpr double STATE_ROW = 60;
    static constexpr double ROW_BUTTON_HEIGHT = 50;
    // Holder states.
    static constexpr uint32_t UNKNOWN = 0, FREE = 1, OTHER = 2, OWN = 3;

    MonsterDeathRender();

    void showRender(const std::any& data) override;
    void onRespondHandler(const std::shared_ptr<MapResourceDataReceiveVo>& detail) override;
    void onTimeUpHandler() override;

    void onAction();
    void onAttack();
    void onProfile();
    void onInfo();
    void onCollect() override;

    // Whole units gathered at a server second: the speed, in ten-thousandths
    // of a unit a second, over the time since the start, never below 0 nor
    // above the total.
    static int64_t gathered(int64_t nowSeconds, uint32_t start, uint32_t speed, uint32_t total);
    static constexpr uint64_t SPEED_UNIT = 10000;

    uint32_t state() const { return _isCheak; }
    const std::string& mapDataId() const { return _mapDataId; }
    const std::vector<uint32_t>& drops() const { return _drops; }
    const std::vector<std::shared_ptr<ItemUnit>>& dropCells() const { return _dropCells; }
    const std::shared_ptr<ProgressTime>& bar() const { return _bar; }
    const std::shared_ptr<engine::JButton>& infoBtn() const { return _infoBtn; }
    const std::shared_ptr<OperationButton>& actionBtn() const { return _actionBtn; }
    const std::shared_ptr<OperationButton>& attackBtn() const { return _attackBtn; }
    const std::shared_ptr<OperationButton>& profileBtn() const { return _profileBtn; }

protected:
    void initRender() override;
    void layout() override;
    void buildDrops(double top) override;
    void showPoint() override;

private:
    void count();

    std::string _mapDataId;
    std::shared_ptr<MapBuildReceiveVo> _buildVo;
    uint32_t _isCheak = UNKNOWN;
    // In ten-thousandths of a unit a second.
    uint32_t _speed = 0;
    std::string _rts;
    std::vector<uint32_t> _drops;
    std::vector<std::shared_ptr<ItemUnit>> _dropCells;
    double _dropsBottom = 0;
    std::shared_ptr<ProgressTime> _bar;
    std::shared_ptr<engine::JButton> _infoBtn;
    std::shared_ptr<OperationButton> _actionBtn, _attackBtn, _profileBtn;
};

}  // namespace game
