#pragma once

#include <cstdint>
#include <vector>

#include "game/data/vo/BuildDataVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/manager/SendAction.h"
#include "game/net/vo/ReceiveVo.h"
#include "game/net/vo/SendVo.h"

namespace game {

// The actions of message 5081.
class BuildInfoActionType {
public:
    // The building stream of the login (replies only).
    static constexpr uint32_t BUILD_INFO = 1;
    static constexpr uint32_t BUILD_BUILDING = 2;
    static constexpr uint32_t BUILD_UPGRADE = 3;
    // A demolition request; its reply names the demolished building.
    static constexpr uint32_t BUILD_DESTROY = 4;
    static constexpr uint32_t BUILD_EXCHANGE = 5;
    static constexpr uint32_t BUILD_IMMEDIATELY_BUILDING = 6;
    static constexpr uint32_t BUILD_IMMEDIATELY_UPGRADE = 7;
    // Changed buildings (replies only).
    static constexpr uint32_t BUILD_UPDATE_INFO = 8;
    static constexpr uint32_t BUILD_IMMEDIATELY_DESTROY = 9;
};

// Request record of 5081 (`CITY_BUILD_INFO`): build (type and slot), upgrade
// (building and target level) or demolish (building), each also at once.
class CityBuildInfoSendVo : public SendVo {
public:
    CityBuildInfoSendVo();

    uint32_t action = 0;
    UInt64 id;               // the building upgraded or demolished
    uint32_t buildType = 0;  // the type built
    uint32_t index = 0;      // the slot built on
    uint32_t itemType = 0;   // demolition; no caller sets it
    uint32_t itemNum = 0;    // demolition; no caller sets it
    uint32_t level = 0;      // the target level of an upgrade

protected:
    // The values `code()` hands the writer; the wire layout depends on the
    // action and is the writer's.
    void fields(SendFields& out) const override;
};

// Writes request 5081: u16 action, u16 0; for the build, upgrade and
// demolition actions (2, 3, 4, 6, 7, 9) a 20-byte parameter block (two u64
// and a u32: type, slot and 1 to build; building id, 0 and the level to
// upgrade; building id, item type and item count to demolish); then two zero
// u32. 32 body bytes with the block, 12 without.
class CityBuildInfoSend : public SendAction {
public:
    void processor(const rt::Value& obj) override;

    // Whether the action's body carries the parameter block.
    static bool hasParameters(uint32_t action);
};

// One building as 5081 carries it; the building record is the city's too, so
// its table stands beside the message.
struct BuildDataFields {
    template <class Fields, class Build>
    void operator()(Fields& f, Build& build) const {
        f.i64("id", build.id).n("type", build.type).s("level", build.level).s("index", build.index);
        f.n("status", build.status);
    }
};

// Reply record of a page of buildings of 5081 (the city stream's pages and the
// changed buildings): six words the client does not use and the buildings.
class CityBuildInfoReceiveVo : public ReceiveVo {
public:
    CityBuildInfoReceiveVo() : ReceiveVo(Protocol::CITY_BUILD_INFO) {}

    uint32_t nParam1 = 0;
    uint32_t nParam2 = 0;
    uint32_t nParam3 = 0;
    uint32_t nParam4 = 0;
    uint32_t nParam5 = 0;
    uint32_t nParam6 = 0;
    std::vector<BuildDataVo> buildings;

    // The body behind the action and result header.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nParam1", vo.nParam1).n("nParam2", vo.nParam2).n("nParam3", vo.nParam3);
        f.n("nParam4", vo.nParam4).n("nParam5", vo.nParam5).n("nParam6", vo.nParam6);
        f.list32("buildings", vo.buildings, BuildDataFields{});
    }
};

// Reply reader of 5081 (`CITY_BUILD_INFO`). Results 0, 14 (a page of the city
// stream) and 15 (its end) are successes; any other is shown as an error and
// ends the reading. The bodies go to the city logic: the stream (action 1,
// with its result), the demolished building (4) and the changed buildings
// (8); the other actions carry nothing more.
class CityBuildInfoReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
