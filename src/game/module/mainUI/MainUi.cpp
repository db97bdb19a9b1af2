/*
 * Builds the main screen's controls once and rearranges them as the game moves between city and
 * country. `initialize` creates the parts hidden or shown for the start and subscribes to the
 * event bus; from then on the handlers switch columns, sound, time queue and coordinate display.
 * `CountryData::countrying` records which of the two is on view, and `noobChanged` reads it so
 * that a tutorial change does not normally bring up the city column in the country. Several
 * positions depend on other parts, so the order of creation matters.
 */
#include "game/module/mainUI/MainUi.h"

#include <algorithm>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "game/customUI/hint/CityHint.h"
#include "game/data/CountryData.h"
#include "game/data/type/EventType.h"
#include "game/data/vo/BuildDataVo.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/panel/MainUiTimeQueue.h"
#include "game/module/mainUI/view/CityButton.h"
#include "game/module/mainUI/view/CommButton.h"
#include "game/module/mainUI/view/Coordinate.h"
#include "game/module/mainUI/view/CountryButton.h"
#include "game/module/mainUI/view/MainUiBottom.h"
#include "game/module/mainUI/view/MainUiHeroHead.h"
#include "game/module/mainUI/view/MainUiTop.h"
#include "game/module/mainUI/view/RecommendTask.h"
#include "game/module/map/city/view/Weather.h"
#include "game/module/noob/data/NoobData.h"
#include "game/sound/SoundManager.h"
#include "runtime/display/Quad.h"

