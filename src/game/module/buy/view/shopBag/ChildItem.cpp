/*
 * Shows one entry of a box's contents as a small icon with a line of text. The entry is a list of
 * strings whose first element is the item type; setData() turns it into a number, looks up the
 * item, and clears the row if any step fails.
 */
#include "game/module/buy/view/shopBag/ChildItem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/utils/StringUtils.h"
#include "game/common/ItemTexts.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/tables/ItemCfgLogic.h"

namespace game {

ChildItem::ChildItem(double width) : _width(std::max(1.0, width)) {}

void ChildItem::initUI() {
    engine::JOpenListItem::initUI();
    _cell = engine::JUnit::create<ItemUnit>();
    _cell->setScaleX(ICON_SCALE);
    _cell->setScaleY(ICON_SCALE);
    _cell->setTouchable(false);
    _title->addChild(_cell);
    // The scale must be set before this. A cell drawn 40 wide puts the text at 48, and a row of
    // 300 leaves it 252.
    const double textX = _cell->width() + 8;  // the width as drawn, the scale already in
    _text = std::make_shared<engine::JTextField>(std::max(1.0, _width - textX), HEIGHT, "", 0xFFFFFF);
    _text->setFontSize(16);
    _text->setHAlign(rt::HAlign::Left);
    _text->setX(textX);
    _text->setTouchable(false);
    _title->addChild(_text);
}

void ChildItem::setData(const std::any& value) {
    const auto* entry = std::any_cast<std::vector<std::string>>(&value);
    auto itemType =
        entry && !entry->empty() ? engine::StringUtils::wholeNumber<uint32_t>((*entry)[0]) : std::nullopt;
    auto row = itemType ? ItemCfgLogic::getItemCfgVoByVimmoId(*itemType) : nullptr;
    // The entry is stored only after its item is found, so an unknown type empties the row.
    if (!row || !_text) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    if (engine::Pools::resource) _cell->setUrl(ItemCfgLogic::iconUrl(*row));
    _text->setText(ItemTexts::contentLine(*entry));
}

void ChildItem::clear() {
    // The cell is created before the text, so checking the text covers both.
    if (_text) {
        _text->setText("");
        _cell->setUrl("");
    }
    engine::JOpenListItem::clear();
}

void ChildItem::dispose() {
    if (_cell) _cell->dispose();
    _cell.reset();
    _text.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
