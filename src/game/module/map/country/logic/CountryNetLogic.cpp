/*
 * Builds the country map's requests and hands them to `SendActionManager`: map queries, march
 * operations and the city's move. Each sender fills a fresh request with an action code and the
 * fields that action uses. The singleton keeps what must outlast a single request: whether the map
 * has been entered, the embassy callback and the market query counter. It also hooks into the
 * socket, so that a reconnect clears the entered flag and has the player's marches asked for
 * again.
 */
#include "game/module/map/country/logic/CountryNetLogic.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "game/core/SocketLogic.h"
#include "game/core/playerstate/SmallAction.h"
#include "game/data/CountryData.h"
#include "game/data/datas/march/MarchEmbassyData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/map/country/events/CountryMarchEvent.h"
#include "game/module/map/country/interfaces/ICountryMarchOwnerDisappare.h"
#include "game/module/map/country/net/MapMarchDisappare.h"
#include "game/module/map/country/net/MapQuery.h"
#include "game/module/map/world/logic/WorldLogic.h"
#include "game/net/manager/SendActionManager.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

using Q = MapQueryActionType;
using A = MapMarchOperateActionType;

namespace {

std::unique_ptr<CountryNetLogic>& slot() {
    static std::unique_ptr<CountryNetLogic> instance;
    return instance;
}

// MarchStateType: going and returning.
constexpr uint32_t MARCH_GOING = 1;
constexpr uint32_t MARCH_RETURNING = 2;

// Requests carry unsigned cells, so the fraction is cut off (12.9 becomes 12), and negative values
// and NaN become 0 instead of going through an undefined conversion.
uint32_t cell(double value) {
    return value > 0 ? static_cast<uint32_t>(value) : 0;
}

void sendQuery(MapQuerySendVo& vo) {
    SendActionManager::getInstance().sendMsgVo(vo);
}

// Shared by the start of a march and the query for its travel time, so both describe the march by
// the same fields. An absent `data2` or `data4` leaves the request's default id in place.
MapMarchOperateSendVo marchRequest(uint32_t action, uint32_t sMarchType, uint32_t sWithHero,
                                   const rt::Point& targetPos, const std::vector<MapArmyVo>& vos,
                                   uint32_t param, const std::optional<UInt64>& data2,
                                   const std::optional<UInt64>& data4, uint32_t nParam2) {
    MapMarchOperateSendVo vo;
    vo.sAction = action;
    vo.sMarchType = sMarchType;
    vo.sWithHero = sWithHero;
    vo.nPosX = cell(targetPos.x);
    vo.nPosY = cell(targetPos.y);
    vo.vos = vos;
    vo.nParam = param;
    vo.nParam2 = nParam2;
    if (data2) vo.idMarch = *data2;
    if (data4) vo.i64Param = *data4;
    return vo;
}

}  // namespace

// Registration with the interface manager happens once, when the instance is created. The manager
// is given a plain pointer, so the instance has to be removed there before it is destroyed.
CountryNetLogic& CountryNetLogic::getInstance() {
    auto& instance = slot();
    if (!instance) {
        instance.reset(new CountryNetLogic());
        InterFaceManager::getInstance().add(instance.get());
    }
    return *instance;
}

void CountryNetLogic::enrollWithSocket() {
    // The entered flag is dropped first, so that the next `enterWorldMap` is sent even without
    // `flag`.
    SocketLogic::mapHooks.reconnected = [] {
        forgetEntered();
        askOwnMarchesAgain();
    };
    SocketLogic::mapHooks.serverMoved = [] { WorldLogic::changeMyWorldAndGoTo(); };
}

// Removed from the manager before the instance is destroyed, or the manager would be left with a
// dangling pointer. Testing the slot directly avoids creating an instance just to remove it.
void CountryNetLogic::resetForTests() {
    if (slot()) InterFaceManager::getInstance().remove(slot().get());
    slot().reset();
}

// Drops the embassy callback with everything it captured, and clears the entered flag so that the
// next entry is sent to the server again.
void CountryNetLogic::dataDispose() {
    callBackFunc = nullptr;
    errorMarket = 0;
    _cameraGirdAbled = false;
}

void CountryNetLogic::forgetEntered() {
    getInstance()._cameraGirdAbled = false;
}

// Empties the store of the player's own marches and asks the server for them afresh. Each march
// held until then is announced as disappeared to the `ICountryMarchOwnerDisappare` listeners, so
// that what they keep for it can go before the new list arrives.
void CountryNetLogic::askOwnMarchesAgain() {
    MarchOwnerData& own = MarchOwnerData::getInstance();
    // The ids are copied before `clear`, since the loop needs them afterwards. The store is
    // already empty when the listeners are told.
    const std::vector<std::string> held = own.ids();
    own.clear();
    for (const std::string& id : held) {
        MapMarchDisappareReceiveVo removal;
        removal.sAction = MapMarchDisappareActionType::MARCH_DISPPEAR_ACTION_DISPPEAR_OWNER;
        if (auto parsed = UInt64::parse(id)) removal.i64MarchID = *parsed;
        InterFaceManager::getInstance().update(&ICountryMarchOwnerDisappare::disappareOwnerMarch, removal);
    }
    queryOwnerMarch();
}

