// The checks of what a text reads and how large it is drawn, and of pictures that draw as a plain box:
// a text that reads as a key (an identifier, a markup tag, a raw separator), a text under the smallest
// readable size, and a picture that draws as a plain white or grey box (one that failed to draw).

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "GalleryChecks.h"
#include "GalleryScene.h"
#include "runtime/display/Image.h"
#include "runtime/text/TextField.h"

namespace gallery {
namespace {

// A picture this small (either side) is a dot or a rule, not a picture that failed.
constexpr double PLAIN_MIN_SIZE = 16;
// Its middle (this share in from each side) one colour within this tolerance, on this share of it.
constexpr double PLAIN_RIM = 0.1;
constexpr int PLAIN_TOLERANCE = 10;
constexpr double PLAIN_SHARE = 0.97;
// Grey: its channels this close together; light enough to read as a blank, not a dark plate.
constexpr int GREY_SPREAD = 16;
constexpr double GREY_LUMINANCE = 0.3;

bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isAsciiLetter(char c) {
    return isLower(c) || isUpper(c);
}

// Whether a run of ASCII letters and digits reads as an identifier, not a word: a lower letter then an
// upper one ("skillName"), a letter after digits after letters ("Name1Lv"), or three or more letters
// and then three or more digits ("stage1001"). "VIP3", "Lv", "V1", "x2", "2d" are words.
bool identifierLike(std::string_view token) {
    for (size_t i = 1; i < token.size(); ++i)
        if (isLower(token[i - 1]) && isUpper(token[i])) return true;
    size_t letters = 0;
    while (letters < token.size() && isAsciiLetter(token[letters])) ++letters;
    size_t digits = letters;
    while (digits < token.size() && isDigit(token[digits])) ++digits;
    if (letters > 0 && digits > letters && digits < token.size() && isAsciiLetter(token[digits])) return true;
    return letters >= 3 && digits - letters >= 3;
}

// What makes a shown text read as a key, if anything.
std::optional<std::string> keyLike(const rt::TextField& text, const std::string& shown) {
    if (!rendersMarkup(text))
        for (const char* tag : {"<b>", "</", "<font", "<br"})
            if (text.text().find(tag) != std::string::npos) return fmt::format("shows the tag \"{}\"", tag);
    if (shown.find('|') != std::string::npos) return std::string("shows a raw \"|\"");
    for (size_t at = 0; at < shown.size();) {
        if (!isAsciiLetter(shown[at])) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < shown.size() && (isAsciiLetter(shown[end]) || isDigit(shown[end]))) ++end;
        // A token glued to a digit before it ("2d") starts no identifier.
        const std::string_view token(shown.data() + at, end - at);
        if ((at == 0 || !isDigit(shown[at - 1])) && identifierLike(token))
            return fmt::format("reads as the identifier \"{}\"", token);
        at = end;
    }
    return std::nullopt;
}

// The scale a text is drawn at on the stage (its height's).
double stageScale(const rt::TextField& text) {
    const rt::Point a = text.localToGlobal({0, 0}), b = text.localToGlobal({0, 1});
    return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

std::vector<Finding> keyTexts(const Picture& picture) {
    std::vector<Finding> out;
    for (const Seen& seen : everything(picture))
        if (const rt::TextField* text = shownText(seen)) {
            // A key of the tables is the words check's.
            if (picture.keys.contains(text->text()) || picture.missingKeys.contains(text->text())) continue;
            std::string shown;
            for (const rt::TextHardLine& line : documentOf(*text).lines) {
                for (const rt::TextSpan& span : line.spans) shown += span.text;
                shown += '\n';
            }
            if (auto why = keyLike(*text, shown))
                out.push_back({Check::Words, shortPath(pathOf(seen)), "\"" + text->text() + "\" " + *why});
        }
    return out;
}

std::vector<Finding> smallTexts(const Picture& picture) {
    std::vector<Finding> out;
    for (const Seen& seen : everything(picture)) {
        const rt::TextField* text = shownText(seen);
        if (!text || intersection(inkOf(*text), seen.visible).isEmpty()) continue;
        double smallest = INFINITY;
        for (const rt::TextHardLine& line : documentOf(*text).lines)
            for (const rt::TextSpan& span : line.spans)
                if (span.text.find_first_not_of(" \n\t") != std::string::npos)
                    smallest = std::min(smallest, span.style.size);
        const double drawn = smallest * stageScale(*text);
        if (drawn < kMinTextSize - 0.01)
            out.push_back({Check::Small, shortPath(pathOf(seen)),
                           fmt::format("\"{}\" is drawn at {:.1f} px", text->text(), drawn)});
    }
    return out;
}

std::vector<Finding> plainPictures(const Picture& picture) {
    std::vector<Finding> out;
    const ViewsDrawn views = viewsDrawn(picture);
    for (const Seen& seen : everything(picture)) {
        auto* image = dynamic_cast<const rt::Image*>(seen.object);
        if (!image || !image->texture()) continue;
        const rt::Rectangle box = intersection(image->getBounds(nullptr), seen.visible);
        if (box.width < PLAIN_MIN_SIZE || box.height < PLAIN_MIN_SIZE || coveredLater(views, seen.view, box))
            continue;
        // As drawn, with what lies on it: a plain plate under a label is a tag, not a blank.
        const PixelBox px = middlePixelsOf(box, PLAIN_RIM, picture.frame);
        if (px.empty()) continue;
        const uint32_t middle = rgbAt(picture.frame, (px.x0 + px.x1) / 2, (px.y0 + px.y1) / 2);
        const int r = int(middle >> 16 & 0xff), g = int(middle >> 8 & 0xff), b = int(middle & 0xff);
        if (std::max({r, g, b}) - std::min({r, g, b}) > GREY_SPREAD || luminance(middle) < GREY_LUMINANCE)
            continue;
        if (shareNear(picture.frame, px, middle, PLAIN_TOLERANCE) >= PLAIN_SHARE)
            out.push_back({Check::Placeholder, shortPath(pathOf(seen)),
                           fmt::format("at {} draws as a plain {:06x} box", rectText(box), middle)});
    }
    return out;
}

}  // namespace gallery
