/*
 * Keeps one CountryArmy per march id for the server group on view and drives them from march
 * messages and the frame update. A new march creates and places a figure, later messages re-aim
 * it, and a disappearance removes it. On each frame the step is worked out again from the current
 * position and the time left, before the figure moves. Other code asks for an army's cell through
 * a function stored in CountryData, which holds this layer's pointer and so must be cleared before
 * the layer goes.
 */
#include "game/module/map/country/view/CountryArmyLayer.h"

#include "engine/core/Pools.h"
#include "engine/isolib/IsoMap.h"
#include "engine/isolib/IsoUtils.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/configs/database/vo/CountryArmyCfgVo.h"
#include "game/customUI/mode/ModeDirs.h"
#include "game/data/CountryData.h"
#include "game/data/HeartBeat.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/march/MarchInfoData.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/logic/CountryMarchLogic.h"
#include "game/module/map/country/view/CountryArmy.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

constexpr uint32_t GOING = 1, RETURNING = 2, STAYING = 3, FIGHTING = 4;
constexpr const char* ATTACK = "attack";
constexpr const char* RUN = "run";

// Fighting overrides the configured action; without a configuration row the army runs.
std::string actionOf(const MapMarchDataReceiveVo& vo) {
    if (vo.cMarchState == FIGHTING) return ATTACK;
    auto row = vo.armyStaticVo();
    return row ? row->action : RUN;
}

bool onView(const MapMarchDataReceiveVo& vo) {
    return vo.nServerGroup == CountryData::getInstance().curServerGroup;
}

// Rows are keyed by mode times 100 plus direction, so mode 7 with direction 2 is row 702; null
// when the static data is not loaded.
std::shared_ptr<const ModeCfgVo> modeRow(uint32_t mode, int dir) {
    auto data = MyStaticData::current();
    return data ? data->mode.get(int64_t{mode} * 100 + dir) : nullptr;
}

}  // namespace

CountryArmyLayer::CountryArmyLayer(const std::shared_ptr<engine::IsoMap>& map) : _map(map) {
    _registration = InterFaceRegistration(this);
    CountryData::getInstance().mArmyPosFun = [this](const std::string& id) { return armyCell(id); };
    if (auto bus = engine::Pools::eventDispatcher)
        _clearListener =
            bus->addEventListener(CountryBuildEvent::CLEAR_LAY_DATA, [this](rt::Event&) { clearCountry(); });
}

CountryArmyLayer::~CountryArmyLayer() {
    // An active registration means dispose() has not run. After dispose() the function is already
    // cleared, and clearing again could remove one set by a newer layer.
    if (_registration.active()) CountryData::getInstance().mArmyPosFun = nullptr;
}

// Uses the map unchecked, so callers test map() first. Half a tile is added on both axes: for a
// 256 by 128 tile, 128 and 64.
rt::Point CountryArmyLayer::cellCentre(uint32_t x, uint32_t y) const {
    const auto onMap = map();
    const rt::Point at = engine::IsoUtils::isoToScreen2({double(x), double(y)}, onMap->tileHeight());
    return {at.x + onMap->tileWidth() / 2.0, at.y + onMap->tileHeight() / 2.0};
}

std::shared_ptr<CountryArmy> CountryArmyLayer::army(const std::string& id) const {
    auto it = _armys.find(id);
    return it == _armys.end() ? nullptr : it->second;
}

// Derived from where the figure stands now, not from its route; empty for an unknown id or when
// the map is gone.
std::optional<rt::Point> CountryArmyLayer::armyCell(const std::string& id) const {
    auto found = army(id);
    if (!found || !map()) return std::nullopt;
    return engine::IsoUtils::screenToIso2({found->x(), found->y()}, map()->tileHeight());
}

void CountryArmyLayer::addMarch(const MapMarchDataReceiveVo& vo) {
    if (!onView(vo) || !map()) return;
    const std::string id = vo.i64MarchID.toString();
    // Refusing a known id keeps the existing figure, which would otherwise be replaced in _armys
    // without being disposed of.
    if (_armys.count(id)) {
        rt::traceFoldedf("army has exist,serverMessage error,should call updateMarch");
        return;
    }
    const rt::Point s = cellCentre(vo.sSourcePosX, vo.sSourcePosY),
                    t = cellCentre(vo.sTargetPosX, vo.sTargetPosY);
    const int d = ModeDirs::getDirByPoint(s, t);
    // Times arrive in seconds and are passed in milliseconds: start 100 and end 160 give 60000.
    // Converting to double first also lets an end before the start come out negative.
    const rt::Point step =
        CountryMarchLogic::getArmyVT(s, t, (double(vo.nEndTime) - double(vo.nStartTime)) * 1000);
    // Computed from the start and end times, so a march already under way appears part way along
    // its route.
    const rt::Point at =
        CountryMarchLogic::getArmyPos(s, t, double(vo.nStartTime) * 1000, double(vo.nEndTime) * 1000);
    auto row = vo.armyStaticVo();
    // Without a configuration row there is no model, so no army is made and later messages for
    // this id find none.
    if (!row) return;
    auto army = ModeBody::create<CountryArmy>(AssetsPathConfig::MODE_PATH, row->mode, std::nullopt, 1,
                                              double(CountryArmy::Default_FPS));
    army->stop();
    army->setLoop(true);
    army->setOverturnX(ModeDirs::isNeedOverturn(d));
    // The row for the travel direction is set before setup() and activate(), which start the
    // figure with it.
    army->setModeCfg(modeRow(row->mode, d));
    army->setFps(CountryMarchLogic::getArmyFPS(vo.nSpeed));
    army->vx = step.x;
    army->vy = step.y;
    army->setX(at.x);
    army->setY(at.y);
    army->targetStagePos = t;
    army->id64March = id;
    army->setName("marchArmy" + id);  // for the desktop's control input
    army->setup();
    _inView.add(army);
    // The facing is taken from the actual position to the target, as the army may start mid-route.
    army->activate(actionOf(vo), ModeDirs::getDirOverturn({army->x(), army->y()}, t));
    army->setUserName(vo.sUserName);
    _armys[id] = army;
    // Comes last because it sets visibility: a march that is already staying is created hidden.
    army->stay(vo.cMarchState == STAYING);
}

