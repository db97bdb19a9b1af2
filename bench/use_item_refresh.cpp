// The item-use panel as a player meets it: the speed-up panel of a running
// building job, opened through the panel switchboard on the software
// renderer over the sample UI pack, listing the free finish, the gold shop's
// speed-up offers and the bag's speed-up stacks (those the shop sells singly
// left out). The panel reads every key again on each reply of the bag, the
// shop and the jobs while it is open.
//
// From 100 offers and 500 stacks up to the stores' limits (the shop keeps
// 1,000 offers, the bag 5,000 stacks): a refresh after an offer changed (the
// shop reply), a refresh after one stack's count changed (the bag reply: the
// panel has no refresh of one row, it lists every key again), a frame of the
// list scrolled, each with its frame, and the process's peak of resident
// memory beside each. Each length runs in a process of its own for the
// memory (bench/instructions.sh), as a peak only grows; the instruction
// counts are marked per length.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Instructions.h"
#include "PeakMemory.h"
#include "SampleScene.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/data/HeartBeat.h"
#include "game/data/MyStaticData.h"
#include "game/data/TimeQueueType.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/vo/GoodsVo.h"
#include "game/data/vo/ItemVo.h"
#include "game/data/vo/TimeQueueVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/ITimeQueue.h"
#include "game/module/item/view/UseItemList.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/module/noob/data/NoobData.h"

namespace {

constexpr uint32_t GOLD_SHOP = 1001, FIRST_ITEM = 990000;
constexpr int64_t NOW = 1767225600;

game::GoodsVo offer(uint32_t item, uint32_t data1, uint32_t packSize, uint32_t price) {
    game::GoodsVo vo;
    vo.nItemType = item;
    vo.nItemData1 = data1;
    vo.sBuyAmount = packSize;
    vo.sShopType = GOLD_SHOP;
    vo.nLeftAmount = game::GoodsVo::UNLIMITED;
    vo.setPrice(price);
    vo.index = game::GoodsVo::makeIndex(GOLD_SHOP, item, data1, 0, packSize);
    return vo;
}

// The speed-up panel of a building job half done, over `offers` offers and
// `stacks` stacks of speed-up items (rows added to the sample database past
// its own, with its pictures).
struct UseItemScreen : bench::SampleScreen {
    std::shared_ptr<game::UseItemMediator> panel;
    game::GoodsVo firstOffer;
    game::ItemVo middleStack;

