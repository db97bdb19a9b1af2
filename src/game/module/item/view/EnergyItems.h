#pragma once

#include <cstdint>
#include <string>

namespace game {

// The use-or-buy panel of energy items, opened by "add_panel", with the
// player's energy and the warning that it is too little, which the map's
// pop-ups and the campaign share.
class EnergyItems {
public:
    static void open();
    // The player's current energy; 0 without a player record.
    static uint32_t currentEnergy();
    // Too little energy: OK opens the energy items and closes every dialog
    // and pop-over (the caller's included); cancel only closes this one.
    static void energyWarn(const std::string& textKey);
};

}  // namespace game
