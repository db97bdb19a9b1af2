/*
 * Maps characters to picture names and makes glyph images from them. Each public getter picks one
 * of the sets, and a shared lookup reports a missing character as an empty name, which the image
 * getters turn into null. Money glyphs take a longer path: their constructor comes back here for
 * the picture name.
 */
#include "game/customUI/numbClip/NumbTools.h"

#include <map>

#include "game/customUI/numbClip/NumbImage.h"
#include "game/customUI/numbClip/NumbMoneyImage.h"

namespace game {

namespace {

using GlyphSet = std::map<std::string, std::string, std::less<>>;

// Indexed by the digit itself, so the order must stay from zero to nine.
const char* const DIGIT_WORDS[] = {"Zero", "One", "Two",   "Three", "Four",
                                   "Five", "Six", "Seven", "Eight", "Nine"};

// Each set is built on its first use and kept for the process.
const GlyphSet& registerActivity() {
    static const GlyphSet set = [] {
        GlyphSet glyphs{{"+", "img_activityMultipleAdd"},
                        {"-", "img_activityMultipleSub"},
                        {"x", "img_activityMultipleMul"}};
        // Digit 7 gets the key "7" and the picture "img_activityMultipleSeven".
        for (int digit = 0; digit < 10; ++digit)
            glyphs[std::to_string(digit)] = std::string("img_activityMultiple") + DIGIT_WORDS[digit];
        return glyphs;
    }();
    return set;
}

const GlyphSet& registerPlain() {
    static const GlyphSet set = [] {
        GlyphSet glyphs;
        // The plain names end in the digit rather than its word: "7" maps to "img_num7".
        for (int digit = 0; digit < 10; ++digit)
            glyphs[std::to_string(digit)] = "img_num" + std::to_string(digit);
        return glyphs;
    }();
    return set;
}

const GlyphSet& registerMoney() {
    static const GlyphSet set = [] {
        GlyphSet glyphs{{",", "img_moneyComma"}, {"%", "img_percent"}};
        for (int digit = 0; digit < 10; ++digit)
            glyphs[std::to_string(digit)] = std::string("img_money") + DIGIT_WORDS[digit];
        return glyphs;
    }();
    return set;
}

std::string pictureOf(const GlyphSet& set, const std::string& numb) {
    // `find` leaves the shared constant set unchanged when the character is absent.
    auto it = set.find(numb);
    return it == set.end() ? std::string() : it->second;
}

std::shared_ptr<NumbImage> glyphOf(const GlyphSet& set, const std::string& numb) {
    std::string picture = pictureOf(set, numb);
    if (picture.empty()) return nullptr;
    return std::make_shared<NumbImage>(numb, picture);
}

}  // namespace

std::shared_ptr<NumbImage> NumbTools::getImageByNumb(const std::string& numb) {
    return glyphOf(registerActivity(), numb);
}

std::shared_ptr<NumbImage> NumbTools::getImageByNumb2(const std::string& numb) {
    return glyphOf(registerPlain(), numb);
}

std::shared_ptr<NumbImage> NumbTools::getImageMoneyByNum(const std::string& numb) {
    // The `NumbMoneyImage` constructor throws for a character outside the set, so the check comes
    // first. That way "x" yields null here, as a missing character does in the other sets.
    if (pictureOf(registerMoney(), numb).empty()) return nullptr;
    return std::make_shared<NumbMoneyImage>(numb);
}

std::string NumbTools::getResouceMoneyByNumb(const std::string& numb) {
    return pictureOf(registerMoney(), numb);
}

}  // namespace game
