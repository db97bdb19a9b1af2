// The alliance shop page: the loyalty sections, the buy pop-over (its
// maximum, total and the purchase it sends), the second purchase within a
// second, too little loyalty; the honor shop's button forms by rank, the
// own wish, the goods it never lists and its wishers; the records, merged
// by good, their dates in the device's zone, and each asked once.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AllianceShopsFixture.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTabButtonPage.h"
#include "engine/display/JTextField.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/core/CoolDownLogic.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/JTips.h"
#include "game/customUI/others/TwoButtonSlider.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/type/CdFlag.h"
#include "game/data/vo/PlayerVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/interfaces/IAllianceItemSign.h"
#include "game/module/alliance/logic/AllianceShopLogic.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AlliancePriceLine.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceRecordItemPage.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceRecordPage.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopBuyRender.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopContent.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopContentPage.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopList.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopListItem.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopRecord.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopRecordListItem.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopShow.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopShowList.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopShowListItem.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopShowPage.h"
#include "runtime/app/Clock.h"
#include "runtime/app/LocalTime.h"

namespace allianceshops {
namespace {

using game::AllianceShopLogic;
using game::AllianceShopShowListItem;
using Mode = AllianceShopShowListItem::Mode;

// Protocol numbers as they appear first in each sent request: purchases and goods lists go out
// under 5029, wishes under 5101, wish lists and records under 5112.
constexpr uint32_t SHOP_INFO = 5029, ALLIANCE_MEMBER = 5101, ITEM_SIGN = 5112;
constexpr const char* SHOP_LIST = "alliance.hasJoinAlliance.allianceShopList.shopList.";

// Reads four bytes with the lowest first, so 2C 01 00 00 gives 44 + 256 = 300. The top byte is
// cast before its shift because it could run into the sign bit of an int. `at + 3` must lie within
// the body.
uint32_t u32(const std::vector<uint8_t>& body, size_t at) {
    return body[at] | body[at + 1] << 8 | body[at + 2] << 16 | uint32_t(body[at + 3]) << 24;
}

// Shows shop views over the shared goods and wish stores. `goods` and `wish` fill the stores,
// `wishesChanged` tells the views, and a view passed through `keep` is disposed at the end of its
// test.
class AllianceShopPagesTest : public AllianceShopsFixture {
protected:
    void SetUp() override {
        AllianceShopsFixture::SetUp();
        if (IsSkipped()) return;
        // The buy pop-over opens through Suspend, which needs its layer and the stage size before
        // the first one is asked for.
        game::Suspend::initilize(alerts, engine::StageConstants::stageWidth,
                                 engine::StageConstants::stageHeight);
        game::CoolDownLogic::getInstance().initialize();
        // A wish counts as the player's own by this name, so `wish(item, "Own")` files one that
        // the player can withdraw.
        game::CityData::cityDataFull->cityName = "Own";
        member(41, 3);
    }
    void TearDown() override {
        // Views go first, while the stores and managers they use are still there. The zone offset
        // is global too and is put back to 0 after the record test has moved it.
        for (const auto& view : views) view->dispose();
        views.clear();
        engine::ButtonCoolDownManager::resetForTests();
        rt::LocalTime::setZoneOffset(0);
        AllianceShopsFixture::TearDown();
    }
    // Returns the pointer it was given, so a view can be created, shown and registered for
    // disposal in a single expression without losing its type.
    template <typename View>
    std::shared_ptr<View> keep(std::shared_ptr<View> view) {
        windows->addChild(view);
        views.push_back(view);
        return view;
    }
    std::shared_ptr<game::AllianceShopContent> loyaltyTab() {
        auto tab = keep(std::make_shared<game::AllianceShopContent>(600, 900));
        tab->initView();
        return tab;
    }
    // Null when no buy pop-over is open, which the tests also use to check that buying has closed
    // it.
    static std::shared_ptr<game::AllianceShopBuyRender> popOver() {
        auto open = game::Suspend::getSuspendById(game::AllianceShopBuyRender::SUSPEND_ID);
        return open ? std::dynamic_pointer_cast<game::AllianceShopBuyRender>(open->itemRender()) : nullptr;
    }
    static std::shared_ptr<game::AllianceShopListItem> loyaltyRow(const game::AllianceShopList& list,
                                                                  size_t i) {
        return i < list.items().size()
                   ? std::dynamic_pointer_cast<game::AllianceShopListItem>(list.items()[i])
                   : nullptr;
    }
    // A change in the wish store draws nothing by itself; the open views read it again on this
    // notice.
    static void wishesChanged() {
        game::InterFaceManager::getInstance().update(&game::IAllianceItemSign::update);
    }