void CountryNetLogic::sendOperate(MapMarchOperateSendVo& vo) {
    SendActionManager::getInstance().sendMsgVo(vo);
}

// Sent once per entry: while the flag is set, further calls do nothing unless `flag` forces them.
// `exitWorldMap`, `forgetEntered` and `dataDispose` each make the next call go out again.
void CountryNetLogic::enterWorldMap(uint32_t row, uint32_t col, bool flag) {
    CountryNetLogic& self = getInstance();
    if (!flag && self._cameraGirdAbled) return;
    self._cameraGirdAbled = true;
    MapQuerySendVo vo;
    vo.sAction = Q::MAP_QUERY_ENTER_WORLD_MAP;
    vo.nParam1 = row;
    vo.nParam2 = col;
    sendQuery(vo);
}

void CountryNetLogic::exitWorldMap(uint32_t nServerGroup) {
    getInstance()._cameraGirdAbled = false;
    MapQuerySendVo vo;
    vo.sAction = Q::MAP_QUERY_EXIT_WORLD_MAP;
    vo.nServerGroup = nServerGroup;
    sendQuery(vo);
}

void CountryNetLogic::queryOBJ(uint32_t nServerGroup, uint32_t sPosX, uint32_t sPosY) {
    MapQuerySendVo vo;
    vo.sAction = Q::MAP_QUERY_QUERY_OBJ;
    vo.nParam1 = sPosX;
    vo.nParam2 = sPosY;
    vo.nServerGroup = nServerGroup;
    sendQuery(vo);
}

void CountryNetLogic::queryMapData(const UInt64& i64MapDataID) {
    MapQuerySendVo vo;
    vo.sAction = Q::MAP_QUERY_MAP_DATA;
    vo.i64MapDataID = i64MapDataID;
    sendQuery(vo);
}

// Takes the same march description as `queryMatchTime`, plus `data3`, which travels as the
// request's `idUser`.
void CountryNetLogic::startMarch(uint32_t sMarchType, uint32_t sWithHero, const rt::Point& targetPos,
                                 const std::vector<MapArmyVo>& vos, uint32_t param,
                                 std::optional<UInt64> data2, uint32_t data3, std::optional<UInt64> data4,
                                 uint32_t nParam2) {
    MapMarchOperateSendVo vo = marchRequest(A::MAP_MARCH_ACTION_START_MARCH, sMarchType, sWithHero, targetPos,
                                            vos, param, data2, data4, nParam2);
    vo.idUser = data3;
    // The first push of the new march makes the map follow it.
    CountryData::getInstance().mReqFollowing = true;
    sendOperate(vo);
}

// A march going or returning is placed where the map currently has its army. In other states, or
// when the map can't give a position, its target cell is returned; a march missing from the
// player's own store gives none.
std::optional<rt::Point> CountryNetLogic::queryOwnerMarchPos(const UInt64& idMarch) {
    const std::string id = idMarch.toString();
    auto march = MarchOwnerData::getInstance().getVobyI64March(id);
    if (!march) return std::nullopt;
    const auto& armyPos = CountryData::getInstance().mArmyPosFun;
    if ((march->cMarchState == MARCH_GOING || march->cMarchState == MARCH_RETURNING) && armyPos)
        if (auto at = armyPos(id)) return at;
    return rt::Point{static_cast<double>(march->sTargetPosX), static_cast<double>(march->sTargetPosY)};
}

// Sends the army's present cell along with the id. If the march isn't in the player's own store,
// the cell fields keep their defaults and the request still goes out. The waiting event is fired
// before the request, so it doesn't depend on a reply.
void CountryNetLogic::callBackMarch(const UInt64& idMarch) {
    MapMarchOperateSendVo vo;
    vo.sAction = A::MAP_MARCH_ACTION_CALL_BACK;
    vo.idMarch = idMarch;
    if (auto at = queryOwnerMarchPos(idMarch)) {
        vo.nPosX = cell(at->x);
        vo.nPosY = cell(at->y);
    }
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(CountryMarchEvent::WAITTING_FOR_A_MINITUE, false, idMarch.toString());
    sendOperate(vo);
}

