// Objects of every drawn kind around the player's city at (120, 400) of
// kingdom 7, as the country map's pictures and the gallery show them.
#pragma once

#include <cstdint>
#include <vector>

namespace countrytest {

struct SampleObject {
    uint64_t id;
    uint32_t x, y, kind, model;
    uint32_t home = 7;       // the kingdom it belongs to
    const char* owner = "";  // a city's or a garrison's owner, as the sample world's players are named
};

inline const std::vector<SampleObject> kSampleObjects = {
    {1, 120, 400, 3, 300102, 7, "Harrowgate"},
    {2, 121, 397, 3, 300104, 2, "Ann"},
    {3, 119, 403, 1, 200101},
    {4, 118, 398, 1, 200102},
    {5, 122, 402, 2, 400101},
    {6, 117, 401, 8, 800100},
    {7, 121, 405, 7, 700100},
    {8, 123, 399, 4, 400201, 7, "Brenna"},
    {9, 119, 394, 1, 200103},
    {10, 116, 404, 1, 200104},
};

}  // namespace countrytest
