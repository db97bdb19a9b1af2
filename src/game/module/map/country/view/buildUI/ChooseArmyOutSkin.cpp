/*
 * Lays out the send-troops panel and turns each change of rows or general into a new cap, load,
 * button state and, if needed, a march time query. `changeValueHandler` is the centre: the list
 * calls it back, and `onSeleteHandler` reaches it when the general changes. The pending march in
 * `CountryData` feeds the cap, the time query and the start, so it has to stay set until the panel
 * closes. `initialize` builds the controls before it registers for replies and tutorial steps, and
 * `dispose` undoes those ties before the base class tears down.
 */
#include "game/module/map/country/view/buildUI/ChooseArmyOutSkin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JAlertCloseEvent.h"
#include "engine/display/JButton.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/utils/TimerUtils.h"
#include "game/common/ChooseArmyRules.h"
#include "game/common/PanelClass.h"
#include "game/common/SettingLogic.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/unit/ChooseUint.h"
#include "game/customUI/unit/GeneralUnit.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/tables/ArmyTypeCfgLogic.h"
#include "game/data/type/MapMarchType.h"
#include "game/module/academy/logic/AcademyLogic.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/general/logic/GeneralLogic.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/module/map/country/data/RebelArmyData.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/view/buildUI/ChooseArmyList.h"
#include "game/module/map/country/view/buildUI/ChooseArmyOutMediator.h"
#include "game/module/map/country/view/buildUI/ChooseGeneralItem.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "game/net/core/LanguageText.h"
#include "runtime/app/Log.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Stage.h"

namespace game {

namespace {

constexpr double PAD = 8, COUNTER_HEIGHT = 44, BUTTON_WIDTH = 220, BUTTON_HEIGHT = 64;
constexpr double COUNTER_ICON = COUNTER_HEIGHT - 10;
constexpr uint32_t WHITE = 0xFFFFFF, RED = 0xFF0000;
constexpr int32_t REBEL_TARGET = -2, NO_GENERAL = -1, GOLD_TARGET = 6, GOLD_TARGET2 = 20;
constexpr uint32_t STEP_MAX = 302, STEP_SLOT = 507, STEP_MAX2 = 509, STEP_GO2 = 510;

// An effect total (a value / 100) back to the whole hundredths it was made from.
int64_t hundredths(double value) {
    // Rounds instead of cutting: 0.29 * 100 is slightly below 29 in a double, and a plain cast
    // would give 28.
    return std::llround(value * 100);
}

}  // namespace

ChooseArmyOutSkin::ChooseArmyOutSkin() = default;

// Repeats the removal done in `dispose`, so that a skin destroyed without it leaves no pointer to
// itself in the manager.
ChooseArmyOutSkin::~ChooseArmyOutSkin() {
    NoobManager::getInstance().remove(this);
}

// Adds background, icon and text in that order, so the later ones draw on top. The text is
// returned, and the icon goes out through `iconHolder` because `setLoadIcon` may replace it later.
std::shared_ptr<engine::JTextField> ChooseArmyOutSkin::counter(
    double x, double y, double width, const std::string& icon,
    std::shared_ptr<rt::DisplayObject>& iconHolder) {
    if (auto bg = engine::SkinAssets::s9("s9_bgNongchangshuju", width, COUNTER_HEIGHT)) {
        bg->setX(x);
        bg->setY(y);
        bg->setTouchable(false);
        _container->addChild(bg);
    }
    auto picture = engine::JUnit::create<engine::JIcon>();
    // Inside its counter, once it has arrived: a larger picture would reach down over the buttons under the
    // counters.
    engine::JIcon* cell = picture.get();
    // The callback holds a plain pointer: it is stored in the icon itself, and a shared one would
    // make the icon keep itself alive.
    picture->setCompleteFun([cell] { cell->setIconSize(COUNTER_ICON, COUNTER_ICON); });
    picture->setUrl(icon);
    picture->setX(x + 8);
    picture->setY(y + (COUNTER_HEIGHT - COUNTER_ICON) / 2);
    picture->setTouchable(false);
    _container->addChild(picture);
    iconHolder = picture;
    auto text =
        std::make_shared<engine::JTextField>(width - COUNTER_HEIGHT - PAD, COUNTER_HEIGHT, "0", WHITE);
    text->setX(x + COUNTER_HEIGHT);
    text->setY(y);
    text->setTouchable(false);
    _container->addChild(text);
    return text;
}

void ChooseArmyOutSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth();
    const double height = containerViewHeight();
    centreContainer();