void CountryNetLogic::queryMarchArmyData(const UInt64& idMarch) {
    MapMarchOperateSendVo vo;
    vo.sAction = A::MAP_MARCH_ACTION_QUERY_MARCH_ARMY;
    vo.idMarch = idMarch;
    sendOperate(vo);
}

// Asks only for the time: unlike `startMarch`, it sets neither `idUser` nor the follow request.
void CountryNetLogic::queryMatchTime(uint32_t sMarchType, uint32_t sWithHero, const rt::Point& targetPos,
                                     const std::vector<MapArmyVo>& vos, uint32_t param,
                                     std::optional<UInt64> data2, std::optional<UInt64> data4,
                                     uint32_t nParam2) {
    MapMarchOperateSendVo vo = marchRequest(A::MAP_MARCH_ACTION_QUERY_MARCH_TIME, sMarchType, sWithHero,
                                            targetPos, vos, param, data2, data4, nParam2);
    sendOperate(vo);
}

// A reply is matched by action and target cell. The target goes through the same `cell` conversion
// as in the request, so a position of (12.9, 7.2) was sent as (12, 7) and still matches a reply
// for (12, 7).
bool CountryNetLogic::answersMatchTime(const MapMarchOperateReceiveVo& reply, const rt::Point& targetPos) {
    return reply.sAction == A::MAP_MARCH_ACTION_QUERY_MARCH_TIME && reply.nPosX == cell(targetPos.x) &&
           reply.nPosY == cell(targetPos.y);
}

// With no march pending in `CountryData`, no reply matches.
bool CountryNetLogic::answersPendingMatchTime(const MapMarchOperateReceiveVo& reply) {
    const auto& pending = CountryData::getInstance().mMarch;
    return pending && answersMatchTime(reply, pending->pos);
}

void CountryNetLogic::queryEmbassyMarch(uint32_t idUser) {
    MapMarchOperateSendVo vo;
    vo.sAction = A::MSG_MARCH_ACTION_QUERY_EMBASSY_MARCH;
    vo.idUser = idUser;
    // The store is told whose embassy was asked for before the request leaves, so it knows the
    // user by the time a reply comes.
    MarchEmbassyData::getInstance().askedFor(idUser);
    sendOperate(vo);
}

void CountryNetLogic::queryWarRoomMarch(const UInt64& idMarch) {
    MapMarchOperateSendVo vo;
    vo.sAction = A::MSG_MARCH_ACTION_QUERY_RALLY_MARCH;
    vo.idMarch = idMarch;
    sendOperate(vo);
}

void CountryNetLogic::queryWatchTowerMarch() {
    MapMarchOperateSendVo vo;
    vo.sAction = A::MSG_MARCH_ACTION_QUERY_WATCH_TOWER_MARCH;
    sendOperate(vo);
}

void CountryNetLogic::queryWatchTowerMarchDetail(const UInt64& idMarch) {
    MapMarchOperateSendVo vo;
    vo.sAction = A::MSG_MARCH_ACTION_QUERY_WATCH_TOWER_MARCH_DETAIL;
    vo.idMarch = idMarch;
    sendOperate(vo);
}

void CountryNetLogic::callBackAllEmbassy() {
    MapMarchOperateSendVo vo;
    vo.sAction = A::CALL_BACK_ALL_EMBASSY;
    sendOperate(vo);
}

// There is one callback slot, so a second query replaces the callback of the first, and passing an
// empty function clears it.
void CountryNetLogic::queryEmbassyCapacity(uint32_t idUser, std::function<void()> callBackFunc) {
    MapMarchOperateSendVo vo;
    vo.sAction = A::QUERY_EMBASSY_CAPACITY;
    vo.idUser = idUser;
    sendOperate(vo);
    getInstance().callBackFunc = std::move(callBackFunc);
}

// Each query raises `errorMarket` by one; `dataDispose` sets it back to 0.
void CountryNetLogic::queryMacket(const rt::Point& targetPos) {
    MapMarchOperateSendVo vo;
    vo.sAction = A::MSG_MARCH_ACTION_QUERY_MACKET;
    vo.nPosX = cell(targetPos.x);
    vo.nPosY = cell(targetPos.y);
    getInstance().errorMarket += 1;
    sendOperate(vo);
}

void CountryNetLogic::queryOwnerMarch() {
    MapMarchOperateSendVo vo;
    vo.sAction = A::MSG_MARCH_ACTION_QUERY_OWNER_MARCH;
    sendOperate(vo);
}

// Goes out as a small action, not as a march operation. The parameters are positional: x, y, then
// the server group.
void CountryNetLogic::iWantToFly(uint32_t serverGroup, const rt::Point& pos) {
    SmallActionSendVo vo;
    vo.sAction = SmallActionType::MSG_SMALL_ACTION_CHANGE_POS;
    vo.nParam = {cell(pos.x), cell(pos.y), serverGroup};
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
