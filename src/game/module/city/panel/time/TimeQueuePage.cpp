/*
 * Turns the current state of the job stores into rows and hands them to a list widget. Nothing is
 * built until initView runs, and an update before that or after dispose finds no list and returns.
 * Each update rebuilds the whole set of rows, so a change notice need not say what changed.
 */
#include "game/module/city/panel/time/TimeQueuePage.h"

#include <algorithm>
#include <any>
#include <utility>

#include "engine/display/JList.h"
#include "game/module/city/panel/time/TimeQueueItem.h"

namespace game {

TimeQueuePage::TimeQueuePage(double width, double height) : _width(width), _height(height) {}

void TimeQueuePage::initView() {
    if (_inited) return;
    _inited = true;
    // Copied to a local so that the row factory captures the number and not the page.
    const double width = _width;
    _list = std::make_shared<engine::JList>(std::max(1.0, _width), std::max(1.0, _height), [width] {
        return engine::JOpenListItem::create<TimeQueueItem>(width);
    });
    addChild(_list);
    _registration = InterFaceRegistration(this);
    updateTimeQueue();
    // The marches the server holds arrive one by one and re-read the page.
    if (queryOwnerMarch) queryOwnerMarch();
}

std::vector<TypeObj> TimeQueuePage::readRows() {
    // Kind (negative: its VIP slot) and task kind, in the order built.
    static const std::pair<int32_t, int64_t> slots[] = {{1, -1}, {-1, -1}, {2, -1}, {-2, -1}, {3, 1},
                                                        {3, 2},  {3, 3},   {4, 7},  {-4, 7},  {5, -1}};
    std::vector<TypeObj> rows;
    for (const auto& [kind, taskKind] : slots) {
        TypeObj row;
        row.setTimeVo(kind, taskKind);
        rows.push_back(std::move(row));
    }
    // Stable: the task rows keep their order; an ordinary row leads its VIP row.
    std::stable_sort(rows.begin(), rows.end(), [](const TypeObj& a, const TypeObj& b) {
        // The colour constants double as sort ranks, GREEN 0, GRAY 1, RED 2: with research running
        // and building idle, kind 2 comes before kind 1.
        if (a.showType != b.showType) return a.showType < b.showType;
        if (a.type != b.type) return a.type < b.type;
        return !a.vip && b.vip && a.type != 3;
    });
    // Appended after the sort, so the power rows stay at the bottom whatever their colour.
    for (int32_t power : {TypeObj::HERO_POWER, TypeObj::ENERGY}) {
        TypeObj row;
        row.setPower(power);
        rows.push_back(std::move(row));
    }
    return rows;
}

void TimeQueuePage::updateTimeQueue() {
    if (!_list) return;
    std::vector<std::any> values;
    for (TypeObj& row : readRows()) values.emplace_back(std::move(row));
    _list->setDatas(std::move(values));
}

void TimeQueuePage::removeFromParent(bool dispose) {
    rt::DisplayObject::removeFromParent(dispose);
}

void TimeQueuePage::dispose() {
    _registration.reset();
    if (_list) _list->dispose();
    _list.reset();
    rt::Sprite::dispose();
}

}  // namespace game
