// The alliance main page: what it shows before and after the main
// information, the rank rules (a table, and a rank falling from 4 to 3),
// the headline ("0", empty, masked; edited within its 64 bytes), the full
// 64-bit power, the badges, the gift button, the mail to every member, the
// first reply after a leader transfer, and the room the hub menu gets.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "AlliancePanelFixture.h"
#include "engine/display/JAlert.h"
#include "engine/display/JTextField.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/JTips.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/suspend/JtextSuspend.h"
#include "game/data/type/GameTipsType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/interfaces/IAllianceManagePage.h"
#include "game/module/alliance/net/AllianceMain.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetaiSubPageItem.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPage.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPageContentMediator.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailSubPage.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceRequestMediator.h"
#include "game/module/mail/view/WriteMailMediator.h"
#include "game/module/mail/view/write/WriteMailSkin.h"
#include "game/utils/WordUtils.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace alliancepanel {
namespace {

using game::AllianceDetailPage;
using game::AllianceMainReceiveVo;

// Message ids, compared with the first half of each recorded request. The second half is the body,
// and its first byte tells the action: 3 for a headline change under 5100, 1 for the gift query
// under 5103.
constexpr uint32_t ALLIANCE_CREATE = 5100, ALLIANCE_GIFT = 5103;

// Counts the rebuilds an open management menu would make.
struct ManageMenu : game::IAllianceManagePage {
    int rebuilt = 0;
    void update() override { ++rebuilt; }
};

// SetUp leaves the page unbuilt, because the page takes its first state from the player record and
// a test may want another rank there. The usual order is member() if needed, then build(), then
// answer() in place of the server's reply.
class AllianceMainPageTest : public AlliancePanelFixture {
protected:
    void SetUp() override {
        AlliancePanelFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // lines below would run on a fixture that is only partly set up.
        if (IsSkipped()) return;
        // The one listed word here. The headline tests count on it: "no traitor here" must come
        // out as "no * here".
        engine::Pools::languageWord =
            std::make_shared<rt::XmlTree>(rt::XmlTree::parse("<w><w>traitor</w></w>"));
        game::WordUtils::resetForTests();
        // Alliance 41 at rank 4 is the default. A test that needs another rank calls member()
        // again before it builds the page.
        member(41, 4);
    }
    void TearDown() override {
        // TearDown also runs after a skipped SetUp, when no page was built. A page that exists is
        // disposed of before the base fixture takes down what it stands on.
        if (page) page->dispose();
        page.reset();
        engine::Pools::languageWord = nullptr;
        game::WordUtils::resetForTests();
        AlliancePanelFixture::TearDown();
    }
    void build() {
        page = engine::ViewBaseSkin::create<AllianceDetailPage>(638, 900);
        windows->addChild(page);
    }
    static AllianceMainReceiveVo reply(uint32_t rank, const std::string& headline = "Hold the river") {
        AllianceMainReceiveVo vo;
        vo.sRank = rank;
        vo.sMemberCount = 5;
        // Level 3 differs from the level 2 shown before any reply, so a label that kept its old
        // value is noticed.
        vo.sGiftLev = 3;
        // This number lies above 2^53, where a double no longer holds every integer: passed
        // through one it would come back as 12345678901234568. The exact digits expected later
        // thus prove that the power stays in 64-bit integers all the way to the label.
        vo.i64TotalFC = game::UInt64::fromValue(12345678901234567ull);
        vo.szLeaderName = "Aldric";
        vo.szHeadline = headline;
        return vo;
    }
    // Hands the reply to whatever is registered for the main information, as an address. The
    // argument is often a temporary that ends with the statement, so the page has to take what it
    // needs during the call; the tests also read the page straight afterwards, without a frame.
    void answer(const AllianceMainReceiveVo& vo) {
        game::InterFaceManager::getInstance().update(&game::IAllianceMain::update, &vo);
    }

