/*
 * Keeps an ordered list of tabs in step with one selected index. The index is the source of truth:
 * refreshStates pushes it into the tabs, and a tab's own change event travels back through
 * onButtonChange into setSelectedIndex, which fires the group's "change" when the index differs. A
 * flag mutes the tabs' events while the group itself writes their states. Listeners may destroy
 * the group during a notice, so the dispatch comes last or is followed by a check of the life
 * token.
 */
#include "engine/display/JTabButtonGroup.h"

#include <algorithm>
#include <stdexcept>

#include "engine/display/JTabButton.h"

namespace engine {

// Ties a tab to its listener, so that dropping the entry also ends the subscription that holds the
// raw pointer.
struct JTabButtonGroup::Entry {
    std::shared_ptr<JTabButton> button;
    rt::ScopedListener listener;
};

JTabButtonGroup::JTabButtonGroup(int gap, const std::string& layOutStyle)
    : _gap(gap), _layOutStyle(layOutStyle) {}

JTabButtonGroup::~JTabButtonGroup() = default;

void JTabButtonGroup::addButton(const std::shared_ptr<JTabButton>& button) {
    if (!button)
        throw std::invalid_argument("TabButton passed to TabButtonGroup addItem() must not be null.");
    if (hasButton(button.get()))
        throw std::logic_error("Cannot add an item to a TabButtonGroup more than once.");
    auto entry = std::make_unique<Entry>();
    entry->button = button;
    JTabButton* raw = button.get();
    entry->listener =
        button->addEventListener(JTabButton::CHANGE, [this, raw](rt::Event&) { onButtonChange(raw); });
    _buttons.push_back(std::move(entry));
    if (_selectedIndex < 0 && _isSelectionRequired) {
        // Selecting through setSelectedItem fires no "change", so an owner that shows something
        // for the first tab must do that itself.
        setSelectedItem(raw);
    } else {
        _ignoreChanges = true;
        // A tab that arrives selected is cleared here, or two could show as selected.
        button->setIsSelected(false);
        _ignoreChanges = false;
    }
    layout();
}

void JTabButtonGroup::addButtons(const std::vector<std::shared_ptr<JTabButton>>& buttons) {
    for (const auto& button : buttons) addButton(button);
    layout();
}

void JTabButtonGroup::removeButton(const JTabButton* button, bool dispose) {
    int index = getButtonIndex(button);
    if (index < 0) return;
    std::unique_ptr<Entry> entry = std::move(_buttons[static_cast<size_t>(index)]);
    _buttons.erase(_buttons.begin() + index);
    entry->listener.reset();
    entry->button->removeFromParent(dispose);
    int count = static_cast<int>(_buttons.size());
    // With A, B, C and B selected, removing B keeps index 1 and C takes over without "change";
    // removing a selected C instead moves the index from 2 to 1 and fires it.
    if (_selectedIndex >= count) {
        setSelectedIndex(_isSelectionRequired ? count - 1 : -1);
    } else {
        // The tab that moved into the selected place shows as selected.
        refreshStates();
    }
}

void JTabButtonGroup::removeAllButtons(bool dispose) {
    std::vector<std::unique_ptr<Entry>> entries = std::move(_buttons);
    _buttons.clear();
    for (auto& entry : entries) {
        entry->listener.reset();
        entry->button->removeFromParent(dispose);
    }
    setSelectedIndex(-1);
}

int JTabButtonGroup::getButtonIndex(const JTabButton* button) const {
    for (size_t i = 0; i < _buttons.size(); ++i)
        if (_buttons[i]->button.get() == button) return static_cast<int>(i);
    return -1;
}

void JTabButtonGroup::setButtonIndex(const JTabButton* button, int index) {
    int old = getButtonIndex(button);
    if (old < 0)
        throw std::invalid_argument("Attempting to set index of an button that has not been added to this.");
    index = std::clamp(index, 0, static_cast<int>(_buttons.size()) - 1);
    if (index == old) return;
    std::unique_ptr<Entry> entry = std::move(_buttons[static_cast<size_t>(old)]);
    _buttons.erase(_buttons.begin() + old);
    _buttons.insert(_buttons.begin() + index, std::move(entry));
    // With A, B, C, D and C selected, moving A to 3 gives B, C, D, A and index 1; moving D to 0
    // gives D, A, B, C and index 3. "change" fires although the tab is the same.
    int selected = _selectedIndex;
    if (old == selected)
        setSelectedIndex(index);
    else if (old < selected && index >= selected)
        setSelectedIndex(selected - 1);
    else if (old > selected && index <= selected)
        setSelectedIndex(selected + 1);
}

void JTabButtonGroup::setIsSelectionRequired(bool value) {
    if (value == _isSelectionRequired) return;
    _isSelectionRequired = value;
    if (value && _selectedIndex < 0 && !_buttons.empty()) setSelectedIndex(0);
}

void JTabButtonGroup::setSelectedIndex(int value) {
    int count = static_cast<int>(_buttons.size());
    if (value < -1 || value >= count)
        throw std::out_of_range("Index " + std::to_string(value) + " is out of range " +
                                std::to_string(count) + " for ToggleGroup.");
    bool changed = value != _selectedIndex;
    _selectedIndex = value;
    // Runs even for an unchanged index, which corrects a tab that changed its own state.
    refreshStates();
    if (changed) dispatchChange();
}

std::shared_ptr<JTabButton> JTabButtonGroup::selectedItem() const {
    if (_selectedIndex < 0 || _selectedIndex >= static_cast<int>(_buttons.size())) return nullptr;
    return _buttons[static_cast<size_t>(_selectedIndex)]->button;
}

void JTabButtonGroup::setSelectedItem(const JTabButton* button) {
    _selectedIndex = button ? getButtonIndex(button) : -1;
    refreshStates();
}

std::vector<std::shared_ptr<JTabButton>> JTabButtonGroup::buttons() const {
    std::vector<std::shared_ptr<JTabButton>> out;
    for (const auto& entry : _buttons) out.push_back(entry->button);
    return out;
}

void JTabButtonGroup::refreshStates() {
    // JTabButton's setter is silent, but it is virtual: the flag stops an override that fires
    // "change" from re-entering.
    _ignoreChanges = true;
    for (size_t i = 0; i < _buttons.size(); ++i)
        _buttons[i]->button->setIsSelected(static_cast<int>(i) == _selectedIndex);
    _ignoreChanges = false;
}

void JTabButtonGroup::onButtonChange(JTabButton* button) {
    if (_ignoreChanges) return;
    int index = getButtonIndex(button);
    if (index < 0) return;
    if (button->isSelected()) {
        setSelectedIndex(index);
    } else if (_isSelectionRequired && index == _selectedIndex) {
        // The selected tab switched itself off; it is switched on again instead.
        refreshStates();
    } else {
        setSelectedIndex(-1);
    }
}

void JTabButtonGroup::layout() {
    bool horizontal = _layOutStyle == HORIZONTAL;
    double offset = 0;
    for (const auto& entry : buttons()) {
        // Added again, so that the drawing order follows the list.
        addChild(entry);
        if (horizontal) {
            entry->setX(offset);
            _w = offset + entry->widthNumber();
            // The cross size only grows: a tall tab still counts after its removal.
            _h = std::max(_h, entry->heightNumber());
            // With gap 5 and widths 80 and 60 the second tab sits at 85 and the width is 145, with
            // no gap at the end.
            offset = _w + _gap;
        } else {
            entry->setY(offset);
            _h = offset + entry->heightNumber();
            _w = std::max(_w, entry->widthNumber());
            offset = _h + _gap;
        }
    }
}

bool JTabButtonGroup::dispatchChange() {
    // The weak pointer is a local, so it can be asked after the group and its members are gone.
    std::weak_ptr<int> life = _life;
    dispatchEventWith("change");
    return !life.expired() && !isDisposed();
}

void JTabButtonGroup::dispose() {
    if (isDisposed()) return;
    std::weak_ptr<int> life = _life;
    removeAllButtons(true);
    if (life.expired()) return;
    rt::Sprite::dispose();
}

}  // namespace engine
