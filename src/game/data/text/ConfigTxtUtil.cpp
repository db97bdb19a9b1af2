/*
 * Expands a server text such as "id_arg_arg" into a sentence. The id selects a template, whose
 * bracketed markers are first rewritten as numbered places with their types noted aside; each
 * place then takes the argument of the same number, converted by its type. Conversions that cannot
 * be done mostly fall back to the raw argument, so a missing row still leaves something readable.
 */
#include "game/data/text/ConfigTxtUtil.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "game/configs/database/ConfigConvert.h"
#include "game/data/MyStaticData.h"
#include "game/data/text/TimeUtils.h"
#include "game/data/type/AllianceRankType.h"
#include "game/data/type/MapMarchType.h"
#include "game/data/type/ResourceType.h"
#include "game/data/type/TypeTexts.h"

namespace game {
namespace {

constexpr std::string_view kOpen = "\xE3\x80\x90";   // 【
constexpr std::string_view kClose = "\xE3\x80\x91";  // 】

// An empty text still gives one empty field, so the caller may read fields[0] unchecked.
std::vector<std::string> splitFields(const std::string& s) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t end = s.find('_', start);
        fields.push_back(s.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) return fields;
        start = end + 1;
    }
}

// An argument read as a whole number; none for text that is none.
std::optional<int64_t> wholeNumber(const std::string& arg) {
    const double number = ConfigConvert::parseNumber(arg);
    // The limit of 9e15 lies just below 2^53, up to which a double holds whole numbers exactly,
    // and it keeps the cast within int64_t. Infinity and NaN are refused first.
    if (!std::isfinite(number) || number != std::floor(number) || std::fabs(number) > 9e15)
        return std::nullopt;
    return static_cast<int64_t>(number);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the marker that starts at `at` (with its brackets), or 0.
size_t markerLength(std::string_view text, size_t at) {
    if (text.substr(at, kOpen.size()) != kOpen) return 0;
    size_t i = at + kOpen.size();
    while (i < text.size() && isDigit(text[i])) ++i;
    // Here i is at most text.size(), so substr gives a short or empty view near the end instead of
    // throwing.
    if (text.substr(i, 2) != "%s" && text.substr(i, 2) != "%d") return 0;
    i += 2;
    if (text.substr(i, kClose.size()) != kClose) return 0;
    // Counted in bytes: each bracket takes three in UTF-8, so a marker with the digits 103 and
    // "%s" is 3 + 3 + 2 + 3 = 11 long.
    return i + kClose.size() - at;
}

// The marker's type: the three characters after its opening bracket, when digits.
int markerType(std::string_view marker) {
    std::string_view digits = marker.substr(kOpen.size(), 3);
    // Type 0 has no case in operateEachType, so a marker with fewer than three digits shows its
    // argument as it came. Of four or more digits only the first three count: 1034 gives 103.
    if (digits.size() < 3 || !isDigit(digits[0]) || !isDigit(digits[1]) || !isDigit(digits[2])) return 0;
    return (digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0');
}

// The names-table text of a found row's key, or the argument when no row matched.
template <typename Row, typename Key>
std::string nameOr(const std::shared_ptr<const Row>& row, Key key, const std::string& arg) {
    return row ? TypeTexts::dbName((*row).*key) : arg;
}

// Serves look-ups by a field that need not be the table's key; the first row in table order wins.
// Widening the field to int64_t avoids a mixed signed and unsigned comparison.
template <typename Row, typename Field>
std::shared_ptr<const Row> firstWhere(const ConfigTable<Row>& table, Field field, int64_t wanted) {
    for (const auto& entry : table)
        if (static_cast<int64_t>((*entry.row).*field) == wanted) return entry.row;
    return nullptr;
}

}  // namespace

std::string ConfigTxtUtil::operateStringToConfigTxt(const std::string& s) {
    std::vector<std::string> fields = splitFields(s);
    const uint32_t id = ConfigConvert::textToU32(fields[0]);
    size_t firstArg = 1;
    // These four ids carry an extra field before their arguments: "32010_7_55" passes only "55"
    // on.
    if (id >= 32010 && id <= 32013) ++firstArg;

    auto store = MyStaticData::current();
    auto row = store ? store->configText.get(id) : nullptr;
    if (!row) return s;

    std::vector<std::string> args;
    for (size_t i = firstArg; i < fields.size(); ++i) args.push_back(std::move(fields[i]));
    return analysisWords(TypeTexts::dbName(row->text), args);
}

std::string ConfigTxtUtil::analysisWords(const std::string& words, const std::vector<std::string>& args) {
    // Markers become numbered places {0}, {1}, ... in order of appearance.
    std::string numbered;
    // The index is the place number: types[1] belongs to the place "{1}".
    std::vector<int> types;
    for (size_t i = 0; i < words.size();) {
        const size_t length = markerLength(words, i);
        if (length == 0) {
            numbered += words[i++];
            continue;
        }
        // A template with a 103 marker, " at " and a 104 marker becomes "{0} at {1}", with types
        // 103 and 104.
        numbered += "{" + std::to_string(types.size()) + "}";
        types.push_back(markerType(std::string_view(words).substr(i, length)));
        i += length;
    }
    // Each place takes its converted argument in one pass, so text put in is
    // never scanned again and one argument cannot expand into another. A place
    // without an argument shows nothing.
    std::string out;
    for (size_t i = 0; i < numbered.size();) {
        size_t close = numbered[i] == '{' ? numbered.find('}', i + 1) : std::string::npos;
        std::optional<size_t> place;
        // The places are written as plain decimals: "{1}", never "{01}".
        const bool leadingZero = close != std::string::npos && close > i + 2 && numbered[i + 1] == '0';
        // Requires one to six characters between the braces, which keeps the number small enough
        // not to overflow.
        if (close != std::string::npos && close > i + 1 && close - i <= 7 && !leadingZero) {
            size_t value = 0;
            bool digits = true;
            for (size_t k = i + 1; k < close; ++k) {
                digits = digits && isDigit(numbered[k]);
                // A character that is no digit spoils the value, but digits is then false and the
                // value is not used.
                value = value * 10 + static_cast<size_t>(numbered[k] - '0');
            }
            // Braces in the template's own words stay plain text unless they hold the number of an
            // existing marker.
            if (digits && value < types.size()) place = value;
        }
        if (!place) {
            out += numbered[i++];
            continue;
        }
        if (*place < args.size()) out += operateEachType(types[*place], args[*place]);
        i = close + 1;
    }
    return out;
}

std::string ConfigTxtUtil::operateEachType(int type, const std::string& arg) {
    auto store = MyStaticData::current();
    // Text that is no whole number, such as a player's name, passes through whatever the marker
    // type.
    const std::optional<int64_t> number = wholeNumber(arg);
    if (!number) return arg;
    const int64_t n = *number;
    switch (type) {
        case 102: {
            if (n < 1 || n > 5) return arg;
            // The names are listed in reverse: rank 5 reads index 0 and rank 1 reads index 4.
            return AllianceRankType::names()[static_cast<size_t>(5 - n)];
        }
        case 103:
            return store ? nameOr(store->item.get(n), &ItemCfgVo::name, arg) : arg;
        case 104:
            return TimeUtils::convertStringToDate3(n);
        case 105:
            // Checked before the cast, which would otherwise wrap 4294967296 round to type 0.
            return n < 0 || n > UINT32_MAX ? arg : MapMarchType::getTypeWord(static_cast<uint32_t>(n));
        case 106:
            return store ? nameOr(firstWhere(store->activities, &activitiesvo::type, n),
                                  &activitiesvo::comment, arg)
                         : arg;
        case 107:
            return n < 0 || n > UINT32_MAX ? arg : ResourceType::getNameWordByType(static_cast<uint32_t>(n));
        case 108:
            return store ? nameOr(store->equipment.get(n), &EquipCfgVo::tpeyName, arg) : arg;
        case 109:
            return TypeTexts::serverName(n);
        case 110:
            return store ? nameOr(store->monster.get(n), &MonstorCfgVo::name, arg) : arg;
        case 111: {
            // Matches on typeId, not on the table's key.
            auto row = store ? firstWhere(store->checkPointInfo, &CheckPointInfoCfgVo::typeId, n) : nullptr;
            return row ? "<" + TypeTexts::dbName(row->name) + ">" : arg;
        }
        case 114:
            return store ? nameOr(firstWhere(store->generals, &GeneralCfgVo::generalType, n),
                                  &GeneralCfgVo::name, arg)
                         : arg;
        default:
            return arg;
    }
}

}  // namespace game
