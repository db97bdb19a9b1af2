// The text input's multi-line form: its lines break at line breaks and at
// the width (after a space, or inside a word wider than a line), Enter
// breaks the line instead of sending "enter", and the one-line form keeps
// refusing line breaks.

#include <gtest/gtest.h>

#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"
#include "runtime/controls/WrappedLines.h"
#include "runtime/input/KeyCodes.h"

namespace rt {
namespace {

// Every character 10 wide.
double tens(std::u32string_view run) {
    // The run holds UTF-32 units, so size() counts code points and widths stay easy to work out by
    // hand.
    return 10.0 * double(run.size());
}

TEST(WrappedLinesTest, LinesBreakAtBreaksAfterSpacesAndInsideLongWords) {
    struct Case {
        const char* name;
        std::u32string text;
        double width;
        std::vector<WrappedLine> lines;
    };
    // Lines are half-open index ranges. A hard break belongs to neither neighbour, so "ab\ncd"
    // skips index 2, while a space stays on the line it ends. At width 70 "abc def" fits exactly
    // and its trailing space hangs over, giving {0, 8}; at 60 it is too wide, so the line ends
    // after "abc ".
    const Case cases[] = {
        {"empty", U"", 50, {{0, 0}}},
        {"fits", U"abc", 50, {{0, 3}}},
        {"a line break", U"ab\ncd", 50, {{0, 2}, {3, 5}}},
        {"a trailing break", U"ab\n", 50, {{0, 2}, {3, 3}}},
        {"after the last space", U"abc def ghi", 70, {{0, 8}, {8, 11}}},
        {"each line after its last space", U"abc def ghi", 60, {{0, 4}, {4, 8}, {8, 11}}},
        {"spaces never break alone", U"abcde     ", 50, {{0, 10}}},
        {"a word wider than a line", U"abcdefgh", 30, {{0, 3}, {3, 6}, {6, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wrapLines(c.text, c.width, tens), c.lines);
    }
}

TEST(WrappedLinesTest, TheCaretStandsOnTheLastLineBeginningAtOrBeforeIt) {
    const std::vector<WrappedLine> lines{{0, 4}, {4, 8}, {9, 12}};
    EXPECT_EQ(lineOfIndex(lines, 0), 0u);
    EXPECT_EQ(lineOfIndex(lines, 4), 1u) << "a soft break: the new line";
    EXPECT_EQ(lineOfIndex(lines, 8), 1u) << "before a hard break: its own line";
    EXPECT_EQ(lineOfIndex(lines, 12), 2u);
}

TEST(TextInputMultilineTest, EnterAndTypedBreaksEnterTheTextOnlyInTheMultiLineForm) {
    for (bool multi : {false, true}) {
        SCOPED_TRACE(multi);
        auto input = std::make_shared<TextInput>();
        input->setMultiline(multi);
        int enters = 0;
        auto listener = input->addEventListener(ControlEvents::ENTER, [&](Event&) { ++enters; });
        input->setFocus();
        input->insertText("ab\ncd");
        input->handleKey(KeyCodes::ENTER);
        // The one-line form drops only the break and keeps the text around it. In the multi-line
        // form Enter adds the final "\n" and sends no event.
        EXPECT_EQ(input->text(), multi ? "ab\ncd\n" : "abcd");
        EXPECT_EQ(enters, multi ? 0 : 1);
        input->clearFocus();
    }
}

TEST(TextInputMultilineTest, TheLimitCountsLineBreaksAsCharacters) {
    auto input = std::make_shared<TextInput>();
    input->setMultiline(true);
    input->setMaxChars(4);
    input->setFocus();
    input->insertText("ab\ncdef");
    // The break takes the third of the four places, leaving room for "c" alone.
    EXPECT_EQ(input->text(), "ab\nc");
    input->clearFocus();
}

TEST(TextInputMultilineTest, AWrappedInputStartsAtTheTop) {
    auto input = std::make_shared<TextInput>();
    input->setMultiline(true);
    EXPECT_EQ(input->textField().vAlign(), VAlign::Top);
    // Switching back must restore the centring, so the alignment follows the mode in both
    // directions.
    input->setMultiline(false);
    EXPECT_EQ(input->textField().vAlign(), VAlign::Center);
}

}  // namespace
}  // namespace rt
