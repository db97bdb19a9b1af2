/*
 * Supplies stateless text helpers for searching, cutting, trimming, padding, casing, comparing,
 * pattern replacement, HTML markup and simple parsing. A Text may hold no value, which is mostly
 * treated like an empty string. Functions that count or move characters decode UTF-8 into code
 * points first, while plain searches and white space tests run on the bytes. Pattern replacements
 * go through makeRegex and regexReplace, which log a failure and return nothing, so that the
 * public function can hand back its source unchanged.
 */
#include "game/utils/StringUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <regex>

#include "game/data/text/Utf8Text.h"
#include "runtime/app/Log.h"
#include "runtime/text/TextMarkup.h"

namespace game {

namespace {

// Matches ASCII only, so it can be asked of a code point or of a single UTF-8 byte: bytes from
// 0x80 up never match.
bool isWhite(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

bool isWord(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

char32_t asciiUpper(char32_t c) {
    return c >= 'a' && c <= 'z' ? c - 32 : c;
}

char32_t asciiLower(char32_t c) {
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

// Where a word character meets a character that is not one (or an end of the text).
bool atBoundary(const std::u32string& s, size_t i) {
    // Both ends of the text count as non-word, so "ab c" has boundaries at 0, 2, 3 and 4.
    bool before = i > 0 && isWord(s[i - 1]);
    bool after = i < s.size() && isWord(s[i]);
    return before != after;
}

bool isLineTerminator(char32_t c) {
    return c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029;
}

std::string_view orEmpty(StringUtils::Text s) {
    return s ? *s : std::string_view();
}

// Writes lowercase digits without leading zeros: 0x00FF29 gives "ff29". The loop runs at least
// once, so 0 gives "0" and not an empty text.
std::string hex(uint32_t value) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    do {
        out.insert(out.begin(), DIGITS[value % 16]);
        value /= 16;
    } while (value != 0);
    return out;
}

// Makes a regular expression; none (with an "[ERROR] " line) when the pattern is not valid.
std::optional<std::regex> makeRegex(std::string_view pattern, std::regex::flag_type flags) {
    try {
        return std::regex(pattern.begin(), pattern.end(), flags);
    } catch (const std::regex_error& e) {
        rt::traceError("StringUtils: the pattern '" + std::string(pattern) + "' is not valid: " + e.what());
        return std::nullopt;
    }
}

// Text of a replacement taken as it stands ("$" has no meaning in it).
std::string literalFormat(std::string_view text) {
    std::string out;
    for (char c : text) {
        // In a replacement format "$$" stands for one dollar sign.
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

// Replaces the first match, or every match when `global` is set. `format` is a regex format, so
// "$1" and "$&" have their special meaning; a caller that wants plain text passes it through
// literalFormat first.
std::optional<std::string> regexReplace(std::string_view source, std::string_view pattern,
                                        std::string_view format, std::regex::flag_type flags, bool global) {
    std::optional<std::regex> re = makeRegex(pattern, flags);
    if (!re) return std::nullopt;
    // A valid pattern can still throw while matching, when it grows too complex for the library,
    // so this step has its own handler.
    try {
        auto matchFlags =
            global ? std::regex_constants::format_default : std::regex_constants::format_first_only;
        return std::regex_replace(std::string(source), *re, std::string(format), matchFlags);
    } catch (const std::regex_error& e) {
        rt::traceError(std::string("StringUtils: matching '") + std::string(pattern) +
                       "' failed: " + e.what());
        return std::nullopt;
    }
}

}  // namespace

// Puts a backslash before each character listed in the switch and copies the others as they are:
// "a.b" becomes "a\.b", whose dot matches only a dot.
std::string StringUtils::escapePattern(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case ']':
            case '[':
            case '{':
            case '}':
            case '(':
            case ')':
            case '*':
            case '+':
            case '?':
            case '.':
            case '\\':
                out += '\\';
                break;
            default:
                break;
        }
        out += c;
    }
    return out;
}

// A `pos` of 0 appends the copies and any other value puts them in front: target "5" with two
// copies of "0" gives "500" or "005".
std::string StringUtils::addStringSameChar(std::string_view target, std::string_view addChar, uint32_t len,
                                           int pos) {
    std::string copies;
    copies.reserve(addChar.size() * len);
    for (uint32_t i = 0; i < len; ++i) copies += addChar;
    return pos == 0 ? std::string(target) + copies : copies + std::string(target);
}

// A separator that does not occur gives an empty text, the same result as one at the very end, so
// the caller cannot tell the two apart.
std::string StringUtils::afterFirst(Text s, std::string_view c) {
    if (!s) return "";
    size_t at = s->find(c);
    return at == std::string_view::npos ? "" : std::string(s->substr(at + c.size()));
}

std::string StringUtils::afterLast(Text s, std::string_view c) {
    if (!s) return "";
    size_t at = s->rfind(c);
    return at == std::string_view::npos ? "" : std::string(s->substr(at + c.size()));
}

std::string StringUtils::beforeFirst(Text s, std::string_view c) {
    if (!s) return "";
    size_t at = s->find(c);
    return at == std::string_view::npos ? "" : std::string(s->substr(0, at));
}

// Cuts at the last separator: "a.b.c" with "." gives "a.b", where beforeFirst gives "a".
std::string StringUtils::beforeLast(Text s, std::string_view c) {
    if (!s) return "";
    size_t at = s->rfind(c);
    return at == std::string_view::npos ? "" : std::string(s->substr(0, at));
}

// substr stops at the end of the text, so a text shorter than `b` simply compares unequal.
bool StringUtils::beginsWith(Text s, std::string_view b) {
    return s && s->substr(0, b.size()) == b;
}

// `end` is searched for only after `start` has been passed, so both may be the same mark: "|a|b"
// with "|" twice gives "a".
std::string StringUtils::between(Text s, std::string_view start, std::string_view end) {
    if (!s) return "";
    size_t from = s->find(start);
    if (from == std::string_view::npos) return "";
    from += start.size();
    size_t to = s->find(end, from);
    return to == std::string_view::npos ? "" : std::string(s->substr(from, to - from));
}

// Walks the text in windows of `len` code points and cuts each after its last delimiter character;
// what follows the cut is read again by the next window. "aa bb cc" with length 4 and a space
// gives "aa " and "bb ", and the last window "cc", which has no delimiter, takes the branch
// through truncate. A text without the delimiter gives no pieces at all.
std::vector<std::string> StringUtils::block(Text s, uint32_t len, std::string_view delim) {
    std::vector<std::string> pieces;
    // An empty delimiter has no last character to cut after.
    if (!s || len == 0 || delim.empty() || !contains(s, delim)) return pieces;
    std::u32string chars = Utf8Text::decode(*s);
    std::u32string delimChars = Utf8Text::decode(delim);
    size_t at = 0;
    while (at < chars.size()) {
        std::u32string_view chunk = std::u32string_view(chars).substr(at, len);
        std::string chunkText = Utf8Text::encode(chunk);
        if (!contains(chunkText, delim)) {
            pieces.push_back(truncate(chunkText, static_cast<uint32_t>(chunk.size())));
            pieces.emplace_back();
            at += chunk.size();
            continue;
        }
        // This looks for any one character of the delimiter. The window is known to contain the
        // delimiter, so a place is found and the piece has at least one character, which keeps the
        // loop moving.
        size_t last = chunk.find_last_of(delimChars);
        std::u32string_view piece = chunk.substr(0, last + 1);
        pieces.push_back(Utf8Text::encode(piece));
        at += piece.size();
    }
    return pieces;
}

// Leading white space is dropped first. Without `eachWord` only a leading ASCII letter is raised;
// with it, the characters at word boundaries are: " ab cd" gives "Ab cd" or "Ab Cd".
std::string StringUtils::capitalize(Text s, bool eachWord) {
    std::u32string chars = Utf8Text::decode(trimLeft(s));
    if (eachWord) {
        for (size_t i = 0; i < chars.size(); ++i)
            if ((i == 0 || atBoundary(chars, i)) && !isLineTerminator(chars[i]))
                chars[i] = Utf8Text::toUpper(chars[i]);
    } else if (!chars.empty() && isWord(chars[0])) {
        chars[0] = asciiUpper(chars[0]);
    }
    return Utf8Text::encode(chars);
}

bool StringUtils::contains(Text s, std::string_view c) {
    return s && s->find(c) != std::string_view::npos;
}

// Matches do not overlap, so "aa" is counted once in "aaa". A pattern or matching failure is
// logged and counts as 0.
uint32_t StringUtils::countOf(Text s, std::string_view c, bool caseSensitive) {
    if (!s) return 0;
    auto flags = std::regex::ECMAScript | (caseSensitive ? std::regex::flag_type{} : std::regex::icase);
    std::optional<std::regex> re = makeRegex(escapePattern(c), flags);
    if (!re) return 0;
    try {
        using Iterator = std::regex_iterator<std::string_view::const_iterator>;
        return static_cast<uint32_t>(std::distance(Iterator(s->begin(), s->end(), *re), Iterator()));
    } catch (const std::regex_error& e) {
        rt::traceError(std::string("StringUtils.countOf: ") + e.what());
        return 0;
    }
}

// Computes the Levenshtein distance over code points with two rows instead of a full table. While
// character i of `a` is handled, row[j] is the cost of turning its first i - 1 characters into the
// first j of `b`. "cat" and "cart" give 1; if one side is empty or null, the result is the length
// of the other.
uint32_t StringUtils::editDistance(Text a, Text b) {
    std::u32string x = Utf8Text::decode(orEmpty(a)), y = Utf8Text::decode(orEmpty(b));
    std::vector<uint32_t> row(y.size() + 1), next(y.size() + 1);
    for (size_t j = 0; j <= y.size(); ++j) row[j] = static_cast<uint32_t>(j);
    for (size_t i = 1; i <= x.size(); ++i) {
        next[0] = static_cast<uint32_t>(i);
        for (size_t j = 1; j <= y.size(); ++j) {
            uint32_t substitute = row[j - 1] + (x[i - 1] == y[j - 1] ? 0 : 1);
            next[j] = std::min({row[j] + 1, next[j - 1] + 1, substitute});
        }
        // The finished row becomes the previous one. The old values left in `next` do no harm,
        // since each is overwritten before it is read.
        std::swap(row, next);
    }
    return row[y.size()];
}

bool StringUtils::endsWith(Text s, std::string_view e) {
    // The size check has to come first, because the subtraction would wrap around for an ending
    // longer than the text.
    return s && s->size() >= e.size() && s->substr(s->size() - e.size()) == e;
}

bool StringUtils::hasText(Text s) {
    return s &&
           std::any_of(s->begin(), s->end(), [](char c) { return !isWhite(static_cast<unsigned char>(c)); });
}

bool StringUtils::isEmpty(Text s) {
    return !s || s->empty();
}

// Accepts an optional sign, digits, a fraction and an exponent, with nothing before or after:
// "-1.5e3" and ".5" pass, while "5.", "1e" and " 5" do not.
bool StringUtils::isNumeric(Text s) {
    if (!s) return false;
    std::string_view t = *s;
    size_t i = 0;
    auto digits = [&] {
        size_t start = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i - start;
    };
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t whole = digits();
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (digits() == 0) return false;
    } else if (whole == 0) {
        return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == t.size();
}

namespace {

// How many copies of a pad of `padLength` characters bring `length` up to `target`.
size_t padCopies(size_t length, size_t padLength, size_t target) {
    if (padLength == 0 || length >= target) return 0;
    // Rounds up, so a pad of several characters can overshoot the target: length 3, pad 2 and
    // target 6 give (6 - 3 + 2 - 1) / 2 = 2 copies and a final length of 7.
    return (target - length + padLength - 1) / padLength;
}

}  // namespace

// Lengths are counted in code points, so a multi-byte character takes one place. Whole copies of
// `ch` are added and never cut; an empty `ch` adds nothing.
std::string StringUtils::padLeft(Text s, std::string_view ch, uint32_t len) {
    std::string_view text = orEmpty(s);
    size_t copies = padCopies(Utf8Text::decode(text).size(), Utf8Text::decode(ch).size(), len);
    std::string out;
    for (size_t i = 0; i < copies; ++i) out += ch;
    return out += text;
}

std::string StringUtils::padRight(Text s, std::string_view ch, uint32_t len) {
    std::string_view text = orEmpty(s);
    size_t copies = padCopies(Utf8Text::decode(text).size(), Utf8Text::decode(ch).size(), len);
    std::string out(text);
    for (size_t i = 0; i < copies; ++i) out += ch;
    return out;
}

// Lowercases the whole text, then raises its first word character; if that is a digit or an
// underscore, it stays as it is.
std::string StringUtils::properCase(Text s) {
    if (!s) return "";
    std::u32string chars = Utf8Text::decode(Utf8Text::toLowerCase(*s));
    auto first = std::find_if(chars.begin(), chars.end(), [](char32_t c) { return isWord(c); });
    if (first != chars.end()) *first = asciiUpper(*first);
    for (size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == 'i' && atBoundary(chars, i) && atBoundary(chars, i + 1)) {
            chars[i] = 'I';
            break;
        }
    }
    return Utf8Text::encode(chars);
}

// Other control characters, such as tabs, are copied unescaped. A null text gives just the two
// quotation marks.
std::string StringUtils::quote(Text s) {
    std::string out = "\"";
    for (char c : orEmpty(s)) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '"':
                out += "\\\"";
                break;
            default:
                out += c;
        }
    }
    return out += '"';
}

