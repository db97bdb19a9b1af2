/*
 * Builds the payloads of the frames the test peer sends, one static method per frame kind. Most
 * methods copy their arguments into a game ReceiveVo, let FieldsWrite serialise it from the game's
 * own field table, and append those bytes to a FrameWriter opened with the protocol id. Words that
 * are not part of the table, such as a leading action and result, are written by hand before it,
 * and open-ended tails after it. Nothing is kept between calls, so frames can be built in any
 * order.
 */
#include "peer/PeerFrames.h"

#include "game/core/playerstate/CityFullInfo.h"
#include "game/core/playerstate/CityResourceInfo.h"
#include "game/core/playerstate/Hint.h"
#include "game/core/playerstate/ItemAddEffect.h"
#include "game/core/playerstate/OpenServiceScript.h"
#include "game/core/playerstate/SmallAction.h"
#include "game/core/playerstate/UserAttrInfo.h"
#include "game/core/playerstate/UserTmpData.h"
#include "game/core/session/CityTempInfo.h"
#include "game/core/session/KickReason.h"
#include "game/core/session/LoginEntranceServer.h"
#include "game/core/session/SystemInitCompleteReceive.h"
#include "game/module/city/net/CityBuildInfo.h"
#include "game/module/city/net/TimeQueue.h"
#include "game/module/item/net/ItemInfo.h"
#include "game/net/core/FieldsWrite.h"
#include "peer/Wire.h"

