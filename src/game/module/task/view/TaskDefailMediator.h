#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/mediator/PanelMediator.h"

namespace game {

class taskDefailPage;

// The detail panel of one "task" row, by its config id; its back button closes it.
class TaskDefailMediator : public PanelMediator {
public:
    explicit TaskDefailMediator(uint32_t type);

    uint32_t taskType() const { return _taskType; }
    const std::shared_ptr<taskDefailPage>& page() const { return _page; }

    void dipsose() override;

protected:
    void initialize() override;

private:
    TaskDefailMediator(std::shared_ptr<taskDefailPage> page, uint32_t type);

    std::shared_ptr<taskDefailPage> _page;
    uint32_t _taskType;
};

}  // namespace game
