/*
 * Shows a long column of equally high rows with few row objects. _slots has one entry per value,
 * null where no row stands. updateList sizes it and measures the rows, then updateShowItems moves
 * rows between _pool and the slots in view, so the first has to run before the second. _occupied
 * bounds the slots that may hold a row, which spares walks over all of them. The drag overrides
 * add a pull gesture: updateDrag arms it and shows the tip, endVerticalDrag calls the function.
 */
#include "engine/display/JList.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/display/JTextField.h"
#include "engine/display/ListRowTaps.h"

namespace engine {

namespace {

constexpr double TIP_HEIGHT = 30;
constexpr double TIP_FONT_SIZE = 18;
// Room kept between the tip and the content at the top.
constexpr double TIP_MARGIN = 10;
// Where the tip stands below the content at the end.
constexpr double TIP_BOTTOM_OFFSET = 50;

// Converting a NaN, negative or too large double to uint32_t is undefined, so those are cut off
// first. Fractions are dropped: 40.9 gives 40.
uint32_t wholeSize(double value) {
    if (!std::isfinite(value) || value <= 0) return 0;
    return static_cast<uint32_t>(std::min(value, 4294967295.0));
}

}  // namespace

// Returns a half-open range. Rows of 40 with gap 10, top 120 and view height 200: p is 50 and the
// limits are 70 and 330, so first is 2 (y 100) and end is 7 (y 350).
JList::Range JList::visibleRange(int count, double rowHeight, int gap, double top, double viewHeight) {
    double p = rowHeight + gap;
    double bottom = top + viewHeight;
    double firstLimit = top - p, endLimit = bottom + gap;
    // Below `start` neither limit is reached (both tests grow with i when
    // p > 0), so the walk may begin there.
    int start = 0;
    // Jumps close to the first row instead of walking from 0; in the example 70 / 50 gives start
    // 1. A pitch of 0 or a limit that is not finite would break the division or the cast, so the
    // walk then starts at 0.
    if (p > 0 && std::isfinite(firstLimit) && std::isfinite(endLimit)) {
        double lowest = std::min(firstLimit, endLimit) / p;
        start = lowest <= 0 ? 0 : static_cast<int>(std::min(std::floor(lowest), double(count)));
        while (start > 0 && (start - 1) * p >= std::min(firstLimit, endLimit)) --start;
    }
    int first = -1, end = -1;
    for (int i = start; i < count && (first < 0 || end < 0); ++i) {
        if (first < 0 && i * p >= firstLimit)
            first = i;
        else if (end < 0 && i * p >= endLimit)
            end = i;
    }
    // A window below the last row shows no row (rather than every row).
    if (first < 0) first = count > 0 && count * p < firstLimit + p ? count : 0;
    // The view reaches past the last row. If first is count as well, the range is empty.
    if (end < 0) end = count;
    return {first, std::max(first, end)};
}

JList::JList(double width, double height, JOpenListItemFactory rowClass, uint32_t maxItemInstance)
    : JScrollContainer(width, height), _rowClass(std::move(rowClass)), _maxItemInstance(maxItemInstance) {
    // Tests the member, because the parameter has been moved from by now.
    if (!_rowClass) throw std::invalid_argument("JList: a row class is needed");
    _pool.setFactory([this] { return createItemInstance(); });
    setBarVisible(true);
}

JList::~JList() = default;

std::shared_ptr<JOpenListItem> JList::createItemInstance() {
    return _rowClass();
}

void JList::setDefaultCreateItemFunction(JOpenListItemFactory factory) {
    if (factory)
        _pool.setFactory(std::move(factory));
    else
        _pool.setFactory([this] { return createItemInstance(); });
}

void JList::setDynamicUpdateFunc(std::function<void()> function) {
    if (function) {
        _pullFunction = std::move(function);
        if (!_tip) {
            _tip = std::make_shared<JTextField>(_viewRect.width, TIP_HEIGHT, PULL_TIP_TEXT);
            _tip->setFontSize(TIP_FONT_SIZE);
        }
        return;
    }
    _pullFunction = nullptr;
    // Disarmed too, so a pull already under way calls nothing when it ends.
    _armed = false;
    if (_tip) {
        std::shared_ptr<JTextField> tip = std::move(_tip);
        tip->removeFromParent();
        tip->dispose();
    }
}

void JList::setDatas(std::vector<std::any> values) {
    _datas = std::move(values);
    updateList();
    updateShowItems();
}

void JList::setItemData(size_t index, std::any value) {
    if (index >= _datas.size()) return;
    // A slot without a row needs no more: updateShowItems reads the new value from _datas when a
    // row comes into view there.
    _datas[index] = std::move(value);
    // Every row has the one height, so nothing else moves.
    if (index < _slots.size() && _slots[index]) {
        _slots[index]->clear();
        _slots[index]->setData(_datas[index]);
    }
}

void JList::refrash() {
    updateList();
    updateShowItems();
}

void JList::setSize(double width, double height) {
    const double before = _viewRect.height;
    JScrollContainer::setSize(width, height);
    if (_slots.empty()) return;
    // The scroll limit depends on the view height, so it is renewed before the position is
    // compared with it.
    refreshMinAndMaxScrollPositions();
    if (verticalScrollPosition() > _maxVerticalScrollPosition)
        setVerticalScrollPosition(_maxVerticalScrollPosition);
    // A shorter window keeps its rows (clipped) until the next scroll; a taller one gets the rows it
    // uncovers.
    else if (_viewRect.height > before)
        updateShowItems();
}

void JList::updateList() {
    int n = static_cast<int>(std::min<size_t>(_datas.size(), 2147483647));
    // 500 values with a limit of 12 make 500 slots and 12 rows. The rows are put in here to be
    // measured, the last one setting the size for all; updateShowItems then gives them values and
    // places, or sends them back if out of view.
    int k = static_cast<int>(std::min<int64_t>(_maxItemInstance, n));
    clear(false, true);
    _slots.assign(static_cast<size_t>(n), nullptr);
    _occupied = {};
    for (int i = 0; i < k; ++i) {
        std::shared_ptr<JOpenListItem> row = _pool.take();
        addItem(row, i);
        _rowHeight = wholeSize(row->getHeight());
        _rowWidth = wholeSize(row->getWidth());
    }
    _rowCount = n;
}

void JList::updateShowItems() {
    if (_datas.empty() || _slots.empty()) return;
    JScrollContainer::updateShowItems();
    int count = static_cast<int>(_slots.size());
    _range = visibleRange(count, _rowHeight, _gap, _viewRect.y, _viewRect.height);
    // Rows leave first, so that the slots coming into view reuse them.
    for (int i = _occupied.first; i < _occupied.end && i < count; ++i) {
        if (_slots[size_t(i)] && (i < _range.first || i >= _range.end))
            removeItem(_slots[size_t(i)], false, true);
    }
    // Rows outside the new range have just left, so it bounds the occupied slots, and addItem
    // below cannot widen it.
    _occupied = _range;
    double pitch = double(_rowHeight) + _gap;
    for (int i = _range.first; i < _range.end; ++i) {
        std::shared_ptr<JOpenListItem> row = _slots[size_t(i)];
        bool placed = !row;
        if (placed) {
            row = _pool.take();
            addItem(row, i);
        }
        row->setX(_lerning);
        // Row 3 with height 40 and gap 10 stands at y 150.
        row->setY(i * pitch);
        // A row keeps the value of its slot until it leaves it or a fill clears it.
        if (placed || !row->hasData()) row->setData(_datas[size_t(i)]);
    }
    invalidate();
}

void JList::addLastChild(const rt::DisplayObjectPtr& footer, double shiftY) {
    if (footer) {
        if (!footer->parent()) addChild(footer);
        // Worked out from the rows known at this call, so the list has to be filled first. Ten
        // rows at pitch 50, a shift of 5 and a footer 30 high give y 505 and 35 more to scroll.
        footer->setY(_rowCount * (double(_rowHeight) + _gap) + shiftY);
        _footerHeight = wholeSize(shiftY + footer->height());
    } else {
        _footerHeight = wholeSize(shiftY);
    }
    invalidate();
}

void JList::addItem(const std::shared_ptr<JOpenListItem>& row, int index) {
    if (!row) return;
    if (index < 0 || static_cast<size_t>(index) >= _slots.size())
        throw std::out_of_range("JList.addItem: no slot " + std::to_string(index));
    // Another row in this slot goes back to the pool first, or no slot would point to it any more
    // and clear could not find it.
    if (_slots[size_t(index)] && _slots[size_t(index)] != row) removeItem(_slots[size_t(index)], false, true);
    row->construct();
    bindRowTaps(row, *this, &JList::onRowTap);
    row->setIndex(index);
    addChild(row);
    _slots[size_t(index)] = row;
    // Widens the bounds to take in index: {5, 8} with 9 becomes {5, 10}. Slot 8 may be empty,
    // which is why loops over _occupied test the slots.
    if (_occupied.first >= _occupied.end)
        _occupied = {index, index + 1};
    else
        _occupied = {std::min(_occupied.first, index), std::max(_occupied.end, index + 1)};
    // shared_from_this needs a list already owned by a shared_ptr, so rows cannot be added during
    // construction.
    row->setDrawer(std::static_pointer_cast<rt::ScrollContainer>(shared_from_this()));
}

// Takes the row's own index if that slot really holds the row, and otherwise searches all slots;
// -1 means it has none.
int JList::slotOf(const JOpenListItem& row) const {
    int index = row.index();
    if (index >= 0 && static_cast<size_t>(index) < _slots.size() && _slots[size_t(index)].get() == &row)
        return index;
    for (size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].get() == &row) return static_cast<int>(i);
    return -1;
}

