// Quitting with a view open: a panel with the tutorial's guide over it, the
// upgrade panel, a dialog, a pop-up over the country map, and after the game
// connection dropped. Whatever is open, the client tears its views down
// before what they release into and exits with 0, in the sanitized build and
// in the optimised one (scripts/dev e2e), where an order of destruction that
// goes wrong shows.
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "E2EFixture.h"
#include "SampleMap.h"
#include "peer/PeerEconomy.h"
#include "peer/PeerMap.h"

namespace e2e {
namespace {

using testpeer::PeerMap;
using testpeer::Role;

class QuitRoadTest;

// What is open when the client is told to quit.
struct OpenView {
    const char* name;
    std::function<void(QuitRoadTest&)> open;
};

void PrintTo(const OpenView& view, std::ostream* out) {
    *out << view.name;
}

class QuitRoadTest : public E2ETest, public ::testing::WithParamInterface<OpenView> {
public:
    testpeer::PeerOptions peerOptions() const override { return sampleMapOptions(); }
    void SetUp() override {
        E2ETest::SetUp();
        // The free-gold button's dialog and the farm's pop-up need the sample economy and map.
        economy = std::make_unique<testpeer::PeerEconomy>(*peer, *playerState);
        economy->giveSampleAccount(static_cast<uint32_t>(peer->options().serverTimeMs / 1000));
        map = serveSampleMap(*peer);
    }
    void TearDown() override {
        map.reset();
        economy.reset();
        E2ETest::TearDown();
    }

    // The city hall's panel, and over it the guide the tutorial shows on a device's first look at it.
    void openCityHall() {
        ASSERT_TRUE(pressWhenShown("citySlot1"));
        ASSERT_TRUE(awaitLine("the tutorial dialog is open"));
    }

    using E2ETest::awaitLine;
    using E2ETest::batchSent;
    using E2ETest::command;
    using E2ETest::peer;
    using E2ETest::pressWhenShown;
    using E2ETest::shownSoon;
    using E2ETest::until;

    std::unique_ptr<testpeer::PeerEconomy> economy;
    std::unique_ptr<PeerMap> map;
};

TEST_P(QuitRoadTest, TheClientExitsCleanly) {
    startClient();
    ASSERT_TRUE(awaitLine("the login screen is shown"));
    ASSERT_TRUE(command("press startButton"));
    ASSERT_TRUE(awaitLine("the game layer is shown")) << "the game layer was not shown";
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    ASSERT_NO_FATAL_FAILURE(GetParam().open(*this));
    ASSERT_TRUE(settle());
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
}

INSTANTIATE_TEST_SUITE_P(
    E2E, QuitRoadTest,
    ::testing::Values(
        OpenView{"WithThePanelUnderTheTutorialsGuide", [](QuitRoadTest& t) { t.openCityHall(); }},
        OpenView{"WithTheUpgradePanel",
                 [](QuitRoadTest& t) {
                     ASSERT_NO_FATAL_FAILURE(t.openCityHall());
                     ASSERT_TRUE(t.command("press noobView"));
                     ASSERT_TRUE(t.pressWhenShown("buildingRightButton"));
                     ASSERT_TRUE(t.shownSoon("buildingRightButton"));
                 }},
        OpenView{"WithADialog",
                 [](QuitRoadTest& t) {
                     ASSERT_TRUE(t.command("press freeCashButton"));
                     ASSERT_TRUE(t.until([&] { return t.peer->frameCount(Role::Game, 5107) == 1; }));
                 }},
        OpenView{"WithAPopUpOverTheCountryMap",
                 [](QuitRoadTest& t) {
                     ASSERT_TRUE(t.pressWhenShown("button_country"));
                     const std::string farm = "mapObject" + std::to_string(PeerMap::SAMPLE_FARM);
                     ASSERT_TRUE(t.shownSoon(farm)) << "the farm was not drawn";
                     ASSERT_TRUE(t.until([&] { return !t.command("find sceneCurtain"); }))
                         << "the curtain stayed";
                     ASSERT_TRUE(t.command("press " + farm));
                     ASSERT_TRUE(t.shownSoon("map.country.resourceNullRender.occupy")) << "the farm's pop-up";
                 }},
        OpenView{"AfterTheGameConnectionDropped",
                 [](QuitRoadTest& t) {
                     t.peer->latest(Role::Game)->abort();
                     ASSERT_TRUE(t.until([&] { return t.batchSent(1); }))
                         << "no second city after the reconnection";
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
