/*
 * Fills one row of three text fields from the stored alliance line of a place, and blanks them
 * when the row is cleared or given no place. The first field doubles as the test for a built row,
 * since it is null before initUI and after dispose.
 */
#include "game/module/activitys/view/ActivityAllianceRankListItem.h"

#include "engine/display/JTextField.h"
#include "game/data/datas/ActivityData.h"
#include "game/module/activitys/view/ActivityRowParts.h"

namespace game {

void ActivityAllianceRankListItem::initUI() {
    engine::JOpenListItem::initUI();
    ActivityRowParts::allianceLine(*_title, _width, HEIGHT, _texts);
}

void ActivityAllianceRankListItem::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    if (!_texts[0]) return;
    // A reused row first forgets its last place.
    ActivityRowParts::fillAllianceLine(_texts, nullptr);
    // The pointer form of any_cast gives null for an empty or differently typed value, so such a
    // row stays blank.
    const auto* place = std::any_cast<uint32_t>(&value);
    if (!place) return;
    auto line = ActivityData::getInstance().getAllianceRankVo(*place);
    ActivityRowParts::fillAllianceLine(_texts, line.get());
}

void ActivityAllianceRankListItem::clear() {
    if (_texts[0]) ActivityRowParts::fillAllianceLine(_texts, nullptr);
    engine::JOpenListItem::clear();
}

void ActivityAllianceRankListItem::dispose() {
    for (auto& field : _texts) field.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