    std::vector<std::shared_ptr<rt::DisplayObject>> views;
};

TEST_F(AllianceShopPagesTest, TheLoyaltyShopListsUnlimitedAndLimitedGoodsApartAndSoldOutNotAtAll) {
    // The arguments after the shop and item are price, stock left, data 1 and bundle size. Without
    // a stock the good is unlimited and belongs to the general list; a stock of 5 puts a good in
    // the market list, and 0 leaves it out of both.
    goods(LOYALTY, PLAIN_ITEM, 100);
    goods(LOYALTY, SPEED_ITEM, 40, 5);
    goods(LOYALTY, WAR_ITEM, 40, 0);
    goods(LOYALTY, RESOURCE_ITEM, 10, game::GoodsVo::UNLIMITED, 30);
    game::CityData::player->allianceLoyalty = 250;
    auto tab = loyaltyTab();
    EXPECT_EQ(tab->loyaltyText()->text(),
              "alliance.hasJoinAlliance.allianceShopList.shopName.loyalName" + std::string("250"));
    ASSERT_EQ(tab->generalList()->items().size(), 2u);
    ASSERT_EQ(tab->marketList()->items().size(), 1u) << "the sold-out good is not listed";
    auto limited = loyaltyRow(*tab->marketList(), 0);
    ASSERT_TRUE(limited);
    EXPECT_EQ(limited->goods()->nItemType, SPEED_ITEM);
    EXPECT_TRUE(limited->stockText()->visible());
    EXPECT_EQ(limited->stockText()->text(), "shopBag.owner:5");
    auto resource = loyaltyRow(*tab->generalList(), 0);  // sorted by item type
    ASSERT_TRUE(resource);
    EXPECT_EQ(resource->nameText()->text(), "Gold30") << "a resource item's amount follows its name";
    EXPECT_FALSE(resource->stockText()->visible());
    EXPECT_EQ(resource->price()->text(), "10");
    // The market heading is placed from the real height of the general list, with a gap of 20, so
    // it has to move when that list grows.
    EXPECT_GE(tab->marketTitle()->y(), tab->generalList()->y() + tab->generalList()->height() + 20);
    // Each list starts under the whole of its heading, whose words would otherwise be cut at their foot.
    for (const auto& [title, list] : {std::pair{tab->generalTitle(), tab->generalList()},
                                      std::pair{tab->marketTitle(), tab->marketList()}}) {
        ASSERT_TRUE(title && list);
        EXPECT_GE(list->y(), title->y() + title->height()) << title->text();
    }
}

TEST_F(AllianceShopPagesTest, MoreThanTenGeneralGoodsShowAPageMoreEachTimeTheTabRestsOnTheLastRow) {
    // Data 1 numbers the goods from 0 to 24, so a row's data tells which good it took. The limited
    // good that follows gives the market section something to show below them.
    for (uint32_t i = 0; i < 25; ++i) goods(LOYALTY, PLAIN_ITEM, 10, game::GoodsVo::UNLIMITED, i);
    goods(LOYALTY, SPEED_ITEM, 40, 5);
    auto tab = loyaltyTab();
    const auto& general = *tab->generalList();
    // Scrolls the tab to `y` (within its range) and lets the scroll come to rest.
    auto restAt = [&](double y) {
        // The scroll range depends on the layout, so the tab is laid out first; otherwise the
        // limit used on the next line could belong to the rows before the last page was added.
        tab->validate();
        tab->scrollToPosition(0, std::min(y, tab->maxVerticalScrollPosition()), 0.1);
        // 40 steps of 0.05 s make two seconds, far longer than the 0.1 s scroll, so it has come to
        // rest when this ends.
        for (int i = 0; i < 40; ++i) tab->advanceTime(0.05);
    };
    // Worked out afresh at each call, because the last row is a different one after every added
    // page.
    auto lastRowTop = [&] { return general.y() + general.items().back()->y(); };
    ASSERT_EQ(general.items().size(), 10u);
    restAt(100);
    EXPECT_EQ(general.items().size(), 10u) << "the last row is not in view yet";
    // Ten rows grow to 20 and then to 25: the last page has five goods left and must not add empty
    // rows.
    for (const size_t shown : {20u, 25u}) {
        restAt(lastRowTop() - 300);
        ASSERT_EQ(general.items().size(), shown);
        auto row = loyaltyRow(general, shown - 1);
        ASSERT_TRUE(row && row->goods());
        EXPECT_EQ(row->goods()->nItemData1, shown - 1) << "the page takes the next goods";
        EXPECT_GE(tab->marketTitle()->y(), general.y() + general.listHeight() + 20)
            << "the market section moves below the new rows";
    }
    // All goods are shown by now, so resting on the last row once more must add nothing.
    restAt(lastRowTop() - 300);
    EXPECT_EQ(general.items().size(), 25u);
    tab->updateShop(nullptr);
    EXPECT_EQ(general.items().size(), 10u) << "a new goods list starts again at its first page";
}

TEST_F(AllianceShopPagesTest, TheBuyMaximumIsWhatTheCurrencyPaysForWithinTheStock) {
    struct Case {
        uint32_t held, price, left, most;
    };
    // 250 pays for two at 100, and a stock of 1 cuts that to one. A price of 0 gives 0 instead of
    // a division by zero, and 50 pays for none. The unlimited mark must not act as a stock number,
    // so the last case is two again.
    for (const Case& c : {Case{250, 100, 20, 2}, Case{250, 100, 1, 1}, Case{250, 0, 20, 0},
                          Case{50, 100, 20, 0}, Case{250, 100, game::GoodsVo::UNLIMITED, 2}}) {
        SCOPED_TRACE(std::to_string(c.held) + "/" + std::to_string(c.price) + "/" + std::to_string(c.left));
        EXPECT_EQ(AllianceShopLogic::buyMaximum(c.held, c.price, c.left), c.most);
    }
}

TEST_F(AllianceShopPagesTest, ThePopOverBuysTheChosenCountOnceASecondAndLocksEveryBuyButton) {
    goods(LOYALTY, SPEED_ITEM, 100, 20, 0, 3);
    game::CityData::player->allianceLoyalty = 250;
    auto tab = loyaltyTab();
    auto row = loyaltyRow(*tab->marketList(), 0);
    ASSERT_TRUE(row);
    row->onBuy();
    auto render = popOver();
    ASSERT_TRUE(render);
    // The stock is 20, but a loyalty of 250 pays for two at 100 each. The count starts at 0, which
    // is why the buy button starts disabled.
    EXPECT_EQ(render->maxNum(), 2u);
    EXPECT_EQ(render->count(), 0u);
    EXPECT_FALSE(render->buyButton()->enabled());
    // Three taps on a range that ends at 2, so the last one must change nothing.
    tap(render->slider()->btn2);
    tap(render->slider()->btn2);
    tap(render->slider()->btn2);
    EXPECT_EQ(render->count(), 2u) << "the slider's top";
    EXPECT_EQ(render->totalLine()->text(), "200");
    tap(render->buyButton());
    frame();
    EXPECT_FALSE(popOver()) << "buying closes the pop-over";
    auto requests = sent(1);
    ASSERT_EQ(requests.size(), 1u);
    const auto& body = requests[0].second;
    EXPECT_EQ(requests[0].first, SHOP_INFO);
    // The first byte is the action, 5 for a purchase. The four-byte fields checked below start at
    // 4, so a field added or moved in the request shows up here.
    EXPECT_EQ(body[0], 5u);
    EXPECT_EQ(u32(body, 4), LOYALTY);
    EXPECT_EQ(u32(body, 8), SPEED_ITEM);
    EXPECT_EQ(u32(body, 20), 2u) << "the count";
    EXPECT_EQ(u32(body, 24), 0u) << "not used at once";
    EXPECT_EQ(u32(body, 28), 3u) << "the bundle size";
    EXPECT_FALSE(row->buyButton()->enabled()) << "locked until the items arrive";

    // The button lock is released by hand, so that the one-second limit alone is left to stop the
    // next purchase.
    engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(game::CdFlag::BUY);
    game::AllianceShopListItem::buy(*row->goods(), 1);
    EXPECT_TRUE(sent(0).empty()) << "a second purchase within a second sends nothing";
    // One millisecond past the limit: the next refusal can then come from the price alone, as
    // three at 100 cost 300 against a loyalty of 250.
    rt::Clock::advanceMs(1001);
    game::AllianceShopListItem::buy(*row->goods(), 3);
    EXPECT_TRUE(sent(0).empty()) << "more than the loyalty pays for";
    EXPECT_EQ(dialogTitle(), std::string(SHOP_LIST) + "tips");
}

TEST_F(AllianceShopPagesTest, TheHonorButtonFollowsRankAndOwnWish) {
    goods(HONOR, PLAIN_ITEM, 70);
    game::CityData::player->allianceTotalHonor = 1000;
    struct Case {
        int32_t rank;
        bool ownWish;
        Mode mode;
        const char* label;
        bool price;
    };
    // Ranks 1 and 3 can wish, or withdraw when the wish is their own. Ranks 4 and 5 buy, and an
    // own wish does not change that, as the last case shows. Only the buy form carries a price
    // line.
    for (const Case& c :
         {Case{1, false, Mode::WISH, "addWish", false}, Case{3, false, Mode::WISH, "addWish", false},
          Case{3, true, Mode::WITHDRAW, "cancelWish", false}, Case{4, false, Mode::BUY, "buy", true},
          Case{5, true, Mode::BUY, "buy", true}}) {
        SCOPED_TRACE(std::to_string(c.rank) + (c.ownWish ? " wishing" : ""));
        // The wishes are in a shared store, so the own wish of one case would turn the next one's
        // button into the withdraw form.
        game::AllianceItemInfoData::getInstance().clear();
        if (c.ownWish) wish(PLAIN_ITEM, "Own");
        member(41, c.rank);
        auto page = keep(engine::ViewBaseSkin::create<game::AllianceShopShowPage>(600, 800));
        page->setSubType(1);
        ASSERT_EQ(page->list()->items().size(), 1u);
        auto row = std::dynamic_pointer_cast<AllianceShopShowListItem>(page->list()->items()[0]);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->mode(), c.mode);
        // Compares the start of the text up to the length of the expected label, so anything the
        // button writes after it does not matter.
        EXPECT_EQ(
            row->button()->text().substr(0, std::string(SHOP_LIST).size() + std::string(c.label).size()),
            std::string(SHOP_LIST) + c.label);
        EXPECT_EQ(bool(row->price()), c.price);
        if (c.price) {
            EXPECT_EQ(row->price()->text(), "70");
        }
    }
}

TEST_F(AllianceShopPagesTest, EachHonorButtonFormWaitsForItsOwnRequestOnly) {
    goods(HONOR, PLAIN_ITEM, 70);
    auto& locks = engine::ButtonCoolDownManager::getInstatnce();
    struct Case {
        int32_t rank;
        std::string locked;
        bool enabled;
    };
    // A purchase's lock holds the buy form until the items arrive; a wish's holds the wish forms until
    // its answer, and neither holds the other's.
    for (const Case& c : {Case{4, game::CdFlag::BUY, false}, Case{4, game::CdFlag::WISH, true},
                          Case{3, game::CdFlag::WISH, false}, Case{3, game::CdFlag::BUY, true}}) {
        SCOPED_TRACE(std::to_string(c.rank) + " under " + c.locked);
        member(41, c.rank);
        // The lock is taken before the page exists, so a button created while its request is under
        // way must come up disabled.
        locks.coolDown(c.locked);
        auto page = keep(engine::ViewBaseSkin::create<game::AllianceShopShowPage>(600, 800));
        page->setSubType(1);
        auto row = std::dynamic_pointer_cast<AllianceShopShowListItem>(page->list()->items()[0]);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->button()->enabled(), c.enabled);
        locks.releaseAll();
        EXPECT_TRUE(row->button()->enabled());
    }
    // A buy form locked by a purchase that becomes a wish form (the rank fell) is not left locked.
    member(41, 4);
    auto page = keep(engine::ViewBaseSkin::create<game::AllianceShopShowPage>(600, 800));
    page->setSubType(1);
    // This time the lock falls on a button that already exists in its buy form. The rank then
    // drops, and the notice changes the form while the purchase lock is still held.
    locks.coolDown(game::CdFlag::BUY);
    member(41, 3);
    wishesChanged();
    auto row = std::dynamic_pointer_cast<AllianceShopShowListItem>(page->list()->items()[0]);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->mode(), Mode::WISH);
    EXPECT_TRUE(row->button()->enabled());
    // The changed button must now follow the wish lock, so leaving the old lock is not enough; it
    // has to be tied to the new one.
    locks.coolDown(game::CdFlag::WISH);
    EXPECT_FALSE(row->button()->enabled());
    locks.releaseAll();
}

