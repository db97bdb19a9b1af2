#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace engine {

class JTabButton;

// Tab buttons laid out in a row ("horizontal") or a column (any other
// style), of which at most one is selected; while a selection is required
// (the default) the first tab added is selected and a tap on the selected tab
// keeps it. "change" (no data) follows every change of `selectedIndex`. The
// group owns its tabs.
class JTabButtonGroup : public rt::Sprite {
public:
    static constexpr const char* HORIZONTAL = "horizontal";

    explicit JTabButtonGroup(int gap = 5, const std::string& layOutStyle = HORIZONTAL);
    ~JTabButtonGroup() override;

    // Null throws std::invalid_argument, a tab already here std::logic_error.
    void addButton(const std::shared_ptr<JTabButton>& button);
    void addButtons(const std::vector<std::shared_ptr<JTabButton>>& buttons);
    void removeButton(const JTabButton* button, bool dispose = true);
    void removeAllButtons(bool dispose = true);
    bool hasButton(const JTabButton* button) const { return getButtonIndex(button) >= 0; }
    int getButtonIndex(const JTabButton* button) const;
    // Moves the tab in the list (not on screen until the next layout) and keeps
    // the same tab selected. A tab not here throws std::invalid_argument.
    void setButtonIndex(const JTabButton* button, int index);

    bool isSelectionRequired() const { return _isSelectionRequired; }
    void setIsSelectionRequired(bool value);
    int selectedIndex() const { return _selectedIndex; }
    // -1 and the tabs' indices; others throw std::out_of_range.
    void setSelectedIndex(int value);
    // The selected tab or null. Writing selects without "change" (null or a
    // tab not here clears the selection).
    std::shared_ptr<JTabButton> selectedItem() const;
    void setSelectedItem(const JTabButton* button);

    double widthNumber() const { return _w; }
    double heightNumber() const { return _h; }
    std::vector<std::shared_ptr<JTabButton>> buttons() const;

    void dispose() override;

private:
    struct Entry;
    void layout();
    // Gives every tab the selected state of `_selectedIndex`, without notices.
    void refreshStates();
    void onButtonChange(JTabButton* button);
    // False when a listener took the group away.
    bool dispatchChange();

    std::vector<std::unique_ptr<Entry>> _buttons;
    int _selectedIndex = -1;
    bool _isSelectionRequired = true;
    bool _ignoreChanges = false;
    int _gap;
    std::string _layOutStyle;
    double _w = 0;
    double _h = 0;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace engine
