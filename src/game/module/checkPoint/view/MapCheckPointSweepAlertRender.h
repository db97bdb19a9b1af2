#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/alert/AlertRender.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/map/country/interfaces/ICountryMarchOperateRespond.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

class CheckPointDetailInfoCfgVo;
class CheckPointInfoCfgVo;
class ChooseGeneralItem;
class TwoButtonSlider;

// A sweep of a passed stage (opened with {"checkPointId"} over the pending
// checkpoint march): a general and a number of runs, from 2 to what the
// energy pays for (on the boss stage also the fights left), sent as one
// march start without troops that carries the number of runs.
class MapCheckPointSweepAlertRender : public AlertRender, public ICountryMarchOperateRespond {
public:
    static constexpr const char* RENDER_ID = "MapCheckPointSweepAlertRender";
    static constexpr double WIDTH = 596, HEIGHT = 570;
    static constexpr uint32_t LEAST_RUNS = 2;

    MapCheckPointSweepAlertRender();

    void showRender(const std::any& data) override;
    void respondMarchOperate(const MapMarchOperateReceiveVo& reply) override;
    void takeGeneral(uint32_t typeId);
    void setCount(uint32_t count);
    void onStart();

    uint32_t count() const { return _count; }
    uint32_t maxCount() const { return _maxCount; }
    const std::shared_ptr<ChooseGeneralItem>& generalItem() const { return _general; }
    const std::shared_ptr<TwoButtonSlider>& slider() const { return _slider; }
    const std::shared_ptr<engine::JTextField>& counterText() const { return _counter; }
    const std::shared_ptr<engine::JTextField>& countText() const { return _countText; }
    const std::shared_ptr<engine::JTextField>& energyText() const { return _energy; }
    const std::shared_ptr<engine::JTextField>& timeText() const { return _time; }
    const std::shared_ptr<engine::JButton>& startButton() const { return _start; }

    void dispose() override;

private:
    void build();
    void onGeneralChange();
    void refresh();

    uint32_t _checkPointId = 0;
    bool _isBoss = false;
    uint32_t _fightCount = 0;
    uint32_t _maxCount = 0;
    uint32_t _count = 0;
    std::shared_ptr<const CheckPointDetailInfoCfgVo> _detail;
    std::shared_ptr<const CheckPointInfoCfgVo> _info;
    std::shared_ptr<ChooseGeneralItem> _general;
    std::shared_ptr<TwoButtonSlider> _slider;
    std::shared_ptr<engine::JTextField> _counter, _countText, _energy, _time;
    std::shared_ptr<engine::JButton> _start;
    std::vector<rt::ScopedListener> _listeners;
    bool _settling = false;
    InterFaceRegistration _registration;
};

}  // namespace game