TEST_F(AllianceShopPagesTest, AnHonorPurchaseIsRefusedOnlyWhenTheHonorPaysForNoUnit) {
    goods(HONOR, PLAIN_ITEM, 70);
    member(41, 4);
    struct Case {
        int32_t honorAtConfirm;
        bool sent;
    };
    // Two units chosen while the honor paid for two; the honor may fall before the confirmation.
    for (const Case& c : {Case{140, true}, Case{100, true}, Case{70, true}, Case{69, false}}) {
        SCOPED_TRACE(c.honorAtConfirm);
        // The cases share one clock and one lock, so each has to step over the one-second limit
        // and drop the lock that the purchase before it left.
        rt::Clock::advanceMs(1001);
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(game::CdFlag::BUY);
        game::CityData::player->allianceTotalHonor = 140;
        auto page = keep(engine::ViewBaseSkin::create<game::AllianceShopShowPage>(600, 800));
        page->setSubType(1);
        ASSERT_EQ(page->list()->items().size(), 1u);
        auto row = std::dynamic_pointer_cast<AllianceShopShowListItem>(page->list()->items()[0]);
        ASSERT_TRUE(row);
        ASSERT_EQ(row->mode(), Mode::BUY);
        row->onButton();
        auto render = popOver();
        ASSERT_TRUE(render);
        EXPECT_EQ(render->maxNum(), 2u);
        tap(render->slider()->btn2);
        tap(render->slider()->btn2);
        ASSERT_EQ(render->count(), 2u);
        // The honor falls after the count was chosen, so the pop-over still holds 2 and the check
        // has to be made again at the confirmation.
        game::CityData::player->allianceTotalHonor = c.honorAtConfirm;
        tap(render->buyButton());
        frame();
        const auto requests = sent(c.sent ? 1 : 0);
        if (c.sent) {
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(requests[0].first, SHOP_INFO);
            EXPECT_EQ(u32(requests[0].second, 4), HONOR);
            // The count goes out as chosen, even at an honor of 100, which pays for one unit; it
            // is not cut down to what the honor covers.
            EXPECT_EQ(u32(requests[0].second, 20), 2u) << "the count chosen";
        } else {
            EXPECT_TRUE(requests.empty());
            EXPECT_EQ(dialogTitle(), std::string(SHOP_LIST) + "tips");
            // The refusal dialog is closed, and a frame is run, so that it does not outlive its
            // case.
            engine::JAlert::closeAll();
            frame();
        }
    }
}

