// The honor shop's refresh at every change of the wishes: the single goods
// of one category, sorted, and the wish query of each of the first 20 rows
// (count, own wish and the wishers' names) over every wish of the alliance.
// Wishes change whenever any member wishes, so a refresh over a few hundred
// goods and wishes should stay well under a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Pools.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/vo/GoodsVo.h"
#include "game/module/alliance/data/AllianceItemInfoData.h"
#include "game/module/alliance/data/AllianceItemSignVo.h"
#include "game/module/alliance/logic/AllianceShopLogic.h"

namespace {

constexpr uint32_t HONOR_SHOP = 1002, FIRST_ITEM = 600000, ROWS = 20, SUB_TYPES = 4;

// range(0): goods in the honor shop, over four categories and some bundles; range(1): wishes.
void honorRefresh(benchmark::State& state) {
    const auto goods = uint32_t(state.range(0)), wishes = uint32_t(state.range(1));
    auto data = std::make_shared<game::MyStaticData>();
    for (uint32_t i = 0; i < goods; ++i) {
        game::ItemCfgVo row;
        row.id = FIRST_ITEM + i;
        row.subType = 1 + i % SUB_TYPES;
        data->item.add(row.id, row);
    }
    engine::Pools::staticData = data;
    auto& shop = game::ShopInfoData::getInstance();
    auto& signs = game::AllianceItemInfoData::getInstance();
    shop.dispose();
    signs.dataDispose();
    for (uint32_t i = 0; i < goods; ++i) {
        game::GoodsVo vo;
        vo.nItemType = FIRST_ITEM + (goods - 1 - i);  // stored out of order
        vo.sBuyAmount = i % 10 == 0 ? 5 : 1;
        vo.sShopType = HONOR_SHOP;
        vo.nLeftAmount = game::GoodsVo::UNLIMITED;
        vo.setPrice(100 + i);
        vo.index = game::GoodsVo::makeIndex(HONOR_SHOP, vo.nItemType, 0, 0, vo.sBuyAmount);
        shop.addGoodsVo(vo);
    }
    for (uint32_t i = 0; i < wishes; ++i) {
        auto line = std::make_shared<game::AllianceItemSignVo>();
        line->idItemType = FIRST_ITEM + (i * 7) % goods;
        line->nConfigCount = 1;
        line->szSignerName = "member" + std::to_string(i % 50);
        signs.update(line);
    }
    size_t listed = 0;
    for (auto _ : state) {
        const auto keys = game::AllianceShopLogic::honorGoods(1);
        listed = keys.size();
        for (size_t i = 0; i < keys.size() && i < ROWS; ++i) {
            const auto good = shop.getGoodsVoByIndex(keys[i]);
            auto summary =
                signs.getSignItemLengthAndIsSign(good->nItemType, good->nItemData1, good->nItemData2,
                                                 good->sBuyAmount, std::string("member7"));
            benchmark::DoNotOptimize(summary);
        }
    }
    state.counters["listed"] = double(listed);
    shop.dispose();
    signs.dataDispose();
    engine::Pools::staticData.reset();
}

}  // namespace

BENCHMARK(honorRefresh)->ArgNames({"goods", "wishes"})->Args({100, 100})->Args({300, 300})->Args({600, 1000});
