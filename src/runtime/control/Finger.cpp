#include "runtime/control/Finger.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <typeinfo>

#include <fmt/format.h>

#include "runtime/control/HeldTouches.h"
#include "runtime/controls/ScrollContainer.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace rt {

namespace {

bool shownItself(const DisplayObject& object) {
    return object.visible() && object.alpha() > 0;
}

// Shown with all its ancestors.
bool shown(const DisplayObject& object) {
    for (const DisplayObject* o = &object; o; o = o->parent())
        if (!shownItself(*o)) return false;
    return true;
}

bool isWithin(const DisplayObject* object, const DisplayObject& ancestor) {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

// Visits `object` and its subtree, top-most (drawn last) first; `visit`
// answers whether to go on. A hidden object's subtree is skipped unless
// `hiddenToo`.
bool visitTopMostFirst(const DisplayObject& object, bool hiddenToo,
                       const std::function<bool(const DisplayObject&)>& visit) {
    if (!hiddenToo && !shownItself(object)) return true;
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object))
        for (int i = container->numChildren() - 1; i >= 0; --i)
            if (!visitTopMostFirst(*container->getChildAt(i), hiddenToo, visit)) return false;
    return visit(object);
}

const DisplayObject* topMostNamed(const Stage& stage, const std::string& name, bool hiddenToo) {
    const DisplayObject* found = nullptr;
    visitTopMostFirst(stage, hiddenToo, [&](const DisplayObject& o) {
        if (o.name() != name) return true;
        found = &o;
        return false;
    });
    return found;
}

// Every shown object of that name, top-most first.
std::vector<const DisplayObject*> shownNamed(const Stage& stage, const std::string& name) {
    std::vector<const DisplayObject*> found;
    visitTopMostFirst(stage, false, [&](const DisplayObject& o) {
        if (o.name() == name) found.push_back(&o);
        return true;
    });
    return found;
}

std::string className(const DisplayObject& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

// A view as a driver tells it, by its name; an unnamed one by the nearest named view it is
// part of (the panel it belongs to), and only in none by its kind.
std::string describe(const DisplayObject& object) {
    if (!object.name().empty()) return fmt::format("\"{}\"", object.name());
    for (const DisplayObject* o = object.parent(); o; o = o->parent())
        if (!o->name().empty()) return fmt::format("a part of \"{}\"", o->name());
    return "an unnamed " + className(object);
}

// A covering view without a name of its own (a dialog's backdrop, a layer) is told by the
// top-most named view shown within it, which is what a driver presses to be rid of it.
std::string describeCover(const DisplayObject& cover) {
    if (!cover.name().empty()) return describe(cover);
    const DisplayObject* named = nullptr;
    visitTopMostFirst(cover, false, [&](const DisplayObject& o) {
        if (o.name().empty()) return true;
        named = &o;
        return false;
    });
    if (named) return fmt::format("the view with \"{}\"", named->name());
    return describe(cover);
}

std::vector<const DisplayObject*> chainOf(const DisplayObject& object) {
    std::vector<const DisplayObject*> chain;
    for (const DisplayObject* o = &object; o; o = o->parent()) chain.push_back(o);
    std::reverse(chain.begin(), chain.end());  // from the root down
    return chain;
}

// A point outside an ancestor's clip, or outside the window of a scroll
// container the object scrolls in, is not drawn there: a touch at it goes to
// whatever lies beneath, never to the object.
const DisplayObject* clippingAncestor(const DisplayObject& object, const Point& point) {
    for (const DisplayObject* o = object.parent(); o; o = o->parent()) {
        std::optional<Rectangle> window;
        if (const auto* scroller = dynamic_cast<const ScrollContainer*>(o))
            window = Rectangle{0, 0, scroller->actualWidth(), scroller->actualHeight()};
        else if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(o))
            window = container->clipRect();
        if (window && !window->contains(o->globalToLocal(point))) return o;
    }
    return nullptr;
}

// The reason a view on the way up from the hit gives for doing nothing with touches now, with that
// view; empty when none holds them.
std::string heldAt(const DisplayObject* hit) {
    for (const DisplayObject* o = hit; o; o = o->parent())
        if (const auto* holder = dynamic_cast<const HeldTouches*>(o))
            if (std::string why = holder->touchesHeld(); !why.empty())
                return "held by " + describe(*o) + ": " + why;
    return {};
}

}  // namespace

