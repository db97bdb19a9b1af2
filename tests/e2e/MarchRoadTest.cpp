// A march's road in the headless client against the local test peer: from
// the home city onto the country map, a tap on the free farm beside the
// city, the send-troops panel with troops and a general, the march followed
// to the farm, its gathering there, the recall from the own gathering's
// pop-up, its way home and its end, and back to the city. Then the same
// march with the game connection dropped while it is out, and a second
// sign-in in one process that finds the map clean. The peer's clock runs
// with the machine's, so the marches take real seconds. Set
// SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "E2EFixture.h"
#include "MapRequests.h"
#include "SampleMap.h"
#include "Screen.h"
#include "peer/PeerEconomy.h"
#include "peer/PeerGenerals.h"
#include "peer/PeerItems.h"
#include "peer/PeerMap.h"

namespace e2e {
namespace {

using testpeer::PeerMap;
using testpeer::Role;

constexpr uint32_t KINGDOM = 1;
constexpr uint32_t HOME_X = 80, HOME_Y = 350, FARM_X = 81, FARM_Y = 351;
constexpr uint64_t FIRST_MARCH = 9000;
// The sample account's first free general and its type.
constexpr uint64_t GENERAL = 501;
constexpr uint32_t GENERAL_TYPE = 101;
constexpr uint32_t GATHER = 3;

class MarchRoadTest : public E2ETest {
protected:
    testpeer::PeerOptions peerOptions() const override { return sampleMapOptions(); }

    void SetUp() override {
        E2ETest::SetUp();
        peer->runClock();
        economy = std::make_unique<testpeer::PeerEconomy>(*peer, *playerState);
        economy->giveSampleAccount(static_cast<uint32_t>(peer->options().serverTimeMs / 1000));
        items = std::make_unique<testpeer::PeerItems>(*peer, *playerState);
        generals = std::make_unique<testpeer::PeerGenerals>(*peer, *playerState, *items);
        generals->giveSampleAccount();
        const testpeer::PeerCity& home = peer->options().account.cities.front();
        map = serveSampleMap(*peer);
        // One cell away, 20 s a cell; the farm keeps the march until it is called back.
        map->secondsPerCell = 20;
        map->gatherSeconds = 3600;
        homeCity = "mapObject" + std::to_string(PeerMap::cityObject(home));
    }

    // Waits as `until` does, the peer moving its marches on the way.
    bool served(const std::function<bool()>& done) {
        return until([&] {
            map->finishDue();
            return done();
        });
    }

    void signInToCity(const Screen& screen) {
        startClient(screen.width, screen.height);
        ASSERT_TRUE(awaitLine("the login screen is shown"));
        ASSERT_TRUE(command("press startButton"));
        ASSERT_TRUE(awaitLine("the game layer is shown")) << "the game layer was not shown";
        for (int i = 0; i < 20; ++i) ASSERT_TRUE(settle());
    }

    // Onto the country map: the enter request, then the area around the city, both exact.
    void enterMap(const Screen& screen) {
        const size_t before = mapQueries(*peer).size();
        ASSERT_TRUE(pressWhenShown("button_country"));
        ASSERT_TRUE(shownSoon(homeCity)) << "the home city was not drawn";
        ASSERT_TRUE(until([&] { return mapQueries(*peer).size() >= before + 2; }));
        const auto queries = mapQueries(*peer);
        const auto cells = [](double units, int tile) { return uint32_t(std::ceil(units / tile)); };
        EXPECT_EQ(queries[before].body,
                  mapQueryBody(1, cells(screen.stageWidth(), 256), cells(screen.stageHeight(), 128), 0))
            << "the enter request";
        EXPECT_EQ(queries[before + 1].body, mapQueryBody(3, HOME_X, HOME_Y, KINGDOM)) << "the area query";
        ASSERT_TRUE(shownSoon(farm())) << "the farm was not drawn";
        // Taps reach the map once the curtain has opened.
        ASSERT_TRUE(until([&] { return !command("find sceneCurtain"); })) << "the curtain stayed";
        std::optional<Bounds> at = boundsOf(farm());
        ASSERT_TRUE(at);
        const auto onScreen = [&](const Bounds& b) {
            return b.x >= 0 && b.y >= 0 && b.x + b.width <= screen.stageWidth() &&
                   b.y + b.height <= screen.stageHeight();
        };
        if (!onScreen(*at)) {
            // As a player would: the map dragged by the farm's distance from the stage's centre,
            // the finger going over the centre so that both ends lie on the map.
            const double dx = screen.stageWidth() / 2 - (at->x + at->width / 2);
            const double dy = screen.stageHeight() / 2 - (at->y + at->height / 2);
            const double x = screen.stageWidth() / 2 - dx / 2, y = screen.stageHeight() / 2 - dy / 2;
            ASSERT_TRUE(command(fmt::format("drag {} {} {} {}", x, y, x + dx, y + dy)));
            ASSERT_TRUE(settle());
            at = boundsOf(farm());
            ASSERT_TRUE(at);
        }
        EXPECT_TRUE(onScreen(*at)) << "the farm is off the screen at " << at->x << " " << at->y;
    }

