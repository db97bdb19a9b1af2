/*
 * Shows one reward of a stage in a reusable list row. initUI makes the lasting background and text
 * fields, setData adds the count, icon and reached mark of one award, and clear takes these off
 * again. All rows of a block read one shared Stage and receive only an index into its awards, so
 * the block has to fill the Stage before it hands out indices.
 */
#include "game/module/activitys/view/ActivityDefailListItem.h"

#include <algorithm>

#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/customUI/numbClip/NumbClip.h"
#include "game/data/datas/ActivityData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/GoodsVo.h"
#include "game/module/activitys/view/ActivityRowParts.h"
#include "runtime/display/Image.h"

namespace game {

// The shop is asked first, so its price wins even for the gold item: a price of 30 and an amount
// of 4 give 120. Amounts below zero become 0 before the cast, as -1 would otherwise turn into
// 4294967295.
uint32_t ActivityDefailListItem::goldValue(const ActivityAward& award) {
    if (auto goods = ShopInfoData::getInstance().getGoodsVoByData(
            GOLD_SHOP, uint32_t(award.type), uint32_t(award.effe1), uint32_t(award.effe2), 1))
        return goods->nPrice() * uint32_t(std::max(0, award.numValue));
    auto item = ItemCfgLogic::getItemCfgVoByVimmoId(uint32_t(award.type));
    if (item && item->id == uint32_t(GOLD_ITEM)) return uint32_t(std::max(0, award.effe1));
    return 0;
}

void ActivityDefailListItem::initUI() {
    engine::JOpenListItem::initUI();
    // The background's two halves, the right one mirrored.
    for (int half = 0; half < 2; ++half) {
        auto piece = engine::SkinAssets::image("img_listBgGreen");
        piece->setWidth(_w / 2.0);
        piece->setHeight(HEIGHT - 4);
        if (half == 1) {
            // A negative scale draws the piece leftwards from its x, so it starts at the right
            // edge: with _w 600 it covers 600 back to 300.
            piece->setScaleX(-piece->scaleX());
            piece->setX(_w);
        }
        piece->setTouchable(false);
        _title->addChild(piece);
    }
    const double y = (HEIGHT - 30) / 2;
    // The name starts at 180 and ends 10 short of the points column: _pointX 330 gives a width of
    // 140. The test also keeps the unsigned subtraction from wrapping when _pointX is below 190.
    _name = ActivityRowParts::text(_pointX > 200 ? _pointX - 190 : 10, 30, 18, ActivityRowParts::WHITE);
    _name->setX(180);
    _name->setY(y);
    _title->addChild(_name);
    _point = ActivityRowParts::text(120, 30, 18, ActivityRowParts::WHITE, rt::HAlign::Center);
    _point->setX(_pointX);
    _point->setY(y);
    _title->addChild(_point);
    ActivityRowParts::bottomLine(*_title, 0, _w, HEIGHT - 2);
}

void ActivityDefailListItem::setData(const std::any& value) {
    // A reused row first takes off the last award's parts.
    clear();
    const auto* index = std::any_cast<size_t>(&value);
    const std::vector<ActivityAward>& awards = _stage->awards;
    const uint32_t stagePoints = _stage->stagePoints;
    // An index past the list, a value of another type or a row not yet built leaves the row blank.
    if (!index || *index >= awards.size() || !_name) return;
    engine::JOpenListItem::setData(value);
    const ActivityAward& award = awards[*index];
    _count = std::make_shared<NumbClip>();
    _count->setNumb(award.num);
    _count->setScaleX(0.6);
    _count->setScaleY(0.6);
    _count->setX(10);
    _count->setY(28);
    _title->addChild(_count);
    _icon = ActivityRowParts::itemIcon(award.type);
    _icon->setX(110);
    _icon->setY((HEIGHT - ActivityRowParts::ICON_SIZE) / 2);
    _title->addChild(_icon);
    _name->setText(ActivityLogic::awardItemName(award.type, award.effe1));
    _point->setText(std::to_string(stagePoints) + TypeTexts::word("activity.ActivityDefailListItem.des1"));
    const auto& detail = ActivityData::getInstance().getActivityDefail();
    // Without a detail the player counts as having 0 points. The mark is worked out only here, so
    // new points show once setData runs again.
    const uint64_t points = detail ? detail->i64ReachPower.value() : 0;
    _stateName = reached(points, stagePoints) ? "img_Yes" : "img_No";
    _state = engine::SkinAssets::image(_stateName);
    _state->setX(_stateX);
    _state->setY((HEIGHT - _state->height()) / 2);
    _state->setTouchable(false);
    _title->addChild(_state);
    _moneyValue = goldValue(award);
}

void ActivityDefailListItem::clear() {
    // The award's own parts are removed, whereas the two text fields are only emptied, because
    // initUI makes them just once.
    for (auto part :
         {rt::DisplayObjectPtr(_count), rt::DisplayObjectPtr(_icon), rt::DisplayObjectPtr(_state)})
        if (part) part->removeFromParent(true);
    _count.reset();
    _icon.reset();
    _state.reset();
    _stateName.clear();
    _moneyValue = 0;
    if (_name) _name->setText("");
    if (_point) _point->setText("");
    engine::JOpenListItem::clear();
}

void ActivityDefailListItem::dispose() {
    _count.reset();
    _icon.reset();
    _name.reset();
    _point.reset();
    _state.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