std::string StringUtils::remove(Text s, std::string_view r, bool caseSensitive) {
    if (!s) return "";
    auto flags = std::regex::ECMAScript | (caseSensitive ? std::regex::flag_type{} : std::regex::icase);
    std::optional<std::string> out = regexReplace(*s, escapePattern(r), "", flags, true);
    return out ? *out : std::string(*s);
}

// Trimming first means that no run can be left at either end. Each inner run becomes one space,
// whatever it was made of: "a \t\n b" gives "a b".
std::string StringUtils::removeExtraWhitespace(Text s) {
    std::string trimmed = trim(s), out;
    bool inRun = false;
    for (char c : trimmed) {
        if (isWhite(static_cast<unsigned char>(c))) {
            if (!inRun) out += ' ';
            inRun = true;
        } else {
            out += c;
            inRun = false;
        }
    }
    return out;
}

// Reversing the bytes instead would tear multi-byte characters apart.
std::string StringUtils::reverse(Text s) {
    std::u32string chars = Utf8Text::decode(orEmpty(s));
    std::reverse(chars.begin(), chars.end());
    return Utf8Text::encode(chars);
}

std::string StringUtils::reverseWords(Text s) {
    std::string_view text = orEmpty(s);
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isWhite(static_cast<unsigned char>(text[i]))) ++i;
        size_t start = i;
        while (i < text.size() && !isWhite(static_cast<unsigned char>(text[i]))) ++i;
        // White space at the end of the text leaves an empty span here, which is not a word.
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    std::string out;
    for (auto it = words.rbegin(); it != words.rend(); ++it) out += *it;
    return out;
}

