#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/JOpenListItem.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JIcon;
class JTextField;
}  // namespace engine

namespace game {

class GreenButton;
class RedButton;

// One title: its icon, its name (or its holder), its effects and one button:
// give it to the player on view while it is free, take it from whoever
// holds it. Its data is the title id.
class TitleOperationPageItem : public engine::JOpenListItem {
public:
    static constexpr double ROW_HEIGHT = 170;
    static constexpr double ICON_SIZE = 90;
    static constexpr double BUTTON_WIDTH = 150, BUTTON_HEIGHT = 56;

    TitleOperationPageItem(double width, uint32_t playerId);
    ~TitleOperationPageItem() override;

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return ROW_HEIGHT; }

    bool held() const { return _held; }
    void onButton();

    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& holderText() const { return _holder; }
    const std::shared_ptr<engine::JTextField>& effectText() const { return _effect; }
    const std::shared_ptr<GreenButton>& giveButton() const { return _give; }
    const std::shared_ptr<RedButton>& takeButton() const { return _take; }

    void dispose() override;

private:
    void showHeld(bool value);

    double _width;
    uint32_t _playerId;
    uint32_t _titleId = 0;
    bool _held = false;
    uint32_t _holderId = 0;
    std::shared_ptr<engine::JIcon> _icon;
    std::shared_ptr<engine::JTextField> _name, _holder, _effect;
    std::shared_ptr<GreenButton> _give;
    std::shared_ptr<RedButton> _take;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
