#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// The country map's state that the session code reads.
class CountryData {
public:
    static CountryData& getInstance();
    static void resetForTests();

    // The entrance address of the foreign kingdom the map shows: set with
    // `curLoginPort` when the map switches to another kingdom, "" when it
    // returns to the player's own; absent until first set.
    std::optional<std::string> curLoginIP;
    uint32_t curLoginPort = 0;
    // The kingdom shown on the map.
    uint32_t curServerGroup = 0;
    // The country map is shown.
    bool countrying = false;

private:
    CountryData() = default;
};

}  // namespace game
