/*
 * Shows the player's energy as a bar, a text and a remaining time, and follows the clock while the
 * energy is short. initilize() builds the children, calls refresh() and then subscribes to the
 * one-second event only if refresh() left the time visible. Each tick runs refresh() again, and
 * the first one that finds the energy full drops the subscription. The visibility of _time thus
 * doubles as the "not full yet" state that the other methods read.
 */
#include "game/module/hero/view/HeroEnergySkin.h"

#include <algorithm>
#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JProgressBar.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/core/UiLogic.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CityData.h"
#include "game/data/UserAttrInfoType.h"
#include "game/data/type/EventType.h"
#include "game/module/item/view/EnergyItems.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double ADD_SIZE = 40, ADD_ICON_INSET = 10, TIME_WIDTH = 130;

// Without a player every attribute reads as 0, so the line shows 0/0 and counts as full.
uint32_t attribute(uint32_t index) {
    return CityData::player ? CityData::player->userAtts.get(index) : 0;
}

}  // namespace

HeroEnergySkin::~HeroEnergySkin() = default;

void HeroEnergySkin::initilize() {
    // A view 400 wide gives a bar of 400 - 40 - 130 - 10 = 220: the time then spans 225 to 355 and
    // the plus starts at 360.
    const double barWidth = std::max(0.0, _viewWidth - ADD_SIZE - TIME_WIDTH - 10);
    _bar =
        std::make_shared<engine::JProgressBar>(barWidth, HEIGHT - 8, engine::SkinAssets::s9("s9_jingdutiao"),
                                               engine::SkinAssets::s9("s9_jingdutiao_"));
    _bar->setY(4);
    addChild(_bar);
    _text = std::make_shared<engine::JTextField>(barWidth, HEIGHT, "", 0xFFFFFF);
    _text->setFontSize(18);
    _text->setTouchable(false);
    addChild(_text);
    _time = std::make_shared<engine::JTextField>(TIME_WIDTH, HEIGHT, "", 0xFFFFFF);
    _time->setFontSize(18);
    _time->setX(barWidth + 5);
    _time->setTouchable(false);
    addChild(_time);
    _add = std::make_shared<GreenButton>("", ADD_SIZE, ADD_SIZE);
    _add->setIconPading(ADD_ICON_INSET);
    _add->setIcon(engine::SkinAssets::image("img_add"));
    _add->setName("btn_add");
    _add->setX(_viewWidth - ADD_SIZE);
    _addListener = _add->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onAdd(); });
    addChild(_add);
    // This has to run before the check below, which reads the visibility it sets.
    refresh();
    // Only a bar short of full follows the clock, and only until it fills.
    auto bus = engine::Pools::eventDispatcher;
    if (!_time->visible() || !bus) return;
    _tick = bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { onNewTime(); });
    _ticking = true;
}

void HeroEnergySkin::onNewTime() {
    refresh();
    if (_time->visible()) return;
    _tick.reset();
    _ticking = false;
}

void HeroEnergySkin::refresh() {
    const uint32_t current = attribute(UserAttrInfoType::USER_ATTR_TYPE_CUR_ENERGY);
    const uint32_t most = attribute(UserAttrInfoType::USER_ATTR_TYPE_TOTAL_ENERGY);
    // The maximum is kept at 1 or more so that a total of 0 still gives the bar a valid range. The
    // value is capped but the text is not: 120 of 100 fills the bar and reads "120/100".
    _bar->setMaximum(std::max<uint32_t>(most, 1));
    _bar->setValue(std::min(current, std::max<uint32_t>(most, 1)));
    _text->setText(languageText("heroAndSkill.energy.name") + ":" + std::to_string(current) + "/" +
                   std::to_string(most));
    const bool full = current >= most;
    _time->setVisible(!full);
    _time->setText(full || !CityData::player ? std::string() : CityData::player->hero.heroEnergyTime);
}

void HeroEnergySkin::onAdd() {
    // The values are read afresh here, not taken from the last refresh, and the test matches the
    // one for "full" there.
    if (attribute(UserAttrInfoType::USER_ATTR_TYPE_CUR_ENERGY) >=
        attribute(UserAttrInfoType::USER_ATTR_TYPE_TOTAL_ENERGY)) {
        HintView::hint(languageText("heroAndSkill.energy.tipsDes"));
        return;
    }
    EnergyItems::open();
    UiLogic::closeAlertUI();
}

void HeroEnergySkin::dispose() {
    if (isDisposed()) return;
    // The listeners capture a bare this, so they go before the base class takes the view down.
    _tick.reset();
    _ticking = false;
    _addListener.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
