#pragma once

#include <string>
#include <vector>

namespace game {

// Rules of the alliance ranks and their rights.
class AllianceSubManagerAuthLogic {
public:
    // The five rank titles, highest first: rank r (1 to 5) is entry 5 - r.
    static std::vector<std::string> autoName();
};

}  // namespace game
