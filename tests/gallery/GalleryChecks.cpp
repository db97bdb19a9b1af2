#include "GalleryChecks.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <typeinfo>

#include "runtime/assetpack/PackButton.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/controls/ScrollContainer.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "support/RenderTestSupport.h"

namespace gallery {
namespace {

// A widget may reach this far past the stage's edge (rounding of scaled layouts).
constexpr double EDGE_TOLERANCE = 1;
// Two buttons overlap when they share more than this in both directions.
constexpr double OVERLAP_TOLERANCE = 2;

struct Seen {
    const rt::DisplayObject* object;
    const rt::DisplayObject* view;  // the panel or dialog it belongs to: a child of a layer
    std::string path;
    bool clipped;    // inside a scrolling or clipping container
    bool pressable;  // it and its ancestors take touches
};

// Every object that shows, with its path, bottom first.
void walk(const rt::DisplayObject& object, const rt::DisplayObject* view, const std::string& parentPath,
          bool clipped, bool pressable, std::vector<Seen>& out) {
    if (!object.hasVisibleArea()) return;
    const std::string path = parentPath.empty() ? describe(object) : parentPath + " / " + describe(object);
    pressable = pressable && object.touchable();
    out.push_back({&object, view, path, clipped, pressable});
    auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&object);
    if (!container) return;
    const bool clips = clipped || container->clipRect().has_value() ||
                       dynamic_cast<const rt::ScrollContainer*>(&object) != nullptr;
    for (const auto& child : container->children())
        walk(*child, view ? view : child.get(), path, clips, pressable, out);
}

std::vector<Seen> everything(const Picture& picture) {
    std::vector<Seen> out;
    for (const auto& layer : picture.layers)
        if (layer) walk(*layer, nullptr, "", false, true, out);
    return out;
}

// The view drawn over all others: the newest child of the top-most layer that has one.
const rt::DisplayObject* topView(const Picture& picture) {
    for (auto layer = picture.layers.rbegin(); layer != picture.layers.rend(); ++layer) {
        auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(layer->get());
        if (!container) continue;
        for (int i = container->numChildren() - 1; i >= 0; --i)
            if (container->getChildAt(i)->hasVisibleArea()) return container->getChildAt(i).get();
    }
    return nullptr;
}

// The last few steps of a path: enough to find the element, short enough to read.
std::string shortPath(const std::string& path) {
    size_t cut = path.size();
    for (int steps = 0; steps < 4 && cut != std::string::npos; ++steps)
        cut = cut == 0 ? std::string::npos : path.rfind(" / ", cut - 1);
    return cut == std::string::npos ? path : "... " + path.substr(cut + 3);
}

const rt::TextField* shownText(const Seen& seen) {
    auto* text = dynamic_cast<const rt::TextField*>(seen.object);
    return text && !text->text().empty() ? text : nullptr;
}

// The global bounds of a local rectangle of an object.
rt::Rectangle globalRect(const rt::DisplayObject& object, const rt::Rectangle& local) {
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (auto [x, y] : {std::pair{local.left(), local.top()}, std::pair{local.right(), local.top()},
                        std::pair{local.left(), local.bottom()}, std::pair{local.right(), local.bottom()}}) {
        rt::Point p = object.localToGlobal({x, y});
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

rt::Rectangle inkOf(const rt::TextField& text) {
    return globalRect(text, text.textBounds());
}

// The face a player presses: the button's skin, without the empty boxes of its labels.
rt::Rectangle faceOf(const rt::PackButton& button) {
    return globalRect(button, {0, 0, button.buttonWidth(), button.buttonHeight()});
}

std::string rectText(const rt::Rectangle& r) {
    return fmt::format("({:.1f}, {:.1f}) to ({:.1f}, {:.1f})", r.left(), r.top(), r.right(), r.bottom());
}

double channel(uint32_t value) {
    const double c = double(value & 0xff) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(uint32_t rgb) {
    return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
}

bool isAncestor(const rt::DisplayObject& maybeAncestor, const rt::DisplayObject& object) {
    for (const rt::DisplayObject* up = object.parent(); up; up = up->parent())
        if (up == &maybeAncestor) return true;
    return false;
}

}  // namespace

const char* checkName(Check check) {
    switch (check) {
        case Check::Words: return "words";
        case Check::Stage: return "stage";
        case Check::Contrast: return "contrast";
        case Check::Overlap: return "overlap";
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

std::set<std::string, std::less<>> keyPathsOf(const std::string& xml) {
    std::set<std::string, std::less<>> keys;
    rt::XmlTree tree = rt::XmlTree::parse(xml);
    std::function<void(pugi::xml_node, const std::string&)> visit = [&](pugi::xml_node node,
                                                                        const std::string& path) {
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            const std::string key = path.empty() ? child.name() : path + "." + child.name();
            keys.insert(key);
            visit(child, key);
        }
    };
    visit(tree.root(), "");
    return keys;
}

std::vector<Finding> words(const Picture& picture) {
    std::vector<Finding> out;
    for (const std::string& key : picture.missingKeys)
        out.push_back({Check::Words, key, "the sample language table has no word for this key"});
    for (const Seen& seen : everything(picture))
        if (const rt::TextField* text = shownText(seen))
            if (picture.keys.contains(text->text()) || picture.missingKeys.contains(text->text()))
                out.push_back({Check::Words, shortPath(seen.path), "draws the key \"" + text->text() + "\""});
    return out;
}

std::vector<Finding> onStage(const Picture& picture) {
    std::vector<Finding> out;
    const rt::Rectangle stage{-EDGE_TOLERANCE, -EDGE_TOLERANCE, picture.width + 2 * EDGE_TOLERANCE,
                              picture.height + 2 * EDGE_TOLERANCE};
    for (const Seen& seen : everything(picture)) {
        if (seen.clipped) continue;
        rt::Rectangle box;
        if (const rt::TextField* text = shownText(seen))
            box = inkOf(*text);
        else if (auto* button = dynamic_cast<const rt::PackButton*>(seen.object))
            box = faceOf(*button);
        else
            continue;
        if (box.isEmpty()) continue;
        if (box.left() < stage.left() || box.top() < stage.top() || box.right() > stage.right() ||
            box.bottom() > stage.bottom())
            out.push_back({Check::Stage, shortPath(seen.path),
                           fmt::format("lies at {} on a stage of {} x {}", rectText(box), picture.width,
                                       picture.height)});
    }
    return out;
}

std::vector<Finding> contrast(const Picture& picture) {
    std::vector<Finding> out;
    const rt::PixelData& behind = picture.behindTexts;
    // Views below the top one are covered by it: their texts were checked in their own picture.
    const rt::DisplayObject* top = topView(picture);
    for (const Seen& seen : everything(picture)) {
        const rt::TextField* text = shownText(seen);
        if (seen.view != top) continue;
        // An outlined or glowing text carries its own background.
        if (!text || text->filter()) continue;
        const rt::Rectangle ink = inkOf(*text);
        const int x0 = std::max(0, int(std::floor(ink.left()))), y0 = std::max(0, int(std::floor(ink.top())));
        const int x1 = std::min(behind.width, int(std::ceil(ink.right())));
        const int y1 = std::min(behind.height, int(std::ceil(ink.bottom())));
        std::vector<std::pair<double, uint32_t>> shades;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2) {
                const uint32_t rgb = behind.pixel(x, y) >> 8;
                shades.emplace_back(luminance(rgb), rgb);
            }
        if (shades.empty()) continue;
        // The middle shade behind the text stands for its background.
        std::nth_element(shades.begin(), shades.begin() + long(shades.size() / 2), shades.end());
        const uint32_t background = shades[shades.size() / 2].second;
        const uint32_t colour = text->color() & 0xFFFFFF;
        const double ratio = contrastRatio(colour, background);
        if (ratio < kMinContrast)
            out.push_back({Check::Contrast, shortPath(seen.path),
                           fmt::format("\"{}\" in {:06x} on {:06x}: {:.2f} : 1", text->text(), colour, background,
                                       ratio)});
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
        if (button && button->enabled() && seen.pressable) buttons.push_back({&seen, faceOf(*button)});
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
                out.push_back({Check::Overlap, shortPath(a.seen->path),
                               fmt::format("at {} overlaps {} at {}", rectText(a.box), shortPath(b.seen->path),
                                           rectText(b.box))});
        }
    return out;
}

std::vector<Finding> allChecks(const Picture& picture) {
    std::vector<Finding> out;
    for (auto* check : {&words, &onStage, &contrast, &overlaps}) {
        std::vector<Finding> found = check(picture);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

Frames drawFrames(const std::vector<std::shared_ptr<rt::DisplayObject>>& layers, int width, int height,
                  uint32_t background) {
    auto stage = std::make_shared<rt::Stage>(width, height, background);
    for (const auto& layer : layers) stage->addChild(layer);
    testsupport::OffscreenRender screen(width, height);
    Frames frames;
    frames.full = screen.render(*stage);
    std::vector<rt::DisplayObject*> hidden;
    std::function<void(rt::DisplayObject&)> hide = [&](rt::DisplayObject& object) {
        if (!object.visible()) return;
        if (auto* text = dynamic_cast<rt::TextField*>(&object)) {
            text->setVisible(false);
            hidden.push_back(text);
        }
        if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&object))
            for (const auto& child : container->children()) hide(*child);
    };
    for (const auto& layer : layers) hide(*layer);
    frames.behindTexts = screen.render(*stage);
    for (rt::DisplayObject* text : hidden) text->setVisible(true);
    for (const auto& layer : layers) layer->removeFromParent();
    return frames;
}

}  // namespace gallery
