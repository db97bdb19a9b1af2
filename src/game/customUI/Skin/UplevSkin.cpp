/*
 * Adds the upgrade cost parts to a building view: two time lines, an instant price inside the left
 * button and two notices. makeCostParts has to run after the base set-up, since it uses the
 * buttons and the layout. The two placing methods then switch the left button between its full
 * width and a short form at the right edge, and both finish by centring the price anew.
 */
#include "game/customUI/Skin/UplevSkin.h"

#include <algorithm>

#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "game/customUI/button/ButtonLabelFit.h"
#include "game/customUI/others/MoneyText.h"
#include "game/data/type/TypeTexts.h"

namespace game {

namespace {
constexpr double TIME_LINE_SIZE = 20;
constexpr double NOTICE_SIZE = 24;
}  // namespace

void UplevSkin::makeCostParts() {
    // Remembered because placeInstantOnly shrinks the left button to two thirds of this, and
    // placeNormalButtons needs the full width to restore it.
    _buttonWidth = upBtn->buttonWidth();
    const double width = containerViewWidth();
    _oldTimeText = engine::JTextField::line(_buttonWidth, TIME_LINE_HEIGHT, TIME_LINE_SIZE);
    _nowTimeText = engine::JTextField::line(_buttonWidth, TIME_LINE_HEIGHT, TIME_LINE_SIZE, 0x8CE68C);
    mShow->addChild(_oldTimeText);
    mShow->addChild(_nowTimeText);
    // Two thirds of the button is also the width of the short form, so the price is made for both.
    _price = std::make_shared<MoneyText>(_buttonWidth * 2 / 3);
    // A tap on the price has to reach the button under it.
    _price->setTouchable(false);
    dispBtn->content()->addChild(_price);
    _conditonYesDes = engine::JTextField::line(width / 2, SHORT_BUTTON_HEIGHT, NOTICE_SIZE);
    _conditonYesDes->setText(TypeTexts::word("conditonYesDes"));
    _conditonYesDes->setX(columnX() + BUTTON_EDGE);
    // The same y as the short button in placeInstantOnly, so this notice in the left half stands
    // on one line with the button at the right.
    _conditonYesDes->setY(panelHeight() - BOTTOM_GAP - SHORT_BUTTON_HEIGHT);
    _conditionNoDes = engine::JTextField::line(width, BOTTOM_BAND_HEIGHT, NOTICE_SIZE, 0xFF6A4D);
    _conditionNoDes->setText(TypeTexts::word("conditionNoDes"));
    _conditionNoDes->setX(columnX());
    _conditionNoDes->setY(panelHeight() - BOTTOM_BAND_HEIGHT);
    for (const auto& text : {_conditonYesDes, _conditionNoDes}) {
        text->setVisible(false);
        mShow->addChild(text);
    }
}

double UplevSkin::pageWidth() const {
    return std::max(1.0, containerViewWidth() - 2 * PAGE_INSET);
}

double UplevSkin::pageHeight() const {
    // The page ends above the bottom band of buttons, which would hide its last rows.
    const double bandTop = panelHeight() - BOTTOM_BAND_HEIGHT - _container->y();
    // On a panel 960 high with the container at 275, the band begins 555 into the container, while
    // the content area is 573 high, or 558 with its own background. The smaller value wins, and
    // the inset then comes off at top and bottom.
    return std::max(1.0, std::min(double(containerViewHeight()), bandTop) - 2 * PAGE_INSET);
}

void UplevSkin::addPage(const rt::DisplayObjectPtr& page) {
    page->setX(PAGE_INSET);
    page->setY(PAGE_INSET);
    _container->addChild(page);
}

void UplevSkin::setOldTime(const std::string& text) {
    if (_oldTimeText) _oldTimeText->setText(TypeTexts::word("oldTime") + text);
}

void UplevSkin::setNowTime(const std::string& text) {
    if (_nowTimeText) _nowTimeText->setText(TypeTexts::word("needTime") + text);
}

void UplevSkin::placeNormalButtons() {
    dispBtn->setSize(_buttonWidth, btnHeight());
    ButtonLabelFit::fit(*dispBtn);
    dispBtn->setX(columnX() + BUTTON_EDGE);
    dispBtn->setY(panelHeight() - BOTTOM_GAP - btnHeight());
    _oldTimeText->setX(dispBtn->x());
    _oldTimeText->setY(dispBtn->y() - TIME_LINE_HEIGHT);
    // The right button's y is not set here but read as it stands, so progressShow comes before
    // this method; a later call would move the buttons away from their time lines.
    _nowTimeText->setX(upBtn->x());
    _nowTimeText->setY(upBtn->y() - TIME_LINE_HEIGHT);
    showPrice();
}

void UplevSkin::placeInstantOnly() {
    const double width = _buttonWidth * 2 / 3;
    dispBtn->setSize(width, SHORT_BUTTON_HEIGHT);
    ButtonLabelFit::fit(*dispBtn);
    dispBtn->setX(columnX() + containerViewWidth() - BUTTON_EDGE - width);
    dispBtn->setY(panelHeight() - BOTTOM_GAP - SHORT_BUTTON_HEIGHT);
    showPrice();
}

void UplevSkin::showPrice() {
    if (!_price || !dispBtn) return;
    _price->setPrice(instantPrice());
    // Measured after setPrice, so the centring uses the width of the new amount; the y puts the
    // price's top at half the button's height.
    _price->setX((dispBtn->buttonWidth() - _price->width()) / 2);
    _price->setY(dispBtn->buttonHeight() / 2);
}

void UplevSkin::dispose() {
    for (rt::DisplayObjectPtr part : {rt::DisplayObjectPtr(_oldTimeText), rt::DisplayObjectPtr(_nowTimeText),
                                      rt::DisplayObjectPtr(_price), rt::DisplayObjectPtr(_conditonYesDes),
                                      rt::DisplayObjectPtr(_conditionNoDes)}) {
        if (!part) continue;
        part->removeFromParent();
        part->dispose();
    }
    _oldTimeText.reset();
    _nowTimeText.reset();
    _price.reset();
    _conditonYesDes.reset();
    _conditionNoDes.reset();
    // Comes after the parts are released, because the base disposes the left button that holds the
    // price.
    BuildingBaseSkin::dispose();
}

}  // namespace game
