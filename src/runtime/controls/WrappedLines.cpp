/*
 * Splits text into index ranges in one pass, measuring the current line anew with each character
 * that is not a space, and finds the line for a caret index.
 */
#include "runtime/controls/WrappedLines.h"

namespace rt {

std::vector<WrappedLine> wrapLines(std::u32string_view chars, double width,
                                   const std::function<double(std::u32string_view)>& measure) {
    std::vector<WrappedLine> lines;
    const int count = static_cast<int>(chars.size());
    int begin = 0, lastSpace = -1;
    for (int i = 0; i < count;) {
        const char32_t c = chars[static_cast<size_t>(i)];
        if (c == U'\n') {
            lines.push_back({begin, i});
            begin = ++i;
            lastSpace = -1;
            continue;
        }
        // The test `i > begin` accepts a line's first character at any width, so each line makes
        // progress. With room for 4 characters, "ab cd" overflows at index 4 and is cut after the
        // space, giving [0, 3) and [3, 5).
        if (c != U' ' && i > begin &&
            measure(chars.substr(static_cast<size_t>(begin), static_cast<size_t>(i + 1 - begin))) > width) {
            // The character is looked at again on the new line.
            const int cut = lastSpace >= begin ? lastSpace + 1 : i;
            lines.push_back({begin, cut});
            begin = cut;
            lastSpace = -1;
            continue;
        }
        if (c == U' ') lastSpace = i;
        ++i;
    }
    // Added even when empty, so empty text and text ending in a line break both get a last empty
    // line.
    lines.push_back({begin, count});
    return lines;
}

size_t lineOfIndex(const std::vector<WrappedLine>& lines, int index) {
    size_t line = 0;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].begin <= index) line = i;
    return line;
}

}  // namespace rt
