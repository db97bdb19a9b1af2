#include "GalleryChecks.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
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
    bool clipped;                          // inside a scrolling or clipping container
    bool pressable;                        // it and its ancestors take touches
    bool disabled;                         // inside a disabled button
    std::optional<rt::Rectangle> visible;  // the part of the stage its clipping containers show
    // The part of the stage a finger reaches it in: its clipping and scrolling containers' views.
    std::optional<rt::Rectangle> reachable;
};

rt::Rectangle globalRect(const rt::DisplayObject& object, const rt::Rectangle& local);

// The common part of two rectangles (empty when they do not meet); no second one: the first.
rt::Rectangle intersection(const rt::Rectangle& a, const std::optional<rt::Rectangle>& b) {
    if (!b) return a;
    const double left = std::max(a.left(), b->left()), top = std::max(a.top(), b->top());
    const double right = std::min(a.right(), b->right()), bottom = std::min(a.bottom(), b->bottom());
    return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

// Every object that shows, with its path, bottom first.
void walk(const rt::DisplayObject& object, const rt::DisplayObject* view, const std::string& parentPath,
          bool clipped, bool pressable, bool disabled, std::optional<rt::Rectangle> visible,
          std::optional<rt::Rectangle> reachable, std::vector<Seen>& out) {
    if (!object.hasVisibleArea()) return;
    const std::string path = parentPath.empty() ? describe(object) : parentPath + " / " + describe(object);
    pressable = pressable && object.touchable();
    out.push_back({&object, view, path, clipped, pressable, disabled, visible, reachable});
    if (auto* button = dynamic_cast<const rt::PackButton*>(&object))
        disabled = disabled || !button->enabled();
    auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&object);
    if (!container) return;
    const bool clips = clipped || container->clipRect().has_value() ||
                       dynamic_cast<const rt::ScrollContainer*>(&object) != nullptr;
    if (const auto& clip = container->clipRect()) visible = intersection(globalRect(object, *clip), visible);
    reachable = visible ? intersection(*visible, reachable) : reachable;
    // A scroll container takes no touch outside its view: what lies scrolled past it is out of reach.
    if (auto* scroller = dynamic_cast<const rt::ScrollContainer*>(&object))
        reachable = intersection(
            globalRect(object, {0, 0, scroller->actualWidth(), scroller->actualHeight()}), reachable);
    for (const auto& child : container->children())
        walk(*child, view ? view : child.get(), path, clips, pressable, disabled, visible, reachable, out);
}

std::vector<Seen> everything(const Picture& picture) {
    std::vector<Seen> out;
    for (const auto& layer : picture.layers)
        if (layer) walk(*layer, nullptr, "", false, true, false, std::nullopt, std::nullopt, out);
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
    return text && text->text().find_first_not_of(" \n") != std::string::npos ? text : nullptr;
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

// Whether two colours differ by at most `tolerance` in every channel.
bool nearColour(uint32_t a, uint32_t b, int tolerance) {
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > tolerance) return false;
    return true;
}

// The colours a text is drawn in: its own, and each of its markup's font colours.
std::vector<uint32_t> coloursOf(const rt::TextField& text) {
    std::vector<uint32_t> colours{text.color() & 0xFFFFFF};
    static const std::regex fontColour("color=['\"]#([0-9a-fA-F]{6})['\"]");
    const std::string& words = text.text();
    for (auto it = std::sregex_iterator(words.begin(), words.end(), fontColour); it != std::sregex_iterator();
         ++it)
        colours.push_back(uint32_t(std::stoul((*it)[1].str(), nullptr, 16)));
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

bool isAncestor(const rt::DisplayObject& maybeAncestor, const rt::DisplayObject& object) {
    for (const rt::DisplayObject* up = object.parent(); up; up = up->parent())
        if (up == &maybeAncestor) return true;
    return false;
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
    const rt::PixelData& full = picture.frame;
    const rt::PixelData& behind = picture.behindTexts;
    // Views below the top one are covered by it: their texts were checked in their own picture.
    const rt::DisplayObject* top = topView(picture);
    for (const Seen& seen : everything(picture)) {
        const rt::TextField* text = shownText(seen);
        // A disabled button's label may be faint, as its button is.
        if (!text || seen.view != top || seen.disabled) continue;
        // Only the part its scrolling or clipping containers show.
        const rt::Rectangle ink = inkOf(*text), shown = intersection(ink, seen.visible);
        if (shown.isEmpty()) continue;
        const int x0 = std::max(0, int(std::floor(shown.left()))),
                  y0 = std::max(0, int(std::floor(shown.top())));
        const int x1 = std::min(full.width, int(std::ceil(shown.right())));
        const int y1 = std::min(full.height, int(std::ceil(shown.bottom())));
        // The glyphs are where the text changes the picture; the pixels behind them are its background.
        std::vector<std::pair<double, uint32_t>> under;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint32_t back = behind.pixel(x, y) >> 8;
                if (!nearColour(full.pixel(x, y) >> 8, back, 0)) under.emplace_back(luminance(back), back);
            }
        // Nothing drawn: covered by something above it.
        if (under.empty()) continue;
        std::nth_element(under.begin(), under.begin() + long(under.size() / 2), under.end());
        const uint32_t background = under[under.size() / 2].second;
        // Every colour of the text: its own and those its markup gives parts of it.
        for (uint32_t colour : coloursOf(*text)) {
            const double ratio = contrastRatio(colour, background);
            if (ratio < kMinContrast)
                out.push_back({Check::Contrast, shortPath(seen.path),
                               fmt::format("\"{}\" at {} in {:06x} on {:06x}: {:.2f} : 1", text->text(),
                                           rectText(ink), colour, background, ratio)});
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
                out.push_back({Check::Overlap, shortPath(a.seen->path),
                               fmt::format("at {} overlaps {} at {}", rectText(a.box),
                                           shortPath(b.seen->path), rectText(b.box))});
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
    // Each text as blanks of its lines: its box and what it holds stay as they are.
    std::vector<std::pair<rt::TextField*, std::string>> blanked;
    std::function<void(rt::DisplayObject&)> blank = [&](rt::DisplayObject& object) {
        if (auto* text = dynamic_cast<rt::TextField*>(&object); text && !text->text().empty()) {
            blanked.emplace_back(text, text->text());
            text->setText(blanks(text->text()));
        }
        if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&object))
            for (const auto& child : container->children()) blank(*child);
    };
    for (const auto& layer : layers) blank(*layer);
    frames.behindTexts = screen.render(*stage);
    for (auto& [text, words] : blanked) text->setText(words);
    for (const auto& layer : layers) layer->removeFromParent();
    return frames;
}

}  // namespace gallery
