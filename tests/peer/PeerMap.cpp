/*
 * Plays the map side of the game server from memory: stored objects over a world computed from a
 * seed, with marches, rallies, bookmarks, kingdoms and campaign stages. A request is parsed to its
 * end, then needs a login, then is answered by its action number. Time moves marches only when
 * finishDue runs: it compares end times with the server clock and takes each due march one step
 * on, from arriving or gathering to turning back and vanishing. `_inView` holds the objects the
 * client was last streamed, so a camera move sends only the differences.
 */
#include "peer/PeerMap.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "game/data/vo/checkPoint/CheckPointWarReceiveVo.h"
#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/module/checkPoint/net/CheckPoint.h"
#include "game/module/map/country/net/MapBuild.h"
#include "game/module/map/country/net/MapBuildData.h"
#include "game/module/map/country/net/MapDisappare.h"
#include "game/module/map/country/net/MapHolyData.h"
#include "game/module/map/country/net/MapMarchDisappare.h"
#include "game/module/map/country/net/MapMarchOperate.h"
#include "game/module/map/country/net/MapMonsterData.h"
#include "game/module/map/country/net/MapQuery.h"
#include "game/module/map/country/net/MapResourceData.h"
#include "game/module/map/country/net/PosCollectInfo.h"
#include "game/module/map/country/net/RebelArmy.h"
#include "game/module/map/world/net/ServerGroupScore.h"
#include "game/module/map/world/net/ServerList.h"
#include "game/module/warRoom/net/WarMass.h"
#include "game/module/watchTower/net/WatchMarchDetail.h"
#include "game/net/core/FieldsWrite.h"
#include "peer/PeerRequest.h"
#include "peer/TestPeer.h"
#include "peer/Wire.h"

