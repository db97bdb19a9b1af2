#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/customUI/alert/AlertRender.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/map/country/interfaces/ICountryMarchOperateRespond.h"
#include "game/module/map/country/net/MapMonsterData.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

class HeroAttackHeroItem;
class MapBuildReceiveVo;
class OperationButton;
class ProgressTime;

// The dialog of a monster on the map: the lord hero fights it alone for
// hero power. It shows the monster, its drops, the hero with its power and
// the hunting streak, and attacks once or as often as the power allows; it
// asks the march time and sends the attack itself. A missing research of
// the monster's level replaces the attack buttons with a button to the
// academy. It closes by itself at the monster's leave time.
class HeroAttackMonsterRender : public AlertRender, public ICountryMarchOperateRespond {
public:
    static constexpr const char* RENDER_ID = "HeroAttackMonsterRender";
    static constexpr double WIDTH = 600;
    static constexpr uint32_t HERO_STATE_NORMAL = 1, HERO_STATE_BECAPTURED = 2, HERO_STATE_EXECUTED = 3,
                              HERO_STATE_DEAD = 4, HERO_STATE_ON_CATCH_ROAD = 5, HERO_STATE_MARCH = 6;
    // The research effect that lowers an attack's power cost, in percent.
    static constexpr uint32_t COST_EFFECT = 2205;
    static constexpr uint32_t POWER_ITEM_SORT = 507;

    HeroAttackMonsterRender();

    void showRender(const std::any& data) override;
    void respondMarchOperate(const MapMarchOperateReceiveVo& reply) override;
    void dispose() override;

    void onAttackOnce();
    void onAttackAll();
    void onTechnology();
    void onAddPower();
    void onInfo();
    // The one-second update.
    void onSecond();

    void setOneTimeMoney(uint32_t cost);
    void setAllTimeMoney(uint64_t cost);
    // The streak bonus in hundredths of a percent.
    void setAdd(uint32_t bonus);

    // The power one attack costs: the row's cost less the reduction in
    // percent, cut to a whole number; a reduction of 100 % or more costs 0.
    static uint32_t attackCost(uint32_t attack, double reductionPercent);
    // Whole seconds until the power is full at a speed in power per hour;
    // none while it cannot refill (a speed of 0).
    static std::optional<int64_t> secondsToFull(uint32_t current, uint32_t total, uint32_t perHour);
    // The life text: the share in hundredths of a percent cut, then "%".
    static std::string lifeText(uint32_t life, uint32_t fullLife);

    const std::string& mapDataId() const { return _mapDataId; }
    uint32_t cost() const { return _cost; }
    uint32_t heroState() const { return _heroState; }
    bool techMissing() const { return _techMissing; }
    const std::vector<uint32_t>& drops() const { return _drops; }
    const std::shared_ptr<OperationButton>& onceBtn() const { return _onceBtn; }
    const std::shared_ptr<OperationButton>& allBtn() const { return _allBtn; }
    const std::shared_ptr<engine::JButton>& techBtn() const { return _techBtn; }
    const std::shared_ptr<engine::JButton>& infoBtn() const { return _infoBtn; }
    const std::shared_ptr<engine::JButton>& addBtn() const { return _addBtn; }
    const std::shared_ptr<engine::JTextField>& onceTime() const { return _onceTime; }
    const std::shared_ptr<engine::JTextField>& allTime() const { return _allTime; }
    const std::shared_ptr<engine::JTextField>& onceAdd() const { return _onceAdd; }
    const std::shared_ptr<engine::JTextField>& onceCost() const { return _onceCost; }
    const std::shared_ptr<engine::JTextField>& allCost() const { return _allCost; }
    const std::shared_ptr<engine::JTextField>& fullTime() const { return _fullTime; }
    const std::shared_ptr<engine::JTextField>& streakLeft() const { return _streakLeft; }
    const std::shared_ptr<engine::JTextField>& streakRight() const { return _streakRight; }
    const std::shared_ptr<engine::JTextField>& marchTip() const { return _marchTip; }
    const std::shared_ptr<ProgressTime>& lifeBar() const { return _lifeBar; }
    const std::shared_ptr<ProgressTime>& powerBar() const { return _powerBar; }
    const std::shared_ptr<HeroAttackHeroItem>& heroItem() const { return _heroItem; }
    const std::shared_ptr<HeroAttackHeroItem>& monsterItem() const { return _monsterItem; }

private:
    void build(const MapBuildReceiveVo& monster);
    std::shared_ptr<OperationButton> attackButton(const std::string& labelKey, double x, double y,
                                                  std::shared_ptr<engine::JTextField>& costText,
                                                  std::shared_ptr<engine::JTextField>& timeText,
                                                  std::shared_ptr<engine::JTextField>& addText,
                                                  std::function<void()> onTap);
    void sendAttack(uint32_t param);
    std::shared_ptr<MapBuildReceiveVo> monster() const;

    std::string _mapDataId;
    double _targetX = 0, _targetY = 0;
    uint32_t _cost = 0;
    uint32_t _heroState = 0;
    bool _techMissing = false;
    std::string _techName;
    std::vector<uint32_t> _drops;
    std::optional<MapMonsterDataReceiveVo> _streak;
    bool _built = false;

    std::shared_ptr<OperationButton> _onceBtn, _allBtn;
    std::shared_ptr<engine::JButton> _techBtn, _infoBtn, _addBtn;
    std::shared_ptr<engine::JTextField> _onceTime, _allTime, _onceAdd, _allAdd, _onceCost, _allCost;
    std::shared_ptr<engine::JTextField> _fullTime, _streakLeft, _streakRight, _marchTip;
    std::shared_ptr<ProgressTime> _lifeBar, _powerBar;
    std::shared_ptr<HeroAttackHeroItem> _heroItem, _monsterItem;
    rt::ScopedListener _closeListener, _streakListener, _tickListener;
    std::vector<rt::ScopedListener> _listeners;
    InterFaceRegistration _registration;
};

}  // namespace game
