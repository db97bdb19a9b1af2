// The country map's world navigation in the headless client against the
// local test peer: from the home city to the country map, the kingdom list,
// the switch to kingdom 9 with its objects drawn, then the mini map, the
// go-to dialog, the war panel with its ranking and the march queue, at a
// phone's and a tablet's aspect. Set SARNHOLT_TEST_SHOTS to a folder to keep
// the pictures.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "E2EFixture.h"
#include "MapRequests.h"
#include "Screen.h"
#include "peer/PeerMap.h"
#include "peer/Wire.h"

namespace e2e {
namespace {

using testpeer::Role;

// The sample city 7 on the country map, its kingdom and the other one.
constexpr uint64_t HOME_CITY = 1000007;
constexpr uint32_t HOME_KINGDOM = 1, OTHER_KINGDOM = 9;
constexpr uint64_t OTHER_HOLY_LAND = 9001, OTHER_CITY = 9002, OTHER_FARM = 9003;

class WorldRoadTest : public E2ETest, public ::testing::WithParamInterface<Screen> {
protected:
    testpeer::PeerOptions peerOptions() const override {
        testpeer::PeerOptions options = testpeer::PeerOptions::standard();
        testpeer::PeerCity& city = options.account.cities.front();
        // A barracks opens the country map; the city stands where the map holds it.
        testpeer::PeerMap::placeSampleCity(city);
        // The city information names the home kingdom behind the signature.
        city.signature = "";
        return options;
    }

    std::vector<uint16_t> kingdomActions() const {
        std::vector<uint16_t> actions;
        for (const auto& frame : peer->frames(Role::Game, 5230))
            actions.push_back(testpeer::WireReader(frame.body()).u16());
        return actions;
    }

    // Backs out of, or closes, every open panel.
    void closePanels() {
        for (int i = 0; i < 5; ++i) {
            const char* button = command("find btn_back")      ? "btn_back"
                                 : command("find closeButton") ? "closeButton"
                                                               : nullptr;
            if (!button) return;
            ASSERT_TRUE(command(std::string("press ") + button));
            for (int k = 0; k < 3; ++k) ASSERT_TRUE(settle());
        }
        ADD_FAILURE() << "a panel stayed open";
    }