TEST_F(AllianceShopPagesTest, AnOwnWishFlipsItsRowAndBadgeAndTheWishersShowOneALine) {
    goods(HONOR, PLAIN_ITEM, 70);
    wish(PLAIN_ITEM, "Bera");
    wish(PLAIN_ITEM, "Cato");
    auto page = keep(engine::ViewBaseSkin::create<game::AllianceShopShowPage>(600, 800));
    page->setSubType(1);
    auto row = std::dynamic_pointer_cast<AllianceShopShowListItem>(page->list()->items()[0]);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->mode(), Mode::WISH);
    EXPECT_EQ(row->badge()->txt()->text(), "2");
    row->onButton();
    auto requests = sent(1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, ALLIANCE_MEMBER);
    EXPECT_EQ(requests[0].second[0], 12u) << "a wish";
    // Sending the wish changes nothing on screen. The mode flips once the store has the wish and
    // the notice has gone out.
    EXPECT_EQ(row->mode(), Mode::WISH) << "the row waits for the reply";

    // The own wish as the 5101 reader files it.
    game::AllianceItemInfoData::getInstance().changeSign(PLAIN_ITEM, 0, 0, 1);
    wishesChanged();
    // Asked for again, since the notice may have put another row in the list.
    row = std::dynamic_pointer_cast<AllianceShopShowListItem>(page->list()->items()[0]);
    EXPECT_EQ(row->mode(), Mode::WITHDRAW);
    EXPECT_EQ(row->badge()->txt()->text(), "3");
    // One name a line, in the order the wishes were filed, so the own wish made last stands last.
    // The badge counts the same three.
    EXPECT_EQ(row->wishers(), "Bera\nCato\nOwn");
    row->onIcon();
    EXPECT_EQ(dialogTitle(), std::string(SHOP_LIST) + "wisher");
}

