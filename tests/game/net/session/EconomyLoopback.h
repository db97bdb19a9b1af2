#pragma once

// The session fixture with the test peer's economy: its player state (1000
// gold), bag and buildings with their jobs, and a client logged in to its
// city that has received its bag and its job list.

#include <memory>
#include <string>

#include "game/core/ErrorAlert.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/module/item/logic/ItemReplyHints.h"
#include "game/net/session/SessionLoopback.h"
#include "peer/PeerBuildings.h"
#include "peer/PeerItems.h"
#include "peer/PeerPlayerState.h"
#include "runtime/codec/XmlTree.h"

namespace sessiontest {

inline const char* const kEconomyLanguage = R"(<language>
  <alert><title><warning>Warning</warning></title></alert>
  <errorCode>
    <protocol5081><result3>The builders are busy</result3><result5>Not enough gold</result5></protocol5081>
    <protocol5082><result7>Not free yet</result7><result9>No alliance</result9></protocol5082>
    <protocol5031><result2>Not enough items</result2><result3>Not enough gold</result3>
      <result4>Not for sale</result4></protocol5031>
  </errorCode>
  <tempWord6>Error (protocol </tempWord6>
  <tempWord277>Sped up</tempWord277>
  <item><hint5> used</hint5><hint11>Gift sent</hint11></item>
</language>)";

class EconomyLoopback : public SessionLoopback {
protected:
    void SetUp() override {
        game::ItemInfoData::resetForTests();
        game::TimeQueueData::resetForTests();
        game::ItemReplyHints::resetForTests();
        game::HintView::resetForTests();
        SessionLoopback::SetUp();
        engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(kEconomyLanguage));
        state = std::make_unique<testpeer::PeerPlayerState>(*peer);
        // Gold, and stone, wood, food and ore enough for the configured costs of the buildings.
        state->amounts = {{testpeer::PeerPlayerState::GOLD, 1000, serverSeconds()}};
        for (uint32_t code : {103u, 104u, 105u, 106u})
            state->amounts.push_back({code, 1000000, serverSeconds()});
        items = std::make_unique<testpeer::PeerItems>(*peer, *state);
        buildings = std::make_unique<testpeer::PeerBuildings>(*peer, *state, *items);
    }
    void TearDown() override {
        SessionLoopback::TearDown();
        game::ItemInfoData::resetForTests();
        game::TimeQueueData::resetForTests();
        game::ItemReplyHints::resetForTests();
        game::HintView::resetForTests();
    }
    testpeer::PeerOptions peerOptions() override {
        testpeer::PeerOptions options = testpeer::PeerOptions::standard();
        options.account.cities.front().buildings.push_back({0, 0, 1, 30, 0});  // an empty plot
        return options;
    }

    // The login road, until the bag and the job list have arrived.
    void loginAndSettle() {
        loginToCity();
        ASSERT_TRUE(pump([] { return game::TimeQueueData::getInstance().timeList() != nullptr; }));
        ASSERT_TRUE(
            pump([&] { return game::ItemInfoData::getInstance().ids().size() == items->bag.size(); }));
        settle();
    }
    uint32_t serverSeconds() const { return static_cast<uint32_t>(peer->options().serverTimeMs / 1000); }
    // Waits until the error dialog shows, and gives its text.
    std::string errorShown() {
        if (!pump([] { return game::ErrorAlert::isOpen(); })) return "(no error)";
        std::string text = game::ErrorAlert::text();
        game::ErrorAlert::resetForTests();
        return text;
    }
    uint32_t gold() const { return game::CityData::player ? game::CityData::player->cash : 0; }

    std::unique_ptr<testpeer::PeerPlayerState> state;
    std::unique_ptr<testpeer::PeerItems> items;
    std::unique_ptr<testpeer::PeerBuildings> buildings;
};

}  // namespace sessiontest
