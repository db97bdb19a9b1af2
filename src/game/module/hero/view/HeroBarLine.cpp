/*
 * Builds a line of icon, progress bar, texts and optional plus button, and keeps the bar and texts
 * in step with the values handed in. The constructor lays everything out from the total width and
 * ends with setValues(0, 0), so a new line shows an empty bar reading "0/0". Later, setValues
 * moves the fill and passes on to setNumbers, which changes the text alone and leaves the fill and
 * _ratio as they were.
 */
#include "game/module/hero/view/HeroBarLine.h"

#include <algorithm>

#include "engine/display/JButton.h"
#include "engine/display/JImage.h"
#include "engine/display/JProgressBar.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/GreenButton.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

std::shared_ptr<engine::JTextField> text(double width, double height, rt::HAlign align) {
    auto field = std::make_shared<engine::JTextField>(width, height, "", 0xFFFFFF);
    field->setFontSize(16);
    field->setHAlign(align);
    field->setTouchable(false);
    return field;
}

}  // namespace

double barRatio(uint32_t current, uint32_t most) {
    // Dividing as doubles keeps the fraction: 5 of 20 gives 0.25, where integer division would
    // give 0. A count over the limit, such as 30 of 20, is held at 1.0.
    return most == 0 ? 0.0 : std::min(1.0, double(current) / double(most));
}

HeroBarLine::HeroBarLine(double width, const std::string& picture, const std::string& fillSkin,
                         const std::string& backSkin, bool withPlus) {
    if (auto iconBg = engine::SkinAssets::image("img_TimeQueueIconBg")) {
        iconBg->setWidth(ICON_SIZE);
        iconBg->setHeight(ICON_SIZE);
        addChild(iconBg);
    }
    _picture = std::make_shared<engine::JImage>();
    _picture->setTouchable(false);
    // The size can be set only once there is an image, and the callback is in place before setUrl
    // so that a load finishing at once is not missed. ICON_SIZE - 8 with the offset of 4 leaves an
    // even border of 4 round the picture.
    _picture->setCompleteFun([this] {
        if (!_picture->image()) return;
        _picture->image()->setWidth(ICON_SIZE - 8);
        _picture->image()->setHeight(ICON_SIZE - 8);
    });
    _picture->setX(4);
    _picture->setY(4);
    _picture->setUrl(picture);
    addChild(_picture);
    if (withPlus) {
        _plus = std::make_shared<GreenButton>("", PLUS_SIZE, PLUS_SIZE);
        _plus->setIconPading(10);
        _plus->setIcon(engine::SkinAssets::image("img_add"));
        _plus->setName("btn_plus");
    }
    // The plus button grows round its icon and padding: the bar ends before the button's own width, and
    // the button ends at the line's.
    const double plusWidth = _plus ? std::max(PLUS_SIZE, _plus->width()) : 0;
    const double barX = ICON_SIZE + 4;
    // For a width of 300 and a plus 44 wide the bar gets 300 - 54 - 50 = 196, without a plus 246.
    // The floor of 1 keeps the width positive on a very narrow line.
    const double barWidth = std::max(1.0, width - barX - (_plus ? plusWidth + 6 : 0));
    const double barY = (ICON_SIZE - BAR_HEIGHT) / 2 - 6;
    _bar = std::make_shared<engine::JProgressBar>(barWidth, BAR_HEIGHT, engine::SkinAssets::s9(fillSkin),
                                                  engine::SkinAssets::s9(backSkin));
    _bar->setMaximum(1);
    _bar->setX(barX);
    _bar->setY(barY);
    _bar->setTouchable(false);
    addChild(_bar);
    _number = text(barWidth, BAR_HEIGHT, rt::HAlign::Center);
    _number->setX(barX);
    _number->setY(barY);
    addChild(_number);
    // Being 8 narrower than the bar but starting at the same x, the right-aligned time ends 8
    // short of the bar's right end.
    _time = text(barWidth - 8, BAR_HEIGHT, rt::HAlign::Right);
    _time->setX(barX);
    _time->setY(barY);
    _time->setVisible(false);
    addChild(_time);
    _label = text(barWidth, 22, rt::HAlign::Left);
    _label->setX(barX);
    _label->setY(barY + BAR_HEIGHT + 2);
    addChild(_label);
    if (_plus) {
        _plus->setX(width - plusWidth);
        _plus->setY((ICON_SIZE - PLUS_SIZE) / 2);
        addChild(_plus);
    }
    setValues(0, 0);
}

// _ratio is negative only until the first call, which the constructor makes. That call first puts
// the bar at the end farther from the target, so a ratio of 0 goes to 1 and then to 0, and the
// second setValue is a real change.
void HeroBarLine::setValues(uint32_t current, uint32_t most) {
    const double ratio = barRatio(current, most);
    // The bar draws nothing until its value first changes.
    if (_ratio < 0) _bar->setValue(ratio > 0.5 ? 0 : 1);
    _ratio = ratio;
    _bar->setValue(ratio);
    setNumbers(current, most);
}

void HeroBarLine::setNumbers(uint32_t current, uint32_t most) {
    _number->setText(std::to_string(current) + "/" + std::to_string(most));
}

void HeroBarLine::setLabel(const std::string& value) {
    _label->setText(value);
}

void HeroBarLine::setTime(const std::string& value, bool shown) {
    _time->setText(value);
    _time->setVisible(shown);
    // Beside a time at the bar's right end the numbers stand at its left, not in its middle under the time.
    _number->setHAlign(shown ? rt::HAlign::Left : rt::HAlign::Center);
    _number->setX(_bar->x() + (shown ? NUMBER_INSET : 0));
}

void HeroBarLine::dispose() {
    if (_picture) _picture->dispose();
    _picture.reset();
    _plus.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
