/*
 * Registers the runtime's default face under the embedded font's name and lets one shared flag
 * choose the font name callers get.
 */
#include "engine/font/FontLibrary.h"

#include "runtime/text/FontManager.h"

namespace engine {

FontLibrary::FontLibrary() {
    rt::FontManager& fonts = rt::FontManager::getInstance();
    fonts.registerFont(EMBED_FONT_NAME, fonts.defaultFace());
}

std::string FontLibrary::fontName() {
    return isEmbed ? EMBED_FONT_NAME : SYSTEM_FONT_NAME;
}

}  // namespace engine
