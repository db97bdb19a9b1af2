/*
 * Adds up frame time against a total and shows it as a filling bar and a clock text. start joins
 * the frame juggler, which then drives advanceTime; that updates _passTime, text and bar, raises
 * the warning and end events and last calls the owner's callback. Reaching the total calls stop,
 * which leaves the juggler and flattens the sprite until the next start.
 */
#include "game/customUI/progress/ProgressTime.h"

#include <cmath>

#include "engine/configs/StageConstants.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JProgressBar.h"
#include "engine/display/JTrunText.h"
#include "engine/display/SkinAssets.h"
#include "engine/utils/TimerUtils.h"
#include "runtime/anim/Juggler.h"
#include "runtime/display/Scale9Image.h"

namespace game {
namespace {

constexpr uint32_t TEXT_COLOR = 0xFFFFFF;
// Bars lower than this keep their time text at SMALL_FONT_SIZE.
constexpr int64_t SMALL_BAR_HALF_HEIGHT = 14;
constexpr double SMALL_FONT_SIZE = 16;

}  // namespace

ProgressTime::ProgressTime(double w, double h, const std::optional<std::string>& txt) {
    _progressBar = std::make_shared<engine::JProgressBar>(w, h, engine::SkinAssets::s9(FILL_SKIN),
                                                          engine::SkinAssets::s9(BACKGROUND_SKIN), txt);
    _progressBar->setMaximum(1);
    addChild(_progressBar);

    const double left = _progressBar->paddingLeft();
    const double innerWidth = w - left - _progressBar->paddingRight();
    _textField = std::make_shared<engine::JFlashText>(innerWidth, h, "00:00:00", TEXT_COLOR);
    // Compares half the height: 24 gives 12, which is below 14, so the small font is used. From a
    // height of 28 on, the text field keeps its own size.
    if ((static_cast<int64_t>(h) >> 1) < SMALL_BAR_HALF_HEIGHT) _textField->setFontSize(SMALL_FONT_SIZE);
    _textField->setX(left);
    _textField->setHAlign(rt::HAlign::Right);
    addChild(_textField);

    _wordText = std::make_shared<engine::JTrunText>(innerWidth, h, "", TEXT_COLOR);
    _wordText->setX(left);
    _wordText->setHAlign(rt::HAlign::Left);
    addChild(_wordText);

    setProgress(0);
}

void ProgressTime::setTimePass(int64_t seconds) {
    _passTime += static_cast<double>(seconds);
}

void ProgressTime::setTrunWords(const std::optional<std::vector<std::string>>& words) {
    if (!words) return;
    _wordText->clearWord();
    for (const std::string& word : *words) _wordText->addWord(word);
}

void ProgressTime::start(AdvanceCall advanceTime) {
    if (isDisposed()) return;
    _passTime = 0;
    _running = true;
    _call = std::move(advanceTime);
    // Undoes the flattening done by stop; otherwise the cached image would hide the changes of the
    // new run.
    unflatten();
    std::shared_ptr<rt::Juggler> juggler = engine::StageConstants::frameJuggler();
    // Without this, a bar restarted under another juggler would be advanced by both, and its time
    // would run too fast.
    if (auto previous = _juggler.lock(); previous && previous != juggler) previous->remove(this);
    _juggler = juggler;
    if (juggler) juggler->add(std::static_pointer_cast<ProgressTime>(shared_from_this()));
    _wordText->start();
}

void ProgressTime::stop() {
    _running = false;
    leaveJuggler();
    _textField->stop();
    _wordText->stop();
    if (!isDisposed()) flatten();
}

void ProgressTime::leaveJuggler() {
    if (auto juggler = _juggler.lock()) juggler->remove(static_cast<rt::IAnimatable*>(this));
    _juggler.reset();
}

void ProgressTime::reset() {
    _wordText->setText("");
    _passTime = 0;
}

void ProgressTime::setProgress(double value) {
    _progress = value;
    _progressBar->setValue(value);
}

void ProgressTime::advanceTime(double seconds) {
    if (isDisposed() || !std::isfinite(seconds)) return;
    // A listener may drop the owner's last reference to the bar.
    std::shared_ptr<rt::DisplayObject> keep = shared_from_this();
    _passTime += seconds;
    const double total = _totalTime;
    // Cut toward zero: a total of 60 with 10.5 passed shows 49 seconds left.
    const double shown = std::trunc(_isLastLine ? total - _passTime : _passTime);
    _textField->setText(engine::TimerUtils::showTime(shown * 1000));
    // A total of 0 counts as complete, which also avoids dividing by zero.
    setProgress(total > 0 ? _passTime / total : 1);

    // With a total of 60 and a warning time of 10, this fires in the first frame past 50 seconds.
    // Setting _warnTime to 0 before the dispatch keeps it from firing again, yet lets a listener
    // arm a new warning.
    if (_warnTime != 0 && _warnTime + _passTime > total) {
        if (!_textField->starting()) _textField->start();
        _warnTime = 0;
        dispatchEventWith(WARN);
        if (isDisposed()) return;
    }
    if (_passTime >= total) {
        stop();
        dispatchEventWith(OVER);
        // A listener may have disposed the bar, and then the callback must not run.
        if (isDisposed()) return;
    }
    if (_call) {
        AdvanceCall call = _call;  // the callback may replace itself
        call(total - _passTime);
    }
}

void ProgressTime::dispose() {
    if (isDisposed()) return;
    if (_running) stop();
    leaveJuggler();
    _call = nullptr;
    rt::Sprite::dispose();
}

}  // namespace game
