#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/geom/Point.h"

namespace game {

// The game's general string helpers, with the rich-text colour and link
// builders. A missing text (`std::nullopt`) gives the results the table of
// each helper names. Characters are counted as code points; white space is
// space, tab, line feed, form feed and carriage return, and word characters
// are the ASCII letters, digits and "_".
//
// Player text placed into markup is escaped (`& < > " '`) by the builders,
// so a name or a chat line cannot add markup or links of its own.
class StringUtils {
public:
    using Text = std::optional<std::string_view>;

    // `len` copies of `addChar` after `target` (pos 0) or before it (any other pos).
    static std::string addStringSameChar(std::string_view target, std::string_view addChar, uint32_t len,
                                         int pos = 0);
    // The text after (before) the first (last) `c`; "" when there is no `c`.
    static std::string afterFirst(Text s, std::string_view c);
    static std::string afterLast(Text s, std::string_view c);
    static std::string beforeFirst(Text s, std::string_view c);
    static std::string beforeLast(Text s, std::string_view c);
    static bool beginsWith(Text s, std::string_view b);
    // The text between the first `start` and the first `end` after it.
    static std::string between(Text s, std::string_view start, std::string_view end);
    // Pieces of at most `len` characters, each cut after its last delimiter
    // character; a piece without one is truncated and followed by "".
    static std::vector<std::string> block(Text s, uint32_t len, std::string_view delim = ".");
    // Without leading white space, the first (word) character upper-cased;
    // with `eachWord`, also every character that stands at a word boundary.
    static std::string capitalize(Text s, bool eachWord = false);
    static bool contains(Text s, std::string_view c);
    // Matches of `c` as a pattern (see `escapePattern`).
    static uint32_t countOf(Text s, std::string_view c, bool caseSensitive = true);
    // Levenshtein distance; a missing text counts as "".
    static uint32_t editDistance(Text a, Text b);
    static bool endsWith(Text s, std::string_view e);
    static bool hasText(Text s);
    static bool isEmpty(Text s);
    // Optional sign, digits with an optional point followed by digits, optional exponent.
    static bool isNumeric(Text s);
    static std::string padLeft(Text s, std::string_view ch, uint32_t len);
    static std::string padRight(Text s, std::string_view ch, uint32_t len);
    // Lower-cased, its first word character upper-cased, its first standalone "i" made "I".
    static std::string properCase(Text s);
    static std::string quote(Text s);
    // `s` without the matches of `r` as a pattern (see `escapePattern`).
    static std::string remove(Text s, std::string_view r, bool caseSensitive = true);
    static std::string removeExtraWhitespace(Text s);
    static std::string reverse(Text s);
    static std::string reverseWords(Text s);
    // (1 - distance / longer length) x 100; 100 for two empty texts.
    static double similarity(Text a, Text b);
    static std::string stripTags(Text s);
    // The case of the first word character swapped.
    static std::string swapCase(Text s);
    static std::string trim(Text s);
    static std::string trimLeft(Text s);
    static std::string trimRight(Text s);
    static uint32_t wordCount(Text s);
    // At most `len` characters with the suffix, cut before a word the cut would split.
    static std::string truncate(Text s, uint32_t len, std::string_view suffix = "...");

    // <font color = '#rrggbb'>text</font>, optionally bold and sized; the text is escaped.
    static std::string htmlColor(std::string_view text, uint32_t color, bool isBold = false, int size = 0);
    // The colour markup inside <a href='event:link'>; text and link are escaped.
    static std::string htmlLink(std::string_view text, uint32_t color, std::string_view link,
                                bool isBold = false, int size = 0);
    // The matches of the regular expression `pattern` with `flags` ("g"
    // global, "i" ignore case, "m" multi-line) replaced by `replace`, whose
    // references ($&, $1, $$, ...) follow the usual rules. A pattern that is
    // not valid leaves the text as it is.
    static std::string replace(std::string_view sourceString, std::string_view pattern,
                               std::string_view replace, std::string_view flags = "g");
    // Every match of `target` as a pattern replaced by the colour markup of `target`.
    static std::string replaceColor(std::string_view sourceString, std::string_view target,
                                    uint32_t color = 16711680, int fontSize = 12);
    // The whole numbers before and after the first ","; NaN for a part without leading digits.
    static rt::Point parsePoint(Text target);
    // The places (in characters) of every character equal to `target`.
    static std::vector<uint32_t> getCharAllIndex(std::string_view sourceString, std::string_view target);

    // `countOf` and `remove` make their search text a pattern by a backslash
    // before each of ] [ { } ( ) * + ? . and backslash; ^ $ | keep their meaning.
    static std::string escapePattern(std::string_view text);
};

}  // namespace game
