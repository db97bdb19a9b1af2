// The generals screen with 100 to 1,200 generals: one refresh of both tabs,
// the roster (owned generals in roster order) and the fragments (every kind
// by fragments held), as every roster change asks of them. Each refresh sorts
// and fills the list; only the rows in view are built.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "SampleScene.h"
#include "engine/display/JList.h"
#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/configs/database/vo/GeneralUpLevCfgVo.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/vo/GeneralsListVo.h"
#include "game/data/vo/ItemVo.h"
#include "game/module/general/view/GeneralPage.h"
#include "runtime/anim/Juggler.h"

namespace {

// Every kind has a row and a level row at its level; every other one is
// owned, in a state that turns with its number; a third have fragments.
void fillGenerals(uint32_t count) {
    auto data = game::MyStaticData::current();
    if (!data) return;
    auto& store = *data;
    auto& roster = game::GeneralsListData::getInstance();
    roster.dataDispose();
    game::ItemInfoData::getInstance().clear();
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t type = 10000 + i;
        game::GeneralCfgVo row;
        row.id = type;
        row.generalType = type;
        row.name = "generalName101";
        row.calog = "general";
        row.icon = "101";
        row.rankLev = 1 + i % 5;
        row.maxStar = 5;
        row.star = 1;
        row.level = 1;
        row.fragmentType = 900000 + i;
        row.fragmentComposeNum = 30;
        store.generals.add(type, row);
        const uint32_t level = 1 + (i * 7) % 50;
        game::GeneralUpLevCfgVo up;
        up.id = type * 100 + level;
        up.generalType = type;
        up.level = level;
        up.effectType1 = 2127;
        up.effectValue1 = 100 + i;
        store.generalUplev.add(up.id, up);
        if (i % 2 == 0) {
            auto vo = std::make_shared<game::GeneralsListVo>();
            vo->idWarrior = type;
            vo->i64WarriorID = game::UInt64(50000 + i, 0);
            vo->sLev = level;
            vo->sStar = 1 + i % 5;
            vo->sState = 1 + (i / 2) % 6;
            roster.updateGenerals(vo);
        }
        if (i % 3 == 0) {
            game::ItemVo item;
            item.id = game::UInt64(70000 + i, 0);
            item.itemType = row.fragmentType;
            item.amount = i % 40;
            game::ItemInfoData::getInstance().addItemVo(item);
        }
    }
}

// range(0): general kinds, half of them owned.
void refreshBothTabs(benchmark::State& state) {
    auto juggler = std::make_shared<rt::Juggler>();
    if (!bench::setUpSampleUi(state, juggler)) return;
    fillGenerals(uint32_t(state.range(0)));
    auto generals = std::make_shared<game::GeneralPage>(0, 880, 520);
    auto fragments = std::make_shared<game::GeneralPage>(1, 880, 520);
    generals->initView();
    fragments->initView();
    for (auto _ : state) {
        generals->updateGeneralsList();
        fragments->updateGeneralsList();
        benchmark::DoNotOptimize(generals->list()->datas().size());
    }
    state.counters["rows"] = double(generals->list()->datas().size() + fragments->list()->datas().size());
    generals->dispose();
    fragments->dispose();
    game::GeneralsListData::getInstance().dataDispose();
    bench::tearDownSampleUi();
}

}  // namespace

BENCHMARK(refreshBothTabs)
    ->ArgNames({"generals"})
    ->Arg(100)
    ->Arg(300)
    ->Arg(600)
    ->Arg(1200)
    ->Unit(benchmark::kMillisecond);
