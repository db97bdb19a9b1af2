#include "GalleryScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/display/JTextField.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/controls/ScrollContainer.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace gallery {

// The common part of two rectangles (empty when they do not meet); no second one: the first.
rt::Rectangle intersection(const rt::Rectangle& a, const std::optional<rt::Rectangle>& b) {
    if (!b) return a;
    const double left = std::max(a.left(), b->left()), top = std::max(a.top(), b->top());
    const double right = std::min(a.right(), b->right()), bottom = std::min(a.bottom(), b->bottom());
    return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

namespace {

// Every object that shows, bottom first.
void walk(const rt::DisplayObject& object, const rt::DisplayObject* view, const rt::DisplayObject& layer,
          bool clipped, bool pressable, bool disabled, std::optional<rt::Rectangle> visible,
          std::optional<rt::Rectangle> reachable, std::vector<Seen>& out) {
    if (!object.hasVisibleArea()) return;
    pressable = pressable && object.touchable();
    out.push_back({&object, view, &layer, clipped, pressable, disabled, visible, reachable});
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
        walk(*child, view ? view : child.get(), layer, clips, pressable, disabled, visible, reachable, out);
}

}  // namespace

// The path of an object in the display tree from its layer down, named only for a finding: naming
// every object of every picture would cost more than the checks.
std::string pathOf(const Seen& seen) {
    std::string path = describe(*seen.object);
    for (const rt::DisplayObject* up = seen.object; up != seen.layer && up->parent();) {
        up = up->parent();
        path = describe(*up) + " / " + path;
    }
    return path;
}

std::vector<Seen> everything(const Picture& picture) {
    std::vector<Seen> out;
    for (const auto& layer : picture.layers)
        if (layer) walk(*layer, nullptr, *layer, false, true, false, std::nullopt, std::nullopt, out);
    return out;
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

// The nearest button an object lies in, if any.
const rt::PackButton* buttonOf(const rt::DisplayObject& object) {
    for (const rt::DisplayObject* up = object.parent(); up; up = up->parent())
        if (auto* button = dynamic_cast<const rt::PackButton*>(up)) return button;
    return nullptr;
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

bool rendersMarkup(const rt::TextField& text) {
    auto* field = dynamic_cast<const engine::JTextField*>(&text);
    return field && field->rendersHtml();
}

rt::TextDocument documentOf(const rt::TextField& text) {
    const rt::TextStyle base{text.fontSize(), text.color() & 0xFFFFFF, text.bold(), -1};
    return rendersMarkup(text) ? rt::TextMarkup::parse(text.text(), base)
                               : rt::TextMarkup::plain(text.text(), base);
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

namespace {

double channel(uint32_t value) {
    const double c = double(value & 0xff) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double luminance(uint32_t rgb) {
    return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
}

// Whether two colours differ by at most `tolerance` in every channel.
bool nearColour(uint32_t a, uint32_t b, int tolerance) {
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > tolerance) return false;
    return true;
}

bool isAncestor(const rt::DisplayObject& maybeAncestor, const rt::DisplayObject& object) {
    for (const rt::DisplayObject* up = object.parent(); up; up = up->parent())
        if (up == &maybeAncestor) return true;
    return false;
}

PixelBox pixelsOf(const rt::Rectangle& box, const rt::PixelData& frame) {
    return {std::max(0, int(std::floor(box.left()))), std::max(0, int(std::floor(box.top()))),
            std::min(frame.width, int(std::ceil(box.right()))),
            std::min(frame.height, int(std::ceil(box.bottom())))};
}
// The same, only the pixels wholly inside the box.
PixelBox innerPixelsOf(const rt::Rectangle& box, const rt::PixelData& frame) {
    return {std::max(0, int(std::ceil(box.left()))), std::max(0, int(std::ceil(box.top()))),
            std::min(frame.width, int(std::floor(box.right()))),
            std::min(frame.height, int(std::floor(box.bottom())))};
}

uint32_t rgbAt(const rt::PixelData& frame, int x, int y) {
    return frame.pixel(x, y) >> 8;
}

PixelBox middlePixelsOf(const rt::Rectangle& box, double rim, const rt::PixelData& frame) {
    const double insetX = box.width * rim, insetY = box.height * rim;
    return innerPixelsOf(
        {box.left() + insetX, box.top() + insetY, box.width - 2 * insetX, box.height - 2 * insetY}, frame);
}

double shareNear(const rt::PixelData& frame, const PixelBox& px, uint32_t colour, int tolerance) {
    if (px.empty()) return 0;
    long near = 0;
    for (int y = px.y0; y < px.y1; ++y)
        for (int x = px.x0; x < px.x1; ++x) near += nearColour(rgbAt(frame, x, y), colour, tolerance) ? 1 : 0;
    return double(near) / (double(px.x1 - px.x0) * double(px.y1 - px.y0));
}

bool meets(const rt::Rectangle& a, const rt::Rectangle& b) {
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

// The views in the order they are drawn (the children of the layers), each with its global bounds.
ViewsDrawn viewsDrawn(const Picture& picture) {
    ViewsDrawn views;
    for (const auto& layer : picture.layers)
        if (auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(layer.get()))
            for (const auto& child : container->children())
                if (child->hasVisibleArea()) views.emplace_back(child.get(), child->getBounds(nullptr));
    return views;
}

// Whether a view drawn after `view` reaches over `box`: what lies there is covered, or dimmed by it.
bool coveredLater(const ViewsDrawn& views, const rt::DisplayObject* view, const rt::Rectangle& box) {
    auto it = std::find_if(views.begin(), views.end(), [&](const auto& v) { return v.first == view; });
    if (it == views.end()) return false;
    return std::any_of(it + 1, views.end(), [&](const auto& later) { return meets(later.second, box); });
}

}  // namespace gallery
