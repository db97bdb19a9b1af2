#pragma once

#include <cstdint>
#include <string>

namespace game {

class EquipCfgVo;

// The forge's prices and spans, worked out in whole hundredths of a percent
// so that 1000 less 7 % is 930 and 86400 s at +35 % is 64000 s, never a
// binary fraction's neighbour.
class ForgeFigures {
public:
    // A bonus total in percent, back to the whole hundredths it was summed from.
    static int64_t hundredths(double percent);
    // `value` less `off` hundredths of a percent, cut down.
    static uint64_t less(uint64_t value, int64_t off);
    // `seconds` sped up by `speed` hundredths of a percent: seconds / (1 + speed), cut down.
    static uint64_t faster(uint64_t seconds, int64_t speed);
    // `seconds` lengthened by `more` hundredths of a percent, cut down.
    static uint64_t longer(uint64_t seconds, int64_t more);

    // The research and building bonuses of the forge, in hundredths of a percent.
    static int64_t speedBonus();
    static int64_t coinReduction();
    static int64_t lifeBonus();

    // The forging time after the speed bonus, the coin price after the
    // reduction, and an artifact's life after the life bonus.
    static uint64_t forgeSeconds(const EquipCfgVo& row);
    static uint64_t coinPrice(const EquipCfgVo& row);
    static uint64_t lifeSeconds(const EquipCfgVo& row);
    // The gold price of forging at once; none when the shop sells no speed-up to price it by.
    static bool goldPrice(const EquipCfgVo& row, uint64_t& price);
};

}  // namespace game