    _generalItem = engine::ViewBaseSkin::create<ChooseGeneralItem>(width - PAD, SLOT_HEIGHT);
    _generalItem->setX(PAD / 2);
    _listeners.emplace_back(
        _generalItem->addEventListener(ChooseGeneralItem::CHANGE, [this](rt::Event&) { onSeleteHandler(); }));
    _container->addChild(_generalItem);

    const double listY = SLOT_HEIGHT + PAD;
    // The bar sits at the bottom but never above the list's top. At a height of 800 it starts at
    // 670 and the list, from 228, is 434 high; in a very low view the list keeps a height of 1.
    const double barY = std::max(listY, height - BAR_HEIGHT);
    _armyList = std::make_shared<ChooseArmyList>(width, std::max(1.0, barY - listY - PAD));
    _armyList->setY(listY);
    _armyList->setGap(6);
    // Has to be set before `update` below fills the list. It captures `this`, which is why
    // `dispose` replaces it with an empty function.
    _armyList->setChangeValue([this] { changeValueHandler(); });
    _container->addChild(_armyList);
    _noArmyText =
        std::make_shared<engine::JTextField>(width, 60, languageText("chooseArmy.noArmyAlert"), WHITE);
    _noArmyText->setY(listY + 40);
    _noArmyText->setTouchable(false);
    _noArmyText->setVisible(false);
    _container->addChild(_noArmyText);

    if (auto bar = engine::SkinAssets::s9("s9_commbg", width, height - barY)) {
        bar->setY(barY);
        bar->setTouchable(false);
        _container->addChild(bar);
    }
    const double counterWidth = (width - 3 * PAD) / 2;
    _totalText = counter(PAD, barY + PAD, counterWidth, "pic/2063.img", _totalIcon);
    _carryText = counter(2 * PAD + counterWidth, barY + PAD, counterWidth, "pic/weight.img", _carryIcon);

    const double buttonY = barY + PAD + COUNTER_HEIGHT + PAD;
    _maxBtn = std::make_shared<GreenButton>(languageText("map.word20"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _maxBtn->setName("sendTroopsMax");  // for the desktop's control input
    _maxBtn->setX(width / 4 - BUTTON_WIDTH / 2);
    _maxBtn->setY(buttonY);
    _listeners.emplace_back(_maxBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) {
        // The flag is armed by `startStep` and cleared before the step is finished, so one showing
        // of the arrow is answered by one press; other presses only fill the rows.
        if (_maxFinishes) {
            _maxFinishes = false;
            NoobManager::getInstance().finishStep(noobId());
        }
        onMaxHandler();
    }));
    _container->addChild(_maxBtn);

    // The label's second line is blank, which leaves the lower half of the button to the clock and
    // the time text.
    _goBtn = std::make_shared<GreenButton>(languageText("map.word13") + "\n ", BUTTON_WIDTH, BUTTON_HEIGHT);
    _goBtn->setName("sendTroopsGo");
    _goBtn->setX(3 * width / 4 - BUTTON_WIDTH / 2);
    _goBtn->setY(buttonY);
    _goBtn->setEffect("s9_btn_choose");
    auto clock = engine::JUnit::create<engine::JIcon>();
    clock->setUrl("pic/time.img");
    clock->setX(BUTTON_WIDTH / 2 - 60);
    clock->setY(BUTTON_HEIGHT / 2);
    clock->setTouchable(false);
    _goBtn->addChild(clock);
    _timeText =
        std::make_shared<engine::JTextField>(BUTTON_WIDTH / 2 + 20, BUTTON_HEIGHT / 2, "00:00", WHITE);
    _timeText->setX(BUTTON_WIDTH / 2 - 30);
    _timeText->setY(BUTTON_HEIGHT / 2 - 4);
    _timeText->setTouchable(false);
    _goBtn->addChild(_timeText);
    // Off until a recount finds a load to carry.
    _goBtn->setEnabled(false);
    _listeners.emplace_back(_goBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) {
        // Tutorial steps are finished before the march is handled, because `doMarchHandler` can
        // close the panel.
        if (_goFinishes) {
            _goFinishes = false;
            NoobManager::getInstance().finishStep(noobId());
        }
        if (_goEnds510) finishStep510();
        doMarchHandler();
    }));
    _container->addChild(_goBtn);

    _totalText->setText("0/" + std::to_string(armyTotal()));
    _carryText->setText("0");
    update();
    // Registered last: `startStep` and `respondMarchOperate` use the buttons and the time text
    // made above.
    NoobManager::getInstance().add(this);
    _registration = InterFaceRegistration(this);
}

