/*
 * Works out tax and net load for the five sliders in whole numbers and trims the sliders to the
 * load limit. fromCity takes rate and limit from the market's level row and the research bonuses.
 * set stores a value and repeats trimOnce until the net load fits. The sums are computed from
 * _values on each call, so there is no stored total to keep in step.
 */
#include "game/module/marketplace/logic/MarketAidFigures.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "game/common/EffectTotals.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/BuildDataVo.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/deatilInfopage/logic/BuildDetailLogic.h"

namespace game {

namespace {

constexpr int64_t HUNDREDTHS = 100;
constexpr int64_t FULL_RATE = 100 * HUNDREDTHS;

}  // namespace

// Holding the rate to 100 % keeps the tax from exceeding the gross, so the unsigned subtraction in
// net() can't wrap.
MarketAidFigures::MarketAidFigures(int64_t rateHundredths, uint32_t limit)
    : _rate(std::clamp<int64_t>(rateHundredths, 0, FULL_RATE)), _limit(limit) {}

// The last character is dropped unread as the per cent sign. "9.5%" gives 9 and 50, so 950;
// decimals past the second are cut, so "12.345%" gives 1234.
int64_t MarketAidFigures::parsePercent(const std::string& text) {
    std::string number = text.empty() ? text : text.substr(0, text.size() - 1);
    int64_t whole = 0, fraction = 0, fractionDigits = 0;
    bool inFraction = false, any = false;
    for (char c : number) {
        if (c == '.' && !inFraction) {
            inFraction = true;
            continue;
        }
        if (c < '0' || c > '9') return 0;
        any = true;
        // Digits stop counting once the whole part reaches FULL_RATE, which prevents overflow on
        // long input.
        if (!inFraction && whole < FULL_RATE) whole = whole * 10 + (c - '0');
        if (inFraction && fractionDigits < 2) {
            fraction = fraction * 10 + (c - '0');
            ++fractionDigits;
        }
    }
    if (!any) return 0;
    for (; fractionDigits < 2; ++fractionDigits) fraction *= 10;
    return whole * HUNDREDTHS + fraction;
}

MarketAidFigures MarketAidFigures::fromCity() {
    const BuildDataVo* market = CityLogic::getBuildData(MARKET_TYPE);
    const uint32_t level = market ? market->level : 0;
    const auto rows = BuildDetailLogic::getInstance().getDetailLevArr(MARKET_TYPE);
    // Rows count from 0 and levels from 1; level 0, or no market, uses the first row.
    const size_t at = level == 0 ? 0 : level - 1;
    if (at >= rows.size() || rows[at].figures.size() < 2) return MarketAidFigures(0, 0);
    const auto& cells = rows[at].figures;
    // The academy's totals come divided by 100: back to whole effect values.
    const int64_t rateBonus = std::llround(EffectTotals::research(RATE_BONUS_EFFECT) * HUNDREDTHS);
    const int64_t limitBonus = std::llround(EffectTotals::research(LIMIT_BONUS_EFFECT) * HUNDREDTHS);
    // The bonus lowers the rate and may take it below 0; the constructor brings it back to 0.
    const int64_t rate = parsePercent(TypeTexts::dbName(cells[1])) - rateBonus;
    int64_t limit = 0;
    // Reads leading digits only and caps the number at each step, so a long text can't overflow.
    for (char c : TypeTexts::dbName(cells[0])) {
        if (c < '0' || c > '9') break;
        limit = std::min<int64_t>(limit * 10 + (c - '0'), UINT32_MAX);
    }
    return MarketAidFigures(rate, uint32_t(std::clamp<int64_t>(limit + limitBonus, 0, UINT32_MAX)));
}

std::string MarketAidFigures::rateText() const {
    std::string text = std::to_string(_rate / HUNDREDTHS);
    // 950 gives "9.5", 905 gives "9.05" and 1000 gives "10".
    if (const int64_t fraction = _rate % HUNDREDTHS) {
        text += '.' + std::to_string(fraction / 10);
        if (fraction % 10) text += std::to_string(fraction % 10);
    }
    return text;
}

uint64_t MarketAidFigures::gross() const {
    // The 64-bit start value makes the whole sum 64-bit; five 32-bit values could overflow a
    // smaller one.
    return std::accumulate(_values.begin(), _values.end(), uint64_t(0));
}

uint64_t MarketAidFigures::tax() const {
    return gross() * uint64_t(_rate) / uint64_t(FULL_RATE);
}

std::vector<size_t> MarketAidFigures::set(size_t row, uint32_t value) {
    std::vector<size_t> moved;
    if (row >= ROWS) return moved;
    _values[row] = value;
    // Copied after the new value is stored, so `row` is reported only if trimming changes it.
    const auto before = _values;
    // One pass may not be enough, as a small slider can't give its full share. At rate 0 and limit
    // 100, sliders 10 and 200 lose 55 each and become 0 and 145; the next pass takes 45 and leaves
    // 100.
    while (net() > _limit && trimOnce()) {
    }
    for (size_t i = 0; i < ROWS; ++i)
        if (_values[i] != before[i]) moved.push_back(i);
    return moved;
}

// Call only while net() is above the limit, or the excess wraps round.
bool MarketAidFigures::trimOnce() {
    const uint64_t excess = net() - _limit;
    const auto k = uint64_t(std::count_if(_values.begin(), _values.end(), [](uint32_t v) { return v > 0; }));
    if (k == 0) return false;
    // Halves round up.
    const uint64_t share = (2 * excess + k) / (2 * k);
    if (share > 0) {
        for (uint32_t& v : _values) v -= uint32_t(std::min<uint64_t>(v, share));
        return true;
    }
    // Every share rounds to 0: one each off the `excess` largest sliders, so the load still fits.
    std::array<size_t, ROWS> order{};
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return _values[a] > _values[b]; });
    // With an excess of 1 over 3 sliders the share is 5 / 6 = 0, so only the largest loses 1;
    // among equals the lower row goes first.
    for (size_t i = 0; i < excess && i < ROWS && _values[order[i]] > 0; ++i) --_values[order[i]];
    return true;
}

}  // namespace game
