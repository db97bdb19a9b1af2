// One frame of the country map on the software renderer at 1136 x 640, from
// the sample app's tile map and atlas, at zooms 0.8, 1 and 1.5: 1,000,
// 10,000 or 100,000 objects pushed into the store with their level and name
// overlays, and 300 marches between them. Around the camera the objects stand
// alike whatever the count (one cell in thirteen); the rest are spread evenly
// over the rest of the kingdom. The frame's cost should follow what is on the
// screen, not the count. Every layer updates, the
// sorted layers sort, the armies step and the stage is drawn. The goal is
// 16.7 ms a frame, with only what is on the screen realised and drawn: the
// counters tell how many object sprites and armies stand on the layers, how
// many draw calls went out, and the process's peak memory. Beside a zoomed
// frame, the same copies drawn unscaled tell what the scaling costs; frames
// of a pan, what objects coming into view and leaving it cost.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "Instructions.h"
#include "PeakMemory.h"
#include "SampleScene.h"
#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/isolib/IsoCamera.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/HeartBeat.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/march/MarchInfoData.h"
#include "game/data/tables/ConfigAnalyse.h"
#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/interfaces/ICountryBuild.h"
#include "game/module/map/country/interfaces/ICountryMarchAdd.h"
#include "game/module/map/country/net/MapBuild.h"
#include "game/module/map/country/view/CountryArmyLayer.h"
#include "game/module/map/country/view/CountryBuildLayer.h"
#include "game/module/map/country/view/CountryMap.h"
#include "game/module/noob/data/NoobData.h"
#include "runtime/anim/Juggler.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/display/Stage.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/render/Renderer.h"

