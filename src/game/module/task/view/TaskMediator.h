#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/mediator/PanelMediator.h"

namespace game {

class TaskSkin;

// The task window, titled by the names-table text "buildCommonname025".
// `subType` names the tab it opens on (0 main, 1 daily, 2 alliance, 3 VIP).
class TaskMediator : public PanelMediator {
public:
    static constexpr uint32_t MAIN = 0, DAILY = 1, ALLIANCE = 2, VIP = 3;

    TaskMediator();

    // Lets the city's queue overview, below the tasks, count their open tasks
    // and open this window (`TaskHooks`); at start-up.
    static void registerHooks();

    uint32_t subType() const { return _subType; }
    // Selects the tab at once when the window is built, else when it opens.
    void setSubType(uint32_t value);
    const std::shared_ptr<TaskSkin>& skin() const { return _skin; }

    void dipsose() override;

protected:
    void initialize() override;

private:
    explicit TaskMediator(std::shared_ptr<TaskSkin> skin);

    std::shared_ptr<TaskSkin> _skin;
    uint32_t _subType = MAIN;
};

}  // namespace game
