#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/JOpenListItem.h"
#include "game/net/core/UInt64.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Image;
}

namespace engine {
class JIcon;
class JTextField;
}  // namespace engine

namespace game {

class BuildUnit;
class TaskButton;
class TitleYellow;
class taskVo;

// The row of one live main task, by its task id: picture, name,
// description, and the claim button while its award waits. A tap outside
// the button opens the task's detail.
class taskItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 120;
    static constexpr double PICTURE = 96;

    // The row width, given by the list that makes the row.
    explicit taskItem(double itemW = 600);

    void initUI() override;
    // A task id (UInt64 or its decimal text); a task the store lacks leaves the row as it was.
    void setData(const std::any& value) override;
    void clear() override;
    void onClick() override;
    void dispose() override;

    // The claim press: one claim per half second, then the "task" buttons wait for the reply.
    void claim();

    // The config id of the task shown (0: none).
    uint32_t type() const { return _type; }
    const UInt64& taskId() const { return _taskId; }
    const std::shared_ptr<TaskButton>& greedButton() const { return _greedButton; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _taskName; }
    const std::shared_ptr<engine::JTextField>& desText() const { return _des; }
    const std::shared_ptr<engine::JIcon>& icon() const { return _icon; }
    const std::shared_ptr<BuildUnit>& buildUnit() const { return _buildUnit; }
    const std::shared_ptr<rt::Image>& arrow() const { return _arrow; }

protected:
    // Name, description and picture from the config row; the description back at its place.
    void showRow(const taskVo& row);

    double _itemW;
    uint32_t _type = 0;
    UInt64 _taskId;
    std::shared_ptr<TitleYellow> _band;
    std::shared_ptr<engine::JIcon> _icon;
    std::shared_ptr<BuildUnit> _buildUnit;
    std::shared_ptr<engine::JTextField> _taskName;
    std::shared_ptr<engine::JTextField> _des;
    std::shared_ptr<rt::Image> _arrow;
    std::shared_ptr<TaskButton> _greedButton;

private:
    void placeBuilding();

    rt::ScopedListener _claimListener;
    rt::ScopedListener _buildListener;
};

// The row of one "task" row, by its config id: as a main-task row without
// the claim button. Without a row (no recommendation left) it says so and
// a tap does nothing.
class taskItem3 : public taskItem {
public:
    using taskItem::taskItem;

    // A config id (uint32_t).
    void setData(const std::any& value) override;
    void onClick() override;
};

}  // namespace game
