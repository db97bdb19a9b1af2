// The recharge window driven as a finger drives it: its tabs and what each
// showing asks the server, the close that gives the HUD its bar back, the
// cash box, the tier, pack and goal cards, the pack dialog, and purchases,
// which hand one payment to the platform layer and change nothing else.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../city/panel/PanelFinger.h"
#include "RechargeFixture.h"
#include "engine/display/JImage.h"
#include "engine/display/JList.h"
#include "engine/display/JTabButtonPage.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/TabButton.h"
#include "game/customUI/numbClip/NumbClip.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IPayGift.h"
#include "game/interfaces/IResource.h"
#include "game/module/city/panel/time/TimeQueueMediator.h"
#include "game/module/pay/interfaces/IPayTotal.h"
#include "game/module/pay/logic/BuyNetLogic.h"
#include "game/module/pay/view/AwardBuyPage.h"
#include "game/module/pay/view/AwardBuyPageListItem.h"
#include "game/module/pay/view/BuySkin.h"
#include "game/module/pay/view/HotBuyAlertItem.h"
#include "game/module/pay/view/HotBuyItem.h"
#include "game/module/pay/view/HotBuyItemAlert.h"
#include "game/module/pay/view/HotBuyListPage.h"
#include "game/module/pay/view/HotBuyListPageItem.h"
#include "game/module/pay/view/HotBuyPage.h"
#include "game/module/pay/view/MoneyBuyPage.h"
#include "game/module/pay/view/MoneyBuyPageListItem.h"
#include "game/net/session/PusherConfig.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "runtime/app/Log.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace {

using citypanel::kNow;
using game::TypeTexts;
using paytest::NO_END;
using paytest::tier;

using Requests = std::vector<std::pair<uint32_t, uint32_t>>;

// Shared ground of the tests below: a finger that presses controls by name, typed access to the
// window's skin, pages and cards, and readers for what a press leaves behind, namely requests,
// hints and the pack dialog. The accessors hand back null instead of failing, so a test has to
// assert on the result before it goes on. Offers and loaded flags are set before the window opens,
// because what a tab asks the server depends on them.
class RechargeWindowTest : public paytest::RechargeFixture {
protected:
    // The finger works on the fixture's own window and alert layers and runs frames through a
    // lambda that holds `this`, so it must not outlive the test that made it.
    citypanel::PanelFinger finger() {
        return citypanel::PanelFinger(windows, alerts, [this] { frame(); });
    }
    // Passes a null window through as a null skin, so one ASSERT_TRUE on the skin also catches a
    // window that did not open.
    static std::shared_ptr<game::BuySkin> skinOf(const std::shared_ptr<game::BuyMediator>& window) {
        return window ? window->skin() : nullptr;
    }
    // The index is used unchecked, so the skin must be set and the index below pages().size(),
    // which is 2 when the goal tab is gone. A page of another type comes back as null.
    template <typename Page>
    static std::shared_ptr<Page> page(const std::shared_ptr<game::BuySkin>& skin, int index) {
        return std::dynamic_pointer_cast<Page>(skin->pages()[size_t(index)]);
    }
    // Null comes back for a missing list and for an item that is not a Card. A list has a card
    // only where it has built one, so tests of a second entry often make their own card instead.
    template <typename Card>
    static std::shared_ptr<Card> card(const std::shared_ptr<engine::JList>& list, int index) {
        return list ? std::dynamic_pointer_cast<Card>(list->getItemByIndex(index)) : nullptr;
    }
    // The requests written so far: a marker request is written last and waited for.
    static Requests sentBefore(const nettest::LoopbackGameConnection& server, size_t count) {
        // The marker is itself the pack query {5118, 1}. With count 1 the helper waits for two
        // requests, checks that the second is the marker and returns the first. A request too many
        // or too few breaks either the size check or the check of the last place. The marker stays
        // in the server's record, so call this once per connection, at the end of a test.
        game::BuyNetLogic::payGiftQuery();
        Requests sent = requests(server, count + 1);
        EXPECT_EQ(sent.size(), count + 1);
        // EXPECT does not stop the function, so back() and pop_back() need this guard when nothing
        // arrived.
        if (!sent.empty()) {
            EXPECT_EQ(sent.back(), (std::pair<uint32_t, uint32_t>{5118, 1})) << "the marker comes last";
            sent.pop_back();
        }
        return sent;
    }
    // Collects the words of the hints HintView has kept. They pile up until resetForTests, so a
    // test that compares several cases clears them between cases.
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (const auto& request : game::HintView::saveArray()) out.push_back(request.words);
        return out;
    }
    // Finds the dialog by its render id among the open alerts. Null means that no pack dialog is
    // up, which is also how tests check that it closed.
    static std::shared_ptr<game::HotBuyItemAlert> packDialog() {
        auto alert = engine::JAlert::getAlertById(game::HotBuyItemAlert::RENDER_ID);
        return alert ? std::dynamic_pointer_cast<game::HotBuyItemAlert>(alert->itemRender()) : nullptr;
    }
};

