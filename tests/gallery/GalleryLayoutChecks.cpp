// The layout checks: a text under another text or under a picture drawn after it, a text or button past
// the frame of its panel or under a bar of another view, and a list with nothing in it and no word
// saying so.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "GalleryChecks.h"
#include "GalleryScene.h"
#include "game/customUI/button/CloseButton.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/controls/ScrollContainer.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/text/TextField.h"

namespace gallery {
namespace {

// Two things cover each other when they share more than this in both directions.
constexpr double COVER_TOLERANCE = 2;
// A picture drawn all but opaque (a see-through one dims, the game's way to show a locked thing) covers a
// text when its opaque pixels take at least this share of the text's box, and hides it from this share
// on (a page or plate over the view's lower parts).
constexpr double OPAQUE_ALPHA = 0.8;
constexpr uint8_t OPAQUE_TEXEL = 200;
constexpr double TEXT_SHARE = 0.15;
constexpr double HIDDEN_SHARE = 0.85;
// Two texts cover each other where both ink at least this many pixels.
constexpr int INK_MEETS_PIXELS = 4;
// A text or button may reach this far past its panel's frame (a shadow, rounding).
constexpr double FRAME_TOLERANCE = 3;
// A panel's frame takes at least this share of the panel's bounds; a page as large as the stage has the
// stage for its frame (the stage check's).
constexpr double FRAME_SHARE = 0.4;
constexpr double STAGE_SHARE = 0.98;
// A bar: a view as wide as the stage nearly, and low.
constexpr double BAR_WIDTH_SHARE = 0.9, BAR_HEIGHT_SHARE = 0.25;
// Lists smaller than this are parts of a row, not a panel's body.
constexpr double LIST_MIN_WIDTH = 100, LIST_MIN_HEIGHT = 60;

double area(const rt::Rectangle& r) {
    return r.width * r.height;
}

bool shares(const rt::Rectangle& a, const rt::Rectangle& b) {
    const rt::Rectangle common = intersection(a, b);
    return common.width > COVER_TOLERANCE && common.height > COVER_TOLERANCE;
}

bool related(const rt::DisplayObject& a, const rt::DisplayObject& b) {
    if (isAncestor(a, b) || isAncestor(b, a)) return true;
    // A button's label and its skin are one control.
    const rt::PackButton* button = buttonOf(a);
    return button && button == buttonOf(b);
}

// A picture: a flat or textured rectangle, or a scale-9 plate.
bool isPicture(const rt::DisplayObject& object) {
    return dynamic_cast<const rt::Quad*>(&object) || dynamic_cast<const rt::Scale9Image*>(&object);
}

struct Ink {
    const Seen* seen;
    const rt::TextField* text;
    rt::Rectangle box;
};

// A text's box without its trailing blank lines (a label that keeps a line for a bar laid over it):
// its lines are taken as one height each.
rt::Rectangle writtenBox(const rt::TextField& text) {
    rt::Rectangle box = inkOf(text);
    const std::string& words = text.text();
    const size_t lines = size_t(std::count(words.begin(), words.end(), '\n')) + 1;
    const size_t lastWritten = words.find_last_not_of(" \n\t");
    if (lines > 1 && lastWritten != std::string::npos) {
        const size_t written = size_t(std::count(words.begin(), words.begin() + long(lastWritten), '\n')) + 1;
        box.height *= double(written) / double(lines);
    }
    return box;
}

std::vector<Ink> textsOf(const std::vector<Seen>& all) {
    std::vector<Ink> texts;
    for (const Seen& seen : all)
        if (const rt::TextField* text = shownText(seen)) {
            const rt::Rectangle box = intersection(writtenBox(*text), seen.visible);
            if (box.width > 1 && box.height > 1) texts.push_back({&seen, text, box});
        }
    return texts;
}

// The share of `part` (global) where the picture is opaque, sampled on a grid of at most 24 x 24.
double opaqueShare(const rt::Image& image, const rt::Rectangle& part) {
    const rt::TexturePtr& texture = image.texture();
    if (!texture || image.quadWidth() <= 0 || image.quadHeight() <= 0) return 0;
    const int across = std::clamp(int(part.width), 1, 24), down = std::clamp(int(part.height), 1, 24);
    int opaque = 0;
    for (int j = 0; j < down; ++j)
        for (int i = 0; i < across; ++i) {
            const rt::Point local = image.globalToLocal(
                {part.left() + (i + 0.5) * part.width / across, part.top() + (j + 0.5) * part.height / down});
            const double u = local.x / image.quadWidth() * texture->width();
            const double v = local.y / image.quadHeight() * texture->height();
            if (texture->alphaAt(u, v) > OPAQUE_TEXEL) ++opaque;
        }
    return double(opaque) / double(across * down);
}

double drawnAlpha(const rt::DisplayObject& object) {
    double alpha = 1;
    for (const rt::DisplayObject* up = &object; up; up = up->parent()) alpha *= up->alpha();
    return alpha;
}

// The picture drawn after a text in its view that covers most of it, drawn all but opaque: the part of
// the text's box it covers and the share of the box its opaque pixels take.
struct Covering {
    const Seen* by;
    rt::Rectangle part;
    double share;
};
std::optional<Covering> mostCovering(const Ink& text, const std::vector<Seen>& all) {
    std::optional<Covering> most;
    for (size_t k = size_t(text.seen - all.data()) + 1; k < all.size(); ++k) {
        const Seen& later = all[k];
        if (!isPicture(*later.object) || later.view != text.seen->view ||
            related(*later.object, *text.text) || drawnAlpha(*later.object) < OPAQUE_ALPHA)
            continue;
        const rt::Rectangle part =
            intersection(intersection(later.object->getBounds(nullptr), later.visible), text.box);
        if (part.width <= COVER_TOLERANCE || part.height <= COVER_TOLERANCE) continue;
        auto* image = dynamic_cast<const rt::Image*>(later.object);
        const double share = (image ? opaqueShare(*image, part) : 1.0) * area(part) / area(text.box);
        if (!most || share > most->share) most = Covering{&later, part, share};
    }
    return most;
}

// The picture drawn with one text blank, kept for the other pairs that text is in.
class WithoutText {
public:
    explicit WithoutText(const Picture& picture) : _picture(picture) {}
    const rt::PixelData& operator()(const rt::TextField& text) {
        auto [at, made] = _drawn.try_emplace(&text);
        if (made) at->second = drawnWithout(_picture, text);
        return at->second;
    }

private:
    const Picture& _picture;
    std::map<const rt::TextField*, rt::PixelData> _drawn;
};

// Whether two texts whose boxes share a part ink the same pixels there: each text's ink is where the
// picture changes when that text is drawn blank (line boxes reach past the glyphs).
bool inksMeet(const Picture& picture, WithoutText& without, const Ink& a, const Ink& b) {
    const PixelBox px = pixelsOf(intersection(a.box, b.box), picture.frame);
    if (px.empty()) return false;
    const rt::PixelData &withoutA = without(*a.text), &withoutB = without(*b.text);
    int both = 0;
    for (int y = px.y0; y < px.y1; ++y)
        for (int x = px.x0; x < px.x1; ++x) {
            const uint32_t drawn = rgbAt(picture.frame, x, y);
            if (rgbAt(withoutA, x, y) != drawn && rgbAt(withoutB, x, y) != drawn) ++both;
        }
    return both >= INK_MEETS_PIXELS;
}

std::string quoted(const rt::TextField& text) {
    std::string words = text.text();
    if (words.size() > 40) {
        // Cut at a character's first byte, not inside it.
        size_t cut = 40;
        while (cut > 0 && (static_cast<unsigned char>(words[cut]) & 0xC0) == 0x80) --cut;
        words = words.substr(0, cut) + "...";
    }
    return "\"" + words + "\"";
}

// A dim: a flat dark colour, or anything drawn see-through.
bool isDim(const rt::DisplayObject& object) {
    const double alpha = drawnAlpha(object);
    auto* quad = dynamic_cast<const rt::Quad*>(&object);
    const bool flatDark = quad && !dynamic_cast<const rt::Image*>(quad) && luminance(quad->color()) < 0.05;
    return alpha < 0.95 || flatDark;
}

bool isBar(const rt::Rectangle& box, const Picture& picture) {
    return box.width >= BAR_WIDTH_SHARE * picture.width && box.height <= BAR_HEIGHT_SHARE * picture.height;
}

}  // namespace

std::vector<Finding> covers(const Picture& picture) {
    std::vector<Finding> out;
    const std::vector<Seen> all = everything(picture);
    const std::vector<Ink> texts = textsOf(all);
    std::vector<std::optional<Covering>> covered;
    for (const Ink& text : texts) covered.push_back(mostCovering(text, all));
    // A text a later page or plate hides is not seen: it covers nothing, and nothing shows over it.
    auto hidden = [&](size_t i) { return covered[i] && covered[i]->share >= HIDDEN_SHARE; };
    // Text over text, in one view.
    WithoutText without(picture);
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Ink &under = texts[i], &over = texts[j];
            if (under.seen->view != over.seen->view || related(*under.text, *over.text) || hidden(i) ||
                hidden(j))
                continue;
            if (shares(under.box, over.box) && inksMeet(picture, without, under, over))
                out.push_back({Check::Cover, shortPath(pathOf(*over.seen)),
                               fmt::format("{} at {} is drawn over {} at {}", quoted(*over.text),
                                           rectText(over.box), quoted(*under.text), rectText(under.box))});
        }
    // A picture drawn after a text over a part of it, in one view.
    for (size_t i = 0; i < texts.size(); ++i)
        if (covered[i] && covered[i]->share >= TEXT_SHARE && !hidden(i))
            out.push_back({Check::Cover, shortPath(pathOf(*covered[i]->by)),
                           fmt::format("a picture at {} is drawn over {} at {}", rectText(covered[i]->part),
                                       quoted(*texts[i].text), rectText(texts[i].box))});
    return out;
}

