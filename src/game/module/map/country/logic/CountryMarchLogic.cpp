/*
 * Decides how a march looks and moves on the country map, and opens the pop-up that follows one.
 * Line colour, army colour and flag effect all derive from the march's own `marchColor`, while the
 * line's visibility also depends on the followed id, the alliance and the tower store. Movement is
 * worked out either as a step per frame from the measured frame rate or as a position from the
 * game clock. Following and position lookups read the march stores, and the followed id is shared
 * through `CountryData`.
 */
#include "game/module/map/country/logic/CountryMarchLogic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FPS.h"
#include "engine/core/Pools.h"
#include "engine/display/RenderParams.h"
#include "game/core/UiLogic.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/HeartBeat.h"
#include "game/data/datas/march/MarchInfoData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/datas/march/MarchTowerData.h"
#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/module/map/country/events/CountryMarchEvent.h"
#include "game/module/map/country/view/buildUI/MapMarchingRender.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

namespace {

// The relations that `marchColor` gives.
constexpr uint32_t OWN = 1, ALLIANCE = 2;

// 0 stands for no player loaded or no alliance. Callers must rule out 0 on the march's side before
// comparing, or two sides without an alliance would match.
uint32_t playerAlliance() {
    return CityData::player ? CityData::player->allianceId : 0;
}

// The result is used as a divisor in `getArmyVT`, so a meter that still reads 0 must not get
// through.
double measuredFps() {
    const double fps = engine::FPS::getInstance().currentFps();
    return fps > 0 ? fps : CountryMarchLogic::DEFAULT_FPS;
}

}  // namespace

CountryMarchLogic& CountryMarchLogic::getInstance() {
    static CountryMarchLogic instance;
    return instance;
}

// The order of the tests matters. The followed march and the player's own get a line even at a
// king tower; for others, a king tower at either end hides the line before alliance is looked at.
// After that, a march of the player's alliance, one aimed at that alliance, or one held in the
// tower store is shown.
bool CountryMarchLogic::isShowMarchLine(const MapMarchDataReceiveVo& vo) const {
    const std::string id = vo.i64MarchID.toString();
    const std::string& followed = CountryData::getInstance().followMarchId;
    if (!followed.empty() && followed == id) return true;
    if (vo.marchColor() == OWN) return true;
    if (CountryData::isKingTower(vo.sSourcePosX, vo.sSourcePosY) ||
        CountryData::isKingTower(vo.sTargetPosX, vo.sTargetPosY))
        return false;
    const uint32_t alliance = playerAlliance();
    if (vo.nAllianceID != 0 && vo.nAllianceID == alliance) return true;
    if (vo.idTargetAlliance.value() != 0 && vo.idTargetAlliance.value() == alliance) return true;
    return MarchTowerData::getInstance().getVobyI64March(id) != nullptr;
}

uint32_t CountryMarchLogic::getMarchLineColor(const MapMarchDataReceiveVo& vo) const {
    switch (vo.marchColor()) {
        case OWN:
            return OWN_LINE_COLOR;
        case ALLIANCE:
            return ALLIANCE_LINE_COLOR;
        default:
            return OTHER_LINE_COLOR;
    }
}

uint32_t CountryMarchLogic::getMarchArmyColor(const MapMarchDataReceiveVo& vo) const {
    return vo.marchColor();
}

uint32_t CountryMarchLogic::getMarchFlagEffect(const MapMarchDataReceiveVo& vo) const {
    switch (vo.marchColor()) {
        case OWN:
            return 30002;
        case ALLIANCE:
            return 30003;
        default:
            return 30001;
    }
}

// The division drops the fraction, and the clamp lifts slow marches to 1: a speed of 30000 gives 0
// and so 1, 200000 gives 5, and 320000 or more gives 8.
uint32_t CountryMarchLogic::getMarchLineSpeed(uint32_t speed) {
    return std::clamp<uint32_t>(speed / 40000, 1, 8);
}

