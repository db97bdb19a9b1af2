/*
 * Hosts the march page and passes the building level on to the code that reveals by it.
 * `initialize` requests the list, builds the page inside the margins and silences the alarm. The
 * level is kept in the shared `WatchTowerLevelData`, where the page and its rows read it through
 * the static getter, so it outlives this view.
 */
#include "game/module/watchTower/view/WatchTowerSkin.h"

#include <algorithm>
#include <string>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "game/data/type/EventType.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/watchTower/data/WatchTowerLevelData.h"
#include "game/module/watchTower/view/WatchTowerPage.h"

namespace game {

namespace {

constexpr double MARGIN = 10;
constexpr const char* STOP = "stop";

}  // namespace

WatchTowerSkin::WatchTowerSkin() {
    showBg = true;
}

WatchTowerSkin::~WatchTowerSkin() = default;

uint32_t WatchTowerSkin::watchTowerLev() {
    return WatchTowerLevelData::getInstance().level;
}

void WatchTowerSkin::setWatchTowerLev(uint32_t value) {
    WatchTowerLevelData::getInstance().level = value;
}

void WatchTowerSkin::initialize() {
    BuildingBaseSkin::initialize();
    CountryNetLogic::queryWatchTowerMarch();
    _page = std::make_shared<WatchTowerPage>(std::max(1.0, double(containerViewWidth()) - 2 * MARGIN),
                                             std::max(1.0, double(containerViewHeight()) - 2 * MARGIN));
    _page->setX(MARGIN);
    _page->setY(MARGIN);
    _container->addChild(_page);
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(EventType::CITY_WARNNING, false, std::string(STOP));
}

// The shared level is stored before the hint is refreshed, because the hint reads it from there.
// The call may come before `initialize` has made the page. Only the hint changes here; the rows
// wait for the page's next `update`.
void WatchTowerSkin::setBuildLevel(uint32_t value) {
    _buildLevel = value;
    setWatchTowerLev(value);
    if (_page) _page->refreshHint();
}

void WatchTowerSkin::onHelp() {
    DeatilSuspender::open(double(containerViewWidth()) - 60, engine::StageConstants::stageHeight - 100,
                          _buildLevel, _buildType, DeatilSuspender::GENERAL_PAGE, 0);
}

void WatchTowerSkin::dispose() {
    // The page is detached and disposed while its parent container still stands, before the base
    // tears down.
    if (_page) {
        _page->removeFromParent();
        _page->dispose();
    }
    _page.reset();
    BuildingBaseSkin::dispose();
}

}  // namespace game