TEST_F(AllianceShopPagesTest, ResourceGoodsAndBundlesAreNeverListedAndAListStartsAtTwentyRows) {
    goods(HONOR, RESOURCE_ITEM, 10);
    // The last argument is a bundle of 5. Together with the resource good before it, the shop
    // holds two honor goods, and the page must still list neither.
    goods(HONOR, PLAIN_ITEM, 10, game::GoodsVo::UNLIMITED, 0, 5);
    auto page = keep(engine::ViewBaseSkin::create<game::AllianceShopShowPage>(600, 800));
    page->setSubType(1);
    EXPECT_TRUE(page->goods().empty());
    const std::vector<uint32_t> subTypes = {1, 3, 4, 5};
    // Tabs count from 1 and the expected values from 0, hence the shift by one. The sub types skip
    // 2: tab 2 gives 3 and tab 4 gives 5.
    for (int tab = 1; tab <= 4; ++tab)
        EXPECT_EQ(game::AllianceShopShow::subTypeOfTab(tab), subTypes[size_t(tab - 1)]);
    // Data 1 starts at 1 here, which keeps these goods apart from the bundle filed above with data
    // 0.
    for (uint32_t i = 0; i < 45; ++i) goods(HONOR, PLAIN_ITEM, 10, game::GoodsVo::UNLIMITED, i + 1);
    wishesChanged();
    EXPECT_EQ(page->goods().size(), 45u);
    // All 45 goods are known to the page, but the list opens with the first 20.
    EXPECT_EQ(page->list()->shownCount(), 20u);
}

