#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "game/customUI/alert/AlertRender.h"

namespace engine {
class JTextField;
}

namespace game {

class GreenButton;

// The dialog of a city-hall level-up, 600 x 700: its title, the level the
// city hall reached, the hero experience and score of that level (its
// "buildUplev" row) and a button that closes it. It reads the city state
// itself when it is shown, so it is opened without parameters.
class CentralCityUpLevAlertRender : public AlertRender {
public:
    static constexpr const char* RENDER_ID = "CentralCityUpLevAlertRender";
    static constexpr double WIDTH = 600;
    static constexpr double HEIGHT = 700;

    CentralCityUpLevAlertRender();
    ~CentralCityUpLevAlertRender() override;

    void showRender(const std::any& data) override;
    void dispose() override;

    // The city hall's level as the dialog read it (the highest of type 1).
    uint32_t level() const { return _level; }
    const std::shared_ptr<engine::JTextField>& awards() const { return _awards; }
    const std::shared_ptr<GreenButton>& button() const { return _button; }

private:
    uint32_t _level = 0;
    std::shared_ptr<engine::JTextField> _title;
    std::shared_ptr<engine::JTextField> _awards;
    std::shared_ptr<GreenButton> _button;
    rt::ScopedListener _buttonListener;
};

}  // namespace game