TEST_F(RechargeWindowTest, TheWindowOpensOnItsHotTabAndEachTabAsksWhatItNeeds) {
    game::PayGiftData::getInstance().initCheckGiftBo = true;  // the login batch asked for the packs
    // The connection stands before the window opens, so a request made by the very first showing
    // would be counted too.
    nettest::LoopbackGameConnection server;
    auto skin = skinOf(openWindow());
    ASSERT_TRUE(skin);
    auto hand = finger();
    hand.settle();
    ASSERT_EQ(skin->tabButtons().size(), 3u);
    EXPECT_EQ(skin->tabs()->selectedIndex(), game::BuySkin::HOT_TAB);
    EXPECT_EQ(skin->titleText()->text(), TypeTexts::word("buy.buySkin.hot"));
    EXPECT_TRUE(page<game::HotBuyPage>(skin, 0)->listPage()) << "the first tab is built at once";
    EXPECT_FALSE(page<game::MoneyBuyPage>(skin, 1)->list()) << "the others when first shown";
    EXPECT_FALSE(page<game::AwardBuyPage>(skin, 2)->list());
    // One press: the tab, the title it must bring, and the requests that this press alone adds.
    struct Step {
        const char* tab;
        const char* title;
        Requests sent;
    };
    // The steps show two rules. Tiers and packs are asked for only while their loaded flag is
    // unset, but the goals are asked for at each new showing, so the last step sends {5118, 6}
    // again. Pressing the tab already shown is no new showing and sends nothing.
    const Step steps[] = {
        {"buyTab1", "buy.buySkin.charge", {{5117, 1}}},  // the tiers are not loaded
        {"buyTab2", "buy.buySkin.chargeAward", {{5118, 6}}},
        {"buyTab2", "buy.buySkin.chargeAward", {}},  // the tab already shown
        {"buyTab0", "buy.buySkin.hot", {}},          // the packs are loaded
        {"buyTab2", "buy.buySkin.chargeAward", {{5118, 6}}},
    };
    Requests expected;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tab);
        ASSERT_TRUE(hand.press(step.tab));
        EXPECT_EQ(skin->titleText()->text(), TypeTexts::word(step.title));
        expected.insert(expected.end(), step.sent.begin(), step.sent.end());
    }
    // Compared once after all steps, since each reading adds a marker to the record. Here three
    // requests are expected and the marker is the fourth.
    EXPECT_EQ(sentBefore(server, expected.size()), expected);
}

TEST_F(RechargeWindowTest, APanelsGoldButtonOpensTheWindowOnlyWhileChargingIsOn) {
    int full = 0;
    // The listener counts into `full` by reference. It is declared after the counter and so is
    // removed before the counter goes.
    rt::ScopedListener listener = engine::Pools::eventDispatcher->addEventListener(
        game::EventType::PAY_MONEY_FULL, [&](rt::Event&) { ++full; });
    struct Case {
        bool charging;
        bool opens;
        std::vector<std::string> toasts;
    };
    // With charging off the press gives one hint, no window and no event. With it on the window
    // opens, the event comes exactly once and there is no hint.
    for (const Case& c : {Case{false, false, {TypeTexts::word("item.hint12")}}, Case{true, true, {}}}) {
        SCOPED_TRACE(c.charging);
        game::PusherConfig::CLIENT_CHARGE = c.charging;
        // Hints and the event count start from nothing in each case, otherwise the hint of the
        // first case would be found in the second.
        game::HintView::resetForTests();
        full = 0;
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          game::PanelClass::of<game::TimeQueueMediator>());
        frame();
        auto hand = finger();
        hand.settle();
        ASSERT_TRUE(hand.press("btn_gold"));
        EXPECT_EQ(bool(openPanel<game::BuyMediator>()), c.opens);
        EXPECT_EQ(full, c.opens ? 1 : 0);
        EXPECT_EQ(toasts(), c.toasts);
        // Clears both the panel with the gold button and the recharge window, so the next case
        // cannot find a window left from this one.
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
    // The flag is static and outlives the test, so it is left switched on for the tests that
    // follow.
    game::PusherConfig::CLIENT_CHARGE = true;
}

TEST_F(RechargeWindowTest, LoadedTiersAreNotAskedForAndUnloadedPacksAre) {
    // Only the tiers are marked loaded. The opening on the hot tab therefore asks for the packs,
    // and the later press on the tier tab adds nothing.
    game::PayDirectData::getInstance().initCheckBo = true;
    nettest::LoopbackGameConnection server;
    auto skin = skinOf(openWindow());
    ASSERT_TRUE(skin);
    auto hand = finger();
    hand.settle();
    ASSERT_TRUE(hand.press("buyTab1"));
    // The expected request equals the marker. Two equal requests are read and the last is dropped;
    // had the window not asked, only the marker would be there and the size check would fail.
    EXPECT_EQ(sentBefore(server, 1), (Requests{{5118, 1}}));
}