// Only sets flags and pictures, without a recount; the flags change load and go button the next
// time `changeValueHandler` runs.
void ChooseArmyOutSkin::setSType(int32_t value) {
    if (value == REBEL_TARGET) {
        _needHero = true;
        setLoadIcon("hero/energy.img");
    } else if (value == NO_GENERAL) {
        if (_generalItem) _generalItem->setMasked(true);
    } else if (value == GOLD_TARGET || value == GOLD_TARGET2) {
        _isGold = true;
        setLoadIcon("", "img_gold_s");
    }
}

// A url is loaded into the existing icon. A pack image takes the icon's place and position
// instead, and from then on `_carryIcon` is no `JIcon`, so a later url would not be used.
void ChooseArmyOutSkin::setLoadIcon(const std::string& url, const std::string& packImage) {
    if (!_carryIcon) return;
    if (auto icon = std::dynamic_pointer_cast<engine::JIcon>(_carryIcon); icon && !url.empty()) {
        icon->setUrl(url);
        return;
    }
    auto image = engine::SkinAssets::image(packImage);
    if (!image) return;
    image->setWidth(COUNTER_ICON);
    image->setHeight(COUNTER_ICON);
    // The position is copied while the old icon is still held, before it is removed and replaced.
    image->setX(_carryIcon->x());
    image->setY(_carryIcon->y());
    image->setTouchable(false);
    _container->addChild(image);
    _carryIcon->removeFromParent(true);
    _carryIcon = image;
}

void ChooseArmyOutSkin::update() {
    if (!_armyList) return;
    const std::vector<uint32_t> types = ArmyInfoData::getInstance().getEachArmyTypeData();
    _armyList->setMaxTotal(armyTotal());
    _armyList->setArmyTypes(types);
    _maxBtn->setEnabled(!types.empty());
    _noArmyText->setVisible(types.empty());
}

// The smallest of the walking cap, the troops at hand and, for reinforcing or rally, the march's
// own `data`. With 5000, 3200 and 1000 a rally may take 1000, another march 3200. It also copies
// the pending march's type into `_marchType`, so a value from `setMarchType` holds only while no
// march is pending.
uint32_t ChooseArmyOutSkin::armyTotal() {
    const auto& pending = CountryData::getInstance().mMarch;
    if (pending) _marchType = pending->marchType;
    const uint32_t general = _generalItem ? _generalItem->generalsTypeId() : 0;
    const uint32_t level = _generalItem ? _generalItem->lev() : 0;
    uint32_t cap = std::min(CityLogic::getMaxWalkEachTotal(_marchType, general, level),
                            ArmyInfoData::getInstance().getArmyTotalNum(false));
    if (pending &&
        (_marchType == MapMarchType::MARCH_TYPE_REINFORCING || _marchType == MapMarchType::MARCH_TYPE_RALLY))
        cap = std::min(cap, pending->data);
    return cap;
}

uint32_t ChooseArmyOutSkin::judgeMaxNum() {
    return armyTotal();
}