namespace testpeer {

namespace {

// Eight of these protocols are requests bound in the constructor (5205, 5207, 5214, 5226, 5230,
// 5231, 5239, 5240). The others are only sent, as answers or pushes.
constexpr uint16_t MAP_DISAPPARE = 5201, MAP_BUILD_DATA = 5202, MAP_BUILD = 5203, MAP_RESOURCE_DATA = 5204;
constexpr uint16_t MAP_QUERY = 5205, MARCH_OPERATE = 5207, MARCH_DATA = 5208, MARCH_GONE = 5209;
constexpr uint16_t MAP_MONSTER_DATA = 5211, MAP_HOLY_DATA = 5212, WAR_MASS = 5214, POS_COLLECT = 5226;
constexpr uint16_t WATCH_DETAIL = 5227, SERVER_LIST = 5230, CHECKPOINT = 5231, CHECKPOINT_WAR = 5232;
constexpr uint16_t SCORE = 5239, REBEL = 5240;

// MapObjType and MapMarchType values the peer tells apart.
constexpr uint32_t RESOURCE = 1, MONSTER = 2, CITY = 3, GARRISON = 4, ALLIANCE_CASTLE = 5, HOLY = 6;
// March types with rules of their own: types 1 and 5 may leave without troops, 3 stays to gather,
// 9 goes to a campaign stage instead of a map object.
constexpr uint32_t SCOUT = 1, COLLECT = 3, HERO_MONSTER = 5, TO_CHECKPOINT = 9;

// The handlers call this after parsing, so a malformed body is reported as such even before the
// login.
void requireLogin(const PeerConnection& connection) {
    if (!connection.loggedIn) throw WireError("request before the login");
}

// An object's map record. The action says why it is sent: 1 it came into view, 2 its state
// changed, 3 it moved.
std::vector<uint8_t> mapBuild(uint16_t action, const PeerMapObject& o) {
    return PeerRequest::reply(MAP_BUILD, action, 0)
        .raw(game::FieldsWrite::bytesOf(PeerMap::objectRecord(o)))
        .bytes();
}

// Sends the request's own parameters back, on success and refusal alike, so the client can tell
// which query was answered.
std::vector<uint8_t> queryReply(uint16_t action, uint16_t result, uint32_t p1, uint32_t p2, uint32_t group,
                                uint64_t id) {
    const game::MapQueryReceiveVo echoed{
        .nParam1 = p1, .nParam2 = p2, .nServerGroup = group, .i64MapDataID = game::UInt64::fromValue(id)};
    return PeerRequest::reply(MAP_QUERY, action, result).raw(game::FieldsWrite::bytesOf(echoed)).bytes();
}

// The detail frame of one object, its protocol chosen by the object's type. A type without a case
// of its own, such as the generated 8, is answered with the resource record.
std::vector<uint8_t> detail(const PeerMapObject& o) {
    // Stored owners are 64 bits wide, while the detail records get the low 32.
    const uint32_t holder = static_cast<uint32_t>(o.owner);
    const game::UInt64 id = game::UInt64::fromValue(o.id);
    switch (o.objType) {
        case CITY:
        case GARRISON:
        case ALLIANCE_CASTLE: {
            game::MapBuildDataReceiveVo vo;
            vo.i64MapDataID = id;
            vo.i64Score = game::UInt64::fromValue(1000);
            vo.idUser = holder;
            vo.nPosX = o.x;
            vo.nPosY = o.y;
            vo.nServerGroup = o.kingdom;
            vo.nEmbassySize = o.embassySize;
            vo.nReachEmbassySize = o.embassyUsed;
            vo.nCaptyreHeroCount = o.captives;
            vo.i64RewordMoney = game::UInt64::fromValue(o.bounty);
            vo.bAllianceAutoJoin = o.autoJoin ? 1 : 0;
            vo.sUserName = o.userName;
            vo.sAllianceAbbr = o.allianceAbbr;
            vo.sAllianceName = o.allianceName;
            return FrameWriter(MAP_BUILD_DATA).raw(game::FieldsWrite::bytesOf(vo)).bytes();
        }
        // A monster's detail carries its id alone; its life travels in the map record.
        case MONSTER: {
            game::MapMonsterDataReceiveVo vo;
            vo.idMonster = id;
            return FrameWriter(MAP_MONSTER_DATA).raw(game::FieldsWrite::bytesOf(vo)).bytes();
        }
        case HOLY: {
            game::MapHolyDataReceiveVo vo;
            vo.i64MapDataID = id;
            vo.idUser = holder;
            vo.nPosX = o.x;
            vo.nPosY = o.y;
            vo.nServerGroup = o.kingdom;
            vo.nShowTime = 600;
            vo.nEmbassySize = o.embassySize;
            vo.nReachEmbassySize = o.embassyUsed;
            vo.nState = 1;
            vo.sUserName = o.userName;
            vo.sAllianceAbbr = o.allianceAbbr;
            vo.sAllianceName = o.allianceName;
            return FrameWriter(MAP_HOLY_DATA).raw(game::FieldsWrite::bytesOf(vo)).bytes();
        }
        default: {
            game::MapResourceDataReceiveVo vo;
            vo.i64MapDataID = id;
            vo.sResourceType = o.type;
            vo.sResourceLev = o.lev;
            vo.nLeftCapa = o.amount;
            vo.nTotalCapa = o.collectTotal;
            vo.nCollectSpeed = o.collectSpeed;
            vo.nCollectStartTime = o.collectStart;
            vo.idOwner = holder;
            vo.sUserName = o.userName;
            vo.sAllianceAbbr = o.allianceAbbr;
            vo.sAllianceName = o.allianceName;
            return FrameWriter(MAP_RESOURCE_DATA).raw(game::FieldsWrite::bytesOf(vo)).bytes();
        }
    }
}

// One march record serves many messages, told apart by `action`: here 3 and 1 announce a march, 4
// and 2 update it, 16 reports its arrival and 5 a march towards the player. List markers use the
// same record with a blank march.
std::vector<uint8_t> marchData(uint16_t action, const PeerMarch& m) {
    game::MapMarchDataReceiveVo vo;
    vo.sMarchType = m.type;
    vo.cMarchState = m.state;
    vo.sSourcePosX = m.sourceX;
    vo.sSourcePosY = m.sourceY;
    vo.sTargetPosX = m.targetX;
    vo.sTargetPosY = m.targetY;
    vo.nLookface = m.lookface;
    vo.nStartTime = m.startTime;
    vo.nEndTime = m.endTime;
    vo.nSpeed = 1;
    vo.nParam3 = m.troops;
    vo.i64OwnerID = game::UInt64::fromValue(m.owner);
    vo.sWarriorType = m.general;
    vo.nServerGroup = m.kingdom;
    vo.i64MarchID = game::UInt64::fromValue(m.id);
    vo.sUserName = m.userName;
    return PeerRequest::reply(MARCH_DATA, action, 0).raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

std::vector<uint8_t> marchGone(uint16_t action, uint64_t id) {
    game::MapMarchDisappareReceiveVo vo;
    vo.i64MarchID = game::UInt64::fromValue(id);
    return PeerRequest::reply(MARCH_GONE, action, 0).raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

// The object `o` gone from the map.
std::vector<uint8_t> objectGone(const PeerMapObject& o) {
    game::MapDisappareReceiveVo vo;
    vo.sPosX = o.x;
    vo.sPosY = o.y;
    vo.i64MapDataID = game::UInt64::fromValue(o.id);
    return PeerRequest::reply(MAP_DISAPPARE, 1, 0).raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

// One rally frame. `entries` may be empty, as in plain confirmations and end markers, and the
// count sent is that of the entries.
std::vector<uint8_t> warMass(uint16_t action, uint16_t result, uint32_t list, uint64_t rallyId,
                             const std::vector<PeerRally>& entries) {
    // A refusal ends at its result.
    if (result != 0) return FrameWriter(WAR_MASS).u16(action).u8(result).bytes();
    game::WarMassReceiveVo vo;
    vo.sAction = action;
    vo.cNum = static_cast<uint32_t>(entries.size());
    vo.nParam1 = list;
    vo.idRally = game::UInt64::fromValue(rallyId);
    for (const PeerRally& r : entries) {
        auto rally = std::make_shared<game::WarMassVo>();
        rally->idRally = game::UInt64::fromValue(r.id);
        rally->idAtker = game::UInt64::fromValue(r.leader);
        rally->idDefer = game::UInt64::fromValue(r.target);
        rally->sAtkerPosX = r.leaderX;
        rally->sAtkerPosY = r.leaderY;
        rally->sDeferPosX = r.targetX;
        rally->sDeferPosY = r.targetY;
        rally->nCanRallyArmyNum = r.capacity;
        rally->nHadRallyArmyNum = r.gathered;
        rally->nStartTime = r.startTime;
        rally->nEndTime = r.endTime;
        rally->nState = r.state;
        rally->nSlotCount = r.slots;
        rally->nServerGroup = r.kingdom;
        rally->szAtkerName = r.leaderName;
        rally->szDeferName = r.targetName;
        vo.stRallyDetail.push_back(std::move(rally));
    }
    return FrameWriter(WAR_MASS).raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

// A refusal ends after its result; `most` and `endFlag` are sent only on success.
std::vector<uint8_t> posCollect(uint16_t action, uint16_t result, uint32_t most, uint32_t endFlag,
                                const std::vector<PeerBookmark>& entries) {
    FrameWriter w = PeerRequest::reply(POS_COLLECT, action, result);
    if (result != 0) return w.bytes();
    game::PosCollectReceiveVo vo;
    vo.nMaxCount = most;
    vo.sEndFlag = endFlag;
    for (const PeerBookmark& b : entries)
        vo.stPos.push_back({.i64Key = game::UInt64::fromValue(b.key),
                            .sPosX = b.x,
                            .sPosY = b.y,
                            .nServerGroup = b.kingdom,
                            .nType = b.type,
                            .szText = b.label});
    return w.raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

// Stage records after an action and result. As with bookmarks, a refusal stops at the result.
std::vector<uint8_t> checkPoint(uint16_t action, uint16_t result, const std::vector<PeerStage>& entries) {
    FrameWriter w(CHECKPOINT);
    w.u16(action).u16(result);
    if (result != 0) return w.bytes();
    game::CheckPointReceiveVo vo;
    for (const PeerStage& s : entries)
        vo.nPassData.push_back(std::make_shared<game::CheckPointPassVo>(game::CheckPointPassVo{
            .nPassID = s.id, .nFightCount = s.fights, .sPassed = s.passed, .sGotFirstPassAward = s.award}));
    return w.raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

// Pages of `size` (at least one, maybe empty).
template <typename T>
std::vector<std::vector<T>> pages(const std::vector<T>& all, size_t size) {
    // Five entries with size 2 give pages of 2, 2 and 1. `size` must not be 0, or the loop would
    // never advance. The empty page for an empty list lets callers that mark the last page still
    // send one frame.
    std::vector<std::vector<T>> out;
    for (size_t i = 0; i < all.size(); i += size)
        out.emplace_back(all.begin() + static_cast<std::ptrdiff_t>(i),
                         all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), i + size)));
    if (out.empty()) out.emplace_back();
    return out;
}

}  // namespace

// Reads a 5207 request in wire order. The troop count comes early and the troops themselves last,
// and the end check makes the two agree.
PeerMarchOperation PeerMarchOperation::read(const ReceivedFrame& frame) {
    WireReader in(frame.body());
    PeerMarchOperation o;
    o.action = in.u16();
    if (in.u8() != 0) throw WireError("the result byte must be 0");
    const uint32_t count = in.u8();
    o.marchType = in.u16();
    o.withHero = in.u16();
    o.idUser = in.u32();
    o.param = in.u32();
    o.param2 = in.u32();
    o.x = in.u32();
    o.y = in.u32();
    o.march = in.u64();
    o.general = in.u64();
    for (uint32_t i = 0; i < count; ++i) {
        // Read in a statement of its own, because the order in which function arguments are
        // evaluated is not fixed and type and number could change places.
        const uint32_t type = in.u32();
        o.troops.emplace_back(type, in.u32());
    }
    in.expectEnd();
    return o;
}

// Echoes the operation as it stands now, so a handler answers by writing into `param`, `param2` or
// `troops` before calling this.
std::vector<uint8_t> PeerMarchOperation::reply(uint16_t result) const {
    game::MapMarchOperateReceiveVo vo;
    vo.sAction = action;
    vo.cResult = result;
    vo.sMarchType = marchType;
    vo.sWithHero = withHero;
    vo.idUser = idUser;
    vo.nParam = param;
    vo.nParam2 = param2;
    vo.nPosX = x;
    vo.nPosY = y;
    vo.idMarch = game::UInt64::fromValue(march);
    vo.i64Param = game::UInt64::fromValue(general);
    // A refusal carries the head alone.
    if (result == 0)
        for (auto [type, num] : troops) vo.vos.push_back({.type = type, .num = num});
    // Counted from what was really added, hence 0 on a refusal even when the request named troops.
    vo.cNum = static_cast<uint32_t>(vo.vos.size());
    return FrameWriter(MARCH_OPERATE).raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

// The sum over all types; it decides whether a march has troops and how long it takes.
uint32_t PeerMarchOperation::troopCount() const {
    uint32_t sum = 0;
    for (auto [type, num] : troops) sum += num;
    return sum;
}

std::vector<uint8_t> PeerMap::marchFrame(uint16_t action, const PeerMarch& march) {
    return marchData(action, march);
}

std::vector<uint8_t> PeerMap::rallyFrame(uint16_t action, uint16_t result, uint32_t list, uint64_t rallyId,
                                         const std::vector<PeerRally>& entries) {
    return warMass(action, result, list, rallyId, entries);
}

uint32_t PeerMap::resourceKindOf(uint32_t modeType) {
    // The sample's resource points (countryBuild 200101 to 200104: farm, lumber camp, quarry, iron
    // mine) and the kinds the client names them by (4 food, 3 wood, 2 stone, 5 ore).
    switch (modeType) {
        case 200101:
            return 4;
        case 200102:
            return 3;
        case 200103:
            return 2;
        case 200104:
            return 5;
        default:
            return 0;
    }
}

// The record used wherever an object appears or changes. Life, full life, alliance and leave time
// go into numbered parameters. The amount left on a resource is not in it: that comes only with
// the detail answer.
game::MapBuildReceiveVo PeerMap::objectRecord(const PeerMapObject& o) {
    game::MapBuildReceiveVo vo;
    vo.nModeType = o.modeType;
    vo.sServerGroup = o.kingdom;
    vo.sPosX = o.x;
    vo.sPosY = o.y;
    vo.sObjType = o.objType;
    vo.i64MapDataID = game::UInt64::fromValue(o.id);
    vo.i64ObjID = game::UInt64::fromValue(o.march);
    vo.i64Owner = game::UInt64::fromValue(o.owner);
    vo.sType = o.type;
    vo.sLev = o.lev;
    vo.sState = o.state;
    vo.nParam1 = o.life;
    vo.nParam2 = o.fullLife;
    vo.nParam5 = o.allianceId;
    vo.nParam7 = o.leaveTime;
    // A city names its owner's home kingdom: the owners of this world live in the kingdom they come from.
    if (o.objType == CITY) vo.sParam = o.kingdom;
    vo.sUserName = o.userName;
    vo.sAllianceAbbr = o.allianceAbbr;
    vo.sAllianceName = o.allianceName;
    return vo;
}

// Offsets the city's id, so city 5 becomes object 1000005, clear of the small ids of the sample
// objects.
uint64_t PeerMap::cityObject(const PeerCity& city) {
    return 1000000 + uint64_t{city.cityId};
}

// Adds the barracks only when the city has none, so a second call does not add another. Call it
// before sampleObjects, which copies the position set here.
void PeerMap::placeSampleCity(PeerCity& city) {
    constexpr uint32_t BARRACKS = 4;
    if (std::none_of(city.buildings.begin(), city.buildings.end(),
                     [](const PeerBuilding& b) { return b.type == BARRACKS; }))
        city.buildings.push_back({.id = 1004, .type = BARRACKS, .level = 1, .index = 7});
    city.posX = 80;
    city.posY = 350;
    city.homeServerGroup = 1;
}

// The player's city, a farm one cell away diagonally, and a monster and a holy land at fixed
// cells. The farm moves with the city; the other two do not.
std::vector<PeerMapObject> PeerMap::sampleObjects(const PeerCity& home) {
    return {{.id = cityObject(home),
             .x = uint32_t(home.posX),
             .y = uint32_t(home.posY),
             .objType = CITY,
             .modeType = 300100,
             .owner = home.cityId,
             .userName = home.cityName},
            {.id = SAMPLE_FARM,
             .x = uint32_t(home.posX) + 1,
             .y = uint32_t(home.posY) + 1,
             .objType = RESOURCE,
             .modeType = 200101,
             .type = resourceKindOf(200101),
             .amount = 5000},
            {.id = 2002,
             .x = 86,
             .y = 355,
             .objType = MONSTER,
             .modeType = 400101,
             .type = 3,
             .life = 800,
             .fullLife = 800},
            {.id = 2003, .x = 90, .y = 360, .objType = HOLY, .modeType = 600100}};
}

// Replaces the stored objects and kingdoms. The city needs its position by now, and a seed other
// than 0 is what turns the generated world on.
void PeerMap::giveSampleAccount(const PeerCity& home) {
    objects = sampleObjects(home);
    // Around them a generated world, streamed as the client's camera moves.
    worldSeed = 1;
    kingdoms = sampleKingdoms(now());
}

// `today` is in seconds and must be at least 90 * 86400 = 7776000, as the subtraction is unsigned.
std::vector<PeerKingdom> PeerMap::sampleKingdoms(uint32_t today) {
    // The home kingdom's king is Ana of the Northmen, crowned when the kingdom was founded 90 days
    // ago; the second kingdom, a month younger, has none yet.
    return {{.number = 1,
             .king = "Ana",
             .alliance = "Northmen",
             .created = today - 90 * 86400,
             .initials = "NRD"},
            {.number = 2, .created = today - 60 * 86400}};
}

// `city` is the map object's id, as cityObject makes it, not the owner's id.
PeerMap::PeerMap(TestPeer& peer, uint64_t city) : playerCity(city), _peer(peer) {
    auto bind = [&](uint16_t protocol, void (PeerMap::*answer)(PeerConnection&, const ReceivedFrame&)) {
        // The handler outlives this constructor, so it copies the member pointer and keeps `this`;
        // the map must live as long as the peer may call it.
        peer.setHandler(Role::Game, protocol,
                        [this, answer](PeerConnection& c, const ReceivedFrame& f) { (this->*answer)(c, f); });
    };
    bind(MAP_QUERY, &PeerMap::answerQuery);
    bind(MARCH_OPERATE, &PeerMap::answerMarch);
    bind(WAR_MASS, &PeerMap::answerRally);
    bind(POS_COLLECT, &PeerMap::answerBookmark);
    bind(SERVER_LIST, &PeerMap::answerKingdoms);
    bind(CHECKPOINT, &PeerMap::answerCampaign);
    bind(SCORE, &PeerMap::answerScores);
    bind(REBEL, &PeerMap::answerRebels);
}

// The server's clock in whole seconds, read from the peer's options on each call. Marches
// therefore age only as that option changes.
uint32_t PeerMap::now() const {
    return static_cast<uint32_t>(_peer.options().serverTimeMs / 1000);
}

// The longer axis counts, so a diagonal step costs as much as a straight one: from 80,350 to
// 86,355 is 6 cells. A march to its own cell still takes one. The 64-bit difference keeps a
// smaller target coordinate from wrapping.
uint32_t PeerMap::travel(uint32_t fromX, uint32_t fromY, uint32_t toX, uint32_t toY) const {
    const int64_t dx = std::llabs(int64_t{fromX} - toX), dy = std::llabs(int64_t{fromY} - toY);
    return static_cast<uint32_t>(std::max<int64_t>(1, std::max(dx, dy)) * secondsPerCell);
}

// Troops slow a march on the way out: with troopsPerSecond 100, 250 troops add 2 seconds. At 0
// they add nothing. The way back is timed by travel alone.
uint32_t PeerMap::marchTime(uint32_t fromX, uint32_t fromY, uint32_t toX, uint32_t toY,
                            uint32_t troops) const {
    return travel(fromX, fromY, toX, toY) + (troopsPerSecond ? troops / troopsPerSecond : 0);
}

// The pointer goes into `objects` and holds until that vector changes. Generated objects are not
// found here; anyObject covers those.
PeerMapObject* PeerMap::object(uint64_t id) {
    auto found = std::find_if(objects.begin(), objects.end(), [&](const auto& o) { return o.id == id; });
    return found == objects.end() ? nullptr : &*found;
}

// Looks among stored objects only, so a cell holding just a generated object counts as empty to
// the march actions.
PeerMapObject* PeerMap::objectAt(uint32_t group, uint32_t x, uint32_t y) {
    auto found = std::find_if(objects.begin(), objects.end(),
                              [&](const auto& o) { return o.kingdom == group && o.x == x && o.y == y; });
    return found == objects.end() ? nullptr : &*found;
}

PeerMarch* PeerMap::march(uint64_t id) {
    auto found = std::find_if(marches.begin(), marches.end(), [&](const auto& m) { return m.id == id; });
    return found == marches.end() ? nullptr : &*found;
}

// Computes what stands on a cell from the seed, kingdom and coordinates, and stores nothing. The
// same cell gives the same answer as long as the seed, the spacing and the stored objects stay.
// The world is 180 by 720 cells, and seed 0 means there is none.
std::optional<PeerMapObject> PeerMap::generated(uint32_t group, uint32_t x, uint32_t y) const {
    if (worldSeed == 0 || x >= 180 || y >= 720) return std::nullopt;
    // Room around the holy land at the centre.
    if (x >= 84 && x <= 96 && y >= 340 && y <= 380) return std::nullopt;
    // Mixes the coordinates and the seed into one number; the unsigned products are meant to wrap.
    // Changing a constant rearranges the whole generated world.
    uint32_t h = x * 73856093u ^ y * 19349663u ^ (worldSeed + group) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // Keeps about one cell in worldSpacing, which must not be 0.
    if (h % worldSpacing != 0) return std::nullopt;
    // A stored object takes the cell, so nothing is generated underneath it.
    for (const PeerMapObject& held : objects)
        if (held.kingdom == group && held.x == x && held.y == y) return std::nullopt;
    PeerMapObject o;
    // The id encodes the cell, and anyObject reads it back. The largest cell number is 719 * 180 +
    // 179 = 129599, below the million set aside for each kingdom, so ids never collide between
    // kingdoms. Kingdom 1 at x 10, y 2 gets an offset of 1000370.
    o.id = GENERATED_IDS + uint64_t{group} * 1000000 + uint64_t{y} * 180 + x;
    o.kingdom = group;
    o.x = x;
    o.y = y;
    // Divides out the spacing, whose remainder is 0 for every cell that gets here. Of the 20
    // outcomes 11 are resources, 5 monsters, 3 cities and 1 the last kind.
    const uint32_t pick = (h / worldSpacing) % 20;
    // Takes other bits of the hash and gives levels 1 to 5, which set the amount, the life or the
    // city's model below.
    o.lev = 1 + (h >> 8) % 5;
    if (pick < 11) {
        o.objType = 1;
        // Outcomes 0 to 10 spread over the four models as 3, 3, 3 and 2.
        o.modeType = 200101 + pick % 4;
        o.type = resourceKindOf(o.modeType);
        o.amount = 1000 * o.lev;
    } else if (pick < 16) {
        o.objType = 2;
        o.type = 1;
        o.modeType = 400101;
        o.fullLife = o.life = 200 * o.lev;
    } else if (pick < 19) {
        o.objType = 3;
        o.modeType = 300100 + o.lev - 1;
        // Owner and name come from the object's id, so they are the same each time the cell is
        // generated. The name uses the last three digits and may repeat across the map.
        o.owner = 7000000 + o.id % 1000000;
        o.userName = "Lord" + std::to_string(o.id % 1000);
    } else {
        o.objType = 8;
        o.modeType = 800100;
    }
    return o;
}

// Finds an object by id in either world, stored ones first. It returns a copy, so changing the
// result changes nothing on the map.
std::optional<PeerMapObject> PeerMap::anyObject(uint64_t id) const {
    for (const PeerMapObject& held : objects)
        if (held.id == id) return held;
    if (worldSeed == 0 || id < GENERATED_IDS) return std::nullopt;
    const uint64_t rest = id - GENERATED_IDS;
    const uint64_t cell = rest % 1000000;
    // Takes the id apart the way generated built it: an offset of 1000370 gives kingdom 1 and cell
    // 370, which is x 10, y 2.
    std::optional<PeerMapObject> o =
        generated(uint32_t(rest / 1000000), uint32_t(cell % 180), uint32_t(cell / 180));
    // The comparison rejects an id that does not lead back to itself, for instance one whose
    // kingdom part was cut to 32 bits.
    return o && o->id == id ? o : std::nullopt;
}

// Brings the client's picture up to the square of viewRadius around cx, cy. It collects what
// should be visible, sends the objects that left, then those that are new. What stays in view is
// not sent again; its changes are pushed when they happen.
void PeerMap::streamArea(PeerConnection& c, uint32_t group, uint32_t cx, uint32_t cy) {
    std::map<uint64_t, PeerMapObject> area;
    for (const PeerMapObject& o : objects) {
        const int64_t dx = std::llabs(int64_t{o.x} - cx), dy = std::llabs(int64_t{o.y} - cy);
        if (o.kingdom == group && dx <= viewRadius && dy <= viewRadius) area.emplace(o.id, o);
    }
    if (worldSeed != 0) {
        const int64_t r = viewRadius;
        // Cut off at 0 before the cast to unsigned. The far edges need no cut, because generated
        // returns nothing beyond them.
        for (int64_t y = std::max<int64_t>(0, int64_t{cy} - r); y <= int64_t{cy} + r; ++y)
            for (int64_t x = std::max<int64_t>(0, int64_t{cx} - r); x <= int64_t{cx} + r; ++x)
                if (auto o = generated(group, uint32_t(x), uint32_t(y))) area.emplace(o->id, *o);
    }
    for (uint64_t id : _inView) {
        if (area.count(id)) continue;
        // An object that no longer exists cannot be described and is passed over; removeObject has
        // already announced its loss.
        if (std::optional<PeerMapObject> o = anyObject(id)) c.send(objectGone(*o));
    }
    std::set<uint64_t> now;
    for (const auto& [id, o] : area) {
        if (!_inView.count(id)) c.send(mapBuild(1, o));
        now.insert(id);
    }
    // Replaced last, since both loops compare with the previous view.
    _inView = std::move(now);
}

// The player's own city, by object id. Its owner, name and place are what marches and held tiles
// are given.
const PeerMapObject* PeerMap::home() const {
    auto found =
        std::find_if(objects.begin(), objects.end(), [&](const auto& o) { return o.id == playerCity; });
    return found == objects.end() ? nullptr : &*found;
}

// Hands the tile a march has reached to the player and starts the gathering clock. Nothing happens
// when the tile or the player's city is not stored.
void PeerMap::holdTile(PeerConnection& c, const PeerMarch& m) {
    PeerMapObject* tile = objectAt(m.kingdom, m.targetX, m.targetY);
    const PeerMapObject* city = home();
    if (!tile || !city) return;
    tile->owner = city->owner;
    tile->allianceId = city->allianceId;
    tile->userName = city->userName;
    tile->march = m.id;
    tile->collectStart = now();
    tile->collectSpeed = gatherSpeed;
    // gatherSpeed counts units per 10000 seconds: a speed of 5000 over 60 seconds yields 30. The
    // tile's remaining amount is the limit, and the product is taken in 64 bits so that it cannot
    // overflow.
    tile->collectTotal = static_cast<uint32_t>(
        std::min<uint64_t>(tile->amount, uint64_t{gatherSpeed} * gatherSeconds / 10000));
    c.send(mapBuild(2, *tile));
}

// Ends the gathering and books what was taken. The tile is found by the march's target, so this
// has to run before the march's ends are swapped for the way home.
void PeerMap::freeTile(PeerConnection& c, const PeerMarch& m) {
    PeerMapObject* tile = objectAt(m.kingdom, m.targetX, m.targetY);
    // Only the march that holds the tile may free it.
    if (!tile || tile->march != m.id) return;
    const uint64_t gathered = uint64_t{now() - tile->collectStart} * tile->collectSpeed / 10000;
    // Called early it takes only the share for the time spent: 40 seconds at 5000 give 20. The
    // smallest of the three values is used, so the amount never drops below 0.
    tile->amount -= static_cast<uint32_t>(std::min<uint64_t>({gathered, tile->collectTotal, tile->amount}));
    tile->owner = 0;
    tile->allianceId = 0;
    tile->userName.clear();
    tile->march = 0;
    tile->collectStart = tile->collectSpeed = tile->collectTotal = 0;
    c.send(mapBuild(2, *tile));
}

// The way out for pushes that answer no request and so have no connection at hand.
void PeerMap::sendLatest(const std::vector<uint8_t>& bytes) {
    _peer.sendTo(Role::Game, bytes);
}

void PeerMap::pushObject(uint16_t action, const PeerMapObject& o) {
    sendLatest(mapBuild(action, o));
}

// Sets the life to the given value and does not subtract. An id that is not stored is ignored.
void PeerMap::hurt(uint64_t id, uint32_t life) {
    if (PeerMapObject* o = object(id)) {
        o->life = life;
        pushObject(2, *o);
    }
}

// Moves the object under its old id. The view is left alone, so the next streamed area reports it
// gone if it now lies outside.
void PeerMap::teleport(uint64_t id, uint32_t x, uint32_t y) {
    if (PeerMapObject* o = object(id)) {
        o->x = x;
        o->y = y;
        pushObject(3, *o);
    }
}

void PeerMap::removeObject(uint64_t id) {
    PeerMapObject* o = object(id);
    if (!o) return;
    // Sent before the erase, because `o` points into `objects`.
    sendLatest(objectGone(*o));
    _inView.erase(id);
    objects.erase(objects.begin() + (o - objects.data()));
}

// Replaces a held march with the same id, so repeated calls leave one entry. It stays listed only
// in state 1, on its way; with any other state the update is still sent but the march leaves the
// list.
void PeerMap::sendIncoming(const PeerMarch& m) {
    incoming.erase(
        std::remove_if(incoming.begin(), incoming.end(), [&](const auto& held) { return held.id == m.id; }),
        incoming.end());
    if (m.state == 1) incoming.push_back(m);
    sendLatest(marchData(5, m));
}

// Puts a march on the map as if the player had sent it, with the same two frames in the same order
// as a real departure. The caller provides the id and times.
void PeerMap::sendMarch(const PeerMarch& m) {
    marches.push_back(m);
    sendLatest(marchData(3, m));
    sendLatest(marchData(1, m));
}

void PeerMap::startRally(const PeerRally& rally) {
    rallies.push_back(rally);
    sendLatest(warMass(4, 0, rally.list, rally.id, {rally}));
}

// Makes the march due now and never later than it already was. The client hears of it when
// finishDue next runs.
void PeerMap::hurry(uint64_t march) {
    for (PeerMarch& m : marches)
        if (m.id == march) m.endTime = std::min(m.endTime, now());
}

// Moves every due march one step. State 1 is on the way out, 3 gathering and 2 coming home; a
// march due in state 2 is removed. Without an open game connection nothing moves, and the marches
// stay due for a later call.
void PeerMap::finishDue() {
    auto connection = _peer.latest(Role::Game);
    if (!connection || !connection->open()) return;
    auto push = [&](const PeerMarch& m) {
        connection->send(marchData(4, m));
        connection->send(marchData(2, m));
    };
    // Sends a march home from where it is: the ends are swapped and a full journey starts now.
    // Whatever needs the old target must be done before.
    auto turnBack = [&](PeerMarch& m) {
        m.state = 2;
        std::swap(m.sourceX, m.targetX);
        std::swap(m.sourceY, m.targetY);
        m.startTime = now();
        m.endTime = now() + travel(m.sourceX, m.sourceY, m.targetX, m.targetY);
        push(m);
    };
    // Goes by index because a finished march is erased on the way: the next one then slides into
    // place `i`, which is why only the other paths advance it.
    for (size_t i = 0; i < marches.size();) {
        PeerMarch& m = marches[i];
        if (m.endTime > now()) {
            ++i;
            continue;
        }
        if (m.state == 1) {
            // Arrived: put on its target, then it gathers there or comes back.
            connection->send(marchData(16, m));
            // Before the turn, as the war report names the target's position.
            if (m.type == TO_CHECKPOINT) fight(*connection, m);
            const PeerMapObject* target = objectAt(m.kingdom, m.targetX, m.targetY);
            // Gathering needs a stored resource at the target; a tile that has vanished or is
            // something else sends the march straight home.
            if (m.type == COLLECT && target && target->objType == RESOURCE) {
                m.state = 3;
                m.startTime = now();
                m.endTime = now() + gatherSeconds;
                push(m);
                holdTile(*connection, m);
            } else {
                turnBack(m);
            }
            ++i;
            continue;
        }
        if (m.state == 3) {
            // Before turnBack, which would swap away the target the tile is found by.
            freeTile(*connection, m);
            turnBack(m);
            ++i;
            continue;
        }
        // Home again: the march is withdrawn under both actions that announced it, 2 as well as 1.
        connection->send(marchGone(2, m.id));
        connection->send(marchGone(1, m.id));
        marches.erase(marches.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Settles a stage march by the outcome set on the stage; the troops do not decide it. A stage that
// is not listed is passed over without a report.
void PeerMap::fight(PeerConnection& c, PeerMarch& m) {
    auto stage = std::find_if(stages.begin(), stages.end(), [&](const auto& s) { return s.id == m.stage; });
    if (stage == stages.end()) return;
    // An ordinary march has 0 runs and counts as one fight; a sweep of 5 counts as five.
    stage->fights += std::max(1u, m.runs);
    // Outcome 0 is the victory. A later defeat does not take `passed` away.
    if (stage->outcome == 0) stage->passed = 1;
    game::CheckPointWarReceiveVo war;
    war.sResult = stage->outcome;
    war.idUser = game::UInt64::fromValue(playerCity);
    war.idWarrior = game::UInt64::fromValue(m.general);
    war.nPassType = stage->id;
    war.nFightTime = now();
    war.nPosX = m.targetX;
    war.nPosY = m.targetY;
    // One troop type a side: the player's, and the stage's losing 100.
    war.stUserArmy[0] = {.nArmyID = 1001, .nOldNum = m.troops, .nDeadNum = m.troops / 10};
    war.stBossArmy[0] = {.nArmyID = 1001, .nOldNum = m.troops, .nDeadNum = 100};
    war.stItemInfo = {{.idItemType = 400001, .nData1 = 3600, .nAmount = 2}};  // two hours' speed-ups
    war.nNum = 1;
    c.send(FrameWriter(CHECKPOINT_WAR).raw(game::FieldsWrite::bytesOf(war)).bytes());
    // Follows the report so the client gets the stage's new fight count and passed mark.
    c.send(checkPoint(2, 0, {*stage}));
}

// Entering, leaving, moving over the map, and asking for one object's detail. `p1` and `p2` are
// the centre of the area for action 3; `id` matters only to action 4.
void PeerMap::answerQuery(PeerConnection& c, const ReceivedFrame& f) {
    WireReader in(f.body());
    const uint16_t action = in.u16();
    if (in.u16() != 0) throw WireError("the result word must be 0");
    const uint32_t p1 = in.u32(), p2 = in.u32(), group = in.u32();
    const uint64_t id = in.u64();
    in.expectEnd();
    requireLogin(c);
    switch (action) {
        case 1:
            // Entering: the area starts afresh, and the player's marches out on the map are told again.
            _inView.clear();
            c.send(queryReply(action, 0, p1, p2, group, id));
            for (const PeerMarch& m : marches)
                if (m.kingdom == kingdom) c.send(marchData(1, m));
            return;
        case 2:
            // Forgets the view on leaving, so nothing is taken as already known to the client
            // afterwards.
            _inView.clear();
            c.send(queryReply(action, 0, p1, p2, group, id));
            return;
        case 3:
            // The echo goes first and the area's objects follow it.
            c.send(queryReply(action, 0, p1, p2, group, id));
            streamArea(c, group, p1, p2);
            return;
        case 4:
            // A found object is answered by its detail frame alone, with no query reply; only a
            // missing one gets the reply, with a result.
            if (std::optional<PeerMapObject> o = anyObject(id))
                c.send(detail(*o));
            else
                c.send(queryReply(action, NO_OBJECT, p1, p2, group, id));
            return;
        default:
            c.send(queryReply(action, NOT_SERVED, p1, p2, group, id));
    }
}

// Serves the march operations. `o` is changeable because several actions write their answer into
// it before it is echoed. A missing home city is an error in the setup, so it throws instead of
// refusing.
void PeerMap::answerMarch(PeerConnection& c, const ReceivedFrame& f) {
    PeerMarchOperation o = PeerMarchOperation::read(f);
    requireLogin(c);
    const PeerMapObject* city = home();
    if (!city) throw WireError("the map has no city of the player");
    auto refuse = [&](uint16_t result) { c.send(o.reply(result)); };
    const uint32_t troops = o.troopCount();

    switch (o.action) {
        case 1: {
            // Gathering and returning marches count too, as a march stays in the list until it is
            // home.
            if (marches.size() >= maxMarches) return refuse(MARCH_LIMIT);
            // For a stage `param` is the stage's id and the map cell is not checked; other marches
            // need a stored object at the target.
            const bool toStage = o.marchType == TO_CHECKPOINT;
            if (toStage &&
                std::none_of(stages.begin(), stages.end(), [&](const auto& s) { return s.id == o.param; }))
                return refuse(NO_OBJECT);
            if (!toStage && !objectAt(kingdom, o.x, o.y)) return refuse(NO_OBJECT);
            // A sweep goes without troops and carries its runs.
            const bool sweep = toStage && o.param2 >= 2;
            // Scouts and marches of type 5 may go without troops as well.
            if (troops == 0 && o.marchType != SCOUT && o.marchType != HERO_MONSTER && !sweep)
                return refuse(NO_TROOPS);
            PeerMarch m;
            m.id = _nextMarchId++;
            m.type = o.marchType;
            m.sourceX = city->x;
            m.sourceY = city->y;
            m.targetX = o.x;
            m.targetY = o.y;
            m.startTime = now();
            // Troops lengthen the way out, by the same reckoning as the preview in action 6.
            m.endTime = now() + marchTime(city->x, city->y, o.x, o.y, troops);
            m.troops = troops;
            m.owner = city->owner;  // the sending city, not its map object
            m.kingdom = kingdom;
            m.general = static_cast<uint32_t>(o.general);
            m.stage = toStage ? o.param : 0;
            m.runs = sweep ? o.param2 : 0;
            m.userName = city->userName;
            marches.push_back(m);
            // The client first learns that the request was accepted, then gets the march itself.
            c.send(o.reply(0));
            c.send(marchData(3, m));
            c.send(marchData(1, m));
            return;
        }
        case 2: {
            PeerMarch* m = march(o.march);
            if (!m) return refuse(NO_MARCH);
            if (m->state == 3) {
                // Gathering: it leaves the tile and comes back the whole way.
                freeTile(c, *m);
                m->state = 2;
                std::swap(m->sourceX, m->targetX);
                std::swap(m->sourceY, m->targetY);
                m->startTime = now();
                m->endTime = now() + travel(m->sourceX, m->sourceY, m->targetX, m->targetY);
            } else if (m->state == 1) {
                // Turned around on the way, it needs as long to come back as it has been gone:
                // after 40 of 100 seconds it is home in 40. At least 1 second is set, so a march
                // recalled at once still has a way back. One already returning is left as it is
                // and only sent again.
                const uint32_t gone = now() - m->startTime;
                m->state = 2;
                std::swap(m->sourceX, m->targetX);
                std::swap(m->sourceY, m->targetY);
                m->startTime = now();
                m->endTime = now() + std::max<uint32_t>(gone, 1);
            }
            c.send(o.reply(0));
            c.send(marchData(4, *m));
            c.send(marchData(2, *m));
            return;
        }
        case 5: {
            const PeerMarch* m = march(o.march);
            if (!m) return refuse(NO_MARCH);
            // The march keeps a total only, so it is reported as a single troop type, 1001.
            o.troops = {{1001, m->troops}};
            c.send(o.reply(0));
            return;
        }
        case 6:
            // Works out the time without sending a march; nothing is stored.
            o.param = marchTime(city->x, city->y, o.x, o.y, troops);
            o.param2 = o.marchType == SCOUT ? 100 : 0;
            c.send(o.reply(0));
            return;
        case 7:
            // An opening and a closing frame with blank marches and nothing between them: an empty
            // list.
            c.send(marchData(6, PeerMarch{}));
            c.send(marchData(8, PeerMarch{}));
            return;
        case 10:
            // The marches towards the player, framed by 13 and 15 with one frame of 14 for each.
            // With none, the two markers still go out.
            c.send(marchData(13, PeerMarch{}));
            for (const PeerMarch& m : incoming) c.send(marchData(14, m));
            c.send(marchData(15, PeerMarch{}));
            return;
        case 11: {
            // Looks only in `incoming`, so details of the player's own marches are refused here.
            auto m = std::find_if(incoming.begin(), incoming.end(),
                                  [&](const auto& held) { return held.id == o.march; });
            if (m == incoming.end()) return refuse(NO_MARCH);
            game::WatchMarchDetailReceiveVo detail;
            detail.idMarch = game::UInt64::fromValue(m->id);
            detail.nWarriorType = m->general;
            detail.nWarriorStar = 3;
            detail.nWarriorLev = 10;
            detail.sMarchInfo = "1001_" + std::to_string(m->troops);
            detail.sTechInfo = "7_2&";
            c.send(FrameWriter(WATCH_DETAIL).raw(game::FieldsWrite::bytesOf(detail)).bytes());
            return;
        }
        case 13: {
            // Searches for a city by its owner, compared in 32 bits as the request carries it. The
            // answer is the embassy's size and how much of it is used.
            auto target = std::find_if(objects.begin(), objects.end(), [&](const auto& held) {
                return held.objType == CITY && static_cast<uint32_t>(held.owner) == o.idUser;
            });
            if (target == objects.end()) return refuse(NO_OBJECT);
            o.param = target->embassySize;
            o.param2 = target->embassyUsed;
            c.send(o.reply(0));
            return;
        }
        case 15: {
            const PeerMapObject* target = objectAt(kingdom, o.x, o.y);
            // No object, no city and no market all give the same refusal.
            if (!target || target->objType != CITY || !target->market) return refuse(NO_MARKET);
            c.send(o.reply(0));
            return;
        }
        case 16:
            // Each march goes out as a frame of its own; there is no operation reply, and without
            // marches nothing is sent.
            for (const PeerMarch& m : marches) c.send(marchData(3, m));
            return;
        default:
            return refuse(NOT_SERVED);
    }
}

// Lists rallies, joins, shows or disbands one. A case that finds no rally breaks out of the switch
// to the shared refusal at the end; every served case returns.
void PeerMap::answerRally(PeerConnection& c, const ReceivedFrame& f) {
    WireReader in(f.body());
    const uint16_t action = in.u16();
    if (in.u8() != 0 || in.u8() != 0) throw WireError("the result and count bytes must be 0");
    for (int i = 0; i < 4; ++i)
        if (in.u32() != 0) throw WireError("the four words must be 0");
    const uint64_t id = in.u64();
    in.expectEnd();
    requireLogin(c);
    auto rally = std::find_if(rallies.begin(), rallies.end(), [&](const auto& r) { return r.id == id; });
    switch (action) {
        case 1:
        case 2: {
            // The action is also the list's number. Frame 7 opens, 8 carries the pages and 9
            // closes; an empty list still sends one 8 without entries.
            std::vector<PeerRally> list;
            for (const PeerRally& r : rallies)
                if (r.list == action) list.push_back(r);
            c.send(FrameWriter(WAR_MASS).u16(7).bytes());
            for (const auto& page : pages(list, pageSize)) c.send(warMass(8, 0, action, 0, page));
            c.send(warMass(9, 0, 0, 0, {}));
            return;
        }
        case 3:
            if (rally == rallies.end()) break;
            // The extra slot is kept, so each accepted request adds one more. The new rally is
            // sent before the closing action 6.
            ++rally->slots;
            c.send(warMass(3, 0, 0, id, {*rally}));
            c.send(warMass(6, 0, 0, id, {}));
            return;
        case 10:
            if (rally == rallies.end()) break;
            // A request for details under 10 is answered under 11.
            c.send(warMass(11, 0, 0, id, {*rally}));
            return;
        case 12:
            if (rally == rallies.end()) break;
            // Only the leader may disband, and the leader is compared with the owner of the
            // player's city.
            if (const PeerMapObject* city = home(); !city || rally->leader != city->owner) {
                c.send(warMass(12, NOT_OWN, 0, id, {}));
                return;
            }
            rallies.erase(rally);
            c.send(warMass(12, 0, 0, id, {}));
            c.send(warMass(5, 0, 0, id, {}));
            return;
        default:
            c.send(warMass(action, NOT_SERVED, 0, id, {}));
            return;
    }
    c.send(warMass(action, NO_OBJECT, 0, id, {}));
}

// Adds, deletes, lists or edits bookmarks. The body is the same for every action: a head, then 48
// bytes for each bookmark, of which 32 are the label.
void PeerMap::answerBookmark(PeerConnection& c, const ReceivedFrame& f) {
    WireReader in(f.body());
    const uint16_t action = in.u16();
    if (in.u16() != 0) throw WireError("the result word must be 0");
    const uint32_t kind = in.u32();
    if (in.u32() != 0 || in.u16() != 0) throw WireError("the most and the end flag must be 0");
    const uint32_t count = in.u16();
    std::vector<PeerBookmark> sent;
    for (uint32_t i = 0; i < count; ++i) {
        PeerBookmark b;
        b.key = in.u64();
        b.x = in.u16();
        b.y = in.u16();
        b.kingdom = in.u16();
        b.type = in.u16();
        b.label = in.fixedStr(32);
        sent.push_back(b);
    }
    in.expectEnd();
    requireLogin(c);
    const uint32_t most = static_cast<uint32_t>(maxBookmarks);
    // Finds a bookmark by key, or the end of the list; the iterator is void once the list changes.
    auto held = [&](uint64_t key) {
        return std::find_if(bookmarks.begin(), bookmarks.end(), [&](const auto& b) { return b.key == key; });
    };
    switch (action) {
        case 1: {
            if (sent.size() != 1) throw WireError("an add sends one bookmark");
            if (bookmarks.size() >= maxBookmarks) {
                c.send(posCollect(action, FULL, most, 0, {}));
                return;
            }
            PeerBookmark b = sent.front();
            // The key is given here and the one sent is ignored. The type comes from the head,
            // while an edit takes it from the bookmark itself.
            b.key = _nextBookmarkKey++;
            b.type = kind;
            bookmarks.push_back(b);
            c.send(posCollect(action, 0, most, 0, {b}));
            return;
        }
        case 2: {
            if (sent.size() != 1) throw WireError("a deletion sends one bookmark");
            auto b = held(sent.front().key);
            if (b == bookmarks.end()) {
                c.send(posCollect(action, NO_OBJECT, most, 0, {}));
                return;
            }
            // Copied first, because the reply still needs the bookmark after it is erased.
            const PeerBookmark gone = *b;
            bookmarks.erase(b);
            c.send(posCollect(action, 0, most, 0, {gone}));
            return;
        }
        case 3: {
            auto all = pages(bookmarks, pageSize);
            // The last page has end flag 1. Without bookmarks one empty page goes out with that
            // flag, so the client learns the list is complete.
            for (size_t i = 0; i < all.size(); ++i)
                c.send(posCollect(action, 0, most, i + 1 == all.size() ? 1 : 0, all[i]));
            return;
        }
        case 4: {
            if (sent.size() != 1) throw WireError("an edit sends one bookmark");
            auto b = held(sent.front().key);
            if (b == bookmarks.end()) {
                c.send(posCollect(action, NO_OBJECT, most, 0, {}));
                return;
            }
            // Only type and label can be edited; place, kingdom and key stay.
            b->type = sent.front().type;
            b->label = sent.front().label;
            c.send(posCollect(action, 0, most, 0, {*b}));
            return;
        }
        default:
            c.send(posCollect(action, NOT_SERVED, most, 0, {}));
    }
}

// Action 1 lists all kingdoms in pages; any other action lists only those at war.
void PeerMap::answerKingdoms(PeerConnection& c, const ReceivedFrame& f) {
    WireReader in(f.body());
    const uint16_t action = in.u16();
    if (in.u16() != 0) throw WireError("the result word must be 0");
    in.expectEnd();
    requireLogin(c);
    std::vector<PeerKingdom> list;
    for (const PeerKingdom& k : kingdoms)
        if (action == 1 || k.atWar) list.push_back(k);
    // One more than the list's length puts all warring kingdoms on a single page, and keeps the
    // page size above 0 when there are none.
    auto all = pages(list, action == 1 ? pageSize : list.size() + 1);
    // Used for kingdoms that name no port of their own, so the client is led back to this peer's
    // entrance.
    const uint16_t port = _peer.port(Role::Entrance);
    for (size_t i = 0; i < all.size(); ++i)
        c.send(kingdomPage(action, warState, warEnd, i + 1 == all.size(), all[i], port));
}

// Builds one page from its arguments alone, without a map. A port of 0 means the given entrance
// port.
std::vector<uint8_t> PeerMap::kingdomPage(uint16_t action, uint32_t warState, uint32_t warEnd, bool last,
                                          const std::vector<PeerKingdom>& page, uint16_t entrance) {
    game::ServerListReceiveVo vo;
    vo.sAction = action;
    vo.nState = warState;
    vo.nLeftTime = warEnd;
    vo.nEndFlag = last ? 1 : 0;
    for (const PeerKingdom& k : page)
        vo.stList.push_back({.nServerGroup = k.number,
                             .nCreateTime = k.created,
                             .nState = k.state,
                             .szKingName = k.king,
                             .szAlliance = k.alliance,
                             .szInitials = k.initials,
                             .szLoginIP = k.ip,
                             .nLoginPort = k.port ? k.port : entrance,
                             .i64Param = game::UInt64::fromValue(k.points)});
    vo.nNum = static_cast<uint32_t>(vo.stList.size());
    return FrameWriter(SERVER_LIST).raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

void PeerMap::answerCampaign(PeerConnection& c, const ReceivedFrame& f) {
    WireReader in(f.body());
    const uint16_t action = in.u16();
    if (in.u16() != 0 || in.u64() != 0) throw WireError("the result and the user must be 0");
    const uint32_t passId = in.u32();
    in.u32();
    in.u32();
    in.expectEnd();
    requireLogin(c);
    if (action == 1) {
        // Unlike the other lists an empty page is skipped: without stages the client gets only the
        // closing action 5.
        for (const auto& page : pages(stages, pageSize))
            if (!page.empty()) c.send(checkPoint(4, 0, page));
        c.send(checkPoint(5, 0, {}));
        return;
    }
    if (action == 3) {
        auto stage =
            std::find_if(stages.begin(), stages.end(), [&](const auto& s) { return s.id == passId; });
        // An unknown stage, one not yet passed and one whose award is taken are all refused with
        // the same result.
        if (stage == stages.end() || !stage->passed || stage->award) {
            c.send(checkPoint(3, NO_AWARD, {}));
            return;
        }
        // Set before the reply, so the stage goes out with its award taken and a second request is
        // refused.
        stage->award = 1;
        c.send(checkPoint(3, 0, {*stage}));
        return;
    }
    c.send(checkPoint(action, NOT_SERVED, {}));
}

// The query has one fixed form, and anything else throws instead of being refused.
void PeerMap::answerScores(PeerConnection& c, const ReceivedFrame& f) {
    WireReader in(f.body());
    if (in.u16() != 1) throw WireError("the score query is action 1");
    if (in.u16() != 0 || in.u32() != 0 || in.u32() != 0 || in.u32() != 0 || in.u16() != 0 || in.u16() != 0)
        throw WireError("the score query's other fields must be 0");
    in.expectEnd();
    requireLogin(c);
    auto all = pages(scores, pageSize);
    for (size_t i = 0; i < all.size(); ++i) {
        game::ServerGroupScoreReceiveVo frame;
        frame.sAction = 1;
        // Repeated on every page, next to that page's scores. Without scores one empty page still
        // brings it.
        frame.nMyScore = myScore;
        frame.nEndFlag = i + 1 == all.size() ? 1 : 0;
        for (auto [group, score] : all[i])
            frame.stMsg.push_back(
                {.nServerGroup = static_cast<int32_t>(group), .nScore = static_cast<int32_t>(score)});
        frame.sCount = static_cast<uint32_t>(frame.stMsg.size());
        c.send(FrameWriter(SCORE).raw(game::FieldsWrite::bytesOf(frame)).bytes());
    }
}

// All rebel levels go in one frame, without pages or an end flag; the query must be exactly 1, 0,
// 0, 0.
void PeerMap::answerRebels(PeerConnection& c, const ReceivedFrame& f) {
    WireReader in(f.body());
    if (in.u16() != 1 || in.u16() != 0 || in.u16() != 0 || in.u16() != 0)
        throw WireError("the rebel query is 1, 0, 0, 0");
    in.expectEnd();
    requireLogin(c);
    game::RebelArmyReceiveVo vo;
    vo.sAction = 1;
    for (auto [id, level] : rebelLevels) vo.stMsg.push_back({.nID = id, .nLev = level});
    vo.sCount = static_cast<uint32_t>(vo.stMsg.size());
    c.send(FrameWriter(REBEL).raw(game::FieldsWrite::bytesOf(vo)).bytes());
}

}  // namespace testpeer
