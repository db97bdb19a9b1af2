#pragma once

#include <memory>
#include <string>

namespace game {

class NumbImage;

// The glyph sets of drawn numbers: each maps a character to a picture of the
// UI pack. The activity set ("+", "-", "x" and the digits) is the default,
// the plain set has the digits only, the money set the digits, "," and "%".
class NumbTools {
public:
    // A new glyph for the character from the activity set; null when the set
    // has no picture for it. A picture the pack lacks throws.
    static std::shared_ptr<NumbImage> getImageByNumb(const std::string& numb);
    // The same from the plain set.
    static std::shared_ptr<NumbImage> getImageByNumb2(const std::string& numb);
    // The same from the money set (a `NumbMoneyImage`).
    static std::shared_ptr<NumbImage> getImageMoneyByNum(const std::string& numb);
    // The money set's picture name of the character; "" when it has none.
    static std::string getResouceMoneyByNumb(const std::string& numb);
};

}  // namespace game
