#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/BaseSprite.h"

namespace engine {
class JButton;
}

namespace game {

class ActivityRanKListItemPage;

// The first rank band of an activity and, under it, the button to every band.
class FirstActivityAwardPage : public engine::BaseSprite {
public:
    static constexpr double BUTTON_WIDTH = 250, BUTTON_HEIGHT = 60;
    static constexpr const char* ALL_BANDS = "activityAllBands";
    // The host's item width, and the prize whose first band is shown.
    FirstActivityAwardPage(double hostWidth, uint32_t prizeId);

    // The all-bands dialog, as the button opens it.
    static void showAllBands();

    const std::shared_ptr<ActivityRanKListItemPage>& band() const { return _band; }
    const std::shared_ptr<engine::JButton>& button() const { return _button; }

    void dispose() override;

private:
    std::shared_ptr<ActivityRanKListItemPage> _band;
    std::shared_ptr<engine::JButton> _button;
};

}  // namespace game