// Goods with data 1 to `count`: good d has d % 3 wishes of others', and the own wish when d % 4 == 0.
class LongHonorShopTest : public AllianceShopPagesTest {
protected:
    // Twice the 20 entries that a list opens with, so there are more goods than the first page can
    // show.
    static constexpr uint32_t GOODS = 40;
    void SetUp() override {
        AllianceShopPagesTest::SetUp();
        // The SetUp of the parent class returns normally after a skip, so the check has to be made
        // again at this level.
        if (IsSkipped()) return;
        for (uint32_t d = 1; d <= GOODS; ++d) {
            goods(HONOR, PLAIN_ITEM, 10 + d, game::GoodsVo::UNLIMITED, d);
            // The pattern repeats after 12 goods and mixes the counts with the own wish: good 8
            // has two others and the own wish, badge 3; good 9 has none, badge 0; good 12 has the
            // own wish alone, badge 1.
            for (uint32_t w = 0; w < d % 3; ++w) wish(PLAIN_ITEM, "Member" + std::to_string(w), d);
            if (d % 4 == 0) wish(PLAIN_ITEM, "Own", d);
        }
        // A page 500 high has room for a few rows at a time, which forces the list to reuse them
        // when it scrolls.
        page = keep(engine::ViewBaseSkin::create<game::AllianceShopShowPage>(600, 500));
        page->setSubType(1);
        frame();
    }
    static std::shared_ptr<AllianceShopShowListItem> rowOf(
        const std::shared_ptr<engine::JOpenListItem>& row) {
        return std::dynamic_pointer_cast<AllianceShopShowListItem>(row);
    }
    // Every row in use shows the good of its entry, its wish count and the own wish.
    void expectRowsShowTheirGoods() {
        ASSERT_FALSE(page->list()->items().empty());
        for (const auto& held : page->list()->items()) {
            auto row = rowOf(held);
            ASSERT_TRUE(row);
            SCOPED_TRACE("entry " + std::to_string(row->index()));
            // The entry number of a row is a place in the page's goods, and what stands there is
            // in turn an index into the shop store, so the good is found in two steps.
            ASSERT_LT(size_t(row->index()), page->goods().size());
            auto good =
                game::ShopInfoData::getInstance().getGoodsVoByIndex(page->goods()[size_t(row->index())]);
            ASSERT_TRUE(good && row->goods());
            const uint32_t d = good->nItemData1;
            EXPECT_EQ(row->goods()->nItemData1, d);
            // The icon's name holds the item type and both data values, so a reused row that kept
            // the picture of its former good would be caught here.
            EXPECT_EQ(row->icon()->name(), std::string(AllianceShopShowListItem::ICON_PREFIX) +
                                               std::to_string(PLAIN_ITEM) + "_" + std::to_string(d) + "_0");
            // The comparison adds 1 for the own wish: good 4 gives 1 + 1 = 2, good 5 gives 2 + 0 =
            // 2.
            EXPECT_EQ(row->badge()->txt()->text(), std::to_string(d % 3 + (d % 4 == 0)));
            EXPECT_EQ(row->mode(), d % 4 == 0 ? Mode::WITHDRAW : Mode::WISH);
        }
    }
    std::shared_ptr<game::AllianceShopShowPage> page;
};

