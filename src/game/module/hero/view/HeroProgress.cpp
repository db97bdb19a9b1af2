/*
 * Shows the own hero's energy and power, and the buttons to the property sheet and the skill
 * trees. Both bars read CityData, and while one is below its maximum a listener on the shared
 * one-second event refreshes it and removes itself once the bar is full. Level pushes enter
 * through updateLev and bring the skill points; power changes enter through updatePower, which
 * also sets the regeneration rate. For another player nothing is built, so the interface methods
 * test _own before they touch a child.
 */
#include "game/module/hero/view/HeroProgress.h"

#include <algorithm>
#include <string>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "engine/utils/TimerUtils.h"
#include "game/common/ViewManager.h"
#include "game/core/UiLogic.h"
#include "game/core/playerstate/SmallAction.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/UserAttrInfoType.h"
#include "game/data/type/EventType.h"
#include "game/data/type/ItemSortType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/hero/view/HeroBarLine.h"
#include "game/module/hero/view/HeroInfoDetailSuspend.h"
#include "game/module/hero/view/HeroPanels.h"
#include "game/module/item/view/UseItemMediator.h"

namespace game {

namespace {

// The points are written white on the green skin and in dark ink on the gold one, where white cannot be
// read.
constexpr uint32_t POINTS_ON_GREEN = 0xFFFFFF, POINTS_ON_GOLD = 0x49200C;

// Zero stands in for every attribute while no player is loaded, so the bars read 0 of 0 and count
// as full.
uint32_t attribute(uint32_t index) {
    return CityData::player ? CityData::player->userAtts.get(index) : 0;
}

// Returns a copy, so callers that need several fields take it once and work on consistent values.
HeroVo hero() {
    return CityData::player ? CityData::player->hero : HeroVo();
}

// Both refill buttons come through here; param still holds the "{0}" placeholder when it is passed
// on in the header.
void openItems(uint32_t sort, const std::string& param, const std::string& key, const std::string& url) {
    UseItemHeader header;
    header.type = UseItemHeader::AMOUNT;
    header.param = param;
    header.key = key;
    header.url = url;
    auto panel =
        engine::Mediator::create<UseItemMediator>(sort, 0, std::nullopt, UseItemMediator::UseFunc{}, header);
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(panel));
}

std::shared_ptr<engine::JTextField> pointText(double width, rt::HAlign align) {
    auto field =
        std::make_shared<engine::JTextField>(width, HeroProgress::BUTTON_HEIGHT, "", POINTS_ON_GREEN);
    field->setFontSize(18);
    field->setHAlign(align);
    // The text lies on the skill button and must not take the taps meant for it.
    field->setTouchable(false);
    return field;
}

}  // namespace

HeroProgress::~HeroProgress() = default;

