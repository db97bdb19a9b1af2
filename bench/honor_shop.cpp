// The honor shop's refresh at every change of the wishes: the single goods
// of one category, sorted, and the wish query of each of the first 20 rows
// (count, own wish and the wishers' names) over the wishes of the alliance.
// Wishes change whenever any member wishes, so a refresh over a few hundred
// goods and wishes should stay well under a frame.
//
// How the page's cost follows the length: the honor page on the software
// renderer over the sample UI pack with 100 up to the 1,000 offers the shop
// keeps, all of one category and every page of them pulled into the list,
// and as many wishes: a scrolled frame, a refresh after one wish changed
// (the wish reply), a refresh after the offers changed (the shop reply, the
// goods listed again), and the process's peak of resident memory beside
// each. Each length runs in a process of its own for the memory
// (bench/instructions.sh), as a peak only grows.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>
#include <string>

#include "Instructions.h"
#include "SampleScene.h"
#include "engine/display/JOpenList.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/interfaces/IAllianceItemSign.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopShowList.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopShowPage.h"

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
// Past the sample database's item rows.
constexpr uint32_t SCREEN_ITEM = 990000;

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

double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

std::shared_ptr<game::AllianceItemSignVo> wishFor(uint32_t item, const std::string& signer) {
    auto line = std::make_shared<game::AllianceItemSignVo>();
    line->idItemType = item;
    line->nConfigCount = 1;
    line->nCount = 1;
    line->szSignerName = signer;
    return line;
}

game::GoodsVo offer(uint32_t item, uint32_t price) {
    game::GoodsVo vo;
    vo.nItemType = item;
    vo.sBuyAmount = 1;
    vo.sShopType = HONOR_SHOP;
    vo.nLeftAmount = game::GoodsVo::UNLIMITED;
    vo.setPrice(price);
    vo.index = game::GoodsVo::makeIndex(HONOR_SHOP, item, 0, 0, 1);
    return vo;
}

// The honor page over `count` goods of the first category (items of the
// sample database's rows, so that they have pictures and names) and a wish for each.
struct HonorScreen : bench::SampleScreen {
    std::shared_ptr<game::AllianceShopShowPage> page;
    std::vector<uint32_t> items;

    bool open(benchmark::State& state, uint32_t count) {
        if (!SampleScreen::open(state, false)) return false;
        auto& shop = game::ShopInfoData::getInstance();
        auto& signs = game::AllianceItemInfoData::getInstance();
        shop.dispose();
        signs.dataDispose();
        auto data = game::MyStaticData::current();
        if (!data) return false;
        for (uint32_t i = 0; i < count; ++i) {
            game::ItemCfgVo row;
            row.id = SCREEN_ITEM + i;
            row.subType = 1;
            row.name = "Banner " + std::to_string(i);
            row.catalog = "item";
            row.icon = 30001 + i % 6;
            data->item.add(row.id, row);
            items.push_back(row.id);
            shop.addGoodsVo(offer(row.id, 100 + i));
            signs.update(wishFor(row.id, "member" + std::to_string(i % 50)));
        }
        page = engine::ViewBaseSkin::create<game::AllianceShopShowPage>(WIDTH - 100, HEIGHT - 120);
        page->setX(50);
        page->setY(100);
        stage->addChild(page);
        // Every page of goods pulled into the list, as a player who pulled to the end.
        page->list()->setShowItemNum(count);
        page->setSubType(1);
        page->list()->validate();
        frame();
        return true;
    }
    void close() {
        page->dispose();
        page.reset();
        game::ShopInfoData::getInstance().dispose();
        game::AllianceItemInfoData::getInstance().dataDispose();
        SampleScreen::close();
    }
};

template <typename Step>
void runHonor(benchmark::State& state, const char* what, int phases, Step step) {
    for (auto _ : state) step();
    {
        const std::string name = std::string("honor ") + what + " " + std::to_string(state.range(0));
        bench::InstructionPhase phase(name.c_str());
        for (int i = 0; i < phases; ++i) step();
    }
    state.counters["peak_MiB"] = peakMiB();
}

// One iteration: the goods scrolled by 12 px and the frame, through the whole list.
void scrollTheHonorShop(benchmark::State& state) {
    HonorScreen screen;
    if (!screen.open(state, uint32_t(state.range(0)))) return;
    auto& list = *screen.page->list();
    const double largest = list.maxVerticalScrollPosition();
    double position = 0;
    runHonor(state, "scroll", 30, [&] {
        position += 12;
        if (position > largest) position = 0;
        list.setVerticalScrollPosition(position);
        screen.frame();
    });
    state.counters["rows"] = double(list.items().size());
    screen.close();
}

// One iteration: a member wishes for a good in view, or withdraws the wish,
// the page is told as the wish reply tells it, and the frame.
void refreshOneHonorRow(benchmark::State& state) {
    HonorScreen screen;
    if (!screen.open(state, uint32_t(state.range(0)))) return;
    auto& list = *screen.page->list();
    const int middle = int(state.range(0) / 2);
    list.setVerticalScrollPosition(list.itemTop(middle));
    screen.frame();
    const uint32_t item = screen.items[size_t(middle) + 1];
    auto wish = wishFor(item, "Zed");
    uint32_t turn = 0;
    runHonor(state, "refresh one", 10, [&] {
        wish->nCount = ++turn % 2 ? 1 : game::AllianceItemSignVo::WITHDRAWN;
        game::AllianceItemInfoData::getInstance().update(wish);
        game::InterFaceManager::getInstance().update(&game::IAllianceItemSign::update);
        screen.frame();
    });
    screen.close();
}

// One iteration: an offer's price changes (the shop reply), the page is
// told, and the frame: the goods are listed again.
void refreshEveryHonorRow(benchmark::State& state) {
    HonorScreen screen;
    if (!screen.open(state, uint32_t(state.range(0)))) return;
    uint32_t turn = 0;
    runHonor(state, "refresh all", 3, [&] {
        game::ShopInfoData::getInstance().addGoodsVo(offer(screen.items.front(), 100 + ++turn % 2));
        game::InterFaceManager::getInstance().update(&game::IAllianceItemSign::update);
        screen.frame();
    });
    screen.close();
}

void fourLengths(benchmark::internal::Benchmark* b) {
    b->ArgNames({"goods"})->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(scrollTheHonorShop)->Apply(fourLengths);
BENCHMARK(refreshOneHonorRow)->Apply(fourLengths);
BENCHMARK(refreshEveryHonorRow)->Apply(fourLengths);
BENCHMARK(honorRefresh)->ArgNames({"goods", "wishes"})->Args({100, 100})->Args({300, 300})->Args({600, 1000});