TEST_F(RechargeWindowTest, WithAnotherMoneyFlagTheGoalTabIsGone) {
    // Both a flag above 1 and zero take the goal tab away, so it belongs to flag 1 and not to
    // every flag that is set.
    for (uint32_t flag : {2u, 0u}) {
        SCOPED_TRACE(flag);
        // The flag is set before the window opens, and each flag gets a window of its own, as the
        // tabs and pages are checked on a newly opened skin.
        engine::GameConfig::MONEY_FLAG = flag;
        auto window = openWindow();
        auto skin = skinOf(window);
        ASSERT_TRUE(skin);
        ASSERT_EQ(skin->tabButtons().size(), 2u);
        EXPECT_EQ(skin->pages().size(), 2u);
        for (const auto& tab : skin->tabButtons())
            EXPECT_DOUBLE_EQ(tab->width(), (skin->containerViewWidth() + 6) / 2);
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
    // Puts back the flag that the other tests rely on, and checks the three-tab width with it. In
    // a view 600 wide, two tabs would be (600 + 6) / 2 = 303 each and three would be (600 + 8) /
    // 3, about 202.67.
    engine::GameConfig::MONEY_FLAG = 1;
    auto skin = skinOf(openWindow());
    ASSERT_TRUE(skin);
    for (const auto& tab : skin->tabButtons())
        EXPECT_DOUBLE_EQ(tab->width(), (skin->containerViewWidth() + 8) / 3);
}

// moneyBack is not reset between the two parts, so it must read 1 and then 2. A close that gave
// the bar back twice would already show as 2 in the first part.
TEST_F(RechargeWindowTest, ClosingGivesTheBarBackOnceHoweverItIsClosed) {
    {
        SCOPED_TRACE("the close button");
        auto window = openWindow();
        ASSERT_TRUE(window);
        auto hand = finger();
        hand.settle();
        ASSERT_TRUE(hand.press("buyClose"));
        EXPECT_FALSE(openPanel<game::BuyMediator>());
        EXPECT_EQ(moneyBack, 1);
    }
    {
        SCOPED_TRACE("remove_panel");
        auto window = openWindow();
        ASSERT_TRUE(window);
        // The second way round: the panel is removed by an event, without the window's own button,
        // and must still give the bar back.
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::REMOVE_PANEL, false,
                                                          game::PanelClass::of<game::BuyMediator>());
        frame();
        EXPECT_FALSE(openPanel<game::BuyMediator>());
        EXPECT_EQ(moneyBack, 2);
    }
}

TEST_F(RechargeWindowTest, TheCashBoxFollowsTheGold) {
    game::CityData::player->cash = 120;
    auto skin = skinOf(openWindow());
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->cashText()->text(), "120");
    // The new amount is written straight into the player's data; the update call on the next line
    // stands for the notice that makes the open window read it again.
    game::CityData::player->cash = 4560;
    game::InterFaceManager::getInstance().update(&game::IResource::updateResource);
    EXPECT_EQ(skin->cashText()->text(), "4560");
}

TEST_F(RechargeWindowTest, TierCardsShowGoldBonusGiftAndPrice) {
    tier(11, 600, 1234567, 0, 1, 3);
    // The gift count is left at its default of 2, yet the card must show "1" further down: without
    // the gift row the card does not take over the tier's count.
    tier(12, 1999, 999, 100, 7);  // no gift row 7
    tier(13, 3000, 500, 50);
    // removeOne takes a reference, so the looked-up tier is dereferenced; that holds because tier
    // 13 was added on the line before.
    game::PayDirectData::getInstance().removeOne(*game::PayDirectData::getInstance().getOnePayVo(13));
    game::PayDirectData::getInstance().initCheckBo = true;
    auto skin = skinOf(openWindow());
    ASSERT_TRUE(skin);
    auto hand = finger();
    hand.settle();
    ASSERT_TRUE(hand.press("buyTab1"));
    auto tiers = page<game::MoneyBuyPage>(skin, 1);
    ASSERT_TRUE(tiers && tiers->list());
    ASSERT_EQ(tiers->list()->datas().size(), 2u) << "a removed tier is gone";
    auto first = card<game::MoneyBuyPageListItem>(tiers->list(), 0);
    // The page holds a card and a half: the second tier on a card of its own.
    auto second = engine::JOpenListItem::create<game::MoneyBuyPageListItem>(600, 430);
    // The list's entries are ids held in std::any. The cast must name uint32_t exactly, as
    // any_cast throws on any other type, int included.
    second->setData(std::any_cast<uint32_t>(tiers->list()->datas()[1]));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->goldDigits()->numb(), "1,234,567");
    EXPECT_FALSE(first->bonusText()->visible()) << "no bonus";
    // Prices are kept in hundredths: 600 is shown as 6 and 1999 as 19.99, both being places on the
    // yen ladder "6_19.99_30_68".
    EXPECT_EQ(first->priceText()->text(), "￥:6");
    EXPECT_EQ(first->giftText()->text(), TypeTexts::word("buy.moneyBuyPageListItem.des2") + "Alliance chest");
    EXPECT_EQ(first->giftCount()->text(), "3");
    EXPECT_EQ(first->tierPicture()->url(), "pay/11.img");
    EXPECT_EQ(second->goldDigits()->numb(), "999");
    EXPECT_TRUE(second->bonusText()->visible());
    EXPECT_EQ(second->bonusText()->text(),
              TypeTexts::word("buy.hotBuyItemAlert.des3") + "100" + TypeTexts::word("buy.ads.moneyName"));
    EXPECT_EQ(second->priceText()->text(), "￥:19.99");
    EXPECT_EQ(second->giftText()->text(), "") << "without its gift row";
    EXPECT_EQ(second->giftCount()->text(), "1");
    EXPECT_EQ(second->tierPicture()->url(), "") << "nor the tier's own picture";
    // This card was made outside the list, so the test has to dispose of it itself.
    second->dispose();
}

