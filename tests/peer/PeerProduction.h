#pragma once

#include <cstdint>
#include <map>

namespace testpeer {

class PeerBuildings;
class PeerConnection;
class PeerPlayerState;
class TestPeer;

// The city's production and storage as the game server reckons them, over the
// buildings of `buildings` and the amounts of `state`: each resource building
// makes, an hour, the production of its level as the sample database's
// building levels configure it (its effect: 2012 coins, 2013 food, 2014 wood,
// 2015 stone, 2016 ore); one being built makes nothing yet. Every resource is
// stored up to `capacity`. The client is told both as its attributes (5003:
// capacities 1 to 5, incomes 7 to 11) after the city's stream and whenever a
// building changes, and the amounts grow by the hour's production as the
// server's clock runs (reckoned before every use of them and on `accrue`), so
// that the counters the client predicts and the amounts the server holds agree.
class PeerProduction {
public:
    PeerProduction(TestPeer& peer, PeerPlayerState& state, PeerBuildings& buildings);
    PeerProduction(const PeerProduction&) = delete;
    PeerProduction& operator=(const PeerProduction&) = delete;

    // What each resource (by code) may hold.
    static constexpr uint32_t SAMPLE_CAPACITY = 200000;
    uint32_t capacity = SAMPLE_CAPACITY;
    // Set before the sign-in: the buildings make nothing (a road that counts resources to the unit
    // while minutes pass); the client is told incomes of 0.
    void pause();

    // The production an hour by resource code, as the buildings stand.
    std::map<uint32_t, uint32_t> incomes() const;
    // Adds what the time since the last reckoning produced, at the incomes reckoned then.
    void accrue();
    // The capacities and incomes, told to that connection.
    void tell(PeerConnection& connection);

private:
    uint32_t now() const;

    TestPeer& _peer;
    PeerPlayerState& _state;
    PeerBuildings& _buildings;
    // The incomes the amounts grow by since `_since`, and the parts of a unit made so far
    // (in units of an hour's second: income x seconds, below 3600).
    std::map<uint32_t, uint32_t> _incomes;
    std::map<uint32_t, uint64_t> _partial;
    uint32_t _since = 0;
    bool _paused = false;
};

}  // namespace testpeer
