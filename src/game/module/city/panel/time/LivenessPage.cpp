/*
 * Lays out the daily points page once and then keeps it current from the liveness store. initView
 * builds the chests and cells, registers for refreshes, fills everything through updateLiveness
 * and asks the server for the day's state. A later updateLiveness changes states, bar, texts and
 * cells in place and builds nothing anew. The countdown runs apart from that: the frame juggler
 * calls advanceTime through a pointer that does not own the page, so the page has to be taken out
 * again before it goes.
 */
#include "game/module/city/panel/time/LivenessPage.h"

#include <algorithm>
#include <string>

#include "engine/configs/StageConstants.h"
#include "engine/display/JScrollContainer.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/utils/TimerUtils.h"
#include "game/data/HeartBeat.h"
#include "game/data/datas/LivenessData.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/logic/LivenessNetLogic.h"
#include "game/module/city/panel/time/LiveItem.h"
#include "game/module/city/panel/time/LiveJT.h"
#include "game/module/city/panel/time/LivenessBar.h"
#include "game/module/city/panel/time/LivenessItemAlertRender.h"
#include "runtime/anim/Juggler.h"
#include "runtime/display/Scale9Image.h"

namespace game {
namespace {

constexpr double TEXT_SIZE = 24;
constexpr double STRIP_Y = 60;
constexpr double STRIP_HEIGHT = 200;
constexpr double CHEST_GAP = 10;
constexpr double CELL_ROW_GAP = 10;
constexpr int CELLS_PER_ROW = 3;

}  // namespace

LivenessPage::LivenessPage(double width, double height) : _width(width), _height(height) {}

LivenessPage::~LivenessPage() {
    // Covers a page that is dropped without dispose, since the juggler holds a bare pointer to it.
    stopCountdown();
}

void LivenessPage::initView() {
    if (_inited) return;
    // Set before the rest, as updateLiveness does nothing until the flag is up.
    _inited = true;
    _points = std::make_shared<engine::JTextField>(_width / 2, 40, "", 0xFFFFFF);
    _points->setFontSize(TEXT_SIZE);
    _points->setHAlign(rt::HAlign::Left);
    _points->setX(10);
    _points->setY(10);
    addChild(_points);
    _reset = std::make_shared<engine::JTextField>(_width / 2, 40, "23:59:59", 0xFFFFFF);
    _reset->setFontSize(TEXT_SIZE);
    _reset->setHAlign(rt::HAlign::Right);
    _reset->setX(_width / 2 - 10);
    _reset->setY(10);
    addChild(_reset);
    buildChests();
    buildCells();
    // Chests and cells exist by now, so a refresh that comes through the registration finds them;
    // the query goes out last, once the page is listening.
    _registration = InterFaceRegistration(this);
    updateLiveness();
    LivenessNetLogic::queryInfo();
    if (auto juggler = engine::StageConstants::frameJuggler()) {
        _counting = true;
        // The shared_ptr is made from an empty one and only points at the page, so it holds no
        // share in its life. Passing shared_from_this instead would let the juggler keep the page
        // alive.
        juggler->add(std::shared_ptr<rt::IAnimatable>(std::shared_ptr<rt::IAnimatable>(), this));
    }
}

void LivenessPage::buildChests() {
    _strip = std::make_shared<engine::JScrollContainer>(_width, STRIP_HEIGHT);
    _strip->setY(STRIP_Y);
    addChild(_strip);
    const auto& awards = LivenessData::getInstance().getItemList();
    uint32_t index = 0;
    for (const auto& row : awards) {
        // Counted for skipped awards too, because the index is the award's place in the full list.
        // If the second of three is skipped, the chests carry 1 and 3.
        ++index;
        const std::string icon = ItemCfgLogic::awardIconUrl(row->itemType());
        // An award neither table knows is not shown.
        if (icon.empty()) continue;
        auto chest = std::make_shared<LiveJT>();
        chest->setUrl(icon);
        chest->setNameValue(std::to_string(row->point));
        chest->data = row;
        chest->awardIndex = index;
        const uint32_t awardIndex = index;
        chest->addEventListener(rt::PackButton::TRIGGERED,
                                [this, awardIndex](rt::Event&) { onChest(awardIndex); });
        _chests.push_back(chest);
        // Kept in step with _chests, so the bar is divided among the shown chests alone.
        _thresholds.push_back(row->point);
    }
    // Five chests on a width of 600 need 5 * 82 + 6 * 10 = 470 and fit, so the gap becomes 190 /
    // 6, about 31.7, at both ends as well. On a width of 400 the gap stays 10.
    const double count = double(_chests.size());
    double gap = CHEST_GAP;
    // When the chests fit, they spread evenly over the strip.
    if (count > 0 && count * LiveJT::SIZE + (count + 1) * CHEST_GAP <= _width)
        gap = (_width - count * LiveJT::SIZE) / (count + 1);
    double x = count > 0 && gap > CHEST_GAP ? gap : CHEST_GAP;
    const double chestY = 30;
    // Chests that fit make this the page's width; otherwise the bar runs on under them, to 10 + 5
    // * 92 = 470 for five chests on a width of 400.
    _barLength = std::max(_width, x + count * (LiveJT::SIZE + gap));
    _barTrack = engine::SkinAssets::s9("s9_heroEnergBackSkin", _barLength, BAR_HEIGHT);
    _barTrack->setY(chestY + LiveJT::SIZE - BAR_HEIGHT);
    _strip->addChild(_barTrack);
    _barFill = engine::SkinAssets::s9("s9_heroEnergFillSkin", BAR_HEIGHT, BAR_HEIGHT);
    _barFill->setY(_barTrack->y());
    _strip->addChild(_barFill);
    auto zero = std::make_shared<engine::JTextField>(30, 24, "0", 0xFFFFFF);
    zero->setFontSize(18);
    zero->setY(_barTrack->y() + BAR_HEIGHT + 2);
    _strip->addChild(zero);
    // Added after the track and the fill, so that the chests lie over the bar.
    for (const auto& chest : _chests) {
        chest->setX(x);
        chest->setY(chestY);
        _strip->addChild(chest);
        x += LiveJT::SIZE + gap;
    }
}

void LivenessPage::buildCells() {
    const double top = HEADER_HEIGHT;
    _grid = std::make_shared<engine::JScrollContainer>(_width, std::max(1.0, _height - top));
    _grid->setY(top);
    addChild(_grid);
    for (const auto& row : LivenessData::getInstance().listData()) {
        auto cell = std::make_shared<LiveItem>();
        const size_t at = _cells.size();
        // Read before setData, so the size is that of the empty cell and a row's content does not
        // shift the grid.
        const double cellWidth = cell->width(), cellHeight = cell->height();
        // Three cells share two gaps: with a width of 600 and cells of 180 the gap is 30 and the
        // columns start at 0, 210 and 420. The fifth cell, at 4, goes to column 1 of row 1. Cells
        // too wide for the page get a gap of 0.
        const double gap = std::max(0.0, (_width - CELLS_PER_ROW * cellWidth) / 2);
        cell->setX(double(at % CELLS_PER_ROW) * (cellWidth + gap));
        cell->setY(double(at / CELLS_PER_ROW) * (cellHeight + CELL_ROW_GAP));
        cell->container = _grid;
        cell->setData(row);
        _grid->addChild(cell);
        _cells.push_back(cell);
    }
}

void LivenessPage::updateLiveness() {
    if (!_inited) return;
    LivenessData& store = LivenessData::getInstance();
    const uint32_t points = store.currentPoint;
    for (const auto& chest : _chests) {
        const uint32_t threshold = chest->data ? chest->data->point : 0;
        // Claimed comes first, since a claimed chest still has its threshold reached and would
        // otherwise pulse again.
        chest->setState(store.getState(int32_t(chest->awardIndex)) ? LiveJT::CLAIMED
                        : threshold <= points                      ? LiveJT::READY
                                                                   : LiveJT::LOCKED);
    }
    _barMaximum = double(store.getMax());
    _barValue = LivenessBar::value(_thresholds, points, _barMaximum);
    if (_barFill) {
        // The bar's value is a share of the store's maximum, not a width: 50 of 200 fills a
        // quarter of _barLength. A maximum of 0 hides the fill.
        const double fill = _barMaximum > 0 ? _barValue / _barMaximum : 0;
        _barFill->setWidth(std::max(0.0, fill * _barLength));
        _barFill->setVisible(fill > 0);
    }
    // The points in the cells' light green: a dark green does not read on the page's dark ground.
    _points->setHtmlText(TypeTexts::word("tempWord401") + " <font color='#8CE05A'>" + std::to_string(points) +
                         "</font>");
    const auto rows = store.listData();
    // Matched by position, so listData must keep the order it had in buildCells. If the lengths
    // differ, the surplus cells or rows are passed over.
    for (size_t i = 0; i < _cells.size() && i < rows.size(); ++i) _cells[i]->setData(rows[i]);
    if (updateTips) updateTips();
}

void LivenessPage::advanceTime(double) {
    // The time left is worked out from the clock on each call and not from the elapsed seconds, so
    // skipped frames cause no drift. lastTime is multiplied by 1000 to match the clock's unit.
    const double now = double(HeartBeat::getInstance().systemDate());
    const double reset = double(LivenessData::getInstance().lastTime) * 1000;
    _reset->setText(engine::TimerUtils::getDayAndTime(now, reset) + TypeTexts::word("tempWord399"));
}

void LivenessPage::onChest(uint32_t awardIndex) {
    // An index that belongs to no shown chest opens nothing either. The pop-up takes a place
    // counted from 0 and adds the 1 back itself.
    if (awardIndex == 0) return;
    for (const auto& chest : _chests)
        if (chest->awardIndex == awardIndex)
            return LivenessItemAlertRender::open(chest->data, awardIndex - 1);
}

void LivenessPage::stopCountdown() {
    // Both dispose and the destructor come here; the flag makes the second call do nothing.
    if (!_counting) return;
    _counting = false;
    if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(this);
}

void LivenessPage::removeFromParent(bool dispose) {
    rt::DisplayObject::removeFromParent(dispose);
}

void LivenessPage::dispose() {
    stopCountdown();
    // Ended before the chests and cells go, so that no refresh comes in halfway.
    _registration.reset();
    for (const auto& chest : _chests) chest->dispose();
    _chests.clear();
    _cells.clear();
    // Drops whatever the callback had captured.
    updateTips = nullptr;
    rt::Sprite::dispose();
}

}  // namespace game