TEST_F(RechargeWindowTest, ABuyHandsOnePaymentToThePlatformAndChangesNothingUntilTheServerPushes) {
    tier(12, 1999, 999, 100);
    // Tiers and packs both count as loaded, so neither tab asks for anything. That is what lets
    // the last line demand that no request at all was sent.
    game::PayDirectData::getInstance().initCheckBo = true;
    game::PayGiftData::getInstance().initCheckGiftBo = true;
    game::CityData::player->cash = 77;
    nettest::LoopbackGameConnection server;
    auto skin = skinOf(openWindow());
    ASSERT_TRUE(skin);
    auto hand = finger();
    hand.settle();
    ASSERT_TRUE(hand.press("buyTab1"));
    ASSERT_TRUE(hand.press("moneyBuyBuy12"));
    const auto& payments = game::PaymentRecorder::payments();
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].id, 12u);
    // The name carries the price in hundredths, 1999, while the unit price is given as text in
    // whole money, 19.99.
    EXPECT_EQ(payments[0].itemName, "元宝1999");
    EXPECT_EQ(payments[0].unitPriceText(), "19.99");
    EXPECT_EQ(payments[0].count, 1u);
    EXPECT_EQ(payments[0].payType, game::PaymentVo::QUOTA);
    // Neither the bought count nor the gold moves on a buy.
    EXPECT_EQ(game::PayDirectData::getInstance().getOnePayVo(12)->nBoughtCount, 0u);
    EXPECT_EQ(game::CityData::player->cash, 77u);
    EXPECT_EQ(skin->cashText()->text(), "77");
    // Without an adapter: one error line, nothing kept.
    game::PlatformManager::resetForTests();
    // Capturing starts after the adapter is gone and before the second press, so the one error
    // counted belongs to that press.
    rt::LogCapture log;
    ASSERT_TRUE(hand.press("moneyBuyBuy12"));
    EXPECT_EQ(log.count("[ERROR]"), 1u);
    EXPECT_EQ(game::PaymentRecorder::payments().size(), 1u);
    EXPECT_EQ(sentBefore(server, 0), Requests{}) << "a purchase sends no game message";
}

