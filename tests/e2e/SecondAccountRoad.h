#pragma once

// A second account of the sample world for the roads that log out and sign
// in again in one client process: its own city (the newcomer's, with its
// tutorial done and the march-side buildings), no alliance, and nothing the
// server keeps for the first account.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "AllianceHubMenuRoad.h"
#include "peer/PeerInitialBatch.h"
#include "peer/PeerMap.h"
#include "peer/PeerRallies.h"

namespace e2e {

class SecondAccountRoadTest : public AllianceHubMenuRoadTest {
protected:
    // The first account is a member of the Wolves.
    testpeer::PeerOptions peerOptions() const override {
        testpeer::PeerOptions options = AllianceHubMenuRoadTest::peerOptions();
        joinWolves(options);
        return options;
    }

    // From the game screen to the login screen by the publisher's logout.
    void logOut() {
        const size_t from = client->lines().size();
        ASSERT_TRUE(command("publisher-logout"));
        ASSERT_TRUE(awaitLine("the login screen is shown", from))
            << "the logout did not reach the login screen";
    }

    // The peer now serves the second account: its city stream and initial batch,
    // and empty mail, chat, tasks, badges, marches, rallies, bookmarks and help; no
    // activity running, activity chest, gift pack, free-gold mark or task renewal.
    void serveSecondAccount() {
        testpeer::PeerAccount second = testpeer::PeerOptions::newcomer();
        second.tutorialRecord = testpeer::PeerAccount{}.tutorialRecord;
        testpeer::PeerCity& city = second.cities.front();
        testpeer::PeerMap::placeSampleCity(city);
        testpeer::PeerRallies::marchSideSampleCity(city);
        peer->options().account = second;
        testpeer::PeerInitialBatch::answerSampleAccount(*playerState, peer->options());

        world->map.giveSampleAccount(city);
        world->map.playerCity = testpeer::PeerMap::cityObject(city);
        world->map.marches.clear();
        world->map.rallies.clear();
        world->map.bookmarks.clear();
        world->rallies.joined.clear();
        world->allianceServices.helps.clear();
        world->allianceServices.gifts.clear();
        world->mail.mails.clear();
        world->chat.lines.clear();
        world->chat.rooms.clear();
        world->chat.friends.clear();
        world->economy.tasks.tasks.clear();
        world->economy.tasks.dayRefresh = world->economy.tasks.allianceRefresh =
            world->economy.tasks.vipRefresh = 0;
        world->economy.smallItems.tips.clear();
        world->economy.smallItems.marks.clear();
        world->economy.activities.schedules.clear();
        world->economy.city.activityChests.clear();
        world->economy.offers.packs.clear();
    }

    // The start button again, to the second account's city, its batch out on a connection of its own.
    void signInAsSecond() {
        const size_t from = client->lines().size();
        ASSERT_TRUE(pressWhenShown("startButton"));
        ASSERT_TRUE(awaitLine("the game layer is shown", from));
        secondConnection = latestConnection();
        ASSERT_TRUE(until([&] { return batchSent(secondConnection); })) << "the second account's batch";
        for (int i = 0; i < 20; ++i) ASSERT_TRUE(settle());
    }

    // The panel frame's back button.
    void back() {
        ASSERT_TRUE(command("press btn_back"));
        settleFew();
    }

    // The game connection accepted last.
    uint32_t latestConnection() const { return uint32_t(peer->connectionCount(testpeer::Role::Game) - 1); }
    // The requests of that protocol and action sent on one game connection.
    size_t sentOn(uint32_t connection, uint16_t protocol, uint16_t action) const {
        size_t n = 0;
        for (const auto& frame : peer->frames(testpeer::Role::Game, protocol))
            n += frame.connection == connection && bodyAction(bodyOf(frame)) == action;
        return n;
    }

    // The city the client selected on that game connection (1002), or 0.
    uint32_t selectedCity(uint32_t connection) const {
        for (const auto& frame : peer->frames(testpeer::Role::Game, 1002))
            if (frame.connection == connection) return bodyWord(bodyOf(frame), 4);
        return 0;
    }

    // The batch the second account asks for: the sample account's, without the treasury's
    // query (its city hall is below the treasury's level).
    static std::vector<Request> batchOfTheSecondAccount() { return without(expectedBatch(), {5123, 1}); }
    // The second account's batch as its connection sent it.
    std::vector<Request> ownBatch() const {
        std::vector<Request> own = batchOn(requestsAfterCitySelection(secondConnection));
        own.resize(std::min(own.size(), batchOfTheSecondAccount().size()));
        return own;
    }
    // The requests after a reconnection: the research the client holds is not asked again.
    static std::vector<Request> withoutResearch(std::vector<Request> requests) {
        return without(std::move(requests), {5093, 1});
    }
    static std::vector<Request> without(std::vector<Request> requests, const Request& left) {
        requests.erase(std::remove(requests.begin(), requests.end(), left), requests.end());
        return requests;
    }

    uint32_t secondConnection = 0;
};

}  // namespace e2e
