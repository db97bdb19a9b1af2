#include "GalleryChecks.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <typeinfo>

#include "GalleryScene.h"
#include "engine/display/JTextField.h"
#include "game/customUI/numbClip/NumbClip.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/controls/ScrollContainer.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextMarkup.h"
#include "support/RenderTestSupport.h"

namespace gallery {
namespace {

// A widget may reach this far past the stage's edge (rounding of scaled layouts).
constexpr double EDGE_TOLERANCE = 1;
// Two buttons overlap when they share more than this in both directions.
constexpr double OVERLAP_TOLERANCE = 2;
// A label may reach this far past its button's face (rounding, a shadow's pixel), and draw up to this
// many pixels beyond that (the smoothed edge of a tall glyph).
constexpr double LABEL_TOLERANCE = 2;
constexpr int LABEL_STRAY_PIXELS = 4;
// A button's face is blank when the middle of it, this share of its size in from each side, is one colour
// within this tolerance per channel; faces smaller than this are left alone.
constexpr double BLANK_RIM = 0.25;
constexpr int BLANK_TOLERANCE = 12;
constexpr double BLANK_MIN_SIZE = 12;
// A seam: a line up to this many pixels wide across the inside of a plate, over at least this share of
// its length when the plate is drawn alone (and at least the second share of it as the picture shows it,
// where rows and icons lie over parts of it), differing by more than this (per channel) from both sides,
// which match each other.
constexpr int SEAM_WIDTH = 4;
constexpr double SEAM_SHARE = 0.9;
constexpr double SEAM_SHARE_SHOWN = 0.5;
constexpr int SEAM_THRESHOLD = 24;

// The colours a text is drawn in: those of its runs that show a character, read the way the field reads
// its text (as markup when it draws markup).
std::vector<uint32_t> coloursOf(const rt::TextField& text) {
    std::vector<uint32_t> colours;
    for (const rt::TextHardLine& line : documentOf(text).lines)
        for (const rt::TextSpan& span : line.spans)
            if (span.text.find_first_not_of(" \n\t") != std::string::npos &&
                std::find(colours.begin(), colours.end(), span.style.color & 0xFFFFFF) == colours.end())
                colours.push_back(span.style.color & 0xFFFFFF);
    return colours;
}

// A space for each character of a text, its line breaks kept.
std::string blanks(const std::string& text) {
    std::string out;
    for (unsigned char c : text)
        if (c == '\n')
            out += '\n';
        else if ((c & 0xC0) != 0x80)  // the first byte of a UTF-8 character
            out += ' ';
    return out;
}

}  // namespace

const char* checkName(Check check) {
    switch (check) {
        case Check::Words:
            return "words";
        case Check::Stage:
            return "stage";
        case Check::Contrast:
            return "contrast";
        case Check::Closes:
            return "closes";
        case Check::Overlap:
            return "overlap";
        case Check::Framing:
            return "framing";
        case Check::Label:
            return "label";
        case Check::Blank:
            return "blank";
        case Check::Seam:
            return "seam";
        case Check::Cover:
            return "cover";
        case Check::Panel:
            return "panel";
        case Check::Empty:
            return "empty";
        case Check::Small:
            return "small";
        case Check::Placeholder:
            return "placeholder";
    }
    return "?";
}

std::string describe(const rt::DisplayObject& object) {
    int status = 0;
    const char* mangled = typeid(object).name();
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    return object.name().empty() ? name : name + "(" + object.name() + ")";
}

double contrastRatio(uint32_t rgbA, uint32_t rgbB) {
    const double a = luminance(rgbA), b = luminance(rgbB);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

namespace {

// Visits every element of the table with its key path ("a.b.c") and whether
// it carries attributes (the entries of a list do; a word or a group of words does not).
void eachKeyPath(const std::string& xml, const std::function<void(const std::string&, bool)>& take) {
    rt::XmlTree tree = rt::XmlTree::parse(xml);
    std::function<void(pugi::xml_node, const std::string&)> visit = [&](pugi::xml_node node,
                                                                        const std::string& path) {
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            const std::string key = path.empty() ? child.name() : path + "." + child.name();
            take(key, !child.attributes().empty());
            visit(child, key);
        }
    };
    visit(tree.root(), "");
}

}  // namespace

std::string withElementsOf(const std::string& table, const std::string& extra) {
    pugi::xml_document into, from;
    into.load_string(table.c_str());
    from.load_string(extra.c_str());
    pugi::xml_node root = into.document_element();
    for (pugi::xml_node child : from.document_element().children())
        if (child.type() == pugi::node_element && !root.child(child.name())) root.append_copy(child);
    std::ostringstream out;
    into.save(out, "", pugi::format_raw);
    return out.str();
}

std::set<std::string, std::less<>> keyPathsOf(const std::string& xml) {
    std::set<std::string, std::less<>> keys;
    eachKeyPath(xml, [&](const std::string& key, bool) { keys.insert(key); });
    return keys;
}

std::set<std::string, std::less<>> repeatedKeyPaths(const std::string& xml) {
    std::set<std::string, std::less<>> seen, repeated;
    eachKeyPath(xml, [&](const std::string& key, bool listEntry) {
        if (!listEntry && !seen.insert(key).second) repeated.insert(key);
    });
    return repeated;
}

std::vector<Finding> words(const Picture& picture) {
    std::vector<Finding> out;
    for (const std::string& key : picture.missingKeys)
        out.push_back({Check::Words, key, "the sample language table has no word for this key"});
    for (const Seen& seen : everything(picture))
        if (const rt::TextField* text = shownText(seen))
            if (picture.keys.contains(text->text()) || picture.missingKeys.contains(text->text()))
                out.push_back(
                    {Check::Words, shortPath(pathOf(seen)), "draws the key \"" + text->text() + "\""});
    return out;
}

std::vector<Finding> onStage(const Picture& picture) {
    std::vector<Finding> out;
    const rt::Rectangle stage{-EDGE_TOLERANCE, -EDGE_TOLERANCE, picture.width + 2 * EDGE_TOLERANCE,
                              picture.height + 2 * EDGE_TOLERANCE};
    for (const Seen& seen : everything(picture)) {
        rt::Rectangle box;
        // A button's label goes with its button: the label check finds one that leaves its face.
        if (const rt::TextField* text = shownText(seen); text && !buttonOf(*text))
            box = inkOf(*text);
        else if (auto* button = dynamic_cast<const rt::PackButton*>(seen.object))
            box = faceOf(*button);
        else
            continue;
        if (box.isEmpty()) continue;
        // In a scrolling or clipping container only the part its view shows counts: a row scrolled out
        // of the view is not cut, a view that itself reaches past the stage's edge cuts what it shows.
        const rt::Rectangle shown = intersection(box, seen.visible);
        if (shown.isEmpty() || shown.width <= EDGE_TOLERANCE || shown.height <= EDGE_TOLERANCE) continue;
        if (shown.left() < stage.left() || shown.top() < stage.top() || shown.right() > stage.right() ||
            shown.bottom() > stage.bottom())
            out.push_back({Check::Stage, shortPath(pathOf(seen)),
                           fmt::format("lies at {} on a stage of {} x {}", rectText(shown), picture.width,
                                       picture.height)});
    }
    return out;
}

namespace {
// The median of what lies behind the changed pixels of a box: the background of what changed them.
std::optional<uint32_t> backgroundOfChanged(const PixelBox& px, const rt::PixelData& full,
                                            const rt::PixelData& behind) {
    std::vector<std::pair<double, uint32_t>> under;
    for (int y = px.y0; y < px.y1; ++y)
        for (int x = px.x0; x < px.x1; ++x) {
            const uint32_t back = rgbAt(behind, x, y);
            if (rgbAt(full, x, y) != back) under.emplace_back(luminance(back), back);
        }
    if (under.empty()) return std::nullopt;
    std::nth_element(under.begin(), under.begin() + long(under.size() / 2), under.end());
    return under[under.size() / 2].second;
}

Finding lowContrast(const Seen& seen, const std::string& words, const rt::Rectangle& box, uint32_t colour,
                    uint32_t background, double ratio) {
    return {Check::Contrast, shortPath(pathOf(seen)),
            fmt::format("\"{}\" at {} in {:06x} on {:06x}: {:.2f} : 1", words, rectText(box), colour,
                        background, ratio)};
}

// A pixel a glyph changes: its colour, what lies behind it, and the ratio of the two.
struct GlyphPixel {
    double luminance, ratio;
    uint32_t colour, background;
};

// The median ratio of some of a glyph's pixels, with the colour and background of that pixel.
GlyphPixel medianByRatio(std::vector<GlyphPixel> pixels) {
    auto middle = pixels.begin() + long(pixels.size() / 2);
    std::nth_element(pixels.begin(), middle, pixels.end(),
                     [](const GlyphPixel& a, const GlyphPixel& b) { return a.ratio < b.ratio; });
    return *middle;
}

// The place that parts pixels sorted by luminance into a darker and a lighter group most cleanly (the
// largest variance between the groups): an outlined glyph's outline and its fill.
size_t darkLightSplit(const std::vector<GlyphPixel>& sorted) {
    const size_t n = sorted.size();
    std::vector<double> sums(n + 1, 0);
    for (size_t i = 0; i < n; ++i) sums[i + 1] = sums[i] + sorted[i].luminance;
    size_t best = 0;
    double bestBetween = -1;
    for (size_t k = 1; k < n; ++k) {
        const double dark = sums[k] / double(k), light = (sums[n] - sums[k]) / double(n - k);
        const double between = double(k) * double(n - k) * (light - dark) * (light - dark);
        if (between > bestBetween) bestBetween = between, best = k;
    }
    return best;
}

// The smallest share of a glyph's pixels its outline (or its fill) takes to count as one.
constexpr double OUTLINE_SHARE = 0.1;

// A number drawn in picture glyphs: its glyphs' pixels are what it changes in the picture; the
// median of their ratios against what lies behind each says how readable it is. An outlined glyph (a
// fill ringed by a colour that contrasts with it) reads when its fill does or its outline does: each is
// judged apart, never the two averaged into one colour that is neither.
std::optional<Finding> digitsContrast(const Seen& seen, const game::NumbClip& clip,
                                      const rt::Rectangle& shown, const rt::PixelData& full,
                                      const rt::PixelData& behind) {
    const PixelBox px = pixelsOf(shown, full);
    std::vector<GlyphPixel> glyph;
    for (int y = px.y0; y < px.y1; ++y)
        for (int x = px.x0; x < px.x1; ++x) {
            const uint32_t drawn = rgbAt(full, x, y), back = rgbAt(behind, x, y);
            if (drawn != back) glyph.push_back({luminance(drawn), contrastRatio(drawn, back), drawn, back});
        }
    if (glyph.empty()) return std::nullopt;
    GlyphPixel judged = medianByRatio(glyph);
    if (judged.ratio >= kMinContrast) return std::nullopt;

    std::sort(glyph.begin(), glyph.end(),
              [](const GlyphPixel& a, const GlyphPixel& b) { return a.luminance < b.luminance; });
    const size_t split = darkLightSplit(glyph);
    const size_t fewer = std::min(split, glyph.size() - split);
    if (split > 0 && double(fewer) >= OUTLINE_SHARE * double(glyph.size())) {
        const std::vector<GlyphPixel> dark(glyph.begin(), glyph.begin() + long(split));
        const std::vector<GlyphPixel> light(glyph.begin() + long(split), glyph.end());
        // The typical colour of each group: a ring, not the smoothed blend of fill and ground.
        const uint32_t darkColour = dark[dark.size() / 2].colour,
                       lightColour = light[light.size() / 2].colour;
        if (contrastRatio(darkColour, lightColour) >= kMinContrast) {
            const GlyphPixel darkJudged = medianByRatio(dark), lightJudged = medianByRatio(light);
            judged = darkJudged.ratio >= lightJudged.ratio ? darkJudged : lightJudged;
            if (judged.ratio >= kMinContrast) return std::nullopt;
        }
    }
    return lowContrast(seen, clip.numb(), shown, judged.colour, judged.background, judged.ratio);
}

}  // namespace

std::vector<Finding> contrast(const Picture& picture) {
    std::vector<Finding> out;
    const rt::PixelData& full = picture.frame;
    const rt::PixelData& behind = picture.behindTexts;
    // A text under a later view is covered or dimmed by it: it was checked in its own picture. A text
    // of a lower view that nothing later reaches over shows as it is.
    const auto views = viewsDrawn(picture);
    for (const Seen& seen : everything(picture)) {
        // A disabled button's label may be faint, as its button is.
        if (seen.disabled) continue;
        const rt::TextField* text = shownText(seen);
        auto* digits = dynamic_cast<const game::NumbClip*>(seen.object);
        if (!text && !(digits && digits->numChildren() > 0)) continue;
        // Only the part its scrolling or clipping containers show.
        const rt::Rectangle box = text ? inkOf(*text) : seen.object->getBounds(nullptr);
        const rt::Rectangle shown = intersection(box, seen.visible);
        if (shown.isEmpty() || coveredLater(views, seen.view, shown)) continue;
        if (digits) {
            if (auto found = digitsContrast(seen, *digits, shown, full, behind)) out.push_back(*found);
            continue;
        }
        // The glyphs are where the text changes the picture; the pixels behind them are its background.
        // Nothing changed: covered by something above it.
        const std::optional<uint32_t> background = backgroundOfChanged(pixelsOf(shown, full), full, behind);
        if (!background) continue;
        // Every colour of the text: those its markup gives parts of it, or its own.
        for (uint32_t colour : coloursOf(*text)) {
            const double ratio = contrastRatio(colour, *background);
            if (ratio < kMinContrast)
                out.push_back(lowContrast(seen, text->text(), box, colour, *background, ratio));
        }
    }
    return out;
}

std::vector<Finding> overlaps(const Picture& picture) {
    std::vector<Finding> out;
    struct Pressable {
        const Seen* seen;
        rt::Rectangle box;
    };
    const std::vector<Seen> all = everything(picture);
    std::vector<Pressable> buttons;
    for (const Seen& seen : all) {
        auto* button = dynamic_cast<const rt::PackButton*>(seen.object);
        if (button && button->enabled() && seen.pressable) {
            // Only the part of the face a finger can reach.
            const rt::Rectangle box = intersection(faceOf(*button), seen.reachable);
            if (!box.isEmpty()) buttons.push_back({&seen, box});
        }
    }
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const auto& a = buttons[i];
            const auto& b = buttons[j];
            if (a.seen->view != b.seen->view || isAncestor(*a.seen->object, *b.seen->object) ||
                isAncestor(*b.seen->object, *a.seen->object))
                continue;
            const double w = std::min(a.box.right(), b.box.right()) - std::max(a.box.left(), b.box.left());
            const double h = std::min(a.box.bottom(), b.box.bottom()) - std::max(a.box.top(), b.box.top());
            if (w > OVERLAP_TOLERANCE && h > OVERLAP_TOLERANCE)
                out.push_back({Check::Overlap, shortPath(pathOf(*a.seen)),
                               fmt::format("at {} overlaps {} at {}", rectText(a.box),
                                           shortPath(pathOf(*b.seen)), rectText(b.box))});
        }
    return out;
}

