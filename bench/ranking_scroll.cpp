// One frame of a ranking in full being scrolled (update and draw) on the
// software renderer at 1136 x 640: the detail panel over the sample UI pack
// with hundreds of lines, the first three on medals, the odd ones striped.
// Only the rows in view exist, so a frame should stay well within 16.7 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "SampleScene.h"
#include "engine/display/JList.h"
#include "engine/display/SkinBase.h"
#include "game/module/more/data/RankTopListData.h"
#include "game/module/more/view/rank/RankDeatilSkin.h"

namespace {

// range(0): lines of the ranking; range(1): pixels scrolled per frame.
void rankingScroll(benchmark::State& state) {
    bench::SampleScreen screen;
    if (!screen.open(state, false, 0x202020)) return;
    auto& store = game::RankTopListData::getInstance();
    store.removeAll();
    for (uint32_t i = 0; i < uint32_t(state.range(0)); ++i) {
        auto line = std::make_shared<game::RankToplistInfoVo>();
        line->idTarget = 80000 + i;
        line->nRank = i + 1;
        line->i64Data = game::UInt64::fromValue(9000000 - uint64_t{i} * 37);
        line->szAllianceInitials = i % 3 ? "" : "NRD";
        line->szName = "北境城主" + std::to_string(i + 1);
        store.update(line);
    }
    auto skin = engine::SkinBase::create<game::RankDeatilSkin>(1u);  // the first ranking
    screen.stage->addChild(skin->show());
    skin->updateRankDeatil(7);
    const auto& list = skin->list();
    list->validate();
    const double largest = list->maxVerticalScrollPosition();
    screen.frame();  // the first layout outside the timing
    double position = 0;
    for (auto _ : state) {
        position += double(state.range(1));
        if (position > largest) position = 0;
        list->setVerticalScrollPosition(position);
        screen.frame();
    }
    state.counters["lines"] = double(list->datas().size());
    state.counters["drawCalls"] = screen.renderer->drawCallCount();
    skin->dispose();
    screen.close();
    store.removeAll();
}

}  // namespace

BENCHMARK(rankingScroll)
    ->ArgNames({"lines", "step"})
    ->Args({500, 12})
    ->Args({500, 640})
    ->Args({100, 12})
    ->Unit(benchmark::kMillisecond);