    std::shared_ptr<AllianceDetailPage> page;
};

TEST_F(AllianceMainPageTest, BeforeTheFirstReplyItShowsThePlayerRecordAndLabelsOnly) {
    // Set before build(), since with no reply yet the rank in the player record decides whether
    // the applicants button is enabled.
    member(41, 3);
    build();
    EXPECT_EQ(page->title()->text(), "Wolves");
    // The test language gives each key its own path as text. A label that ends with the key
    // therefore has no value behind it yet; after a reply the leader's name follows it directly.
    EXPECT_EQ(page->leaderText()->text(), "alliance.hasJoinAlliance.allianceLeader");
    EXPECT_EQ(page->powerText()->text(), "alliance.hasJoinAlliance.alliancePower");
    EXPECT_EQ(page->headlineText()->text(), "WLF");
    EXPECT_FALSE(page->editLabel()->visible());
    EXPECT_EQ(page->giftText()->text(), "alliance.hasJoinAlliance.allianceGiftLevel2");
    EXPECT_FALSE(page->applierButton()->enabled());
    // From rank 4 enabled, but without effect until the reply.
    page->dispose();
    // The rank has to change before the second build. That build only replaces the pointer, which
    // is why the first page is disposed of beforehand.
    member(41, 4);
    build();
    EXPECT_TRUE(page->applierButton()->enabled());
    EXPECT_FALSE(page->applierActive());
}

TEST_F(AllianceMainPageTest, TheReplyFillsTheColumnsInFullAndTheRankRulesApply) {
    build();
    struct Case {
        uint32_t rank;
        bool applicants, headline, leader;
    };
    // The ranks fall from 5 to 1 on one and the same page, so each reply must also take back what
    // the one before allowed. SetUp put the member at rank 4, so the results for 5, 3, 2 and 1
    // show that the reply's rank counts.
    for (const Case& c : {Case{5, true, true, true}, Case{4, true, true, false}, Case{3, false, false, false},
                          Case{2, false, false, false}, Case{1, false, false, false}}) {
        SCOPED_TRACE(c.rank);
        // Two applicants are waiting in every round, so a hidden badge can only come from the rank
        // and not from an empty count.
        tips(game::GameTipsType::TIPS_TYPE_ALLIANCE_REQUESTER_COUNT, 2);
        page->updateGameTips();
        answer(reply(c.rank));
        EXPECT_EQ(page->leaderText()->text(), "alliance.hasJoinAlliance.allianceLeaderAldric");
        EXPECT_EQ(page->powerText()->text(), "alliance.hasJoinAlliance.alliancePower12345678901234567");
        EXPECT_EQ(page->memberText()->text(), "alliance.hasJoinAlliance.allianceMember5");
        EXPECT_EQ(page->applierButton()->enabled(), c.applicants);
        EXPECT_EQ(page->applierActive(), c.applicants);
        EXPECT_EQ(page->applierTips()->visible(), c.applicants);
        EXPECT_EQ(page->headlineEditable(), c.headline);
        EXPECT_EQ(page->editLabel()->visible(), c.headline);
        EXPECT_EQ(game::AllianceViewState::getInstance().leader, c.leader);
        // The gift text holds two parts, the level and its description, within markup. Each part
        // is searched for by itself instead of comparing the whole string.
        EXPECT_NE(page->giftText()->htmlText().find("alliance.hasJoinAlliance.allianceGiftLevel3"),
                  std::string::npos);
        EXPECT_NE(page->giftText()->htmlText().find("alliance.hasJoinAlliance.allianceGiftLevelDes"),
                  std::string::npos);
    }
}

TEST_F(AllianceMainPageTest, ARankFallingFromFourToThreeClosesTheApplicantsAndTheHeadline) {
    build();
    tips(game::GameTipsType::TIPS_TYPE_ALLIANCE_REQUESTER_COUNT, 2);
    page->updateGameTips();
    // Rank 4 comes first to show that the panel and the dialog do open. Without that, finding
    // nothing open after the fall to rank 3 would prove little.
    answer(reply(4));
    page->applierButton()->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    frame();
    auto applicants = openPanel<game::AllianceRequestMediator>();
    ASSERT_TRUE(applicants);
    // The panel, and further down the dialog, must be gone before the second half, or the checks
    // that nothing is open would find these leftovers.
    engine::PanelManager::instance().removeAllPanel();
    frame();
    page->editHeadline();
    EXPECT_TRUE(engine::JAlert::getAlertById(game::JtextSuspend::RENDER_ID));
    engine::JAlert::closeAll();
    answer(reply(3));
    EXPECT_FALSE(page->applierButton()->enabled());
    EXPECT_FALSE(page->applierTips()->visible());
    EXPECT_FALSE(page->editLabel()->visible());
    // Both handlers are called directly, past the disabled button and the hidden label, so they
    // have to test the rank themselves.
    page->onApplier();
    page->editHeadline();
    // A panel is looked up after a frame, as in the first half; checked at once, one that was
    // still about to open could be missed.
    frame();
    EXPECT_FALSE(openPanel<game::AllianceRequestMediator>());
    EXPECT_FALSE(engine::JAlert::getAlertById(game::JtextSuspend::RENDER_ID));
    // A touch on the headline opens nothing either.
    citypanel::PanelFinger finger(windows, alerts, [this] { frame(); });
    finger.settle();
    EXPECT_TRUE(finger.press(AllianceDetailPage::HEADLINE_AREA));
    EXPECT_FALSE(engine::JAlert::getAlertById(game::JtextSuspend::RENDER_ID));
}

TEST_F(AllianceMainPageTest, HeadlinesNoneEmptyMaskedAndTheServersNew) {
    build();
    struct Case {
        const char* sent;
        const char* shown;
    };
    // "0" is the server's way to say that there is no headline and brings the standard text, while
    // an empty headline stays empty. A listed word becomes a single star whatever its length: the
    // seven letters of "traitor" turn into one "*".
    for (const Case& c : {Case{"0", "alliance.hasJoinAlliance.noNotice"}, Case{"", ""},
                          Case{"no traitor here", "no * here"}}) {
        SCOPED_TRACE(c.sent);
        answer(reply(4, c.sent));
        EXPECT_EQ(page->headlineText()->text(), c.shown);
    }
    // This path brings a new headline without a whole reply, and it has to mask listed words just
    // the same.
    page->updateHead("the traitor left");
    EXPECT_EQ(page->headlineText()->text(), "the * left");
}

TEST_F(AllianceMainPageTest, TheHeadlineDialogSendsWhatItTookWithinSixtyFourBytes) {
    build();
    answer(reply(4));
    citypanel::PanelFinger finger(windows, alerts, [this] { frame(); });
    finger.settle();
    ASSERT_TRUE(finger.press(AllianceDetailPage::HEADLINE_AREA));
    auto alert = engine::JAlert::getAlertById(game::JtextSuspend::RENDER_ID);
    ASSERT_TRUE(alert);
    auto dialog = std::dynamic_pointer_cast<game::JtextSuspend>(alert->itemRender());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->maxChar(), AllianceDetailPage::HEADLINE_CHARS);
    // Forty characters of three bytes each: the dialog keeps what fits.
    std::string typed;
    // Forty characters of three bytes make 120 bytes, nearly twice the limit. At most 21 whole
    // ones fit, which is 63 bytes.
    for (int i = 0; i < 40; ++i) typed += "盟";
    dialog->desText()->setFocus();
    dialog->desText()->insertText(typed);
    // Read while the field still has the focus, so this is what typing left in it. The request is
    // compared with this very text.
    const std::string kept = dialog->desText()->text();
    dialog->desText()->clearFocus();
    EXPECT_LE(kept.size(), 64u);
    // A field that dropped everything would also keep within the limit, and the search in the body
    // below would find an empty text anywhere.
    EXPECT_FALSE(kept.empty());
    dialog->onBtn();
    const auto requests = sent(1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, ALLIANCE_CREATE);
    EXPECT_EQ(requests[0].second[0], 3u) << "a headline change";
    const std::string body(requests[0].second.begin(), requests[0].second.end());
    // The text may stand anywhere in the body; what counts is that all of the kept bytes arrive
    // unbroken.
    EXPECT_NE(body.find(kept), std::string::npos);
}

