/*
 * Lays out the reward block of one stage: a heading, a list of rows and the gold total below it.
 * initilize builds the parts once around an empty list, and updateData then refills the shared
 * _rowStage, gives the list new indices and fits the background to the rows. The column positions
 * are taken from the heading's fields and passed to the rows, so both line up.
 */
#include "game/module/activitys/view/ActivityDefailListPage.h"

#include <any>
#include <vector>

#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/activitys/view/ActivityDefailListItem.h"
#include "game/module/activitys/view/ActivityRowParts.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

std::string word(const char* key) {
    return TypeTexts::word(std::string("activity.activityDefailListPage.") + key);
}

}  // namespace

void ActivityDefailListPage::initilize() {
    const double width = viewWidth();
    _bg = engine::SkinAssets::s9("s9_bgNongchangshuju", width, _blockHeight);
    addChild(_bg);
    auto heading = engine::SkinAssets::image("img_titleGreen2");
    heading->setWidth(width);
    heading->setHeight(HEAD_HEIGHT);
    heading->setTouchable(false);
    addChild(heading);
    auto head = engine::SkinAssets::image("img_activityRankHead");
    head->setHeight(HEAD_HEIGHT - 8);
    // Setting the height changed only the vertical scale; copying it keeps the picture's
    // proportions.
    head->setScaleX(head->scaleY());
    head->setX(4);
    head->setY(4);
    head->setTouchable(false);
    addChild(head);
    _stage = ActivityRowParts::text(width * 0.4, HEAD_HEIGHT, 18, ActivityRowParts::WHITE);
    _stage->setX(head->x() + head->width() + 8);
    addChild(_stage);
    auto points = ActivityRowParts::text(120, HEAD_HEIGHT, 18, ActivityRowParts::WHITE, rt::HAlign::Center,
                                         word("des2"));
    points->setX(width * 0.55);
    addChild(points);
    auto reached = ActivityRowParts::text(120, HEAD_HEIGHT, 18, ActivityRowParts::WHITE, rt::HAlign::Center,
                                          word("des3"));
    reached->setX(width * 0.8 - 20);
    addChild(reached);
    // A width of 600 puts the points column at 330, the reached heading at 460 and the mark at
    // 500.
    const auto w = uint32_t(width), pointX = uint32_t(points->x()), stateX = uint32_t(reached->x() + 40);
    // The rows keep this very Stage object, so updateData has to change it in place; a new one
    // would leave the rows reading the old awards.
    _list = std::make_shared<engine::JOpenList>(engine::rowClass<ActivityDefailListItem>(
        w, pointX, stateX, std::shared_ptr<const ActivityDefailListItem::Stage>(_rowStage)));
    _list->setGap(0);
    _list->setY(HEAD_HEIGHT);
    _list->setVisibeRect(width, 1);
    addChild(_list);
    _total = ActivityRowParts::text(width - 40, TOTAL_HEIGHT, 18, ActivityRowParts::WHITE, rt::HAlign::Left,
                                    word("des4"));
    _total->setX(20);
    _total->setY(HEAD_HEIGHT);
    addChild(_total);
}

void ActivityDefailListPage::updateData(int k, int num, int _point) {
    // The list is null before initilize and after dispose, and the call then does nothing.
    if (!_list) return;
    _stage->setText(word("des5") + std::to_string(k + 1));
    _rowStage->awards.clear();
    // A prize id without an award list leaves the block empty, with heading and total only: 50 +
    // 40 = 90 high.
    if (auto awards = ActivityLogic::getAwardList(num)) _rowStage->awards = *awards;
    _rowStage->stagePoints = uint32_t(std::max(0, _point));
    std::vector<std::any> rows;
    // Each index is stored as size_t, the exact type the row's any_cast asks for; another integer
    // type would leave the row blank.
    for (size_t i = 0; i < _rowStage->awards.size(); ++i) rows.emplace_back(i);
    const double rowsHeight = double(rows.size()) * ActivityDefailListItem::HEIGHT;
    // The visible area is as tall as all rows together, so the list itself has nothing to scroll;
    // without rows it stays at 1.
    _list->setVisibeRect(viewWidth(), std::max(1.0, rowsHeight));
    _list->setDatas(std::move(rows));
    // Gold values are whole numbers; the sum stays exact.
    uint64_t total = 0;
    for (const ActivityAward& award : _rowStage->awards) total += ActivityDefailListItem::goldValue(award);
    _total->setText(word("des4") + std::to_string(total));
    _total->setY(HEAD_HEIGHT + rowsHeight);
    // Three awards make 3 * 80 = 240, which puts the total at 290 and the block's height at 330.
    _blockHeight = HEAD_HEIGHT + rowsHeight + TOTAL_HEIGHT;
    _bg->setHeight(_blockHeight);
}

void ActivityDefailListPage::dispose() {
    if (isDisposed()) return;
    if (_list) _list->dispose();
    _list.reset();
    _bg.reset();
    _stage.reset();
    _total.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