    bool open(benchmark::State& state, uint32_t offers, uint32_t stacks) {
        if (!SampleScreen::open(state, true)) return false;
        auto data = game::MyStaticData::current();
        if (!data) return false;
        game::NoobData::index = game::NoobData::OVER;
        game::HeartBeat::getInstance().setSeverTime(NOW * 1000);
        auto& shop = game::ShopInfoData::getInstance();
        auto& bag = game::ItemInfoData::getInstance();
        shop.dispose();
        bag.dispose();
        game::TimeQueueData::getInstance().dataDispose();
        // The item table is as long at every length: the database does not
        // grow with what the server sends.
        for (uint32_t i = 0; i < game::ShopInfoData::MAX_OFFERS + game::ItemInfoData::MAX_STACKS; ++i) {
            game::ItemCfgVo row;
            row.id = FIRST_ITEM + i;
            row.name = "Speed-up " + std::to_string(i);
            row.catalog = "item";
            row.icon = 30001 + i % 6;
            row.subType = 3;
            row.allUse = 1;
            row.usenow = 1;
            row.sort = game::UseItemSkin::SPEED_UP_SORT;
            data->item.add(row.id, row);
        }
        for (uint32_t i = 0; i < offers; ++i)
            shop.addGoodsVo(offer(FIRST_ITEM + i, 60 * (1 + i % 7), 1 + i % 3, 10 + i));
        firstOffer = offer(FIRST_ITEM, 60, 1, 10);
        for (uint32_t i = 0; i < stacks; ++i) {
            game::ItemVo vo;
            vo.id = game::UInt64(i + 1, 0);
            // The first half of the offers' items held too: those offered singly
            // (one in three) show as their offer's row only.
            const uint32_t item = offers / 2 + i;
            vo.itemType = FIRST_ITEM + item;
            vo.nData1 = 60 * (1 + item % 7);
            vo.amount = 1 + i % 9;
            bag.addItemVo(vo);
            if (i == stacks / 2) middleStack = vo;
        }
        auto job = std::make_shared<game::TimeQueueVo>();
        job->id = game::UInt64(51001, 0);
        job->targetId = game::UInt64(1001, 0);
        job->type = game::TimeQueueType::BUILDING;
        job->subType = 12;
        job->startTime = uint32_t(NOW - 3600);
        job->endTime = int32_t(NOW + 3600);
        game::TimeQueueData::getInstance().timeList()->push_back(job);
        engine::Pools::eventDispatcher->dispatchEventWith(
            game::ViewManager::ADD_PANEL, false,
            std::static_pointer_cast<engine::Mediator>(engine::Mediator::create<game::UseItemMediator>(
                game::UseItemSkin::SPEED_UP_SORT, 0u, game::UseIdObj(job->id))));
        panel = std::dynamic_pointer_cast<game::UseItemMediator>(engine::PanelManager::instance().getPanel(
            engine::Mediator::classNameOf<game::UseItemMediator>()));
        if (!panel || !panel->skinView() || !panel->skinView()->list()) {
            state.SkipWithError("the item-use panel did not open");
            return false;
        }
        frame();
        return true;
    }
    game::UseItemList& list() const { return *panel->skinView()->list(); }
    // What every reply of the bag, the shop and the jobs tells the open views.
    void replied() {
        game::InterFaceManager::getInstance().update(&game::ITimeQueue::updateTimeQueue);
        frame();
    }
    void close() {
        panel.reset();
        SampleScreen::close();
        game::ShopInfoData::getInstance().dispose();
        game::ItemInfoData::getInstance().dispose();
        game::TimeQueueData::getInstance().dataDispose();
    }
};

// range(0) offers, range(1) stacks; `step` is one iteration (a change and its
// frame); `phases` of them are counted under "use-item <what> <offers>".
template <typename Step>
void runPanel(benchmark::State& state, UseItemScreen& screen, const char* what, int phases, Step step) {
    for (auto _ : state) step();
    {
        const std::string name = std::string("use-item ") + what + " " + std::to_string(state.range(0));
        bench::InstructionPhase phase(name.c_str());
        for (int i = 0; i < phases; ++i) step();
    }
    state.counters["rows"] = double(screen.list().rowCount());
    state.counters["peak_MiB"] = bench::peakMiB();
}

// One iteration: an offer's price changes (the shop reply), the panel reads
// every key again, and the frame.
void refreshKeys(benchmark::State& state) {
    UseItemScreen screen;
    if (!screen.open(state, uint32_t(state.range(0)), uint32_t(state.range(1)))) return;
    uint32_t turn = 0;
    runPanel(state, screen, "refresh", 3, [&] {
        screen.firstOffer.setPrice(10 + ++turn % 2);
        game::ShopInfoData::getInstance().addGoodsVo(screen.firstOffer);
        screen.replied();
    });
    screen.close();
}

// One iteration: a stack in view, in the middle of the list, is used or
// gained (the bag reply files its new count), the panel is told, and the frame.
void refreshOneStack(benchmark::State& state) {
    UseItemScreen screen;
    if (!screen.open(state, uint32_t(state.range(0)), uint32_t(state.range(1)))) return;
    auto& list = screen.list();
    list.setVerticalScrollPosition(double(list.rowCount() / 2) * (list.rowHeight() + list.gap()));
    screen.frame();
    uint32_t turn = 0;
    runPanel(state, screen, "refresh one", 3, [&] {
        screen.middleStack.amount = 2 + ++turn % 2;
        game::ItemInfoData::getInstance().addItemVo(screen.middleStack);
        screen.replied();
    });
    screen.close();
}

// One iteration: the list scrolled by 12 px and the frame, through the whole list.
void scrollTheList(benchmark::State& state) {
    UseItemScreen screen;
    if (!screen.open(state, uint32_t(state.range(0)), uint32_t(state.range(1)))) return;
    auto& list = screen.list();
    const double largest = list.maxVerticalScrollPosition();
    double position = 0;
    runPanel(state, screen, "scroll", 30, [&] {
        position += 12;
        if (position > largest) position = 0;
        list.setVerticalScrollPosition(position);
        screen.frame();
    });
    screen.close();
}

void fourLengths(benchmark::internal::Benchmark* b) {
    b->ArgNames({"offers", "stacks"})
        ->Args({100, 500})
        ->Args({300, 1500})
        ->Args({600, 3000})
        ->Args({game::ShopInfoData::MAX_OFFERS, game::ItemInfoData::MAX_STACKS})
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(refreshKeys)->Apply(fourLengths);
BENCHMARK(refreshOneStack)->Apply(fourLengths);
BENCHMARK(scrollTheList)->Apply(fourLengths);