TEST_F(RechargeWindowTest, PackCardsCountDownPreviewWhatFitsAndBuy) {
    auto& packs = game::PayGiftData::getInstance();
    packs.initCheckGiftBo = true;
    // The end lies 86400 + 3661 seconds ahead: one day, then 3600 + 60 + 1, which the card writes
    // as one day and 01:01:01. Nine items are more than the card has room for.
    auto timed = offer(21, 600, 500, uint32_t(kNow + 86400 + 3661), 9);
    // nData3 is the place the list is ordered by.
    timed->nData3 = 1;
    packs.updateGift(timed);
    auto endless = offer(22, 99, 0, NO_END, 2);
    endless->nData3 = 2;
    packs.updateGift(endless);
    auto skin = skinOf(openWindow());
    ASSERT_TRUE(skin);
    auto hot = page<game::HotBuyPage>(skin, 0)->listPage();
    ASSERT_TRUE(hot);
    ASSERT_EQ(hot->list()->datas().size(), 2u);
    auto first = card<game::HotBuyListPageItem>(hot->list(), 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(std::any_cast<uint32_t>(first->data()), 21u) << "ordered by place";
    EXPECT_TRUE(first->listensToClock());
    EXPECT_EQ(first->countdownText()->text(), "1" + TypeTexts::word("time.day") + " 01:01:01");
    EXPECT_EQ(first->priceText()->text(), "￥:6");
    EXPECT_EQ(first->nameText()->text(), "Starter pack");
    EXPECT_EQ(first->extraText()->text(), "Once only");
    EXPECT_EQ(first->bonusText()->text(), "500" + TypeTexts::word("buy.ads.moneyName"));
    // The page is short: the preview on a card as high as an upright phone's page.
    auto tall = engine::JOpenListItem::create<game::HotBuyListPageItem>(600, 900);
    // The id is written as 21u because the card's data is read back as uint32_t from std::any; a
    // plain 21 would be stored as an int.
    tall->setData(21u);
    const double rowHeight = game::HotBuyItem::rowHeight();
    const size_t shown = tall->shownItems();
    EXPECT_EQ(shown,
              game::HotBuyListPageItem::previewCount(900.0, rowHeight, 9, tall->moreButton()->height()));
    // These two guards keep the checks below meaningful: a second row has to exist, and some of
    // the nine items have to be left out.
    ASSERT_GT(shown, 1u);
    ASSERT_LT(shown, 9u) << "the page is too short for nine rows";
    EXPECT_DOUBLE_EQ(tall->band()->y() + tall->band()->height(), 900.0)
        << "the band fills the card below the rows";
    // The band takes whatever the header and the rows shown leave over. If rows were 60 high and
    // eight were shown, that would be 900 - 480 = 420 less the header.
    EXPECT_DOUBLE_EQ(tall->band()->height(),
                     900.0 - double(shown) * rowHeight - game::HotBuyListPageItem::HEADER_HEIGHT);
    EXPECT_EQ(tall->preview()->datas().size(), shown);
    // Index 1 is an odd entry and so the gold, with 5000 as its own amount and a count of 1 + 2 =
    // 3. The 5000 goes into the name and the 3 into the count.
    auto row = card<game::HotBuyItem>(tall->preview(), 1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->nameText()->text(), "Gold5000") << "a resource is followed by its amount";
    EXPECT_EQ(row->countText()->text(), "3");

    tall->dispose();

    // The clock: renewed each second, hidden at the end; the pack stays.
    setNow(kNow + 86400 + 3600);
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    EXPECT_EQ(first->countdownText()->text(), "00:01:01");
    // Exactly at the end zero seconds remain. That already counts as over: text and clock hide and
    // the card stops listening.
    setNow(kNow + 86400 + 3661);
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    EXPECT_FALSE(first->countdownText()->visible());
    EXPECT_FALSE(first->clock()->visible());
    EXPECT_FALSE(first->listensToClock());
    EXPECT_TRUE(packs.getGiftVo(21));

    // A buy from the card keeps the card as it was.
    first->onBuy();
    ASSERT_EQ(game::PaymentRecorder::payments().size(), 1u);
    EXPECT_EQ(game::PaymentRecorder::payments()[0].id, 21u);
    EXPECT_EQ(game::PaymentRecorder::payments()[0].itemName, "元宝600");
    EXPECT_EQ(first->priceText()->text(), "￥:6");
}

TEST_F(RechargeWindowTest, AReusedPackCardIsLaidOutAsAFreshOne) {
    auto& packs = game::PayGiftData::getInstance();
    packs.updateGift(offer(21, 600, 500, NO_END, 9));
    packs.updateGift(offer(22, 99, 0, NO_END, 2));
    packs.updateGift(offer(23, 3000, 0, NO_END, 0));
    const double width = 600, height = 900;
    auto fresh = engine::JOpenListItem::create<game::HotBuyListPageItem>(width, height);
    auto reused = engine::JOpenListItem::create<game::HotBuyListPageItem>(width, height);
    // Pack 22 has two items and pack 23 none, so the reused card is compared both with a short
    // preview and with an empty one.
    for (uint32_t small : {22u, 23u}) {
        SCOPED_TRACE(small);
        fresh->clear();
        fresh->setData(small);
        reused->clear();
        // The reused card first draws the long pack, so that anything it failed to undo, such as
        // row count, band or button places, would show against the other card.
        reused->setData(21u);
        ASSERT_LT(reused->shownItems(), 9u);
        reused->clear();
        reused->setData(small);
        EXPECT_EQ(reused->shownItems(), fresh->shownItems());
        EXPECT_DOUBLE_EQ(reused->band()->y(), fresh->band()->y());
        EXPECT_DOUBLE_EQ(reused->band()->height(), fresh->band()->height());
        EXPECT_DOUBLE_EQ(reused->buyButton()->y(), fresh->buyButton()->y());
        EXPECT_DOUBLE_EQ(reused->moreButton()->y(), fresh->moreButton()->y());
        EXPECT_DOUBLE_EQ(reused->preview()->height(), fresh->preview()->height());
        EXPECT_EQ(reused->preview()->datas().size(), fresh->preview()->datas().size());
        // Pack 21 has a bonus of 500 and the small packs have none, so a line left over from the
        // first drawing would still be visible.
        EXPECT_FALSE(reused->bonusText()->visible()) << "no bonus, no bonus line";
    }
    fresh->dispose();
    reused->dispose();
}

// A pack the configuration has no row for still sells: its card shows the price its buy pays.
TEST_F(RechargeWindowTest, APackWithoutItsRowShowsThePriceItsBuyPays) {
    constexpr uint32_t UNDESCRIBED = 40;  // no pay row in the samples
    // Guards the premise: if the samples ever gained a row 40, the test would no longer check a
    // pack without one.
    ASSERT_FALSE(store->pay.get(UNDESCRIBED));
    game::PayGiftData::getInstance().updateGift(offer(UNDESCRIBED, 600, 500, NO_END, 2));
    auto card = engine::JOpenListItem::create<game::HotBuyListPageItem>(600, 900);
    card->setData(UNDESCRIBED);
    EXPECT_EQ(card->nameText()->text(), "") << "nothing the row would have named";
    EXPECT_EQ(card->priceText()->text(), "￥:6");
    card->onBuy();
    ASSERT_EQ(game::PaymentRecorder::payments().size(), 1u);
    EXPECT_EQ(game::PaymentRecorder::payments()[0].id, UNDESCRIBED);
    // The card's "￥:6" and the payment's 600 hundredths are the same price, so both come from the
    // offer and need no row.
    EXPECT_EQ(game::PaymentRecorder::payments()[0].unitPriceCents, 600u) << "the price shown";
    card->dispose();
}

TEST_F(RechargeWindowTest, PackChangesInTheBackgroundWaitForTheActivation) {
    auto& packs = game::PayGiftData::getInstance();
    packs.initCheckGiftBo = true;
    packs.updateGift(offer(21, 600, 500));
    auto skin = skinOf(openWindow());
    ASSERT_TRUE(skin);
    auto hot = page<game::HotBuyPage>(skin, 0)->listPage();
    ASSERT_EQ(hot->list()->datas().size(), 1u);
    auto& platform = game::PlatformManager::getInstance();
    platform.setPlatformStateResume(false);
    // The store takes the second pack at once even in the background; only the list stays as it
    // was.
    packs.updateGift(offer(22, 99, 0));
    game::InterFaceManager::getInstance().update(&game::IPayGift::updateGift);
    EXPECT_EQ(hot->list()->datas().size(), 1u) << "ignored in the background";
    platform.setPlatformStateResume(true);
    // The update is sent again after the return to the foreground, and this time the list reads
    // the store and finds both packs.
    game::InterFaceManager::getInstance().update(&game::IPayGift::updateGift);
    EXPECT_EQ(hot->list()->datas().size(), 2u) << "redrawn on activation";
}

TEST_F(RechargeWindowTest, TheMoreDialogListsEveryItemAndItsBuyClosesIt) {
    auto& packs = game::PayGiftData::getInstance();
    packs.initCheckGiftBo = true;
    // 3661 seconds are less than a day, so the dialog's title is 01:01:01 with no day part.
    packs.updateGift(offer(21, 1999, 500, uint32_t(kNow + 3661), 9));
    auto skin = skinOf(openWindow());
    ASSERT_TRUE(skin);
    auto hand = finger();
    hand.settle();
    ASSERT_TRUE(hand.press("hotBuyMore21"));
    // Lets the dialog come to rest before its rows are read and its button is pressed.
    hand.settle();
    auto dialog = packDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->contents()->datas().size(), 9u) << "every item";
    auto second = card<game::HotBuyAlertItem>(dialog->contents(), 1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->nameText()->text(), "Gold5000");
    EXPECT_EQ(second->countText()->text(), "3");
    EXPECT_EQ(dialog->titleText()->text(), "01:01:01");
    EXPECT_TRUE(dialog->clock()->visible());
    EXPECT_EQ(dialog->priceText()->text(), "￥:19.99");
    setNow(kNow + 3661);
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    // After the end the title changes to the same words that a pack without an end shows from the
    // start.
    EXPECT_EQ(dialog->titleText()->text(), TypeTexts::word("buy.hotBuyItemAlert.des2"));
    EXPECT_FALSE(dialog->listensToClock());
    ASSERT_TRUE(hand.press("hotBuyAlertBuy"));
    ASSERT_EQ(game::PaymentRecorder::payments().size(), 1u);
    EXPECT_EQ(game::PaymentRecorder::payments()[0].itemName, "元宝1999");
    // The dialog is looked for only after a further frame has run.
    frame();
    EXPECT_FALSE(packDialog()) << "the buy closes it";
}

