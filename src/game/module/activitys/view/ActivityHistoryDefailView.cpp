/*
 * Shows one past winner with a growing list of prize items. showRender() stores the keys of the
 * run and rank, initDisplayContent() looks the matching line up in ActivityData, lays out the
 * dialog and asks for that line's prize, and updateMiniItems() appends a row for each item in a
 * prize reply. The running offset _nextRowY carries the layout from one reply to the next.
 */
#include "game/module/activitys/view/ActivityHistoryDefailView.h"

#include "engine/display/JIcon.h"
#include "engine/display/JScrollContainer.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/common/MiniItems.h"
#include "game/customUI/numbClip/NumbClip.h"
#include "game/data/datas/ActivityData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/activitys/logic/ActivityLogic.h"
#include "game/module/activitys/logic/ActivityNetLogic.h"
#include "game/module/activitys/view/ActivityRowParts.h"

namespace game {

void ActivityHistoryDefailView::showRender(const std::any& data) {
    // The keys are stored before the base call, so content built from there on finds them set.
    // Data that carries no render parameters leaves both as they were, 0 at first.
    if (const auto* params = engine::RenderParams::from(data)) {
        _beginTime = uint32_t(params->number("id"));
        _rank = uint32_t(params->number("rank"));
    }
    AlertDefaultRender::showRender(data);
}

void ActivityHistoryDefailView::initDisplayContent() {
    const double width = _renderWidth - 80;
    const ActivityRankVo* line = nullptr;
    if (auto run = ActivityData::getInstance().getRankdateList(_beginTime))
        for (const auto& each : run->vos)
            if (each && each->nRank == _rank) {
                line = each.get();
                break;
            }
    // With no matching line the middle of the three text lines stays empty, and the dialog is
    // still laid out in full.
    _winner = ActivityRowParts::text(width, TEXT_HEIGHT, 20, ActivityRowParts::DARK_BROWN, rt::HAlign::Center,
                                     TypeTexts::word("activity.activityHistoryDefailView.des1") + "\n" +
                                         (line ? ActivityLogic::winnerName(*line) : "") + "\n" +
                                         TypeTexts::word("activity.activityHistoryDefailView.des2"));
    _content2->addChild(_winner);
    auto strip = std::make_shared<rt::Sprite>();
    strip->setY(TEXT_HEIGHT);
    ActivityRowParts::redStrip(*strip, width, STRIP_HEIGHT);
    strip->addChild(ActivityRowParts::text(width, STRIP_HEIGHT, 20, ActivityRowParts::WHITE,
                                           rt::HAlign::Center,
                                           TypeTexts::word("activity.activityHistoryDefailView.des3")));
    _content2->addChild(strip);
    _items = std::make_shared<rt::Sprite>();
    _items->setY(TEXT_HEIGHT + STRIP_HEIGHT);
    ActivityRowParts::yellowFrame(*_items, width, ITEMS_HEIGHT);
    // The window is 600 - 2 * 10 = 580 high, so eight rows of 70 fit (560) and a ninth has to be
    // scrolled to.
    _rows = std::make_shared<engine::JScrollContainer>(width, ITEMS_HEIGHT - 2 * ITEMS_INSET);
    _rows->setY(ITEMS_INSET);
    _items->addChild(_rows);
    _content2->addChild(_items);
    _nextRowY = 0;
    // Registration waits until _rows exists and comes before the query, so the reply finds both a
    // listener and a place for its rows.
    _registration = InterFaceRegistration(this);
    // A winner no stored run holds has no prize to ask for.
    if (line) ActivityNetLogic::queryActivityHistoryPrize(line->idPrize);
}

void ActivityHistoryDefailView::updateMiniItems(const MiniItemsReceiveVo& data) {
    // The same message carries a mail's items, a signature and the first king's name: only a
    // ranking's prizes are this winner's.
    if (!_rows || data.sAction != MiniItemsActionType::ACTION_TOP_LIST_PRIZE) return;
    // The same 80 is taken off as in initDisplayContent(), which keeps the rows in line with their
    // frame.
    const double width = _renderWidth - 80;
    for (const ItemVo& item : data.items) {
        auto row = std::make_shared<rt::Sprite>();
        row->setY(_nextRowY);
        auto count = std::make_shared<NumbClip>();
        count->setNumb("x" + std::to_string(item.amount));
        count->setScaleX(0.6);
        count->setScaleY(0.6);
        count->setX(20);
        count->setY(20);
        row->addChild(count);
        _itemCounts.push_back(count->numb());
        auto icon = ActivityRowParts::itemIcon(int32_t(item.itemType));
        icon->setX(120);
        icon->setY(5);
        row->addChild(icon);
        auto name = ActivityRowParts::text(
            width - 200, 30, 18, ActivityRowParts::DARK_BROWN, rt::HAlign::Left,
            ActivityLogic::awardItemName(int32_t(item.itemType), int32_t(item.nData1)));
        name->setX(190);
        name->setY(15);
        row->addChild(name);
        _itemNames.push_back(name);
        ActivityRowParts::bottomLine(*row, 10, width - 20, 60);
        _rows->addChild(row);
        // The offset outlives the call: three items leave it at 210, where the first row of the
        // next reply goes.
        _nextRowY += ROW_HEIGHT;
    }
}

void ActivityHistoryDefailView::dispose() {
    if (isDisposed()) return;
    // Leaving the registration first keeps replies from reaching a half-released view; the null
    // _rows would turn a later one away as well.
    _registration.reset();
    _rows.reset();
    _items.reset();
    _winner.reset();
    _itemNames.clear();
    AlertDefaultRender::dispose();
}

}  // namespace game
