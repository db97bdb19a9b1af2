#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rt::utf8 {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Decodes the character at `at`; malformed or truncated sequences give
// REPLACEMENT and a length of 1, so every caller always moves forward.
inline char32_t decode(std::string_view s, size_t at, size_t& length) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(at);
    length = 1;
    if (b0 < 0x80) return b0;
    size_t n = b0 >= 0xf0 ? 4 : b0 >= 0xe0 ? 3 : b0 >= 0xc0 ? 2 : 0;
    if (n == 0 || b0 > 0xf4 || at + n > s.size()) return REPLACEMENT;
    char32_t cp = b0 & (0x7f >> n);
    for (size_t i = 1; i < n; ++i) {
        unsigned char b = byte(at + i);
        if ((b & 0xc0) != 0x80) return REPLACEMENT;
        cp = (cp << 6) | (b & 0x3f);
    }
    static constexpr char32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return REPLACEMENT;
    length = n;
    return cp;
}

inline void append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = REPLACEMENT;
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xc0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3f)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xe0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3f)));
        out.push_back(char(0x80 | (cp & 0x3f)));
    } else {
        out.push_back(char(0xf0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3f)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3f)));
        out.push_back(char(0x80 | (cp & 0x3f)));
    }
}

// The length of `text` without a character cut off at its end (a lead byte
// followed by fewer continuation bytes than it announces). Text that is not
// UTF-8 keeps its length.
inline size_t withoutCutEnd(std::string_view text) {
    auto continuation = [&](size_t i) { return (static_cast<unsigned char>(text[i]) & 0xc0) == 0x80; };
    size_t lead = text.size();
    while (lead > 0 && text.size() - lead < 3 && continuation(lead - 1)) --lead;
    if (lead == 0) return text.size();
    const auto first = static_cast<unsigned char>(text[lead - 1]);
    const size_t length = first >= 0xf0 ? 4 : first >= 0xe0 ? 3 : first >= 0xc0 ? 2 : 1;
    return first >= 0xc0 && text.size() - (lead - 1) < length ? lead - 1 : text.size();
}

// Chinese, Japanese and Korean characters and their punctuation: a line may
// break before and after each of them.
inline bool isCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FA1F);
}

// Closing marks of Chinese and Japanese text that may not begin a line: a
// line breaks before the character they follow instead.
inline bool isNoBreakBefore(char32_t cp) {
    switch (cp) {
        case 0x3001:
        case 0x3002:
        case 0xFF0C:
        case 0xFF0E:
        case 0xFF01:
        case 0xFF1F:
        case 0xFF1A:
        case 0xFF1B:
        case 0xFF09:
        case 0x3009:
        case 0x300B:
        case 0x300D:
        case 0x300F:
        case 0x3011:
        case 0x3015:
        case 0xFF3D:
        case 0xFF5D:
            return true;
        default:
            return false;
    }
}

}  // namespace rt::utf8
