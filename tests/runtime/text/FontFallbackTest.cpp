// A system font the game names ("Helvetica", in the comment box) draws in the
// UI font, at the size and weight asked for.
#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/text/FontManager.h"

namespace {

using rt::FontManager;

TEST(FontFallbackTest, HelveticaDrawsInTheUiFont) {
    FontManager::resetForTests();
    if (!std::filesystem::exists(FontManager::getInstance().defaultFace().path))
        GTEST_SKIP() << "no UI font on this system";
    for (bool bold : {false, true}) {
        rt::Font* helvetica = FontManager::getInstance().font("Helvetica", 24, bold);
        ASSERT_NE(helvetica, nullptr);
        EXPECT_EQ(helvetica, FontManager::getInstance().font("ui", 24, bold)) << "bold " << bold;
    }
    FontManager::resetForTests();
}

}  // namespace
