#pragma once

#include <cstdint>
#include <string>

namespace game {

// Rules and queries of the home city.
class CityLogic {
public:
    // The name of kingdom (server) `k`: the language text "Kingdom" followed by the number.
    static std::string getServerName(int64_t k);
};

}  // namespace game
