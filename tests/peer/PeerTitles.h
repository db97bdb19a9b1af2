#pragma once

#include <cstdint>

namespace testpeer {

class PeerMap;
class PeerRankings;
struct PeerOptions;

// The king's court of the sample kingdom, for the roads that grant titles:
// the sample account crowned (title 95, set before the peer starts so that
// the city stream carries it), a neighbour's city beside the home city, and
// two titles held: 1 by Ann, 2 by the neighbour Bob.
struct PeerTitles {
    static constexpr uint32_t KING = 95;
    static constexpr uint32_t ANN = 70001, BOB = 70002;
    static constexpr uint64_t NEIGHBOUR_CITY = 2101;

    static void crownSampleAccount(PeerOptions& options);
    // Ann and Bob join the players the rankings know, unless they are there.
    static void giveCourt(PeerMap& map, PeerRankings& rankings);
};

}  // namespace testpeer
