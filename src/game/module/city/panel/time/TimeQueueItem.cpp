/*
 * Shows one row of the time queue list and is reused for other rows. setData clears the former
 * row, writes the texts and then adds at most one body: the power bar, the refresh bar, the
 * running job or the go button, with the VIP lock over it where needed. Frame and tag picture
 * outlive a clear and are rebuilt when the colour changes. Power rows go on reading their amounts
 * each frame, so clear must end their bar before the row is replaced.
 */
#include "game/module/city/panel/time/TimeQueueItem.h"

#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/numbClip/NumbClip.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/TimeQueueVo.h"
#include "game/module/city/panel/MainUiTimeQueueItem.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"

namespace game {
namespace {

constexpr double TEXT_X = 130;
constexpr double TAG_WIDTH = 150;
constexpr double TAG_HEIGHT = 40;
constexpr double BAR_Y = 80;
// The picture digits of the VIP lock's level.
constexpr int LOCK_DIGITS = 2;
// The power rows' bar ticks for 48 hours; what it shows is read every frame.
constexpr uint32_t POWER_TICK_SECONDS = 172800;

// Types other than GREEN and RED fall to grey here and in the two functions below; a new colour
// has to go into all three, or frame, tag and label no longer match.
const char* frameOf(int32_t showType) {
    return showType == TypeObj::GREEN ? "s9_greedCityBg"
           : showType == TypeObj::RED ? "s9_redCityBg"
                                      : "s9_grayCityBg";
}
const char* tagOf(int32_t showType) {
    return showType == TypeObj::GREEN ? "img_greenCityName"
           : showType == TypeObj::RED ? "img_redCityName"
                                      : "img_grayCityName";
}
uint32_t tagColourOf(int32_t showType) {
    return showType == TypeObj::GREEN ? 0x1E4D12 : showType == TypeObj::RED ? 0x5A1010 : 0x333333;
}

}  // namespace

TimeQueueItem::TimeQueueItem(double width) : _width(width) {}

void TimeQueueItem::initUI() {
    engine::JOpenListItem::initUI();
    _icon = std::make_shared<engine::JImage>();
    _icon->setX(20);
    _icon->setY(20);
    _title->addChild(_icon);
    _titleText = std::make_shared<engine::JTextField>(_width - TEXT_X - TAG_WIDTH, 36, "", 0xFFE27A);
    _titleText->setFontSize(24);
    _titleText->setHAlign(rt::HAlign::Left);
    _titleText->setX(TEXT_X);
    _titleText->setY(14);
    _title->addChild(_titleText);
    _des = std::make_shared<engine::JTextField>(_width - TEXT_X - 20, 60, "", 0xFFFFFF);
    _des->setFontSize(20);
    _des->setHAlign(rt::HAlign::Left);
    _des->setX(TEXT_X);
    _des->setY(60);
    _title->addChild(_des);
    // Not added to the row yet: setShowType adds it after the tag picture, so that the label lies
    // on top.
    _tag = std::make_shared<engine::JTextField>(TAG_WIDTH, TAG_HEIGHT, "", 0x333333);
    _tag->setFontSize(20);
    _tag->setX(_width - TAG_WIDTH - 10);
    _tag->setY(10);
    // Made once and kept; showGoTo puts it into the row and clear takes it out.
    _go = std::make_shared<GreenButton>(TypeTexts::word("tempWord352"), 130, 50);
    _go->setX(_width - 150);
    _go->setY(getHeight() - 66);
    _go->setVisible(false);
    // Reads _row at the time of the tap, so one listener serves whichever row is shown.
    _go->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { _row.callBack(); });
}