std::vector<Finding> labelsInButtons(const Picture& picture) {
    std::vector<Finding> out;
    const rt::PixelData& full = picture.frame;
    const rt::PixelData& behind = picture.behindTexts;
    const auto views = viewsDrawn(picture);
    for (const Seen& seen : everything(picture)) {
        const rt::TextField* text = shownText(seen);
        if (!text) continue;
        // The nearest button it belongs to: its label lies on its face.
        const rt::PackButton* button = buttonOf(*text);
        if (!button) continue;
        const rt::Rectangle face = faceOf(*button);
        // Under a later view what shows of it is that view's edge, not its own.
        if (coveredLater(views, seen.view, intersection(inkOf(*text), seen.visible))) continue;
        const rt::Rectangle allowed{face.left() - LABEL_TOLERANCE, face.top() - LABEL_TOLERANCE,
                                    face.width + 2 * LABEL_TOLERANCE, face.height + 2 * LABEL_TOLERANCE};
        // The glyphs, not the line boxes: the pixels the text changes, in the part its containers show.
        const rt::Rectangle ink = intersection(inkOf(*text), seen.visible);
        const PixelBox px = pixelsOf(ink, full);
        int outside = 0;
        for (int y = px.y0; y < px.y1; ++y)
            for (int x = px.x0; x < px.x1; ++x)
                if ((x + 1 <= allowed.left() || x >= allowed.right() || y + 1 <= allowed.top() ||
                     y >= allowed.bottom()) &&
                    rgbAt(full, x, y) != rgbAt(behind, x, y))
                    ++outside;
        if (outside > LABEL_STRAY_PIXELS)
            out.push_back({Check::Label, shortPath(pathOf(seen)),
                           fmt::format("\"{}\" at {} draws {} pixels off its button's face at {}",
                                       text->text(), rectText(ink), outside, rectText(face))});
    }
    return out;
}

