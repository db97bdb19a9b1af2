/*
 * Draws one rank band as a red strip over a panel whose height follows its award rows. initilize
 * builds the fixed parts once, and update then fills the band text and the rows for a prize id and
 * sizes list and panel from the row count. rowsBottom and changeBgHeight let a host add something
 * below the rows, so they belong after update.
 */
#include "game/module/activitys/view/ActivityRanKListItemPage.h"

#include <any>
#include <vector>

#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/PrizeVo.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/activitys/logic/ActivityLogic.h"
#include "game/module/activitys/view/ActivityRanKListItem.h"
#include "game/module/activitys/view/ActivityRowParts.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

void ActivityRanKListItemPage::initilize() {
    const double width = viewWidth();
    _panel = engine::SkinAssets::s9("s9_bgNongchangshuju", width, STRIP_HEIGHT + 2 * INSET);
    if (_panel) addChild(_panel);
    ActivityRowParts::redStrip(*this, width, STRIP_HEIGHT);
    auto head = engine::SkinAssets::image("img_activityRankHead");
    head->setHeight(STRIP_HEIGHT - 4);
    // Copying the vertical scale keeps the picture's proportions; the band text is placed by the
    // scaled width, so this comes first.
    head->setScaleX(head->scaleY());
    head->setX(4);
    head->setY(2);
    head->setTouchable(false);
    addChild(head);
    _band = ActivityRowParts::text(width / 3, STRIP_HEIGHT, 14, ActivityRowParts::WHITE, rt::HAlign::Left,
                                   TypeTexts::word("activity.activityRanKListItemPage.des1"));
    _band->setX(head->x() + head->width() + 8);
    addChild(_band);
    addChild(ActivityRowParts::text(width, STRIP_HEIGHT, 18, ActivityRowParts::WHITE, rt::HAlign::Center,
                                    TypeTexts::word("activity.activityRanKListItemPage.des2")));
    const double rowWidth = width - 2 * INSET;
    // The row width is captured by value because the list may build rows after this method has
    // returned.
    _list = std::make_shared<engine::JOpenList>(
        [rowWidth] { return engine::JOpenListItem::create<ActivityRanKListItem>(rowWidth); });
    _list->setGap(0);
    _list->setX(INSET);
    _list->setY(STRIP_HEIGHT + INSET);
    _list->setVisibeRect(rowWidth, 1);
    addChild(_list);
}

void ActivityRanKListItemPage::update(uint32_t prizeId) {
    if (!_list) return;
    std::vector<std::any> rows;
    if (auto row = ActivityLogic::prizeCfgVo(prizeId)) {
        _band->setText(TypeTexts::word("activity.activityRanKListItemPage.des3") +
                       ActivityLogic::rankBand(*row) +
                       TypeTexts::word("activity.activityRanKListItemPage.des4"));
        if (auto awards = ActivityLogic::getAwardList(int32_t(prizeId), false))
            rows.assign(awards->begin(), awards->end());
    }
    // Counted before the rows are moved into the list. Two awards give 160, so the panel becomes
    // 40 + 160 + 20 = 220 high; no awards leave it at 60.
    const double rowsHeight = double(rows.size()) * ActivityRanKListItem::HEIGHT;
    _list->setVisibeRect(viewWidth() - 2 * INSET, std::max(1.0, rowsHeight));
    _list->setDatas(std::move(rows));
    if (_panel) _panel->setHeight(STRIP_HEIGHT + rowsHeight + 2 * INSET);
}

double ActivityRanKListItemPage::rowsBottom() const {
    // With two awards this is 40 + 10 + 160 = 210, one INSET above the panel's lower edge.
    return STRIP_HEIGHT + INSET + (_list ? double(_list->datas().size()) * ActivityRanKListItem::HEIGHT : 0);
}

void ActivityRanKListItemPage::changeBgHeight(double extra) {
    // Adds to the current height, so repeated calls add up until the next update sets the height
    // afresh.
    if (_panel) _panel->setHeight(_panel->height() + extra);
}

void ActivityRanKListItemPage::dispose() {
    if (isDisposed()) return;
    if (_list) _list->dispose();
    _list.reset();
    _panel.reset();
    _band.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