void TimeQueueItem::setShowType(int32_t showType) {
    // A cleared row hides its frame and tag, which every row shows.
    if (_frame) _frame->setVisible(true);
    if (_tagBg) _tagBg->setVisible(true);
    // Comes after the two lines that show frame and tag again: a new row of the same colour would
    // otherwise stay without them after clear.
    if (showType == _shownType) return;
    _shownType = showType;
    if (_frame) _frame->removeFromParent();
    _frame = engine::SkinAssets::s9(frameOf(showType), _width, getHeight());
    // At index 0, beneath the icon and the texts that are already there.
    _title->addChildAt(_frame, 0);
    if (_tagBg) _tagBg->removeFromParent();
    _tagBg = engine::SkinAssets::image(tagOf(showType));
    // The tag is as large as its label, whatever the picture's own size.
    _tagBg->setWidth(TAG_WIDTH);
    _tagBg->setHeight(TAG_HEIGHT);
    _tagBg->setX(_tag->x());
    _tagBg->setY(_tag->y());
    _title->addChild(_tagBg);
    // Added again after each new tag picture, which would otherwise cover the label.
    _title->addChild(_tag);
    _tag->setColor(tagColourOf(showType));
}

void TimeQueueItem::setData(const std::any& value) {
    // Runs before the type check, so a value that is no TypeObj leaves an empty row with frame and
    // tag hidden.
    clear();
    const auto* row = std::any_cast<TypeObj>(&value);
    if (!row) return;
    engine::JOpenListItem::setData(value);
    _row = *row;
    // A title with 2 of 5 places used gets "  2/5" after it; a total of 0 shows the title alone.
    _titleText->setText(_row.total > 0
                            ? _row.title + "  " + std::to_string(_row.used) + "/" + std::to_string(_row.total)
                            : _row.title);
    if (engine::Pools::resource) _icon->setUrl(_row.iconUrl());
    const bool locked = _row.locked();
    if (locked) {
        std::string text = TypeTexts::word("tempWord408");
        // Puts the level in place of the first "{0}"; a text without it is shown unchanged.
        if (auto at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, std::to_string(_row.vipOpenLev));
        _des->setText(text);
    } else {
        _des->setText(_row.des);
    }
    std::string label = _row.txt;
    // The order decides what a row shows: a row that is no time queue gets the power bar whatever
    // else it holds, and a running job goes before the go button. A locked row skips the refresh
    // bar, so its unlock text is kept.
    if (!_row.isTimeQueue) {
        _des->setText("");
        showPower();
    } else if (_row.noTask && !locked) {
        _des->setText("");
        showRefresh(_row.noTaskTime);
    } else if (auto job = _row.shownJob()) {
        showProgress(job);
        // Takes the place of the row's own tag text while a job runs.
        label = TypeTexts::word("tempWord348");
    } else if (_row.hasGoTo()) {
        showGoTo();
    }
    _tag->setText(label);
    setShowType(_row.showType);
    // Last, so that the shade covers the frame, the tag and the body added above.
    if (locked) showLock();
}

void TimeQueueItem::showRefresh(uint32_t seconds) {
    // No caption: the bar's time says when the list has tasks again.
    _refresh = std::make_shared<ProgressTime>(_width - TEXT_X - TAG_WIDTH - 30, 24);
    _refresh->setX(TEXT_X);
    _refresh->setY(BAR_Y);
    _refresh->setIsLastLine(true);
    _refresh->setTotalTime(seconds);
    _title->addChild(_refresh);
    _refresh->start();  // it stops itself at the refresh
    // A step of no time right after the start, so the bar need not wait for the next frame.
    _refresh->advanceTime(0);
}

void TimeQueueItem::showPower() {
    _power = std::make_shared<ProgressTime>(_width - TEXT_X - TAG_WIDTH - 30, 24);
    _power->setX(TEXT_X);
    _power->setY(BAR_Y);
    _power->setIsLastLine(true);
    _power->setTotalTime(POWER_TICK_SECONDS);
    _title->addChild(_power);
    _powerText = std::make_shared<engine::JTextField>(_power->width(), 22, "", 0xFFFFFF);
    _powerText->setFontSize(16);
    _powerText->setHAlign(rt::HAlign::Left);
    _powerText->setX(TEXT_X + 6);
    _powerText->setY(_power->y() + 1);
    _powerText->setTouchable(false);
    _title->addChild(_powerText);
    // The bar runs only to tick: every frame the amounts are read again.
    _power->start([this](double) { readPower(); });
    // Called once by hand as well, so the amounts show before the first tick.
    readPower();
}

