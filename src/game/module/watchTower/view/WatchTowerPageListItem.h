#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/JOpenListItem.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JProgressBar;
class JTextField;
}  // namespace engine

namespace rt {
class Image;
class Scale9Image;
}  // namespace rt

namespace game {

class WatchTowerUint;

// One incoming march in the watchtower's list, 120 high; its data is the
// march's position in the watchtower store. What it shows grows with the
// watchtower level: from 3 the kind's icon and the warning line, from 5 an
// arrow (a tap opens the march's detail), from 7 a gauge counting down to
// the arrival on the one-second tick.
class WatchTowerPageListItem : public engine::JOpenListItem {
public:
    static constexpr double ROW_HEIGHT = 120;
    static constexpr uint32_t LINE_LEVEL = 3;
    static constexpr uint32_t DETAIL_LEVEL = 5;
    static constexpr uint32_t TIME_LEVEL = 7;

    explicit WatchTowerPageListItem(double width);
    ~WatchTowerPageListItem() override;

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    void onClick() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return ROW_HEIGHT; }

    // One countdown step on the server clock.
    void updateTime();

    const std::shared_ptr<WatchTowerUint>& icon() const { return _icon; }
    const std::shared_ptr<engine::JTextField>& lineText() const { return _line; }
    const std::shared_ptr<rt::Image>& arrow() const { return _arrow; }
    const std::shared_ptr<engine::JTextField>& timeLabel() const { return _timeLabel; }
    const std::shared_ptr<engine::JProgressBar>& gauge() const { return _gauge; }
    bool ticking() const { return _ticking; }

    void dispose() override;

private:
    void stopTicking();

    double _width;
    // Milliseconds of the server clock.
    double _start = 0;
    double _end = 0;
    std::shared_ptr<rt::Scale9Image> _bg;
    std::shared_ptr<WatchTowerUint> _icon;
    std::shared_ptr<engine::JTextField> _line;
    std::shared_ptr<rt::Image> _arrow;
    std::shared_ptr<engine::JTextField> _timeLabel;
    std::shared_ptr<engine::JProgressBar> _gauge;
    rt::ScopedListener _tick;
    bool _ticking = false;
};

}  // namespace game