TEST_F(RechargeWindowTest, APackWithoutEndOrGoneShowsNoCountdown) {
    auto& packs = game::PayGiftData::getInstance();
    packs.updateGift(offer(22, 99, 0, NO_END, 2));
    game::HotBuyItemAlert::open(22);
    auto dialog = packDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->titleText()->text(), TypeTexts::word("buy.hotBuyItemAlert.des2"));
    EXPECT_FALSE(dialog->clock()->visible());
    EXPECT_EQ(dialog->priceText()->text(), "￥:0.99") << "0.99 is on no ladder place: unconverted";
    dialog->close();
    frame();
    // A pack the store does not hold, and ids that name no pack.
    for (double id : {99.0, -1.0, 22.5, 1e20}) {
        SCOPED_TRACE(id);
        engine::JAlert::showRender<game::HotBuyItemAlert>(engine::RenderParams{{"idData", id}});
        dialog = packDialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->titleText()->text(), "");
        EXPECT_EQ(dialog->priceText()->text(), "");
        EXPECT_FALSE(dialog->contents());
        // Buying from a dialog that holds no pack must hand over nothing, and must not fail on the
        // missing offer.
        dialog->onBuy();
        EXPECT_TRUE(game::PaymentRecorder::payments().empty());
        dialog->close();
        frame();
    }
}

