// The layout checks: a text under another text or under a picture drawn after it, a text or button past
// the frame of its panel or under a bar of another view, and a list with nothing in it and no word
// saying so.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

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
// A picture covers a text when its opaque pixels take at least this share of the part they share, and
// that part is at least the second share of the text.
constexpr double OPAQUE_SHARE = 0.3;
constexpr double TEXT_SHARE = 0.15;
// A text or button may reach this far past its panel's frame (a shadow, rounding).
constexpr double FRAME_TOLERANCE = 3;
// A panel's frame: its first picture that takes this share of the panel's bounds, not a dim over the
// whole stage.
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

struct Ink {
    const Seen* seen;
    const rt::TextField* text;
    rt::Rectangle box;
};

std::vector<Ink> textsOf(const std::vector<Seen>& all) {
    std::vector<Ink> texts;
    for (const Seen& seen : all)
        if (const rt::TextField* text = shownText(seen)) {
            const rt::Rectangle box = intersection(inkOf(*text), seen.visible);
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
            if (texture->alphaAt(u, v) > 128) ++opaque;
        }
    return double(opaque) / double(across * down);
}

std::string quoted(const rt::TextField& text) {
    std::string words = text.text();
    if (words.size() > 40) words = words.substr(0, 40) + "...";
    return "\"" + words + "\"";
}

bool isBar(const rt::Rectangle& box, const Picture& picture) {
    return box.width >= BAR_WIDTH_SHARE * picture.width && box.height <= BAR_HEIGHT_SHARE * picture.height;
}

}  // namespace

std::vector<Finding> covers(const Picture& picture) {
    std::vector<Finding> out;
    const std::vector<Seen> all = everything(picture);
    const std::vector<Ink> texts = textsOf(all);
    // Text over text, in one view.
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Ink &under = texts[i], &over = texts[j];
            if (under.seen->view != over.seen->view || related(*under.text, *over.text)) continue;
            if (shares(under.box, over.box))
                out.push_back({Check::Cover, shortPath(pathOf(*over.seen)),
                               fmt::format("{} at {} is drawn over {} at {}", quoted(*over.text),
                                           rectText(over.box), quoted(*under.text), rectText(under.box))});
        }
    // A picture drawn after a text, over it, in one view.
    for (const Ink& text : texts) {
        for (auto it = all.begin() + (text.seen - all.data()) + 1; it != all.end(); ++it) {
            auto* image = dynamic_cast<const rt::Image*>(it->object);
            if (!image || it->view != text.seen->view || related(*image, *text.text)) continue;
            const rt::Rectangle part =
                intersection(intersection(image->getBounds(nullptr), it->visible), text.box);
            if (part.width <= COVER_TOLERANCE || part.height <= COVER_TOLERANCE ||
                area(part) < TEXT_SHARE * area(text.box))
                continue;
            if (opaqueShare(*image, part) >= OPAQUE_SHARE) {
                out.push_back({Check::Cover, shortPath(pathOf(*it)),
                               fmt::format("a picture at {} is drawn over {} at {}", rectText(part),
                                           quoted(*text.text), rectText(text.box))});
                break;
            }
        }
    }
    return out;
}

std::vector<Finding> withinPanels(const Picture& picture) {
    std::vector<Finding> out;
    const std::vector<Seen> all = everything(picture);
    const ViewsDrawn views = viewsDrawn(picture);
    const double stageArea = double(picture.width) * picture.height;
    // Each view's frame: its first large picture that is not a dim over the whole stage.
    std::vector<std::pair<const rt::DisplayObject*, rt::Rectangle>> frames;
    for (const auto& [view, bounds] : views)
        for (const Seen& seen : all) {
            if (seen.view != view || seen.clipped) continue;
            if (!dynamic_cast<const rt::Quad*>(seen.object) && !dynamic_cast<const rt::Scale9Image*>(seen.object))
                continue;
            const rt::Rectangle box = seen.object->getBounds(nullptr);
            if (area(box) >= FRAME_SHARE * area(bounds) && area(box) < STAGE_SHARE * stageArea) {
                frames.emplace_back(view, box);
                break;
            }
        }
    auto frameOf = [&](const rt::DisplayObject* view) -> std::optional<rt::Rectangle> {
        for (const auto& [v, box] : frames)
            if (v == view) return box;
        return std::nullopt;
    };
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
        if (const auto frame = frameOf(seen.view);
            frame && (box.left() < frame->left() - FRAME_TOLERANCE || box.top() < frame->top() - FRAME_TOLERANCE ||
                      box.right() > frame->right() + FRAME_TOLERANCE ||
                      box.bottom() > frame->bottom() + FRAME_TOLERANCE))
            out.push_back({Check::Panel, shortPath(pathOf(seen)),
                           fmt::format("at {} reaches past its panel's frame at {}", rectText(box),
                                       rectText(*frame))});
        // Under a bar of a view drawn later (the bottom bar, the HUD's strips).
        auto it = std::find_if(views.begin(), views.end(), [&](const auto& v) { return v.first == seen.view; });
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
        const rt::Rectangle box = intersection(
            globalRect(*list, {0, 0, list->actualWidth(), list->actualHeight()}), seen.visible);
        if (box.width < LIST_MIN_WIDTH || box.height < LIST_MIN_HEIGHT) continue;
        const bool holdsSomething = std::any_of(all.begin(), all.end(), [&](const Seen& inside) {
            return isAncestor(*list, *inside.object) &&
                   (shownText(inside) || dynamic_cast<const rt::Quad*>(inside.object) ||
                    dynamic_cast<const rt::Scale9Image*>(inside.object));
        });
        if (holdsSomething) continue;
        const bool said = std::any_of(texts.begin(), texts.end(), [&](const Ink& text) {
            return text.seen->view == seen.view && meets(text.box, box);
        });
        if (!said)
            out.push_back({Check::Empty, shortPath(pathOf(seen)),
                           fmt::format("at {} shows nothing, and no word says the list is empty", rectText(box))});
    }
    return out;
}

}  // namespace gallery
