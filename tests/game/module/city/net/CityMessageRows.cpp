// The city feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <memory>
#include <typeinfo>
#include <vector>

#include "game/module/city/net/ChestCDInfo.h"
#include "game/module/city/net/CityBuildInfo.h"
#include "game/module/city/net/GameTips.h"
#include "game/module/city/net/Liveness.h"
#include "game/module/city/net/ResourceCollect.h"
#include "game/module/city/net/TimeQueue.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

// Builds the rows for server replies. A row gives the protocol number, a record name, the reply's
// bytes, a list of byte offsets and, in some rows, a function that builds the same reply from its
// value object. Both forms describe the same values, so a field changed in one has to change in
// the other.
std::vector<ReaderRow> readers() {
    // After the 12 lead-in bytes and the count of 1 comes a record of 60 bytes: the ids 77 and 5
    // at 8 bytes each, then eleven words. These are type, sub-type, player, start and end, two
    // zero words, and data 1 to 4 as 4, 0, 0, 2. Five rows below share the bytes and differ only
    // in the action.
    const Bytes queueRecord = WireBytes()
                                  .zeros(12)
                                  .u32(1)
                                  .u64(77, 0)
                                  .u64(5, 0)
                                  .u32(1)
                                  .u32(12)
                                  .u32(1)
                                  .u32(1000)
                                  .u32(1600)
                                  .u32(0)
                                  .u32(0)
                                  .u32(4)
                                  .u32(0)
                                  .u32(0)
                                  .u32(2);
    // The same building from the table of the building pages.
    const auto buildingWritten = [](uint16_t action, uint16_t result, game::BuildDataVo build) {
        // Captures by value, because the returned function runs after the outer call's parameters
        // are gone. The initialisers of BuildDataVo do not follow the wire: {5, 4, 3, 2, 2} goes
        // out as id 5, word 4, half 2, half 3, word 2, so the third and fourth change places.
        return [=] {
            game::CityBuildInfoReceiveVo vo;
            vo.buildings.push_back(build);
            // The 24 lead-in bytes and the count of 1 are not set here; they have to come from the
            // writer.
            return join(header(action, result), game::FieldsWrite::bytesOf(vo));
        };
    };
    // The same job from the table of the job lists.
    const auto queueWritten = [](uint16_t action) {
        return [action] {
            game::TimeQueueReceiveVo vo;
            game::TimeQueueRecord& record = vo.queues.emplace_back();
            record.job.id = game::UInt64(77, 0);
            record.job.targetId = game::UInt64(5, 0);
            record.job.type = 1;
            record.job.subType = 12;
            record.job.playerId = 1;
            record.job.startTime = 1000;
            record.job.endTime = 1600;
            // Data 2 and 3 stay unset, so 4 and 2 must come out with two zero words between them.
            record.job.data1 = 4;
            record.job.data4 = 2;
            return join(header(action), game::FieldsWrite::bytesOf(vo));
        };
    };
    // In the RESOURCE_COLLECT rows, 4 + 16 is the offset at which the optional reports begin: the
    // 4-byte header, then 4 + 8 + 4 bytes of type, id and parameter. A body ending there is still
    // complete, because the reports are read only when bytes remain.
    return {
        {P::GAME_TIPS,
         "GameTipsReceive",
         join(header(1), WireBytes().u32(1).u16(12).u16(1)),
         {},
         [] {
             game::GameTipsReceiveVo vo;
             vo.stTips = {std::make_shared<game::GameTipsVo>(game::GameTipsVo{12, 1})};
             return join(header(1), game::FieldsWrite::bytesOf(vo));
         }},
        {P::RESOURCE_COLLECT,
         "ResourceCollectReceive",
         join(header(1), WireBytes().u32(20).u64(5, 0).u32(0).u16(1).u16(1).u64(5, 0).u32(1).u32(2).u32(3)),
         {4 + 16}},
        // Changed buildings: the lead-in, the count and one 20-byte building record.
        {P::CITY_BUILD_INFO,
         "CityBuildInfoReceive",
         join(header(8), WireBytes().zeros(24).u32(1).u64(5, 0).u32(4).u16(2).u16(3).u32(2)),
         {},
         buildingWritten(8, 0, {game::UInt64(5, 0), 4, 3, 2, 2})},
        // A page of the city stream, likewise.
        {P::CITY_BUILD_INFO,
         "CityBuildInfoReceive",
         join(header(1, 14), WireBytes().zeros(24).u32(1).u64(6, 0).u32(17).u16(1).u16(30).u32(0)),
         {},
         buildingWritten(1, 14, {game::UInt64(6, 0), 17, 30, 1, 0})},
        // The demolished building's id.
        {P::CITY_BUILD_INFO, "CityBuildInfoReceive", join(header(4), WireBytes().u64(5, 0))},
        // Jobs added, changed, removed and helped: the lead-in, the count and one 60-byte job record.
        {P::TIME_QUEUE, "TimeQueueReceive", join(header(2), queueRecord), {}, queueWritten(2)},
        {P::TIME_QUEUE, "TimeQueueReceive", join(header(4), queueRecord), {}, queueWritten(4)},
        {P::TIME_QUEUE, "TimeQueueReceive", join(header(5), queueRecord), {}, queueWritten(5)},
        {P::TIME_QUEUE, "TimeQueueReceive", join(header(9), queueRecord), {}, queueWritten(9)},
        {P::TIME_QUEUE, "TimeQueueReceive", join(header(1), queueRecord), {}, queueWritten(1)},
        {P::LIVENESS,
         "LivenessReceive",
         join(header(1), WireBytes().u32(40).u32(1).u32(0).u32(0).u16(0).u16(1).u32(2).u32(3).u32(0)),
         {},
         [] {
             game::LivenessReceiveVo vo;
             // Between the state and the count of 1 the bytes hold two zero words and a zero half,
             // which the unset fields of vo must supply.
             vo.nCurLiveness = 40;
             vo.nState = 1;
             vo.stMsg = {std::make_shared<game::LivenessVo>(game::LivenessVo{2, 3, 0})};
             return join(header(1), game::FieldsWrite::bytesOf(vo));
         }},
        {P::CD_CHEST,
         "ChestCDInfoReceive",
         join(header(3), WireBytes().u32(100).u32(200).u32(9).u16(4).u16(1).u32(700027).u32(5).u32(6).u32(2)),
         {},
         [] {
             game::ChestCDInfoReceiveVo vo;
             vo.nStartTime = 100;
             vo.nEndTime = 200;
             vo.nData = 9;
             vo.sData = 4;
             vo.stChest = {std::make_shared<game::ChestCDDataVo>(game::ChestCDDataVo{700027, 5, 6, 2})};
             return join(header(3), game::FieldsWrite::bytesOf(vo));
         }},
        // A collection and two reports, every number and half told apart.
        {P::RESOURCE_COLLECT,
         "ResourceCollectReceive",
         join(header(2), WireBytes()
                             .u32(18)
                             .u64(5, 6)
                             .u32(250)
                             .u16(1)
                             .u16(2)
                             .u64(5, 6)
                             .u32(10)
                             .u32(11)
                             .u32(12)
                             .u64(7, 8)
                             .u32(20)
                             .u32(21)
                             .u32(22)),
         {4 + 16},
         [] {
             // The fixed part and the reports are written in two steps: vo.reports stays empty and
             // the report block is joined on behind. After the header that makes 16 + 4 + 2 * 20 =
             // 60 bytes.
             game::ResourceCollectReceiveVo vo;
             vo.nBuildType = 18;
             vo.i64BuildID = game::UInt64(5, 6);
             vo.nParam = 250;
             game::ResourceCollectReceiveVo::Reports reports;
             reports.sEndFlag = 1;
             reports.stMsg = {{game::UInt64(5, 6), 10, 11, 12}, {game::UInt64(7, 8), 20, 21, 22}};
             return join(replyOf(2, 0, vo), game::FieldsWrite::bytesOf(reports));
         }},
    };
}