TEST_F(AllianceMainPageTest, BadgesAndTheGiftButton) {
    build();
    struct Case {
        uint32_t gifts;
        bool shown;
        const char* text;
    };
    // No gifts hide the badge, 3 shows as it is, and 150 is cut to "99+".
    for (const Case& c : {Case{0, false, ""}, Case{3, true, "3"}, Case{150, true, "99+"}}) {
        SCOPED_TRACE(c.gifts);
        tips(game::GameTipsType::TIPS_TYPE_ALLIANCE_GIFT_COUNT, c.gifts);
        // Goes through the interface manager and not straight to the page, so the page must also
        // be registered for the tips.
        game::InterFaceManager::getInstance().update(&game::IGamesTips::updateGameTips);
        EXPECT_EQ(page->giftTips()->visible(), c.shown);
        // The image may be absent; where there is one, it follows the badge.
        if (page->giftImage()) {
            EXPECT_EQ(page->giftImage()->visible(), c.shown);
        }
        if (c.shown) {
            EXPECT_EQ(page->giftTips()->txt()->text(), c.text);
        }
    }
    // The number in the name is the page type that the opened panel reports below.
    EXPECT_EQ(page->giftButton()->name(), "btn_10");
    // One press does two things, which are checked in turn: it asks for the gifts and opens the
    // panel for the player's own alliance.
    page->onGift();
    frame();
    const auto requests = sent(1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, ALLIANCE_GIFT);
    EXPECT_EQ(requests[0].second[0], 1u);
    auto gifts = openPanel<game::AllianceDetailPageContentMediator>();
    ASSERT_TRUE(gifts);
    EXPECT_EQ(gifts->pageType(), 10u);
    EXPECT_EQ(gifts->allianceId(), 41u);
}