TEST_F(RechargeWindowTest, GoalCardsShowTheirProgressAndClaimWhenReached) {
    auto& goals = game::PayGiftData::getInstance();
    goals.updateTotal(offer(31, 350, 1000, uint32_t(kNow + 3600)));   // timed, below
    goals.updateTotal(offer(32, 1000, 1000));                         // permanent, at the target
    goals.updateTotal(offer(33, 5000, 1000, uint32_t(kNow + 7200)));  // timed, second: not shown
    // The packs count as loaded, so the hot tab asks for nothing and the goal query is the first
    // request on the connection.
    goals.initCheckGiftBo = true;
    nettest::LoopbackGameConnection server;
    auto skin = skinOf(openWindow());
    ASSERT_TRUE(skin);
    auto hand = finger();
    hand.settle();
    ASSERT_TRUE(hand.press("buyTab2"));
    auto page = RechargeWindowTest::page<game::AwardBuyPage>(skin, 2);
    ASSERT_TRUE(page && page->list());
    std::vector<uint32_t> ids;
    for (const auto& id : page->list()->datas()) ids.push_back(std::any_cast<uint32_t>(id));
    EXPECT_EQ(ids, (std::vector<uint32_t>{32, 31})) << "two at most, the permanent first";
    auto reached = card<game::AwardBuyPageListItem>(page->list(), 0);
    // The page holds a card and a half: the second goal on a card of its own.
    auto below = engine::JOpenListItem::create<game::AwardBuyPageListItem>(600, 430);
    below->setData(31u);
    ASSERT_TRUE(reached);
    // 270 is the full width of the bar: 1000 of 1000 is reached, so the marker is hidden and the
    // claim is enabled.
    EXPECT_DOUBLE_EQ(reached->fillClip()->clipRect()->width, 270);
    EXPECT_FALSE(reached->marker()->visible());
    EXPECT_TRUE(reached->claimButton()->enabled());
    EXPECT_EQ(reached->goalText()->text(), TypeTexts::word("buy.awardBuyPageListItem.totalaward1"));
    // 350 of 1000 gives a fill of 101, not the plain share of 270 x 0.35 = 94.5, so do not take
    // the width for a simple ratio. The marker is centred on the end of the fill.
    EXPECT_DOUBLE_EQ(below->fillClip()->clipRect()->width, 101);
    EXPECT_TRUE(below->marker()->visible());
    EXPECT_DOUBLE_EQ(below->marker()->x() + below->marker()->width() / 2, below->fillClip()->x() + 101);
    EXPECT_FALSE(below->claimButton()->enabled());
    // What is still missing is 1000 - 350 = 650 hundredths, which the text shows as 6.5.
    EXPECT_NE(below->goalText()->text().find("6.5"), std::string::npos) << below->goalText()->text();
    ASSERT_EQ(below->labels().size(), 2u);
    EXPECT_EQ(below->labels()[0]->text(), "Sealx2");
    EXPECT_EQ(below->labels()[1]->text(), "Gold5000x3");
    // The second tile starts 30 after the right edge of the first.
    EXPECT_DOUBLE_EQ(below->tiles()[1]->x(), below->tiles()[0]->width() + 30);
    below->dispose();

    // A goal past its target looks as one at it; claimed goals go once the push comes.
    goals.updateTotal(offer(32, 1500, 1000));
    game::InterFaceManager::getInstance().update(&game::IPayTotal::updateTotal);
    // The card is fetched again after the update instead of trusting the pointer from before it.
    reached = card<game::AwardBuyPageListItem>(page->list(), 0);
    EXPECT_DOUBLE_EQ(reached->fillClip()->clipRect()->width, 270);
    EXPECT_TRUE(reached->claimButton()->enabled());
    // The card is higher than a landscape page: the list is scrolled to its button.
    page->list()->setVerticalScrollPosition(60);
    hand.settle();
    ASSERT_TRUE(hand.press("awardBuyClaim32"));
    const Requests sent = sentBefore(server, 2);
    EXPECT_EQ(sent, (Requests{{5118, 6}, {5118, 10}}));
    // Three frames are expected: the goal query, the claim and the marker, so index 1 is the
    // claim.
    const auto frames = server.frames(3);
    ASSERT_GE(frames.size(), 2u);
    ASSERT_GE(frames[1].size(), 12u);
    // Bytes 8 to 11 hold the goal's id with the lowest byte first: 32, 0, 0, 0 gives 32. The size
    // check above makes sure that all four bytes exist.
    EXPECT_EQ(frames[1][8] | frames[1][9] << 8 | frames[1][10] << 16 | frames[1][11] << 24, 32)
        << "the claim names the goal";
}

}  // namespace

