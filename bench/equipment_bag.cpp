// The forge's equipment bag with hundreds of cells: one rebuild of the
// "all" tab, which every list, gem or size reply asks of it while it is
// shown: every cell made anew with its piece's picture, frame and gems.
#include <benchmark/benchmark.h>

#include <memory>

#include "SampleScene.h"
#include "game/configs/database/vo/EquipCfgVo.h"
#include "game/data/CityData.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/data/vo/PlayerVo.h"
#include "game/data/vo/equip/EquipInfoVo.h"
#include "game/module/forge/logic/ForgeLogic.h"
#include "game/module/forge/view/detailView/page/equipBagPage/ForgeEquipBagDetailPage.h"

namespace {

// range(0): the bag's capacity, four pieces in five of its cells.
void rebuildAllTab(benchmark::State& state) {
    auto juggler = std::make_shared<rt::Juggler>();
    if (!bench::setUpSampleUi(state, juggler)) return;
    const auto cells = int32_t(state.range(0));
    auto& store = game::EquipInfoData::getInstance();
    store.dataDispose();
    game::ForgeLogic::resetForTests();
    for (int32_t i = 0; i < cells * 4 / 5; ++i) {
        auto vo = std::make_shared<game::EquipInfoVo>();
        vo->i64ID = game::UInt64(uint32_t(i + 1), 0);
        vo->idEquipType = 110001 + uint32_t(i % 3) * 10000;
        vo->nGemType = {i % 2 ? 200101 : 0, 0, 0, 0};
        store.upDateEquipInfo(vo);
    }
    game::CityData::player = std::make_shared<game::PlayerVo>();
    game::CityData::player->equipBagNum = cells;
    auto grid = std::make_shared<game::ForgeEquipBagDetailPage>(600, 520);
    grid->setSubType(0);
    for (auto _ : state) {
        grid->update();
        benchmark::DoNotOptimize(grid->cells().size());
    }
    state.counters["cells"] = double(grid->cells().size());
    grid->dispose();
    store.dataDispose();
    game::CityData::player.reset();
    bench::tearDownSampleUi();
}

}  // namespace

BENCHMARK(rebuildAllTab)->ArgNames({"cells"})->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);