void TimeQueueItem::readPower() {
    // clear drops the bar, and without it there is nothing to write to.
    if (!_power) return;
    const uint32_t now = _row.powerNow(), max = _row.powerMax();
    // 30 of 120 gives 0.25. An empty store or a maximum of 0 gives 0, which avoids a division by
    // zero. This overrides the progress of the bar's own clock.
    _power->setProgress(now == 0 || max == 0 ? 0 : double(now) / double(max));
    _power->textField()->setText(_row.powerTime());
    _powerText->setText(std::to_string(now) + "/" + std::to_string(max));
    // Cheap on each frame, because setShowType returns early while the colour stays the same.
    setShowType(_row.powerShowType());
}

void TimeQueueItem::showProgress(const std::shared_ptr<TimeQueueVo>& job) {
    // The job's view takes the description's place; clear makes it visible again for the next row.
    _des->setVisible(false);
    _progress = std::make_shared<MainUiTimeQueueItem>();
    _progress->showJob(job);
    _progress->setX(TEXT_X);
    _progress->setY(70);
    _title->addChild(_progress);
    _progress->advanceTime(0);
}

void TimeQueueItem::showGoTo() {
    _title->addChild(_go);
    _go->setVisible(true);
}

void TimeQueueItem::showLock() {
    _lock = std::make_shared<rt::Sprite>();
    auto shade = std::make_shared<rt::Quad>(_width, getHeight(), 0x000000);
    shade->setAlpha(0.5);
    _lock->addChild(shade);
    auto padlock = engine::SkinAssets::image("img_vipLock");
    padlock->setX((_width - padlock->width()) / 2);
    padlock->setY((getHeight() - padlock->height()) / 2);
    _lock->addChild(padlock);
    _lockLevel = std::make_shared<NumbClip>();
    _lockLevel->setType(LOCK_DIGITS);
    _lockLevel->setNumb(std::to_string(_row.vipOpenLev));
    _lockLevel->setX(padlock->x() + padlock->width() + 6);
    // Centred on the padlock's height: for a padlock at y 30 and 60 high, digits 20 high go to 50.
    _lockLevel->setY(padlock->y() + (padlock->height() - _lockLevel->height()) / 2);
    _lock->addChild(_lockLevel);
    _title->addChild(_lock);
}

// Brings the row back to its state before setData, and bears being called twice or before initUI,
// as each part is tested first. The bodies are disposed, while the go button, frame and tag are
// kept for the next row.
void TimeQueueItem::clear() {
    if (_lock) {
        _lock->removeFromParent();
        _lock->dispose();
        _lock.reset();
        // A child of the lock, so dropping the pointer is enough here.
        _lockLevel.reset();
    }
    if (_refresh) {
        _refresh->removeFromParent();
        _refresh->dispose();
        _refresh.reset();
    }
    if (_progress) {
        _progress->removeFromParent();
        _progress->dispose();
        _progress.reset();
    }
    if (_power) {
        _power->removeFromParent();
        _power->dispose();
        _power.reset();
    }
    if (_powerText) {
        _powerText->removeFromParent(true);
        _powerText.reset();
    }
    if (_go) {
        _go->removeFromParent();
        _go->setVisible(false);
    }
    // Stands for the icon and the three texts, which initUI makes together with it.
    if (_des) {
        _des->setVisible(true);
        for (const auto& text : {_titleText, _des, _tag}) text->setText("");
        _icon->setUrl("");
    }
    if (_frame) _frame->setVisible(false);
    if (_tagBg) _tagBg->setVisible(false);
    // Also lets go of the job and the callback that the old row held.
    _row = TypeObj();
    engine::JOpenListItem::clear();
}

void TimeQueueItem::dispose() {
    clear();
    // clear has just taken the button out of the row, so disposing of the row's children would not
    // reach it.
    if (_go) _go->dispose();
    _go.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