void JList::removeItem(const std::shared_ptr<JOpenListItem>& row, bool dispose, bool save) {
    if (!row) return;
    int slot = slotOf(*row);
    // A row without a slot has already left; stopping here keeps it from being released to the
    // pool twice.
    if (slot < 0) return;
    std::shared_ptr<JOpenListItem> kept = row;  // the caller's reference may be the slot itself
    _slots[size_t(slot)].reset();
    _pool.release(kept, dispose, save);
}

// Leaves _datas and _rowCount alone. With no slots, updateShowItems does nothing until updateList
// has made them again.
void JList::clear(bool dispose, bool save) {
    for (int i = _occupied.first; i < _occupied.end && static_cast<size_t>(i) < _slots.size(); ++i)
        if (_slots[size_t(i)]) removeItem(_slots[size_t(i)], dispose, save);
    _slots.clear();
    _occupied = {};
}

// Positions match the data indices, so slots without a row appear as null.
std::vector<std::shared_ptr<JOpenListItem>> JList::items() const {
    size_t count = std::min(_slots.size(), static_cast<size_t>(std::max(_rowCount, 0)));
    return {_slots.begin(), _slots.begin() + static_cast<std::ptrdiff_t>(count)};
}

std::shared_ptr<JOpenListItem> JList::getItemByIndex(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _slots.size()) return nullptr;
    return _slots[size_t(index)];
}

