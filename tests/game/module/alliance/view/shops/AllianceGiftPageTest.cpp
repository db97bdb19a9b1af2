// The gift page: the level bar (including a level that needs nothing), the
// rows by state with their countdown and awards, a gift without its row,
// the "gift" lock over every gift button, clear-all and the page's end.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AllianceShopsFixture.h"
#include "engine/display/JButton.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/ViewBaseSkin.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/EventType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/net/AllianceGift.h"
#include "game/module/alliance/view/hasJoinAlliance/gift/AllianceGiftContentPage.h"
#include "game/module/alliance/view/hasJoinAlliance/gift/AllianceGiftListItem.h"
#include "runtime/display/Image.h"

namespace allianceshops {
namespace {

using game::AllianceGiftContentPage;
using game::AllianceGiftInfoVo;
using game::AllianceGiftListItem;

constexpr uint32_t ALLIANCE_GIFT = 5103;
constexpr const char* GIFT = "alliance.hasJoinAlliance.allianceGift.";

// Shows the gift page over the shared gift store. The inherited `gift` files a gift, `refresh`
// makes the page read the store, and `sent` hands back the requests that a button caused.
class AllianceGiftPageTest : public AllianceShopsFixture {
protected:
    void TearDown() override {
        if (page) page->dispose();
        page.reset();
        // The button locks live in a singleton, so a "gift" lock left by one test would keep the
        // buttons of the next one disabled.
        engine::ButtonCoolDownManager::resetForTests();
        AllianceShopsFixture::TearDown();
    }
    // Sends no refresh, so the page stays in its state before the first reply: level bar hidden
    // and clear button disabled.
    void build() {
        page = engine::ViewBaseSkin::create<AllianceGiftContentPage>(600, 800);
        windows->addChild(page);
    }
    // Carries the level numbers alone; the rows come from whatever `gift` has already filed in the
    // store. The notice passes the address of a local, which is valid for the length of this call.
    void refresh(int32_t level = 3, int32_t gathered = 10, int32_t needed = 100) {
        game::AllianceGiftReceiveVo vo;
        vo.nData1 = level;
        vo.nData2 = gathered;
        vo.nData3 = needed;
        game::InterFaceManager::getInstance().update(&game::IAllianceGift::update, &vo);
    }
    // Null when there is no such row or it is of another type. Ask again after a refresh, since
    // the list may have put another item at that index.
    std::shared_ptr<AllianceGiftListItem> row(int index) {
        return std::dynamic_pointer_cast<AllianceGiftListItem>(page->list()->getItemByIndex(index));
    }
    // Moves the clock first, so that the rows compute their countdown from the new time when the
    // event reaches them. `seconds` counts from the fixed start time and not from the previous
    // tick.
    static void tick(int64_t seconds) {
        setNow(citypanel::kNow + seconds);
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    }