TEST_F(AllianceMainPageTest, MailAllOpensTheWriterAddressedToTheWholeAlliance) {
    build();
    page->onMailAll();
    frame();
    auto writer = openPanel<game::WriteMailMediator>();
    ASSERT_TRUE(writer);
    EXPECT_TRUE(writer->skin()->isAlliance());
    EXPECT_EQ(writer->playerName(), "Wolves");
}

TEST_F(AllianceMainPageTest, OnlyTheFirstReplyAfterATransferRebuildsTheManagementMenu) {
    build();
    ManageMenu menu;
    game::InterFaceManager::getInstance().add(&menu);
    // The flag makes the next reply rebuild the menu, and handling that reply clears it. The
    // second reply is the same as the first, so only the cleared flag keeps the count at 1.
    game::AllianceViewState::getInstance().isTransfer = true;
    answer(reply(4));
    EXPECT_EQ(menu.rebuilt, 1);
    EXPECT_FALSE(game::AllianceViewState::getInstance().isTransfer);
    answer(reply(4));
    EXPECT_EQ(menu.rebuilt, 1);
    // The manager holds the address of a local object, which must be taken out before the test
    // returns and the object ends. The checks above do not stop the test, so this line is reached
    // even when one fails.
    game::InterFaceManager::getInstance().remove(&menu);
}

// The content area of the alliance panel on the default window (and every other 640-high one), on a
// 4:3 screen and a taller one: the hub menu shows three whole rows at the least, more where the page is
// taller, and stands clear of the headline, its buttons and the gift bar.
TEST_F(AllianceMainPageTest, TheHubMenuShowsThreeWholeRowsAtTheLeastAndOverlapsNothing) {
    struct Case {
        double width, height;
        double rows;
    };
    const double row = game::AllianceDetaiSubPageItem::HEIGHT;
    // The row counts are lower bounds. From 498 to 882 high the page gains 384, and the menu has
    // to gain six whole rows.
    for (const Case& c : {Case{638, 498, 3}, Case{766, 626, 5}, Case{638, 882, 9}}) {
        SCOPED_TRACE(c.height);
        if (page) page->dispose();
        page = engine::ViewBaseSkin::create<AllianceDetailPage>(c.width, c.height);
        windows->addChild(page);
        const auto& menu = page->menu();
        EXPECT_GE(menu->viewHeight(), c.rows * row);
        // The lowest foot among the headline frame and the two buttons; the menu may touch it but
        // not start above it.
        const double above = std::max({page->headlineArea()->y() + page->headlineArea()->height(),
                                       page->mailButton()->y() + page->mailButton()->height(),
                                       page->applierButton()->y() + page->applierButton()->height()});
        EXPECT_GE(menu->y(), above);
        // Measured by the height in view. The limit is whichever of the gift button and the gift
        // text begins higher up.
        EXPECT_LE(menu->y() + menu->viewHeight(), std::min(page->giftButton()->y(), page->giftText()->y()));
        EXPECT_LE(page->giftButton()->y() + page->giftButton()->height(), c.height);
        // The buttons stand right of the headline frame, inside the page.
        for (const auto& button : {page->mailButton(), page->applierButton()}) {
            EXPECT_GE(button->x(), page->headlineArea()->x() + page->headlineArea()->width());
            EXPECT_LE(button->x() + button->width(), c.width);
        }
    }
}

}  // namespace
}  // namespace alliancepanel
