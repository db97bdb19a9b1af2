#pragma once

#include <string>

#include "game/module/noob/interfaces/INoob.h"
#include "game/module/task/view/mainTaskView/BaseTaskList.h"

namespace game {

// The claimable main tasks of the recommend sub-tab; the tutorial's step
// of claiming a task points at its first claim button.
class RecomTaskList : public BaseTaskList, public INoob {
public:
    static constexpr const char* STEP = "step_22";

    RecomTaskList(double width, double height);
    ~RecomTaskList() override;

    std::string noobId() const override { return STEP; }
    bool startStep(const std::string& style) override;
    void doStep() override;
    bool isPanel() const override { return true; }

    void dispose() override;

private:
    bool _registered = false;
};

}  // namespace game
