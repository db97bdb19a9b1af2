#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/alert/AlertRender.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class ToggleGroup;
}

namespace engine {
class JButton;
}

namespace game {

class CustomCheakBox2;

// The rally dialog of a tapped map object (opened with its id as decimal
// text): five gathering times, exactly one chosen, each shown shortened by
// the player's rally-time bonus; set hands a rally march (type 7, the
// choice 1 to 5 as its parameter) to the send-troops panel.
class MapRallyAlertRender : public AlertRender {
public:
    static constexpr const char* RENDER_ID = "MapRallyAlertRender";
    static constexpr double WIDTH = 540, HEIGHT = 700;
    static constexpr std::array<int64_t, 5> TIMES = {300, 900, 1800, 3600, 28800};
    static constexpr uint32_t RALLY_BONUS_ATTRIBUTE = 62;
    static constexpr const char* SET_BUTTON = "mapRallySet";

    MapRallyAlertRender();
    ~MapRallyAlertRender() override;

    void showRender(const std::any& data) override;
    // The label of a gathering time for a bonus in hundredths of a percent.
    static std::string timeLabel(int64_t seconds, uint32_t bonus);
    void onSet();

    const std::vector<std::shared_ptr<CustomCheakBox2>>& boxes() const { return _boxes; }
    const std::shared_ptr<rt::ToggleGroup>& group() const { return _group; }
    const std::shared_ptr<engine::JButton>& setButton() const { return _set; }

    void dispose() override;

private:
    std::string _id;
    std::vector<std::shared_ptr<CustomCheakBox2>> _boxes;
    std::shared_ptr<rt::ToggleGroup> _group;
    std::shared_ptr<engine::JButton> _set, _cancel;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
