#pragma once

#include <string>

namespace game {

// The city hall's and the hero screen's renames (5098); both change the one
// name the city and the hero share.
class CentralCityNetLogic {
public:
    static void ChangePlayerName(const std::string& name);
    static void ChangeHeroName(const std::string& name);
};

}  // namespace game
