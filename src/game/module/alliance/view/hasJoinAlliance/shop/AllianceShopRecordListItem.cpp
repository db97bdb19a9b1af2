/*
 * Fills one three-column text row from the alliance item store. The row's kind, fixed at
 * construction, decides how the data value is read: as a record key for contributions or as a list
 * position for purchases. setData looks the line up on each call and falls back to clear when
 * nothing is found.
 */
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopRecordListItem.h"

#include <cstdint>
#include <string>

#include "engine/display/JTextField.h"
#include "engine/utils/TimerUtils.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/alliance/data/AllianceItemInfoData.h"

namespace game {

namespace {

constexpr uint32_t PALE = 0xFFF2CC;
constexpr double FONT = 18, TIME_FONT = 16;

}  // namespace

void AllianceShopRecordListItem::initUI() {
    engine::JOpenListItem::initUI();
    for (size_t i = 0; i < _columns.size(); ++i) {
        // The third column of a purchase holds a full date and time, which is longer than the
        // other texts and so gets the smaller font.
        const bool time = _kind == PURCHASE && i == 2;
        _columns[i] = engine::JTextField::line(_width / 3, HEIGHT, time ? TIME_FONT : FONT, PALE);
        _columns[i]->setX(_width / 3 * double(i));
        _title->addChild(_columns[i]);
    }
}

void AllianceShopRecordListItem::setData(const std::any& value) {
    const auto& store = AllianceItemInfoData::getInstance();
    AllianceItemInfoData::Line line;
    if (_kind == CONTRIBUTION) {
        // The pointer form of any_cast gives null for another type instead of throwing, so a value
        // that is not exactly a uint32_t leaves line empty and the row is cleared.
        if (const auto* key = std::any_cast<uint32_t>(&value)) line = store.getRecord(*key);
    } else if (const auto* position = std::any_cast<int>(&value)) {
        const auto& bought = store.listBoughtRecord();
        // The sign is checked before the cast to size_t, since a negative position would turn into
        // a huge index.
        if (*position >= 0 && size_t(*position) < bought.size()) line = bought[size_t(*position)];
    }
    if (!line || !_columns[0]) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    _columns[0]->setText(line->szSignerName);
    if (_kind == CONTRIBUTION) {
        _columns[1]->setText(std::to_string(line->nItemData2));
        _columns[2]->setText(std::to_string(line->nItemData1));
        return;
    }
    const auto item = ItemCfgLogic::getItemCfgVoByVimmoId(line->idItemType);
    _columns[1]->setText(item ? TypeTexts::dbName(item->name) : "");
    // The conversion to double comes before the multiplication, so 1700000000 becomes
    // 1700000000000 without overflowing an integer.
    _columns[2]->setText(engine::TimerUtils::getFullDateTime(double(line->nTime) * 1000));
}

void AllianceShopRecordListItem::clear() {
    engine::JOpenListItem::clear();
    for (const auto& column : _columns)
        if (column) column->setText("");
}

void AllianceShopRecordListItem::dispose() {
    if (isDisposed()) return;
    for (auto& column : _columns) column.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