    // From the farm's pop-up to the send-troops panel's start: troops at their most and the first general.
    void sendGatheringMarch() {
        const size_t detailsBefore = detailQueries();
        ASSERT_TRUE(command("press " + farm()));
        ASSERT_TRUE(until([&] { return detailQueries() > detailsBefore; })) << "no detail query for the farm";
        EXPECT_EQ(mapQueries(*peer).back().body, mapQueryBody(4, 0, 0, 0, PeerMap::SAMPLE_FARM));
        ASSERT_TRUE(shownSoon("map.country.resourceNullRender.occupy")) << "the free farm's pop-up";
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(settle());
        shot(picture("farm"));
        ASSERT_TRUE(command("press map.country.resourceNullRender.occupy"));

        // The time is asked for whenever the troops or the general change.
        const size_t asked = operations(6).size();
        ASSERT_TRUE(pressWhenShown("sendTroopsMax")) << "the send-troops panel did not open";
        ASSERT_TRUE(until([&] { return operations(6).size() > asked; })) << "no time query for the troops";
        ASSERT_TRUE(pressWhenShown("generalSlot"));
        ASSERT_TRUE(pressWhenShown("generalChoice" + std::to_string(GENERAL_TYPE))) << "the general picker";
        ASSERT_TRUE(until([&] {
            const auto queries = operations(6);
            return queries.size() > asked + 1 && queries.back().general == GENERAL;
        })) << "no time query with the general";
        const MarchOperation query = operations(6).back();
        EXPECT_EQ(query.marchType, GATHER);
        EXPECT_EQ(query.x, FARM_X);
        EXPECT_EQ(query.y, FARM_Y);
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(settle());
        shot(picture("send-troops"));

        ASSERT_TRUE(command("press sendTroopsGo"));
        ASSERT_TRUE(until([&] { return !operations(1).empty(); })) << "the march did not start";
        const MarchOperation start = operations(1).back();
        EXPECT_EQ(start.marchType, GATHER);
        EXPECT_EQ(start.x, FARM_X);
        EXPECT_EQ(start.y, FARM_Y);
        EXPECT_EQ(start.general, GENERAL);
        uint32_t troops = 0;
        for (auto [type, number] : start.troops) troops += number;
        EXPECT_EQ(troops, 900u) << "every troop of the city, within the march capacity";
    }

    // The march walks: its army moves on the map between two looks (measured from the home city, as the
    // camera may follow the army), and its route is drawn when it has one.
    void expectWalking(uint64_t march, bool withRoute) {
        const std::string army = "marchArmy" + std::to_string(march);
        ASSERT_TRUE(shownSoon(army)) << "no army for march " << march;
        if (withRoute) {
            EXPECT_TRUE(shownSoon("marchRoute" + std::to_string(march))) << "no route line";
        }
        auto offset = [&]() -> std::optional<std::pair<double, double>> {
            const auto a = boundsOf(army), home = boundsOf(homeCity);
            if (!a || !home) return std::nullopt;
            return std::pair{a->x - home->x, a->y - home->y};
        };
        const auto first = offset();
        ASSERT_TRUE(first);
        std::optional<std::pair<double, double>> later;
        ASSERT_TRUE(served([&] {
            later = offset();
            return !later ||
                   std::abs(later->first - first->first) + std::abs(later->second - first->second) > 4;
        }));
        EXPECT_TRUE(later) << "the army went before it moved";
    }

    std::string farm() const { return "mapObject" + std::to_string(PeerMap::SAMPLE_FARM); }
    size_t detailQueries() const {
        size_t n = 0;
        for (const auto& q : mapQueries(*peer)) n += q.action == 4 ? 1 : 0;
        return n;
    }
    std::vector<MarchOperation> operations(uint16_t action) const {
        std::vector<MarchOperation> out;
        for (const auto& o : marchOperations(*peer))
            if (o.action == action) out.push_back(o);
        return out;
    }
    std::string picture(const std::string& view) const { return "march-" + view + "-" + screenName; }

    // No frame the peer found at fault, none the client refused.
    void expectNoFaults() {
        EXPECT_TRUE(peer->faults().empty()) << peer->faults().front();
        if (auto error = client->find("[ERROR] frame")) ADD_FAILURE() << client->lines()[*error];
    }