namespace testpeer {

// The table bytes follow the protocol id directly; unlike most 5xxx frames there is no action or
// result word in front.
PeerFrames::Bytes PeerFrames::entranceReply(uint32_t line, std::string_view gameHost, uint32_t gamePort) {
    game::LoginEntranceServerReceiveVo vo;
    vo.line = line;
    vo.host = gameHost;
    vo.port = gamePort;
    return FrameWriter(ENTRANCE).raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

// The caller picks the protocol because LOGIN_KICK and KICK share this layout. The order of the
// assignments below has no effect on the bytes, since the table decides the field order.
PeerFrames::Bytes PeerFrames::kick(uint16_t protocol, uint32_t code, uint32_t port, std::string_view address,
                                   uint32_t time) {
    game::KickReasonReceiveVo vo;
    vo.code = code;
    vo.time = time;
    vo.port = port;
    vo.host = address;
    return FrameWriter(protocol).raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

PeerFrames::Bytes PeerFrames::cityList(const PeerAccount& account) {
    game::CityTempInfoReceiveVo vo;
    vo.playerId = account.playerId;
    for (const auto& city : account.cities) {
        // The reference stays valid only until the next emplace_back, so each summary is filled
        // completely before the loop moves on.
        game::CityDataCopyVo& summary = vo.cities.emplace_back();
        summary.cityId = city.cityId;
        summary.cityName = city.cityName;
        summary.heroId = city.heroId;
        summary.heroName = city.heroName;
        summary.mainBuildLevel = city.mainBuildLevel;
        summary.heroLevel = city.heroLevel;
        summary.cash = city.cash;
        summary.coins = city.coins;
        summary.stone = city.stone;
        summary.wood = city.wood;
        summary.mineral = city.mineral;
        summary.food = city.food;
        summary.vipExp = city.vipExp;
        summary.vipEndTime = city.vipEndTime;
        summary.loyalty = city.loyalty;
        // 64-bit values go through UInt64::fromValue because the game's structures hold them in
        // that type rather than as a plain uint64_t.
        summary.score = game::UInt64::fromValue(city.score);
    }
    return FrameWriter(CITY_LIST).raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

PeerFrames::Bytes PeerFrames::cityFullInfo(const PeerAccount& account, const PeerCity& city) {
    game::CityFullInfoReceiveVo vo;
    vo.cityId = city.cityId;
    vo.playerId = account.playerId;
    vo.serverGroup = city.serverGroup;
    // Fixed for every city: PeerCity supplies the server group, but the line is not configurable
    // here.
    vo.serverLine = 1;
    vo.posX = city.posX;
    vo.posY = city.posY;
    vo.cityName = city.cityName;
    vo.allianceId = city.allianceId;
    vo.allianceInitials = city.allianceInitials;
    vo.allianceName = city.allianceName;
    vo.userTitle = city.userTitle;
    FrameWriter frame(CITY_FULL_INFO);
    frame.raw(game::FieldsWrite::bytesOf(vo));
    // The optional tail, which the table leaves to the reader.
    if (city.signature) frame.fixedStr(*city.signature, game::CityFullInfoReceiveVo::SIGNATURE_SIZE);
    // The group sits behind the fixed-size signature, so it can be written only when a signature
    // was. A city with homeServerGroup set but no signature sends neither; to send the group
    // alone, a test has to give an empty signature.
    if (city.signature && city.homeServerGroup) frame.u16(*city.homeServerGroup);
    return frame.bytes();
}

namespace {

// A 5081 page from the table of CityBuildInfoReceiveVo: zero lead-in words and the buildings.
PeerFrames::Bytes buildings(uint16_t action, uint16_t result, const std::vector<PeerBuilding>& list) {
    // The lead-in words of the table are left at their defaults; only the records are filled in.
    // An empty list is allowed and yields a page without buildings.
    game::CityBuildInfoReceiveVo vo;
    for (const auto& b : list) {
        game::BuildDataVo& build = vo.buildings.emplace_back();
        build.id = game::UInt64::fromValue(b.id);
        build.type = b.type;
        build.level = b.level;
        build.index = b.index;
        build.status = b.status;
    }
    // Action and result are hand-written in front of the table bytes, so they must come first and
    // in this order. They are what sets a stream page (1, 14) apart from an update (8, 0).
    return FrameWriter(PeerFrames::CITY_BUILD_INFO)
        .u16(action)
        .u16(result)
        .raw(game::FieldsWrite::bytesOf(vo))
        .bytes();
}

}  // namespace

// A city stream is any number of these pages closed by buildingEnd(). Splitting the buildings into
// pages is up to the caller; nothing here limits the list's length.
PeerFrames::Bytes PeerFrames::buildingPage(const std::vector<PeerBuilding>& list) {
    return buildings(1, BUILD_PAGE, list);
}

// Carries only the two words: the table is left out altogether, not written with zero buildings.
PeerFrames::Bytes PeerFrames::buildingEnd() {
    return FrameWriter(CITY_BUILD_INFO).u16(1).u16(BUILD_END).bytes();
}

PeerFrames::Bytes PeerFrames::buildingUpdate(const std::vector<PeerBuilding>& list) {
    return buildings(8, 0, list);
}

// The id is written by hand as one 64-bit value, so the content is two 16-bit words and eight
// bytes, with no building table.
PeerFrames::Bytes PeerFrames::buildingDestroyed(uint64_t id) {
    return FrameWriter(CITY_BUILD_INFO).u16(4).u16(0).u64(id).bytes();
}

PeerFrames::Bytes PeerFrames::cityBuildReply(uint16_t action, uint16_t result) {
    return FrameWriter(CITY_BUILD_INFO).u16(action).u16(result).bytes();
}

PeerFrames::Bytes PeerFrames::timeQueueReply(uint16_t action, uint16_t result) {
    return FrameWriter(TIME_QUEUE).u16(action).u16(result).bytes();
}

// The result is fixed at 0; a refusal is built with timeQueueReply(), which writes no job table.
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
        // The field is signed while Queue holds an unsigned number. The cast keeps the 32 bits, so
        // values up to 2147483647 are unchanged and larger ones read as negative in the structure.
        job.endTime = static_cast<int32_t>(q.endTime);
        job.speedUpTime = static_cast<int32_t>(q.speedUpTime);
        // The help flag belongs to the record around the job, not to the job itself, which is why
        // it is set on a different object from its neighbours.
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
    // A non-zero result ends the frame after two words. Items and head passed along with it are
    // ignored, so a test cannot send a failure that still carries a body through this method.
    if (result != 0) return frame.bytes();
    game::ItemInfoReceiveVo vo;
    vo.nUserID = head.userId;
    vo.i64ItemID = game::UInt64::fromValue(head.itemId);
    vo.nItemType = head.itemType;
    // Taken as given and not derived from the list: three items with a default head still send
    // nCount 0. A test that needs the two to agree has to set head.count itself.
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

// Action 1 with result 0 is followed by the time; systemReply(1, 0) would send the same two words
// without it.
PeerFrames::Bytes PeerFrames::serverTime(uint64_t millis) {
    game::SystemInitCompleteReceiveVo vo;
    vo.i64ServerTime = game::UInt64::fromValue(millis);
    return FrameWriter(SYSTEM).u16(1).u16(0).raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

PeerFrames::Bytes PeerFrames::systemReply(uint16_t action, uint16_t result) {
    return FrameWriter(SYSTEM).u16(action).u16(result).bytes();
}

PeerFrames::Bytes PeerFrames::userAttrs(const std::vector<std::pair<uint32_t, uint32_t>>& entries) {
    game::UserAttrInfoReceiveVo vo;
    // Entries keep the caller's order, and a repeated attribute index is sent twice rather than
    // merged.
    for (const auto& [index, value] : entries) vo.entries.push_back({index, value});
    return FrameWriter(USER_ATTR).raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

PeerFrames::Bytes PeerFrames::resources(uint32_t action, const std::vector<Amount>& amounts) {
    game::CityResourceInfoReceiveVo vo;
    // The action is a 32-bit field inside the table here, so no separate u16 action or result is
    // written before it.
    vo.action = action;
    for (const auto& a : amounts) vo.entries.push_back({a.type, a.value, a.time});
    return FrameWriter(RESOURCES).raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

PeerFrames::Bytes PeerFrames::userAttrExt(uint16_t action, uint16_t result,
                                          const std::vector<uint64_t>& values,
                                          std::optional<uint32_t> count) {
    FrameWriter frame(USER_ATTR_EXT);
    frame.u16(action).u16(result);
    if (result != 0) return frame.bytes();
    // An explicit count is written even when it disagrees with the list, which lets a test script
    // a malformed frame: count 5 with two values sends the number 5 and then only 16 bytes of
    // values.
    frame.u32(count.value_or(static_cast<uint32_t>(values.size())));
    for (uint64_t v : values) frame.u64(v);
    return frame.bytes();
}

// Action and result are fields of the table in this frame, so there is no early return: the id,
// end flag and values are sent even with a non-zero result.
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
    // On failure the parameters are dropped and the frame ends after action and result.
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
    // The braces fill the structure by position, so this order must match the member order of the
    // game's effect type; all five are plain numbers and a swap would still compile.
    for (const auto& e : effects) vo.stItem.push_back({e.itemType, e.data1, e.data2, e.startTime, e.endTime});
    return frame.raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

PeerFrames::Bytes PeerFrames::openServiceScript(uint16_t result, uint16_t data, uint32_t id,
                                                const std::array<uint32_t, 5>& params) {
    FrameWriter frame(OPEN_SERVICE_SCRIPT);
    // This frame opens with the result alone; there is no action word, and a non-zero result is
    // its entire content.
    frame.u16(result);
    if (result != 0) return frame.bytes();
    game::OpenServiceScriptReceiveVo vo;
    vo.sData = data;
    vo.idAction = id;
    vo.nParam1 = params[0];
    vo.nParam2 = params[1];
    vo.nParam3 = params[2];
    vo.nParam4 = params[3];
    vo.nParam5 = params[4];
    return frame.raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

// The argument order puts the text early so that the parameters can default to zero, although on
// the wire the text comes last.
PeerFrames::Bytes PeerFrames::gameHint(int16_t type, std::string_view text, int16_t param, int32_t nParam,
                                       uint64_t i64Param) {
    game::HintReceiveVo vo;
    vo.sTextType = type;
    vo.sParam = param;
    vo.nParam = nParam;
    vo.i64Param = game::UInt64::fromValue(i64Param);
    FrameWriter frame(GAME_HINT);
    frame.raw(game::FieldsWrite::bytesOf(vo));
    // The text runs to the end of the frame, which the table leaves to the reader.
    frame.raw(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    return frame.bytes();
}

}  // namespace testpeer
