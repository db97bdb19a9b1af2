#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/events/EventDispatcher.h"

namespace rt {
class DisplayObjectContainer;
}

namespace game {

class GreenButton;
class ProgressTime;
class RedButton;
class TimeQueueVo;

// One running job of the time queues as a row in a container owned by
// someone else: a red cancel button, a bar counting the job down, and a
// green speed-up button. The owner says what the buttons do. The row keeps
// only a weak hold on the container, so a view may keep its own row.
class ButtonProgress {
public:
    static constexpr const char* CANCEL_ICON = "img_quxiao";
    static constexpr const char* SPEED_UP_ICON = "img_jiasu";
    static constexpr double BAR_HEIGHT = 24;

    using Handler = std::function<void()>;

    // Builds nothing yet; `onComlete`, when given, listens to the bar's "OVER".
    ButtonProgress(std::shared_ptr<rt::DisplayObjectContainer> container, uint32_t width, uint32_t height = 0,
                   rt::EventListener onComlete = nullptr);
    ~ButtonProgress();
    ButtonProgress(const ButtonProgress&) = delete;
    ButtonProgress& operator=(const ButtonProgress&) = delete;

    // Builds the row once; a non-zero `iconPading` pads the buttons' icons.
    void initUI(int iconPading = 0);

    uint32_t x() const { return _x; }
    uint32_t y() const { return _y; }
    // Moves a built row at once; before `initUI` only stores the place.
    void setX(uint32_t value);
    void setY(uint32_t value);
    // The constructor's values until the row is built, then the row's size.
    uint32_t width() const { return _width; }
    uint32_t height() const { return _height; }

    // Shows the row for that job and starts its countdown; speed-ups count as
    // time already run. Throws std::logic_error before `initUI` and
    // std::invalid_argument without a job.
    void show(std::shared_ptr<const TimeQueueVo> vo);
    // Hides the three parts and stops the bar.
    void hide();
    const std::shared_ptr<const TimeQueueVo>& timeVo() const { return _timeVo; }

    Handler cannelHandler;
    Handler addHandler;

    const std::shared_ptr<ProgressTime>& timeProgress() const { return _timeProgress; }
    const std::shared_ptr<RedButton>& cannelBtn() const { return _cannelBtn; }
    const std::shared_ptr<GreenButton>& addBtn() const { return _addBtn; }

    // Takes the parts out of the container and releases them, with their
    // listeners, the handlers, the container and the job.
    void dispose();

private:
    void layout();

    std::weak_ptr<rt::DisplayObjectContainer> _container;
    bool _built = false;
    uint32_t _x = 0;
    uint32_t _y = 0;
    uint32_t _width;
    uint32_t _height;
    double _barWidth = 0;
    rt::EventListener _onComplete;
    std::shared_ptr<RedButton> _cannelBtn;
    std::shared_ptr<GreenButton> _addBtn;
    std::shared_ptr<ProgressTime> _timeProgress;
    std::shared_ptr<const TimeQueueVo> _timeVo;
    rt::ScopedListener _cannelListener;
    rt::ScopedListener _addListener;
};

}  // namespace game