namespace {

bool hasShownText(const rt::DisplayObject& object) {
    if (!object.hasVisibleArea()) return false;
    if (auto* text = dynamic_cast<const rt::TextField*>(&object))
        if (text->text().find_first_not_of(" \n") != std::string::npos) return true;
    if (auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&object))
        for (const auto& child : container->children())
            if (hasShownText(*child)) return true;
    return false;
}

}  // namespace

std::vector<Finding> blankButtons(const Picture& picture) {
    std::vector<Finding> out;
    const rt::PixelData& full = picture.frame;
    const auto views = viewsDrawn(picture);
    for (const Seen& seen : everything(picture)) {
        auto* button = dynamic_cast<const rt::PackButton*>(seen.object);
        if (!button || hasShownText(*button)) continue;
        // A skin that draws nothing is a touch area over something else, not a blank button.
        if (!button->skin() || !button->skin()->hasVisibleArea()) continue;
        const rt::Rectangle face = intersection(faceOf(*button), seen.visible);
        // Under a later view its face shows what that view draws over it.
        if (coveredLater(views, seen.view, face)) continue;
        // The middle of the face, where a label or a symbol stands; its rim may hold a border and shading.
        const PixelBox px = middlePixelsOf(face, BLANK_RIM, full);
        if (px.empty() || face.width < BLANK_MIN_SIZE || face.height < BLANK_MIN_SIZE) continue;
        const uint32_t first = rgbAt(full, px.x0, px.y0);
        const bool plain = shareNear(full, px, first, BLANK_TOLERANCE) == 1.0;
        if (plain)
            out.push_back({Check::Blank, shortPath(pathOf(seen)),
                           fmt::format("at {} shows neither a text nor a picture: its middle is plain {:06x}",
                                       rectText(face), first)});
    }
    return out;
}