namespace {

// On every stage 640 high, each card's button stands whole between the curtain and the footer, where a
// finger presses it by name without scrolling: a tier and a pack buy, a reached goal is claimed.
TEST_F(RechargeWindowTest, OnA640HighStageEveryCardsButtonIsPressedWithoutScrolling) {
    for (const char* code : {"32", "1610", "159", "169"}) {
        SCOPED_TRACE(code);
        // The stage is shaped before the window opens, so that the window is laid out for it; the
        // next line makes sure that the shape really is 640 high.
        useAspect(citypanel::aspectOf(code));
        ASSERT_EQ(engine::StageConstants::stageHeight, 640);
        // The payments outlive a pass, and each pass expects exactly two.
        game::PaymentRecorder::clear();
        paytest::sampleOffers(kNow);
        nettest::LoopbackGameConnection server;
        auto skin = skinOf(openWindow());
        ASSERT_TRUE(skin);
        auto hand = finger();
        hand.settle();
        // Both limits are in the coordinates of the windows layer, the same as the button bounds
        // below. The lower one allows half a unit of slack.
        const double footerTop = 640 - game::BuySkin::PAGE_BOTTOM;
        const double pagesTop = skin->pages()[0]->getBounds(windows.get()).y;
        auto standsWhole = [&](const rt::DisplayObject& button, const char* what) {
            const auto bounds = button.getBounds(windows.get());
            EXPECT_GE(bounds.y, pagesTop) << what << " under the curtain";
            EXPECT_LE(bounds.y + bounds.height, footerTop + 0.5) << what << " under the footer";
        };

        auto hot = page<game::HotBuyPage>(skin, game::BuySkin::HOT_TAB);
        ASSERT_TRUE(hot && hot->listPage());
        auto pack = card<game::HotBuyListPageItem>(hot->listPage()->list(), 0);
        ASSERT_TRUE(pack);
        standsWhole(*pack->buyButton(), "the pack's buy");
        ASSERT_TRUE(hand.press("hotBuyBuy1"));
        ASSERT_TRUE(hand.press("hotBuyMore1"));
        EXPECT_TRUE(packDialog()) << "more opens the pack's items";
        // The dialog is closed and a frame run before the finger goes on to the next tab.
        engine::JAlert::closeAll();
        frame();

        ASSERT_TRUE(hand.press("buyTab1"));
        auto tiers = page<game::MoneyBuyPage>(skin, game::BuySkin::CHARGE_TAB);
        auto tierCard = card<game::MoneyBuyPageListItem>(tiers ? tiers->list() : nullptr, 0);
        ASSERT_TRUE(tierCard);
        standsWhole(*tierCard->buyButton(), "the tier's buy");
        ASSERT_TRUE(hand.press("moneyBuyBuy1"));
        const auto& payments = game::PaymentRecorder::payments();
        // The pack and the tier both have id 1 and price 600, so only the order of the presses
        // tells the two payments apart.
        ASSERT_EQ(payments.size(), 2u);
        EXPECT_EQ(payments[0].id, 1u) << "the pack";
        EXPECT_EQ(payments[1].id, 1u) << "the tier";
        EXPECT_EQ(payments[1].itemName, "元宝600");

        ASSERT_TRUE(hand.press("buyTab2"));
        auto goals = page<game::AwardBuyPage>(skin, game::BuySkin::AWARD_TAB);
        auto goalCard = card<game::AwardBuyPageListItem>(goals ? goals->list() : nullptr, 0);
        ASSERT_TRUE(goalCard);
        standsWhole(*goalCard->claimButton(), "the goal's claim");
        ASSERT_TRUE(hand.press("awardBuyClaim32"));
        // The samples mark all lists as loaded, yet the goals are still asked for when their tab
        // is shown. Goal 32 stands at 1000 of 1000 and so can be claimed, and the two purchases
        // add no request.
        EXPECT_EQ(sentBefore(server, 2), (Requests{{5118, 6}, {5118, 10}}));
        // Each pass needs a window laid out for its own stage, so the old one is removed before
        // the shape changes.
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

}  // namespace