// Builds the rows for requests. Each pairs a value object, filled by the lambda given to make,
// with the bytes expected for it, which start with the action and a zero half. Fields a lambda
// leaves alone keep their defaults.
std::vector<WriterRow> writers() {
    return {
        // The upgrade of building 0x102 to level 5: a 44-byte frame.
        {P::CITY_BUILD_INFO, "CityBuildInfoSend", typeid(game::CityBuildInfoSend),
         make<game::CityBuildInfoSendVo>([](auto& vo) {
             // The listed bytes come to 2 + 2 + 8 + 8 + 4 + 4 + 4 = 32. The level starts 20 bytes
             // in, after the action, a zero half, the id and an empty second id.
             vo.action = 3;
             vo.id = game::UInt64(0x102, 0);
             vo.level = 5;
         }),
         WireBytes().u16(3).u16(0).u64(0x102, 0).u64(0, 0).u32(5).u32(0).u32(0)},
        // A farm on slot 30: the type and the slot in the low words, then 1.
        {P::CITY_BUILD_INFO, "CityBuildInfoSend", typeid(game::CityBuildInfoSend),
         make<game::CityBuildInfoSendVo>([](auto& vo) {
             vo.action = 2;
             vo.buildType = 17;
             vo.index = 30;
             vo.level = 9;  // not the build's to send
         }),
         WireBytes().u16(2).u16(0).u64(17, 0).u64(30, 0).u32(1).u32(0).u32(0)},
        // A demolition at once, with the item words.
        {P::CITY_BUILD_INFO, "CityBuildInfoSend", typeid(game::CityBuildInfoSend),
         make<game::CityBuildInfoSendVo>([](auto& vo) {
             vo.action = 9;
             // The high half of 1 shows whether the whole id is sent. The item type takes the
             // second 64-bit place, and the item count takes the word that holds the level in an
             // upgrade.
             vo.id = game::UInt64(7, 1);
             vo.itemType = 8;
             vo.itemNum = 2;
         }),
         WireBytes().u16(9).u16(0).u64(7, 1).u64(8, 0).u32(2).u32(0).u32(0)},
        // An action without parameters: the header and two zero words.
        {P::CITY_BUILD_INFO, "CityBuildInfoSend", typeid(game::CityBuildInfoSend),
         make<game::CityBuildInfoSendVo>([](auto& vo) {
             vo.action = 5;
             // Set although this action does not send it: the 12 expected bytes have no room for
             // an id.
             vo.id = game::UInt64(7, 1);
         }),
         WireBytes().u16(5).u16(0).u32(0).u32(0)},
        // A speed-up with an item: one job record holding the id and, as data 1 to 3, the kind and the item.
        {P::TIME_QUEUE, "TimeQueueSend", typeid(game::TimeQueueSend),
         make<game::TimeQueueSendVo>([](auto& vo) {
             vo.action = 3;
             // The request uses the job record of the replies: 8 + 8 + 28 + 16 = 60 bytes behind
             // the lead-in and the count. The 28 zero bytes are the seven words from the type up
             // to data 1.
             vo.queueId = game::UInt64(0x55, 2);
             vo.speedupType = 2;
             vo.itemType = 400001;
             vo.itemValue = 5;
         }),
         WireBytes()
             .u16(3)
             .u16(0)
             .zeros(12)
             .u32(1)
             .u64(0x55, 2)
             .u64(0, 0)
             .zeros(7 * 4)
             .u32(2)
             .u32(400001)
             .u32(5)
             .u32(0)},
        // Without a job id: a zero id.
        {P::TIME_QUEUE, "TimeQueueSend", typeid(game::TimeQueueSend),
         make<game::TimeQueueSendVo>([](auto& vo) { vo.action = 6; }),
         WireBytes().u16(6).u16(0).zeros(12).u32(1).zeros(60)},
        // The claim of point reward 3.
        {P::LIVENESS, "LivenessSend", typeid(game::LivenessSend), make<game::LivenessSendVo>([](auto& vo) {
             // The request has the shape of the reply with an empty list: the index takes the
             // third word, and the last half is a count of 0.
             vo.sAction = 2;
             vo.index = 3;
         }),
         WireBytes().u16(2).u16(0).u32(0).u32(0).u32(3).u32(0).u16(0).u16(0)},
        {P::GAME_TIPS, "GameTipsSend", typeid(game::GameTipsSend),
         make<game::GameTipsSendVo>([](auto& vo) { vo.sAction = 1; }), WireBytes().u16(1).u16(0).u32(0)},
        // Collecting activity chest 12.
        {P::CD_CHEST, "ChestCDInfoSend", typeid(game::ChestCDInfoSend),
         make<game::ChestCDInfoSendVo>([](auto& vo) {
             vo.sAction = 6;
             vo.nData = 12;
         }),
         WireBytes().u16(6).u16(0).zeros(8).u32(12).zeros(8)},
        {P::RESOURCE_COLLECT, "ResourceCollectSend", typeid(game::ResourceCollectSend),
         make<game::ResourceCollectSendVo>([](auto& vo) {
             vo.sAction = 2;
             vo.i64BuildID = game::UInt64(0x55, 2);
         }),
         WireBytes().u16(2).u16(0).u32(0).u64(0x55, 2).u32(0)},
    };
}

// Constructing this object at program start hands both functions over. They are local to this
// namespace and reached through it alone, so removing it as unused would take all the rows above
// out of the tests.
const MessageRows rows("city", readers, writers);

}  // namespace
}  // namespace nettest
