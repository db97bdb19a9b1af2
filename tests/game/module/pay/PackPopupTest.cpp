// The pack pop-up: the first pack of the store, its countdown, contents and
// buy button, and the pack query when the packs were never asked for.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../city/panel/PanelFinger.h"
#include "RechargeFixture.h"
#include "engine/display/JAlert.h"
#include "engine/display/JImage.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "game/customUI/numbClip/NumbClip.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IPayGift.h"
#include "game/module/pay/view/HotBuyAlertItem.h"
#include "game/module/pay/view/HotBuyAlertRender.h"
#include "game/module/pay/view/HotBuyListPageItem.h"
#include "game/net/support/LoopbackGameConnection.h"

namespace {

using citypanel::kNow;
using game::HotBuyAlertRender;
using paytest::NO_END;

// Opens the pop-up through JAlert as a real caller would and finds it again by its render id, so
// the tests can tell an open pop-up from a closed one. Packs are put straight into PayGiftData,
// and its initCheckGiftBo flag decides whether the pop-up shows them at once or asks the server.
class PackPopupTest : public paytest::RechargeFixture {
protected:
    // Presses go to named buttons among the windows and alerts, and the callback lets the finger
    // advance frames of this fixture.
    citypanel::PanelFinger finger() {
        return citypanel::PanelFinger(windows, alerts, [this] { frame(); });
    }
    // Gives null when no such alert is open, which is how the tests check that the pop-up has
    // closed.
    static std::shared_ptr<HotBuyAlertRender> popup() {
        auto alert = engine::JAlert::getAlertById(HotBuyAlertRender::RENDER_ID);
        return alert ? std::dynamic_pointer_cast<HotBuyAlertRender>(alert->itemRender()) : nullptr;
    }
    static std::shared_ptr<HotBuyAlertRender> open() {
        engine::JAlert::showRender<HotBuyAlertRender>();
        return popup();
    }
};

// Digits after the first run are ignored: "Worth 600 gold, 3 times" gives 600, not 6003. Text
// without digits gives an empty string.
TEST(PackPopupNumber, TheFirstRunOfDigitsOfTheExtraLine) {
    struct Case {
        const char* text;
        const char* number;
    };
    const Case cases[] = {
        {"Worth 600 gold, 3 times", "600"}, {"1999", "1999"}, {"no digits", ""}, {"", ""}, {"x7y", "7"},
    };
    for (const Case& c : cases) EXPECT_EQ(HotBuyAlertRender::firstNumber(c.text), c.number) << c.text;
}

TEST_F(PackPopupTest, ShowsTheFirstPackOfTheStoreAndBuysItClosing) {
    auto& packs = game::PayGiftData::getInstance();
    // Marks the packs as already asked for, so opening the pop-up sends no query and the request
    // count at the end can be 0.
    packs.initCheckGiftBo = true;
    // Pack 22 goes in first but has display order 5 against 1 for pack 21, so neither order of
    // insertion nor chance can make the right pack appear.
    auto later = offer(22, 1999, 0, NO_END, 2);
    later->nData3 = 5;
    packs.updateGift(later);
    // The end lies 86400 + 3661 seconds ahead: one day, then 1 hour, 1 minute and 1 second, shown
    // as 01:01:01.
    auto first = offer(21, 600, 1234567, uint32_t(kNow + 86400 + 3661), 3);
    first->nData3 = 1;
    packs.updateGift(first);
    // Stands ready before the pop-up opens, so that a request sent on opening would be caught too.
    nettest::LoopbackGameConnection server;
    auto dialog = open();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->packId(), 21u) << "the smallest display order comes first";
    EXPECT_EQ(dialog->nameText()->text(), "Starter pack");
    EXPECT_TRUE(dialog->bonusDigits()->visible());
    EXPECT_EQ(dialog->numberText()->text(), "") << "'Once only' holds no digits";
    EXPECT_FALSE(dialog->priceText()->text().empty());
    EXPECT_TRUE(dialog->clock()->visible());
    EXPECT_TRUE(dialog->ticking());
    // One day and more: the day count and word (the HUD sets the word), a blank, then hh:mm:ss.
    const std::string left = dialog->countdownText()->text();
    EXPECT_EQ(left.substr(0, 1), "1") << left;
    EXPECT_TRUE(left.ends_with(" 01:01:01")) << left;
    ASSERT_EQ(dialog->contents()->datas().size(), 3u) << "one row per line of the pack, in its order";

    auto hand = finger();
    hand.settle();
    EXPECT_TRUE(hand.press("hotBuyAlert:buy"));
    const auto& payments = game::PaymentRecorder::payments();
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].id, 21u);
    // The price reaches the platform in cents, as stored in the pack's first data word.
    EXPECT_EQ(payments[0].unitPriceCents, 600u);
    EXPECT_FALSE(popup()) << "the buy closes the pop-up";
    EXPECT_EQ(citypanel::CityPanelFixture::requests(server, 0).size(), 0u)
        << "a purchase sends no game message";
}

