// The player information page, own and another player's: what each asks
// for, its buttons and what each opens, the spinner until the profile, the
// VIP at its end second, the signature's source and its changes, the
// alliance button, the escaped name and the portrait picker.
#include <gtest/gtest.h>

#include "InformationFixture.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "game/common/MiniItems.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/JSrocllText.h"
#include "game/customUI/others/TitleIconText.h"
#include "game/customUI/others/WaitHint.h"
#include "game/customUI/unit/HeroUnit.h"
#include "game/data/datas/InformCommentData.h"
#include "game/module/hero/view/HeroMediator.h"
#include "game/module/hero/view/IconSuspend.h"
#include "game/module/information/view/InformCommentMediator.h"
#include "game/module/information/view/InformCommentSkin.h"
#include "game/module/information/view/InformIncreMediator.h"
#include "game/module/mail/view/WriteMailMediator.h"

namespace {

using namespace informationtest;
using game::InformationSkin;
using Requests = std::vector<std::pair<uint32_t, uint32_t>>;

// Records SHOW_HERO and SHOW_ALLIANCE by type in the order they are dispatched. The button tests
// need this to tell two outcomes apart: the own hero button only sends an event, while another
// player's opens a panel and must leave the list empty.
class InformationPageLayoutTest : public InformationFixture {
protected:
    void SetUp() override {
        InformationFixture::SetUp();
        // A skip raised in the base SetUp only leaves that function, so it is checked again here
        // before rows and listeners are added.
        if (IsSkipped()) return;
        portraitRows();
        for (const std::string& type : {game::EventType::SHOW_HERO, game::EventType::SHOW_ALLIANCE})
            _events.push_back(engine::Pools::eventDispatcher->addEventListener(
                type, [this, type](rt::Event&) { events.push_back(type); }));
    }
    void TearDown() override {
        // The listeners hold this fixture's pointer, so they go before the base takes its own
        // set-up down.
        _events.clear();
        InformationFixture::TearDown();
    }
    // Keeps the page's button order, so a comparison with the result checks the order as well as
    // the words.
    static std::vector<std::string> labels(const InformationSkin& page) {
        std::vector<std::string> out;
        for (const auto& button : page.actionButtons()) out.push_back(button->text());
        return out;
    }
    std::vector<std::string> events;

private:
    std::vector<rt::ScopedListener> _events;
};

TEST_F(InformationPageLayoutTest, TheOwnPageAndAnotherPlayersAskAndOfferTheirOwn) {
    // Each request is a pair of message type and action, so {5114, 1} is the profile question. The
    // own page asks one thing more than another player's, and has one button fewer.
    struct Case {
        uint32_t player;
        Requests asked;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {OWN, {{5114, 1}, {5083, 1}, {5008, 13}}, {"Hero", "Bonus", "Board"}},
        {OTHER, {{5114, 1}, {5083, 1}}, {"Hero", "Mail", "Board", "Friend"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        // Made before the page opens, so that the opening requests reach it, and made anew for
        // each player, so that the second list does not begin with the first page's requests.
        nettest::LoopbackGameConnection server;
        auto panel = open(c.player);
        ASSERT_TRUE(panel);
        EXPECT_EQ(requests(server, c.asked.size()), c.asked);
        EXPECT_EQ(labels(*panel->page()), c.buttons);
        // The row shares the page's width among its buttons.
        const double width = panel->page()->containerViewWidth() / double(c.buttons.size());
        for (const auto& button : panel->page()->actionButtons()) EXPECT_DOUBLE_EQ(button->width(), width);
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

TEST_F(InformationPageLayoutTest, ThePageWaitsBehindTheSpinnerForItsOwnPlayersProfile) {
    auto panel = open(OTHER);
    ASSERT_TRUE(panel);
    const auto& page = *panel->page();
    EXPECT_FALSE(page.body()->visible());
    // There is one shared spinner, so its parent tells which page shows it. It sits in this page's
    // container while waiting and has no parent once the profile is in.
    EXPECT_EQ(game::WaitHint::instance()->parent(), page.container().get());
    for (const auto& button : page.actionButtons()) EXPECT_FALSE(button->enabled());
    // A profile for player 43 arrives while the page waits for 42. The body must stay hidden, or
    // the page would show somebody else's numbers.
    profile({.player = OTHER + 1});
    EXPECT_FALSE(page.body()->visible());
    profile({.player = OTHER, .power = 123456, .kills = 78, .loyalty = 9});
    EXPECT_TRUE(page.body()->visible());
    EXPECT_EQ(game::WaitHint::instance()->parent(), nullptr);
    // The value rows go by position: 0 is power, 1 kills, 2 the VIP level and 3 loyalty.
    EXPECT_EQ(page.values()[0]->valueText()->text(), "123456");
    EXPECT_EQ(page.values()[1]->valueText()->text(), "78");
    EXPECT_EQ(page.values()[3]->valueText()->text(), "9");
    EXPECT_EQ(page.values()[0]->titleText()->text(), "Power");
    for (const auto& button : page.actionButtons()) EXPECT_TRUE(button->enabled());
    // The portrait is the profile's; a player who chose none wears the first.
    EXPECT_EQ(page.portrait()->url(), "hero/2.img");
    // A second profile for the same player is applied over the first, so the portrait changes from
    // 2 to 1 without reopening the page.
    profile({.player = OTHER, .lookface = 0});
    EXPECT_EQ(page.portrait()->url(), "hero/1.img");
}

TEST_F(InformationPageLayoutTest, VipCountsUntilTheEndOfItsEndSecond) {
    // The end is in seconds and the clock in milliseconds. The VIP counts while the clock is not
    // past end x 1000: an end of now still holds at exactly now, and is over 500 ms later. An end
    // of now + 1 has 500 ms left at that same moment. An end of 0 means no VIP, even with level 3
    // in the profile.
    struct Case {
        uint32_t end;
        int64_t clockMs;
        const char* shown;
    };
    const uint32_t now = uint32_t(citypanel::kNow);
    const Case cases[] = {
        {now, int64_t(now) * 1000, "3"},
        {now, int64_t(now) * 1000 + 500, "information.noVip"},
        {now + 1, int64_t(now) * 1000 + 500, "3"},
        {0, int64_t(now) * 1000, "information.noVip"},
    };
    auto panel = open(OTHER);
    ASSERT_TRUE(panel);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.end << " at " << c.clockMs);
        // The clock is set before the profile comes in, since the checks read what that profile
        // leaves on the page. The level is 3 each time, so only end and clock decide the outcome.
        game::HeartBeat::getInstance().setSeverTime(c.clockMs);
        profile({.vipLevel = 3, .vipEnd = c.end});
        const auto& page = *panel->page();
        EXPECT_EQ(page.values()[2]->valueText()->text(), c.shown);
        // The expected text is a plain character pointer; wrapping it in a string compares the
        // characters and not the addresses.
        const bool active = std::string(c.shown) == "3";
        EXPECT_EQ(page.vipImage()->visible(), active);
        EXPECT_EQ(page.vipImage()->url(), active ? "vip/v3.img" : "");
    }
}

TEST_F(InformationPageLayoutTest, TheOwnSignatureIsTheLocalOneAndOnlyAnAcceptedChangeReplacesIt) {
    // Set before the page opens and different from the profile's "Server", so the text shown
    // proves which source the own page uses.
    game::CityData::player->szSignature = "Mine";
    auto own = open(OWN);
    ASSERT_TRUE(own);
    profile({.player = OWN, .signature = "Server"});
    const auto& signature = own->page()->signature();
    EXPECT_EQ(signature->lead()->text(), "Mine");
    EXPECT_TRUE(signature->running());
    struct Case {
        uint32_t action, result;
        const char* shown;
    };
    // The order matters, because all three answers go to the same page. The accepted one comes
    // last; were it first, "New words" would already be shown and the other two could not prove
    // that they change nothing.
    const Case cases[] = {
        {4, 3, "Mine"},       // refused: the old one stays
        {3, 0, "Mine"},       // an error report's receipt
        {4, 0, "New words"},  // accepted
    };
    for (const Case& c : cases) {
        game::MiniItemsReceiveVo vo;
        vo.sAction = c.action;
        vo.sResult = c.result;
        // The content is the same in each answer, so only the action and result can explain a
        // change.
        vo.szContent = "New words";
        own->page()->updateMiniItems(vo);
        EXPECT_EQ(signature->lead()->text(), c.shown) << c.action << "/" << c.result;
    }

    engine::PanelManager::instance().removeAllPanel();
    frame();
    auto other = open(OTHER);
    profile({.signature = "Theirs"});
    EXPECT_EQ(other->page()->signature()->lead()->text(), "Theirs");
}

TEST_F(InformationPageLayoutTest, TheAllianceButtonWaitsForAProfileWithAnAllianceAndNamesAreEscaped) {
    // The button needs an alliance on both sides, the viewer's and the profile's. The initials
    // before the name depend on the profile's alliance alone, so the last case has "(WLF)" but no
    // button.
    struct Case {
        uint32_t viewerAlliance, alliance;
        const char* initials;
        bool button;
        const char* name;
    };
    const Case cases[] = {
        {5, 9, "W&L", true, "(W&amp;L)&lt;b&gt;Vesna"},
        {5, 0, "WLF", false, "&lt;b&gt;Vesna"},  // no alliance: the bare name, whatever the initials hold
        {0, 9, "WLF", false, "(WLF)&lt;b&gt;Vesna"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::CityData::player->allianceId = c.viewerAlliance;
        auto panel = open(OTHER);
        ASSERT_TRUE(panel);
        profile({.alliance = c.alliance, .initials = c.initials, .name = "<b>Vesna"});
        const auto& button = panel->page()->allianceButton();
        // The page may have no alliance button at all; a null one counts as hidden, and the test
        // on the pointer keeps visible() from being called on it.
        EXPECT_EQ(button && button->visible(), c.button);
        EXPECT_EQ(panel->page()->nameText()->htmlText(), c.name);
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
    // The local player is shared static state, so the alliance is put back to none for the tests
    // that follow.
    game::CityData::player->allianceId = 0;
}

TEST_F(InformationPageLayoutTest, TheButtonsOfTheOwnPageOpenHeroBreakdownAndBoard) {
    auto panel = open(OWN);
    profile({.player = OWN});
    const auto buttons = panel->page()->actionButtons();
    tap(buttons[0]);
    EXPECT_EQ(events, std::vector<std::string>{game::EventType::SHOW_HERO});
    tap(buttons[1]);
    frame();
    auto breakdown = openPanel<game::InformIncreMediator>();
    ASSERT_TRUE(breakdown);
    EXPECT_EQ(breakdown->panel()->titleText()->text(), "Bonus");
    closeByBack(breakdown);
    // One comment is filed before the board opens. Without it the store would be empty anyway, and
    // the last check could not show that opening clears it.
    game::InformCommentData::getInstance().update(std::make_shared<game::UserCommentReadReceiveVo>());
    tap(buttons[2]);
    frame();
    auto board = openPanel<game::InformCommentMediator>();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->panel()->titleText()->text(), "Board");
    EXPECT_EQ(board->board()->userId(), game::UInt64(OWN, 0));
    EXPECT_TRUE(game::InformCommentData::getInstance().list().empty()) << "the board store is cleared";
}

TEST_F(InformationPageLayoutTest, TheButtonsOfAnotherPlayersPageOpenHeroMailBoardAndAskAFriend) {
    nettest::LoopbackGameConnection server;
    auto panel = open(OTHER);
    profile({});
    const auto buttons = panel->page()->actionButtons();
    tap(buttons[0]);
    frame();
    auto hero = openPanel<game::HeroMediator>();
    ASSERT_TRUE(hero);
    // The hero panel is open, yet no SHOW_HERO was sent: that event belongs to the own page's
    // button.
    EXPECT_TRUE(events.empty());
    closeByBack(hero);
    tap(buttons[1]);
    frame();
    auto mail = openPanel<game::WriteMailMediator>();
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->playerName(), "Vesna");
    closeByBack(mail);
    press(engine::JAlert::YES);  // the writer asks before it drops what it holds
    frame();
    tap(buttons[2]);
    frame();
    auto board = openPanel<game::InformCommentMediator>();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->board()->userId(), game::UInt64(OTHER, 0));
    closeByBack(board);
    tap(buttons[3]);
    // The friend button first opens a question; the request is expected only after YES.
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->content()->text(), "information.alert");
    press(engine::JAlert::YES);
    // After the page's, the hero's and the board's questions, the friend request.
    const auto asked = requests(server, 5);
    // Stops the test here, since back() on an empty list is undefined.
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), (std::pair<uint32_t, uint32_t>{5134, 2}));
}

