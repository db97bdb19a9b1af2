/*
 * Shows one symbol per page in a row or column and turns taps into changes of the selected page.
 * The setters store a value and invalidate; `draw` later rebuilds the symbols if `_symbolsInvalid`
 * is set, then places them. There is one selected symbol and `_pageCount - 1` normal ones, and
 * `symbols` merges them into page order, so a new selection moves symbols about instead of
 * creating them. `onTouch` works from the positions `draw` left behind and hands the new index to
 * `setSelectedIndex`, which clamps it and sends the change event.
 */
#include "runtime/controls/PageIndicator.h"

#include <algorithm>
#include <cmath>

#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Quad.h"

namespace rt {

namespace {

DisplayObjectPtr defaultNormalSymbol() {
    return std::make_shared<Quad>(8, 8, 0x888888);
}

DisplayObjectPtr defaultSelectedSymbol() {
    return std::make_shared<Quad>(8, 8, 0xffffff);
}

double finiteOr(double value, double fallback) {
    return std::isfinite(value) ? value : fallback;
}

}  // namespace

PageIndicator::PageIndicator() {
    _touchListener =
        addEventListener(TouchEvent::TOUCH, [this](Event& e) { onTouch(static_cast<TouchEvent&>(e)); });
}

PageIndicator::~PageIndicator() = default;

void PageIndicator::setPageCount(int count) {
    count = std::max(1, count);
    if (count == _pageCount) return;
    _pageCount = count;
    _symbolsInvalid = true;
    invalidate();
    // The new count must be stored by now, because `setSelectedIndex` clamps against `_pageCount`:
    // going from 5 pages to 3 with index 4 selected gives index 2 and a change event.
    if (_selectedIndex >= count) setSelectedIndex(count - 1);
}

void PageIndicator::setSelectedIndex(int index) {
    index = std::clamp(index, 0, _pageCount - 1);
    // A tap that asks for a page before the first or after the last is clamped back to the current
    // index and ends here without an event.
    if (index == _selectedIndex) return;
    _selectedIndex = index;
    invalidate();
    dispatchSafely(ControlEvents::CHANGE);
}

void PageIndicator::setDirection(Direction direction) {
    _direction = direction;
    invalidate();
}

void PageIndicator::setGap(double gap) {
    // A NaN or infinite gap keeps the old gap, while a non-finite padding becomes 0; negative
    // values become 0 in both.
    _gap = std::max(0.0, finiteOr(gap, _gap));
    invalidate();
}

void PageIndicator::setPadding(double all) {
    setPadding(all, all, all, all);
}

void PageIndicator::setPadding(double top, double right, double bottom, double left) {
    _paddingTop = std::max(0.0, finiteOr(top, 0));
    _paddingRight = std::max(0.0, finiteOr(right, 0));
    _paddingBottom = std::max(0.0, finiteOr(bottom, 0));
    _paddingLeft = std::max(0.0, finiteOr(left, 0));
    invalidate();
}

void PageIndicator::setHorizontalAlign(HAlign align) {
    _horizontalAlign = align;
    invalidate();
}

void PageIndicator::setVerticalAlign(VAlign align) {
    _verticalAlign = align;
    invalidate();
}

void PageIndicator::setNormalSymbolFactory(SymbolFactory factory) {
    _normalFactory = std::move(factory);
    _symbolsInvalid = true;
    invalidate();
}

void PageIndicator::setSelectedSymbolFactory(SymbolFactory factory) {
    _selectedFactory = std::move(factory);
    _symbolsInvalid = true;
    invalidate();
}

void PageIndicator::rebuildSymbols() {
    _symbolsInvalid = false;
    removeChildren(0, -1, true);
    _normalSymbols.clear();
    _selectedSymbol.reset();
    // A factory that is unset or returns null gives way to the default quad, so each page gets a
    // symbol.
    auto make = [](const SymbolFactory& factory, DisplayObjectPtr (*fallback)()) {
        DisplayObjectPtr symbol = factory ? factory() : nullptr;
        return symbol ? symbol : fallback();
    };
    for (int i = 1; i < _pageCount; ++i)
        _normalSymbols.push_back(addChild(make(_normalFactory, defaultNormalSymbol)));
    // Added last, so it lies above the normal symbols.
    _selectedSymbol = addChild(make(_selectedFactory, defaultSelectedSymbol));
}

// Takes the selected symbol at `_selectedIndex` and the next unused normal one elsewhere: 4 pages
// with index 1 give normal 0, selected, normal 1, normal 2. Without a selected symbol, as before
// the first `draw`, the list is empty.
std::vector<DisplayObject*> PageIndicator::symbols() const {
    std::vector<DisplayObject*> order;
    size_t normal = 0;
    for (int i = 0; i < _pageCount && _selectedSymbol; ++i) {
        if (i == _selectedIndex)
            order.push_back(_selectedSymbol.get());
        else if (normal < _normalSymbols.size())
            order.push_back(_normalSymbols[normal++].get());
    }
    return order;
}

void PageIndicator::draw() {
    if (_symbolsInvalid) rebuildSymbols();
    std::vector<DisplayObject*> order = symbols();
    bool horizontal = _direction == Direction::HORIZONTAL;
    double along = 0, across = 0;
    for (DisplayObject* symbol : order) {
        along += horizontal ? symbol->width() : symbol->height();
        across = std::max(across, horizontal ? symbol->height() : symbol->width());
    }
    // Gaps lie between symbols only: three 8-wide symbols with a gap of 10 need 24 + 20 = 44.
    along += _gap * std::max(0, static_cast<int>(order.size()) - 1);
    double contentWidth = horizontal ? along : across;
    double contentHeight = horizontal ? across : along;
    double width = explicitWidth() > 0 ? explicitWidth() : contentWidth + _paddingLeft + _paddingRight;
    double height = explicitHeight() > 0 ? explicitHeight() : contentHeight + _paddingTop + _paddingBottom;

    // Free space is shared out only when positive; content too large for the indicator starts at
    // the leading padding. A width of 100 for 44 of centred content shifts it by 28.
    auto offset = [](double free, int align) {
        return free <= 0 ? 0 : align == 1 ? free / 2 : align == 2 ? free : 0;
    };
    int hAlign = _horizontalAlign == HAlign::Center ? 1 : _horizontalAlign == HAlign::Right ? 2 : 0;
    int vAlign = _verticalAlign == VAlign::Center ? 1 : _verticalAlign == VAlign::Bottom ? 2 : 0;
    double left = _paddingLeft + offset(width - _paddingLeft - _paddingRight - contentWidth, hAlign);
    double top = _paddingTop + offset(height - _paddingTop - _paddingBottom - contentHeight, vAlign);
    double position = horizontal ? left : top;
    for (DisplayObject* symbol : order) {
        if (horizontal) {
            symbol->setX(position);
            symbol->setY(top + (across - symbol->height()) / 2);
            position += symbol->width() + _gap;
        } else {
            symbol->setY(position);
            symbol->setX(left + (across - symbol->width()) / 2);
            position += symbol->height() + _gap;
        }
    }
    setActualSize(width, height);
}

DisplayObject* PageIndicator::hitTest(const Point& localPoint) {
    if (!visible() || !touchable()) return nullptr;
    // `onTouch` compares the tap with symbol positions, so the layout has to be current before a
    // touch is accepted.
    if (isInvalid()) validate();
    return Rectangle{0, 0, actualWidth(), actualHeight()}.contains(localPoint) ? this : nullptr;
}

void PageIndicator::onTouch(const TouchEvent& event) {
    if (!isEnabled()) return;
    const Touch* touch = tapEnded(event);
    if (!touch) return;
    bool horizontal = _direction == Direction::HORIZONTAL;
    Point at = touch->getLocation(this);
    double tap = horizontal ? at.x : at.y;
    auto centre = [&](const DisplayObject* symbol) {
        return horizontal ? symbol->x() + symbol->width() / 2 : symbol->y() + symbol->height() / 2;
    };
    std::vector<DisplayObject*> order = symbols();
    if (order.empty()) return;
    int index = _selectedIndex;
    if (_interactionMode == InteractionMode::PRECISE) {
        double best = INFINITY;
        for (size_t i = 0; i < order.size(); ++i) {
            double distance = std::abs(centre(order[i]) - tap);
            // The strict comparison gives a tie to the earlier page: with centres at 4 and 22, a
            // tap at 13 picks the first.
            if (distance < best) {
                best = distance;
                index = static_cast<int>(i);
            }
        }
    } else {
        // A tap exactly on the centre counts as next. The result may be -1 or `_pageCount`, which
        // `setSelectedIndex` clamps.
        index += tap < centre(order[static_cast<size_t>(_selectedIndex)]) ? -1 : 1;
    }
    setSelectedIndex(index);
}

void PageIndicator::dispose() {
    _touchListener.reset();
    _normalSymbols.clear();
    _selectedSymbol.reset();
    _normalFactory = nullptr;
    _selectedFactory = nullptr;
    Control::dispose();
}

}  // namespace rt
