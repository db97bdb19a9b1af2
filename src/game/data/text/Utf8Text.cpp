/*
 * Walks UTF-8 text one code point at a time and maps letters between cases from small range
 * tables. Each walk advances by the length the decoder reports. The whole-string case methods
 * split the text with chars, map every code point and encode again only those that changed,
 * copying the rest from their original bytes. Nothing is kept between calls.
 */
#include "game/data/text/Utf8Text.h"

#include "runtime/text/Utf8.h"

namespace game {

namespace {

// A run of capitals whose small letters stand `delta` code points further on.
struct Shifted {
    char32_t first, last;
    char32_t delta;
};

// Runs in which capitals and small letters alternate (the capital first on
// `evenUpper` runs at an even code point, else at an odd one).
struct Paired {
    char32_t first, last;
};

// The gap at 0x00D7 keeps the multiplication sign from becoming the division sign 0x00F7, and the
// one at 0x03A2 leaves final sigma, 0x03C2, to the switch in toUpper.
constexpr Shifted SHIFTED[] = {
    {0x0041, 0x005A, 32}, {0x00C0, 0x00D6, 32}, {0x00D8, 0x00DE, 32}, {0x0391, 0x03A1, 32},
    {0x03A3, 0x03AB, 32}, {0x0388, 0x038A, 37}, {0x038E, 0x038F, 63}, {0x0410, 0x042F, 32},
    {0x0400, 0x040F, 80}, {0x0531, 0x0556, 48}, {0xFF21, 0xFF3A, 32}, {0x0386, 0x0386, 38},
    {0x038C, 0x038C, 64},
};

// Capital at the even code point, small letter at the odd one after it.
constexpr Paired EVEN_PAIRS[] = {
    {0x0100, 0x012F}, {0x0132, 0x0137}, {0x014A, 0x0177}, {0x0460, 0x0481},
    {0x048A, 0x04BF}, {0x04D0, 0x04FF}, {0x1E00, 0x1E95}, {0x1EA0, 0x1EFF},
};

// Capital at the odd code point, small letter at the even one after it.
constexpr Paired ODD_PAIRS[] = {{0x0139, 0x0148}, {0x0179, 0x017E}, {0x04C1, 0x04CE}};

// The last code point of a run is a small letter, hence the strict upper bound. With evenUpper
// false, 0x0139 is odd and counts as a capital, so toLower gives 0x013A.
bool isUpperOfPair(char32_t c, const Paired& p, bool evenUpper) {
    return c >= p.first && c < p.last && ((c % 2 == 0) == evenUpper);
}

bool isLowerOfPair(char32_t c, const Paired& p, bool evenUpper) {
    return c > p.first && c <= p.last && ((c % 2 == 0) != evenUpper);
}

}  // namespace

std::vector<Utf8Text::Char> Utf8Text::chars(std::string_view text) {
    std::vector<Char> out;
    // The byte count is an upper bound, as a character takes at least one byte.
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        size_t length = 1;
        char32_t code = rt::utf8::decode(text, at, length);
        out.push_back({code, at, length});
        at += length;
    }
    return out;
}

std::u32string Utf8Text::decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        size_t length = 1;
        out.push_back(rt::utf8::decode(text, at, length));
        at += length;
    }
    return out;
}

std::string Utf8Text::encode(std::u32string_view codes) {
    std::string out;
    out.reserve(codes.size());
    for (char32_t c : codes) rt::utf8::append(out, c);
    return out;
}

void Utf8Text::append(std::string& out, char32_t code) {
    rt::utf8::append(out, code);
}

char32_t Utf8Text::toLower(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 32 : c;
    for (const Shifted& s : SHIFTED)
        if (c >= s.first && c <= s.last) return c + s.delta;
    for (const Paired& p : EVEN_PAIRS)
        if (isUpperOfPair(c, p, true)) return c + 1;
    for (const Paired& p : ODD_PAIRS)
        if (isUpperOfPair(c, p, false)) return c + 1;
    // 0x0130 maps one way only: its small letter is the ASCII i, which toUpper turns into a plain
    // I.
    switch (c) {
        case 0x0130:
            return 'i';
        case 0x0178:
            return 0x00FF;
        default:
            return c;
    }
}

char32_t Utf8Text::toUpper(char32_t c) {
    if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 32 : c;
    // Tests the small-letter range, the capitals' range moved up by delta: 0x0451 lies within
    // 0x0450 to 0x045F and gives 0x0401.
    for (const Shifted& s : SHIFTED)
        if (c >= s.first + s.delta && c <= s.last + s.delta) return c - s.delta;
    for (const Paired& p : EVEN_PAIRS)
        if (isLowerOfPair(c, p, true)) return c - 1;
    for (const Paired& p : ODD_PAIRS)
        if (isLowerOfPair(c, p, false)) return c - 1;
    // Only 0x00FF pairs both ways with its capital. The other three share a capital with a more
    // common small letter, so lowering the result does not bring them back.
    switch (c) {
        case 0x00FF:
            return 0x0178;
        case 0x0131:
            return 'I';
        case 0x017F:
            return 'S';
        case 0x03C2:
            return 0x03A3;
        default:
            return c;
    }
}

std::string Utf8Text::toLowerCase(std::string_view text) {
    std::string out;
    // A reservation, not the final size: 0x0130 takes two bytes and its small letter one.
    out.reserve(text.size());
    for (const Char& c : chars(text)) {
        char32_t lower = toLower(c.code);
        if (lower == c.code)
            out.append(text.substr(c.offset, c.length));  // as it was, malformed bytes too
        else
            append(out, lower);
    }
    return out;
}

std::string Utf8Text::toUpperCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const Char& c : chars(text)) {
        char32_t upper = toUpper(c.code);
        if (upper == c.code)
            out.append(text.substr(c.offset, c.length));
        else
            append(out, upper);
    }
    return out;
}

}  // namespace game
