// Every size and weight of a font file draws with the file's one opening of
// its face, and draws what a face opened for that size alone draws.

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/text/Font.h"
#include "runtime/text/FontFace.h"
#include "runtime/text/FontManager.h"

namespace {

using rt::FontManager;

// All that one drawing yields, compared field by field, so two drawings are equal only if their
// sizes, measured width, ascent and pixel bytes all agree.
struct Drawn {
    int width = 0, height = 0, measured = 0, ascent = 0;
    std::vector<uint8_t> pixels;
    bool operator==(const Drawn&) const = default;
};

Drawn draw(rt::Font& font, const std::string& text) {
    Drawn out;
    out.measured = font.measure(text, true);
    out.ascent = font.ascent();
    SDL_Surface* s = font.render(text, 0xffcc00, true);
    // Without a surface the size stays 0 and the pixels empty, while the measured width and ascent
    // are already set.
    if (!s) return out;
    out.width = s->w;
    out.height = s->h;
    for (int y = 0; y < s->h; ++y) {
        // Rows are copied one by one at four bytes a pixel, because the pitch may be wider than
        // the row and its padding would make equal drawings differ.
        const auto* row = static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
        out.pixels.insert(out.pixels.end(), row, row + size_t(s->w) * 4);
    }
    SDL_FreeSurface(s);
    return out;
}

class FontFaceSharingTest : public ::testing::Test {
protected:
    // The reset comes first, so that the default face looked up is the one a fresh manager has,
    // not one set by an earlier test.
    void SetUp() override {
        FontManager::resetForTests();
        if (!std::filesystem::exists(FontManager::getInstance().defaultFace().path))
            GTEST_SKIP() << "no UI font on this system";
    }
    void TearDown() override { FontManager::resetForTests(); }
};

TEST_F(FontFaceSharingTest, EverySizeDrawsWithTheFilesOneFaceAsIfItWereOpenedAlone) {
    struct Case {
        int size;
        bool bold;
        std::string text;
    };
    // Sizes and weights in turn, each text drawn once, so that every one is drawn after another size.
    const std::vector<Case> cases = {{14, false, "Lv.12 城市"}, {20, false, "Harrowgate 联盟"},
                                     {14, true, "Lv.13 城市"},  {32, false, "战报官 Ann"},
                                     {20, true, "Wolves 狼"},   {14, false, "Lv.14 城"}};
    std::vector<Drawn> alone;
    for (const Case& c : cases) {
        // A reset before each case means that its face has served no other size when the reference
        // is drawn.
        FontManager::resetForTests();
        rt::Font* font = FontManager::getInstance().font("ui", c.size, c.bold);
        ASSERT_NE(font, nullptr);
        alone.push_back(draw(*font, c.text));
        // Two empty drawings would compare equal, so a reference that drew nothing must stop the
        // test here.
        ASSERT_GT(alone.back().width, 0);
    }
    FontManager::resetForTests();
    FontManager& fonts = FontManager::getInstance();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].text);
        // The manager is now kept across the cases: size 20 is drawn after 14 has used the face,
        // and 14 comes back at the end after 20 bold.
        EXPECT_EQ(draw(*fonts.font("ui", cases[i].size, cases[i].bold), cases[i].text), alone[i]);
    }
    // Without a bold file the bold cases must share the regular one, so the six cases leave one
    // face open instead of two.
    const bool boldFile = std::filesystem::exists(fonts.defaultFace().boldPath);
    EXPECT_EQ(fonts.openFaces(), boldFile ? 2u : 1u) << "one face of each file";
}

TEST_F(FontFaceSharingTest, TheRunsAFaceKeepsDrawnStayWithinTheirBudget) {
    rt::Font* font = FontManager::getInstance().font("ui", 40, false);
    ASSERT_NE(font, nullptr);
    const Drawn first = draw(*font, "Line 0 of the evening's talk");
    // The number makes the texts differ, so 2000 of them go through the one face; the first
    // repeats the text drawn above.
    for (int i = 0; i < 2000; ++i) draw(*font, "Line " + std::to_string(i) + " of the evening's talk");
    EXPECT_LE(FontManager::getInstance().runBytes(), rt::FontFace::RUN_BUDGET_BYTES);
    // A budget is also met by keeping nothing, so this shows that runs are in fact kept.
    EXPECT_GT(FontManager::getInstance().runBytes(), 0u);
    EXPECT_EQ(draw(*font, "Line 0 of the evening's talk"), first) << "drawn again once forgotten";
}

}  // namespace