// Works everything out afresh from the list's counts, so it can be called at any time and in any
// order with other changes. It also decides whether the chosen types differ enough from the last
// recount to ask for a new time.
void ChooseArmyOutSkin::changeValueHandler() {
    if (!_armyList) return;
    const uint32_t cap = armyTotal();
    // The rows get the cap first, since another general may have changed it since the last
    // recount.
    _armyList->changeMaxTotal(cap);
    uint64_t total = 0, rawLoad = 0;
    std::vector<uint32_t> chosen;
    const auto& types = _armyList->armyTypes();
    const auto& counts = _armyList->sliderValue();
    for (size_t i = 0; i < types.size() && i < counts.size(); ++i) {
        total += counts[i];
        // A type without a config row still counts towards the total but adds no load.
        if (auto row = ArmyTypeCfgLogic::getArmyTypeCfgVoByType(types[i]))
            rawLoad += uint64_t(row->carry) * counts[i];
        if (counts[i] > 0) chosen.push_back(types[i]);
    }
    _totalText->setText(std::to_string(total) + "/" + std::to_string(cap));

    const uint32_t general = _generalItem ? _generalItem->generalsTypeId() : 0;
    const uint32_t level = _generalItem ? _generalItem->lev() : 0;
    // The bonus is a percentage in hundredths: effects of 12.5 and 3.25 make 1575, so a raw load
    // of 2000 becomes 2000 * 11575 / 10000 = 2315. The general's part is left out when none is
    // chosen, and a bonus below -100 percent gives a load of 0, not a wrapped one.
    const int64_t bonus =
        hundredths(AcademyLogic::getTotalEffevtValue(LOAD_EFFECT)) +
        hundredths(HeroLogic::getTotalEffevtValue(LOAD_EFFECT)) +
        (general ? hundredths(GeneralLogic::getTotalEffectValue(LOAD_EFFECT, general, level)) : 0);
    // Percent in hundredths: exact before the cut.
    uint64_t load = rawLoad * uint64_t(std::max<int64_t>(0, 10000 + bonus)) / 10000;
    // Whole thousands only: 2999 becomes 2, and 999 becomes 0, which also keeps the go button off.
    if (_isGold) load /= 1000;
    _totleCarry = static_cast<uint32_t>(std::min<uint64_t>(load, UINT32_MAX));
    _carryText->setText(std::to_string(_totleCarry));
    _carryText->setColor(WHITE);
    const bool hasGeneral = _generalItem && _generalItem->generalsId().has_value();
    bool enabled = _totleCarry > 0 && (!_needHero || hasGeneral);
    // Against rebels the counter shows needed and owned energy instead of the load, red when
    // short. The load still has to be above 0 for go to be enabled.
    if (_needHero) {
        const uint32_t need = RebelArmyData::getInstance().needEnergy;
        const uint32_t have = CityData::player ? CityData::player->userAtts[ENERGY_ATTRIBUTE] : 0;
        _carryText->setText(std::to_string(need) + "/" + std::to_string(have));
        if (have < need) _carryText->setColor(RED);
        enabled = enabled && have >= need;
    }
    _goBtn->setEnabled(enabled);
    glow(enabled && total >= cap);

    // Sorted so that the comparison ignores list order: 3, 1 and 1, 3 are the same choice. Moving
    // a slider without adding or dropping a type therefore sends no query.
    std::sort(chosen.begin(), chosen.end());
    if (!chosen.empty()) {
        if (chosen != _armyTypes) {
            // Stored even if `requestMarchTime` then declines to send. `onMaxHandler` relies on
            // its own later call for that reason, as a second recount would see no change.
            _armyTypes = chosen;
            requestMarchTime();
        }
    } else {
        _timeText->setText("00:00");
        // Forgetting the set makes the next choice ask again, even if it is the same type as
        // before; the text has gone back to zero by then.
        _armyTypes.clear();
    }
}

// Leaves `_askedTime` untouched when nothing is sent, so `onSeleteHandler` can tell a real query
// from a skipped one. Against rebels no time is asked until a general is chosen.
void ChooseArmyOutSkin::requestMarchTime() {
    const auto& pending = CountryData::getInstance().mMarch;
    if (_noAutoAsk || !pending || !_armyList) return;
    if (_needHero && !(_generalItem && _generalItem->generalsId())) return;
    CountryNetLogic::queryMatchTime(pending->marchType, 0, pending->pos, _armyList->armyVos(), pending->param,
                                    pending->data2, _generalItem ? _generalItem->generalsId() : std::nullopt);
    _askedTime = true;
}

