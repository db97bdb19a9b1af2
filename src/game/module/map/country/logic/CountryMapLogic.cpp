/*
 * Moves the view to a cell of the country map, either at once or by way of a screen change. While
 * the map is open, a request goes straight out as a `GOTO_ISO_POS` event. From elsewhere it must
 * pass the barracks check, then the cell is kept in the singleton, the screen change is fired, and
 * `tryWantToCountry` picks the cell up when the map starts. `mRequesting` decides whether the kept
 * cell counts, so the flag and the cell must be set together.
 */
#include "game/module/map/country/logic/CountryMapLogic.h"

#include <memory>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "game/data/CountryData.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/map/country/events/CountryMarchEvent.h"
#include "game/module/noob/data/NoobData.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

namespace {

// Holds the instance by pointer so that `resetForTests` can destroy it; the next `getInstance`
// then builds a new one with no request pending.
std::unique_ptr<CountryMapLogic>& slot() {
    static std::unique_ptr<CountryMapLogic> instance;
    return instance;
}

void dispatch(const std::string& type, std::any data = {}) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type, false, std::move(data));
}

}  // namespace

CountryMapLogic& CountryMapLogic::getInstance() {
    auto& instance = slot();
    if (!instance) instance.reset(new CountryMapLogic());
    return *instance;
}

void CountryMapLogic::resetForTests() {
    slot().reset();
}

void CountryMapLogic::IWantToCountry(uint32_t posX, uint32_t posY) {
    const rt::Point cell{double(posX), double(posY)};
    if (CountryData::getInstance().countrying) {
        dispatch(CountryMarchEvent::GOTO_ISO_POS, cell);
        return;
    }
    if (!checkCountryKey()) return;
    // Flag and cell are set before the event goes out, so a listener that runs inside the dispatch
    // already finds them.
    mRequesting = true;
    mTargetPos = cell;
    dispatch(EventType::CHANGE_SCREEN_2_COUNTRY);
}

void CountryMapLogic::IWantToHoly() {
    IWantToCountry(uint32_t(CountryData::HOLYPOINT.x), uint32_t(CountryData::HOLYPOINT.y));
}

void CountryMapLogic::tryWantToCountry(uint32_t posX, uint32_t posY) {
    // Clearing the flag is what uses the request up: the cell itself stays in `mTargetPos`, but a
    // second start of the map ignores it and goes to the position passed in.
    if (mRequesting && mTargetPos) {
        mRequesting = false;
        dispatch(CountryMarchEvent::GOTO_ISO_POS, *mTargetPos);
        return;
    }
    mRequesting = false;
    dispatch(CountryMarchEvent::GOTO_ISO_POS, rt::Point{double(posX), double(posY)});
}

void CountryMapLogic::loginOutReset() {
    mRequesting = false;
    mTargetPos.reset();
}

bool CountryMapLogic::checkCountryKey(bool isAlert) {
    if (CityLogic::isHaveBuild(BARRACKS)) return true;
    if (isAlert && engine::JAlert::OK != 0)
        engine::JAlert::show(TypeTexts::word("chooseMilitary.tips2"),
                             TypeTexts::word("chooseMilitary.tipsDes2"), engine::JAlert::OK);
    return false;
}

bool CountryMapLogic::gotoNoobBuildPos() {
    if (!NoobData::buildPos || NoobData::index != NOOB_PASS_MAP_STEP) return false;
    const rt::Point cell = *NoobData::buildPos;
    getInstance().IWantToCountry(uint32_t(cell.x), uint32_t(cell.y));
    dispatch(NOOB_START_PASS_MAP_BUILD);
    return true;
}

}  // namespace game
