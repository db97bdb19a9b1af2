#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/JOpenListItem.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}
namespace rt {
class Sprite;
}

namespace game {

class GreenButton;
class RedButton;

// One switch: its caption and an "on" and an "off" button, of which only the
// one that changes the switch is enabled; the other, the state the switch is
// in, keeps its colour and carries a mark. A tap writes the store first, then
// applies the music switch at once and tells `ISetting` which key changed.
// Its data is the row's position in `SettingType::TypeArr`; a key the store
// lacks leaves the row blank and its taps change nothing.
class SettingItem : public engine::JOpenListItem {
public:
    static constexpr double BUTTON_WIDTH = 130;
    // Five rows fit the list of the shortest stage (960 x 640) whole.
    static constexpr double BUTTON_HEIGHT = 44;
    static constexpr double MARK_SIZE = 28;
    static constexpr double MARK_INSET = 8;
    static constexpr double HEIGHT = BUTTON_HEIGHT + 40;

    // The row width, given by the list that makes the row.
    explicit SettingItem(double width) : _w(width) {}

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _w; }
    double getHeight() const override { return HEIGHT; }

    const std::string& key() const { return _key; }
    const std::shared_ptr<engine::JTextField>& caption() const { return _caption; }
    const std::shared_ptr<GreenButton>& onButton() const { return _on; }
    const std::shared_ptr<RedButton>& offButton() const { return _off; }
    // The mark on the button of the state the switch is in; hidden on a blank row.
    const std::shared_ptr<rt::Sprite>& chosenMark() const { return _chosenMark; }

    void dispose() override;

private:
    void turn(bool on);
    void showState(bool on);

    double _w;
    std::string _key;
    std::shared_ptr<engine::JTextField> _caption;
    std::shared_ptr<GreenButton> _on;
    std::shared_ptr<RedButton> _off;
    std::shared_ptr<rt::Sprite> _chosenMark;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
