/*
 * Stacks a two-line text above a portrait cell and takes its own size from that cell, which is why
 * the constructor passes 0 and the size is known only after `initilize`.
 */
#include "game/module/map/country/view/buildUI/HeroAttackHeroItem.h"

#include <fmt/format.h>

#include "engine/display/JTextField.h"
#include "engine/display/JUnit.h"
#include "game/customUI/unit/HeroUnit.h"
#include "game/data/type/TypeTexts.h"
#include "runtime/text/TextMarkup.h"

namespace game {

HeroAttackHeroItem::HeroAttackHeroItem() : engine::ViewBaseSkin(0) {}

void HeroAttackHeroItem::initilize() {
    _cell = engine::JUnit::create<HeroUnit>();
    _viewWidth = _cell->width();
    // The text is 60 wider than the cell and starts at -30, so a long name overhangs by 30 on both
    // sides.
    _text = std::make_shared<engine::JTextField>(_viewWidth + 60, TEXT_HEIGHT);
    _text->setX(-30);
    _text->setTouchable(false);
    addChild(_text);
    _cell->setY(TEXT_HEIGHT);
    _cell->setTouchable(false);
    addChild(_cell);
    _viewHeight = TEXT_HEIGHT + _cell->height();
}

// The colour is padded to six hex digits, which keeps its leading zeros: 0x00531C becomes 00531c.
void HeroAttackHeroItem::setNameAndLevel(const std::string& name, uint32_t level) {
    // The name may be a player's: it goes into the markup escaped.
    _text->setHtmlText(rt::TextMarkup::escape(name) + fmt::format("<br><font color='#{:06x}'>", LEVEL_COLOR) +
                       rt::TextMarkup::escape(TypeTexts::word("map.word30")) + std::to_string(level) +
                       "</font>");
}

void HeroAttackHeroItem::setUrl(const std::string& address) {
    _cell->setUrl(address);
}

bool HeroAttackHeroItem::enable() const {
    return _cell->enabled();
}

void HeroAttackHeroItem::setEnable(bool value) {
    _cell->setEnabled(value);
}

}  // namespace game
