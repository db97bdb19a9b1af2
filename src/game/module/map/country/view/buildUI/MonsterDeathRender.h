#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/suspend/SuspendRender.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace rt {
class IAnimatable;
}

namespace game {

class ItemUnit;
class MapBuildReceiveVo;
class MapResourceDataReceiveVo;
class OperationButton;
class ProgressTime;
class TitleIconText;
class TitleRed;

// The pop-over of a monster's remains, which marches gather like a resource
// point: its name, drops, the amount left and the holder, and by holder
// gather (free), scout, attack and profile (another player's march), or
// recall with a bar of the gathering (the player's own). It takes the detail
// answer only for its own object and counts the gathering each second of
// frame time.
class MonsterDeathRender : public SuspendRender {
public:
    static constexpr const char* ID = "MonsterDeathRender";
    static constexpr double WIDTH = 540, HEIGHT = 560, STATE_ROW = 60;
    // Holder states.
    static constexpr uint32_t UNKNOWN = 0, FREE = 1, OTHER = 2, OWN = 3;

    MonsterDeathRender();
    ~MonsterDeathRender() override;

    void showRender(const std::any& data) override;
    // Frame time; the count runs on the first frame and once a second after.
    void advanceTime(double seconds);
    void dispose() override;

    void onAction();
    void onAttack();
    void onProfile();
    void onInfo();
    void onCollect();

    // Whole units gathered at a server second: the speed in whole units a
    // second over the time since the start, never below 0 nor above the total.
    static int64_t gathered(int64_t nowSeconds, uint32_t start, uint32_t wholeSpeed, uint32_t total);

    uint32_t state() const { return _isCheak; }
    const std::string& mapDataId() const { return _mapDataId; }
    const std::vector<uint32_t>& drops() const { return _drops; }
    const std::vector<std::shared_ptr<ItemUnit>>& dropCells() const { return _dropCells; }
    const std::shared_ptr<TitleRed>& title() const { return _title; }
    const std::shared_ptr<engine::JTextField>& description() const { return _des; }
    const std::shared_ptr<TitleIconText>& amount() const { return _amount; }
    const std::shared_ptr<TitleIconText>& holder() const { return _holder; }
    const std::shared_ptr<ProgressTime>& bar() const { return _bar; }
    const std::shared_ptr<engine::JButton>& collectBtn() const { return _collectBtn; }
    const std::shared_ptr<OperationButton>& actionBtn() const { return _actionBtn; }
    const std::shared_ptr<OperationButton>& attackBtn() const { return _attackBtn; }
    const std::shared_ptr<OperationButton>& profileBtn() const { return _profileBtn; }
    const std::string& amountIcon() const { return _iconName; }

private:
    void build();
    void buildContent();
    void onRespond(const std::shared_ptr<MapResourceDataReceiveVo>& detail);
    void count();
    void layout();
    void gather();
    void close();
    std::shared_ptr<OperationButton> addButton(const std::string& labelKey, std::function<void()> onTap);

    std::string _mapDataId;
    std::shared_ptr<MapBuildReceiveVo> _posCurrentVo;
    std::shared_ptr<MapBuildReceiveVo> _buildVo;
    std::shared_ptr<MapResourceDataReceiveVo> _dataVo;
    uint32_t _isCheak = UNKNOWN;
    uint32_t _speed = 0;
    std::string _rts;
    double _passTime = 0;
    bool _firstFrame = true;
    std::vector<uint32_t> _drops;
    std::vector<std::shared_ptr<ItemUnit>> _dropCells;
    std::shared_ptr<TitleRed> _title;
    std::shared_ptr<engine::JTextField> _des;
    std::shared_ptr<TitleIconText> _amount;
    std::shared_ptr<TitleIconText> _holder;
    std::shared_ptr<ProgressTime> _bar;
    std::shared_ptr<engine::JButton> _collectBtn, _infoBtn, _closeBtn;
    std::shared_ptr<OperationButton> _actionBtn, _attackBtn, _profileBtn;
    std::shared_ptr<rt::DisplayObject> _lastLine;
    std::string _iconName = "img_wood_s";
    std::shared_ptr<rt::IAnimatable> _ticker;
    rt::ScopedListener _respondListener;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