std::vector<std::string> Finger::shownTexts(const DisplayObject* root) const {
    std::vector<std::string> texts;
    const Rectangle stage{0, 0, _stage.stageWidth(), _stage.stageHeight()};
    visitTopMostFirst(root ? *root : _stage, false, [&](const DisplayObject& o) {
        const auto* field = dynamic_cast<const TextField*>(&o);
        if (field && !field->text().empty() && shown(o) && o.getBounds(nullptr).intersects(stage))
            texts.push_back(field->text());
        return true;
    });
    std::reverse(texts.begin(), texts.end());
    return texts;
}

std::optional<Finger::Target> Finger::locate(const std::string& name) const {
    if (name.empty()) return std::nullopt;
    // Rows of a list name their cells alike: a finger takes the one it reaches.
    const std::vector<const DisplayObject*> shown = shownNamed(_stage, name);
    for (const DisplayObject* object : shown)
        if (Target target = targetOf(*object); target.reachable()) return target;
    if (!shown.empty()) return targetOf(*shown.front());
    const DisplayObject* hidden = topMostNamed(_stage, name, true);
    if (!hidden) return std::nullopt;
    return targetOf(*hidden);
}

Finger::Target Finger::targetOf(const DisplayObject& object) const {
    Target target;
    target.object = &object;
    target.bounds = object.getBounds(nullptr);
    target.centre = {target.bounds.x + target.bounds.width / 2, target.bounds.y + target.bounds.height / 2};
    target.hidden = !shown(object);
    if (target.hidden)
        target.refusal = "hidden";
    else if (std::string off = refusalAt(target.centre); !off.empty())
        target.refusal = off;
    else if (const DisplayObject* clip = clippingAncestor(object, target.centre))
        target.refusal = "clipped by " + describe(*clip);
    else if (std::string held = heldAt(_stage.hitTest(target.centre)); !held.empty())
        target.refusal = held;
    else
        target.refusal = whyNotReached(object, target.centre);
    return target;
}

std::string Finger::refusalAt(const Point& point) const {
    if (point.x >= 0 && point.x <= _stage.stageWidth() && point.y >= 0 && point.y <= _stage.stageHeight())
        return {};
    return fmt::format("off the stage ({} {} lies outside {} x {})", point.x, point.y, _stage.stageWidth(),
                       _stage.stageHeight());
}

// The touch a finger makes at the centre goes to what the stage's hit test
// finds there. It is refused only when that lies in a view drawn over the
// object: an object that takes no touches itself (a building on the map)
// passes the touch to what lies under it, as it does for a player.
std::string Finger::whyNotReached(const DisplayObject& object, const Point& centre) const {
    const DisplayObject* hit = _stage.hitTest(centre);
    if (!hit || isWithin(hit, object) || isWithin(&object, *hit)) return {};
    const auto hitChain = chainOf(*hit);
    const auto objectChain = chainOf(object);
    if (hitChain.front() != objectChain.front()) return "covered by " + describeCover(*hit);
    size_t common = 0;
    while (hitChain[common + 1] == objectChain[common + 1]) ++common;
    // Below their common ancestor, the later child is drawn over the earlier.
    const DisplayObject* cover = hitChain[common + 1];
    const auto* parent = cover->parent();
    const int coverIndex = parent->getChildIndex(cover);
    const int objectIndex = parent->getChildIndex(objectChain[common + 1]);
    if (coverIndex >= 0 && objectIndex >= 0 && coverIndex < objectIndex) return {};
    // The covering view by the first name on the way down to the hit: layers are seldom named.
    for (size_t i = common + 1; i < hitChain.size(); ++i)
        if (!hitChain[i]->name().empty()) return "covered by " + describe(*hitChain[i]);
    return "covered by " + describeCover(*cover);
}

std::vector<std::string> Finger::reachableNames() const {
    // Only the top-most object of a name counts: it is the one a press takes.
    std::vector<std::string> seen, names;
    visitTopMostFirst(_stage, false, [&](const DisplayObject& o) {
        if (o.name().empty() || std::find(seen.begin(), seen.end(), o.name()) != seen.end()) return true;
        seen.push_back(o.name());
        if (targetOf(o).reachable()) names.push_back(o.name());
        return true;
    });
    return names;
}

}  // namespace rt
