#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The figures of the resource sending window: five slider values, the tax
// rate and the load limit, and the rule that keeps the net load within the
// limit. The rate is held in hundredths of a per cent so that the tax is
// exact: tax = floor(gross x rate / 100).
class MarketAidFigures {
public:
    static constexpr size_t ROWS = 5;
    // Effect types of the academy's market bonuses.
    static constexpr uint32_t RATE_BONUS_EFFECT = 2302;
    static constexpr uint32_t LIMIT_BONUS_EFFECT = 2300;
    static constexpr uint32_t MARKET_TYPE = 10;

    // Rate in hundredths of a per cent, held to 0..100 %.
    MarketAidFigures(int64_t rateHundredths, uint32_t limit);

    // From the marketplace's level row and the academy's bonuses as they
    // stand: a level without a row gives rate and limit 0.
    static MarketAidFigures fromCity();
    // "10%" (the level row's text) to hundredths of a per cent; 0 when it is no number.
    static int64_t parsePercent(const std::string& text);

    int64_t rateHundredths() const { return _rate; }
    // The rate as shown: "10", "9.5".
    std::string rateText() const;
    uint32_t limit() const { return _limit; }
    const std::array<uint32_t, ROWS>& values() const { return _values; }

    uint64_t gross() const;
    uint64_t tax() const;
    uint64_t net() const { return gross() - tax(); }
    bool canSend() const { return net() > 0; }

    // Records one slider's value, then takes the excess over the limit off
    // the sliders above 0 in equal rounded shares until the net load fits;
    // when every share rounds to 0, one each off the largest sliders.
    // Returns the rows this adjustment changed (not `row`'s own setting).
    std::vector<size_t> set(size_t row, uint32_t value);

private:
    bool trimOnce();

    int64_t _rate;
    uint32_t _limit;
    std::array<uint32_t, ROWS> _values{};
};

}  // namespace game
