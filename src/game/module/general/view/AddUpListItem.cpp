/*
 * Extends the bonus row with a badge at its right edge and narrows the inherited texts to make
 * room. The badge text comes from the shared `Growth` when an index is set, apart from the row's
 * own data.
 */
#include "game/module/general/view/AddUpListItem.h"

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"

namespace game {

namespace {
constexpr double BADGE_WIDTH = 64, BADGE_GAP = 5, ARROW_X = 4, BADGE_FONT = 13;
}  // namespace

void AddUpListItem::initUI() {
    AddListItem::initUI();
    _upBadge = std::make_shared<rt::Sprite>();
    _upBadge->setTouchable(false);
    // The constant width is used when the background image is not available.
    double badgeWidth = BADGE_WIDTH;
    if (auto bg = engine::SkinAssets::image("img_generalsPropUp")) {
        badgeWidth = bg->width();
        bg->setY((_height - bg->height()) / 2);
        _upBadge->addChild(bg);
    }
    double textX = ARROW_X;
    if (auto arrow = engine::SkinAssets::image("img_generalsPropUpJt")) {
        arrow->setX(ARROW_X);
        arrow->setY((_height - arrow->height()) / 2);
        _upBadge->addChild(arrow);
        textX += arrow->width();
    }
    _upText = std::make_shared<engine::JTextField>(badgeWidth - textX, _height, "+0.5%", 0xFFFFFF);
    _upText->setFontSize(BADGE_FONT);
    _upText->setX(textX);
    _upBadge->addChild(_upText);
    _upBadge->setX(_width - badgeWidth);
    title()->addChild(_upBadge);
    // The base must have created both fields by now. In a row 300 wide with a badge of 64 they end
    // at 231, leaving the gap of 5.
    _name->setWidth(_width - badgeWidth - BADGE_GAP);
    _value->setWidth(_width - badgeWidth - BADGE_GAP);
}

void AddUpListItem::setIndex(int value) {
    AddListItem::setIndex(value);
    if (_upText) _upText->setText(valueText(_growth->_up));
}

}  // namespace game
