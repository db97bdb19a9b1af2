#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/alert/AlertRender.h"
#include "game/module/dayLogin/view/DayItemAlertListItem.h"

namespace engine {
class JButton;
class JList;
class JTextField;
}  // namespace engine

namespace game {

class CloseButton;

// The panel's reward pop-ups, 600 by 500: a frame of two mirrored halves, a
// title, the reward lines and one button; the button and the close button
// only close it. Nothing is claimed.
class AwardListAlertRender : public AlertRender {
public:
    static constexpr double WIDTH = 600;
    static constexpr double HEIGHT = 500;
    static constexpr double TITLE_HEIGHT = 84;
    static constexpr double LIST_Y = 105;
    static constexpr double SIDE = 20;
    static constexpr double ROW_HEIGHT = 100;
    static constexpr double BUTTON_WIDTH = 285;
    static constexpr double BUTTON_HEIGHT = 80;
    static constexpr double BUTTON_BOTTOM = 50;

    using ButtonFactory = std::function<std::shared_ptr<engine::JButton>(double width, double height)>;

    AwardListAlertRender(std::string renderId, ButtonFactory makeButton);

    const std::shared_ptr<engine::JTextField>& titleText() const { return _title; }
    const std::shared_ptr<engine::JList>& contents() const { return _contents; }
    const std::shared_ptr<engine::JButton>& button() const { return _button; }
    const std::shared_ptr<CloseButton>& closeButton() const { return _close; }
    const std::vector<DayItemAlertEntry>& rows() const { return _rows; }

    void dispose() override;

protected:
    // Draws the pop-up once.
    void build(const std::string& title, std::vector<DayItemAlertEntry> rows);

private:
    ButtonFactory _makeButton;
    std::vector<DayItemAlertEntry> _rows;
    std::shared_ptr<engine::JTextField> _title;
    std::shared_ptr<engine::JList> _contents;
    std::shared_ptr<engine::JButton> _button;
    std::shared_ptr<CloseButton> _close;
};

}  // namespace game
