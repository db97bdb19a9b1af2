// The rows of the shop and bag, the item picker, the payments and the
// free-gold and sign-in rewards.

#include "../buy/ShopBagSamples.h"
#include "RowCase.h"
#include "RowRecords.h"
#include "game/configs/database/vo/PayCfgVo.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/pay/PayGiftData.h"
#include "game/module/buy/view/gift/GiveGiftListItem.h"
#include "game/module/buy/view/shopBag/BagListItem.h"
#include "game/module/buy/view/shopBag/ChildItem.h"
#include "game/module/buy/view/shopBag/ShopListItem.h"
#include "game/module/dayLogin/view/DayItemAlertListItem.h"
#include "game/module/freeMoney/data/FreeGoldData.h"
#include "game/module/freeMoney/data/FreeGoldVo.h"
#include "game/module/freeMoney/view/FreeMoneyAlertItem.h"
#include "game/module/item/data/ItemAnalysisData.h"
#include "game/module/item/view/UseItemRender.h"
#include "game/module/pay/data/PayDirectData.h"
#include "game/module/pay/data/PayDirectVo.h"
#include "game/module/pay/view/AwardBuyPageListItem.h"
#include "game/module/pay/view/HotBuyAlertItem.h"
#include "game/module/pay/view/HotBuyItem.h"
#include "game/module/pay/view/HotBuyListPageItem.h"
#include "game/module/pay/view/MoneyBuyPageListItem.h"
#include "game/module/pay/view/PackEntry.h"

