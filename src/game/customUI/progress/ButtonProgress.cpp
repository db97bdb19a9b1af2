/*
 * Places a cancel button, a time bar and a speed-up button side by side in a container it does not
 * own. initUI builds the parts and layout lines them up from left to right, again after each setX
 * or setY. show starts the bar and seeds it with the time the job has already run; hide stops it.
 * The button listeners look up the public handler fields at the moment of the click, so owners may
 * set them before or after initUI.
 */
#include "game/customUI/progress/ButtonProgress.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/display/SkinAssets.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/HeartBeat.h"
#include "game/data/vo/TimeQueueVo.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"

namespace game {
namespace {

// Avoids the undefined behaviour of casting an out-of-range double: negative values and NaN become
// 0, large ones stop at 4294967295, and fractions are cut, so 12.9 gives 12.
uint32_t wholeUnits(double value) {
    return value > 0 ? static_cast<uint32_t>(std::min(value, 4294967295.0)) : 0;
}

// A button without label sized by its icon and the padding around it.
template <typename Button>
std::shared_ptr<Button> iconButton(const char* icon, int iconPading) {
    auto button = std::make_shared<Button>();
    if (iconPading != 0) button->setIconPading(iconPading);
    button->setIcon(engine::SkinAssets::image(icon));
    return button;
}

// Calls the handler through a copy: it may dispose the row that holds it.
rt::ListenerHandle callOnTrigger(rt::PackButton& button, const ButtonProgress::Handler& handler) {
    // The handler is captured by reference, so a later assignment to the field takes effect. The
    // field must therefore outlive the listener.
    return button.addEventListener(rt::PackButton::TRIGGERED, [&handler](rt::Event&) {
        if (!handler) return;
        ButtonProgress::Handler call = handler;
        call();
    });
}

}  // namespace

ButtonProgress::ButtonProgress(std::shared_ptr<rt::DisplayObjectContainer> container, uint32_t width,
                               uint32_t height, rt::EventListener onComlete)
    : _container(container), _width(width), _height(height), _onComplete(std::move(onComlete)) {}

ButtonProgress::~ButtonProgress() = default;

void ButtonProgress::initUI(int iconPading) {
    if (_built) return;
    std::shared_ptr<rt::DisplayObjectContainer> container = _container.lock();
    // Thrown before _built is set, so a failed call leaves the row marked as unbuilt.
    if (!container) throw std::logic_error("ButtonProgress.initUI: the container is gone");
    _built = true;

    _cannelBtn = iconButton<RedButton>(CANCEL_ICON, iconPading);
    _cannelBtn->setName("jobCancel");  // for the desktop's control input
    _cannelListener = callOnTrigger(*_cannelBtn, cannelHandler);
    container->addChild(_cannelBtn);

    _addBtn = iconButton<GreenButton>(SPEED_UP_ICON, iconPading);
    _addBtn->setName("jobSpeedUp");
    _addListener = callOnTrigger(*_addBtn, addHandler);
    container->addChild(_addBtn);

    // A width of 300 with two buttons of 40 leaves 220 for the bar. It is kept in its own field
    // because layout overwrites _width with the measured size.
    _barWidth = std::max(0.0, double(_width) - _cannelBtn->width() - _addBtn->width());
    _timeProgress = std::make_shared<ProgressTime>(_barWidth, BAR_HEIGHT);
    if (_onComplete) _timeProgress->addEventListener(ProgressTime::OVER, _onComplete);
    container->addChild(_timeProgress);
    layout();
}

void ButtonProgress::layout() {
    if (!_built) return;
    _cannelBtn->setX(_x);
    _cannelBtn->setY(_y);
    _timeProgress->setX(_cannelBtn->x() + _cannelBtn->width());
    // Centres the bar on the cancel button: a button 41 high gives floor((41 - 24) / 2) = 8.
    _timeProgress->setY(_cannelBtn->y() + std::floor((_cannelBtn->height() - BAR_HEIGHT) / 2));
    _addBtn->setX(_timeProgress->x() + _barWidth);
    _addBtn->setY(_cannelBtn->y());
    // Measured from the placed parts, so the width exceeds the requested one when the two buttons
    // alone are wider than that.
    _width = wholeUnits(_addBtn->x() + _addBtn->width() - _cannelBtn->x());
    _height = wholeUnits(_addBtn->height());
}

void ButtonProgress::setX(uint32_t value) {
    _x = value;
    layout();
}

void ButtonProgress::setY(uint32_t value) {
    _y = value;
    layout();
}

void ButtonProgress::show(std::shared_ptr<const TimeQueueVo> vo) {
    if (!_built) throw std::logic_error("ButtonProgress.show: initUI first");
    if (!vo) throw std::invalid_argument("ButtonProgress.show: no job");
    _timeVo = std::move(vo);
    std::shared_ptr<rt::DisplayObjectContainer> container = _container.lock();
    for (const rt::DisplayObjectPtr& part :
         {rt::DisplayObjectPtr(_cannelBtn), rt::DisplayObjectPtr(_timeProgress),
          rt::DisplayObjectPtr(_addBtn)}) {
        part->setVisible(true);
        if (container) container->addChild(part);  // back on top, in this order
    }
    _timeProgress->setIsLastLine(true);
    _timeProgress->setTotalTime(wholeUnits(double(_timeVo->totalTime())));
    _timeProgress->start();
    double serverSeconds = double(HeartBeat::getInstance().systemDate()) / 1000;
    // Server time 1000, a start at 940 and 30 seconds of speed-up make 90 seconds already run.
    double elapsed = serverSeconds - _timeVo->startTime + _timeVo->speedUpTime;
    _timeProgress->setTimePass(std::llround(elapsed));
}

void ButtonProgress::hide() {
    if (!_built) return;
    _cannelBtn->setVisible(false);
    _timeProgress->setVisible(false);
    _addBtn->setVisible(false);
    _timeProgress->stop();
}

void ButtonProgress::dispose() {
    // The listeners go first because they refer to the handler fields that are cleared below.
    _cannelListener.reset();
    _addListener.reset();
    for (const rt::DisplayObjectPtr& part :
         {rt::DisplayObjectPtr(_cannelBtn), rt::DisplayObjectPtr(_timeProgress),
          rt::DisplayObjectPtr(_addBtn)}) {
        if (!part) continue;
        part->removeFromParent();
        part->dispose();
    }
    _cannelBtn.reset();
    _addBtn.reset();
    _timeProgress.reset();
    cannelHandler = nullptr;
    addHandler = nullptr;
    _onComplete = nullptr;
    // With the container released, a later initUI throws, so a disposed row cannot be built again.
    _container.reset();
    _timeVo.reset();
    _built = false;
}

}  // namespace game
