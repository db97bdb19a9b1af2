#pragma once

#include <any>
#include <cstdint>
#include <functional>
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

// One member of the alliance in the marketplace's and the hub's member
// lists: portrait, name and a button. Its data is the member's city id;
// without the member's record it stays blank. Mode 0 (resource help) aims a
// trade march at the member and runs the row's callback (the market check);
// mode 1 (reinforcement) asks how much room the member's embassy has left
// and opens the send-troops panel, or says there is none.
class MarketPlaceListItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 110;
    static constexpr double ICON_SIZE = 82;
    static constexpr int MODE_HELP = 0;
    static constexpr int MODE_REINFORCE = 1;
    // The button is named this and the member id, for a finger.
    static constexpr const char* BUTTON = "marketMemberButton";

    MarketPlaceListItem(double width, std::function<void()> callback, int mode = MODE_HELP);
    ~MarketPlaceListItem() override;

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return HEIGHT; }

    uint32_t memberId() const { return _id; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<GreenButton>& button() const { return _button; }
    const std::shared_ptr<engine::JIcon>& icon() const { return _icon; }

    void dispose() override;

private:
    void blank();
    void onButton();

    double _width;
    std::function<void()> _callback;
    int _mode;
    uint32_t _id = 0;
    std::shared_ptr<engine::JIcon> _icon;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<GreenButton> _button;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