namespace {

constexpr uint32_t WIDTH = 1136, HEIGHT = 640;
constexpr uint32_t KINGDOM = 1, COLUMNS = 180, ROWS = 720;
constexpr uint32_t MARCHES = 300;
constexpr uint32_t HOME_X = 90, HOME_Y = 360;
// A pan: the camera goes round a circle of that radius in map pixels in that
// many frames, well within the objects around home.
constexpr int PAN_FRAMES = 12;
constexpr double PAN_RADIUS = 640;

// Kinds of object in turn: resource tiles, monsters, cities.
// The cells objects stand in, the ones around the camera first.
std::vector<uint32_t> objectCells(uint32_t count) {
    constexpr int64_t NEAR_COLUMNS = 12, NEAR_ROWS = 48;
    std::vector<uint32_t> nearCells, farCells;
    for (uint32_t cell = 0; cell < COLUMNS * ROWS; ++cell) {
        const int64_t x = cell % COLUMNS, y = cell / COLUMNS;
        if (x == HOME_X && y == HOME_Y) continue;
        const bool near =
            std::abs(x - int64_t(HOME_X)) <= NEAR_COLUMNS && std::abs(y - int64_t(HOME_Y)) <= NEAR_ROWS;
        if (!near)
            farCells.push_back(cell);
        else if (cell % 13 == 5)
            nearCells.push_back(cell);
    }
    std::vector<uint32_t> cells = nearCells;
    const uint64_t far = count > nearCells.size() ? count - nearCells.size() : 0;
    for (uint64_t n = 0; n < far; ++n) cells.push_back(farCells[n * farCells.size() / far]);
    cells.resize(count);
    return cells;
}

std::shared_ptr<game::MapBuildReceiveVo> object(uint32_t n, uint32_t cell) {
    static const uint32_t models[] = {200101, 400101, 300100};
    static const uint32_t kinds[] = {1, 2, 3};
    auto build = std::make_shared<game::MapBuildReceiveVo>();
    build->sAction = 1;
    build->sServerGroup = KINGDOM;
    build->sPosX = cell % COLUMNS;
    build->sPosY = cell / COLUMNS;
    build->sObjType = kinds[n % 3];
    build->nModeType = models[n % 3];
    build->sLev = 1 + n % 10;
    build->sParam = KINGDOM;
    build->sUserName = n % 3 == 2 ? "City " + std::to_string(n) : "";
    build->i64MapDataID = game::UInt64::fromValue(100000 + n);
    return build;
}

// Marches of other players crossing the kingdom, a third near the camera.
std::shared_ptr<game::MapMarchDataReceiveVo> march(uint32_t n, uint32_t now) {
    auto vo = std::make_shared<game::MapMarchDataReceiveVo>();
    vo->sAction = 1;
    vo->sMarchType = 3;  // gathering: the sample draws other players' gatherers
    vo->cMarchState = 1;
    const bool near = n % 3 == 0;
    vo->sSourcePosX = near ? HOME_X - 6 + n % 12 : (n * 7) % COLUMNS;
    vo->sSourcePosY = near ? HOME_Y - 12 + n % 24 : (n * 37) % ROWS;
    vo->sTargetPosX = near ? HOME_X + 6 - n % 12 : (n * 11 + 40) % COLUMNS;
    vo->sTargetPosY = near ? HOME_Y + 12 - n % 24 : (n * 53 + 100) % ROWS;
    vo->nStartTime = now - 10;
    vo->nEndTime = now + 600;
    vo->nSpeed = 100;
    vo->nParam3 = 500;
    vo->i64OwnerID = game::UInt64::fromValue(5000000 + n);
    vo->nServerGroup = KINGDOM;
    vo->i64MarchID = game::UInt64::fromValue(7000000 + n);
    vo->sUserName = "March " + std::to_string(n);
    return vo;
}

void countryFrame(benchmark::State& state) {
    const double zoom = double(state.range(0)) / 100;
    const auto objects = uint32_t(state.range(1));
    const bool keptCopies = state.range(2) != 0;
    auto juggler = std::make_shared<rt::Juggler>();
    if (!bench::setUpSampleScene(state, juggler)) return;
    game::NoobData::index = game::NoobData::OVER;
    game::NoobData::outCmpl = true;
    game::CityData::player = std::make_shared<game::PlayerVo>();
    game::CityData::player->serverGroup = game::CityData::player->oldServerGroup = KINGDOM;
    game::CityData::player->sPosX = HOME_X;
    game::CityData::player->sPosY = HOME_Y;
    game::CountryData::getInstance().curServerGroup = KINGDOM;
    const uint32_t now = 1700000000;
    game::HeartBeat::getInstance().setSeverTime(int64_t(now) * 1000);

    auto stage = std::make_shared<rt::Stage>(WIDTH, HEIGHT, 0x000000);
    auto country = std::make_shared<game::CountryMap>(WIDTH, HEIGHT);
    stage->addChild(country);
    auto frame = [&] {
        for (const auto& store : {engine::Pools::isoAssetsManager, engine::Pools::movieClipManager})
            if (store->isLoading()) store->update();
        juggler->advanceTime(0.016);
        stage->advanceTime(0.016);
    };
    for (int i = 0; i < 400 && !country->laidOut(); ++i) frame();
    if (!country->laidOut()) {
        state.SkipWithError("the country map did not lay out");
        return;
    }
    // As the readers of the pushes do: the store first, then the map's observers.
    auto& observers = game::InterFaceManager::getInstance();
    const std::vector<uint32_t> cells = objectCells(objects);
    for (uint32_t n = 0; n < objects; ++n) {
        auto build = object(n, cells[n]);
        game::MapInfoData::getInstance().add(build);
        observers.update(&game::ICountryBuild::refreshBuild, *build);
    }
    for (uint32_t n = 0; n < MARCHES; ++n) {
        auto vo = march(n, now);
        game::MarchInfoData::getInstance().add(vo);
        observers.update(&game::ICountryMarchAdd::addMarch, *vo);
    }
    country->setScaleX(zoom);
    country->setScaleY(zoom);
    for (int i = 0; i < 120; ++i) frame();

    auto renderer = rt::Renderer::createOffscreen(int(WIDTH), int(HEIGHT));
    renderer->keepScaledCopies(keptCopies);
    auto draw = [&] {
        frame();
        renderer->renderStage(*stage);
        renderer->flush();
    };
    for (auto _ : state) draw();
    {
        // For bench/instructions.sh, which sets a count beside another in one run.
        const std::string name = "country frame " + std::to_string(objects);
        bench::InstructionPhase phase(name.c_str());
        for (int i = 0; i < 3; ++i) draw();
    }
    {
        // The anchor of a zoomed frame: the same copies drawn unscaled, onto a
        // target as much bigger (or smaller) as the zoom made them smaller, the
        // map at scale 1 and nothing culled anew.
        auto unscaled = rt::Renderer::createOffscreen(int(WIDTH / zoom), int(HEIGHT / zoom));
        frame();
        country->setScaleX(1);
        country->setScaleY(1);
        const std::string name = "country unscaled " + std::to_string(objects);
        bench::InstructionPhase phase(name.c_str());
        for (int i = 0; i < 3; ++i) {
            unscaled->renderStage(*stage);
            unscaled->flush();
        }
    }
    country->setScaleX(zoom);
    country->setScaleY(zoom);
    state.counters["drawCalls"] = double(renderer->drawCallCount());
    state.counters["objectSprites"] = double(country->buildLayer()->numChildren());
    state.counters["armies"] = double(country->armyLayer()->numChildren());
    state.counters["peakMiB"] = bench::peakMiB();
    {
        // Panning: the camera circles within the objects around it, alike
        // whatever the count, so that items enter and leave the view each frame.
        const double homeX = country->camera()->x(), homeY = country->camera()->y();
        const std::string name = "country pan " + std::to_string(objects);
        bench::InstructionPhase phase(name.c_str());
        for (int i = 0; i < PAN_FRAMES; ++i) {
            const double turn = 2 * std::numbers::pi * (i + 1) / PAN_FRAMES;
            country->setCameraPos(homeX + PAN_RADIUS * std::sin(turn),
                                  homeY + PAN_RADIUS * (1 - std::cos(turn)));
            draw();
        }
    }
    country->dispose();
    stage->dispose();
    game::MarchInfoData::getInstance().dataDispose();
    game::MapInfoData::getInstance().dataDispose();
    // The stores go before the process's own statics do.
    engine::StageConstants::resetForTests();
    engine::Pools::resetForTests();
}

}  // namespace

BENCHMARK(countryFrame)
    ->ArgsProduct({{80, 100, 150}, {1000, 10000, 100000}, {1}})
    ->ArgNames({"zoomPercent", "objects", "keptCopies"})
    ->Unit(benchmark::kMillisecond);
// Each zoomed copy scaled as it is drawn, as SDL's software renderer does by itself.
BENCHMARK(countryFrame)
    ->ArgsProduct({{80, 150}, {10000}, {0}})
    ->ArgNames({"zoomPercent", "objects", "keptCopies"})
    ->Unit(benchmark::kMillisecond);
