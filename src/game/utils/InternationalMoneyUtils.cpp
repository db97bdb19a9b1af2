/*
 * Turns an amount in hundredths of the standard currency into a price label for the configured
 * one. The constructor picks the standard row of the currency table and splits its value text into
 * a ladder; a conversion finds the amount's text there and reads the entry at the same place in
 * the target row. The shared instance caches only the standard ladder, while target rows are
 * looked up in the current table on each call.
 */
#include "game/utils/InternationalMoneyUtils.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

#include "engine/core/GameConfig.h"
#include "game/data/MyStaticData.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

constexpr std::string_view STANDARD_SYMBOL = "￥";
constexpr uint32_t STANDARD_COUNTRY = 1;

std::unique_ptr<InternationalMoneyUtils>& held() {
    static std::unique_ptr<InternationalMoneyUtils> utils;
    return utils;
}

// Empty pieces are kept so that places stay aligned between ladders: "6__30" gives "6", "" and
// "30".
std::vector<std::string> splitLadder(std::string_view text) {
    std::vector<std::string> entries;
    size_t start = 0;
    while (true) {
        const size_t cut = text.find('_', start);
        entries.emplace_back(
            text.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
        if (cut == std::string_view::npos) return entries;
        start = cut + 1;
    }
}

std::shared_ptr<const InternationalMoneyCfgVo> rowOf(uint32_t flag) {
    auto data = MyStaticData::current();
    return data ? data->internationalMoney.get(flag) : nullptr;
}

}  // namespace

InternationalMoneyUtils& InternationalMoneyUtils::instance() {
    auto& utils = held();
    // An instance built without a table is replaced on the next call, so a reference to it must
    // not be kept.
    if (!utils || !utils->_fromTable) utils.reset(new InternationalMoneyUtils());
    return *utils;
}

void InternationalMoneyUtils::resetForTests() {
    held().reset();
}

InternationalMoneyUtils::InternationalMoneyUtils() {
    auto data = MyStaticData::current();
    if (!data) {
        rt::traceWarn("prices before the currency table: shown unconverted");
        return;
    }
    // Set before the search for a standard row, so a table without one is not searched again on
    // every call.
    _fromTable = true;
    const InternationalMoneyCfgVo* standard = nullptr;
    for (const auto& entry : data->internationalMoney)
        if (entry.row->SC == STANDARD_SYMBOL) {
            standard = entry.row.get();
            break;
        }
    if (!standard)
        for (const auto& entry : data->internationalMoney)
            if (entry.row->country == STANDARD_COUNTRY) {
                standard = entry.row.get();
                break;
            }
    if (!standard) {
        rt::traceWarn("the currency table has no standard row: prices shown unconverted");
        return;
    }
    _ladder = splitLadder(standard->value);
}

std::string InternationalMoneyUtils::getFlag(uint32_t flag) const {
    auto row = rowOf(flag);
    return row ? row->SC : std::string();
}

double InternationalMoneyUtils::toConvert(double value, uint32_t flag) const {
    const std::string text = shortestText(value);
    size_t place = 0;
    while (place < _ladder.size() && _ladder[place] != text) ++place;
    if (place == _ladder.size()) return value;
    auto row = rowOf(flag);
    if (!row) return value;
    const std::vector<std::string> prices = splitLadder(row->value);
    if (place >= prices.size()) return value;
    const std::string& price = prices[place];
    double converted = 0;
    // The entry must be a finite number through to its last character: "6a" is refused and the
    // amount stays unconverted.
    const auto [end, error] = std::from_chars(price.data(), price.data() + price.size(), converted);
    if (error != std::errc() || end != price.data() + price.size() || !std::isfinite(converted)) return value;
    return converted;
}

std::string InternationalMoneyUtils::shortestText(double value) {
    if (!std::isfinite(value)) return "0";
    char buffer[64];
    // Fixed format without a precision writes the fewest digits that read back as the same double,
    // which is what lets 99 cents match a ladder entry "0.99".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc()) return "0";
    std::string text(buffer, end);
    return text == "-0" ? "0" : text;
}

std::string InternationalMoneyUtils::priceText(uint32_t cents) {
    const InternationalMoneyUtils& utils = instance();
    const uint32_t flag = engine::GameConfig::MONEY_FLAG;
    return utils.getFlag(flag) + ":" + shortestText(utils.toConvert(cents / 100.0, flag));
}

}  // namespace game
