#pragma once

#include <memory>

#include "runtime/controls/Control.h"
#include "runtime/controls/TouchGroup.h"
#include "runtime/input/TouchEvent.h"

namespace rt {

class ToggleGroup;

// A check box: a skin with an icon centred on it, each with its own look
// when selected (falling back to the normal one). A tap toggles it, fires
// "triggered" (bubbling) and, when the selection changed, "change". In a
// toggle group that requires a selection, a tap on the selected box leaves
// it selected. The box owns its skins; a skin replaced is let go without
// being disposed.
class Check : public Control {
public:
    Check();
    ~Check() override;

    bool isSelected() const { return _isSelected; }
    void setIsSelected(bool value);

    void setDefaultSkin(DisplayObjectPtr skin);
    void setSelectedSkin(DisplayObjectPtr skin);
    void setDefaultIcon(DisplayObjectPtr icon);
    void setSelectedIcon(DisplayObjectPtr icon);
    const DisplayObjectPtr& defaultSkin() const { return _defaultSkin; }
    const DisplayObjectPtr& selectedSkin() const { return _selectedSkin; }
    const DisplayObjectPtr& defaultIcon() const { return _defaultIcon; }
    const DisplayObjectPtr& selectedIcon() const { return _selectedIcon; }

    // The group the box belongs to, or nullptr.
    ToggleGroup* toggleGroup() const { return _group; }

    DisplayObject* hitTest(const Point& localPoint) override;
    void dispose() override;

protected:
    void draw() override;

private:
    friend class ToggleGroup;
    void replace(DisplayObjectPtr& slot, DisplayObjectPtr value);
    void onTouch(const TouchEvent& event);

    bool _isSelected = false;
    DisplayObjectPtr _defaultSkin, _selectedSkin, _defaultIcon, _selectedIcon;
    std::shared_ptr<TouchGroup> _skinLayer = std::make_shared<TouchGroup>();
    ToggleGroup* _group = nullptr;
    ScopedListener _touchListener;
};

}  // namespace rt
