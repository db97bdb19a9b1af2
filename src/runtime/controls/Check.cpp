/*
 * A two-state box that flips its selection on a completed tap and shows a skin and an icon to
 * match. Setters store state and invalidate; draw then attaches the chosen parts to one layer and
 * sizes them. A tap may be overruled by the toggle group, which is told to forget the box when it
 * is disposed or destroyed.
 */
#include "runtime/controls/Check.h"

#include <algorithm>

#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/ToggleGroup.h"

namespace rt {

Check::Check() {
    addChild(_skinLayer);
    _touchListener =
        addEventListener(TouchEvent::TOUCH, [this](Event& e) { onTouch(static_cast<TouchEvent&>(e)); });
}

Check::~Check() {
    if (_group) _group->forget(this);
}

void Check::setIsSelected(bool value) {
    if (value == _isSelected) return;
    // State is stored before the event, so listeners to CHANGE read the new value; setting an
    // equal value dispatches nothing.
    _isSelected = value;
    invalidate();
    dispatchSafely(ControlEvents::CHANGE);
}

void Check::replace(DisplayObjectPtr& slot, DisplayObjectPtr value) {
    if (slot == value) return;
    // The old part is only detached, not disposed; the new one is attached by the next draw.
    if (slot) slot->removeFromParent();
    slot = std::move(value);
    invalidate();
}

void Check::setDefaultSkin(DisplayObjectPtr skin) {
    replace(_defaultSkin, std::move(skin));
}

void Check::setSelectedSkin(DisplayObjectPtr skin) {
    replace(_selectedSkin, std::move(skin));
}

void Check::setDefaultIcon(DisplayObjectPtr icon) {
    replace(_defaultIcon, std::move(icon));
}

void Check::setSelectedIcon(DisplayObjectPtr icon) {
    replace(_selectedIcon, std::move(icon));
}

void Check::draw() {
    DisplayObjectPtr skin = _isSelected && _selectedSkin ? _selectedSkin : _defaultSkin;
    DisplayObjectPtr icon = _isSelected && _selectedIcon ? _selectedIcon : _defaultIcon;
    // Compared with both choices, so a part that is still in use stays attached.
    for (const DisplayObjectPtr& part : {_defaultSkin, _selectedSkin, _defaultIcon, _selectedIcon})
        if (part && part != skin && part != icon) part->removeFromParent();
    // The skin goes to the bottom so that the icon is drawn over it.
    if (skin) _skinLayer->addChildAt(skin, 0);
    if (icon) _skinLayer->addChild(icon);

    double width = explicitWidth(), height = explicitHeight();
    // A skin 40 wide with an icon 20 wide gives 40, and the icon is centred at x 10.
    if (width <= 0) width = std::max(skin ? skin->width() : 0.0, icon ? icon->width() : 0.0);
    if (height <= 0) height = std::max(skin ? skin->height() : 0.0, icon ? icon->height() : 0.0);
    if (skin) {
        skin->setX(0);
        skin->setY(0);
        skin->setWidth(width);
        skin->setHeight(height);
    }
    if (icon) {
        icon->setX((width - icon->width()) / 2);
        icon->setY((height - icon->height()) / 2);
    }
    setActualSize(width, height);
}

DisplayObject* Check::hitTest(const Point& localPoint) {
    if (!visible() || !touchable()) return nullptr;
    // The actual size used below is current only after validation.
    if (isInvalid()) validate();
    // Answers the box itself rather than the skin or icon hit; the rectangle also catches gaps
    // between them.
    if (DisplayObjectContainer::hitTest(localPoint)) return this;
    return Rectangle{0, 0, actualWidth(), actualHeight()}.contains(localPoint) ? this : nullptr;
}

void Check::onTouch(const TouchEvent& event) {
    if (!isEnabled()) return;
    const Touch* touch = tapEnded(event);
    if (!touch) return;
    // A selected box cannot be tapped off while its group requires a selection, but TRIGGERED is
    // still dispatched.
    bool keep = _isSelected && _group && _group->isSelectionRequired();
    if (!keep) {
        setIsSelected(!_isSelected);
        // A CHANGE listener may have disposed the box.
        if (isDisposed()) return;
    }
    dispatchEventWith(ControlEvents::TRIGGERED, true);
}

void Check::dispose() {
    if (isDisposed()) return;
    // The group may hold the last reference to this box.
    DisplayObjectPtr self = weak_from_this().lock();
    _touchListener.reset();
    if (_group) _group->forget(this);
    // Parts not shown now have no parent, so disposing the display tree would not reach them.
    for (const DisplayObjectPtr& part : {_defaultSkin, _selectedSkin, _defaultIcon, _selectedIcon})
        if (part && !part->parent()) part->dispose();
    Control::dispose();
}

}  // namespace rt