void ChooseArmyOutSkin::onMaxHandler() {
    if (!_armyList) return;
    // Filling the rows runs a recount, which would send its own query if the set of types changed.
    // The flag holds that one back, so a press on "max" sends at most the single query below.
    _noAutoAsk = true;
    _armyList->maxArmy(armyTotal());
    _noAutoAsk = false;
    requestMarchTime();
    glow(true);
}

// A general with a lower cap can leave too many troops chosen: with 4000 chosen and the cap down
// to 3000, the list cuts 1000 and recounts. Otherwise the counts stay and only the recount runs.
void ChooseArmyOutSkin::onSeleteHandler() {
    if (!_armyList) return;
    const uint32_t cap = judgeMaxNum();
    // Cleared before the recount, so that afterwards it tells whether this very change has already
    // sent a query.
    _askedTime = false;
    if (ChooseArmyRules::total(_armyList->sliderValue()) > cap)
        _armyList->changeMaxArmy(cap);
    else
        changeValueHandler();
    // The new general changes the time: one query, unless the recount has just sent it.
    if (!_armyTypes.empty() && !_askedTime) requestMarchTime();
}

// Starts or stops the effect only when the state changes, so recounts that agree with the current
// state don't restart it.
void ChooseArmyOutSkin::glow(bool on) {
    if (!_goBtn || on == _glowing) return;
    _glowing = on;
    if (on)
        _goBtn->start();
    else
        _goBtn->stop();
}

// Checks in order that troops are chosen, that they carry something and that a general is set, and
// stops at the first failure with a hint. A masked slot skips the general check, as no general can
// go there.
void ChooseArmyOutSkin::doMarchHandler() {
    if (!_armyList) return;
    auto hint = [](const std::string& key) {
        engine::JAlert::show(languageText("alert.title.hint"), languageText(key), engine::JAlert::YES);
    };
    if (!_armyList->isHasChooseArmy()) return hint("map.word21");
    if (_totleCarry == 0) return hint("map.word22");
    if (_generalItem && !_generalItem->generalsId() && !_generalItem->masked()) {
        if (_needHero) return HintView::hint(languageText("map.alert3"));
        if (SettingLogic::getInstance().getNoHeroRemind()) {
            // The question may outlive the panel: its answer then does nothing.
            std::weak_ptr<int> life = _life;
            // YES leads back to the general slot through `onTj` and sends nothing; CANNEL marches
            // without a general. `life` is tested before `this` is used, because `dispose` lets it
            // expire.
            auto alert = engine::JAlert::show(languageText("map.word19"), languageText("map.alert3"),
                                              engine::JAlert::YES | engine::JAlert::CANNEL, {},
                                              [this, life](const engine::JAlertCloseEvent& event) {
                                                  if (life.expired()) return;
                                                  if (event.btnType() == engine::JAlert::YES) {
                                                      if (_generalItem) _generalItem->onTj();
                                                  } else if (event.btnType() == engine::JAlert::CANNEL) {
                                                      iWantToMarch();
                                                  }
                                              });
            if (alert) {
                alert->replaceBtnLabel(engine::JAlert::YES, languageText("map.word23"));
                alert->replaceBtnLabel(engine::JAlert::CANNEL, languageText("map.goon"));
            }
            return;
        }
    }
    // Reached with a general, with a masked slot, or without a general when the reminder setting
    // is off.
    iWantToMarch();
}

void ChooseArmyOutSkin::iWantToMarch() {
    // A copy, not a reference as elsewhere: it is still read after `startMarch`, while `dispose`
    // resets the member in `CountryData`.
    const auto pending = CountryData::getInstance().mMarch;
    if (!pending || !_armyList) {
        rt::trace("no choose march type");
        return;
    }
    CountryNetLogic::startMarch(pending->marchType, 0, pending->pos, _armyList->armyVos(), pending->param,
                                pending->data2, pending->data3,
                                _generalItem ? _generalItem->generalsId() : std::nullopt);
    // Reinforcing and rally close every open panel; other marches close this one alone.
    closeSelf(pending->marchType == MapMarchType::MARCH_TYPE_REINFORCING ||
              pending->marchType == MapMarchType::MARCH_TYPE_RALLY);
}

