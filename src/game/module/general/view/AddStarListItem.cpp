/*
 * Shows one star level as a label, a star group and, when the general is known, a bonus text in
 * the format of `AddListItem`. `initUI` builds the parts once, `setData` fills them from the star
 * number, and `clear` hides them until the next fill. Both the row's index and its data matter, as
 * the index decides the grey.
 */
#include "game/module/general/view/AddStarListItem.h"

#include "engine/display/JTextField.h"
#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/module/general/logic/GeneralLogic.h"
#include "game/module/general/view/AddListItem.h"
#include "game/module/general/view/GeneralStarGroup.h"
#include "game/net/core/LanguageText.h"

namespace game {

namespace {
constexpr double LABEL_WIDTH = 40, STARS_X = 32, STAR_GAP = -2;
}  // namespace

// `_totalMax` reads the member `_general`, not the parameter, which has been moved from by then.
// This works because `_general` is declared before `_totalMax`; keep that order.
AddStarListItem::AddStarListItem(double width, double height, uint32_t nameColor, uint32_t valueColor,
                                 double fontSize, std::shared_ptr<const GeneralCfgVo> general)
    : _width(width),
      _height(height),
      _nameColor(nameColor),
      _valueColor(valueColor),
      _fontSize(fontSize),
      _general(std::move(general)),
      _totalMax(_general ? _general->maxStar : 5) {}

void AddStarListItem::initUI() {
    JOpenListItem::initUI();
    _label = std::make_shared<engine::JTextField>(LABEL_WIDTH, _height, "", _nameColor);
    _label->setHAlign(rt::HAlign::Left);
    _value = std::make_shared<engine::JTextField>(_width, _height, "", _valueColor);
    _value->setHAlign(rt::HAlign::Right);
    for (const auto& field : {_label, _value}) {
        if (_fontSize > 0) field->setFontSize(_fontSize);
        field->setTouchable(false);
        title()->addChild(field);
    }
    _stars = std::make_shared<GeneralStarGroup>(STAR_GAP, 'h');
    _stars->setX(STARS_X);
    _stars->setMaxStar(5);
    _stars->setStar(1);
    title()->addChild(_stars);
}

void AddStarListItem::setData(const std::any& value) {
    const auto* star = std::any_cast<uint32_t>(&value);
    if (!star || !_stars) {
        clear();
        return;
    }
    JOpenListItem::setData(value);
    // Undoes the hiding done by `clear`.
    _stars->setVisible(true);
    _stars->setMaxStar(_totalMax);
    _stars->setStar(*star);
    _label->setText(std::to_string(*star) + languageText("gymons.star"));
    if (!_general) return;
    _value->setText(AddListItem::valueText(GeneralLogic::getRatherTypes(_general->generalType, 0, *star)));
    // The rows past the general's starting star count (counted from 0) are the stars still to come.
    const bool grey = index() >= 0 && static_cast<uint32_t>(index()) >= _general->star;
    // With a starting count of 3, the rows at index 0 to 2 keep their colours and index 3, the
    // fourth row, turns grey. A negative index is never grey. The index has to be set before the
    // data, since the colour is not worked out again later.
    _label->setColor(grey ? AddListItem::LOCKED_COLOUR : _nameColor);
    _value->setColor(grey ? AddListItem::LOCKED_COLOUR : _valueColor);
}

void AddStarListItem::clear() {
    // `initUI` creates the stars last, so their presence means both text fields exist too.
    if (_stars) {
        _stars->setVisible(false);
        _label->setText("");
        _value->setText("");
    }
    JOpenListItem::clear();
}

void AddStarListItem::setTxtColor(uint32_t value) {
    _nameColor = value;
    if (_label) _label->setColor(value);
}

void AddStarListItem::setNumColor(uint32_t value) {
    _valueColor = value;
    if (_value) _value->setColor(value);
}

}  // namespace game
