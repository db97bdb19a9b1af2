#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/text/TextFormat.h"

namespace rt {

// A run of text in one style, without line breaks.
struct TextSpan {
    std::string text;
    TextStyle style;
};

// One hard line (ended by <br>, a paragraph or a newline); the layout may
// wrap it further.
struct TextHardLine {
    std::vector<TextSpan> spans;
    std::optional<HAlign> align;  // from <p align=...>; else the field's
    TextStyle endStyle;           // the style at its end: the height of an empty line
};

struct TextDocument {
    std::vector<TextHardLine> lines;
    std::vector<std::string> links;  // link targets, indexed by TextStyle::link
};

// The markup subset the game's texts use: <font color='#rrggbb' size='n'>,
// <b>, <br>, <p align=...>, <a href=...> and the entities &amp; &lt; &gt;
// &quot; &apos; (and numeric ones). Unknown tags show nothing and keep their
// text; malformed markup is read as text, never refused.
class TextMarkup {
public:
    // Font sizes the markup asks for are kept within 0 and `maxSize`.
    static TextDocument parse(std::string_view markup, const TextStyle& base,
                              double maxSize = MAX_MARKUP_SIZE);
    // Plain text: only newlines are special.
    static TextDocument plain(std::string_view text, const TextStyle& base);
    // The text with markup characters escaped, for placing player text into markup.
    static std::string escape(std::string_view text);
};

}  // namespace rt
