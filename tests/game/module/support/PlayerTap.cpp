/*
 * Delivers a press by dispatching the control's TRIGGERED event, but only after working out that a
 * touch at its place would reach it. tap first scrolls the control into view and then asks
 * whyAPlayerCannotPress, whose empty answer lets the event go out. That check passes from the
 * control's own state through its ancestors to hit testing, which Finger does for a control on a
 * Stage and refusalOnLayers does for one on loose layers. The layers are gathered anew from the
 * panel, pop-over and dialog managers, so each answer holds only for the screen at that moment.
 */
#include "game/module/support/PlayerTap.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "engine/configs/StageConstants.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/manager/PanelManager.h"
#include "game/customUI/suspend/Suspend.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/control/Finger.h"
#include "runtime/controls/ScrollContainer.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"

namespace featuretest {

namespace {

std::string className(const rt::DisplayObject& object) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer must release it with
    // std::free and not with delete. If demangling does not succeed, the raw type name is
    // returned.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? readable.get() : typeid(object).name();
}

// By its name; an unnamed object by its kind and the nearest named view it is part of.
std::string describe(const rt::DisplayObject& object) {
    if (!object.name().empty()) return fmt::format("\"{}\"", object.name());
    for (const rt::DisplayObject* o = object.parent(); o; o = o->parent())
        if (!o->name().empty()) return fmt::format("a {} in \"{}\"", className(object), o->name());
    return "a " + className(object);
}

// The walk starts at the object itself, so an object counts as within itself; refusalOnLayers
// needs this for a touch that hits the control directly. A null object is within nothing.
bool isWithin(const rt::DisplayObject* object, const rt::DisplayObject& ancestor) {
    for (const rt::DisplayObject* o = object; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

// The first of the control and its ancestors that fails `keep`, or null.
template <typename Keep>
const rt::DisplayObject* firstFailing(const rt::DisplayObject& control, Keep keep) {
    // Goes from the control outwards, so the refusal names the nearest culprit: the control itself
    // if it fails, otherwise its closest failing ancestor.
    for (const rt::DisplayObject* o = &control; o; o = o->parent())
        if (!keep(*o)) return o;
    return nullptr;
}

// The client's layers that tests keep off a stage, bottom up: the panel
// layer, then the layers of the open pop-overs and dialogs.
std::vector<rt::DisplayObject*> screenLayers() {
    std::vector<rt::DisplayObject*> layers;
    auto add = [&layers](rt::DisplayObject* layer) {
        // Several dialogs can share a parent, and three alerts on one layer must yield one entry.
        // An object without a parent adds nothing.
        if (layer && std::find(layers.begin(), layers.end(), layer) == layers.end()) layers.push_back(layer);
    };
    // The order of these calls is the stacking order that refusalOnLayers relies on: whatever
    // comes later in the list is taken to lie above.
    add(engine::PanelManager::instance().parent().get());
    for (const auto& suspend : game::Suspend::openSuspends()) add(suspend->parent());
    for (const auto& alert : engine::JAlert::openAlerts()) add(alert->parent());
    return layers;
}

// For a control whose root is one of `layers`: the touch at its centre must
// lie on the stage, reach no layer above its own, and hit the control there.
std::string refusalOnLayers(const rt::DisplayObject& control, rt::DisplayObject& root,
                            const std::vector<rt::DisplayObject*>& layers) {
    // The centre is measured in the root's coordinates and then handed unchanged to the other
    // layers and compared with the stage size. This holds only while all layers stand at the
    // stage's origin and at its scale.
    const rt::Rectangle bounds = control.getBounds(&root);
    const rt::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    const double width = engine::StageConstants::stageWidth, height = engine::StageConstants::stageHeight;
    // With no stage size set the test is skipped. A centre exactly on the edge still counts as on
    // the stage.
    if (width > 0 && height > 0 && (centre.x < 0 || centre.x > width || centre.y < 0 || centre.y > height))
        return fmt::format("off the stage ({} {} lies outside {} x {})", centre.x, centre.y, width, height);
    // The caller has already made sure that the root is in the list; without that, own + 1 would
    // step past the end.
    auto own = std::find(layers.begin(), layers.end(), &root);
    for (auto above = own + 1; above != layers.end(); ++above)
        if (const rt::DisplayObject* cover = (*above)->hitTest(centre))
            return "covered by " + describe(*cover) + " on a layer above";
    const rt::DisplayObject* hit = root.hitTest(centre);
    if (!hit) return "no touch reaches its centre (clipped by a list's window or a parent's clip)";
    // Two hits count as the control's own: a part inside it, such as a button's label, and an
    // ancestor that takes the touch for its contents.
    if (isWithin(hit, control) || isWithin(&control, *hit)) return {};
    // Below their common ancestor the later child is drawn over the earlier: a hit on an earlier one
    // means the touch passed the control by.
    const rt::DisplayObject* below = hit;
    // Both sides climb until they are children of the same ancestor. Say a list holds a background
    // and then a row with the button, and the touch hits the background: `below` stays the
    // background and `mine` climbs from the button to the row. The background has index 0 and the
    // row index 1, so the touch went past the button to something beneath it. With the two
    // children swapped, the background would be the cover.
    const rt::DisplayObject* mine = &control;
    for (const rt::DisplayObject* o = hit; o; o = o->parent())
        if (isWithin(&control, *o))
            break;
        else
            below = o;
    while (mine->parent() && mine->parent() != below->parent()) mine = mine->parent();
    if (const auto* parent = below->parent();
        parent && mine->parent() == parent && parent->getChildIndex(below) < parent->getChildIndex(mine))
        return "no touch reaches its centre (clipped by a list's window or a parent's clip, or it takes "
               "none there): it goes to " +
               describe(*hit) + " beneath";
    return "covered by " + describe(*hit) + " (in " + describe(*below) + ")";
}

}  // namespace

std::string whyAPlayerCannotPress(const rt::DisplayObject& control) {
    // The control's own state is examined before any geometry, so a locked or disabled button is
    // reported as such even when it is also covered. A control of neither button class skips the
    // lock and enabled checks.
    if (control.isDisposed()) return "disposed";
    if (const auto* button = dynamic_cast<const engine::JButton*>(&control); button && button->cooling())
        return fmt::format("locked by the request lock on \"{}\"", button->cdFlag());
    if (const auto* button = dynamic_cast<const rt::PackButton*>(&control); button && !button->enabled())
        return "disabled";
    if (const auto* hidden =
            firstFailing(control, [](const rt::DisplayObject& o) { return o.visible() && o.alpha() > 0; }))
        return "hidden (" + describe(*hidden) + " is not shown)";
    if (const auto* untouchable =
            firstFailing(control, [](const rt::DisplayObject& o) { return o.touchable(); }))
        return "untouchable (" + describe(*untouchable) + " takes no touches)";
    // On a real stage Finger gives the verdict; the layer list below serves only controls that
    // have no stage.
    if (rt::Stage* stage = control.stage()) return rt::Finger(*stage).targetOf(control).refusal;
    rt::DisplayObject* root = control.root();
    const std::vector<rt::DisplayObject*> layers = screenLayers();
    if (std::find(layers.begin(), layers.end(), root) == layers.end())
        return "off the stage (in no layer that the screen shows: its root is " + describe(*root) + ")";
    return refusalOnLayers(control, *root, layers);
}

void scrollIntoView(const rt::DisplayObjectPtr& control) {
    if (!control) return;
    // The innermost view moves first, because that shifts the control within the outer ones, which
    // must be measured afterwards.
    for (rt::DisplayObject* o = control->parent(); o; o = o->parent()) {
        auto* scroller = dynamic_cast<rt::ScrollContainer*>(o);
        if (!scroller) continue;
        scroller->invalidate();  // its limits as its content stands now
        scroller->validate();
        // Bounds are relative to the scroller, so 0 is the top of its window. Only the centre
        // counts: a control that is partly cut off but has its centre inside is not moved.
        const rt::Rectangle bounds = control->getBounds(scroller);
        const double centre = bounds.y + bounds.height / 2;
        if (centre >= 0 && centre <= scroller->actualHeight()) continue;
        // With position 100, a window 200 high and the centre at 350, the wanted position is 100 +
        // 350 - 100 = 350; if the view ends at 300, the clamp stops it there. Only vertical
        // scrolling is done.
        const double wanted = scroller->verticalScrollPosition() + centre - scroller->actualHeight() / 2;
        scroller->setVerticalScrollPosition(
            std::clamp(wanted, scroller->minVerticalScrollPosition(), scroller->maxVerticalScrollPosition()));
        // Lays the content out at the new position before the next outer view measures the
        // control.
        scroller->validate();
    }
}

void tap(const rt::DisplayObjectPtr& control) {
    if (!control) {
        ADD_FAILURE() << "tap: no control to press";
        return;
    }
    scrollIntoView(control);
    // The failure is recorded without ending the test, so the steps after a refused tap still run.
    // The scrolling above stays in effect even if the press is refused.
    if (const std::string why = whyAPlayerCannotPress(*control); !why.empty()) {
        ADD_FAILURE() << "tap: a player cannot press " << describe(*control) << ": " << why;
        return;
    }
    control->dispatchEventWith(rt::PackButton::TRIGGERED, true);
}

// Makes none of the checks of tap and does not scroll, so a disabled or covered control receives
// the event too; only a null control is reported.
void triggerWithoutAFinger(const rt::DisplayObjectPtr& control) {
    if (!control) {
        ADD_FAILURE() << "no control to trigger";
        return;
    }
    control->dispatchEventWith(rt::PackButton::TRIGGERED, true);
}

}  // namespace featuretest
