#include "engine/display/JOpenList.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// Rectangles that only touch at an edge count as intersecting.
bool meets(const rt::Rectangle& a, const rt::Rectangle& b) {
    return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}

int wholePart(double value) {
    return std::isfinite(value) ? static_cast<int>(std::trunc(std::clamp(value, -2147483648.0, 2147483647.0)))
                                : 0;
}

// More rows than this must be in use before a pull past the end adds a page.
constexpr size_t PAGING_MIN_ROWS = 5;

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

void JOpenList::setDatas(std::vector<std::any> values) {
    _datas = std::move(values);
    _shownCount = std::min<size_t>(_showItemNum, _datas.size());
    updateList();
    updateShowItems();
    if (!_isScrollAbled) setVisibeRect();
}

void JOpenList::setVisibeRect(double width, double height) {
    setSize(width == 0 ? _maxVisibleWidth : width, height == 0 ? _maxVisibleHeight : height);
    updateShowItems();
}

void JOpenList::updateList() {
    size_t n = std::min(_shownCount, _datas.size());
    for (size_t i = 0; i < n; ++i) {
        if (i >= _rows.size()) {
            std::shared_ptr<JOpenListItem> row = _pool.take();
            row->close();
            row->outView();
            addItem(row);
        } else {
            _rows[i]->close();
        }
        _rows[i]->setData(_datas[i]);
    }
    while (_rows.size() > n) removeItem(_rows.back(), false, true, true);
}

void JOpenList::addItem(const std::shared_ptr<JOpenListItem>& row) {
    if (!row) return;
    row->construct();
    row->setIndex(static_cast<int>(_rows.size()));
    if (!row->tapGestures()) {
        std::weak_ptr<JOpenListItem> weakRow = row;
        std::weak_ptr<rt::DisplayObject> weakList = weak_from_this();
        row->setTapGestures(
            std::make_shared<rt::TapGesture>(row, [weakRow, weakList](const rt::Touch& touch) {
                auto list = std::static_pointer_cast<JOpenList>(weakList.lock());
                if (list && !list->isDisposed()) list->onRowTap(weakRow, touch);
            }));
    }
    addChild(row);
    _rows.push_back(row);
    row->setDrawer(std::static_pointer_cast<rt::ScrollContainer>(shared_from_this()));
}

void JOpenList::removeItem(const std::shared_ptr<JOpenListItem>& row, bool dispose, bool renumber,
                           bool save) {
    auto it = std::find(_rows.begin(), _rows.end(), row);
    if (!row || it == _rows.end()) return;
    std::shared_ptr<JOpenListItem> kept = row;  // the caller's reference may be the slot itself
    size_t place = static_cast<size_t>(it - _rows.begin());
    _rows.erase(it);
    _pool.release(kept, dispose, save);
    if (renumber)
        for (size_t i = place; i < _rows.size(); ++i) _rows[i]->setIndex(_rows[i]->index() - 1);
}

void JOpenList::clear(bool dispose, bool save) {
    std::vector<std::shared_ptr<JOpenListItem>> rows = _rows;
    for (const auto& row : rows) removeItem(row, dispose, false, save);
}

JOpenListItem* JOpenList::rowAt(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _rows.size()) return nullptr;
    return _rows[static_cast<size_t>(index)].get();
}

void JOpenList::updateShowItems() {
    JScrollContainer::updateShowItems();
    double height = 0;
    double widest = _maxVisibleWidth;
    for (const auto& row : std::vector<std::shared_ptr<JOpenListItem>>(_rows)) {
        row->setY(height);
        if (meets(row->viewRect(), _viewRect)) {
            if (!row->isInView()) row->inView();
        } else if (row->isInView()) {
            row->outView();
        }
        widest = wholePart(std::max(widest, row->getWidth()));
        height = wholePart(height + row->getHeight() + _gap);
    }
    _maxVisibleWidth = static_cast<int>(widest);
    _maxVisibleHeight = static_cast<int>(height);
    invalidate();
}

void JOpenList::setCurrentIndex(int value) {
    if (_mutiTapable) return;
    if (JOpenListItem* old = rowAt(_currentIndex)) old->close();
    _currentIndex = value == _currentIndex ? -1 : value;
    if (JOpenListItem* row = rowAt(_currentIndex)) row->open();
    updateShowItems();
    dispatchEventWith(RESIZE);
}

std::vector<std::shared_ptr<JOpenListItem>> JOpenList::inViewItem() const {
    std::vector<std::shared_ptr<JOpenListItem>> shown;
    for (const auto& row : _rows)
        if (row->visible()) shown.push_back(row);
    return shown;
}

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
        updateShowItems();
    } else {
        setCurrentIndex(row->index());
    }
}

void JOpenList::finishScrollingVertically() {
    if (_rows.size() > PAGING_MIN_ROWS && _rows.back()->isInView() && _shownCount < _datas.size()) {
        _shownCount = std::min(_shownCount + _showItemNum, _datas.size());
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
    clear(true);
    JScrollContainer::dispose();
    _pool.dispose();
    _rows.clear();
    _rowClass = nullptr;
    _datas.clear();
}

}  // namespace engine
