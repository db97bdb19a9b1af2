/*
 * Parses the restrict text once into an ordered list of accepting and refusing ranges, which
 * `allows` then checks for each character. Rules may overlap, and their order decides the outcome.
 */
#include "runtime/controls/RestrictSet.h"

#include <utility>

#include "runtime/text/Utf8.h"

namespace rt {

RestrictSet::RestrictSet(std::string_view restrict) : _source(restrict) {
    std::u32string chars;
    for (size_t at = 0, length = 0; at < restrict.size(); at += length)
        chars.push_back(utf8::decode(restrict, at, length));

    _acceptByDefault = !chars.empty() && chars[0] == U'^';
    bool accept = true;
    for (size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i];
        if (c == U'^') {
            accept = !accept;
            continue;
        }
        if (c == U'\\' && i + 1 < chars.size()) c = chars[++i];
        // "x-y" is a range; a "-" with nothing after it is itself.
        if (i + 2 < chars.size() && chars[i + 1] == U'-') {
            size_t endAt = i + 2;
            char32_t high = chars[endAt];
            if (high == U'\\' && endAt + 1 < chars.size()) high = chars[++endAt];
            // An unescaped "^" cannot end a range: "a-^b" accepts "a" and "-", then refuses "b".
            if (high != U'^' || chars[i + 2] == U'\\') {
                char32_t low = c;
                if (high < low) std::swap(low, high);
                _rules.push_back({low, high, accept});
                i = endAt;
                continue;
            }
        }
        _rules.push_back({c, c, accept});
    }
}

bool RestrictSet::allows(char32_t character) const {
    bool accepted = _acceptByDefault;
    // The last matching rule wins, so the scan must not stop early: for "A-Z^Q", "Q" matches the
    // accepting range first and the refusing rule after it.
    for (const Rule& rule : _rules)
        if (character >= rule.low && character <= rule.high) accepted = rule.accept;
    return accepted;
}

}  // namespace rt
