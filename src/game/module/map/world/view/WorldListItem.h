#pragma once

#include <memory>
#include <string>

#include "engine/display/JOpenListItem.h"
#include "game/data/vo/map/ServerListVo.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace rt {
class Scale9Image;
}

namespace game {

// A row of the kingdom list: the kingdom's name plate, its governing
// alliance, king and creation date, and one button that goes there.
class WorldListItem : public engine::JOpenListItem {
public:
    static constexpr double ROW_HEIGHT = 150;
    static constexpr double BUTTON_WIDTH = 140, BUTTON_HEIGHT = 65;

    // What the button of a kingdom shows, by the first rule that matches.
    struct Button {
        std::string textKey;
        bool enabled = true;
        bool red = false;
        // The row's highlight background, "" for none.
        std::string highlight;
        bool operator==(const Button&) const = default;
    };
    static Button buttonOf(const ServerListVo& kingdom, uint32_t homeKingdom, uint32_t warState,
                           bool canNoFei);

    explicit WorldListItem(double width);

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return ROW_HEIGHT; }

    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& infoText() const { return _info; }
    const std::shared_ptr<engine::JButton>& button() const { return _button; }
    const Button& shown() const { return _shown; }
    bool highlighted() const { return _highlight != nullptr; }

    void dispose() override;

private:
    // Takes off what the last kingdom's row added, before the next one is shown.
    void dropParts();
    void onButton();

    double _width;
    ServerListVo _kingdom;
    bool _hasKingdom = false;
    Button _shown;
    std::shared_ptr<rt::Scale9Image> _highlight;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _info;
    std::shared_ptr<engine::JButton> _button;
    rt::ScopedListener _buttonListener;
};

}  // namespace game