TEST_F(LongHonorShopTest, AReusedRowShowsItsGoodsIconCountAndOwnWish) {
    auto& list = *page->list();
    ASSERT_LT(list.items().size(), size_t(list.shownCount())) << "rows for the entries in view alone";
    // Goes down past entries that share no rows with the top, then back up, so rows are reused in
    // both directions and the first entry is checked again at the end.
    for (int entry : {0, 9, 15, 4, 0}) {
        SCOPED_TRACE("at entry " + std::to_string(entry));
        list.setVerticalScrollPosition(list.itemTop(entry));
        frame();
        expectRowsShowTheirGoods();
    }
}

TEST_F(LongHonorShopTest, AWishChangesItsRowAloneAndTheListStaysWhereItWas) {
    auto& list = *page->list();
    list.setVerticalScrollPosition(list.itemTop(8));
    frame();
    const double position = list.verticalScrollPosition();
    // A copy of the row pointers, so that the comparison below shows whether the list kept the
    // same row objects and not merely equal contents.
    const auto rows = list.items();
    ASSERT_GT(rows.size(), 2u);
    // The second row in use, so there are unchanged rows on both sides of it to compare with.
    auto changed = rowOf(rows[1]);
    ASSERT_TRUE(changed && changed->goods());
    const uint32_t d = changed->goods()->nItemData1;
    // The badges are written down before the wish, to prove afterwards that the other rows kept
    // theirs.
    std::vector<std::string> badges;
    for (const auto& row : rows) badges.push_back(rowOf(row)->badge()->txt()->text());

    wish(PLAIN_ITEM, "Zed", d);
    wishesChanged();
    frame();
    EXPECT_EQ(list.items(), rows) << "the same rows, not listed again";
    EXPECT_DOUBLE_EQ(list.verticalScrollPosition(), position);
    EXPECT_EQ(changed->badge()->txt()->text(), std::to_string(d % 3 + (d % 4 == 0) + 1));
    EXPECT_EQ(changed->wishers().substr(changed->wishers().size() - 3), "Zed");
    for (size_t k = 0; k < rows.size(); ++k)
        if (k != 1) {
            EXPECT_EQ(rowOf(rows[k])->badge()->txt()->text(), badges[k]) << "row " << k;
        }

    // The own wish withdrawn flips the button of its row.
    game::AllianceItemInfoData::getInstance().changeSign(PLAIN_ITEM, d, 0, 1);
    wishesChanged();
    // `changed` is the pointer taken before any of the notices, so the new mode also shows that
    // this row was updated in place.
    EXPECT_EQ(changed->mode(), Mode::WITHDRAW);
    game::AllianceItemInfoData::getInstance().changeCancelSign(PLAIN_ITEM, d, 0, 1);
    wishesChanged();
    EXPECT_EQ(changed->mode(), Mode::WISH);

    // A new offer lists the goods again.
    goods(HONOR, PLAIN_ITEM, 99, game::GoodsVo::UNLIMITED, GOODS + 1);
    wishesChanged();
    EXPECT_EQ(page->goods().size(), size_t(GOODS) + 1);
}

TEST_F(AllianceShopPagesTest, RecordsMergeByGoodShowDatesInTheZoneAndEachIsAskedOnce) {
    // The offset is in minutes, so this is a zone eight hours ahead.
    rt::LocalTime::setZoneOffset(8 * 60);
    auto records = keep(std::make_shared<game::AllianceShopRecord>(600, 800));
    records->initView();
    // Building the view asks for the total record at once, as action 2. The bought record, action
    // 3, waits until its tab is selected.
    auto asked = actions(1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_pair(ITEM_SIGN, 2u));
    auto& store = game::AllianceItemInfoData::getInstance();
    // Two lines for the same good and signer that differ in data 1 alone. They must end up as one
    // row, with the 9 of the later line and not the 5 or a sum.
    for (uint32_t paid : {5u, 9u}) {
        auto line = std::make_shared<game::AllianceItemSignVo>();
        line->idItemType = 8;
        line->nItemData1 = paid;
        line->nItemData2 = 40;
        line->szSignerName = "Bera";
        store.updateRecord(line);
    }
    // The lines are in the store already, but the list is not drawn until the notice, so a record
    // that arrives in several frames is not drawn in parts.
    EXPECT_TRUE(records->totalPage()->list()->items().empty())
        << "nothing shows before the last frame's notice";
    wishesChanged();
    ASSERT_EQ(records->totalPage()->list()->items().size(), 1u);
    auto total =
        std::dynamic_pointer_cast<game::AllianceShopRecordListItem>(records->totalPage()->list()->items()[0]);
    EXPECT_EQ(total->columns()[2]->text(), "9") << "the later line is kept";

    records->selectTab(1);
    asked = actions(1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_pair(ITEM_SIGN, 3u));
    auto bought = std::make_shared<game::AllianceItemSignVo>();
    bought->idItemType = PLAIN_ITEM;
    // Time 0 is the start of 1970 in UTC; with the offset of eight hours the row must read
    // 08:00:00 on the same day.
    bought->nTime = 0;
    bought->szSignerName = "Cato";
    store.updateBoughtRecord(bought);
    wishesChanged();
    ASSERT_EQ(records->buyPage()->list()->items().size(), 1u);
    auto line =
        std::dynamic_pointer_cast<game::AllianceShopRecordListItem>(records->buyPage()->list()->items()[0]);
    EXPECT_EQ(line->columns()[1]->text(), "Banner");
    EXPECT_EQ(line->columns()[2]->text(), "1970-01-01 08:00:00");
    EXPECT_EQ(records->heads()->heads()[1]->text(),
              "alliance.hasJoinAlliance.allianceShopList.shopRecord.buyRecord.itemName");
    // Both tabs have been asked for by now, so going back and forth must send nothing.
    records->selectTab(0);
    records->selectTab(1);
    EXPECT_TRUE(sent(0).empty()) << "each record is asked once";
}

