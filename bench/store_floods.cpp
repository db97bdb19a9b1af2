// A hostile server's flood into the stores it fills: 100,000 new records of
// one kind in a row (tasks, bag stacks, chat room members, alliance
// applications), as their readers hand them on. Each store keeps what its
// limit allows and refuses the rest; the cost of a record must not grow with
// the store. Beside each: 100,000 records refiling the ones held (the hash
// look-up of a replacement), and the anchor, the same records pushed into a
// plain vector. Counters: records held after the flood, the time per record
// offered, and the heap the run's records hold once it is over (MiB).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../tests/game/data/datas/FloodRecords.h"
#include "engine/core/Pools.h"
#include "game/configs/database/vo/taskVo.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/ChatData.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/module/alliance/data/AllianceRequestListData.h"
#include "game/module/task/data/CustomTaskDate.h"
#include "runtime/app/Log.h"

namespace {

constexpr uint32_t RECORDS = 100000;
using floodrecords::DAILY_ROW;

using game::UInt64;

std::shared_ptr<game::ChatRoomOperateVo> roomMember(uint32_t i) {
    auto vo = std::make_shared<game::ChatRoomOperateVo>();
    vo->idMember = i;
    return vo;
}

struct Kind {
    std::function<void()> reset;
    std::function<void(uint32_t)> offer;  // the i-th record, to its store
    std::function<size_t()> held;
    std::function<void(std::vector<std::string>&, uint32_t)> anchor;  // the same record, to a vector
};

const Kind& kind(int index) {
    static const Kind kinds[] = {
        {[] {
             game::CustomTaskDate::resetForTests();
             game::CustomTaskDate::Stance().taskData.emplace();
         },
         [](uint32_t i) { game::CustomTaskDate::Stance().updateTaskData(floodrecords::dailyTask(i)); },
         [] { return game::CustomTaskDate::Stance().taskList(game::CustomTaskDate::TYPE_DAY).size(); },
         [](std::vector<std::string>& out, uint32_t i) {
             out.push_back(floodrecords::dailyTask(i).idTask.toString());
         }},
        {[] { game::ItemInfoData::resetForTests(); },
         [](uint32_t i) { game::ItemInfoData::getInstance().addItemVo(floodrecords::stack(i)); },
         [] { return game::ItemInfoData::getInstance().ids().size(); },
         [](std::vector<std::string>& out, uint32_t i) {
             out.push_back(floodrecords::stack(i).id.toString());
         }},
        {[] { game::ChatData::resetForTests(); },
         [](uint32_t i) { game::ChatData::getInstance().updateRoomPlayer(roomMember(i), 17); },
         [] { return game::ChatData::getInstance().getRoomPlayerList(17).size(); },
         [](std::vector<std::string>& out, uint32_t i) {
             out.push_back(std::to_string(roomMember(i)->idMember));
         }},
        {[] { game::AllianceRequestListData::resetForTests(); },
         [](uint32_t i) {
             game::AllianceRequestListData::getInstance().update(floodrecords::application(i));
         },
         [] { return game::AllianceRequestListData::getInstance().list().size(); },
         [](std::vector<std::string>& out, uint32_t i) {
             out.push_back(std::to_string(floodrecords::application(i)->idUser));
         }},
    };
    return kinds[index];
}

// range(0): 0 tasks, 1 bag stacks, 2 room members, 3 applications;
// range(1): 0 the flood of new records, 1 refiling the held ones, 2 the anchor.
void BM_StoreFlood(benchmark::State& state) {
    rt::setConsoleLogging(false);
    auto data = std::make_shared<game::MyStaticData>();
    game::taskVo daily;
    daily.id = int32_t(DAILY_ROW);
    daily.type = int32_t(game::CustomTaskDate::TYPE_DAY);
    data->task.add(DAILY_ROW, daily);
    engine::Pools::staticData = data;

    const Kind& k = kind(int(state.range(0)));
    const int mode = int(state.range(1));
    double seconds = 0;
    size_t held = 0;
    double heldMiB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        k.reset();
        std::vector<std::string> plain;
        if (mode == 1)
            for (uint32_t i = 0; i < RECORDS; ++i) k.offer(i);
        const size_t before = k.held();
        const size_t heapBefore = mallinfo2().uordblks;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if (mode == 2) {
            for (uint32_t i = 0; i < RECORDS; ++i) k.anchor(plain, i);
        } else {
            // Refiling walks the held records over and over.
            for (uint32_t i = 0; i < RECORDS; ++i) k.offer(mode == 1 ? uint32_t(i % before) : i);
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        held = mode == 2 ? plain.size() : k.held();
        heldMiB = (double(mallinfo2().uordblks) - double(heapBefore)) / (1024 * 1024);
        benchmark::DoNotOptimize(plain.data());
        state.ResumeTiming();
    }
    state.counters["held"] = double(held);
    state.counters["ns_per_record"] = seconds / double(state.iterations()) / RECORDS * 1e9;
    state.counters["heap_MiB"] = heldMiB;
    k.reset();
    engine::Pools::resetForTests();
    rt::setConsoleLogging(true);
}

}  // namespace

BENCHMARK(BM_StoreFlood)
    ->ArgNames({"tasks_bag_room_applicants", "flood_refile_anchor"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);
