/*
 * Shows one rank band of the activity on view as a strip with its place and a panel holding a row
 * per award. The constructor builds the fixed parts; setdata replaces the rows and fits the panel
 * to them, and may be called again for another band. An award row looks up its goods in the shop
 * data and takes the icon and the name from the item behind them. dispose drops the panel and band
 * text that setdata writes to, so no setdata may follow it.
 */
#include "game/module/activitys/view/ActivutyRankItem.h"

#include "engine/core/Pools.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/data/datas/ActivityData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/GoodsVo.h"
#include "game/module/activitys/logic/ActivityLogic.h"
#include "game/module/activitys/view/ActivityDefailListItem.h"
#include "game/module/activitys/view/ActivityRowParts.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

std::string word(const char* key) {
    return TypeTexts::word(std::string("activity.activutyRankItem.") + key);
}

}  // namespace

fristAwardItem::fristAwardItem(const ActivityAward& award, double width) {
    auto goods =
        ShopInfoData::getInstance().getGoodsVoByData(ActivityDefailListItem::GOLD_SHOP, uint32_t(award.type),
                                                     uint32_t(award.effe1), uint32_t(award.effe2));
    // Either lookup may find nothing; the row then has an empty icon cell and no name but still
    // shows its amount.
    auto item = goods ? ItemCfgLogic::getItemCfgVoByVimmoId(goods->nItemType) : nullptr;
    auto icon = ActivityRowParts::itemIcon(item ? int32_t(item->id) : 0);
    icon->setX(10);
    icon->setY((HEIGHT - ActivityRowParts::ICON_SIZE) / 2);
    addChild(icon);
    // At a width of 500 the name spans 70 to 350 and the amount 350 to 480, so the two meet
    // without overlapping.
    _name = ActivityRowParts::text(width - 220, 30, 18, ActivityRowParts::WHITE, rt::HAlign::Left,
                                   item ? TypeTexts::dbName(item->name) : "");
    _name->setX(20 + ActivityRowParts::ICON_SIZE);
    _name->setY((HEIGHT - 30) / 2);
    addChild(_name);
    auto amount = ActivityRowParts::text(130, 30, 18, ActivityRowParts::WHITE, rt::HAlign::Right, award.num);
    amount->setX(width - 150);
    amount->setY(_name->y());
    addChild(amount);
    ActivityRowParts::bottomLine(*this, 0, width, HEIGHT - 2);
}

ActivutyRankItem::ActivutyRankItem(double width) : _width(width) {
    _panel = engine::SkinAssets::s9("s9_bgNongchangshuju", width, STRIP_HEIGHT * 2);
    addChild(_panel);
    ActivityRowParts::redStrip(*this, width, STRIP_HEIGHT);
    auto head = engine::SkinAssets::image("img_activityRankHead");
    head->setHeight(STRIP_HEIGHT - 4);
    head->setScaleX(head->scaleY());
    head->setX(4);
    head->setY(2);
    head->setTouchable(false);
    addChild(head);
    _band = ActivityRowParts::text(width / 3, STRIP_HEIGHT, 14, ActivityRowParts::WHITE, rt::HAlign::Left,
                                   word("des1"));
    _band->setX(head->x() + head->width() + 8);
    addChild(_band);
    addChild(ActivityRowParts::text(width, STRIP_HEIGHT, 18, ActivityRowParts::WHITE, rt::HAlign::Center,
                                    word("des2")));
}

// The place is the distance from the activity's first prize id plus one: 503 with a first id of
// 501 is place 3. Signed 64-bit arithmetic keeps an id below the first from wrapping.
void ActivutyRankItem::setdata(uint32_t prizeId) {
    // Old rows leave the display list too; clearing the vector alone would leave them drawn under
    // the new ones.
    for (auto& row : _rows) row->removeFromParent(true);
    _rows.clear();
    // Without an activity on view the band text and the panel height stay as they were, with no
    // rows.
    const auto& onView = ActivityData::getInstance().getActivityDefail();
    if (!onView) return;
    // The band's place among the activity's bands, which follow its first prize id.
    _band->setText(word("des3") + std::to_string(int64_t(prizeId) - int64_t(onView->idPrizeBegin) + 1) +
                   word("des4"));
    // Rows start under the strip, and y ends at the bottom of the last one, so with no awards the
    // panel is the strip plus 10.
    double y = STRIP_HEIGHT;
    if (auto awards = ActivityLogic::getAwardList(int32_t(prizeId)))
        for (const ActivityAward& award : *awards) {
            auto row = std::make_shared<fristAwardItem>(award, _width);
            row->setY(y);
            addChild(row);
            _rows.push_back(row);
            y += fristAwardItem::HEIGHT;
        }
    _panel->setHeight(y + 10);
}

void ActivutyRankItem::dispose() {
    if (isDisposed()) return;
    _rows.clear();
    _panel.reset();
    _band.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