void HeroProgress::initilize() {
    if (!_own) return;
    // The 30 is three margins: left, middle and right. A width of 640 gives lines of 305, starting
    // at 10 and 325 and ending at 630.
    const double lineWidth = std::floor((_viewWidth - 30) / 2);
    _energy = std::make_shared<HeroBarLine>(lineWidth, "hero/heroEnergy.img", "s9_energyProgress",
                                            "s9_heroExpProgreeBg", true);
    _energy->setX(MARGIN);
    _energy->plusButton()->setName("btn_energyPlus");
    addChild(_energy);
    _power = std::make_shared<HeroBarLine>(lineWidth, "hero/heroPower.img", "s9_redprogress",
                                           "s9_heroExpProgreeBg", true);
    _power->setX(MARGIN * 2 + lineWidth);
    _power->plusButton()->setName("btn_powerPlus");
    addChild(_power);
    _energyPlus = _energy->plusButton()->addEventListener(rt::PackButton::TRIGGERED,
                                                          [this](rt::Event&) { onEnergyPlus(); });
    _powerPlus = _power->plusButton()->addEventListener(rt::PackButton::TRIGGERED,
                                                        [this](rt::Event&) { onPowerPlus(); });

    const double buttonY = LINE_HEIGHT + MARGIN;
    _property = std::make_shared<GreenButton>(TypeTexts::word("heroAndSkill.hero.heroUpgrade"),
                                              PROPERTY_WIDTH, BUTTON_HEIGHT);
    _property->setName("btn_property");
    _property->setX(MARGIN);
    _property->setY(buttonY);
    addChild(_property);
    // Takes what the property button and three margins leave: 640 - 250 - 30 = 360, starting at
    // 270. The lower limit of 1 keeps the width positive in a very narrow view.
    const double skillWidth = std::max(1.0, _viewWidth - PROPERTY_WIDTH - 3 * MARGIN);
    _skill = std::make_shared<GreenButton>("", skillWidth, BUTTON_HEIGHT);
    _skill->setName("btn_skill");
    _skill->setX(PROPERTY_WIDTH + 2 * MARGIN);
    _skill->setY(buttonY);
    addChild(_skill);
    // Each text gets half the button less 10. At 360 that is 170, so the left one runs from 10 to
    // 180 and the right one from 180 to 350, without overlap.
    _commonPoints = pointText(skillWidth / 2 - 10, rt::HAlign::Left);
    _commonPoints->setX(10);
    _skill->addChild(_commonPoints);
    _monsterPoints = pointText(skillWidth / 2 - 10, rt::HAlign::Right);
    _monsterPoints->setX(skillWidth / 2);
    _skill->addChild(_monsterPoints);
    _propertyTap =
        _property->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onProperty(); });
    _skillTap = _skill->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onSkill(); });

    // Needs the skill button and both texts, as setPoints writes to them without a check.
    setPoints(hero().commonSkillPoint, hero().monsterSkillPoint);
    refreshEnergy();
    _energy->setLabel(TypeTexts::word("heroAndSkill.energy.name"));
    if (_lastEnergy < _lastMostEnergy) {
        // The time stays blank until the first tick brings heroEnergyTime.
        _energy->setTime("", true);
        if (auto bus = engine::Pools::eventDispatcher) {
            _energyTicking = true;
            _energyTick = bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) {
                refreshEnergy();
                // Unlike the power time, which is calculated here, this text is taken ready-made
                // from the hero's data.
                _energy->setTime(hero().heroEnergyTime, true);
                _energy->setLabel(TypeTexts::word("heroAndSkill.energy.name"));
                if (_lastEnergy >= _lastMostEnergy) {
                    _energy->setTime("", false);
                    _energyTicking = false;
                    _energyTick.reset();
                }
            });
        }
    }
    _registration = InterFaceRegistration(this);
    // Comes last because it fills the power line and may start its ticking.
    updatePower();
}

// Also stores the pair, which the tick uses to see when to stop and onEnergyPlus uses to refuse a
// refill.
void HeroProgress::refreshEnergy() {
    _lastEnergy = attribute(UserAttrInfoType::USER_ATTR_TYPE_CUR_ENERGY);
    _lastMostEnergy = attribute(UserAttrInfoType::USER_ATTR_TYPE_TOTAL_ENERGY);
    _energy->setValues(_lastEnergy, _lastMostEnergy);
}

void HeroProgress::setPoints(uint32_t common, uint32_t monster) {
    _commonPoints->setText(TypeTexts::word("heroAndSkill.commonSkillPoint") + std::to_string(common));
    _monsterPoints->setText(TypeTexts::word("heroAndSkill.monsterSkillPoint") + std::to_string(monster));
    // Points left in either tree are enough: 0 and 3 turn the button gold, 0 and 0 green.
    const bool yellow = common != 0 || monster != 0;
    // The skin is swapped only on a change. _yellow starts false, which matches the green skin and
    // white text the button is built with.
    if (yellow == _yellow) return;
    _yellow = yellow;
    _skill->changeSkin("skin", engine::SkinAssets::s9(yellow ? "s9_btn_Yellow" : GreenButton::SKIN,
                                                      _skill->width(), _skill->height()));
    for (const auto& points : {_commonPoints, _monsterPoints})
        points->setColor(yellow ? POINTS_ON_GOLD : POINTS_ON_GREEN);
}

void HeroProgress::updateLev(const SmallActionReceiveVo& vo) {
    // Places 3 and 4 hold the two point counts, so a push with fewer than five values is ignored
    // completely.
    if (!_own || vo.nParam.size() < 5) return;
    setPoints(vo.nParam[3], vo.nParam[4]);
    // Power and energy are not in the values used from the push; they are read from the player's
    // data, which must already be up to date.
    _power->setNumbers(hero().curPower, hero().totalPower);
    _lastEnergy = attribute(UserAttrInfoType::USER_ATTR_TYPE_CUR_ENERGY);
    _lastMostEnergy = attribute(UserAttrInfoType::USER_ATTR_TYPE_TOTAL_ENERGY);
    _energy->setNumbers(_lastEnergy, _lastMostEnergy);
}