TEST_F(PackPopupTest, TheClockStandsJustBeforeItsCountdownWhateverItsLength) {
    auto& packs = game::PayGiftData::getInstance();
    packs.initCheckGiftBo = true;
    // A countdown of days and one of minutes: texts of two widths.
    for (uint32_t left : {86400u * 12 + 3661u, 125u}) {
        // Empties the store between the two lengths; the flag is then set again so that the second
        // pop-up does not query either.
        packs.dataDispose();
        packs.initCheckGiftBo = true;
        packs.updateGift(offer(21, 600, 500, uint32_t(kNow + left), 3));
        auto dialog = open();
        ASSERT_TRUE(dialog);
        const auto& text = dialog->countdownText();
        const auto& clock = dialog->clock();
        ASSERT_TRUE(clock->visible() && text->visible());
        // The text is centred in its field, so its visible left edge lies half the spare width
        // inside: a field of 200 with a text of 80 begins 60 in.
        const double textLeft = text->x() + (text->width() - text->textWidth()) / 2;
        const double clockRight = clock->x() + game::HotBuyListPageItem::CLOCK_SIZE;
        EXPECT_GE(textLeft, clockRight) << text->text() << ": the clock over its countdown";
        EXPECT_LE(textLeft - clockRight, 10) << text->text() << ": the clock away from its countdown";
        // The middle of the pair, from the clock's left edge to the text's right edge. It must
        // stay within 2 of the pop-up's middle for the long and the short text alike.
        const double middle = (clock->x() + textLeft + text->textWidth()) / 2;
        EXPECT_NEAR(middle, game::HotBuyAlertRender::WIDTH / 2, 2)
            << text->text() << ": the two stand in the middle";
        // Closes this pop-up so that the next round opens a new one for the other countdown.
        engine::JAlert::closeAll();
    }
}

// The second data word 0 means no bonus digits, and NO_END means no clock, no countdown text and
// no ticking.
TEST_F(PackPopupTest, AnEndlessPackWithoutBonusShowsNoCountdownNorDigits) {
    auto& packs = game::PayGiftData::getInstance();
    packs.initCheckGiftBo = true;
    packs.updateGift(offer(22, 1999, 0, NO_END, 2));
    auto dialog = open();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->packId(), 22u);
    EXPECT_FALSE(dialog->bonusDigits()->visible());
    EXPECT_FALSE(dialog->clock()->visible());
    EXPECT_FALSE(dialog->countdownText()->visible());
    EXPECT_FALSE(dialog->ticking());
}

TEST_F(PackPopupTest, BeforeThePacksArriveItAsksStartsEmptyAndFillsOnTheNotice) {
    // A former pop-up filled its list; the new one must not show those lines.
    auto& packs = game::PayGiftData::getInstance();
    packs.initCheckGiftBo = true;
    packs.updateGift(offer(22, 1999, 0, NO_END, 4));
    auto former = open();
    ASSERT_TRUE(former);
    former->close();
    frame();
    packs.removeGift(*packs.getGiftVo(22));
    // Back to packs never asked for, which is what makes the next pop-up send its query.
    packs.initCheckGiftBo = false;

    nettest::LoopbackGameConnection server;
    auto dialog = open();
    ASSERT_TRUE(dialog);
    // Exactly one request goes out, message 5118 with kind 1.
    EXPECT_EQ(citypanel::CityPanelFixture::requests(server, 1),
              (std::vector<std::pair<uint32_t, uint32_t>>{{5118, 1}}));
    EXPECT_EQ(dialog->packId(), 0u);
    EXPECT_TRUE(dialog->contents()->datas().empty()) << "no former pop-up's lines";
    EXPECT_EQ(dialog->nameText()->text(), "");

    auto hand = finger();
    hand.settle();
    // With pack id 0 the press must neither record a payment nor close the pop-up, which still has
    // to be there for the notice below.
    EXPECT_TRUE(hand.press("hotBuyAlert:buy"));
    EXPECT_TRUE(game::PaymentRecorder::payments().empty()) << "no pack shown: the buy does nothing";
    ASSERT_TRUE(popup());

    packs.updateGift(offer(21, 600, 0, NO_END, 2));
    // The row was put in the store by hand, so the notice has to be sent by hand as well; it is
    // what makes the open pop-up read the store again.
    game::InterFaceManager::getInstance().update(&game::IPayGift::updateGift);
    EXPECT_EQ(dialog->packId(), 21u);
    EXPECT_EQ(dialog->contents()->datas().size(), 2u);
    EXPECT_TRUE(hand.press("hotBuyAlert:close"));
    EXPECT_FALSE(popup());
    EXPECT_TRUE(game::PaymentRecorder::payments().empty()) << "the close button sends nothing";
}

}  // namespace
