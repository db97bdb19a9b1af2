/*
 * Compares the family names read from font files with the ones SDL_ttf reports for the same faces,
 * then hands the reader cut and garbled files and expects no name from any of them. The first test
 * walks the fonts under /usr/share/fonts and opens each face by its index. The second builds its
 * bad files from the opening bytes of the default font and writes them in turn to one temporary
 * path. Both need SDL_ttf started, which the fixture sees to.
 */
#include "runtime/text/FontFaceNames.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/text/FontManager.h"
#include "support/RenderTestSupport.h"

using rt::fontFaceFamilies;

namespace {

// A file that cannot be opened gives an empty vector, since the stream then stands at its end at
// once; the size check in the caller turns that into a failure.
std::vector<uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FontFaceNamesTest : public ::testing::Test {
protected:
    // TTF_Init counts its calls, so it is made only when SDL_ttf is not yet running.
    void SetUp() override { ASSERT_TRUE(TTF_WasInit() > 0 || TTF_Init() == 0); }
};

}  // namespace

// Every name read must be the one SDL_ttf (FreeType) gives the face, over
// every font installed; the UI font's collections are read whole, so that
// finding their family opens no other face.
TEST_F(FontFaceNamesTest, NamesEveryFaceAsFreeTypeDoes) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("/usr/share/fonts")) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".ttf" || ext == ".otf" || ext == ".ttc"))
            files.push_back(entry.path().string());
    }
    ASSERT_FALSE(files.empty());
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        const auto names = fontFaceFamilies(path);
        TTF_Font* first = TTF_OpenFont(path.c_str(), 12);
        // What SDL_ttf cannot open must yield no list at all, not a list of empty entries.
        if (!first) {
            EXPECT_TRUE(names.empty());
            continue;
        }
        const long faces = TTF_FontFaces(first);
        TTF_CloseFont(first);
        // Declining a file that SDL_ttf can open is allowed; misnaming one of its faces is not.
        if (names.empty()) continue;
        // Once there is a list it has one entry per face, so that entry i belongs to face index i
        // of the collection.
        ASSERT_EQ(long(names.size()), faces);
        for (long i = 0; i < faces; ++i) {
            if (!names[size_t(i)]) continue;
            TTF_Font* face = TTF_OpenFontIndex(path.c_str(), 12, i);
            ASSERT_NE(face, nullptr) << i;
            const char* family = TTF_FontFaceFamilyName(face);
            // The family name may be null, which cannot be compared as a string, so it stands as
            // an empty one.
            EXPECT_EQ(*names[size_t(i)], family ? family : "") << "face " << i;
            TTF_CloseFont(face);
        }
    }
    // The two allowances above do not hold for the default fonts: their lists must be filled and
    // each entry must have a name.
    for (const char* path : {rt::FontManager::DEFAULT_FONT_PATH, rt::FontManager::DEFAULT_BOLD_FONT_PATH}) {
        const auto names = fontFaceFamilies(path);
        ASSERT_FALSE(names.empty()) << path;
        for (const auto& name : names) EXPECT_TRUE(name.has_value()) << path;
    }
}

// Cut or garbled files give no name rather than a wrong one, and never read
// past what they hold.
TEST_F(FontFaceNamesTest, DamagedFilesGiveNoNames) {
    const std::vector<uint8_t> font = fileBytes(rt::FontManager::DEFAULT_FONT_PATH);
    // The longest cut below takes 4096 bytes, and a shorter font would send the copy past its end.
    ASSERT_GT(font.size(), 4096u);
    auto cut = [&](size_t size) { return std::vector<uint8_t>(font.begin(), font.begin() + long(size)); };
    std::vector<uint8_t> manyFaces = cut(64);
    // Bytes 8 to 11 of a collection header hold the face count, highest byte first, so the count
    // becomes at least 0x7f000000 in a file of 64 bytes.
    manyFaces[8] = 0x7f;  // a collection claiming billions of faces
    std::vector<uint8_t> farTables = cut(4096);
    for (size_t i = 12; i < 16; ++i) farTables[i] = 0xff;  // the first face's directory beyond the end
    std::vector<uint8_t> garbled = cut(4096);
    // The first 40 bytes stay as they were, so the file still begins like a font and the noise
    // comes after.
    for (size_t i = 40; i < garbled.size(); ++i) garbled[i] = uint8_t(i * 131);
    const std::pair<std::string, std::vector<uint8_t>> files[] = {
        {"empty", {}},
        {"cut in its header", cut(10)},
        {"cut in its directory", cut(64)},
        {"cut in its tables", cut(4096)},
        {"many faces", manyFaces},
        {"far tables", farTables},
        {"garbled", garbled},
    };
    testsupport::TempDir dir;
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        dir.write("font.ttc", bytes);
        // An empty list passes as well as a list of entries without names.
        for (const auto& family : fontFaceFamilies(dir.file("font.ttc"))) EXPECT_FALSE(family.has_value());
    }
    EXPECT_TRUE(fontFaceFamilies(dir.file("missing.ttc")).empty());
}
