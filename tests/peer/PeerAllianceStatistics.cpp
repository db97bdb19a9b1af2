/*
 * Files fixed type and value pairs under two sample alliance ids in the rankings; assigning
 * replaces whatever an id held before, so calling it again changes nothing.
 */
#include "peer/PeerAllianceStatistics.h"

#include "peer/PeerAlliance.h"
#include "peer/PeerRankings.h"

namespace testpeer {

void PeerAllianceStatistics::giveSampleAccount(PeerRankings& rankings) {
    rankings.allianceStatistics[PeerAlliance::SAMPLE_WOLVES] = {
        {1, 15230}, {2, 4210}, {3, 37},       {4, 5},   {5, 22},       {6, 3},   {7, 118},
        {8, 64},    {9, 903},  {10, 2500000}, {101, 4}, {102, 999999}, {103, 12}};
    rankings.allianceStatistics[PeerAlliance::SAMPLE_RAVENS] = {{1, 820}, {2, 311}};
}

}  // namespace testpeer
