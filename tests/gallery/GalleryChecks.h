// The checks a picture of the gallery passes: every text a resolved word that
// reads as a word, every widget wholly on the stage, every text (and number
// drawn in glyphs) readable against what is drawn behind it and large enough,
// no two enabled buttons over each other, every button's label on its face,
// no blank button, no seam through a plate, no text covered by another text or
// a later picture, none past its panel's frame or under another view's bar, no
// empty list without a word, no picture drawn as a plain box. Each finding
// names its check and the offending element by its path in the display tree.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/render/Texture.h"

namespace rt {
class DisplayObject;
}

namespace gallery {

// The checks of a picture, whether the view closes by its own back or close button, and whether the
// tutorial's highlight frames a control a finger reaches.
enum class Check {
    Words,
    Stage,
    Contrast,
    Overlap,
    Closes,
    Framing,
    Label,
    Blank,
    Seam,
    Cover,
    Panel,
    Empty,
    Small,
    Placeholder
};
const char* checkName(Check check);

struct Finding {
    Check check;
    std::string element;  // the path of the element, or the missing key
    std::string detail;
};

// What one picture is checked against.
struct Picture {
    std::vector<std::shared_ptr<rt::DisplayObject>> layers;  // bottom first, on a stage
    int width = 0, height = 0;
    rt::PixelData frame;                             // as drawn
    rt::PixelData behindTexts;                       // drawn with every text blank, every glyph number hidden
    std::set<std::string, std::less<>> keys;         // the key paths of the language tables
    std::set<std::string, std::less<>> missingKeys;  // asked for, absent from the table
    uint32_t background = 0x101010;                  // the stage's colour
};

// The lowest contrast (luminance ratio) a text may have against its background.
inline constexpr double kMinContrast = 3.0;

std::vector<Finding> words(const Picture& picture);
std::vector<Finding> onStage(const Picture& picture);
std::vector<Finding> contrast(const Picture& picture);
std::vector<Finding> overlaps(const Picture& picture);
// A button's label whose text reaches out of the button's face.
std::vector<Finding> labelsInButtons(const Picture& picture);
// A button that shows neither a text nor a picture: the middle of its face is one plain colour.
std::vector<Finding> blankButtons(const Picture& picture);
// A seam: a thin line of another colour across the inside of a plate (a scale-9 picture, or two of one
// texture side by side), over nearly all its length, unlike the plate on both its sides.
std::vector<Finding> seams(const Picture& picture);
// A text that reads as a key: an identifier where a word is expected, a markup tag, a raw "|".
std::vector<Finding> keyTexts(const Picture& picture);
// A text under another text of its view, or under a picture its view draws after it.
std::vector<Finding> covers(const Picture& picture);
// A text or button past the frame of its panel, or under a bar of a view drawn later (the bottom bar,
// the HUD's strips).
std::vector<Finding> withinPanels(const Picture& picture);
// A list of a panel's size that holds nothing, with no word in it saying it is empty.
std::vector<Finding> emptyLists(const Picture& picture);
// A text drawn under the smallest readable size on the stage.
inline constexpr double kMinTextSize = 11;
std::vector<Finding> smallTexts(const Picture& picture);
// A picture that draws as a plain white or grey box: one that failed to draw.
std::vector<Finding> plainPictures(const Picture& picture);
std::vector<Finding> allChecks(const Picture& picture);

// Draws the layers on a stage of `width` x `height` over `background`: as
// they are, then with every text blank and every number drawn in glyphs
// hidden (what lies behind them, for the contrast and seam checks). The layers are taken off the stage again.
struct Frames {
    rt::PixelData full, behindTexts;
};
Frames drawFrames(const std::vector<std::shared_ptr<rt::DisplayObject>>& layers, int width, int height,
                  uint32_t background);

// The element paths of every key path of an XML language table ("a.b.c").
std::set<std::string, std::less<>> keyPathsOf(const std::string& xml);

// A language table with the elements of `extra`'s root that it lacks.
std::string withElementsOf(const std::string& table, const std::string& extra);
// The key paths of words or groups of words that stand more than once: a
// reader finds one of them, and the other's words are lost. The entries of a
// list (elements with attributes) may repeat.
std::set<std::string, std::less<>> repeatedKeyPaths(const std::string& xml);

// The relative luminance ratio of two 0xRRGGBB colours, 1 to 21.
double contrastRatio(uint32_t rgbA, uint32_t rgbB);

// A readable name of an object: its class and, when it has one, its name.
std::string describe(const rt::DisplayObject& object);

}  // namespace gallery