namespace {

// The pictures of one plate: a scale-9 image, or two under one parent edge to edge (or overlapping by a
// few pixels) that make one plate: a left and a right part of one height side by side (a picture and
// its mirror, or two pictures), or a picture over its own mirror; as one box with the widest corner
// insets of its pieces. Rows of one picture stacked are rows, not one plate.
struct Plate {
    const Seen* seen;
    rt::Rectangle box;
    double insetX, insetY;  // how far from the box's edges the border may reach
    // Where its pieces meet, globally: a column (true) at an x or a row at a y.
    std::vector<std::pair<bool, double>> joints;
    std::vector<const rt::Scale9Image*> pieces;
};

// One picture: one region of one root texture (the kit hands each image a texture of its own).
bool samePicture(const rt::Texture& a, const rt::Texture& b) {
    const rt::Rectangle &ra = a.region(), &rb = b.region();
    return a.root() == b.root() && ra.x == rb.x && ra.y == rb.y && ra.width == rb.width &&
           ra.height == rb.height;
}

std::vector<Plate> platesOf(const std::vector<Seen>& all) {
    std::vector<Plate> plates;
    std::vector<const rt::Scale9Image*> owner;
    for (const Seen& seen : all) {
        auto* image = dynamic_cast<const rt::Scale9Image*>(seen.object);
        if (!image || !image->texture()) continue;
        const rt::Rectangle box =
            intersection(globalRect(*image, {0, 0, image->imageWidth(), image->imageHeight()}), seen.visible);
        if (box.isEmpty()) continue;
        // Global corners: the grid's cuts as drawn (the corners keep their size, scaled with the image).
        const auto v = image->vertexPositions();
        const rt::Point a = image->localToGlobal(v[0]), b = image->localToGlobal(v[5]);
        const rt::Point c = image->localToGlobal(v[10]), d = image->localToGlobal(v[15]);
        const double insetX = std::max(std::abs(b.x - a.x), std::abs(d.x - c.x)) + 1;
        const double insetY = std::max(std::abs(b.y - a.y), std::abs(d.y - c.y)) + 1;
        // The cuts between the cells: the inner lines of the grid.
        std::vector<std::pair<bool, double>> cuts = {{true, b.x}, {true, c.x}, {false, b.y}, {false, c.y}};
        bool joined = false;
        for (size_t i = 0; i < plates.size() && !joined; ++i) {
            Plate& p = plates[i];
            if (owner[i]->parent() != image->parent()) continue;
            const bool same = samePicture(*owner[i]->texture(), *image->texture());
            const bool mirroredY = (owner[i]->scaleY() < 0) != (image->scaleY() < 0);
            const bool sameRows =
                std::abs(p.box.top() - box.top()) <= 1 && std::abs(p.box.bottom() - box.bottom()) <= 1;
            const bool sameColumns =
                std::abs(p.box.left() - box.left()) <= 1 && std::abs(p.box.right() - box.right()) <= 1;
            // Edge to edge, or overlapping by a few pixels.
            auto meetAt = [](double end, double start) {
                return start - end <= 1 && end - start <= SEAM_WIDTH;
            };
            // Side by side: a left and a right part (a picture and its mirror, or two pictures).
            const bool sideBySide =
                sameRows && (meetAt(p.box.right(), box.left()) || meetAt(box.right(), p.box.left()));
            const bool stacked = same && mirroredY && sameColumns &&
                                 (meetAt(p.box.bottom(), box.top()) || meetAt(box.bottom(), p.box.top()));
            if (!sideBySide && !stacked) continue;
            const double left = std::min(p.box.left(), box.left()), top = std::min(p.box.top(), box.top());
            p.insetX = std::max(p.insetX, insetX);
            p.insetY = std::max(p.insetY, insetY);
            p.joints.insert(p.joints.end(), cuts.begin(), cuts.end());
            p.pieces.push_back(image);
            p.joints.emplace_back(
                sideBySide, sideBySide ? (meetAt(p.box.right(), box.left()) ? box.left() : box.right())
                                       : (meetAt(p.box.bottom(), box.top()) ? box.top() : box.bottom()));
            p.box = {left, top, std::max(p.box.right(), box.right()) - left,
                     std::max(p.box.bottom(), box.bottom()) - top};
            joined = true;
        }
        if (!joined) {
            plates.push_back({&seen, box, insetX, insetY, cuts, {image}});
            owner.push_back(image);
        }
    }
    return plates;
}

int channelDistance(uint32_t a, uint32_t b) {
    int most = 0;
    for (int shift : {0, 8, 16})
        most = std::max(most, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
    return most;
}

// How much of a band of `width` lines at `at` across a plate, along `from` to `to`, differs from the
// lines on both its sides while those two match each other.
double seamShare(const rt::PixelData& frame, bool column, int at, int width, int from, int to, double share) {
    if (at < 1 || at + width >= (column ? frame.width : frame.height)) return 0;
    if (to <= from) return 0;
    // Done once so many lines are not seam that the share cannot be reached.
    const int mayMiss = int((1 - share) * (to - from));
    int seam = 0, missed = 0;
    for (int i = from; i < to && missed <= mayMiss; ++i) {
        auto px = [&](int across) { return column ? rgbAt(frame, across, i) : rgbAt(frame, i, across); };
        const uint32_t before = px(at - 1), after = px(at + width);
        bool differs = channelDistance(before, after) <= SEAM_THRESHOLD / 2;
        for (int k = 0; k < width && differs; ++k)
            differs = channelDistance(px(at + k), before) > SEAM_THRESHOLD &&
                      channelDistance(px(at + k), after) > SEAM_THRESHOLD;
        seam += differs;
        missed += !differs;
    }
    return double(seam) / (to - from);
}

// The plate drawn alone, its box's top-left at the picture's origin: copies of its pieces where they
// stand, without what the view draws over them.
rt::PixelData drawnAlone(const Plate& plate) {
    const int width = std::max(1, int(std::ceil(plate.box.width))),
              height = std::max(1, int(std::ceil(plate.box.height)));
    auto stage = std::make_shared<rt::Stage>(width, height, 0x000000);
    for (const rt::Scale9Image* piece : plate.pieces) {
        auto copy = std::make_shared<rt::Scale9Image>(piece->texture(), piece->scale9Grid());
        copy->setSize(piece->imageWidth(), piece->imageHeight());
        copy->setColor(piece->color());
        copy->setSmoothing(piece->smoothing());
        const rt::Point origin = piece->localToGlobal({0, 0});
        const rt::Point unitX = piece->localToGlobal({1, 0}), unitY = piece->localToGlobal({0, 1});
        copy->setX(origin.x - std::floor(plate.box.left()));
        copy->setY(origin.y - std::floor(plate.box.top()));
        copy->setScaleX(unitX.x - origin.x);
        copy->setScaleY(unitY.y - origin.y);
        stage->addChild(copy);
    }
    testsupport::OffscreenRender screen(width, height);
    return screen.render(*stage);
}

// The first band at a joint of the plate that is a seam over `share` of it in `frame`, whose pixels lie
// `dx`, `dy` from the picture's: a column (true) or a row, its first line and its width.
std::optional<std::tuple<bool, int, int>> seamIn(const rt::PixelData& frame, const Plate& plate,
                                                 const PixelBox& px, int dx, int dy, double share) {
    for (const auto& [column, cut] : plate.joints) {
        const int near = int(std::lround(cut));
        for (int at = near - SEAM_WIDTH; at <= near; ++at)
            for (int width = 1; width <= SEAM_WIDTH; ++width) {
                if (at + width < near) continue;  // the band holds the joint or touches it
                const int shift = column ? dx : dy, along = column ? dy : dx;
                if (seamShare(frame, column, at - shift, width, (column ? px.y0 : px.x0) - along,
                              (column ? px.y1 : px.x1) - along, share) >= share)
                    return std::tuple{column, at, width};
            }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Finding> seams(const Picture& picture) {
    std::vector<Finding> out;
    // What lies behind the texts: a label over a plate does not break its lines.
    const rt::PixelData& frame = picture.behindTexts;
    const std::vector<Seen> all = everything(picture);
    for (const Plate& plate : platesOf(all)) {
        // Along the inside, past the corners, where only the plate's stretched middle shows.
        const PixelBox px =
            innerPixelsOf({plate.box.left() + plate.insetX, plate.box.top() + plate.insetY,
                           plate.box.width - 2 * plate.insetX, plate.box.height - 2 * plate.insetY},
                          frame);
        if (px.empty()) continue;
        // A seam shows where the pieces meet: at the cuts between a picture's cells and where two halves
        // join; one that the plate drawn alone shows too is the plate's own, not a line drawn over it.
        const auto seen = seamIn(frame, plate, px, 0, 0, SEAM_SHARE_SHOWN);
        if (!seen) continue;
        const rt::PixelData alone = drawnAlone(plate);
        const auto own = seamIn(alone, plate, px, int(std::floor(plate.box.left())),
                                int(std::floor(plate.box.top())), SEAM_SHARE);
        if (!own) continue;
        const auto [column, at, width] = *own;
        const std::optional<std::string> found =
            fmt::format("a {} of {} px at {} {} runs through the plate at {}", column ? "column" : "row",
                        width, column ? "x" : "y", at, rectText(plate.box));
        if (found) out.push_back({Check::Seam, shortPath(pathOf(*plate.seen)), *found});
    }
    return out;
}

std::vector<Finding> allChecks(const Picture& picture) {
    std::vector<Finding> out;
    for (auto* check : {&words, &keyTexts, &onStage, &contrast, &overlaps, &labelsInButtons, &blankButtons,
                        &seams, &covers, &withinPanels, &emptyLists, &smallTexts, &plainPictures}) {
        std::vector<Finding> found = check(picture);

        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

namespace {

// A text drawn as blanks of its lines: its box and what it holds stay as they are; a field that draws
// markup keeps drawing markup. Put back as it was by `restore`.
struct BlankedText {
    rt::TextField* text;
    std::string words;
    bool markup;

    explicit BlankedText(rt::TextField& field)
        : text(&field), words(field.text()), markup(rendersMarkup(field)) {
        put(blanks(words));
    }
    void restore() const { put(words); }
    void put(const std::string& value) const {
        if (markup)
            static_cast<engine::JTextField*>(text)->setHtmlText(value);
        else
            text->setText(value);
    }
};

rt::PixelData drawnOnce(const std::vector<std::shared_ptr<rt::DisplayObject>>& layers, int width, int height,
                        uint32_t background) {
    auto stage = std::make_shared<rt::Stage>(width, height, background);
    for (const auto& layer : layers) stage->addChild(layer);
    testsupport::OffscreenRender screen(width, height);
    rt::PixelData pixels = screen.render(*stage);
    for (const auto& layer : layers) layer->removeFromParent();
    return pixels;
}

}  // namespace

Frames drawFrames(const std::vector<std::shared_ptr<rt::DisplayObject>>& layers, int width, int height,
                  uint32_t background) {
    Frames frames;
    frames.full = drawnOnce(layers, width, height, background);
    // Each text as blanks, each number drawn in glyphs hidden.
    std::vector<BlankedText> blanked;
    std::vector<rt::DisplayObject*> hidden;
    std::function<void(rt::DisplayObject&)> blank = [&](rt::DisplayObject& object) {
        if (auto* text = dynamic_cast<rt::TextField*>(&object); text && !text->text().empty())
            blanked.emplace_back(*text);
        if (dynamic_cast<game::NumbClip*>(&object) && object.visible()) {
            hidden.push_back(&object);
            object.setVisible(false);
        }
        if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&object))
            for (const auto& child : container->children()) blank(*child);
    };
    for (const auto& layer : layers) blank(*layer);
    frames.behindTexts = drawnOnce(layers, width, height, background);
    for (const BlankedText& b : blanked) b.restore();
    for (rt::DisplayObject* object : hidden) object->setVisible(true);
    return frames;
}

rt::PixelData drawnWithout(const Picture& picture, const rt::TextField& text) {
    const BlankedText blanked(const_cast<rt::TextField&>(text));
    rt::PixelData pixels = drawnOnce(picture.layers, picture.width, picture.height, picture.background);
    blanked.restore();
    return pixels;
}

}  // namespace gallery
