#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The sensitive-word filter. Free text a player types passes it before it
// is sent: names and short titles are refused by `isTextOK`, chat lines,
// mail and comments are sent as `returnMaskText` gives them.
//
// The word list is the children of the word table's root (`languageWord` of
// the registry), each element's text, in document order; it is read on
// first use and again by `analysisWord` (after an update reloaded the
// language files). Each word is matched as plain text without regard to
// case, never as a pattern, so a downloaded list cannot change what the
// filter does beyond the words it lists. Empty words are skipped.
class WordUtils {
public:
    // Reads the word list again from the current word table (empty without one).
    static void analysisWord();
    // The words as listed.
    static const std::vector<std::string>& words();

    // Whether the text, trimmed, is acceptable: with `bo` it must be an XML
    // name without colon, and in every case hold no listed word.
    static bool isTextOK(std::string_view value, bool bo = true);
    // The trimmed text with every listed word, in list order, replaced by one
    // copy of the mask per match.
    static std::string returnMaskText(std::string_view value, std::string_view replace = "*");
    // The text without any ";" or "=".
    static std::string removeServerErrorCode(std::string_view value);

    static void resetForTests();

private:
    static void ensureWords();
};

}  // namespace game
