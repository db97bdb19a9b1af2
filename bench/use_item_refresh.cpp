// The item-use panel's refresh: the keys of one item sort and effect type
// over a gold shop of many offers and a bag of many stacks (each offer's item
// row looked up, the stacks the shop sells singly left out, the rest sorted).
// It runs on every reply of the bag, the shop and the jobs while the panel
// is open, so it should stay well under a frame at hundreds of offers. From
// 100 offers up to the store's limits (the shop keeps 1,000 offers, the bag
// 5,000 stacks); each length runs in a process of its own for the peak
// memory (bench/instructions.sh), the instruction counts marked per length.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Instructions.h"
#include "PeakMemory.h"

#include "engine/core/Pools.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/vo/GoodsVo.h"
#include "game/data/vo/ItemVo.h"

namespace {

constexpr uint32_t SPEED_UP_SORT = 201, OTHER_SORT = 101, GOLD_SHOP = 1001;

// range(0): offers in the gold shop (half of them speed-ups); range(1): stacks in the bag.
void refreshKeys(benchmark::State& state) {
    const auto offers = uint32_t(state.range(0)), stacks = uint32_t(state.range(1));
    auto data = std::make_shared<game::MyStaticData>();
    // The configuration's item table is as long at every length: the
    // database does not grow with what the server sends.
    for (uint32_t i = 0; i < game::ShopInfoData::MAX_OFFERS + game::ItemInfoData::MAX_STACKS; ++i) {
        game::ItemCfgVo row;
        row.id = 400000 + i;
        row.sort = i % 2 == 0 ? SPEED_UP_SORT : OTHER_SORT;
        data->item.add(row.id, row);
    }
    engine::Pools::staticData = data;
    auto& shop = game::ShopInfoData::getInstance();
    auto& bag = game::ItemInfoData::getInstance();
    shop.dispose();
    bag.dispose();
    for (uint32_t i = 0; i < offers; ++i) {
        game::GoodsVo vo;
        vo.nItemType = 400000 + i;
        vo.nItemData1 = 5 + i % 7;
        vo.sBuyAmount = 1 + i % 3;
        vo.sShopType = GOLD_SHOP;
        vo.nLeftAmount = game::GoodsVo::UNLIMITED;
        vo.setPrice(10 + i);
        vo.index = game::GoodsVo::makeIndex(GOLD_SHOP, vo.nItemType, vo.nItemData1, 0, vo.sBuyAmount);
        shop.addGoodsVo(vo);
    }
    for (uint32_t i = 0; i < stacks; ++i) {
        game::ItemVo vo;
        vo.id = game::UInt64(i + 1, 0);
        vo.itemType = 400000 + offers / 2 + i;  // some sold singly, some not
        vo.nData1 = 5 + i % 7;
        vo.amount = 1 + i % 9;
        bag.addItemVo(vo);
    }
    size_t keys = 0;
    const auto refresh = [&] {
        auto made = shop.getIndexs(SPEED_UP_SORT, 0, true);
        keys = made.size();
        benchmark::DoNotOptimize(made);
    };
    for (auto _ : state) refresh();
    {
        const std::string name = "use-item refresh " + std::to_string(offers);
        bench::InstructionPhase phase(name.c_str());
        for (int i = 0; i < 10; ++i) refresh();
    }
    state.counters["keys"] = double(keys);
    state.counters["peak_MiB"] = bench::peakMiB();
    shop.dispose();
    bag.dispose();
    engine::Pools::staticData.reset();
}

}  // namespace

BENCHMARK(refreshKeys)
    ->ArgNames({"offers", "stacks"})
    ->Args({100, 500})
    ->Args({300, 1500})
    ->Args({600, 3000})
    ->Args({game::ShopInfoData::MAX_OFFERS, game::ItemInfoData::MAX_STACKS});
