#pragma once

#include <string>
#include <vector>

namespace game {

// The alliance ranks' default titles, which the alliance's pages and the
// server's texts (type 102) show.
class AllianceRankType {
public:
    // The five rank titles, highest first: rank r (1 to 5) is entry 5 - r.
    static std::vector<std::string> names();
};

}  // namespace game
