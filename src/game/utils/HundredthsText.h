#pragma once

#include <cstdint>
#include <string>

namespace game {

// Values held in hundredths (percent rates, bonuses) as the panels print
// them: the plain decimal number without trailing zeros, from the integer.
class HundredthsText {
public:
    // 300 gives "3", 250 "2.5", 1205 "12.05", -50 "-0.5".
    static std::string decimal(int64_t hundredths);
    // The decimal followed by "%".
    static std::string percent(int64_t hundredths);
};

}  // namespace game