    std::unique_ptr<testpeer::PeerEconomy> economy;
    std::unique_ptr<testpeer::PeerItems> items;
    std::unique_ptr<testpeer::PeerGenerals> generals;
    std::unique_ptr<PeerMap> map;
    std::string homeCity;
    std::string screenName = "PhoneLandscape";
};

class MarchRoadOnScreenTest : public MarchRoadTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(MarchRoadOnScreenTest, AGatheringMarchGoesFromThePopUpToTheFarmAndIsCalledBackHome) {
    const Screen& screen = GetParam();
    screenName = screen.name;
    ASSERT_NO_FATAL_FAILURE(signInToCity(screen));
    ASSERT_NO_FATAL_FAILURE(enterMap(screen));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot(picture("map"));

    ASSERT_NO_FATAL_FAILURE(sendGatheringMarch());
    // The pushed march is followed: the follow pop-up, the army walking on its route.
    ASSERT_TRUE(shownSoon("MapMarchingRender")) << "the new march was not followed";
    ASSERT_NO_FATAL_FAILURE(expectWalking(FIRST_MARCH, true));
    shot(picture("follow"));

    // It arrives and gathers; the following ends with the way.
    ASSERT_TRUE(served([&] { return map->march(FIRST_MARCH) && map->march(FIRST_MARCH)->state == 3; }));
    ASSERT_TRUE(until([&] { return !command("find MapMarchingRender"); })) << "the follow pop-up stayed";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot(picture("gathering"));

    // The farm's own pop-up calls it back.
    ASSERT_TRUE(command("press " + farm()));
    ASSERT_TRUE(pressWhenShown("map.country.resourceSelfRender.back")) << "the own gathering's pop-up";
    ASSERT_TRUE(until([&] { return !operations(2).empty(); })) << "no recall";
    EXPECT_EQ(operations(2).back().march, FIRST_MARCH);
    // A march that stayed on its target keeps no route line for its way back: only an add draws one.
    ASSERT_NO_FATAL_FAILURE(expectWalking(FIRST_MARCH, false));
    shot(picture("way-home"));

    // Home: the peer ends the march (5209), and its army and route go.
    ASSERT_TRUE(served([&] { return map->marches.empty(); })) << "the march never ended";
    ASSERT_TRUE(until([&] { return !command("find marchArmy" + std::to_string(FIRST_MARCH)); }))
        << "the army stayed after the march ended";
    EXPECT_FALSE(command("find marchRoute" + std::to_string(FIRST_MARCH))) << "the route stayed";

    // Back to the city: the map is left.
    ASSERT_TRUE(pressWhenShown("button_country"));
    ASSERT_TRUE(until([&] {
        const auto queries = mapQueries(*peer);
        return !queries.empty() && queries.back().action == 2;
    })) << "the map was not left";
    EXPECT_EQ(mapQueries(*peer).back().body, mapQueryBody(2, 0, 0, KINGDOM));
    ASSERT_TRUE(shownSoon("citySlot1")) << "the city was not drawn again";
    ASSERT_TRUE(until([&] { return !command("find sceneCurtain"); })) << "the curtain stayed over the city";
    shot(picture("city"));