// Needs targetStagePos to be set already, as the step is aimed at it and not at the message's
// target.
void CountryArmyLayer::reaim(CountryArmy& army, const MapMarchDataReceiveVo& vo) const {
    const rt::Point s = cellCentre(vo.sSourcePosX, vo.sSourcePosY);
    rt::Point from = s;
    double time = 0;
    if (vo.cMarchState == GOING || vo.cMarchState == RETURNING) {
        from = {army.x(), army.y()};
        // Milliseconds left: an end at second 1000 and a clock of 985000 give 15000. Measuring
        // from the present position with this value makes up for late or dropped frames.
        time = double(vo.nEndTime) * 1000 - double(HeartBeat::getInstance().systemDate());
    }
    const rt::Point step = CountryMarchLogic::getArmyVT(from, army.targetStagePos, time);
    army.vx = step.x;
    army.vy = step.y;
    army.setFps(CountryMarchLogic::getArmyFPS(vo.nSpeed));
}

// Keeps the figure and its model; only route, direction, name, action and staying state are taken
// from the message.
void CountryArmyLayer::aim(CountryArmy& army, const MapMarchDataReceiveVo& vo) {
    const rt::Point s = cellCentre(vo.sSourcePosX, vo.sSourcePosY),
                    t = cellCentre(vo.sTargetPosX, vo.sTargetPosY);
    const int d = ModeDirs::getDirByPoint(s, t);
    // Must precede reaim(), which reads it.
    army.targetStagePos = t;
    reaim(army, vo);
    army.stop();
    army.setOverturnX(ModeDirs::isNeedOverturn(d));
    army.setModeCfg(modeRow(army.modeId(), d));
    army.setUserName(vo.sUserName);
    army.activate(actionOf(vo), ModeDirs::getDirOverturn(s, t));
    army.stay(vo.cMarchState == STAYING);
}

void CountryArmyLayer::updateMarch(const MapMarchDataReceiveVo& vo) {
    if (!onView(vo) || !map()) return;
    auto found = army(vo.i64MarchID.toString());
    // A march can lack a figure, for instance when addMarch() found no configuration row, so this
    // is only logged.
    if (!found) {
        rt::traceDebugf("march update for an army not drawn: {}", vo.i64MarchID.toString());
        return;
    }
    aim(*found, vo);
}

void CountryArmyLayer::reachMarch(const MapMarchDataReceiveVo& vo) {
    if (!onView(vo) || !map()) return;
    auto found = army(vo.i64MarchID.toString());
    if (!found) {
        rt::traceDebugf("march arrival for an army not drawn: {}", vo.i64MarchID.toString());
        return;
    }
    aim(*found, vo);
    // Closes whatever distance is left on arrival. It follows aim(), which has just set the target
    // for this message.
    found->setX(found->targetStagePos.x);
    found->setY(found->targetStagePos.y);
}

void CountryArmyLayer::disappareMarch(const MapMarchDisappareReceiveVo& vo) {
    // No server group test is needed, since an id without a figure is ignored by remove().
    remove(vo.i64MarchID.toString());
}

void CountryArmyLayer::remove(const std::string& id) {
    auto it = _armys.find(id);
    if (it == _armys.end()) return;
    // This copy keeps the army alive after the erase; taking it out of the map first means no
    // lookup can return it while it is being disposed of.
    auto army = it->second;
    _armys.erase(it);
    army->stop();
    _inView.remove(army.get());
    army->dispose();
}

void CountryArmyLayer::update() {
    const MarchInfoData& marches = MarchInfoData::getInstance();
    // A step may fire "GOTO_STAGE_POS", whose handlers may change the armies.
    std::vector<std::pair<std::string, std::shared_ptr<CountryArmy>>> armies(_armys.begin(), _armys.end());
    for (auto& [id, army] : armies) {
        auto vo = marches.getVobyI64March(id);
        // An army without march data stands still this frame; one disposed of by a handler earlier
        // in this loop is skipped, though the copied list still holds it.
        if (!vo || army->isDisposed()) continue;
        // Runs before the move, so that the step taken below already fits the time left.
        if (onView(*vo)) reaim(*army, *vo);
        army->update();
    }
    // Four tiles' height of margin: an army's figure and name stand above its point.
    if (const auto onMap = map()) _inView.show(onMap->shownArea(4.0 * onMap->tileHeight()));
}

void CountryArmyLayer::clearCountry() {
    std::vector<std::string> ids;
    // The ids are copied first because remove() erases from _armys, which would invalidate the
    // iterator of a loop over it.
    for (const auto& entry : _armys) ids.push_back(entry.first);
    for (const std::string& id : ids) remove(id);
}

void CountryArmyLayer::dispose() {
    // Listener and armies go first, then the function that captures this layer, and the base class
    // last, while the members they use still exist.
    _clearListener = {};
    clearCountry();
    CountryData& country = CountryData::getInstance();
    country.mArmyPosFun = nullptr;
    _registration.reset();
    BaseSpriteWith::dispose();
}

}  // namespace game
