#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Reads the general parameter table `systemComm` of the configuration database.
class CommUtil {
public:
    // The row's `value`; 0 without a row.
    static int64_t getValue(int64_t id);
    // The row's `param`; "" without a row.
    static std::string getParam(int64_t id);
    // The row's `param` split at "&", each piece split at "_"; a missing row
    // or an empty `param` gives one list holding one empty text.
    static std::vector<std::vector<std::string>> asBoxParam(int64_t id);
    // A text cut at "&" into entries and each entry at "_" into its parts.
    static std::vector<std::vector<std::string>> splitBox(std::string_view text);
    // Compares `value` with the row by the row's `type`; false without a row
    // or for an unknown type.
    static bool operateNumb(int64_t value, int64_t id);
    // The `param` pieces (split at "_") of the first row with an id between
    // 300 and 400 whose `value` is sType * 100 + sLev; empty when none.
    static std::vector<std::string> getResourceItem(int64_t sType, int64_t sLev);
};

}  // namespace game
