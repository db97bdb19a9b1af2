#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/mediator/PanelMediator.h"

namespace game {

class ActivityDefailSkin;

// The window of one timed activity, opened by "add_panel" with an instance
// for the activity's type; its back button closes it.
class ActivityDefailMediator : public PanelMediator {
public:
    explicit ActivityDefailMediator(uint32_t activityType = 0);

    const std::shared_ptr<ActivityDefailSkin>& skin() const { return _skin; }

    void dipsose() override;

protected:
    void initialize() override;

private:
    explicit ActivityDefailMediator(std::shared_ptr<ActivityDefailSkin> skin);

    std::shared_ptr<ActivityDefailSkin> _skin;
};

}  // namespace game
