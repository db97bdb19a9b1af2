/*
 * Shows one star mark as a short text with a star group beside it; both are built hidden, then
 * shown, lit or greyed by the sign of the int32_t that setData receives.
 */
#include "game/module/general/view/GeneralpPropStarListItem.h"

#include <cstdint>
#include <cstdlib>

#include "engine/display/JTextField.h"
#include "game/module/general/view/AddListItem.h"
#include "game/module/general/view/GeneralStarGroup.h"
#include "game/net/core/LanguageText.h"

namespace game {

void GeneralpPropStarListItem::initUI() {
    JOpenListItem::initUI();
    _text = std::make_shared<engine::JTextField>(TEXT_WIDTH, HEIGHT, "", TEXT_COLOUR);
    _text->setFontSize(FONT_SIZE);
    _text->setHAlign(rt::HAlign::Left);
    _text->setTouchable(false);
    title()->addChild(_text);
    _stars = std::make_shared<GeneralStarGroup>(0, 'h');
    _stars->setMaxStar(5);
    _stars->setX(TEXT_WIDTH);
    title()->addChild(_stars);
    // A new row stays blank until its first data arrives.
    clear();
}

void GeneralpPropStarListItem::setData(const std::any& value) {
    JOpenListItem::setData(value);
    const auto* mark = std::any_cast<int32_t>(&value);
    if (!mark || !_text) return;
    const bool shown = *mark != 0;
    _text->setVisible(shown);
    _stars->setVisible(shown);
    if (!shown) return;
    const int32_t stars = std::abs(*mark);
    // The sign picks the look and the size gives the number: 3 lights three stars, while -3 lights
    // none but still reads 3 in the locked colour.
    _stars->setStar(*mark > 0 ? static_cast<uint32_t>(stars) : 0);
    _text->setText(std::to_string(stars) + languageText("gymons.star"));
    _text->setColor(*mark > 0 ? TEXT_COLOUR : AddListItem::LOCKED_COLOUR);
}

void GeneralpPropStarListItem::clear() {
    JOpenListItem::clear();
    // Before initUI has run there is nothing to hide.
    if (!_text) return;
    _text->setVisible(false);
    _stars->setVisible(false);
}

}  // namespace game
