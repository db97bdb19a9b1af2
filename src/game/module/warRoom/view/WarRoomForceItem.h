#pragma once

#include <any>
#include <memory>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JTextField;
}

namespace game {

class ProgressTime;

// One rally of a rally list, 120 high: who attacks whom, the troops
// gathered against the rally's room and the gathering countdown. Its data
// is the rally id as decimal text; a tap opens the rally window for the
// list the row belongs to (`_typeId`: 0 attack, 1 defence).
class WarRoomForceItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 120;
    static constexpr uint32_t STATE_MARCHING = 2;
    // A row is named this and its rally id, for a finger.
    static constexpr const char* ROW_NAME = "warRoom:rally";

    WarRoomForceItem(double width, uint32_t typeId);
    ~WarRoomForceItem() override;

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    void onClick() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return HEIGHT; }

    uint32_t _typeId;
    const std::shared_ptr<ProgressTime>& bar() const { return _bar; }
    const std::shared_ptr<engine::JTextField>& titleText() const { return _titleLine; }
    const std::shared_ptr<engine::JTextField>& countText() const { return _count; }
    const std::shared_ptr<engine::JTextField>& captionText() const { return _caption; }

    void dispose() override;

private:
    double _width;
    std::shared_ptr<engine::JTextField> _titleLine;
    std::shared_ptr<engine::JTextField> _count;
    std::shared_ptr<engine::JTextField> _caption;
    std::shared_ptr<ProgressTime> _bar;
};

// A row of the defence list: the same row.
class WarRoomDefenseItem : public WarRoomForceItem {
public:
    using WarRoomForceItem::WarRoomForceItem;
};

}  // namespace game
