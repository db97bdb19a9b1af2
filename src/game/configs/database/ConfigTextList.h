#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// The lists that configuration rows keep inside one text field: entries
// joined by "&", the parts of an entry by "_" (or other separators where a
// row type says so). Numbers are read leniently: a part that is no number is 0.
class ConfigTextList {
public:
    // The parts between separators; an empty text has none.
    static std::vector<std::string_view> split(std::string_view text, char separator);
    static std::vector<uint32_t> numbers(std::string_view text, char separator = '_');
    // Entries of two numbers; a missing second part reads 0.
    static std::vector<std::pair<uint32_t, uint32_t>> pairs(std::string_view text, char entrySeparator = '&',
                                                            char partSeparator = '_');
    // Entries of numbers of any length ("1_2,3_4" gives {{1, 2}, {3, 4}}).
    static std::vector<std::vector<uint32_t>> lists(std::string_view text, char entrySeparator = ',',
                                                    char partSeparator = '_');
};

}  // namespace game
