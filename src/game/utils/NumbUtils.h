#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Amounts as estimates, in short form with the K, M and B words, or with
// thousands separators; all from whole numbers, never from a double's digits.
class NumbUtils {
public:
    // An estimate of `value` as precise as `level` asks: 1 a word for its
    // size, 2 a range in tens, 3 one random multiple of ten near it, any
    // other level the number itself.
    static std::string getNumbWords(uint32_t value, int level = 1);
    // Below 1000 the number; else thousands, millions or billions with one
    // decimal (nearest tenth, ties up) and the word `Z_K`, `Z_M` or `Z_B`.
    static std::string numbToString(uint32_t value);
    // The characters grouped in threes from the right, joined with ",".
    static std::string numbToThousand(std::string_view value);
};

}  // namespace game
