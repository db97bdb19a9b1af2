/*
 * Extends the base row with a third text and a striped background: initUI adds both to the title
 * container, setData fills the text, and the row's index decides the band and the colour of the
 * three texts. Outside initUI both added members are checked for null before use.
 */
#include "game/module/centralCity/view/CentralDeatialMyFightListItem.h"

#include <string>
#include <vector>

#include "engine/display/JTextField.h"
#include "game/customUI/others/TitleYellow.h"

namespace game {

void CentralDeatialMyFightListItem::initUI() {
    CentralDeatialFightListItem::initUI();
    _band = std::make_shared<TitleYellow>(std::max(1.0, w - 10), HEIGHT);
    _band->setLineBo(false);
    _band->setX(5);
    _band->setVisible(false);
    _band->setTouchable(false);
    // Index 0 puts the band behind what the title already holds, so it cannot cover the texts.
    _title->addChildAt(_band, 0);
    _midTxt = text(w);
    _title->addChild(_midTxt);
}

void CentralDeatialMyFightListItem::setData(const std::any& value) {
    CentralDeatialFightListItem::setData(value);
    const auto* cells = std::any_cast<std::vector<std::string>>(&value);
    if (!cells || !hasData() || !_midTxt) return;
    // Any count but three clears the text, so a row given new data does not keep its old third
    // cell.
    _midTxt->setHtmlText(cells->size() == 3 ? (*cells)[2] : std::string());
}

void CentralDeatialMyFightListItem::clear() {
    if (_midTxt) _midTxt->setText("");
    CentralDeatialFightListItem::clear();
}

void CentralDeatialMyFightListItem::setIndex(int value) {
    CentralDeatialFightListItem::setIndex(value);
    // Rows 1, 3, 5 are banded; -1 % 2 is -1 in C++, so a negative index is not.
    const bool banded = value % 2 == 1;
    if (_band) _band->setVisible(banded);
    // Dark words on the yellow band, light ones on the panel's background.
    for (const auto& text : {_txt, _valueTxt, _midTxt})
        if (text) text->setColor(banded ? BANDED_TEXT : TEXT);
}

void CentralDeatialMyFightListItem::dispose() {
    _midTxt.reset();
    _band.reset();
    CentralDeatialFightListItem::dispose();
}

}  // namespace game
