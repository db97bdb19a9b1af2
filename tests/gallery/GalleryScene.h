// What a picture of the gallery shows, as its checks walk it: every object drawn, bottom first, with
// the view and layer it belongs to and the part of the stage its clipping containers show; and the
// geometry and pixel reading the checks share.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GalleryChecks.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/text/TextMarkup.h"

namespace rt {
class DisplayObject;
class PackButton;
class TextField;
}  // namespace rt

namespace gallery {

struct Seen {
    const rt::DisplayObject* object;
    const rt::DisplayObject* view;         // the panel or dialog it belongs to: a child of a layer
    const rt::DisplayObject* layer;        // the layer it lies in
    bool clipped;                          // inside a scrolling or clipping container
    bool pressable;                        // it and its ancestors take touches
    bool disabled;                         // inside a disabled button
    std::optional<rt::Rectangle> visible;  // the part of the stage its clipping containers show
    // The part of the stage a finger reaches it in: its clipping and scrolling containers' views.
    std::optional<rt::Rectangle> reachable;
};

// Every object that shows, bottom first.
std::vector<Seen> everything(const Picture& picture);
// The path of an object in the display tree from its layer down, and its last few steps.
std::string pathOf(const Seen& seen);
std::string shortPath(const std::string& path);

// The common part of two rectangles (empty when they do not meet); no second one: the first.
rt::Rectangle intersection(const rt::Rectangle& a, const std::optional<rt::Rectangle>& b);
bool meets(const rt::Rectangle& a, const rt::Rectangle& b);
// The global bounds of a local rectangle of an object.
rt::Rectangle globalRect(const rt::DisplayObject& object, const rt::Rectangle& local);
std::string rectText(const rt::Rectangle& r);

// A text field that shows a character, or null.
const rt::TextField* shownText(const Seen& seen);
// Whether a field draws its text as markup, and its words as it shows them (its markup read when it does).
bool rendersMarkup(const rt::TextField& text);
rt::TextDocument documentOf(const rt::TextField& text);
// The global box of a text's laid-out lines.
rt::Rectangle inkOf(const rt::TextField& text);
// The nearest button an object lies in, if any, and the face a player presses.
const rt::PackButton* buttonOf(const rt::DisplayObject& object);
rt::Rectangle faceOf(const rt::PackButton& button);
bool isAncestor(const rt::DisplayObject& maybeAncestor, const rt::DisplayObject& object);

// The views in the order they are drawn (the children of the layers), each with its global bounds.
using ViewsDrawn = std::vector<std::pair<const rt::DisplayObject*, rt::Rectangle>>;
ViewsDrawn viewsDrawn(const Picture& picture);
// Whether a view drawn after `view` reaches over `box`: what lies there is covered, or dimmed by it.
bool coveredLater(const ViewsDrawn& views, const rt::DisplayObject* view, const rt::Rectangle& box);

// The pixels of a box of the picture, kept within the picture; or only those wholly inside the box.
struct PixelBox {
    int x0, y0, x1, y1;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};
PixelBox pixelsOf(const rt::Rectangle& box, const rt::PixelData& frame);
PixelBox innerPixelsOf(const rt::Rectangle& box, const rt::PixelData& frame);
uint32_t rgbAt(const rt::PixelData& frame, int x, int y);
// The pixels wholly inside the middle of a box: the box less `rim` of its width and height on each side.
PixelBox middlePixelsOf(const rt::Rectangle& box, double rim, const rt::PixelData& frame);
// The share of a box's pixels within `tolerance` (per channel) of `colour`.
double shareNear(const rt::PixelData& frame, const PixelBox& px, uint32_t colour, int tolerance);
double luminance(uint32_t rgb);
// The picture drawn again with one text blank: where it differs from the frame, that text is inked.
rt::PixelData drawnWithout(const Picture& picture, const rt::TextField& text);
// Whether two colours differ by at most `tolerance` in every channel.
bool nearColour(uint32_t a, uint32_t b, int tolerance);

}  // namespace gallery
