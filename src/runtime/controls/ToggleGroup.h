#pragma once

#include <memory>
#include <vector>

#include "runtime/events/EventDispatcher.h"

namespace rt {

class Check;

// Check boxes of which at most one is selected (exactly one while a
// selection is required, the default: the first box added is selected).
// "change" follows every change of the selected index.
class ToggleGroup : public EventDispatcher {
public:
    ToggleGroup();
    ~ToggleGroup() override;

    // A box already in a group leaves that group first.
    void addItem(const std::shared_ptr<Check>& item);
    void removeItem(const Check* item);
    void removeAllItems();
    size_t numItems() const { return _items.size(); }
    // -1 when none is selected.
    int getItemIndex(const Check* item) const;

    int selectedIndex() const { return _selectedIndex; }
    // Out-of-range indices, and -1 while a selection is required, are ignored.
    void setSelectedIndex(int index);
    Check* selectedItem() const;

    bool isSelectionRequired() const { return _isSelectionRequired; }
    void setIsSelectionRequired(bool value);

private:
    friend class Check;
    struct Item {
        std::shared_ptr<Check> check;
        ScopedListener listener;
    };
    // A box that goes away (disposed or destroyed) leaves its group.
    void forget(const Check* item);
    void onItemChange(Check* item);
    void select(int index);

    std::vector<Item> _items;
    int _selectedIndex = -1;
    bool _isSelectionRequired = true;
    bool _updating = false;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace rt
