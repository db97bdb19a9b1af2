#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/alert/AlertRender.h"
#include "game/module/noob/interfaces/INoob.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JList;
class JTextField;
}  // namespace engine

namespace game {

class CheckPointDetailInfoCfgVo;
class CheckPointInfoCfgVo;
class HeroUnit;
class ItemUnit;
class TitleRed;

// One stage of the campaign (opened with {"checkPointId", "mapBuildId": the
// checkpoint object's id as text}): the enemy's troops and bonuses, the boss,
// the possible drops and, on the boss stage, the fights made against their
// limit. Attack prepares the checkpoint march and opens the troop chooser;
// sweep, once the stage is passed, prepares it and opens the sweep. It reads
// the stores once, when it opens.
class CheckpointAlertRender : public AlertRender, public INoob {
public:
    static constexpr const char* RENDER_ID = "CheckpointAlertRender";
    static constexpr double WIDTH = 600, HEIGHT = 820;
    static constexpr size_t DROPS = 3;

    CheckpointAlertRender();
    ~CheckpointAlertRender() override;

    void showRender(const std::any& data) override;
    void onAttack();
    void onSweep();

    std::string noobId() const override { return "step_506"; }
    bool startStep(const std::string& style) override;
    void doStep() override {}
    bool isPanel() const override { return true; }

    uint32_t checkPointId() const { return _checkPointId; }
    bool isBoss() const { return _isBoss; }
    uint32_t fightCount() const { return _fightCount; }
    const std::shared_ptr<TitleRed>& title() const { return _title; }
    const std::shared_ptr<engine::JTextField>& bossName() const { return _bossName; }
    const std::shared_ptr<engine::JTextField>& description() const { return _des; }
    const std::shared_ptr<engine::JTextField>& fightText() const { return _fights; }
    const std::shared_ptr<engine::JList>& armyList() const { return _armyList; }
    const std::shared_ptr<engine::JList>& propList() const { return _propList; }
    const std::vector<std::shared_ptr<ItemUnit>>& dropCells() const { return _drops; }
    const std::vector<std::shared_ptr<engine::JTextField>>& dropNames() const { return _dropNames; }
    const std::shared_ptr<engine::JButton>& attackButton() const { return _attack; }
    const std::shared_ptr<engine::JButton>& sweepButton() const { return _sweep; }

    void dispose() override;

private:
    void build();
    // A new checkpoint march to the object's cell for this stage; false without the object.
    bool prepareMarch() const;

    uint32_t _checkPointId = 0;
    std::string _mapBuildId;
    bool _isBoss = false;
    uint32_t _fightCount = 0;
    std::shared_ptr<const CheckPointDetailInfoCfgVo> _detail;
    std::shared_ptr<const CheckPointInfoCfgVo> _info;

    std::shared_ptr<TitleRed> _title;
    std::shared_ptr<HeroUnit> _portrait;
    std::shared_ptr<engine::JTextField> _bossName, _des, _fights;
    std::shared_ptr<engine::JList> _armyList, _propList;
    std::vector<std::shared_ptr<ItemUnit>> _drops;
    std::vector<std::shared_ptr<engine::JTextField>> _dropNames;
    std::shared_ptr<engine::JButton> _attack, _sweep;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
