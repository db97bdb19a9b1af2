#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

// Prices in the configured currency. Every row of the currency table lists
// the same offers at the same places of its ladder; the standard ladder (the
// "￥" row, else the row of country 1) finds an amount's place, the row of
// the flag gives its price there.
class InternationalMoneyUtils {
public:
    // Built from the currency table on first use and kept for the process
    // (built again while no table has been loaded, which would leave every
    // price unconverted for good).
    static InternationalMoneyUtils& instance();
    // The next `instance` reads the table again (tests).
    static void resetForTests();

    // The currency symbol of the row keyed `flag`; empty when there is none.
    std::string getFlag(uint32_t flag = 1) const;
    // `value` in units of the standard currency, priced in the row keyed
    // `flag`. An amount off the standard ladder (compared as its shortest
    // text, so 0.990 on the ladder is not 0.99), a flag naming no row, or a
    // ladder too short or unreadable at that place leaves it unchanged.
    double toConvert(double value, uint32_t flag = 1) const;

    // The shortest decimal text of a real: 6, 0.99, 6.5.
    static std::string shortestText(double value);
    // The text of every money button: symbol, ":" and the converted price of
    // `cents` hundredths of the standard currency.
    static std::string priceText(uint32_t cents);

    const std::vector<std::string>& standardLadder() const { return _ladder; }

private:
    InternationalMoneyUtils();

    std::vector<std::string> _ladder;
    bool _fromTable = false;
};

}  // namespace game
