/*
 * Reads a display subtree in two ways: as a set of labelled texts that say what is on show, and as
 * a list of points where a tap could land. Both walks go from parent to child and stop at an
 * object that is hidden or fully transparent, so nothing below it counts. Sets taken at different
 * moments can then be compared to find what an earlier value left behind. The tree is only read,
 * and no state is kept between calls.
 */
#include "RowParts.h"

#include <algorithm>
#include <cstdio>

#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/JUnit.h"
#include "game/customUI/numbClip/NumbClip.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"
#include "runtime/text/TextField.h"

namespace rowcontract {

namespace {

bool shows(const rt::DisplayObject& object) {
    return object.visible() && object.alpha() > 0;
}

// Gives a texture a text to be compared by. It identifies the object only within one run and while
// that object is alive.
std::string address(const void* object) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", object);
    return text;
}

// The word before each part keeps equal contents of different kinds apart: "text 5" and "digits 5"
// are two entries. As the parts form a set, the same text shown twice counts once.
void collect(const rt::DisplayObject& object, std::set<std::string>& parts) {
    if (!shows(object)) return;
    if (!object.name().empty()) parts.insert("name " + object.name());
    if (const auto* text = dynamic_cast<const rt::TextField*>(&object)) {
        if (!text->text().empty()) parts.insert("text " + text->text());
        if (const auto* marked = dynamic_cast<const engine::JTextField*>(&object);
            marked && !marked->htmlText().empty())
            parts.insert("html " + marked->htmlText());
        return;  // its glyphs are its own
    }
    if (const auto* picture = dynamic_cast<const engine::JImage*>(&object);
        picture && !picture->url().empty())
        parts.insert("url " + picture->url());
    if (const auto* image = dynamic_cast<const rt::Image*>(&object); image && image->texture())
        parts.insert("picture " + address(image->texture().get()));  // pack pictures share their texture
    if (const auto* digits = dynamic_cast<const game::NumbClip*>(&object)) {
        // Its digits are pictures that other numbers share.
        if (!digits->numb().empty()) parts.insert("digits " + digits->numb());
        return;
    }
    if (const auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&object))
        for (int i = 0, n = container->numChildren(); i < n; ++i)
            if (auto child = container->getChildAt(i)) collect(*child, parts);
}

void places(const rt::DisplayObject& object, const rt::DisplayObject& space, std::vector<rt::Point>& out) {
    if (!shows(object)) return;
    // A pack button counts whether or not it can be touched, a cell only if it can. The walk goes
    // on below either, so a button inside a cell adds a point of its own.
    if (dynamic_cast<const rt::PackButton*>(&object) ||
        (dynamic_cast<const engine::JUnit*>(&object) && object.touchable())) {
        const rt::Rectangle box = object.getBounds(&space);
        out.push_back({box.x + box.width / 2, box.y + box.height / 2});
    }
    if (const auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&object))
        for (int i = 0, n = container->numChildren(); i < n; ++i)
            if (auto child = container->getChildAt(i)) places(*child, space, out);
}

}  // namespace

std::set<std::string> shownParts(const rt::DisplayObject& root) {
    std::set<std::string> parts;
    collect(root, parts);
    return parts;
}

std::vector<std::string> leftOver(const std::set<std::string>& fresh, const std::set<std::string>& earlier,
                                  const std::set<std::string>& later) {
    // A part that the fresh row shows too is no leftover. With earlier {a, b}, fresh {b} and later
    // {a, b}, the result is a alone.
    std::vector<std::string> out;
    for (const std::string& part : earlier)
        if (!fresh.contains(part) && later.contains(part)) out.push_back(part);
    return out;
}

std::vector<rt::Point> tapPlaces(const rt::DisplayObject& root, const rt::DisplayObject& space) {
    std::vector<rt::Point> out;
    places(root, space, out);
    // The root's own middle always comes last, and is there a second time if the root is itself a
    // button or a touchable cell. A hidden root gives no points.
    if (shows(root)) {
        const rt::Rectangle box = root.getBounds(&space);
        out.push_back({box.x + box.width / 2, box.y + box.height / 2});
    }
    return out;
}

}  // namespace rowcontract
