#pragma once

#include <cstdint>
#include <string>

namespace game {

// One statistics line: a type and its value as display text.
class StatisticsVo {
public:
    uint32_t nType = 0;
    std::string i64Data;  // the decimal value, or the text standing for 999999 or 888888
};

}  // namespace game