    std::shared_ptr<AllianceGiftContentPage> page;
};

TEST_F(AllianceGiftPageTest, TheLevelBarShowsFromTheFirstReplyAndALevelNeedingNothingIsEmpty) {
    build();
    EXPECT_FALSE(page->levelBar()->visible());
    EXPECT_FALSE(page->clearButton()->enabled()) << "disabled until the first refresh";
    struct Case {
        int32_t gathered, needed;
        double fill;
        const char* value;
    };
    // 10 of 100 fills a tenth. 0 of 0 must give an empty bar and not the result of a division by
    // zero. 150 of 100 stops at a full bar, while its text keeps the true numbers.
    for (const Case& c : {Case{10, 100, 0.1, "10/100"}, Case{0, 0, 0, "0/0"}, Case{150, 100, 1, "150/100"}}) {
        SCOPED_TRACE(c.value);
        refresh(3, c.gathered, c.needed);
        EXPECT_TRUE(page->levelBar()->visible());
        EXPECT_DOUBLE_EQ(page->levelBar()->progress(), c.fill);
        EXPECT_EQ(page->levelBar()->textField()->text(), c.value);
    }
    EXPECT_FALSE(page->clearButton()->enabled()) << "no gifts";
    EXPECT_EQ(page->list()->rowCount(), 0);
    EXPECT_EQ(page->footer()->y(), 0) << "the note stands at the top of an empty list";
}

TEST_F(AllianceGiftPageTest, RowsFollowTheStateOfTheirGift) {
    // One day (86400 s) and two hours (7200 s) ahead, which the row writes as "1d 02:00:00".
    auto closed = gift(501, AllianceGiftInfoVo::STATE_CLOSED, uint32_t(citypanel::kNow + 86400 + 7200));
    auto opened = gift(502, AllianceGiftInfoVo::STATE_OPENED, 0);
    // The first award uses all three fields: item, count 5 and amount 30, read as "Gold30 x 5".
    // The second sets no amount, so its name stands alone as "Banner x 2", and a comma joins the
    // two.
    opened->nAwardType1Data1 = RESOURCE_ITEM;
    opened->nAwardType1Data2 = 5;
    opened->nAwardType1Data3 = 30;
    opened->nAwardType2Data1 = PLAIN_ITEM;
    opened->nAwardType2Data2 = 2;
    opened->nAwardGiftExp = 20;
    auto expired = gift(503, AllianceGiftInfoVo::STATE_EXPIRED, 0);
    expired->nAwardType1Data1 = PLAIN_ITEM;
    expired->nAwardType1Data2 = 1;
    build();
    refresh();
    ASSERT_EQ(page->list()->rowCount(), 3);
    EXPECT_TRUE(page->clearButton()->enabled());

    auto first = row(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->nameText()->text(), "Wolf chest");
    EXPECT_EQ(first->secondText()->text(), "1d 02:00:00");
    // An unopened gift has no points or expiry note to show, so its third text is hidden, and its
    // second text holds the countdown in the place of the awards.
    EXPECT_FALSE(first->thirdText()->visible());
    EXPECT_EQ(first->button()->text(), std::string(GIFT) + "open");
    EXPECT_TRUE(first->ticking());

    auto second = row(1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->secondText()->text(), "Gold30 x 5,Banner x 2");
    EXPECT_EQ(second->thirdText()->text(), std::string("+20") + GIFT + "giftPoint");
    EXPECT_EQ(second->button()->text(), std::string(GIFT) + "clear");
    EXPECT_FALSE(second->ticking());
    // The mark may be null, so its visibility is checked when there is one.
    if (second->expiredMark()) {
        EXPECT_FALSE(second->expiredMark()->visible());
    }

    auto third = row(2);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->secondText()->text(), "Banner x 1");
    EXPECT_EQ(third->thirdText()->text(), std::string(GIFT) + "timeOver");
    if (third->expiredMark()) {
        EXPECT_TRUE(third->expiredMark()->visible());
    }
    // Three rows stand above the note; the 1 taken off allows for rounding.
    EXPECT_GT(page->footer()->y(), 3 * AllianceGiftListItem::HEIGHT - 1) << "the note follows the last row";
}

TEST_F(AllianceGiftPageTest, AnUnopenedGiftCountsDownEachSecondAndIsBlankOnceOver) {
    gift(501, AllianceGiftInfoVo::STATE_CLOSED, uint32_t(citypanel::kNow + 3));
    build();
    refresh();
    auto first = row(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->secondText()->text(), "00:00:03");
    tick(1);
    EXPECT_EQ(first->secondText()->text(), "00:00:02");
    // Four seconds after the start, not after the last tick, so the gift that ran out at second 3
    // is one second over. The text must go blank and not run into negative time.
    tick(4);
    EXPECT_EQ(first->secondText()->text(), "") << "past its expiry until the server changes its state";
}

TEST_F(AllianceGiftPageTest, OpeningLocksEveryGiftButtonUntilTheReply) {
    gift(501, AllianceGiftInfoVo::STATE_CLOSED, uint32_t(citypanel::kNow + 600));
    gift(502, AllianceGiftInfoVo::STATE_OPENED, 0);
    build();
    refresh();
    auto first = row(0), second = row(1);
    ASSERT_TRUE(first && second);
    first->onButton();
    const auto requests = sent(1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, ALLIANCE_GIFT);
    EXPECT_EQ(requests[0].second[0], 2u) << "open";
    // Compares the low byte of the id, which starts at byte 16: 501 is 256 + 245, so the byte is
    // 245.
    EXPECT_EQ(requests[0].second[16], 501 & 0xFF) << "the gift id";
    for (const auto& button : {first->button(), second->button(), page->clearButton()})
        EXPECT_FALSE(button->enabled());
    // No reply arrives in this test, so the lock is released by hand. One release must enable the
    // row and the clear button together, as they wait on the same flag.
    engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(game::CdFlag::GIFT);
    EXPECT_TRUE(first->button()->enabled());
    EXPECT_TRUE(page->clearButton()->enabled());

    // The same handler as before, but the state of the gift picks the action: 2 for an unopened
    // gift, 3 for an opened one.
    second->onButton();
    const auto deletes = sent(1);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].second[0], 3u) << "an opened gift is deleted";
}

TEST_F(AllianceGiftPageTest, AGiftWithoutItsRowStaysClearedAndActsOnNothing) {
    gift(501, AllianceGiftInfoVo::STATE_CLOSED, uint32_t(citypanel::kNow + 600));
    build();
    refresh();
    auto first = row(0);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->giftId(), 501);
    // The row is reused for a gift whose row the table lacks.
    game::AllianceGiftInfoData::getInstance().clearAll();
    // The last argument names table row 99, which the table lacks, so the gift exists in the store
    // without a name or picture to show.
    gift(777, AllianceGiftInfoVo::STATE_CLOSED, uint32_t(citypanel::kNow + 600), 99);
    refresh();
    first = row(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->nameText()->text(), "");
    EXPECT_EQ(first->secondText()->text(), "");
    // A row still listening to the clock would write a countdown back into the text that was just
    // cleared.
    EXPECT_FALSE(first->ticking());
    first->onButton();
    EXPECT_TRUE(sent(0).empty()) << "nothing is opened, least of all the gift shown before";
    // A lock taken without a request would have no reply to release it and would leave every gift
    // button disabled.
    EXPECT_FALSE(engine::ButtonCoolDownManager::getInstatnce().isCoolDown(game::CdFlag::GIFT));
}

TEST_F(AllianceGiftPageTest, ClearAllLocksAndSendsTheClearAndThePageEndEmptiesTheStore) {
    gift(501, AllianceGiftInfoVo::STATE_OPENED, 0);
    build();
    refresh();
    page->onClearAll();
    const auto requests = sent(1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, ALLIANCE_GIFT);
    EXPECT_EQ(requests[0].second[0], 4u);
    EXPECT_FALSE(page->clearButton()->enabled());
    // Disposing the page empties the gift store, so the next opening starts without the old rows.
    // The pointer is reset afterwards, and TearDown then finds nothing to dispose.
    page->dispose();
    page.reset();
    EXPECT_TRUE(game::AllianceGiftInfoData::getInstance().giftList().empty());
}

}  // namespace
}  // namespace allianceshops
