#pragma once

#include <memory>
#include <string>

#include "game/customUI/mode/ModeBody.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Point.h"

namespace engine {
class JTextField;
}
namespace rt {
class Image;
}

namespace game {

// One marching army on the country map: its model's animation over a circle,
// the owner's name above it. It steps toward its target by (vx, vy) a frame,
// each axis stopping once it gets there, hides while its march stays or while
// it stands off the screen, moves the camera while its march is followed,
// and follows its march when tapped.
class CountryArmy : public ModeBody {
public:
    static constexpr uint32_t Default_FPS = 6;
    static constexpr const char* CIRCLE = "map_march_circle";
    static constexpr double LABEL_WIDTH = 200, LABEL_HEIGHT = 48;

    CountryArmy(const std::optional<std::string>& url, uint32_t mode,
                const std::optional<std::string>& action = std::nullopt, int dir = 1,
                double fps = Default_FPS);
    ~CountryArmy() override;

    void initialize() override;
    // One step.
    void update();
    void setUserName(const std::string& name);
    void stay(bool flag);
    bool staying() const { return _staying; }
    const std::shared_ptr<engine::JTextField>& nameLabel() const { return _name; }
    void dispose() override;

    std::string id64March = "-1";
    double vx = 0, vy = 0;
    rt::Point targetStagePos;

private:
    void onSceenActivate(rt::Event& e);
    void onTouch(rt::Event& e);

    bool _staying = false;
    std::shared_ptr<rt::Image> _circle;
    std::shared_ptr<engine::JTextField> _name;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