void JList::goTop() {
    setVerticalScrollPosition(0);
}

void JList::goBottom() {
    refreshMinAndMaxScrollPositions();
    setVerticalScrollPosition(_maxVerticalScrollPosition);
}

void JList::refreshMinAndMaxScrollPositions() {
    JScrollContainer::refreshMinAndMaxScrollPositions();
    // 20 rows at pitch 50 in a view 300 high, without a footer, scroll to 700. Content shorter
    // than the view gives 0.
    double largest = _rowCount * (double(_rowHeight) + _gap) - _viewRect.height + _footerHeight;
    if (largest < 0) largest = 0;
    if (!_dynamicBottom && tipShown()) largest -= _tip->height() + TIP_MARGIN;
    _maxVerticalScrollPosition = largest;
}

bool JList::tipShown() const {
    return _tip && _tip->parent();
}

// Uses _tip unchecked, so the caller makes sure it exists, as updateDrag does.
void JList::placeTip(bool armed) {
    double position = verticalScrollPosition();
    if (armed && !tipShown()) {
        if (_dynamicBottom)
            addChild(_tip);
        else
            addRawChild(_tip);
    } else if (!armed && tipShown()) {
        _tip->removeFromParent();
    }
    // The bottom tip is placed from the scroll limit. The top tip's y has the scroll position
    // taken off, so it is worked out again at each drag step.
    if (_dynamicBottom)
        _tip->setY(_maxVerticalScrollPosition + _viewRect.height + (TIP_BOTTOM_OFFSET - _tip->height()));
    else
        _tip->setY(-(PULL_DISTANCE - _tip->height()) - position);
    _armed = armed;
}

void JList::updateDrag() {
    std::weak_ptr<rt::DisplayObject> life = weak_from_this();
    JScrollContainer::updateDrag();
    // The base call may have ended the list's life, so the weak pointer is tested before any
    // member is read.
    if (life.expired() || isDisposed() || !_pullFunction || !_tip) return;
    double position = verticalScrollPosition();
    // Judged again at each step, so pulling back within PULL_DISTANCE disarms the gesture.
    placeTip(_dynamicBottom ? position > _maxVerticalScrollPosition + PULL_DISTANCE
                            : position < -PULL_DISTANCE);
}

void JList::endVerticalDrag(double velocity) {
    std::weak_ptr<rt::DisplayObject> life = weak_from_this();
    JScrollContainer::endVerticalDrag(velocity);
    if (life.expired() || isDisposed()) return;
    // Read and cleared before the function runs, so one pull calls it once.
    bool armed = _armed;
    _armed = false;
    if (tipShown()) _tip->removeFromParent();
    // Last: the function may fill the list again or close it.
    if (armed && _pullFunction) {
        // Called through a copy, since the function may replace or clear _pullFunction while it
        // runs.
        std::function<void()> pull = _pullFunction;
        pull();
    }
}

void JList::onRowTap(const std::weak_ptr<JOpenListItem>& weakRow, const rt::Touch& touch) {
    // The strong reference keeps the row alive while onClick runs, even if that refills or closes
    // the list.
    std::shared_ptr<JOpenListItem> row = weakRow.lock();
    if (!row || row->isDisposed()) return;
    std::weak_ptr<rt::DisplayObject> life = weak_from_this();
    row->setTouch(touch);
    row->onClick();
    if (!life.expired() && !isDisposed()) onClickHandler(*row);
}

void JList::dispose() {
    if (isDisposed()) return;
    setDynamicUpdateFunc(nullptr);
    // Rows are handed to the pool here, so _pool.dispose has to come later.
    clear(true);
    JScrollContainer::dispose();
    _pool.dispose();
    _rowClass = nullptr;
    _datas.clear();
}

}  // namespace engine
