#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace rt {

// One line of a wrapped text: the characters [begin, end). A line break that
// ends the line is not part of it; spaces at a wrap stay on the line above.
struct WrappedLine {
    int begin = 0;
    int end = 0;
    bool operator==(const WrappedLine&) const = default;
};

// Breaks the text at its line breaks and where a line would grow wider than
// `width`: after the line's last space, or between characters for a word
// wider than a line. Spaces never break a line by themselves, as in the text
// renderer. `measure` gives the width of a run of characters. Always at
// least one line.
std::vector<WrappedLine> wrapLines(std::u32string_view chars, double width,
                                   const std::function<double(std::u32string_view)>& measure);

// The line that shows the caret before character `index`: the last one that
// begins at or before it.
size_t lineOfIndex(const std::vector<WrappedLine>& lines, int index);

}  // namespace rt
