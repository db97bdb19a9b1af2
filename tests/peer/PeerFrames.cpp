#include "peer/PeerFrames.h"

#include "game/core/playerstate/ItemAddEffect.h"
#include "game/core/playerstate/SmallAction.h"
#include "game/core/playerstate/UserTmpData.h"
#include "game/module/city/net/TimeQueue.h"
#include "game/module/item/net/ItemInfo.h"
#include "game/net/core/FieldsWrite.h"
#include "peer/Wire.h"

namespace testpeer {

PeerFrames::Bytes PeerFrames::entranceReply(uint32_t line, std::string_view gameHost, uint32_t gamePort) {
    return FrameWriter(ENTRANCE).u32(line).fixedStr(gameHost, 16).u32(gamePort).bytes();
}

PeerFrames::Bytes PeerFrames::kick(uint16_t protocol, uint32_t code, uint32_t port, std::string_view address,
                                   uint32_t time) {
    return FrameWriter(protocol).u32(code).u32(time).u32(port).fixedStr(address, 64).bytes();
}

PeerFrames::Bytes PeerFrames::cityList(const PeerAccount& account) {
    FrameWriter frame(CITY_LIST);
    frame.u32(account.playerId).u32(static_cast<uint32_t>(account.cities.size()));
    for (const auto& city : account.cities) {
        frame.u32(city.cityId).fixedStr(city.cityName, 32).u32(city.heroId).fixedStr(city.heroName, 32);
        frame.u32(0);                                               // last login
        frame.u32(city.mainBuildLevel).u32(city.heroLevel).u32(0);  // hero experience
        frame.u32(city.cash).u32(city.coins).u32(city.stone).u32(city.wood).u32(city.mineral).u32(city.food);
        frame.u32(city.vipExp).u32(city.vipEndTime).u32(city.loyalty);
        frame.u64(city.score);
    }
    return frame.bytes();
}

PeerFrames::Bytes PeerFrames::cityFullInfo(const PeerAccount& account, const PeerCity& city) {
    FrameWriter frame(CITY_FULL_INFO);
    frame.u32(city.cityId).u32(account.playerId).u32(0);  // type
    frame.u32(0).u32(0).u32(0);                           // last login, creation, last logout
    frame.u16(city.serverGroup).u16(1).i16(city.posX).i16(city.posY);
    frame.fixedStr(city.cityName, 32);
    frame.u32(0).u32(city.allianceId);  // chat ban end, alliance id
    frame.fixedStr(city.allianceInitials, 8).fixedStr(city.allianceName, 32);
    frame.u32(city.userTitle);
    if (city.signature) frame.fixedStr(*city.signature, 64);
    if (city.signature && city.homeServerGroup) frame.u16(*city.homeServerGroup);
    return frame.bytes();
}

namespace {

// A 5081 page: the action, the result, six zero words, the count and the 20-byte buildings.
PeerFrames::Bytes buildings(uint16_t action, uint16_t result, const std::vector<PeerBuilding>& list) {
    FrameWriter frame(PeerFrames::CITY_BUILD_INFO);
    frame.u16(action).u16(result);
    for (int i = 0; i < 6; ++i) frame.u32(0);
    frame.u32(static_cast<uint32_t>(list.size()));
    for (const auto& b : list) frame.u64(b.id).u32(b.type).u16(b.level).u16(b.index).u32(b.status);
    return frame.bytes();
}

}  // namespace

PeerFrames::Bytes PeerFrames::buildingPage(const std::vector<PeerBuilding>& list) {
    return buildings(1, BUILD_PAGE, list);
}

PeerFrames::Bytes PeerFrames::buildingEnd() {
    return FrameWriter(CITY_BUILD_INFO).u16(1).u16(BUILD_END).bytes();
}

PeerFrames::Bytes PeerFrames::buildingUpdate(const std::vector<PeerBuilding>& list) {
    return buildings(8, 0, list);
}

PeerFrames::Bytes PeerFrames::buildingDestroyed(uint64_t id) {
    return FrameWriter(CITY_BUILD_INFO).u16(4).u16(0).u64(id).bytes();
}

PeerFrames::Bytes PeerFrames::cityBuildReply(uint16_t action, uint16_t result) {
    return FrameWriter(CITY_BUILD_INFO).u16(action).u16(result).bytes();
}

PeerFrames::Bytes PeerFrames::timeQueueReply(uint16_t action, uint16_t result) {
    return FrameWriter(TIME_QUEUE).u16(action).u16(result).bytes();
}

PeerFrames::Bytes PeerFrames::timeQueues(uint16_t action, const std::vector<Queue>& queues) {
    game::TimeQueueReceiveVo vo;
    for (const auto& q : queues) {
        game::TimeQueueRecord& record = vo.queues.emplace_back();
        game::TimeQueueVo& job = record.job;
        job.id = game::UInt64::fromValue(q.id);
        job.targetId = game::UInt64::fromValue(q.targetId);
        job.type = q.type;
        job.subType = q.subType;
        job.playerId = q.playerId;
        job.startTime = q.startTime;
        job.endTime = static_cast<int32_t>(q.endTime);
        job.speedUpTime = static_cast<int32_t>(q.speedUpTime);
        record.isUseHelp = q.isUseHelp;
        job.data1 = q.data1;
        job.data2 = q.data2;
        job.data3 = q.data3;
        job.data4 = q.data4;
    }
    return FrameWriter(TIME_QUEUE).u16(action).u16(0).raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

PeerFrames::Bytes PeerFrames::itemInfo(uint16_t action, uint16_t result, const std::vector<Item>& items) {
    return itemInfo(action, result, items, ItemHead{});
}

PeerFrames::Bytes PeerFrames::itemInfo(uint16_t action, uint16_t result, const std::vector<Item>& items,
                                       const ItemHead& head) {
    FrameWriter frame(ITEM_INFO);
    frame.u16(action).u16(result);
    if (result != 0) return frame.bytes();
    game::ItemInfoReceiveVo vo;
    vo.nUserID = head.userId;
    vo.i64ItemID = game::UInt64::fromValue(head.itemId);
    vo.nItemType = head.itemType;
    vo.nCount = head.count;
    vo.nParam1 = head.param1;
    vo.nParam2 = head.param2;
    vo.nConfigCount = head.configCount;
    for (const auto& i : items) {
        game::ItemVo& item = vo.vos.emplace_back();
        item.id = game::UInt64::fromValue(i.id);
        item.itemType = i.itemType;
        item.amount = i.amount;
        item.liftTime = i.liftTime;
        item.nData1 = i.data1;
        item.nData2 = i.data2;
    }
    return frame.raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

PeerFrames::Bytes PeerFrames::serverTime(uint64_t millis) {
    return FrameWriter(SYSTEM).u16(1).u16(0).u64(millis).bytes();
}

PeerFrames::Bytes PeerFrames::systemReply(uint16_t action, uint16_t result) {
    return FrameWriter(SYSTEM).u16(action).u16(result).bytes();
}

PeerFrames::Bytes PeerFrames::userAttrs(const std::vector<std::pair<uint32_t, uint32_t>>& entries) {
    FrameWriter frame(USER_ATTR);
    frame.u16(0).u16(static_cast<uint32_t>(entries.size()));
    for (const auto& [index, value] : entries) frame.u32(index).u32(value);
    return frame.bytes();
}

PeerFrames::Bytes PeerFrames::resources(uint32_t action, const std::vector<Amount>& amounts) {
    FrameWriter frame(RESOURCES);
    frame.u32(action).u32(0).u32(static_cast<uint32_t>(amounts.size()));
    for (const auto& a : amounts) frame.u32(a.type).u32(a.value).u32(a.time);
    return frame.bytes();
}

PeerFrames::Bytes PeerFrames::userAttrExt(uint16_t action, uint16_t result,
                                          const std::vector<uint64_t>& values,
                                          std::optional<uint32_t> count) {
    FrameWriter frame(USER_ATTR_EXT);
    frame.u16(action).u16(result);
    if (result != 0) return frame.bytes();
    frame.u32(count.value_or(static_cast<uint32_t>(values.size())));
    for (uint64_t v : values) frame.u64(v);
    return frame.bytes();
}

PeerFrames::Bytes PeerFrames::userTmpData(uint16_t action, uint16_t result, uint32_t id, uint32_t endFlag,
                                          const std::vector<int32_t>& values) {
    game::UserTmpDataReceiveVo vo;
    vo.sAction = action;
    vo.sResult = result;
    vo.nTmpDataID = static_cast<int32_t>(id);
    vo.nEndFlag = static_cast<int32_t>(endFlag);
    vo.arrData = values;
    return FrameWriter(USER_TMP_DATA).raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

PeerFrames::Bytes PeerFrames::smallAction(uint16_t action, uint16_t result,
                                          const std::vector<uint32_t>& params) {
    FrameWriter frame(SMALL_ACTION);
    frame.u16(action).u16(result);
    if (result != 0) return frame.bytes();
    game::SmallActionReceiveVo vo;
    vo.nParam = params;
    return frame.raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

PeerFrames::Bytes PeerFrames::itemEffects(uint16_t action, uint16_t result, uint32_t userId,
                                          const std::vector<Effect>& effects) {
    FrameWriter frame(ITEM_EFFECT);
    frame.u16(action).u16(result);
    if (result != 0) return frame.bytes();
    game::ItemAddEffectReceiveVo vo;
    vo.idUser = userId;
    for (const auto& e : effects) vo.stItem.push_back({e.itemType, e.data1, e.data2, e.startTime, e.endTime});
    return frame.raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

PeerFrames::Bytes PeerFrames::openServiceScript(uint16_t result, uint16_t data, uint32_t id,
                                                const std::array<uint32_t, 5>& params) {
    FrameWriter frame(OPEN_SERVICE_SCRIPT);
    frame.u16(result);
    if (result != 0) return frame.bytes();
    frame.u16(data).u32(id);
    for (uint32_t p : params) frame.u32(p);
    return frame.bytes();
}

PeerFrames::Bytes PeerFrames::gameHint(int16_t type, std::string_view text, int16_t param, int32_t nParam,
                                       uint64_t i64Param) {
    FrameWriter frame(GAME_HINT);
    frame.i16(type).i16(param).u32(static_cast<uint32_t>(nParam)).u64(i64Param);
    frame.raw(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    return frame.bytes();
}

}  // namespace testpeer