std::vector<Finding> withinPanels(const Picture& picture) {
    std::vector<Finding> out;
    const std::vector<Seen> all = everything(picture);
    const ViewsDrawn views = viewsDrawn(picture);
    const double stageArea = double(picture.width) * picture.height;
    // Each view's frame: the pictures it draws before its first text or button (a plate, or a plate of
    // strips, with its title ribbon), dims over the whole stage left out.
    std::map<const rt::DisplayObject*, rt::Rectangle> frames;
    for (const auto& [view, bounds] : views) {
        std::optional<rt::Rectangle> frame;
        bool wholeStage = false;
        for (const Seen& seen : all) {
            if (seen.view != view || seen.clipped) continue;
            if (shownText(seen) || dynamic_cast<const rt::PackButton*>(seen.object)) break;
            if (!isPicture(*seen.object)) continue;
            const rt::Rectangle box = seen.object->getBounds(nullptr);
            if (area(box) >= STAGE_SHARE * stageArea) {
                if (isDim(*seen.object)) continue;
                wholeStage = true;
                break;
            }
            frame = frame ? frame->united(box) : box;
        }
        // A strip (the HUD's top bar) frames nothing: what hangs below it is its own.
        if (frame && !wholeStage && area(*frame) >= FRAME_SHARE * area(bounds) && !isBar(*frame, picture))
            frames.emplace(view, *frame);
    }
    for (const Seen& seen : all) {
        rt::Rectangle box;
        if (const rt::TextField* text = shownText(seen); text && !buttonOf(*text))
            box = inkOf(*text);
        else if (auto* button = dynamic_cast<const rt::PackButton*>(seen.object))
            // A close button sits on its frame's corner, the game's way.
            box = dynamic_cast<const game::CloseButton*>(button) ? rt::Rectangle{} : faceOf(*button);
        else
            continue;
        box = intersection(box, seen.visible);
        if (box.width <= FRAME_TOLERANCE || box.height <= FRAME_TOLERANCE) continue;
        if (const auto frame = frames.find(seen.view);
            frame != frames.end() && (box.left() < frame->second.left() - FRAME_TOLERANCE ||
                                      box.top() < frame->second.top() - FRAME_TOLERANCE ||
                                      box.right() > frame->second.right() + FRAME_TOLERANCE ||
                                      box.bottom() > frame->second.bottom() + FRAME_TOLERANCE))
            out.push_back({Check::Panel, shortPath(pathOf(seen)),
                           fmt::format("at {} reaches past its panel's frame at {}", rectText(box),
                                       rectText(frame->second))});
        // Under a bar of a view drawn later (the bottom bar, the HUD's strips).
        auto it =
            std::find_if(views.begin(), views.end(), [&](const auto& v) { return v.first == seen.view; });
        for (auto later = it == views.end() ? it : it + 1; later != views.end(); ++later)
            if (isBar(later->second, picture) && shares(later->second, box)) {
                out.push_back({Check::Panel, shortPath(pathOf(seen)),
                               fmt::format("at {} lies under the bar of another view at {}", rectText(box),
                                           rectText(later->second))});
                break;
            }
    }
    return out;
}

std::vector<Finding> emptyLists(const Picture& picture) {
    std::vector<Finding> out;
    const std::vector<Seen> all = everything(picture);
    const std::vector<Ink> texts = textsOf(all);
    for (const Seen& seen : all) {
        auto* list = dynamic_cast<const rt::ScrollContainer*>(seen.object);
        if (!list) continue;
        const rt::Rectangle box =
            intersection(globalRect(*list, {0, 0, list->actualWidth(), list->actualHeight()}), seen.visible);
        if (box.width < LIST_MIN_WIDTH || box.height < LIST_MIN_HEIGHT) continue;
        const bool holdsSomething = std::any_of(all.begin(), all.end(), [&](const Seen& inside) {
            return isAncestor(*list, *inside.object) && (shownText(inside) || isPicture(*inside.object));
        });
        if (holdsSomething) continue;
        const bool said = std::any_of(texts.begin(), texts.end(), [&](const Ink& text) {
            return text.seen->view == seen.view && meets(text.box, box);
        });
        if (!said)
            out.push_back(
                {Check::Empty, shortPath(pathOf(seen)),
                 fmt::format("at {} shows nothing, and no word says the list is empty", rectText(box))});
    }
    return out;
}

}  // namespace gallery
