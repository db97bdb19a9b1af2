#pragma once

#include <memory>

#include "game/customUI/mediator/PanelMediator.h"
#include "game/module/city/panel/time/TimeQueueSkin.h"

namespace game {

// The queue overview panel that the queue button opens.
class TimeQueueMediator : public PanelMediator {
public:
    TimeQueueMediator();

    const std::shared_ptr<TimeQueueSkin>& skin() const { return _skin; }
    void dipsose() override;

protected:
    void initialize() override;

private:
    explicit TimeQueueMediator(std::shared_ptr<TimeQueueSkin> skin);

    std::shared_ptr<TimeQueueSkin> _skin;
};

}  // namespace game
