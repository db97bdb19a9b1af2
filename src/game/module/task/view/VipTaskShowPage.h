#pragma once

#include <memory>

#include "engine/display/ViewBaseSkin.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Scale9Image;
}

namespace engine {
class JButton;
class JIcon;
class JTextField;
}  // namespace engine

namespace game {

// The VIP offer shown on the VIP tab to a player whose VIP is not active:
// what VIP tasks are, the VIP item's picture, and two ways to VIP: the VIP
// levels and the VIP items.
class VipTaskShowPage : public engine::ViewBaseSkin {
public:
    static constexpr const char* ICON = "item/70005.img";
    static constexpr double BAR_HEIGHT = 80;

    using engine::ViewBaseSkin::ViewBaseSkin;

    const std::shared_ptr<engine::JTextField>& des() const { return _des; }
    const std::shared_ptr<engine::JIcon>& icon() const { return _icon; }
    const std::shared_ptr<engine::JButton>& levelsButton() const { return _levels; }
    const std::shared_ptr<engine::JButton>& itemsButton() const { return _items; }

    void dispose() override;

protected:
    void initilize() override;

private:
    void placeIcon();

    std::shared_ptr<engine::JTextField> _des;
    std::shared_ptr<engine::JIcon> _icon;
    std::shared_ptr<rt::Scale9Image> _bar;
    std::shared_ptr<engine::JButton> _levels;
    std::shared_ptr<engine::JButton> _items;
    rt::ScopedListener _levelsListener;
    rt::ScopedListener _itemsListener;
};

}  // namespace game