// Whole-number arithmetic, multiplied before dividing so that small values of `n` aren't lost. A
// speed of 5000 gives n = 5, 30 / 12 = 2 and a rate of 8; from 10000 on, n stays at 10 and the
// rate at 11.
uint32_t CountryMarchLogic::getArmyFPS(uint32_t speed) {
    const uint32_t n = std::min<uint32_t>(speed / 1000, 10);
    return 6 + 6 * n / 12;
}

// At 60 frames a second, 2000 ms make 120 frames, so an army with 240 pixels to go moves 2 pixels
// per frame. The negated test also turns away a NaN time, which `time <= 0` would let through.
rt::Point CountryMarchLogic::getArmyVT(const rt::Point& start, const rt::Point& end, double time) {
    if (!(time > 0)) return {0, 0};
    const double frames = measuredFps() * time / 1000;
    return {(end.x - start.x) / frames, (end.y - start.y) / frames};
}

rt::Point CountryMarchLogic::getArmyPos(const rt::Point& start, const rt::Point& end, double startTime,
                                        double endTime) {
    const double now = double(HeartBeat::getInstance().systemDate());
    // The last test keeps the division below from dividing by 0 when both times are equal. A clock
    // past `endTime` also yields `start`, not `end`.
    if (now < startTime || now > endTime || !(endTime > startTime)) return start;
    const double gone = now - startTime, whole = endTime - startTime;
    return {start.x + (end.x - start.x) * gone / whole, start.y + (end.y - start.y) * gone / whole};
}

// Looks in the map's march store first. A march found only among the player's own also sends the
// view to its target cell, and this happens even when the map isn't open. An id in neither store
// does nothing, and the pop-up needs the map open.
void CountryMarchLogic::followMarchByID64(const std::string& id) {
    auto march = MarchInfoData::getInstance().getVobyI64March(id);
    if (!march) {
        march = MarchOwnerData::getInstance().getVobyI64March(id);
        if (march) {
            if (auto bus = engine::Pools::eventDispatcher)
                bus->dispatchEventWith(CountryMarchEvent::GOTO_ISO_POS, false,
                                       rt::Point{double(march->sTargetPosX), double(march->sTargetPosY)});
        }
    }
    if (!march) return;
    CountryData& country = CountryData::getInstance();
    if (!country.countrying) return;
    // Closed first: closing a follow pop-up still open ends its follow, which
    // would empty the id set for this one.
    UiLogic::closeUI();
    country.followMarchId = id;
    auto suspend = Suspend::showRender<MapMarchingRender>(engine::RenderParams{
        {"layout", std::string("midBottom")}, {"touchBeginClose", true}, {"alpha", 0.0}});
    if (!suspend) return;
    if (auto render = std::dynamic_pointer_cast<MapMarchingRender>(suspend->itemRender()))
        render->showMarch(march);
}

std::optional<rt::Point> CountryMarchLogic::queryOwnerMarchPos(const std::string& id) const {
    auto march = MarchOwnerData::getInstance().getVobyI64March(id);
    if (!march) return std::nullopt;
    rt::Point cell{double(march->sTargetPosX), double(march->sTargetPosY)};
    const CountryData& country = CountryData::getInstance();
    // Only in states 1 and 2 is the map asked for the army's present cell. Without that function,
    // or when it knows no position for the id, the target cell stands.
    if ((march->cMarchState == 1 || march->cMarchState == 2) && country.mArmyPosFun) {
        if (auto army = country.mArmyPosFun(id)) cell = *army;
    }
    return cell;
}

bool CountryMarchLogic::isHasMarchWithme() const {
    const PlayerVo* player = CityData::player.get();
    if (!player) return false;
    const MarchInfoData& marches = MarchInfoData::getInstance();
    for (const std::string& id : marches.i64MarchIds()) {
        auto march = marches.getVobyI64March(id);
        // The server group is compared as well as the cell, since the same coordinates can occur
        // in another group. An id whose march is no longer in the store is passed over.
        if (march && march->nServerGroup == player->serverGroup &&
            march->sTargetPosX == uint32_t(player->sPosX) && march->sTargetPosY == uint32_t(player->sPosY))
            return true;
    }
    return false;
}

}  // namespace game
