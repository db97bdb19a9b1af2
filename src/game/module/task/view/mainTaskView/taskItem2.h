#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/JOpenListItem.h"
#include "game/net/core/UInt64.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Image;
class Scale9Image;
}  // namespace rt

namespace engine {
class JIcon;
class JTextField;
}  // namespace engine

namespace game {

class Jline;
class ProgressTime;
class TaskButton;
class TaskVo;
class TitleYellow;

// The row of one daily, alliance or VIP task: picture, name with its
// duration, a time bar while it runs, and one button whose meaning follows
// the task's status (start, speed up, claim, or the VIP auto-complete).
// Opened, it shows the task's awards.
class taskItem2 : public engine::JOpenListItem {
public:
    static constexpr double TITLE_HEIGHT = 120;
    static constexpr double ICON_SIZE = 96;
    // The VIP levels from which ready daily and alliance tasks complete at once.
    static constexpr uint32_t AUTO_DAY_VIP = 7;
    static constexpr uint32_t AUTO_ALLIANCE_VIP = 8;

    // What the page that lists the rows tells them, each page its own: the row
    // width, the page's task kind and the number of rows it lists.
    struct Settings {
        double _itemW = 600;
        uint32_t _type = 2;
        size_t lengh = 0;
    };

    explicit taskItem2(std::shared_ptr<const Settings> settings = std::make_shared<Settings>());

    void initUI() override;
    // A task id (decimal text or UInt64).
    void setData(const std::any& value) override;
    void setIndex(int value) override;
    void open() override;
    void close() override;
    void clear() override;
    void dispose() override;

    const UInt64& taskId() const { return _taskID; }
    uint32_t state() const { return _state; }
    bool autoComplete() const { return _auto; }
    const std::shared_ptr<TaskButton>& button() const { return _button; }
    const std::shared_ptr<ProgressTime>& bar() const { return _pb; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _taskName; }
    const std::shared_ptr<engine::JTextField>& awardText() const { return _awardText; }
    const std::shared_ptr<TitleYellow>& band() const { return _band; }
    const std::shared_ptr<Jline>& line() const { return _line; }
    const std::shared_ptr<engine::JIcon>& icon() const { return _icon; }

    // Whether a shown task of this status and kind completes at once for the player's VIP.
    static bool autoCompletes(uint32_t status, uint32_t kind);

private:
    void fill(const TaskVo& task);
    void setButtonByStatus(uint32_t kindOfRow);
    // Shows the task's queue counting down, or a still bar when it has none.
    void showQueue();
    void onQueueUpdate();
    void onPress();
    void placeBanding();

    std::shared_ptr<TitleYellow> _band;
    std::shared_ptr<Jline> _line;
    std::shared_ptr<rt::Image> _arrow;
    std::shared_ptr<engine::JIcon> _icon;
    std::shared_ptr<engine::JTextField> _taskName;
    std::shared_ptr<ProgressTime> _pb;
    std::shared_ptr<TaskButton> _button;
    std::shared_ptr<rt::Scale9Image> _awardBg;
    std::shared_ptr<rt::Scale9Image> _awardFrame;
    std::shared_ptr<engine::JTextField> _awardText;
    std::shared_ptr<const Settings> _settings;
    UInt64 _taskID;
    uint32_t _state = 0;
    uint32_t _kind = 0;  // the config row's type of the task shown
    bool _auto = false;
    rt::ScopedListener _pressListener;
    rt::ScopedListener _queueListener;
};

}  // namespace game
