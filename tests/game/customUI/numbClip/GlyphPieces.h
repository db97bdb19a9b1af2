#pragma once

#include <string>
#include <vector>

#include "support/SizedPack.h"

namespace numbtest {

// Glyph pictures of the three sets, each of a size of its own so that a
// layout shows where every glyph went: activity digits 8 x 12 ("+" 10 wide,
// "-" 6, "x" 20), plain digits 7 x 10, money digits 9 x 11 ("," 4, "%" 12).
inline std::vector<testsupport::SizedPack::Piece> glyphPieces() {
    static const char* const words[] = {"Zero", "One", "Two",   "Three", "Four",
                                        "Five", "Six", "Seven", "Eight", "Nine"};
    std::vector<testsupport::SizedPack::Piece> pieces{{"img_activityMultipleAdd", 10, 12},
                                                      {"img_activityMultipleSub", 6, 12},
                                                      {"img_activityMultipleMul", 20, 12},
                                                      {"img_moneyComma", 4, 11},
                                                      {"img_percent", 12, 11}};
    for (int digit = 0; digit < 10; ++digit) {
        pieces.push_back({std::string("img_activityMultiple") + words[digit], 8, 12});
        pieces.push_back({"img_num" + std::to_string(digit), 7, 10});
        pieces.push_back({std::string("img_money") + words[digit], 9, 11});
    }
    return pieces;
}

}  // namespace numbtest