    std::string picture(const std::string& view) const { return view + "-" + GetParam().name; }
};

TEST_P(WorldRoadTest, TheKingdomListSwitchesToKingdomNineAndTheMapViewsOpenThere) {
    const Screen& screen = GetParam();
    const uint32_t now = static_cast<uint32_t>(peerOptions().serverTimeMs / 1000);
    testpeer::PeerMap map(*peer, HOME_CITY);
    map.objects = {{.id = HOME_CITY,
                    .kingdom = HOME_KINGDOM,
                    .x = 80,
                    .y = 350,
                    .objType = 3,
                    .modeType = 300100,
                    .owner = 7,
                    .userName = "Harrowgate"},
                   {.id = 2003, .kingdom = HOME_KINGDOM, .x = 90, .y = 360, .objType = 6, .modeType = 600100},
                   {.id = OTHER_HOLY_LAND,
                    .kingdom = OTHER_KINGDOM,
                    .x = 90,
                    .y = 360,
                    .objType = 6,
                    .modeType = 600100},
                   {.id = OTHER_CITY,
                    .kingdom = OTHER_KINGDOM,
                    .x = 88,
                    .y = 358,
                    .objType = 3,
                    .modeType = 300100,
                    .owner = 91,
                    .userName = "Northwatch"},
                   {.id = OTHER_FARM,
                    .kingdom = OTHER_KINGDOM,
                    .x = 93,
                    .y = 364,
                    .objType = 1,
                    .modeType = 200101,
                    .type = 1,
                    .amount = 4000}};
    // The war runs for another hour; kingdom 9 is open to visitors.
    map.warState = 3;
    map.warEnd = now + 3600;
    map.kingdoms = {{.number = HOME_KINGDOM,
                     .state = 2,
                     .king = "Ana",
                     .alliance = "Wolves",
                     .points = 1200,
                     .atWar = true,
                     .created = 1425686400,
                     .initials = "WLF"},
                    {.number = OTHER_KINGDOM,
                     .state = 2,
                     .king = "Kai",
                     .alliance = "Ravens",
                     .points = 800,
                     .atWar = true,
                     .created = 1430000000,
                     .initials = "RVN"}};
    map.scores = {{HOME_KINGDOM, 1200}, {OTHER_KINGDOM, 800}};
    map.myScore = 1;

    startClient(screen.width, screen.height);
    ASSERT_TRUE(awaitLine("the login screen is shown"));
    ASSERT_TRUE(command("press startButton"));
    ASSERT_TRUE(awaitLine("the game layer is shown")) << "the game layer was not shown";
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(settle());

    // The country map opens on the own kingdom, with the player's city.
    ASSERT_TRUE(command("press button_country"));
    ASSERT_TRUE(shownSoon("mapObject" + std::to_string(HOME_CITY))) << "the home city was not drawn";

    // The kingdom list asks for the kingdoms, then for the war list.
    const size_t asked = kingdomActions().size();
    // Taps reach the HUD once the curtain over the switch has opened.
    ASSERT_TRUE(until([&] { return !command("find sceneCurtain"); })) << "the curtain stayed";
    ASSERT_TRUE(pressWhenShown("mainUi.mainButton.world"));
    ASSERT_TRUE(until([&] { return kingdomActions().size() >= asked + 2; }));
    const std::vector<uint16_t> actions = kingdomActions();
    EXPECT_EQ(std::vector<uint16_t>(actions.begin() + std::ptrdiff_t(asked), actions.end()),
              (std::vector<uint16_t>{1, 5}));
    ASSERT_TRUE(shownSoon("kingdom" + std::to_string(OTHER_KINGDOM))) << "no row for kingdom 9";
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(settle());
    shot(picture("kingdom-list"));

    // Kingdom 9 comes on view at its holy point: the map asks for its area there and draws its objects.
    const size_t queried = mapQueries(*peer).size();
    ASSERT_TRUE(command("press kingdom" + std::to_string(OTHER_KINGDOM)));
    ASSERT_TRUE(until([&] {
        const auto all = mapQueries(*peer);
        for (size_t i = queried; i < all.size(); ++i)
            if (all[i].action == 3 && all[i].kingdom == OTHER_KINGDOM) return true;
        return false;
    })) << "no area query for kingdom 9";
    const auto all = mapQueries(*peer);
    std::optional<MapQuery> first;
    for (size_t i = queried; i < all.size() && !first; ++i)
        if (all[i].action == 3) first = all[i];
    ASSERT_TRUE(first);
    EXPECT_EQ(first->kingdom, OTHER_KINGDOM) << "the first area query after the switch";
    EXPECT_EQ(first->param1, 90u);
    EXPECT_EQ(first->param2, 360u);
    for (uint64_t id : {OTHER_HOLY_LAND, OTHER_CITY, OTHER_FARM})
        EXPECT_TRUE(shownSoon("mapObject" + std::to_string(id))) << "object " << id << " of kingdom 9";
    EXPECT_FALSE(command("find mapObject" + std::to_string(HOME_CITY))) << "the own kingdom's city stayed";
    EXPECT_FALSE(command("find kingdom" + std::to_string(OTHER_KINGDOM))) << "the list stayed open";
    EXPECT_TRUE(command("find otherKingdomCover")) << "the HUD does not show a foreign kingdom";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot(picture("kingdom-9"));

    // The mini map; a tap in its picture jumps there and closes it.
    ASSERT_TRUE(pressWhenShown("miniMapButton"));
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    shot(picture("mini-map"));
    ASSERT_TRUE(command("tap " + std::to_string(screen.width / 2) + " " + std::to_string(screen.height / 2)));
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    EXPECT_TRUE(shownSoon("miniMapButton")) << "the mini map stayed open";

    // The go-to dialog shows the kingdom on view.
    ASSERT_TRUE(pressWhenShown("mainUi.mainButton.search"));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(settle());
    shot(picture("go-to"));
    ASSERT_TRUE(pressWhenShown("MapSearchAlertRender.cancel"));

    // The war panel with its list, and its ranking.
    ASSERT_TRUE(pressWhenShown("serverWarButton")) << "no war button while the war runs";
    ASSERT_TRUE(until([&] { return kingdomActions().size() >= actions.size() + 1; }));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot(picture("war"));
    ASSERT_TRUE(pressWhenShown("worldWarRankButton"));
    ASSERT_TRUE(until([&] { return peer->frameCount(Role::Game, 5239) >= 2; }));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot(picture("war-rank"));
    closePanels();

    // An own march out: the march queue lists it.
    map.sendMarch({.id = 9100,
                   .type = 4,
                   .state = 1,
                   .sourceX = 80,
                   .sourceY = 350,
                   .targetX = 84,
                   .targetY = 352,
                   .startTime = now,
                   .endTime = now + 600,
                   .troops = 250,
                   .owner = 7,
                   .kingdom = HOME_KINGDOM,
                   .userName = "Harrowgate"});
    ASSERT_TRUE(pressWhenShown("marchQueueButton")) << "no march queue button with a march out";
    // The type icon is loaded as the row is filled.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(settle());
    shot(picture("march-queue"));
    closePanels();

    EXPECT_TRUE(peer->faults().empty()) << peer->faults().front();
    if (auto error = client->find("[ERROR] frame")) ADD_FAILURE() << client->lines()[*error];
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
}

INSTANTIATE_TEST_SUITE_P(E2E, WorldRoadTest,
                         ::testing::Values(Screen{"PhoneLandscape", 1136, 640}, Screen{"Tablet", 1024, 768}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e