namespace rowcontract {

namespace {

using namespace game;
using namespace shopbagtest;

// Handed to most of the rows made here; `FreeMoneyAlertItem` and `UseItemRender` take no size at
// all.
constexpr double WIDTH = 600;
// A fixed moment for the packs, which run from NOW - 60 to NOW + 3600, so their dates do not move
// with the clock.
constexpr uint32_t NOW = 1767225600;
// An item of the bag and an offer of the shop whose "item" rows are missing.
constexpr uint32_t ROWLESS = 30099;

// The shop's sample goods and stacks, with a stack and an offer of an item without its row after them.
void shopAndBag(Bench& bench) {
    // The samples go in first, and the stack and the offer of the rowless item follow.
    fill(bench.config());
    addStack(19, ROWLESS, 2);
    auto& lists = ItemAnalysisData::getInstance();
    // Sets the order in which the rows find their records. Place 0 is stack 11 and place 1 is
    // stack 19, the one whose item has no row; place 5 is past the end. The shop's list below
    // follows the same pattern, so one set of values fits the rows of both.
    lists.items = {"11", "19"};
    lists.shops = {GoodsVo::makeIndex(1001, SPECIAL, 0, 0, 1), addOffer(ROWLESS, 0, 60)};
}

// A pack holding three of one item, kept by the entry that shows it.
std::shared_ptr<const PayGiftReceiveVo> packOf(uint32_t itemType) {
    // Each call makes a new pack with a single entry, so 0 is its only valid place. The pack goes
    // into the shown value and not into a store, and the shared pointer there keeps it alive for
    // as long as the table.
    auto offer = std::make_shared<PayGiftReceiveVo>();
    offer->idData = 2;
    auto entry = std::make_shared<PayGiftVo>();
    entry->idItemType = itemType;
    entry->nAmount = 3;
    offer->stItem.push_back(entry);
    return offer;
}

// A row of the shop's or the bag's keys, in the virtual list that shows them.
RowCase shopBagRow(std::string className, std::function<rt::DisplayObjectPtr(Bench&)> make, std::any shown,
                   std::vector<std::any> unshowable) {
    // The rows made through this share their records, their holder and their `undo`. The reset
    // matters because the lists filled by `shopAndBag` are shared data that would otherwise still
    // be there for the next case.
    return {
        .className = std::move(className),
        .make = std::move(make),
        .records = shopAndBag,
        .shown = std::move(shown),
        .unshowable = std::move(unshowable),
        .holder = Holder::VirtualList,
        .undo = [] { ItemAnalysisData::resetForTests(); },
    };
}

}  // namespace

// As the packs inside the shown values are built together with the table, they exist before any
// `records` has run. The item rows they name are added only when the case's own `records` is
// called.
std::vector<RowCase> shopRows() {
    std::vector<RowCase> rows;
    rows.push_back({
        .className = "AwardBuyPageListItem",
        .make = [](Bench&) { return row<AwardBuyPageListItem>(WIDTH, 260.0); },
        .records =
            [](Bench& bench) {
                // The pack has to be added before the next line, which looks it up by its id 3 and
                // passes what it finds to `updateTotal`.
                addPack(bench.config(), 3, NOW - 60, NOW + 3600, 1);
                PayGiftData::getInstance().updateTotal(PayGiftData::getInstance().getGiftVo(3));
                fill(bench.config());
            },
        .shown = uint32_t(3),
        .unshowable = {uint32_t(4)},
    });
    rows.push_back(shopBagRow("BagListItem", [](Bench&) { return row<BagListItem>(WIDTH); }, uint32_t(0),
                              {uint32_t(1), uint32_t(5)}));
    // The value is a pair of texts, the item's id and the amount, so the numbers are turned into
    // strings first. Both values ask for "2" and differ only in whether the item has a row.
    rows.push_back({
        .className = "ChildItem",
        .make = [](Bench&) { return row<ChildItem>(WIDTH); },
        .records = [](Bench& bench) { fill(bench.config()); },
        .shown = std::vector<std::string>{std::to_string(SPEED), "2"},
        .unshowable = {std::vector<std::string>{std::to_string(ROWLESS), "2"}},
    });
    rows.push_back({
        .className = "DayItemAlertListItem",
        .make = [](Bench&) { return row<DayItemAlertListItem>(WIDTH, 90.0); },
        .records = [](Bench& bench) { fill(bench.config()); },
        .shown = DayItemAlertEntry{SPEED, 3, ""},
        .unshowable = {DayItemAlertEntry{ROWLESS, 3, ""}},
    });
    rows.push_back({
        .className = "FreeMoneyAlertItem",
        .make = [](Bench&) { return row<FreeMoneyAlertItem>(); },
        .records =
            [](Bench&) {
                // The progress equals the goal, 3 of 3, so this goal is reached. The value shown
                // is its type, 2, and no goal of type 5 is added.
                auto goal = std::make_shared<FreeGoldVo>();
                goal->sType = 2;
                goal->nProcess = 3;
                goal->nGoal = 3;
                FreeGoldData::getInstance().update(goal);
            },
        .shown = uint32_t(2),
        .unshowable = {uint32_t(5)},
    });
    // Shows the same kind of places as the bag's row, so 0, 1 and 5 mean a full stack, one without
    // its item row, and none.
    rows.push_back(shopBagRow("GiveGiftListItem", [](Bench&) { return row<GiveGiftListItem>(WIDTH, 8101u); },
                              uint32_t(0), {uint32_t(1), uint32_t(5)}));
    // The two unshowable values fail in different ways: place 4 lies past the pack's single entry,
    // while the other pack has an entry at place 0 whose item has no row.
    rows.push_back({
        .className = "HotBuyAlertItem",
        .make = [](Bench&) { return row<HotBuyAlertItem>(WIDTH, 80.0); },
        .records = [](Bench& bench) { fill(bench.config()); },
        .shown = PackEntry{packOf(SPEED), 0},
        .unshowable = {PackEntry{packOf(SPEED), 4}, PackEntry{packOf(ROWLESS), 0}},
    });
    rows.push_back({
        .className = "HotBuyItem",
        .make = [](Bench&) { return row<HotBuyItem>(WIDTH); },
        .records = [](Bench& bench) { fill(bench.config()); },
        .shown = PackEntry{packOf(SPEED), 0},
        .unshowable = {PackEntry{packOf(SPEED), 4}, PackEntry{packOf(ROWLESS), 0}},
    });
    rows.push_back({
        .className = "HotBuyListPageItem",
        .make = [](Bench&) { return row<HotBuyListPageItem>(WIDTH, 420.0); },
        .records =
            [](Bench& bench) {
                // Pack 2 is stored and then shown by its id. No pack is added under 9.
                addPack(bench.config(), 2, NOW - 60, NOW + 3600, 1);
                fill(bench.config());
            },
        .shown = uint32_t(2),
        .unshowable = {uint32_t(9)},
    });
    rows.push_back({
        .className = "MoneyBuyPageListItem",
        .make = [](Bench&) { return row<MoneyBuyPageListItem>(WIDTH, 160.0); },
        .records =
            [](Bench& bench) {
                // Called ahead of the loop, inside which the same name stands for a number and
                // hides this function.
                giftRow(bench.config(), 501);
                // A tier with its gift row, and one whose gift row is missing.
                for (auto [id, giftRow] : {std::pair{11u, 501u}, std::pair{12u, 599u}}) {
                    PayCfgVo pay;
                    pay.payId = id;
                    pay.name = NAME;
                    pay.catalog = "pay";
                    pay.icon = id;
                    bench.config().pay.add(id, pay);
                    auto tier = std::make_shared<PayDirectVo>();
                    tier->idPay = id;
                    // The figures are worked out from the id so that no two tiers share them: tier
                    // 11 costs 6600 and gives 660, tier 12 costs 7200 and gives 720. A figure left
                    // over from the other tier can thus be told from the right one.
                    tier->nPrice = 600 * id;
                    tier->nVas = 60 * id;
                    tier->nAllianceGiftType = giftRow;
                    tier->nGiftCount = 2;
                    PayDirectData::getInstance().updatePayId(tier);
                }
            },
        // Tier 12 shows itself without the gift its row lacks, and nothing of tier 11's.
        .shown = uint32_t(11),
        .unshowable = {uint32_t(12), uint32_t(13)},
    });
    rows.push_back(shopBagRow("ShopListItem", [](Bench&) { return row<ShopListItem>(WIDTH); }, uint32_t(0),
                              {uint32_t(1), uint32_t(5)}));
    // This row takes an offer's key where the others take a place in a list. The key it cannot
    // show is written out by hand, with the same five parts that `makeIndex` is given and 30098 as
    // the item.
    rows.push_back(shopBagRow("UseItemRender", [](Bench&) { return row<UseItemRender>(); },
                              GoodsVo::makeIndex(1001, SPECIAL, 0, 0, 1), {std::string("1001_30098_0_0_1")}));
    return rows;
}

}  // namespace rowcontract
