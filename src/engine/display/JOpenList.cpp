/*
 * Shows a vertical list whose entries differ in height and can open and close, while giving rows
 * only to the entries in or near the visible window. An entry without a row lives on as a stored
 * value, an open flag and a height, measured or estimated, from which its place is reckoned.
 * updateShowItems drives the layout: it measures the rows in use, finds the range for the window,
 * swaps rows through the pool and places them. Changes to data or open state therefore end there.
 * Further values are revealed a page at a time as scrolling finishes at the end.
 */
#include "engine/display/JOpenList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/display/ListRowTaps.h"

namespace engine {

namespace {

int wholePart(double value) {
    return std::isfinite(value) ? static_cast<int>(std::trunc(std::clamp(value, -2147483648.0, 2147483647.0)))
                                : 0;
}

int clampedInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// More entries than this must be shown before a pull past the end adds a page.
constexpr size_t PAGING_MIN_ROWS = 5;
// Rows coming into view may measure otherwise than reckoned and move the
// window's entries: a few rounds settle them.
constexpr int LAYOUT_ROUNDS = 4;

}  // namespace

JOpenList::JOpenList(JOpenListItemFactory rowClass, bool tapable, bool mutiTapable)
    : _rowClass(std::move(rowClass)), _tapable(tapable), _mutiTapable(mutiTapable) {
    if (!_rowClass) throw std::invalid_argument("JOpenList: a row class is needed");
    _pool.setFactory([this] { return createItemInstance(); });
}

JOpenList::~JOpenList() = default;

std::shared_ptr<JOpenListItem> JOpenList::createItemInstance() {
    return _rowClass();
}

void JOpenList::setDefaultCreateItemFunction(JOpenListItemFactory factory) {
    if (factory)
        _pool.setFactory(std::move(factory));
    else
        _pool.setFactory([this] { return createItemInstance(); });
}

// --- entries -----------------------------------------------------------------------

void JOpenList::resizeEntries(size_t count) {
    if (count == _heights.size()) return;
    // Entries about to be dropped first leave the sums and the open count, or the estimate would
    // go on averaging heights that no longer exist.
    for (size_t i = count; i < _heights.size(); ++i) {
        if (_counted[i]) {
            _measuredSum -= _heights[i];
            --_measuredCount;
        }
        if (_open[i]) --_openCount;
    }
    _heights.resize(count, -1);
    _counted.resize(count, 0);
    _open.resize(count, 0);
    _tops.assign(_heights);
}

void JOpenList::closeEveryEntry() {
    if (_openCount == 0) return;
    for (size_t i = 0; i < _open.size(); ++i) {
        if (!_open[i]) continue;
        _open[i] = 0;
        // The open height no longer holds; a row in use is measured again.
        setHeightOf(i, -1);
    }
    _openCount = 0;
}

int JOpenList::estimate() const {
    if (_measuredCount == 0) return 0;
    // Adding half the count rounds to the nearest pixel: closed heights 40 and 41 sum to 81, and
    // (81 + 1) / 2 gives 41.
    return clampedInt((_measuredSum + int64_t(_measuredCount / 2)) / int64_t(_measuredCount));
}

int JOpenList::heightOf(size_t index) const {
    int height = _heights[index];
    return height >= 0 ? height : estimate();
}

// The open flag must be right before the call, since it decides whether the height enters the
// estimate. The old height leaves the sum before the new one goes in, and `_tops` is told of both.
void JOpenList::setHeightOf(size_t index, int height) {
    // Only closed heights make the estimate: an entry never shown is closed.
    bool counts = height >= 0 && !_open[index];
    if (_heights[index] == height && bool(_counted[index]) == counts) return;
    if (_counted[index]) {
        _measuredSum -= _heights[index];
        --_measuredCount;
    }
    if (counts) {
        _measuredSum += height;
        ++_measuredCount;
    }
    _tops.change(index, _heights[index], height);
    _heights[index] = height;
    _counted[index] = counts;
}

// Every entry before `index` stands by its measured height or, never
// measured, by the estimate, each followed by the gap.
int64_t JOpenList::topOf(size_t index) const {
    index = std::min(index, _heights.size());
    // With a gap of 3 and an estimate of 50, four entries before the index, two of them measured
    // at 40 and 60, give 100 + 2 * 50 + 4 * 3 = 212. An index equal to the count gives the height
    // of the whole list, last gap included.
    ListEntryTops::Sums sums = _tops.before(index);
    return sums.measured + (int64_t(index) - sums.count) * estimate() + int64_t(index) * _gap;
}

int JOpenList::maxVisibleHeight() const {
    return clampedInt(topOf(_heights.size()));
}

int JOpenList::itemTop(int index) const {
    if (index < 0 || size_t(index) >= _shownCount) return 0;
    return clampedInt(topOf(size_t(index)));
}

bool JOpenList::isItemOpen(int index) const {
    return index >= 0 && size_t(index) < _open.size() && _open[size_t(index)];
}

void JOpenList::setGap(int value) {
    _gap = value;
}

// --- data --------------------------------------------------------------------------

void JOpenList::setDatas(std::vector<std::any> values) {
    _datas = std::move(values);
    // The first page: with 45 values and `_showItemNum` at 20, 20 entries show, and
    // finishScrollingVertically later raises that to 40 and then 45.
    _shownCount = std::min<size_t>(_showItemNum, _datas.size());
    closeEveryEntry();
    resizeEntries(_shownCount);
    updateList();
    updateShowItems();
    if (!_isScrollAbled) setVisibeRect();
}

void JOpenList::setItemData(size_t index, std::any value) {
    if (index >= _datas.size()) return;
    _datas[index] = std::move(value);
    if (std::shared_ptr<JOpenListItem> row = itemAt(int(index))) {
        row->clear();
        row->setData(_datas[index]);
        measure(*row);
        updateShowItems();
    }
}

void JOpenList::updateList() {
    size_t n = std::min(_shownCount, _datas.size());
    resizeEntries(n);
    while (!_rows.empty() && _first + _rows.size() > n) {
        std::shared_ptr<JOpenListItem> last = _rows.back();
        _rows.pop_back();
        releaseRow(last, false, true);
    }
    for (size_t k = 0; k < _rows.size(); ++k) {
        const std::shared_ptr<JOpenListItem>& row = _rows[k];
        size_t i = _first + k;
        row->close();
        // Nothing of the entry the row showed before outlives a value it cannot show.
        row->clear();
        row->setData(_datas[i]);
        // Opened after the data is set, so that measure sees the open height of the new value.
        if (_open[i]) row->open();
        measure(*row);
    }
}

// --- rows ----------------------------------------------------------------------------

void JOpenList::attach(const std::shared_ptr<JOpenListItem>& row, int index) {
    row->construct();
    row->setIndex(index);
    bindRowTaps(row, *this, &JOpenList::onRowTap);
    addChild(row);
    // shared_from_this throws unless a shared_ptr already owns the list, so rows cannot be
    // attached during construction.
    row->setDrawer(std::static_pointer_cast<rt::ScrollContainer>(shared_from_this()));
}

void JOpenList::addItem(const std::shared_ptr<JOpenListItem>& row) {
    if (!row) return;
    if (_rows.empty()) _first = 0;
    attach(row, static_cast<int>(_first + _rows.size()));
    _rows.push_back(row);
}

std::shared_ptr<JOpenListItem> JOpenList::realise(size_t index) {
    std::shared_ptr<JOpenListItem> row = _pool.take();
    // A row from the pool may still be open or in view from its earlier entry. It starts closed
    // and out of view, and placeRows reports it in view once it meets the window.
    row->close();
    row->outView();
    attach(row, static_cast<int>(index));
    row->setData(_datas[index]);
    if (_open[index]) row->open();
    measure(*row);
    return row;
}

void JOpenList::releaseRow(const std::shared_ptr<JOpenListItem>& row, bool dispose, bool save) {
    _pool.release(row, dispose, save);
}

void JOpenList::removeItem(const std::shared_ptr<JOpenListItem>& row, bool dispose, bool renumber,
                           bool save) {
    auto it = std::find(_rows.begin(), _rows.end(), row);
    if (!row || it == _rows.end()) return;
    std::shared_ptr<JOpenListItem> kept = row;  // the caller's reference may be the slot itself
    size_t place = static_cast<size_t>(it - _rows.begin());
    _rows.erase(it);
    if (place == 0) ++_first;
    releaseRow(kept, dispose, save);
    if (renumber)
        for (size_t i = place; i < _rows.size(); ++i) _rows[i]->setIndex(_rows[i]->index() - 1);
}

void JOpenList::clear(bool dispose, bool save) {
    std::vector<std::shared_ptr<JOpenListItem>> rows = std::move(_rows);
    _rows.clear();
    _first = 0;
    // No entry asks for a row again until the next fill.
    _shownCount = 0;
    closeEveryEntry();
    resizeEntries(0);
    for (const auto& row : rows) releaseRow(row, dispose, save);
}

std::shared_ptr<JOpenListItem> JOpenList::itemAt(int index) const {
    // `_rows[0]` belongs to entry `_first`: with `_first` at 10 and six rows, indices 10 to 15
    // have one and the others give null.
    if (index < 0 || size_t(index) < _first || size_t(index) - _first >= _rows.size()) return nullptr;
    return _rows[size_t(index) - _first];
}

void JOpenList::measure(JOpenListItem& row) {
    int index = row.index();
    if (index < 0 || size_t(index) >= _heights.size()) return;
    // The flag is brought in line with the row before setHeightOf reads it. Adding size_t(-1)
    // wraps around and so takes one off the count.
    if (_open[size_t(index)] != uint8_t(row.isOpen())) {
        _open[size_t(index)] = row.isOpen();
        _openCount += row.isOpen() ? 1 : size_t(-1);
    }
    // Kept at 0 or more, because -1 stands for an unmeasured entry.
    setHeightOf(size_t(index), std::max(0, wholePart(row.getHeight())));
    _maxVisibleWidth = std::max(_maxVisibleWidth, wholePart(row.getWidth()));
}

// --- layout ------------------------------------------------------------------------

bool JOpenList::fitsHeight() const {
    return _fitHeight || _viewRect.height <= 0;
}

JOpenList::Window JOpenList::ownWindow() const {
    constexpr double ALL = std::numeric_limits<double>::infinity();
    return fitsHeight() ? Window{-ALL, ALL} : Window{_viewRect.y, _viewRect.y + _viewRect.height};
}

JOpenList::Window JOpenList::window() const {
    Window shown = ownWindow();
    if (!_followsEnclosingView) return shown;
    // Scroll containers further up narrow the window too, not just the nearest: views covering 500
    // to 1100 and 800 to 1300 in list coordinates leave 800 to 1100. When they do not overlap, top
    // ends up greater than bottom, which rangeFor allows for.
    for (rt::DisplayObject* up = parent(); up; up = up->parent()) {
        auto* outer = dynamic_cast<JScrollContainer*>(up);
        if (!outer || outer->viewRect().height <= 0) continue;
        // The outer view in this list's content coordinates.
        rt::Matrix toOuter = viewPort()->getTransformationMatrix(outer->viewPort().get());
        const rt::Rectangle& view = outer->viewRect();
        rt::Rectangle local = toOuter.inverted().transformBounds(view);
        shown.top = std::max(shown.top, local.y);
        shown.bottom = std::min(shown.bottom, local.bottom());
    }
    return shown;
}

// Take ten entries of 50 with a gap of 10 and a window from 130 to 250. Entry 2 (120 to 170) is
// the first to reach it and entry 5, at 300, the first to start beyond it; the extra entry at each
// edge widens 2 to 5 into 1 to 6, the end excluded.
std::pair<size_t, size_t> JOpenList::rangeFor(const Window& shown) const {
    size_t n = _heights.size();
    if (n == 0) return {0, 0};
    // The first entry whose bottom reaches the window (an edge counts) ...
    size_t first = 0;
    if (std::isfinite(shown.top)) {
        size_t lo = 0, hi = n;
        while (lo < hi) {
            size_t mid = (lo + hi) / 2;
            if (double(topOf(mid) + heightOf(mid)) >= shown.top)
                hi = mid;
            else
                lo = mid + 1;
        }
        first = lo;
    }
    // ... and one past the last whose top does.
    size_t end = n;
    if (std::isfinite(shown.bottom)) {
        size_t lo = 0, hi = n;
        while (lo < hi) {
            size_t mid = (lo + hi) / 2;
            if (double(topOf(mid)) > shown.bottom)
                hi = mid;
            else
                lo = mid + 1;
        }
        end = lo;
    }
    // One more entry at each edge, so that a row is ready as it scrolls in.
    first = first > 0 ? first - 1 : 0;
    end = std::min(n, end + 1);
    // A window whose top is past its bottom can make the two ends cross; the range is then empty
    // instead of negative.
    if (end < first) end = first;
    return {std::min(first, n), end};
}

void JOpenList::useRange(size_t first, size_t end) {
    size_t oldEnd = _first + _rows.size();
    if (first == _first && end == oldEnd) return;
    // Rows leave first, so that the entries coming into view reuse them.
    std::vector<std::shared_ptr<JOpenListItem>> kept;
    kept.reserve(end > first ? end - first : 0);
    for (size_t k = 0; k < _rows.size(); ++k) {
        size_t i = _first + k;
        // Going from entries 3 to 8 to entries 5 to 10 releases 3 and 4, keeps 5 to 8 and makes
        // rows for 9 and 10.
        if (i < first || i >= end) releaseRow(_rows[k], false, true);
    }
    for (size_t i = first; i < end; ++i) {
        if (i >= _first && i < oldEnd)
            kept.push_back(_rows[i - _first]);
        else
            kept.push_back(nullptr);
    }
    _rows = std::move(kept);
    _first = first;
    for (size_t k = 0; k < _rows.size(); ++k)
        if (!_rows[k]) _rows[k] = realise(_first + k);
}

void JOpenList::placeRows(const Window& shown) {
    for (size_t k = 0; k < _rows.size(); ++k) {
        const std::shared_ptr<JOpenListItem>& row = _rows[k];
        double top = double(topOf(_first + k));
        row->setY(top);
        // Touching edges count as meeting. The extra rows at the edges are placed like the others
        // but stay out of view until they meet the window, and inView and outView are called on a
        // change alone.
        bool meets = top <= shown.bottom && shown.top <= top + heightOf(_first + k);
        if (meets) {
            if (!row->isInView()) row->inView();
        } else if (row->isInView()) {
            row->outView();
        }
    }
}

void JOpenList::updateShowItems() {
    // Should measuring or filling a row lead back here, the flag turns the nested call away, since
    // it would change `_rows` in the middle of a pass.
    if (_laying) return;
    _laying = true;
    followScrollPositions();
    // The rows in use may have changed since they were last measured.
    for (const auto& row : std::vector<std::shared_ptr<JOpenListItem>>(_rows)) measure(*row);
    // With nothing measured yet, the first entry gives the estimate.
    if (_measuredCount == 0 && !_heights.empty() && _rows.empty()) useRange(0, 1);
    Window shown = window();
    // Real heights shift the places the range was reckoned from: with an estimate of 40, a window
    // of 400 asks for about ten rows; if they measure 100, the next round needs about half as many
    // and releases the rest.
    for (int round = 0; round < LAYOUT_ROUNDS; ++round) {
        auto [first, end] = rangeFor(shown);
        if (first == _first && end == _first + _rows.size()) break;
        useRange(first, end);
    }
    // In view as the list's own window has it: a list in a scrolled page
    // leaves the page's clipping to the page.
    placeRows(_followsEnclosingView ? ownWindow() : shown);
    _laidWindow = shown;
    // Lowered before followRows, so that a layout asked for by its resize is not turned away.
    _laying = false;
    invalidate();
    followRows();
}

void JOpenList::followRows() {
    if (!_fitWidth && !_fitHeight) return;
    // The base setSize is called below because the list's own would clear the fit flags. Acting on
    // a difference alone keeps size and layout from triggering each other without end.
    double width = _fitWidth ? _maxVisibleWidth : _viewRect.width;
    double height = _fitHeight ? maxVisibleHeight() : _viewRect.height;
    if (width != _viewRect.width || height != _viewRect.height) JScrollContainer::setSize(width, height);
}

void JOpenList::setVisibeRect(double width, double height) {
    _fitWidth = width == 0;
    _fitHeight = height == 0;
    JScrollContainer::setSize(width == 0 ? _maxVisibleWidth : width,
                              height == 0 ? maxVisibleHeight() : height);
    updateShowItems();
}

void JOpenList::setSize(double width, double height) {
    _fitWidth = false;
    _fitHeight = false;
    JScrollContainer::setSize(width, height);
}

void JOpenList::setFollowsEnclosingView(bool value) {
    _followsEnclosingView = value;
}

void JOpenList::render(rt::RenderSupport& support, const rt::RenderState& state) {
    // A scroll container around the list scrolled (or the list moved in it).
    if (_followsEnclosingView && !isDisposed() && window() != _laidWindow) {
        int before = maxVisibleHeight();
        // The layout and the RESIZE listeners may dispose the list or drop its last reference; the
        // weak pointer tells whether it still exists before a member is read.
        std::weak_ptr<rt::DisplayObject> life = weak_from_this();
        updateShowItems();
        // Rows that came into view measured otherwise than reckoned: the
        // holder places what stands below the list again.
        if (_fitHeight && maxVisibleHeight() != before) dispatchEventWith(RESIZE);
        if (life.expired() || isDisposed()) return;
    }
    JScrollContainer::render(support, state);
}

void JOpenList::refreshMinAndMaxScrollPositions() {
    _minHorizontalScrollPosition = 0;
    _minVerticalScrollPosition = 0;
    _maxHorizontalScrollPosition = std::max(0.0, double(_maxVisibleWidth) - actualWidth());
    // The last entry ends with its gap, which the content does not reach.
    double content = _heights.empty() ? 0 : double(maxVisibleHeight() - _gap);
    for (int i = 0, n = numChildren(); i < n; ++i) {
        // Anything else the content holds (not a row) counts with its own bounds.
        rt::DisplayObjectPtr child = getChildAt(i);
        if (dynamic_cast<JOpenListItem*>(child.get())) continue;
        if (auto* control = dynamic_cast<rt::Control*>(child.get())) control->validate();
        content = std::max(content, child->getBounds(viewPort().get()).bottom());
    }
    _maxVerticalScrollPosition = std::max(0.0, content - actualHeight());
}

// --- taps and pages ------------------------------------------------------------------

void JOpenList::setCurrentIndex(int value) {
    if (_mutiTapable) return;
    auto openEntry = [this](int index, bool open) {
        if (index < 0 || size_t(index) >= _open.size()) return;
        if (std::shared_ptr<JOpenListItem> row = itemAt(index)) {
            if (open)
                row->open();
            else
                row->close();
            measure(*row);
        } else if (bool(_open[size_t(index)]) != open) {
            // With no row to measure, the height goes back to unmeasured and the estimate stands
            // in until the entry comes into view.
            _open[size_t(index)] = open;
            _openCount += open ? 1 : size_t(-1);
            setHeightOf(size_t(index), -1);
        }
    };
    openEntry(_currentIndex, false);
    // Choosing the entry that is already current closes it: the index becomes -1, which openEntry
    // ignores.
    _currentIndex = value == _currentIndex ? -1 : value;
    openEntry(_currentIndex, true);
    updateShowItems();
    dispatchEventWith(RESIZE);
}

std::vector<std::shared_ptr<JOpenListItem>> JOpenList::inViewItem() const {
    std::vector<std::shared_ptr<JOpenListItem>> shown;
    for (const auto& row : _rows)
        if (row->visible()) shown.push_back(row);
    return shown;
}

// With neither flag set a tap is a click on the whole row. Otherwise a tap has to be on the title:
// `_mutiTapable` toggles that row by itself, while `_tapable` goes through setCurrentIndex, which
// closes the current entry before it opens another.
void JOpenList::onRowTap(const std::weak_ptr<JOpenListItem>& weakRow, const rt::Touch& touch) {
    std::shared_ptr<JOpenListItem> row = weakRow.lock();
    if (!row || row->isDisposed()) return;
    std::weak_ptr<rt::DisplayObject> life = weak_from_this();
    if (!_mutiTapable && !_tapable) {
        row->onClick();
        if (!life.expired() && !isDisposed()) onClickHandler(*row);
        return;
    }
    if (!row->title() || !touch.isTouching(row->title().get())) return;
    if (_mutiTapable) {
        if (row->isOpen())
            row->close();
        else
            row->open();
        measure(*row);
        updateShowItems();
    } else {
        setCurrentIndex(row->index());
    }
}

void JOpenList::finishScrollingVertically() {
    // The last shown entry has no row while it is far from the window, so itemAt gives null and no
    // page is added.
    std::shared_ptr<JOpenListItem> last = _shownCount > 0 ? itemAt(int(_shownCount - 1)) : nullptr;
    if (_shownCount > PAGING_MIN_ROWS && last && last->isInView() && _shownCount < _datas.size()) {
        _shownCount = std::min(_shownCount + _showItemNum, _datas.size());
        // Filling closes every row.
        closeEveryEntry();
        updateList();
        updateShowItems();
        setScrolling(false);
        // The spring-back aims within the bounds of the longer content.
        validate();
    }
    JScrollContainer::finishScrollingVertically();
}

void JOpenList::dispose() {
    if (isDisposed()) return;
    // The rows go back before the base class is disposed, and the pool is disposed after both,
    // since clear still hands rows to it.
    clear(true);
    JScrollContainer::dispose();
    _pool.dispose();
    _rows.clear();
    _rowClass = nullptr;
    _datas.clear();
    _heights.clear();
    _counted.clear();
    _open.clear();
    _tops.assign(_heights);
}

}  // namespace engine
