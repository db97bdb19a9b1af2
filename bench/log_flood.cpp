// A hostile server's flood of malformed and refused records of eight kinds,
// a record of each kind in turn, as the readers and stores hand them on:
// frames of unknown ids, frames too short for an id, frames cut inside their
// body, map objects off the grid, alliance members of a rank no alliance has,
// offers of a shop the client does not know, and members for a full chat
// room beside an open one. 1,000,000 records over ten seconds of the clock
// (a frame every 1/60 s, as the app loop runs them). Counters: the lines and
// bytes of log the flood writes, which must stay at a few lines a second per
// kind, and the time per record.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/datas/ChatData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/vo/GoodsVo.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/data/AllianceMemberListVo.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Log.h"
#include "runtime/codec/ByteArray.h"

namespace {

constexpr uint32_t RECORDS = 1000000;
constexpr int64_t SECONDS = 10;
constexpr uint32_t ROOM_FULL = 17, ROOM_OPEN = 18;

void receive(uint32_t protocol, const std::vector<uint8_t>& body, size_t idBytes = 2) {
    std::vector<uint8_t> frame = {uint8_t(protocol), uint8_t(protocol >> 8)};
    frame.resize(idBytes);
    frame.insert(frame.end(), body.begin(), body.end());
    rt::ByteArray bytes(frame, rt::Endian::Little);
    game::ReceiveActionManger::getInstance().receiveMsg(bytes);
}

void roomMember(uint32_t id, uint32_t room) {
    auto vo = std::make_shared<game::ChatRoomOperateVo>();
    vo->idMember = id;
    game::ChatData::getInstance().updateRoomPlayer(vo, room);
}

// The n-th record of each kind.
const std::vector<std::function<void(uint32_t n)>>& kinds() {
    static const std::vector<std::function<void(uint32_t)>> all = {
        [](uint32_t n) {
            receive(6000 + n % 1000, {1, 2, 3, 4});
        },
        [](uint32_t) { receive(0x35, {}, 1); },
        [](uint32_t) { receive(game::Protocol::GAME_TIPS, {1}); },
        [](uint32_t n) {
            auto vo = std::make_shared<game::MapBuildReceiveVo>();
            vo->i64MapDataID = game::UInt64(n, 3);
            vo->sPosX = game::MapInfoData::GRID_COLUMNS + n % 100;
            game::MapInfoData::getInstnace().add(vo);
        },
        [](uint32_t n) {
            auto vo = std::make_shared<game::AllianceMemberListVo>();
            vo->idUser = n;
            vo->nRank = 9;
            game::AllianceMemberListData::getInstance().update(vo);
        },
        [](uint32_t n) {
            game::GoodsVo vo;
            vo.index = std::to_string(n);
            vo.sShopType = 77;
            game::ShopInfoData::getInstance().addGoodsVo(vo);
        },
        [](uint32_t n) { roomMember(100000 + n, ROOM_FULL); },
        [](uint32_t n) { roomMember(100000 + n, ROOM_OPEN); },
    };
    return all;
}

void BM_LogFlood(benchmark::State& state) {
    rt::setConsoleLogging(false);
    size_t lines = 0, bytes = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rt::Clock::resetForTests();
        game::ChatData::getInstance().dataDispose();
        for (uint32_t n = 0; n < game::ChatData::MAX_ROOM_MEMBERS; ++n) roomMember(n, ROOM_FULL);
        rt::LogCapture log;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const uint32_t perFrame = RECORDS / uint32_t(SECONDS * 60);
        uint32_t n = 0;
        for (int64_t frame = 0; n < RECORDS; ++frame) {
            for (uint32_t i = 0; i < perFrame && n < RECORDS; ++i, ++n) kinds()[n % kinds().size()](n / 8);
            rt::Clock::advanceMs(frame % 3 == 2 ? 16 : 17);
            rt::flushFoldedLines();
        }
        rt::flushAllFoldedLines();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        lines = log.lines().size();
        bytes = 0;
        for (const std::string& line : log.lines()) bytes += line.size() + 1;
        state.ResumeTiming();
    }
    state.counters["lines"] = double(lines);
    state.counters["bytes"] = double(bytes);
    state.counters["ns_per_record"] = seconds * 1e9 / double(RECORDS) / double(state.iterations());
}

}  // namespace

BENCHMARK(BM_LogFlood)->Unit(benchmark::kMillisecond)->Iterations(1);
