/*
 * Draws one troop row as two text fields over a shaded quad, all made in initUI. The row's data is
 * only a troop type: setData looks up its name in the army type table and reads the count and
 * upkeep from ArmyInfoData at that moment, so later changes there show only after setData runs
 * again. Shading follows the index alone and does not depend on the data.
 */
#include "game/module/deatilInfopage/barracksPage/DeatilBarrackListItem.h"

#include <string>

#include "engine/display/JTextField.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/tables/ArmyTypeCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/utils/NumbUtils.h"
#include "runtime/display/Quad.h"

namespace game {

DeatilBarrackListItem::DeatilBarrackListItem(double width) : _width(width) {}

void DeatilBarrackListItem::initUI() {
    engine::JOpenListItem::initUI();
    _bg = std::make_shared<rt::Quad>(_width, ROW_HEIGHT, 0x808080);
    _bg->setAlpha(0.3);
    _title->addChild(_bg);
    // Each text is two fifths wide, with a fifth left empty between them: at width 500 the name
    // covers 0 to 200 and the upkeep 300 to 500.
    const double column = _width * 2 / 5;
    _name = std::make_shared<engine::JTextField>(column, ROW_HEIGHT, "", 0xFFFFFF);
    _name->setFontSize(18);
    _title->addChild(_name);
    _fee = std::make_shared<engine::JTextField>(column, ROW_HEIGHT, "", 0xFFFFFF);
    _fee->setFontSize(18);
    _fee->setX(_width * 3 / 5);
    _title->addChild(_fee);
}

// The value must hold exactly a uint32_t. An empty value, another type, a troop type without a
// table row, or a call before initUI all end in clear().
void DeatilBarrackListItem::setData(const std::any& value) {
    const auto* type = std::any_cast<uint32_t>(&value);
    auto row = type ? ArmyTypeCfgLogic::getArmyTypeCfgVoByType(*type) : nullptr;
    if (!row || !_name) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    const ArmyInfoData& army = ArmyInfoData::getInstance();
    const int32_t count = army.getDataById(*type);
    _name->setText(TypeTexts::dbName(row->name) + "(" + NumbUtils::numbToThousand(std::to_string(count)) +
                   ")");
    _fee->setText(NumbUtils::numbToThousand(std::to_string(army.getEachFee(*type))));
}

void DeatilBarrackListItem::clear() {
    if (_name) {
        _name->setText("");
        _fee->setText("");
    }
    engine::JOpenListItem::clear();
}

// Row 0 is grey at 0.3, row 1 white at 0.1. Before initUI there is no quad to shade, and only the
// base class takes the index.
void DeatilBarrackListItem::setIndex(int value) {
    engine::JOpenListItem::setIndex(value);
    if (!_bg) return;
    const bool odd = value % 2 != 0;
    _bg->setColor(odd ? 0xFFFFFF : 0x808080);
    _bg->setAlpha(odd ? 0.1 : 0.3);
}

void DeatilBarrackListItem::dispose() {
    _bg.reset();
    _name.reset();
    _fee.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
