/*
 * Shows one MapArmyVo as a name and a count, each over half the row's width. initUI must run
 * before setData, which uses both fields unchecked. Clearing is setData with an empty value, so
 * filling and emptying take the same path, while the band depends only on the index.
 */
#include "game/module/embassy/view/EmbassyDeatailListItem.h"

#include <string>

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/data/type/ArmyType.h"
#include "game/data/vo/MapArmyVo.h"
#include "game/module/embassy/view/EmbassyDeatailPage.h"
#include "runtime/display/Scale9Image.h"

namespace game {

EmbassyDeatailListItem::EmbassyDeatailListItem(double width) : _width(width) {}

EmbassyDeatailListItem::~EmbassyDeatailListItem() = default;

double EmbassyDeatailListItem::getHeight() const {
    return EmbassyDeatailPage::ROW_HEIGHT;
}

void EmbassyDeatailListItem::initUI() {
    engine::JOpenListItem::initUI();
    _band = engine::SkinAssets::s9("s9_TimeQueueItemBg", _width, EmbassyDeatailPage::ROW_HEIGHT);
    // The band stays hidden until setIndex tells whether the row is even.
    _band->setVisible(false);
    _title->addChild(_band);
    const double half = _width / 2;
    _name = std::make_shared<engine::JTextField>(half, EmbassyDeatailPage::ROW_HEIGHT, "", 0xFFFFFF);
    _num = std::make_shared<engine::JTextField>(half, EmbassyDeatailPage::ROW_HEIGHT, "", 0xFFFFFF);
    _num->setX(half);
    for (const auto& part : {_name, _num}) {
        part->setFontSize(20);
        part->setTouchable(false);
        _title->addChild(part);
    }
}

void EmbassyDeatailListItem::setIndex(int value) {
    engine::JOpenListItem::setIndex(value);
    // Rows 0, 2, 4 and so on show the band.
    if (_band) _band->setVisible(value % 2 == 0);
}

void EmbassyDeatailListItem::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing, and both texts then become blank.
    const auto* army = std::any_cast<MapArmyVo>(&value);
    _name->setText(army ? ArmyType::getArmyNameByType(army->type) : std::string());
    _num->setText(army ? std::to_string(army->num) : std::string());
}

// The row's own empty value shows nothing.
void EmbassyDeatailListItem::clear() {
    setData(std::any());
}

}  // namespace game
