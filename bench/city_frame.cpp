// One frame of the home city on the software renderer at 1136 x 640, from
// the sample app's files: every one of the 54 slots built, with its badge,
// name plate, flags and level effects, a few constructions running; the
// building layer is sorted by depth, the clips advance and the stage is drawn.
// The goal is 8 ms a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "SampleScene.h"
#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"
#include "game/data/tables/ConfigAnalyse.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/EventType.h"
#include "game/module/map/city/view/CityMap.h"
#include "runtime/anim/Juggler.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/display/Stage.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/render/Renderer.h"

namespace {

constexpr uint32_t WIDTH = 1136, HEIGHT = 640;

// Every slot built: the fixed ones with their own types, plots with the
// buildings that may stand inside or outside the wall.
std::vector<game::BuildDataVo> fullCity() {
    using game::BuildType;
    const uint32_t inner[] = {BuildType::STUDY_SCHOOL, BuildType::BARRACKS,   BuildType::FORGE,
                              BuildType::STORAGE,      BuildType::MANOR,      BuildType::HOSPITAL,
                              BuildType::MARCKET,      BuildType::TRIED_CAMP, BuildType::WAR_HOUSE,
                              BuildType::EMBASSY,      BuildType::ALTAR,      BuildType::PRISON};
    const uint32_t outer[] = {BuildType::FARM, BuildType::WOOD_MILL, BuildType::STONE_MILL,
                              BuildType::MINE_MILL, BuildType::GOLD_MINE};
    std::vector<game::BuildDataVo> records;
    for (uint32_t index = 1; index <= 54; ++index) {
        game::BuildDataVo build;
        build.index = index;
        build.id = game::UInt64(1000 + index, 0);
        build.level = 1 + index % 10;
        build.type = index == 1    ? BuildType::FORTRESS
                     : index == 2  ? BuildType::CEMETERY
                     : index == 3  ? BuildType::WATCHTOWER
                     : index == 4  ? BuildType::TREASURY
                     : index == 54 ? BuildType::WALL
                     : index <= 28 ? inner[index % 12]
                                   : outer[index % 5];
        build.status = index % 9 == 0 ? 2 : 0;
        records.push_back(build);
    }
    return records;
}

void cityFrame(benchmark::State& state) {
    auto juggler = std::make_shared<rt::Juggler>();
    if (!bench::setUpSampleScene(state, juggler)) return;

    game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
    game::CityData::cityDataFull->buildData = fullCity();
    auto stage = std::make_shared<rt::Stage>(WIDTH, HEIGHT, 0x000000);
    auto city = std::make_shared<game::CityMap>(WIDTH, HEIGHT);
    stage->addChild(city);
    auto pump = [&] {
        for (int i = 0; i < 400; ++i) {
            for (const auto& store : {engine::Pools::isoAssetsManager, engine::Pools::movieClipManager})
                if (store->isLoading()) store->update();
            juggler->advanceTime(0.016);
            stage->advanceTime(0.016);
            if (city->laidOut() && !engine::Pools::movieClipManager->isLoading() && i > 50) break;
        }
    };
    pump();
    if (!city->laidOut()) {
        state.SkipWithError("the city did not lay out");
        return;
    }
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::SHOW_NAME, false, std::any(true));

    auto renderer = rt::Renderer::createOffscreen(int(WIDTH), int(HEIGHT));
    for (auto _ : state) {
        juggler->advanceTime(0.016);
        stage->advanceTime(0.016);
        renderer->renderStage(*stage);
        renderer->flush();
    }
    state.counters["drawCalls"] = double(renderer->drawCallCount());
    city->dispose();
    stage->dispose();
    // The stores go before the process's own statics do.
    engine::StageConstants::resetForTests();
    engine::Pools::resetForTests();
}

}  // namespace

BENCHMARK(cityFrame)->Unit(benchmark::kMillisecond);