void HeroProgress::refreshPower() {
    const HeroVo h = hero();
    _power->setValues(h.curPower, h.totalPower);
    // Without regeneration the power never fills: no time is shown and nothing ticks.
    if (h.curPower >= h.totalPower || _rate <= 0) {
        // The tick ends here, whether this call came from the tick itself or from updatePower.
        _power->setTime("", false);
        _powerTicking = false;
        _powerTick.reset();
        return;
    }
    // The check above guarantees curPower is below totalPower, so the unsigned subtraction cannot
    // wrap, and that the rate is not zero. With 40 of 100 and a rate of 0.5 the remaining 60
    // points take 120 seconds.
    const double toFull = double(h.totalPower - h.curPower) / _rate;
    const double now = double(HeartBeat::getInstance().systemDate());
    // The clock counts in milliseconds, hence the factor 1000: 120 seconds put the end 120000
    // after now.
    _power->setTime(engine::TimerUtils::getDayAndTime(now, now + toFull * 1000), true);
}

void HeroProgress::updatePower() {
    if (!_own) return;
    // recoverSpeed is per hour: 1800 gives 0.5 a second. Converting to double first keeps the
    // fraction that integer division would drop.
    _rate = double(hero().recoverSpeed) / 60 / 60;
    _power->setLabel(TypeTexts::word("heroAndSkill.hero.power"));
    // Must follow the new rate, since it calculates the time from it and stops a running tick if
    // the power is full or no longer regenerates.
    refreshPower();
    const HeroVo h = hero();
    // Repeated calls keep the running listener instead of adding another; with no dispatcher the
    // line is filled but does not count down.
    if (h.curPower < h.totalPower && _rate > 0 && !_powerTicking)
        if (auto bus = engine::Pools::eventDispatcher) {
            _powerTicking = true;
            _powerTick =
                bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { refreshPower(); });
        }
}

void HeroProgress::onEnergyPlus() {
    // Compares the values of the last refresh, not fresh ones. It also holds at 0 of 0, so without
    // a player the hint appears instead of the panel.
    if (_lastEnergy == _lastMostEnergy) {
        HintView::hint(TypeTexts::word("heroAndSkill.energy.tipsDes"));
        return;
    }
    openItems(ItemSortType::ITEMTYPE_SORT_SPESIAL_ADD_ENERGY,
              "{0}/" + std::to_string(attribute(UserAttrInfoType::USER_ATTR_TYPE_TOTAL_ENERGY)), "energy",
              "hero/energy.img");
    UiLogic::closeAlertUI();
}

void HeroProgress::onPowerPlus() {
    // Power has no stored pair, so the current values are read at the tap.
    const HeroVo h = hero();
    if (h.curPower == h.totalPower) {
        HintView::hint(TypeTexts::word("heroAndSkill.energy.tipsDes2"));
        return;
    }
    openItems(ItemSortType::HERO_ADD_ENRGEY, "{0}/" + std::to_string(h.totalPower), "power", "");
}

void HeroProgress::onProperty() {
    // The sheet takes this view's width and the stage height less 100, so a stage of 960 gives it
    // 860.
    Suspend::showRender<HeroInfoDetailSuspend>(
        engine::RenderParams{{"width", _viewWidth},
                             {"height", engine::StageConstants::stageHeight - 100},
                             {"backTouchable", true}});
}

void HeroProgress::onSkill() {
    HeroPanels::openSkills();
}

void HeroProgress::dispose() {
    if (isDisposed()) return;
    // Registration, ticks and taps go first: their handlers use the lines and buttons released
    // below.
    _registration.reset();
    _energyTick.reset();
    _powerTick.reset();
    _energyPlus.reset();
    _powerPlus.reset();
    _propertyTap.reset();
    _skillTap.reset();
    // The lines are null for another player, so each is tested before it is disposed.
    for (auto* line : {&_energy, &_power})
        if (*line) (*line)->dispose();
    _energy.reset();
    _power.reset();
    _property.reset();
    _skill.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
