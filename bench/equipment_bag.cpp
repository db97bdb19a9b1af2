// The forge's equipment bag on the software renderer over the sample UI
// pack, from 100 pieces to the 5,000 the store keeps, in a bag a quarter
// larger (the cells past the pieces empty): a frame of the grid scrolled, a
// refresh after one piece's gems changed (the gem reply), and a refresh
// after the capacity changed (every cell listed again), each with its
// frame, and the process's peak of resident memory beside each. Each length
// runs in a process of its own for the memory (bench/instructions.sh), as a
// peak only grows; the instruction counts are marked per length.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>
#include <string>

#include "Instructions.h"
#include "SampleScene.h"
#include "game/data/CityData.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/data/vo/PlayerVo.h"
#include "game/data/vo/equip/EquipInfoVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/forge/interfaces/IForgeEquip.h"
#include "game/module/forge/interfaces/IHeroEquipGem.h"
#include "game/module/forge/logic/ForgeLogic.h"
#include "game/module/forge/view/detailView/page/equipBagPage/ForgeEquipBagDetailPage.h"

namespace {

double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

// The bag's "all" tab over `pieces` pieces of three kinds, every other one with a gem.
struct BagScreen : bench::SampleScreen {
    std::shared_ptr<game::ForgeEquipBagDetailPage> grid;
    int32_t capacity = 0;

    bool open(benchmark::State& state, uint32_t pieces) {
        if (!SampleScreen::open(state, false)) return false;
        auto& store = game::EquipInfoData::getInstance();
        store.dataDispose();
        game::ForgeLogic::resetForTests();
        for (uint32_t i = 0; i < pieces; ++i) {
            auto vo = std::make_shared<game::EquipInfoVo>();
            vo->i64ID = game::UInt64(i + 1, 0);
            vo->idEquipType = 110001 + (i % 3) * 10000;
            vo->nGemType = {i % 2 ? 200101 : 0, 0, 0, 0};
            store.upDateEquipInfo(vo);
        }
        capacity = int32_t(pieces + pieces / 4);
        game::CityData::player = std::make_shared<game::PlayerVo>();
        game::CityData::player->equipBagNum = capacity;
        grid = std::make_shared<game::ForgeEquipBagDetailPage>(600, 520);
        grid->setX(100);
        grid->setY(60);
        stage->addChild(grid);
        grid->setSubType(0);
        grid->validate();
        frame();
        return true;
    }
    void close() {
        grid->dispose();
        grid.reset();
        game::EquipInfoData::getInstance().dataDispose();
        game::CityData::player.reset();
        SampleScreen::close();
    }
};

// range(0) pieces; `step` is one iteration (a change and its frame); `phases`
// of them are counted under "bag <what> <pieces>".
template <typename Step>
void runBag(benchmark::State& state, const char* what, int phases, Step step) {
    for (auto _ : state) step();
    {
        const std::string name = std::string("bag ") + what + " " + std::to_string(state.range(0));
        bench::InstructionPhase phase(name.c_str());
        for (int i = 0; i < phases; ++i) step();
    }
    state.counters["peak_MiB"] = peakMiB();
}

// One iteration: the grid scrolled by 12 px and its frame, through the whole bag.
void scrollTheBag(benchmark::State& state) {
    BagScreen screen;
    if (!screen.open(state, uint32_t(state.range(0)))) return;
    const double largest = screen.grid->maxVerticalScrollPosition();
    double position = 0;
    runBag(state, "scroll", 30, [&] {
        position += 12;
        if (position > largest) position = 0;
        screen.grid->setVerticalScrollPosition(position);
        screen.frame();
    });
    state.counters["cells"] = double(screen.grid->cells().size());
    screen.close();
}

// One iteration: a piece in view, in the middle of the bag, gains or loses a
// gem in place as the gem reply files it, the grid is told, and the frame.
void refreshOneCell(benchmark::State& state) {
    BagScreen screen;
    if (!screen.open(state, uint32_t(state.range(0)))) return;
    const uint32_t middle = uint32_t(state.range(0) / 2);
    screen.grid->setVerticalScrollPosition(double(middle / 4) * 110);
    screen.frame();
    auto piece = game::EquipInfoData::getInstance().getEquipInfoVo(std::to_string(middle + 2));
    uint32_t turn = 0;
    runBag(state, "refresh one", 10, [&] {
        piece->nGemType[1] = ++turn % 2 ? 200102 : 0;
        game::InterFaceManager::getInstance().update(&game::IHeroEquipGem::updateHeroEquipGem);
        screen.frame();
    });
    screen.close();
}

// One iteration: the bag made a cell larger or smaller, as the bag reply
// reports, the grid is told, and the frame: every cell is listed again.
void refreshEveryCell(benchmark::State& state) {
    BagScreen screen;
    if (!screen.open(state, uint32_t(state.range(0)))) return;
    uint32_t turn = 0;
    runBag(state, "refresh all", 3, [&] {
        game::CityData::player->equipBagNum = screen.capacity + int32_t(++turn % 2);
        game::InterFaceManager::getInstance().update(&game::IForgeEquip::update);
        screen.frame();
    });
    screen.close();
}

void fourLengths(benchmark::internal::Benchmark* b) {
    b->ArgNames({"pieces"})->Arg(100)->Arg(500)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(scrollTheBag)->Apply(fourLengths);
BENCHMARK(refreshOneCell)->Apply(fourLengths);
BENCHMARK(refreshEveryCell)->Apply(fourLengths);
