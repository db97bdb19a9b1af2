// The country map's object store under a server that removes many objects at
// once: 40,000 removals (each marks its object and queues its deletion), and
// the frame 15 s later that deletes them all, each against the budget of one
// frame at 60 frames a second (16.7 ms), with the immediate deletions beside.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/configs/StageConstants.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Clock.h"

namespace {

constexpr uint32_t OBJECTS = 40000;
constexpr double FRAME_SECONDS = 1.0 / 60;

using game::MapInfoData;

void fill(MapInfoData& store) {
    for (uint32_t i = 0; i < OBJECTS; ++i) {
        auto vo = std::make_shared<game::MapBuildReceiveVo>();
        vo->i64MapDataID = game::UInt64(i, 7);
        vo->sPosX = i % MapInfoData::GRID_COLUMNS;
        vo->sPosY = i / MapInfoData::GRID_COLUMNS;
        store.add(vo);
    }
}

// `what` 0: the removals as the removal message makes them; 1: the frame that deletes them once due;
// 2: deletions at once.
void BM_RemoveObjects(benchmark::State& state) {
    const int what = int(state.range(0));
    auto juggler = std::make_shared<rt::Juggler>();
    engine::StageConstants::juggler = juggler;
    // The timed part's share of one frame, on average (1: all of it).
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MapInfoData::resetForTests();
        rt::Clock::resetForTests();
        MapInfoData& store = MapInfoData::getInstnace();
        fill(store);
        if (what == 1) {
            for (uint32_t i = 0; i < OBJECTS; ++i) store.remove(game::UInt64(i, 7));
            rt::Clock::advanceMs(MapInfoData::DISPSOESPLINE);
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if (what == 0) {
            for (uint32_t i = 0; i < OBJECTS; ++i) store.remove(game::UInt64(i, 7));
        } else if (what == 1) {
            juggler->advanceTime(FRAME_SECONDS);
        } else {
            for (uint32_t i = 0; i < OBJECTS; ++i) store.remove(game::UInt64(i, 7), true);
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        if (what == 1 && store.size() != 0) state.SkipWithError("the due objects were not deleted");
        state.ResumeTiming();
    }
    state.counters["of_a_frame"] = seconds / double(state.iterations()) / FRAME_SECONDS;
    MapInfoData::resetForTests();
    engine::StageConstants::resetForTests();
}

}  // namespace

BENCHMARK(BM_RemoveObjects)
    ->ArgName("removals_dueFrame_atOnce")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);
