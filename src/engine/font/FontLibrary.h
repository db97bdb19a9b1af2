#pragma once

#include <string>

namespace engine {

// The UI font. Making one registers the embedded font under its name with
// the text system (the face is the runtime's UI font, whose path is a
// setting there); every text field asks `fontName()` for its font.
class FontLibrary {
public:
    static constexpr const char* EMBED_FONT_NAME = "shsc_regular";
    static constexpr const char* SYSTEM_FONT_NAME = "Verdana";

    static inline bool isEmbed = true;

    FontLibrary();

    // "shsc_regular" while the embedded font is used, else "Verdana".
    static std::string fontName();
};

}  // namespace engine