namespace game {

void MainUi::initialize() {
    // `_top` doubles as the mark that the screen is built, so a second call neither adds parts nor
    // subscribes twice.
    if (_top) return;
    using engine::StageConstants;
    setVisible(false);
    _top = std::make_shared<MainUiTop>();
    addChild(_top);
    _top->initialize();
    const double topHeight = _top->layout()->height();
    _timeQueue = std::make_shared<MainUiTimeQueue>();
    _timeQueue->initialize();
    placeTimeQueue(true);
    _bottom = std::make_shared<MainUiBottom>();
    addChild(_bottom);
    _bottom->setY(StageConstants::stageHeight - _bottom->getHeight());
    // The side columns fill the space between top and bottom: a stage 1136 high with a top of 100
    // and 200 covered below leaves 836.
    const double columnHeight = StageConstants::stageHeight - topHeight - _bottom->coveredHeightWithTask();
    _cityButton = std::make_shared<CityButton>(columnHeight);
    _cityButton->setY(topHeight);
    _cityButton->setVisible(false);
    addChild(_cityButton);
    _cityButton->initialize();
    _commButton = std::make_shared<CommButton>(columnHeight);
    _commButton->setY(topHeight);
    addChild(_commButton);
    _countryButton = std::make_shared<CountryButton>(columnHeight);
    _countryButton->setVisible(false);
    addChild(_countryButton);
    // Placed earlier but added only here, so that it is drawn over the button columns.
    addChild(_timeQueue);
    _coordinate = std::make_shared<Coordinate>();
    _coordinate->setVisible(false);
    addChild(_coordinate);
    placeCoordinate();
    _registration = InterFaceRegistration(this);

    auto bus = engine::Pools::eventDispatcher;
    if (!bus) return;
    // Each listener is kept in `_listeners`, whose clearing in dispose() ends the subscriptions
    // that capture `this`.
    auto on = [&](const std::string& type, auto handler) {
        _listeners.emplace_back(bus->addEventListener(type, handler));
    };
    on(EventType::CITY_LOAD_COMPLETE, [this](rt::Event&) { cityStarted(); });
    on(EventType::COUNTRY_LOAD_COMPLETE, [this](rt::Event&) { countryStarted(); });
    on(EventType::COUNTRY_MAP_ZOOM, [this](rt::Event& e) {
        // The pointer form of any_cast gives null for data of another type, so such an event is
        // ignored and does not throw.
        if (const bool* restore = std::any_cast<bool>(&e.data())) zoom(*restore);
    });
    on(EventType::BE_IN_NOOB, [this](rt::Event&) { noobChanged(); });
    on(EventType::LOOK_OTHER_SERVER, [this](rt::Event& e) {
        if (const bool* other = std::any_cast<bool>(&e.data())) lookOtherServer(*other);
    });
    on(EventType::PAY_MONEY_FULL, [this](rt::Event&) { _bottom->setVisible(false); });
    on(EventType::PAY_MONEY_BACK, [this](rt::Event&) { _bottom->setVisible(true); });
    on(EventType::SHOW_INIT_NOOB_VIEW, [this](rt::Event&) {
        if (!NoobData::initUIed) setVisible(true);
    });
}

void MainUi::dataDispose() {
    dropWeather();
}

void MainUi::dropWeather() {
    if (!_weather) return;
    _weather->removeFromParent();
    _weather->dispose();
    // Cleared so that a second call does nothing and the next cityStarted() can build the weather
    // anew.
    _weather.reset();
}

void MainUi::cityStarted() {
    SoundManager::getInstance().openSceneSound("1001");
    // During the tutorial the column appears here only at COUNTRY_TUTORIAL_STEP; at other steps
    // its visibility is left as it was.
    if (!NoobData::isInNoob || NoobData::index == COUNTRY_TUTORIAL_STEP) _cityButton->setVisible(true);
    _countryButton->setVisible(false);
    _top->setIsInCity(true);
    _bottom->setIsCity(true);
    placeTimeQueue(true);
    _coordinate->setShown(false);
    _coordinate->setVisible(false);
    if (auto hint = CityHint::getInstace()) hint->hide();
    CountryData::getInstance().countrying = false;
    lookOtherServer(false);
    // Weather already made is kept. While the hall is missing or below WEATHER_FROM_LEVEL none is
    // made, and the next city start tests again.
    if (_weather) return;
    const BuildDataVo* hall = CityLogic::getBuildForIndex(1);
    if (!hall || hall->level < WEATHER_FROM_LEVEL) return;
    _weather = std::make_shared<Weather>();
    addChildAt(_weather, 0);
    _weather->initialize();
}

void MainUi::countryStarted() {
    SoundManager::getInstance().openSceneSound("1002");
    _cityButton->setVisible(false);
    _countryButton->setVisible(true);
    _top->setIsInCity(false);
    _bottom->setIsCity(false);
    placeTimeQueue(false);
    _coordinate->setShown(true);
    _coordinate->setVisible(true);
    CountryData::getInstance().countrying = true;
}

void MainUi::zoom(bool restore) {
    _bottom->setVisible(restore);
    _timeQueue->setVisible(restore);
    // Must follow the change of visibility, because placeCoordinate() measures from `_bottom` only
    // while that is visible.
    placeCoordinate();
}

void MainUi::placeTimeQueue(bool inCity) {
    // Clear of the portrait's glow, which reaches 8 beyond it.
    constexpr double GAP = 10;
    const double topHeight = _top->layout()->height();
    if (inCity) {
        const auto& head = _top->heroHead();
        // Right of the portrait: one at x 10 and 90 wide puts the queue at 110. Without a portrait
        // it starts at the left edge.
        _timeQueue->setX(head ? head->x() + head->width() + GAP : 0);
        _timeQueue->setY(topHeight);
        return;
    }
    // Starts from the top's height, so that the queue clears the top even without buttons. With a
    // top of 100 and buttons ending at 150 and 190, it stands at 200.
    double below = topHeight;
    for (const auto& button : _top->countryButtons()) below = std::max(below, button->y() + button->height());
    _timeQueue->setX(0);
    _timeQueue->setY(below + GAP);
}

void MainUi::placeCoordinate() {
    // Only the covered part of the bottom counts, not its full height. On a stage 1136 high with
    // 150 covered, the coordinate display ends at 986; with the bottom hidden it ends at the
    // stage's edge.
    const double bottom = _bottom->visible() ? _bottom->y() + _bottom->getHeight() - _bottom->coveredHeight()
                                             : engine::StageConstants::stageHeight;
    _coordinate->setY(bottom - Coordinate::HEIGHT);
}

void MainUi::noobChanged() {
    _commButton->setVisible(!NoobData::isInNoob);
    if (!CountryData::getInstance().countrying) _cityButton->setVisible(!NoobData::isInNoob);
    // Comes last so that this step shows the city column whatever the lines above decided, even in
    // the country.
    if (NoobData::index == CITY_COLUMN_STEP) _cityButton->setVisible(true);
}

void MainUi::lookOtherServer(bool on) {
    if (!on) {
        if (_dim) _dim->removeFromParent();
        _dim.reset();
        return;
    }
    if (!_dim) {
        _dim = std::make_shared<rt::Quad>(engine::StageConstants::stageWidth,
                                          engine::StageConstants::stageHeight, 0x000000);
        _dim->setAlpha(0.5);
        _dim->setTouchable(false);
        _dim->setName("otherKingdomCover");  // for the desktop's control input
    }
    // Index 0 puts the cover behind the controls already there, so they are not dimmed. A repeated
    // call finds it attached and adds nothing.
    if (!_dim->parent()) addChildAt(_dim, 0);
}

void MainUi::dispose() {
    // Registration and listeners end first, so that no event reaches a part already disposed. The
    // null tests below allow for a screen that was never initialized.
    _registration.reset();
    _listeners.clear();
    for (const auto& part : std::initializer_list<std::shared_ptr<engine::BaseSprite>>{
             _top, _bottom, _cityButton, _commButton, _countryButton})
        if (part) part->dispose();
    if (_coordinate) _coordinate->dispose();
    dropWeather();
    engine::BaseSprite::dispose();
}

}  // namespace game