// Expresses the edit distance as a percentage of the longer text: "cat" and "cart" give (1 - 1 /
// 4) * 100 = 75.
double StringUtils::similarity(Text a, Text b) {
    size_t longer = std::max(Utf8Text::decode(orEmpty(a)).size(), Utf8Text::decode(orEmpty(b)).size());
    // Two empty texts count as equal, which also avoids dividing by zero.
    if (longer == 0) return 100;
    return (1 - double(editDistance(a, b)) / double(longer)) * 100;
}

// Drops everything from a "<" to the next ">" without checking that it is a real tag: "a <b>c</b>"
// gives "a c". A "<" with no ">" after it is kept as text, and so is "<>".
std::string StringUtils::stripTags(Text s) {
    std::string_view text = orEmpty(s);
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i + 1);
            // "<" and an optional "/" need at least one more character before ">".
            if (close != std::string_view::npos && close > i + 1) {
                i = close + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

// Changes the case of the first word character only and leaves the rest alone: "hello" gives
// "Hello" and "Hello" gives "hello". A leading digit or underscore means no change.
std::string StringUtils::swapCase(Text s) {
    std::string out(orEmpty(s));
    auto first =
        std::find_if(out.begin(), out.end(), [](char c) { return isWord(static_cast<unsigned char>(c)); });
    if (first != out.end()) {
        char32_t c = static_cast<unsigned char>(*first);
        *first = static_cast<char>(c >= 'a' && c <= 'z' ? asciiUpper(c) : asciiLower(c));
    }
    return out;
}

std::string StringUtils::trim(Text s) {
    return trimRight(trimLeft(s));
}

std::string StringUtils::trimLeft(Text s) {
    std::string_view text = orEmpty(s);
    size_t start = 0;
    while (start < text.size() && isWhite(static_cast<unsigned char>(text[start]))) ++start;
    return std::string(text.substr(start));
}

std::string StringUtils::trimRight(Text s) {
    std::string_view text = orEmpty(s);
    size_t end = text.size();
    while (end > 0 && isWhite(static_cast<unsigned char>(text[end - 1]))) --end;
    return std::string(text.substr(0, end));
}

// Counts the starts of runs of ASCII letters, digits and underscores, so "don't" counts as two
// words.
uint32_t StringUtils::wordCount(Text s) {
    uint32_t count = 0;
    bool inWord = false;
    for (char c : orEmpty(s)) {
        bool word = isWord(static_cast<unsigned char>(c));
        if (word && !inWord) ++count;
        inWord = word;
    }
    return count;
}

// `len` includes the suffix. "hello world" with length 10 and suffix "..." leaves room for 7
// characters, "hello w"; the broken word and the space before it are dropped, giving "hello...". A
// single word longer than the room is dropped whole, leaving only the suffix.
std::string StringUtils::truncate(Text s, uint32_t len, std::string_view suffix) {
    if (!s) return "";
    std::u32string chars = Utf8Text::decode(*s);
    size_t suffixLength = Utf8Text::decode(suffix).size();
    // Without this return the unsigned subtraction below would wrap around.
    if (len < suffixLength) return std::string(*s);
    size_t room = len - suffixLength;
    if (chars.size() <= room) return std::string(*s);
    std::u32string kept = chars.substr(0, room);
    if (!isWhite(chars[room])) {
        // The cut fell inside a word: drop the piece of it, else trailing white space.
        size_t end = kept.size();
        if (end > 0 && isWord(kept[end - 1])) {
            while (end > 0 && isWord(kept[end - 1])) --end;
        } else {
            while (end > 0 && isWhite(kept[end - 1])) --end;
        }
        while (end > 0 && isWhite(kept[end - 1])) --end;
        kept.resize(end);
    }
    return Utf8Text::encode(kept) + std::string(suffix);
}

// The text is escaped, so markup inside it is shown and not interpreted. A `size` of 0 or less
// leaves the size attribute out.
std::string StringUtils::htmlColor(std::string_view text, uint32_t color, bool isBold, int size) {
    std::string markup = "<font color = '#" + hex(color) + "'";
    if (size > 0) markup += " size = '" + std::to_string(size) + "'";
    markup += ">" + rt::TextMarkup::escape(text) + "</font>";
    return isBold ? "<b>" + markup + "</b>" : markup;
}

std::string StringUtils::htmlLink(std::string_view text, uint32_t color, std::string_view link, bool isBold,
                                  int size) {
    // The link is escaped here and the text inside htmlColor, so callers pass both unescaped.
    return "<a href='event:" + rt::TextMarkup::escape(link) + "'>" + htmlColor(text, color, isBold, size) +
           "</a>";
}

// Reads the flags "g", "i" and "m" and ignores other letters; without "g" only the first match is
// replaced. `replace` is a regex format, so "$1" inserts the first group.
std::string StringUtils::replace(std::string_view sourceString, std::string_view pattern,
                                 std::string_view replace, std::string_view flags) {
    auto syntax = std::regex::ECMAScript;
    if (flags.find('i') != std::string_view::npos) syntax |= std::regex::icase;
    if (flags.find('m') != std::string_view::npos) syntax |= std::regex::multiline;
    bool global = flags.find('g') != std::string_view::npos;
    std::optional<std::string> out = regexReplace(sourceString, pattern, replace, syntax, global);
    return out ? *out : std::string(sourceString);
}

std::string StringUtils::replaceColor(std::string_view sourceString, std::string_view target, uint32_t color,
                                      int fontSize) {
    // A "$" in the target has to be doubled, or regex_replace could read it as the start of a
    // group reference.
    std::string markup = literalFormat(htmlColor(target, color, false, fontSize));
    std::optional<std::string> out = regexReplace(sourceString, target, markup, std::regex::ECMAScript, true);
    return out ? *out : std::string(sourceString);
}

namespace {

// A whole number read as parseInt reads one: white space, a sign, decimal digits.
double leadingWholeNumber(std::string_view text) {
    // Reading stops at the first character that is not a digit, so "12px" gives 12 and "3.7" gives
    // 3. No digits at all gives NaN, which keeps a missing number apart from 0.
    size_t i = 0;
    while (i < text.size() && (isWhite(static_cast<unsigned char>(text[i])) || text[i] == '\v')) ++i;
    double sign = 1;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) sign = text[i++] == '-' ? -1 : 1;
    size_t start = i;
    double value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') value = value * 10 + (text[i++] - '0');
    return i == start ? std::numeric_limits<double>::quiet_NaN() : sign * value;
}

}  // namespace

// Splits at the first comma and reads a whole number from each side: "10, 20" gives (10, 20). A
// missing side becomes NaN, so "10" gives (10, NaN).
rt::Point StringUtils::parsePoint(Text target) {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    if (!target) return {NaN, NaN};
    size_t comma = target->find(',');
    if (comma == std::string_view::npos) return {leadingWholeNumber(*target), NaN};
    return {leadingWholeNumber(target->substr(0, comma)), leadingWholeNumber(target->substr(comma + 1))};
}

// The places are code point indexes and not byte offsets: "a" in "éa" is at 1, although it is the
// third byte. A target that is not exactly one character finds nothing.
std::vector<uint32_t> StringUtils::getCharAllIndex(std::string_view sourceString, std::string_view target) {
    std::vector<uint32_t> places;
    std::u32string wanted = Utf8Text::decode(target);
    if (wanted.size() != 1) return places;
    std::u32string chars = Utf8Text::decode(sourceString);
    for (size_t i = 0; i < chars.size(); ++i)
        if (chars[i] == wanted[0]) places.push_back(static_cast<uint32_t>(i));
    return places;
}

}  // namespace game
