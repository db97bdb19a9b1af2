/*
 * Keeps the job strip in step with the queue store. The update event and the arrow both end in
 * `refresh`, which copies and sorts the jobs, decides how many rows to show, reuses or trims the
 * rows and then sizes the background and scroll area around them. `initialize` has to run first,
 * as `refresh` does nothing without the background.
 */
#include "game/module/city/panel/MainUiTimeQueue.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JScrollContainer.h"
#include "engine/display/SkinAssets.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/type/EventType.h"
#include "game/data/vo/TimeQueueVo.h"
#include "game/module/city/panel/MainUiTimeQueueItem.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {
namespace {

constexpr double PADDING = 10;
constexpr const char* ARROW_DOWN = "img_downArrow";
constexpr const char* ARROW_CLOSE = "img_closeBtn";

}  // namespace

MainUiTimeQueue::MainUiTimeQueue() = default;

void MainUiTimeQueue::initialize() {
    if (_bg) return;
    _bg = engine::SkinAssets::s9("s9_TimeQueueBg", MainUiTimeQueueItem::WIDTH + PADDING, PADDING);
    _bg->setVisible(false);
    addChild(_bg);
    // The height of 1 is a placeholder; `refresh` sets the real one.
    _scroll = std::make_shared<engine::JScrollContainer>(MainUiTimeQueueItem::WIDTH, 1);
    _scroll->setX(PADDING / 2);
    _scroll->setY(PADDING / 2);
    addChild(_scroll);
    _arrowImage = ARROW_DOWN;
    _arrow = std::make_shared<engine::JButton>(engine::SkinAssets::image(_arrowImage));
    _arrow->setVisible(false);
    _arrow->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onArrow(); });
    addChild(_arrow);
    if (auto bus = engine::Pools::eventDispatcher)
        _listener =
            bus->addEventListener(EventType::MAIN_TIME_QUEUE_UPDATE, [this](rt::Event&) { refresh(true); });
}

void MainUiTimeQueue::onArrow() {
    _collapsed = !_collapsed;
    refresh(false);
}

void MainUiTimeQueue::refresh(bool fromEvent) {
    if (!_bg) return;
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(EventType::CITY_UPDATE_FLAG);
    TimeQueueData::List jobs;
    // A copy is sorted, so the store's own order stays as it was.
    if (const auto* list = TimeQueueData::getInstance().timeList()) jobs = *list;
    // Jobs with a lower `isUseHelp` come first, then lower types. The sort is stable, so equal
    // jobs keep the store's order and do not swap rows between refreshes.
    std::stable_sort(jobs.begin(), jobs.end(), [](const auto& a, const auto& b) {
        if (a->isUseHelp() != b->isUseHelp()) return a->isUseHelp() < b->isUseHelp();
        return a->type < b->type;
    });
    _bg->setVisible(!jobs.empty());
    _arrow->setVisible(jobs.size() > COLLAPSED_ROWS);
    // An open strip that drops to two jobs or fewer folds itself, since its arrow is hidden by
    // then. A third job arriving later thus finds it collapsed.
    if (fromEvent && !_collapsed && jobs.size() <= COLLAPSED_ROWS) _collapsed = true;
    const size_t shown = _collapsed ? std::min(jobs.size(), COLLAPSED_ROWS) : jobs.size();
    const std::string image = _collapsed ? ARROW_DOWN : ARROW_CLOSE;
    if (image != _arrowImage) {
        _arrowImage = image;
        _arrow->changeSkin("skin", engine::SkinAssets::image(image));
    }
    for (size_t i = 0; i < shown; ++i) {
        if (i >= _rows.size()) {
            _rows.push_back(std::make_shared<MainUiTimeQueueItem>());
            _scroll->addChild(_rows.back());
        }
        MainUiTimeQueueItem& row = *_rows[i];
        row.showJob(jobs[i]);
        row.setY(double(i) * MainUiTimeQueueItem::HEIGHT);
    }
    // Surplus rows are disposed as well as detached, because each one is also registered with the
    // frame juggler and the tutorial.
    while (_rows.size() > shown) {
        _rows.back()->removeFromParent();
        _rows.back()->dispose();
        _rows.pop_back();
    }
    // With 7 jobs open, 7 rows exist but the height counts 5: 5 * 56 = 280, and 290 for the
    // background. With no jobs the scroll area still keeps a height of 1.
    const double rowsHigh = double(std::min(shown, M_LEN)) * MainUiTimeQueueItem::HEIGHT;
    _bg->setHeight(rowsHigh + PADDING);
    _scroll->setSize(MainUiTimeQueueItem::WIDTH, std::max(1.0, rowsHigh));
    _arrow->setX((_bg->width() - _arrow->width()) / 2);
    // Half of the arrow hangs below the background's bottom edge.
    _arrow->setY(_bg->height() - _arrow->height() / 2);
}

void MainUiTimeQueue::dispose() {
    // The listener goes first, so no store event can reach a half-released strip.
    _listener.reset();
    for (const auto& row : _rows) row->dispose();
    _rows.clear();
    _scroll.reset();
    _arrow.reset();
    _bg.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
