// The player information page's least form: its profile question (5114
// action 1), the 5115 profile it waits for, the graveyard button's city-hall
// check on the own page and another player's (a message below level 15, the
// graveyard from it), and the hero button's two ways.

#include <gtest/gtest.h>

#include "../city/panel/CityPanelFixture.h"
#include "../city/panel/KeyLanguage.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/EventType.h"
#include "game/module/cemetery/view/CemeteryMediator.h"
#include "game/module/hero/view/HeroMediator.h"
#include "game/module/information/view/InformationMediator.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "peer/PeerProfiles.h"

namespace {

using game::InformationMediator;

constexpr uint32_t OWN = 7;  // the fixture city's id, the own player's
constexpr uint32_t OTHER = 42;

// Opens the page through the same event the game uses and feeds it profiles as received bytes, so
// the tests cover the decoding as well as the page. SHOW_HERO is counted because the own hero
// button is checked by that event and not by a panel.
class InformationPageTest : public citypanel::CityPanelFixture {
protected:
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        // Cuts the closing tag off so that more keys fit inside the same root element, then closes
        // it again. This relies on the base text ending in exactly "</language>", with nothing
        // after it.
        xml.resize(xml.size() - std::string("</language>").size());
        return xml +
               citypanel::keysXml({"information.title", "information.message", "information.message1",
                                   "cityDetail.btn4", "cityDetail.btn5"}) +
               "</language>";
    }
    void SetUp() override {
        CityPanelFixture::SetUp();
        if (IsSkipped()) return;
        _heroShown = engine::Pools::eventDispatcher->addEventListener(game::EventType::SHOW_HERO,
                                                                      [this](rt::Event&) { ++heroShown; });
    }
    void TearDown() override {
        // The listener writes to a member of this fixture, so it is dropped before the base tears
        // down.
        _heroShown.reset();
        CityPanelFixture::TearDown();
    }
    std::shared_ptr<InformationMediator> open(uint32_t player) {
        auto panel = engine::Mediator::create<InformationMediator>();
        // The id has to be in place before the panel is added, because the page puts it into its
        // profile question.
        panel->setPlayerId(player);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(panel));
        frame();
        // Looks the page up among the open panels instead of returning the one just made, so a
        // page that failed to open comes back as null.
        return openPanel<InformationMediator>();
    }
    static void profile(uint64_t player, uint32_t fortressLevel) {
        testpeer::PeerHero::Hero hero{.portrait = 2, .name = "Vesna"};
        const std::vector<uint8_t> frame = testpeer::PeerProfiles::profileFrame(player, hero, fortressLevel);
        // The first two bytes stand ahead of the message type and are left out; the rest is read
        // in little-endian order.
        rt::ByteArray bytes(std::vector<uint8_t>(frame.begin() + 2, frame.end()), rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    int heroShown = 0;

private:
    rt::ScopedListener _heroShown;
};

TEST_F(InformationPageTest, ThePageAsksForTheProfileAndItsButtonsWaitForIt) {
    nettest::LoopbackGameConnection server;
    auto page = open(OTHER);
    ASSERT_TRUE(page);
    const auto frames = server.frames(1);
    // The bytes below are read from the first frame, so the test stops if none came.
    ASSERT_GE(frames.size(), 1u);
    // 5114: action 1, result 0, the player as 64 bits.
    EXPECT_EQ(std::vector<uint8_t>(frames[0].begin() + 2, frames[0].begin() + 16),
              (std::vector<uint8_t>{0xFA, 0x13, 1, 0, 0, 0, OTHER, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(page->graveyardButton()->enabled());
    EXPECT_FALSE(page->heroButton()->enabled());
    // Another player's profile passing by changes nothing.
    profile(43, 20);
    // The profile stays null until one with the page's own id arrives; 43 does not match 42.
    EXPECT_FALSE(page->profile());
    profile(OTHER, 20);
    ASSERT_TRUE(page->profile());
    EXPECT_EQ(page->profile()->nFortressLev, 20u);
    EXPECT_EQ(page->profile()->szName, "Vesna");
    EXPECT_TRUE(page->graveyardButton()->enabled());
}

TEST_F(InformationPageTest, TheGraveyardOpensFromCityHallFifteenElseItsMessageTells) {
    record(14, game::BuildType::CEMETERY, 1, 1021);
    // Registers the cemetery panel, which the button is expected to open in the level 15 cases.
    game::CemeteryMediator::registerPanel();
    // Level 14 is the last that is refused and 15 the first that opens. The refusal has its own
    // message key for the own page and for another player's.
    struct Case {
        uint32_t player, level;
        const char* message;  // null: the graveyard opens
    };
    const Case cases[] = {
        {OWN, 14, "information.message"},
        {OTHER, 14, "information.message1"},
        {OWN, 15, nullptr},
        {OTHER, 15, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.player << ", level " << c.level);
        engine::PanelManager::instance().removeAllPanel();
        // A message left from the first case would satisfy the dialog check of the second, and an
        // open cemetery would do the same for the last, so each case starts with neither.
        engine::JAlert::closeAll();
        frame();
        auto page = open(c.player);
        ASSERT_TRUE(page);
        profile(c.player, c.level);
        tap(page->graveyardButton());
        frame();
        auto cemetery = openPanel<game::CemeteryMediator>();
        if (c.message) {
            EXPECT_FALSE(cemetery);
            ASSERT_TRUE(dialog());
            EXPECT_EQ(dialog()->content()->text(), std::string(c.message));
        } else {
            ASSERT_TRUE(cemetery);
            // The id is that of the page's player, while the building record is the own slot 14 in
            // both cases, even when the graveyard belongs to player 42.
            EXPECT_EQ(cemetery->id(), game::UInt64(c.player, 0));
            EXPECT_EQ(cemetery->buildingData(), slot(14)) << "the own cemetery's record";
        }
    }
}

TEST_F(InformationPageTest, TheHeroButtonShowsTheOwnHeroOrOpensAnotherPlayersReadOnly) {
    auto own = open(OWN);
    ASSERT_TRUE(own);
    // Level 5 is far below the graveyard's 15, which shows that the hero button has no such limit.
    profile(OWN, 5);
    tap(own->heroButton());
    EXPECT_EQ(heroShown, 1);
    EXPECT_FALSE(openPanel<game::HeroMediator>());

    engine::PanelManager::instance().removeAllPanel();
    frame();
    auto other = open(OTHER);
    ASSERT_TRUE(other);
    profile(OTHER, 5);
    tap(other->heroButton());
    frame();
    // Still 1 from the own page's tap: another player's hero opens as a panel without the event.
    EXPECT_EQ(heroShown, 1);
    EXPECT_TRUE(openPanel<game::HeroMediator>());
}

}  // namespace
