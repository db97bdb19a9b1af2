#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "runtime/text/Font.h"
#include "runtime/text/FontFace.h"

namespace rt {

// Opens and caches the fonts text fields draw with. Every name draws in a
// registered face; unknown names draw in the UI font, so a view asking for a
// system font still shows its text. Each face of a file is opened once,
// whatever sizes, weights and names draw in it.
class FontManager {
public:
    static constexpr const char* DEFAULT_FONT_PATH = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    static constexpr const char* DEFAULT_BOLD_FONT_PATH =
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
    static constexpr const char* DEFAULT_FAMILY = "Noto Sans CJK SC";
    static constexpr int MAX_PIXEL_SIZE = 512;

    // A face inside a font file (collections hold several), picked by family
    // name; an empty family takes the file's first face.
    struct Face {
        std::string path;
        std::string family;
        std::string boldPath;  // empty: the regular face drawn with a synthetic bold
    };

    ~FontManager();
    FontManager(const FontManager&) = delete;
    FontManager& operator=(const FontManager&) = delete;

    static FontManager& getInstance();
    static void resetForTests();

    // The UI font, used for every name not registered (a setting: the path
    // can point elsewhere on other systems).
    void setDefaultFace(Face face);
    const Face& defaultFace() const { return _default; }
    void registerFont(const std::string& name, Face face);

    // Null (with one error line per face) when the face cannot be opened or
    // the size is not positive; a face that cannot be opened is not tried
    // again for that name until the faces change.
    Font* font(const std::string& name, int pixelSize, bool bold);
    // How many faces are open now, and the bytes of the runs of text they keep.
    size_t openFaces() const { return _openFaces.size(); }
    size_t runBytes() const;

private:
    using OpenedKey = std::tuple<std::string, std::string, std::string, int, bool>;

    FontManager();
    Font* open(const Face& face, int pixelSize, bool bold);
    long faceIndex(const std::string& path, const std::string& family);
    FontFace* openFace(const std::string& path, long index, int pixelSize);

    Face _default;
    std::map<std::string, Face> _faces;
    // What each name draws in, by (size, bold); null: its face did not open.
    std::map<std::string, std::map<std::pair<int, bool>, Font*>, std::less<>> _byName;
    // Every face opened, by file and index; before the fonts, which draw with them.
    std::map<std::pair<std::string, long>, std::unique_ptr<FontFace>> _openFaces;
    // Every font opened, by (path, family, bold path, size, bold); kept for
    // the manager's lifetime, since text layouts hold them.
    std::map<OpenedKey, std::unique_ptr<Font>> _opened;
    std::map<std::pair<std::string, std::string>, long> _indices;  // -1: not found
    // A face that faceIndex opened and found, by file: its index and font, not yet given a size.
    std::map<std::string, std::pair<long, TTF_Font*>> _probed;
    std::map<std::string, bool> _reported;
};

}  // namespace rt
