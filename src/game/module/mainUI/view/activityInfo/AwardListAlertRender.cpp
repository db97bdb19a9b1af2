/*
 * Draws a fixed-size reward pop-up from a title and a list of rows. The constructor only stores
 * the size and the button factory; a derived class calls build() to create the frame, title, list
 * and buttons. Both buttons lead to close(), and dispose() releases what build() made.
 */
#include "game/module/mainUI/view/activityInfo/AwardListAlertRender.h"
#include "game/customUI/alert/MirroredFrame.h"

#include <any>

#include "engine/display/JButton.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/CloseButton.h"
#include "runtime/display/Scale9Image.h"

namespace game {

AwardListAlertRender::AwardListAlertRender(std::string renderId, ButtonFactory makeButton)
    : AlertRender(std::move(renderId)), _makeButton(std::move(makeButton)) {
    _renderWidth = WIDTH;
    _renderHeight = HEIGHT;
}

void AwardListAlertRender::build(const std::string& title, std::vector<DayItemAlertEntry> rows) {
    // The button doubles as the mark that the pop-up is drawn: a second call changes nothing, and
    // its title and rows are dropped.
    if (_button) return;
    _rows = std::move(rows);
    addMirroredFrame(*this, "s9_payGiftMore", WIDTH, HEIGHT);

    _title = std::make_shared<engine::JTextField>(WIDTH - 120, TITLE_HEIGHT, title, 0xFFFFFF, true);
    _title->setFontSize(28);
    _title->setHAlign(rt::HAlign::Center);
    _title->setVAlign(rt::VAlign::Center);
    _title->setX(60);
    _title->setTouchable(false);
    addChild(_title);

    const double rowWidth = WIDTH - 2 * SIDE;
    // What is left between the list's top and the button, less a gap of 10: 500 - 105 - 80 - 50 -
    // 10 = 255, so about two and a half rows of 100 show at once.
    const double listHeight = HEIGHT - LIST_Y - BUTTON_HEIGHT - BUTTON_BOTTOM - 10;
    // The width is captured by value because the list may call this after build() has returned.
    _contents = std::make_shared<engine::JList>(rowWidth, listHeight, [rowWidth] {
        return engine::JOpenListItem::create<DayItemAlertListItem>(rowWidth, ROW_HEIGHT);
    });
    _contents->setX(SIDE);
    _contents->setY(LIST_Y);
    // Each row is copied into an std::any for the list, so rows() still returns the full set.
    std::vector<std::any> lines(_rows.begin(), _rows.end());
    _contents->setDatas(std::move(lines));
    addChild(_contents);

    // The factory must not be empty, since calling an empty std::function throws.
    _button = _makeButton(BUTTON_WIDTH, BUTTON_HEIGHT);
    // Pressed by this name through the control input.
    _button->setName(renderId() + ".confirm");
    _button->setX((WIDTH - BUTTON_WIDTH) / 2);
    _button->setY(HEIGHT - BUTTON_BOTTOM - BUTTON_HEIGHT);
    _button->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { close(); });
    addChild(_button);

    _close = std::make_shared<CloseButton>();
    _close->setX(WIDTH - _close->width() - 6);
    _close->setY(6);
    _close->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { close(); });
    addChild(_close);
}

void AwardListAlertRender::dispose() {
    if (isDisposed()) return;
    // The list is null if build() never ran.
    if (_contents) _contents->dispose();
    _contents.reset();
    _title.reset();
    _button.reset();
    _close.reset();
    AlertRender::dispose();
}

}  // namespace game
