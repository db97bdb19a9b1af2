#pragma once

#include <memory>

#include "engine/display/BaseSprite.h"

namespace engine {
class JTextField;
}

namespace game {

class Activity_taskVo;
class ActivityInfoReceiveVo;

// One way of earning points: the task's name on a yellow ribbon and, at the
// right, the points it earns in this activity.
class ActivityPointItem : public engine::BaseSprite {
public:
    static constexpr double HEIGHT = 50;

    explicit ActivityPointItem(int w);

    // The rate of the first slot of the detail that names the row's task type (0 for none).
    static uint32_t rateOf(const ActivityInfoReceiveVo& detail, uint32_t taskType);
    void setdata(const Activity_taskVo& row, const ActivityInfoReceiveVo& detail);

    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& pointText() const { return _point; }

    void dispose() override;

private:
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _point;
};

}  // namespace game