TEST_F(InformationPageLayoutTest, OnlyTheOwnPortraitOpensThePickerAndALockedHeroKeepsItsPortrait) {
    auto other = open(OTHER);
    profile({});
    EXPECT_FALSE(other->page()->portraitButton()->enabled());
    engine::PanelManager::instance().removeAllPanel();
    frame();

    struct Case {
        uint32_t heroState;
        bool sent;
    };
    // State 6 stands for the refused choice and 0 for the accepted one. The state is set after the
    // page is open and before the picker is tapped open.
    for (const Case& c : {Case{6, false}, Case{0, true}}) {
        SCOPED_TRACE(c.heroState);
        nettest::LoopbackGameConnection server;
        auto own = open(OWN);
        profile({.player = OWN});
        (void)requests(server, 3);
        ASSERT_TRUE(own->page()->portraitButton()->enabled());
        game::CityData::player->hero.state = c.heroState;
        tap(own->page()->portraitButton());
        // The picker is drawn inside an alert, so it is taken from the newest open one. The cast
        // gives null if that alert holds something else, and the assertion then ends the test.
        auto picker =
            std::dynamic_pointer_cast<game::IconSuspend>(engine::JAlert::openAlerts().back()->itemRender());
        ASSERT_TRUE(picker);
        tap(picker->chooseButton());
        if (c.sent) {
            // Counts run from the start of the connection: the own page's three opening requests
            // come first, so an accepted portrait is the fourth.
            EXPECT_EQ(requests(server, 4).back(), (std::pair<uint32_t, uint32_t>{5122, 4}));
        } else {
            ASSERT_TRUE(dialog());
            EXPECT_EQ(dialog()->content()->text(), "iconSus.tipDes");
            // Still three, so the refusal happened on the client and nothing was sent.
            EXPECT_EQ(requests(server, 3).size(), 3u);
        }
        // Alerts and panels are closed by separate calls, and both are needed before the next case
        // opens its own page and picker.
        engine::JAlert::closeAll();
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
    game::CityData::player->hero.state = 0;
}

}  // namespace
