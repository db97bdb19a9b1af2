#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/JOpenListItem.h"
#include "game/module/city/panel/time/TypeObj.h"

namespace engine {
class JButton;
class JImage;
class JTextField;
}  // namespace engine

namespace rt {
class Image;
class Quad;
class Scale9Image;
}  // namespace rt

namespace game {

class MainUiTimeQueueItem;
class NumbClip;
class ProgressTime;

// A row of the queue overview: the slot's frame and state tag in its state
// colour, title, icon and description; a running job counts down with its
// speed-up or help button; an idle slot offers a go button; a locked VIP
// slot is covered, its VIP level beside the padlock in picture digits. A task
// list with no open task shows a bar counting down to its refresh. The hero's
// power and energy rows show their amounts, read every frame.
class TimeQueueItem : public engine::JOpenListItem {
public:
    static constexpr double ROW_HEIGHT = 150;

    explicit TimeQueueItem(double width);

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return ROW_HEIGHT - 4; }

    const TypeObj& row() const { return _row; }
    const std::shared_ptr<engine::JTextField>& titleText() const { return _titleText; }
    const std::shared_ptr<engine::JTextField>& desText() const { return _des; }
    const std::shared_ptr<engine::JTextField>& tagText() const { return _tag; }
    const std::shared_ptr<engine::JButton>& goButton() const { return _go; }
    // The running job's countdown with its button; null while idle.
    const std::shared_ptr<MainUiTimeQueueItem>& progress() const { return _progress; }
    // The bar counting down to a task list's refresh; null otherwise.
    const std::shared_ptr<ProgressTime>& refreshBar() const { return _refresh; }
    bool lockShown() const { return _lock != nullptr; }
    // The lock's VIP level; null while no lock shows.
    const std::shared_ptr<NumbClip>& lockLevel() const { return _lockLevel; }
    // A power row's bar and its caption "current/maximum"; null on queue rows.
    const std::shared_ptr<ProgressTime>& powerBar() const { return _power; }
    const std::shared_ptr<engine::JTextField>& powerText() const { return _powerText; }
    int32_t shownType() const { return _shownType; }

    void dispose() override;

private:
    void setShowType(int32_t showType);
    void showProgress(const std::shared_ptr<class TimeQueueVo>& job);
    void showGoTo();
    void showLock();
    void showRefresh(uint32_t seconds);
    void showPower();
    void readPower();

    double _width;
    TypeObj _row;
    int32_t _shownType = -1;
    std::shared_ptr<rt::Scale9Image> _frame;
    std::shared_ptr<rt::Image> _tagBg;
    std::shared_ptr<engine::JTextField> _tag;
    std::shared_ptr<engine::JImage> _icon;
    std::shared_ptr<engine::JTextField> _titleText;
    std::shared_ptr<engine::JTextField> _des;
    std::shared_ptr<engine::JButton> _go;
    std::shared_ptr<MainUiTimeQueueItem> _progress;
    std::shared_ptr<rt::Sprite> _lock;
    std::shared_ptr<NumbClip> _lockLevel;
    std::shared_ptr<ProgressTime> _refresh;
    std::shared_ptr<ProgressTime> _power;
    std::shared_ptr<engine::JTextField> _powerText;
};

}  // namespace game
