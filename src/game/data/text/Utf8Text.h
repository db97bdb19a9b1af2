#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Characters of UTF-8 text, as the string helpers and the word filter count
// and compare them: code points (a malformed byte counts as one U+FFFD), and
// the simple one-to-one case mapping of the Latin, Greek, Cyrillic,
// Armenian and full-width letters. Other characters have no case.
class Utf8Text {
public:
    // One character and where its bytes lie in the text.
    struct Char {
        char32_t code;
        size_t offset;
        size_t length;
    };

    static std::vector<Char> chars(std::string_view text);
    static std::u32string decode(std::string_view text);
    static std::string encode(std::u32string_view codes);
    static void append(std::string& out, char32_t code);

    static char32_t toLower(char32_t code);
    static char32_t toUpper(char32_t code);
    static std::string toLowerCase(std::string_view text);
    static std::string toUpperCase(std::string_view text);
};

}  // namespace game