void ChooseArmyOutSkin::closeSelf(bool all) {
    auto bus = engine::Pools::eventDispatcher;
    if (!bus) return;
    if (all)
        bus->dispatchEventWith(ViewManager::REMOVE_ALL_PANEL);
    else
        bus->dispatchEventWith(ViewManager::REMOVE_PANEL, false,
                               PanelClass::named(engine::Mediator::classNameOf<ChooseArmyOutMediator>()));
}

void ChooseArmyOutSkin::respondMarchOperate(const MapMarchOperateReceiveVo& reply) {
    // Replies that don't answer the pending time query are dropped, so they can't overwrite the
    // shown time.
    if (!_timeText || !CountryNetLogic::answersPendingMatchTime(reply)) return;
    // The reply's number is scaled by 1000 for `showTime`: 90 is passed as 90000.
    _timeText->setText(engine::TimerUtils::showTime(double(reply.nParam) * 1000));
}

// Three indexes have a step of their own; the rest fall into two ranges. 250 and 302 give
// "step_302", while 303, 400 and 508 give "step_303".
std::string ChooseArmyOutSkin::noobId() const {
    const uint32_t at = NoobData::index;
    if (at == STEP_SLOT || at == STEP_MAX2 || at == STEP_GO2) return "step_" + std::to_string(at);
    return at <= STEP_MAX ? "step_302" : "step_303";
}

// Points the arrow at the control of the current step and arms the press that finishes it. False
// means the step can't be shown yet, and nothing is armed then.
bool ChooseArmyOutSkin::startStep(const std::string& style) {
    auto bounds = [](const std::shared_ptr<rt::DisplayObject>& target) -> std::optional<rt::Rectangle> {
        // Bounds are taken in stage coordinates, so a target that is not on the stage has none.
        if (!target || !target->stage()) return std::nullopt;
        return target->getBounds(target->stage());
    };
    const std::string step = noobId();
    if (step == "step_302") {
        // The button is off while the player has no troops, so the step is not shown.
        if (!_maxBtn || !_maxBtn->enabled()) return false;
        NoobView::showArrowRect(bounds(_maxBtn), style);
        _maxFinishes = true;
        return true;
    }
    if (step == "step_303") {
        // Go stays off until a recount allows the march, so this step has to wait for a choice of
        // troops.
        if (!_goBtn || !_goBtn->enabled()) return false;
        NoobView::showArrowRect(bounds(_goBtn), style);
        _goFinishes = true;
        return true;
    }
    if (!mShow || !mShow->stage()) return false;
    // Arms no flag, unlike the other two: nothing in this class finishes the slot step.
    if (NoobData::index == STEP_SLOT) {
        NoobView::showArrowRect(
            bounds(_generalItem ? std::shared_ptr<rt::DisplayObject>(_generalItem->icon()) : nullptr), style);
    } else if (NoobData::index == STEP_MAX2) {
        NoobView::showArrowRect(bounds(_maxBtn), style);
        _maxFinishes = true;
    } else if (NoobData::index == STEP_GO2) {
        NoobView::showArrowRect(bounds(_goBtn), style);
        _goEnds510 = true;
    }
    return true;
}

void ChooseArmyOutSkin::finishStep510() {
    // `_goEnds510` stays set after a press, so `outCmpl` is what limits the event and the step to
    // one time. It is set before `finishStep`, so a nested call would stop here.
    if (NoobData::index != STEP_GO2 || NoobData::outCmpl) return;
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(CountryBuildEvent::NOOB_END_PASS_MAP_BUILD);
    NoobData::outCmpl = true;
    NoobManager::getInstance().finishStep("step_510");
}

void ChooseArmyOutSkin::dispose() {
    // `_life` doubles as the mark of a finished disposal: a second call returns here and can't
    // clear a march prepared since for another panel.
    if (!_life) return;
    _life.reset();
    NoobManager::getInstance().remove(this);
    _registration.reset();
    CountryData::getInstance().mMarch.reset();
    _listeners.clear();
    // Emptied before the base tears the list down, so no late count change runs a recount on a
    // half-disposed panel.
    if (_armyList) _armyList->setChangeValue({});
    glow(false);
    PanelBaseSkin::dispose();
}

}  // namespace game
