#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IHeroLevExp.h"
#include "game/interfaces/IHeroPower.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}

namespace game {

class GreenButton;
class HeroBarLine;

// The bottom of the own hero screen: the energy line (left) and the power
// line (right), each with its time until full and a plus button for refill
// items, and under them the property button (the property sheet) and the
// skill button (the skill trees) with the points left in both trees. For
// another player it stays empty. Make it with `ViewBaseSkin::create`.
class HeroProgress : public engine::ViewBaseSkin, public IHeroLevExp, public IHeroPower {
public:
    static constexpr double MARGIN = 10, BUTTON_HEIGHT = 60, PROPERTY_WIDTH = 250;
    static constexpr double LINE_HEIGHT = 56;

    HeroProgress(double width, double height = 0, bool own = true) : ViewBaseSkin(width, height), _own(own) {}
    ~HeroProgress() override;

    void updateLev(const SmallActionReceiveVo& vo) override;
    void updatePower() override;
    void updateOtherHero() {}

    void onEnergyPlus();
    void onPowerPlus();
    void onProperty();
    void onSkill();

    const std::shared_ptr<HeroBarLine>& energyLine() const { return _energy; }
    const std::shared_ptr<HeroBarLine>& powerLine() const { return _power; }
    const std::shared_ptr<GreenButton>& propertyButton() const { return _property; }
    const std::shared_ptr<GreenButton>& skillButton() const { return _skill; }
    const std::shared_ptr<engine::JTextField>& commonPointText() const { return _commonPoints; }
    const std::shared_ptr<engine::JTextField>& monsterPointText() const { return _monsterPoints; }
    // Power points regained per second, from the last `updatePower`.
    double powerRate() const { return _rate; }
    bool powerTicking() const { return _powerTicking; }
    bool energyTicking() const { return _energyTicking; }
    bool skillButtonYellow() const { return _yellow; }

    void dispose() override;

protected:
    void initilize() override;

private:
    void refreshEnergy();
    void refreshPower();
    void setPoints(uint32_t common, uint32_t monster);

    bool _own;
    std::shared_ptr<HeroBarLine> _energy, _power;
    std::shared_ptr<GreenButton> _property, _skill;
    std::shared_ptr<engine::JTextField> _commonPoints, _monsterPoints;
    uint32_t _lastEnergy = 0, _lastMostEnergy = 0;
    double _rate = 0;
    bool _yellow = false;
    bool _powerTicking = false, _energyTicking = false;
    rt::ScopedListener _energyTick, _powerTick;
    rt::ScopedListener _energyPlus, _powerPlus, _propertyTap, _skillTap;
    InterFaceRegistration _registration;
};

}  // namespace game
