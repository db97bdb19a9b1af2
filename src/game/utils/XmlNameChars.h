#pragma once

#include <string_view>

namespace game {

// The character classes of XML 1.0 (Appendix B) and the name rule built on
// them: a name without colon (NCName) begins with a letter or "_" and goes
// on with letters, digits, ".", "-", "_", combining characters and
// extenders. Letters include the CJK ideographs U+4E00 to U+9FA5.
class XmlNameChars {
public:
    static bool isLetter(char32_t c);
    static bool isDigit(char32_t c);
    static bool isCombiningChar(char32_t c);
    static bool isExtender(char32_t c);
    // Whether the UTF-8 text is an XML name without colon; "" is not.
    static bool isNCName(std::string_view text);
};

}  // namespace game
