#pragma once

#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"

namespace engine {
class JTabButtonPage;
}

namespace game {

class JTips;
class LivenessPage;
class TimeQueuePage;

// The queue overview: a tab of the daily points, shown first, with a badge of
// the awards waiting, and a tab of every timed job slot.
class TimeQueueSkin : public PanelBaseSkin {
public:
    static constexpr double TAB_HEIGHT = 70;

    TimeQueueSkin();

    // The badge shows the awards reached and not claimed.
    void updateTips();

    const std::shared_ptr<engine::JTabButtonPage>& tabs() const { return _tabs; }
    const std::shared_ptr<LivenessPage>& livenessPage() const { return _liveness; }
    const std::shared_ptr<TimeQueuePage>& queuePage() const { return _queue; }
    const std::shared_ptr<JTips>& tips() const { return _tips; }

    void dispose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<engine::JTabButtonPage> _tabs;
    std::shared_ptr<LivenessPage> _liveness;
    std::shared_ptr<TimeQueuePage> _queue;
    std::shared_ptr<JTips> _tips;
};

}  // namespace game
