#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/BaseSprite.h"
#include "game/module/general/interfaces/IGeneralsList.h"

namespace engine {
class JButton;
class JImage;
}  // namespace engine

namespace game {

// The city's button of the stationed general, shown while the city has a
// training ground, with the stationed general's portrait. The station state
// lives in its statics, read by the station dialog, the map and the item
// checks: 0 no general on station, 1 the ordinary stationing, other values a
// further running state, each running from `startTime` to `endTime` (Unix
// seconds).
class StationButton : public engine::BaseSprite, public IGeneralsList {
public:
    static constexpr double SIZE = 82;
    static constexpr double ICON_SIZE = 64;
    static constexpr uint32_t TRAINING_GROUND = 11;
    static constexpr const char* DEFAULT_ICON = "military/stationgeneral.img";

    static inline uint32_t state = 0;
    static inline uint32_t endTime = 0;
    static inline uint32_t startTime = 0;

    // Builds the button (hidden) and asks for the station state (5008 action 15, no values).
    StationButton();
    ~StationButton() override;

    // The station state query (5008 action 15, no values).
    static void queryStation();
    void updateGeneralsList() override;
    const std::shared_ptr<engine::JImage>& icon() const { return _icon; }

    // Sets the station state; it is cleared again at logout.
    static void setStation(uint32_t state, uint32_t endTime, uint32_t startTime);
    static void clearStation() { state = endTime = startTime = 0; }

    void dispose() override;

private:
    std::shared_ptr<engine::JButton> _button;
    std::shared_ptr<engine::JImage> _icon;
};

}  // namespace game
