#pragma once

#include <functional>
#include <memory>

#include "game/module/hospital/view/HospitalCuringPage.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
}

namespace game {

// The repair tab's cover: the hospital's dark cover, with (`addbutton`) a
// button under its text that leads to the wall's repair research.
class WallHospitalCuringPage : public HospitalCuringPage {
public:
    static constexpr double BUTTON_WIDTH = 210;
    static constexpr double BUTTON_HEIGHT = 60;

    WallHospitalCuringPage(double width, double height);

    void addbutton();
    const std::shared_ptr<engine::JButton>& button() const { return _button; }
    // The lock's button: the repair research category, unless no academy stands.
    static void onGoResearch();

    void dispose() override;

private:
    double _width;
    double _height;
    std::shared_ptr<engine::JButton> _button;
    rt::ScopedListener _listener;
};

}  // namespace game
