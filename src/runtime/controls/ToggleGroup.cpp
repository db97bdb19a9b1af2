/*
 * Keeps one selected index and the selected flags of the boxes in step, whichever side changes
 * first. A box's change event arrives in onItemChange, which passes it to select; select writes
 * the flag of each box and then sends the group's own event. While it writes, `_updating` makes
 * onItemChange ignore the events this causes. The group shares ownership of its boxes, while each
 * box points back with a plain pointer that has to be cleared when they part.
 */
#include "runtime/controls/ToggleGroup.h"

#include <algorithm>

#include "runtime/controls/Check.h"
#include "runtime/controls/ControlEvents.h"

namespace rt {

ToggleGroup::ToggleGroup() = default;

ToggleGroup::~ToggleGroup() {
    // Boxes can outlive the group through other owners, so their back pointers must not stay
    // behind.
    for (Item& item : _items) item.check->_group = nullptr;
}

int ToggleGroup::getItemIndex(const Check* item) const {
    for (size_t i = 0; i < _items.size(); ++i)
        if (_items[i].check.get() == item) return static_cast<int>(i);
    return -1;
}

void ToggleGroup::addItem(const std::shared_ptr<Check>& item) {
    if (!item || item->isDisposed() || getItemIndex(item.get()) >= 0) return;
    // Has to run before `_group` is overwritten, because removeItem clears that pointer.
    if (item->_group) item->_group->removeItem(item.get());
    item->_group = this;
    // The listener captures a plain pointer, so the box does not own itself through its own
    // listener.
    Check* raw = item.get();
    _items.push_back(Item{
        item, item->addEventListener(ControlEvents::CHANGE, [this, raw](Event&) { onItemChange(raw); })});
    int index = static_cast<int>(_items.size()) - 1;
    // A box that arrives selected takes the selection over from the current one.
    if (item->isSelected() || (_isSelectionRequired && _selectedIndex < 0)) select(index);
}

void ToggleGroup::removeItem(const Check* item) {
    int index = getItemIndex(item);
    if (index < 0) return;
    // This copy keeps the box alive after the erase drops the group's reference.
    std::shared_ptr<Check> check = _items[static_cast<size_t>(index)].check;
    _items.erase(_items.begin() + index);
    check->_group = nullptr;
    if (index < _selectedIndex) {
        // The same box stays selected; only its place moved, say from 3 to 2.
        --_selectedIndex;
    } else if (index == _selectedIndex) {
        // Cleared first, so that selecting box 0 counts as a change even if the removed box was
        // also at 0.
        _selectedIndex = -1;
        if (_isSelectionRequired && !_items.empty())
            select(0);
        else
            dispatchEventWith(ControlEvents::CHANGE);
    }
}

void ToggleGroup::removeAllItems() {
    // Moved out first, so listeners of the event below find the group already empty.
    std::vector<Item> items = std::move(_items);
    _items.clear();
    for (Item& item : items) item.check->_group = nullptr;
    if (_selectedIndex != -1) {
        _selectedIndex = -1;
        dispatchEventWith(ControlEvents::CHANGE);
    }
}

// Unlike removeItem, this sends no event and selects no replacement.
void ToggleGroup::forget(const Check* item) {
    int index = getItemIndex(item);
    if (index < 0) return;
    // The box is going: drop our reference without touching it further.
    Item gone = std::move(_items[static_cast<size_t>(index)]);
    _items.erase(_items.begin() + index);
    gone.listener.reset();
    gone.check->_group = nullptr;
    if (index < _selectedIndex)
        --_selectedIndex;
    else if (index == _selectedIndex)
        _selectedIndex = -1;
}

Check* ToggleGroup::selectedItem() const {
    if (_selectedIndex < 0 || _selectedIndex >= static_cast<int>(_items.size())) return nullptr;
    return _items[static_cast<size_t>(_selectedIndex)].check.get();
}

void ToggleGroup::setSelectedIndex(int index) {
    if (index < -1 || index >= static_cast<int>(_items.size())) return;
    if (index == -1 && _isSelectionRequired) return;
    select(index);
}

void ToggleGroup::setIsSelectionRequired(bool value) {
    _isSelectionRequired = value;
    if (value && _selectedIndex < 0 && !_items.empty()) select(0);
}

// Makes `index` the one selected box (-1: none) and tells the listeners once.
void ToggleGroup::select(int index) {
    // A listener may destroy the group during the loop. `_life` then expires, and no member may be
    // touched after that.
    std::weak_ptr<int> life = _life;
    // Compared before the index is overwritten; selecting the same index again rewrites the flags
    // but sends no group event.
    bool changed = index != _selectedIndex;
    _selectedIndex = index;
    _updating = true;
    // A snapshot: a box's listener may change the group.
    std::vector<std::shared_ptr<Check>> checks;
    for (Item& item : _items) checks.push_back(item.check);
    for (size_t i = 0; i < checks.size(); ++i) {
        checks[i]->setIsSelected(static_cast<int>(i) == index);
        if (life.expired()) return;
    }
    _updating = false;
    if (changed) dispatchEventWith(ControlEvents::CHANGE);
}

// When a required selection is cleared, the box is switched on again; its event comes back here
// and reaches select with an unchanged index, so the group sends nothing.
void ToggleGroup::onItemChange(Check* item) {
    if (_updating) return;
    int index = getItemIndex(item);
    if (index < 0) return;
    if (item->isSelected()) {
        select(index);
    } else if (index == _selectedIndex) {
        // The selected box was cleared from outside.
        if (_isSelectionRequired)
            item->setIsSelected(true);
        else
            select(-1);
    }
}

}  // namespace rt
