/*
 * Shows a row's first text on the left and its second on the right, in two fields that initUI
 * makes once and setData refills.
 */
#include "game/module/centralCity/view/CentralDeatialFightListItem.h"

#include <algorithm>

#include "engine/display/JTextField.h"

namespace game {

namespace {

// In a row 600 wide the left text runs from 30 to 430 and the value from 480 to 580.
constexpr double LEFT_X = 30, LEFT_LESS = 200;
constexpr double VALUE_WIDTH = 100, VALUE_EDGE = 20;

}  // namespace

std::shared_ptr<engine::JTextField> CentralDeatialFightListItem::text(double width) {
    // Keeps the width positive in rows of 200 or less.
    auto field = std::make_shared<engine::JTextField>(std::max(1.0, width), HEIGHT, "", TEXT);
    field->setFontSize(FONT_SIZE);
    field->setTouchable(false);
    return field;
}

void CentralDeatialFightListItem::initUI() {
    engine::JOpenListItem::initUI();
    _txt = text(w - LEFT_LESS);
    _txt->setHAlign(rt::HAlign::Left);
    _txt->setX(LEFT_X);
    _title->addChild(_txt);
    _valueTxt = text(VALUE_WIDTH);
    _valueTxt->setHAlign(rt::HAlign::Right);
    _valueTxt->setX(w - VALUE_EDGE - VALUE_WIDTH);
    _title->addChild(_valueTxt);
}

void CentralDeatialFightListItem::setData(const std::any& value) {
    const auto* cells = std::any_cast<std::vector<std::string>>(&value);
    // Data of another type, an empty list or a call before initUI blanks the row.
    if (!cells || cells->empty() || !_txt) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    _txt->setHtmlText((*cells)[0]);
    _valueTxt->setHtmlText(cells->size() > 1 ? (*cells)[1] : std::string());
}

void CentralDeatialFightListItem::clear() {
    // Both fields are made together, so one check covers both.
    if (_txt) {
        _txt->setText("");
        _valueTxt->setText("");
    }
    engine::JOpenListItem::clear();
}

void CentralDeatialFightListItem::dispose() {
    _txt.reset();
    _valueTxt.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
