/*
 * Fills a peer's options, map and rankings with a small court. The two steps are separate because
 * one edits the account options and the other the map and rankings, where the neighbour's id links
 * his city, his player row and his title.
 */
#include "peer/PeerTitles.h"

#include <algorithm>

#include "peer/PeerMap.h"
#include "peer/PeerOptions.h"
#include "peer/PeerRankings.h"

namespace testpeer {

namespace {

// MapObjType of a city.
constexpr uint32_t CITY = 3;

}  // namespace

void PeerTitles::crownSampleAccount(PeerOptions& options) {
    if (!options.account.cities.empty()) options.account.cities.front().userTitle = KING;
}

void PeerTitles::giveCourt(PeerMap& map, PeerRankings& rankings) {
    if (!map.object(map.playerCity)) return;
    // Copied by value, because push_back on the objects may move the one the pointer refers to.
    const PeerMapObject home = *map.object(map.playerCity);
    map.objects.push_back({.id = NEIGHBOUR_CITY,
                           .kingdom = home.kingdom,
                           .x = home.x + 1,
                           .y = home.y - 1,
                           .objType = CITY,
                           .modeType = 300100,
                           .owner = BOB,
                           .userName = "Bob"});
    for (const PeerRankings::Player& player : {PeerRankings::Player{ANN, 2, 9000, 40, 0, "", "Ann", ""},
                                               PeerRankings::Player{BOB, 3, 7000, 12, 0, "", "Bob", ""}}) {
        // Matched by id alone, so a player already ranked keeps the existing row; the titles below
        // are overwritten either way.
        const bool known = std::any_of(rankings.players.begin(), rankings.players.end(),
                                       [&](const PeerRankings::Player& p) { return p.id == player.id; });
        if (!known) rankings.players.push_back(player);
    }
    rankings.titles[1] = {ANN, 2, "", "Ann"};
    rankings.titles[2] = {BOB, 3, "", "Bob"};
}

}  // namespace testpeer
