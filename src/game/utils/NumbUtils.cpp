/*
 * Formats whole amounts as estimates, as short numbers with a unit word, or with thousands
 * separators. The functions are independent and keep no state; the wording comes from TypeTexts.
 * Products are computed in 64 bits, so scaling a large uint32_t cannot overflow.
 */
#include "game/utils/NumbUtils.h"

#include "game/data/type/TypeTexts.h"
#include "runtime/app/Random.h"

namespace game {

std::string NumbUtils::getNumbWords(uint32_t value, int level) {
    const uint64_t v = value;
    switch (level) {
        case 1:
            if (v < 10000) return TypeTexts::word("tempWord342");
            if (v < 100000) return TypeTexts::word("tempWord343");
            return TypeTexts::word("tempWord344");
        case 2: {
            if (v <= 100) return TypeTexts::word("tempWord346") + "10";
            // 80 % and 120 % of the value, rounded down to tens.
            const uint64_t low = v * 8 / 100;
            // Both ends are counted in tens and get a literal "0" appended: 250 gives 20 and 30,
            // printed as "200~300".
            const uint64_t high = v * 12 / 100;
            return TypeTexts::word("tempWord345") + std::to_string(low) + "0~" + std::to_string(high) + "0";
        }
        case 3: {
            if (v <= 10) return "10";
            // A random ten between 95 % and 105 % of the value.
            const uint64_t lo = v * 95 / 1000;
            const uint64_t hi = v * 105 / 1000;
            // Picks in units of ten, multiplied back below: 1000 gives lo 95 and hi 105.
            const uint64_t r = lo + static_cast<uint64_t>(static_cast<double>(hi - lo) * rt::Random::next());
            return std::to_string(r * 10 > 10 ? r * 10 : 10);
        }
        default:
            return std::to_string(v);
    }
}

std::string NumbUtils::numbToString(uint32_t value) {
    struct Scale {
        uint64_t unit;
        const char* word;
    };
    static constexpr Scale kScales[] = {{1000000000, "Z_B"}, {1000000, "Z_M"}, {1000, "Z_K"}};
    for (const Scale& scale : kScales) {
        if (value < scale.unit) continue;
        // Adding half a unit rounds to the nearest tenth: 1250 gives (12500 + 500) / 1000 = 13,
        // printed as 1.3.
        const uint64_t tenths = (uint64_t{value} * 10 + scale.unit / 2) / scale.unit;
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + TypeTexts::word(scale.word);
    }
    return std::to_string(value);
}

std::string NumbUtils::numbToThousand(std::string_view value) {
    if (value.size() <= 3) return std::string(value);
    std::string text;
    // The first group takes the remainder, so "1234567" starts with "1" and "123456" with "123".
    const size_t head = value.size() % 3 == 0 ? 3 : value.size() % 3;
    text.append(value.substr(0, head));
    for (size_t i = head; i < value.size(); i += 3) {
        text += ',';
        text.append(value.substr(i, 3));
    }
    return text;
}

}  // namespace game
