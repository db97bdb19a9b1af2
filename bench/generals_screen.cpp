// The generals screen with 100 to 1,200 generals: one refresh of both tabs,
// the roster (owned generals in roster order) and the fragments (every kind
// by fragments held), as every roster change asks of them. Each refresh sorts
// and fills the list; only the rows in view are built. Also the roster tab
// on the software renderer at 1136 x 640, scrolled by 12 px a frame. Each
// length runs in a process of its own for the peak memory
// (bench/instructions.sh); the instruction counts are marked per length.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Instructions.h"
#include "PeakMemory.h"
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
    const auto refresh = [&] {
        generals->updateGeneralsList();
        fragments->updateGeneralsList();
        benchmark::DoNotOptimize(generals->list()->datas().size());
    };
    for (auto _ : state) refresh();
    {
        const std::string name = "generals refresh " + std::to_string(state.range(0));
        bench::InstructionPhase phase(name.c_str());
        for (int i = 0; i < 3; ++i) refresh();
    }
    state.counters["rows"] = double(generals->list()->datas().size() + fragments->list()->datas().size());
    state.counters["peak_MiB"] = bench::peakMiB();
    generals->dispose();
    fragments->dispose();
    game::GeneralsListData::getInstance().dataDispose();
    bench::tearDownSampleUi();
}

// range(0): general kinds, half of them owned. One iteration: the roster
// tab, filled, scrolled by 12 px and its frame.
void scrollTheRoster(benchmark::State& state) {
    bench::SampleScreen screen;
    if (!screen.open(state, false)) return;
    fillGenerals(uint32_t(state.range(0)));
    auto generals = std::make_shared<game::GeneralPage>(0, 880, 520);
    generals->initView();
    generals->setX((bench::SampleScreen::WIDTH - 880) / 2);
    generals->setY((bench::SampleScreen::HEIGHT - 520) / 2);
    screen.stage->addChild(generals);
    generals->updateGeneralsList();
    auto& list = *generals->list();
    screen.frame();
    double position = 0;
    const auto frame = [&] {
        position += 12;
        if (position > list.maxVerticalScrollPosition()) position = 0;
        list.setVerticalScrollPosition(position);
        screen.frame();
    };
    for (auto _ : state) frame();
    {
        const std::string name = "generals scroll " + std::to_string(state.range(0));
        bench::InstructionPhase phase(name.c_str());
        for (int i = 0; i < 30; ++i) frame();
    }
    state.counters["rows"] = double(list.range().end - list.range().first);
    state.counters["peak_MiB"] = bench::peakMiB();
    generals->dispose();
    game::GeneralsListData::getInstance().dataDispose();
    screen.close();
}

void fourLengths(benchmark::internal::Benchmark* b) {
    b->ArgNames({"generals"})->Arg(100)->Arg(300)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(refreshBothTabs)->Apply(fourLengths);
BENCHMARK(scrollTheRoster)->Apply(fourLengths);