TEST_F(AllianceShopPagesTest, TheShopPageOpensOnTheLoyaltyTabAndBuildsTheOthersOnFirstSelection) {
    auto page = keep(engine::ViewBaseSkin::create<game::AllianceShopContentPage>(640, 900));
    EXPECT_EQ(page->selectedTab(), 0);
    EXPECT_TRUE(page->loyaltyShop()->isInited());
    EXPECT_FALSE(page->honorShop()->isInited());
    // The band is a child of the page area only while its own tab is open: selecting the honor tab
    // must take it off its parent, or it would stand above the honor goods.
    EXPECT_TRUE(page->loyaltyShop()->band()->parent()) << "the loyalty band stands above the goods";
    page->selectTab(1);
    EXPECT_TRUE(page->honorShop()->isInited());
    EXPECT_FALSE(page->loyaltyShop()->band()->parent());
    // The honor tab's first selection sends two requests in this order, the goods and then the
    // wishes on them. The loyalty tab that opened before it has sent none, or the count would be
    // higher.
    const auto asked = actions(2);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], std::make_pair(SHOP_INFO, 1u));
    EXPECT_EQ(asked[1], std::make_pair(ITEM_SIGN, 1u));
    page->selectTab(0);
    page->selectTab(1);
    EXPECT_TRUE(sent(0).empty()) << "the honor goods are asked once";
}

// A tab's page that reached below the shop page cut its last row's buy button at the panel's foot.
TEST_F(AllianceShopPagesTest, EveryTabsPageEndsInsideTheShopPage) {
    constexpr double kHeight = 900;
    auto page = keep(engine::ViewBaseSkin::create<game::AllianceShopContentPage>(640, kHeight));
    struct Tab {
        int index;
        std::shared_ptr<rt::DisplayObject> view;
        double height;
    };
    // The loyalty tab tells its height through another method than the other two, so the three are
    // brought into one form here. The list is made once, before the loop selects a tab.
    const auto tabs = [&] {
        return std::vector<Tab>{{0, page->loyaltyShop(), page->loyaltyShop()->explicitHeight()},
                                {1, page->honorShop(), page->honorShop()->viewHeight()},
                                {2, page->records(), page->records()->viewHeight()}};
    };
    for (const Tab& tab : tabs()) {
        SCOPED_TRACE(tab.index);
        // Each tab is selected before it is measured, so its view is built and placed by then.
        page->selectTab(tab.index);
        // The tab views sit at different depths, so the top is taken to stage coordinates and back
        // into the page's own before it is compared.
        const double top = page->globalToLocal(tab.view->localToGlobal({0, 0})).y;
        EXPECT_GE(top, game::AllianceShopContentPage::TAB_HEIGHT) << "below the tab strip";
        EXPECT_LE(top + tab.height, kHeight) << "inside the page";
        // Ending inside the page is not enough, as a view that is too short would pass that check;
        // the foot may be at most one unit above the page's.
        EXPECT_GE(top + tab.height, kHeight - 1) << "reaching its foot";
    }
}

}  // namespace
}  // namespace allianceshops
