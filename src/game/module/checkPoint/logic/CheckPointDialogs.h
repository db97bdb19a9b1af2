#pragma once

#include <string>

namespace game {

// The small dialogs the campaign's views share.
class CheckPointDialogs {
public:
    // Too little energy: the energy items' warning (`EnergyItems::energyWarn`).
    static void energyWarn(const std::string& textKey);
    // A notice with an OK button.
    static void tip(const std::string& titleKey, const std::string& text);
};

}  // namespace game