    expectNoFaults();
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
}

INSTANTIATE_TEST_SUITE_P(E2E, MarchRoadOnScreenTest,
                         ::testing::Values(Screen{"PhoneLandscape", 1136, 640}, Screen{"Tablet", 1024, 768}),
                         [](const auto& info) { return std::string(info.param.name); });

// At the upright phone size the farm lies beside the stage when the map opens: the map is dragged
// until it shows, and a press on it opens its pop-up. (The road ends there: the send-troops panel
// is laid out wider than this stage, its start button off it.)
TEST_F(MarchRoadTest, AtTheUprightPhoneSizeTheFarmIsDraggedIntoViewAndOpensItsPopUp) {
    const Screen screen{"PhonePortrait", 800, 1280, 1.25};
    screenName = screen.name;
    ASSERT_NO_FATAL_FAILURE(signInToCity(screen));
    ASSERT_NO_FATAL_FAILURE(enterMap(screen));
    EXPECT_TRUE(client->find("control: done drag ").has_value())
        << "the farm was on the stage without a drag";
    const size_t detailsBefore = detailQueries();
    ASSERT_TRUE(command("press " + farm()));
    ASSERT_TRUE(until([&] { return detailQueries() > detailsBefore; })) << "no detail query for the farm";
    EXPECT_EQ(mapQueries(*peer).back().body, mapQueryBody(4, 0, 0, 0, PeerMap::SAMPLE_FARM));
    ASSERT_TRUE(shownSoon("map.country.resourceNullRender.occupy")) << "the free farm's pop-up";
    shot(picture("farm"));
    expectNoFaults();
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
}

// The map stays on view through a reconnection: what it showed is dropped and drawn again from the new
// connection's pushes (the unit tests of the reconnection check that the old armies, lines and objects go).
TEST_F(MarchRoadTest, AfterTheConnectionDropsTheMapDrawsTheMarchAgainFromThePushes) {
    const Screen screen{"PhoneLandscape", 1136, 640};
    // Long enough to outlast the drop and the reconnection on a loaded machine; hurried once seen walking.
    map->secondsPerCell = 180;
    ASSERT_NO_FATAL_FAILURE(signInToCity(screen));
    ASSERT_NO_FATAL_FAILURE(enterMap(screen));
    ASSERT_NO_FATAL_FAILURE(sendGatheringMarch());
    ASSERT_TRUE(shownSoon("marchArmy" + std::to_string(FIRST_MARCH)));

    // The connection drops while the march is out; the server keeps it.
    const size_t entered = mapQueries(*peer).size();
    const size_t connections = peer->connectionCount(Role::Game);
    peer->latest(Role::Game)->close();
    ASSERT_TRUE(until([&] { return peer->connectionCount(Role::Game) > connections; })) << "no reconnection";
    ASSERT_TRUE(until([&] {
        const auto queries = mapQueries(*peer);
        for (size_t i = entered; i < queries.size(); ++i)
            if (queries[i].action == 1) return true;
        return false;
    })) << "the map was not entered again";
    ASSERT_TRUE(shownSoon(homeCity));
    ASSERT_TRUE(shownSoon(farm())) << "the objects were not drawn again";

    // The march told again on entering walks on with its route.
    ASSERT_NO_FATAL_FAILURE(expectWalking(FIRST_MARCH, true));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot(picture("reconnected"));
    map->hurry(FIRST_MARCH);

    // It gathers (its army stands down on the farm), and the farm knows it as the player's own.
    ASSERT_TRUE(served([&] { return map->march(FIRST_MARCH) && map->march(FIRST_MARCH)->state == 3; }));
    ASSERT_TRUE(until([&] { return !command("find marchArmy" + std::to_string(FIRST_MARCH)); }))
        << "the army still walks on the farm";
    ASSERT_TRUE(command("press " + farm()));
    ASSERT_TRUE(pressWhenShown("map.country.resourceSelfRender.back")) << "the own gathering's pop-up";
    ASSERT_TRUE(until([&] { return !operations(2).empty(); })) << "no recall";
    EXPECT_EQ(operations(2).back().march, FIRST_MARCH);

    expectNoFaults();
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
}

TEST_F(MarchRoadTest, ASecondSignInInOneProcessStartsTheMapClean) {
    const Screen screen{"PhoneLandscape", 1136, 640};
    ASSERT_NO_FATAL_FAILURE(signInToCity(screen));
    ASSERT_NO_FATAL_FAILURE(enterMap(screen));
    ASSERT_NO_FATAL_FAILURE(sendGatheringMarch());
    ASSERT_TRUE(shownSoon("MapMarchingRender"));
    ASSERT_TRUE(shownSoon("marchArmy" + std::to_string(FIRST_MARCH)));

    // Logout while the march is followed; the server forgets the march.
    const size_t logout = client->lines().size();
    ASSERT_TRUE(command("publisher-logout"));
    ASSERT_TRUE(awaitLine("the login screen is shown", logout))
        << "the logout did not reach the login screen";
    map->marches.clear();
    ASSERT_TRUE(command("press startButton"));
    ASSERT_TRUE(until([&] { return peer->frameCount(Role::Game, 1002) >= 2; })) << "the second sign-in";
    // Neither the login screen nor the loading scene stays over the game.
    ASSERT_TRUE(awaitLine("the game layer is shown", logout)) << "the game layer was not shown again";
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(settle());

    // The map opens again without the first session's army, route or follow pop-up.
    ASSERT_NO_FATAL_FAILURE(enterMap(screen));
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    EXPECT_FALSE(command("find marchArmy" + std::to_string(FIRST_MARCH))) << "the first session's army";
    EXPECT_FALSE(command("find marchRoute" + std::to_string(FIRST_MARCH))) << "the first session's route";
    EXPECT_FALSE(command("find MapMarchingRender")) << "the first session's follow pop-up";
    shot(picture("second-sign-in"));

    expectNoFaults();
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
}

}  // namespace
}  // namespace e2e
