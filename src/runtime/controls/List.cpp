/*
 * Shows a scrolling grid of items with a small, recycled set of renderers. A renderer in use sits
 * in _active under its item's index and is a child of the view port; one not in use waits detached
 * in _spare. refreshGrid measures the tiles from item 0, and refreshRenderers, run after each
 * layout and scroll event, moves renderers between the two sets and positions them. New data,
 * factories and layouts only invalidate the list, so the grid can lag behind the data until the
 * next validation.
 */
#include "runtime/controls/List.h"

#include <stdexcept>

#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/ListItemRenderer.h"

namespace rt {

List::List() : _layout(std::make_shared<TiledRowsLayout>()) {
    // Registered before any listener of the list's users, so renderers follow a scroll first.
    _scrollListener = addEventListener(ControlEvents::SCROLL, [this](Event&) { refreshRenderers(); });
    _tapListener =
        addEventListener(TouchEvent::TOUCH, [this](Event& e) { onTouch(static_cast<TouchEvent&>(e)); });
}

List::~List() = default;

void List::setDataProvider(std::vector<std::any> items) {
    for (auto& [index, renderer] : _active) release(std::move(renderer));
    _active.clear();
    _data = std::move(items);
    // A tap in progress holds an index into the old items.
    _tapIndex = -1;
    invalidate();
    if (_selectedIndex != -1) {
        _selectedIndex = -1;
        // Dispatched last, since a listener may destroy the list.
        dispatchSafely(ControlEvents::CHANGE);
    }
}

void List::setItemRendererFactory(ItemRendererFactory factory) {
    _factory = std::move(factory);
    // Spare renderers go too, as they came from the former factory.
    dropAllRenderers();
    invalidate();
}

void List::setLayout(std::shared_ptr<TiledRowsLayout> layout) {
    _layout = layout ? std::move(layout) : std::make_shared<TiledRowsLayout>();
    invalidate();
}

void List::setIsSelectable(bool value) {
    _isSelectable = value;
    if (!value) setSelectedIndex(-1);
}

void List::setSelectedIndex(int index) {
    if (index < -1 || index >= static_cast<int>(_data.size())) index = -1;
    if (index == _selectedIndex) return;
    _selectedIndex = index;
    // Renderers in use are updated before the event, so listeners find them in step with the
    // index. Those taken later get the flag in assign.
    for (auto& [i, renderer] : _active) renderer.item->setIsSelected(i == index);
    dispatchSafely(ControlEvents::CHANGE);
}

const std::any* List::selectedItem() const {
    // The index can outlive the items: dispose empties the data without resetting it.
    if (_selectedIndex < 0 || _selectedIndex >= static_cast<int>(_data.size())) return nullptr;
    return &_data[static_cast<size_t>(_selectedIndex)];
}

IListItemRenderer* List::itemRendererAt(int index) const {
    auto it = _active.find(index);
    return it == _active.end() ? nullptr : it->second.item.get();
}

void List::scrollToPageIndex(int index, bool animate) {
    std::weak_ptr<int> life = _life;
    // Brings sizes and page positions up to date first. This can run listeners, hence the check
    // that follows.
    validate();
    if (life.expired() || isDisposed()) return;
    double duration = animate ? pageThrowDuration() : 0;
    if (_layout->paging == TiledRowsLayout::Paging::HORIZONTAL)
        scrollToPageIndex(index, verticalPageIndex(), duration);
    else
        scrollToPageIndex(horizontalPageIndex(), index, duration);
}

// --- layout -----------------------------------------------------------------------

void List::draw() {
    std::weak_ptr<int> life = _life;
    ScrollContainer::draw();
    if (life.expired() || isDisposed()) return;
    refreshRenderers();
}

void List::refreshMinAndMaxScrollPositions() {
    refreshGrid();
    Point size = _layout->contentSize(_grid);
    _minHorizontalScrollPosition = 0;
    _minVerticalScrollPosition = 0;
    // Content smaller than the view gives 0 rather than a negative limit: 1000 wide in a view of
    // 480 scrolls up to 520, 300 wide not at all.
    _maxHorizontalScrollPosition = std::max(0.0, size.x - actualWidth());
    _maxVerticalScrollPosition = std::max(0.0, size.y - actualHeight());
}

void List::refreshGrid() {
    double tileWidth = 0, tileHeight = 0;
    if (!_data.empty()) {
        // The first item's renderer gives the tile size.
        auto it = _active.find(0);
        // Item 0 gets a renderer even when it is scrolled out of view, because it sets the tile
        // size. refreshRenderers then puts it among the spares.
        if (it == _active.end()) {
            Renderer renderer = takeRenderer();
            assign(renderer, 0);
            viewPort()->addChild(renderer.display);
            it = _active.emplace(0, std::move(renderer)).first;
        }
        DisplayObject& display = *it->second.display;
        // A control knows its measured size only after validation.
        if (auto* control = dynamic_cast<Control*>(&display)) control->validate();
        tileWidth = display.width();
        tileHeight = display.height();
    }
    _grid = _layout->measure(static_cast<int>(_data.size()), tileWidth, tileHeight, actualWidth(),
                             actualHeight());
}

void List::refreshRenderers() {
    // Handing out or validating a renderer can lead back here through an event; a nested run would
    // change _active under the loops below.
    if (_refreshing || isDisposed()) return;
    _refreshing = true;
    int first = 0, end = 0;
    _layout->visibleRange(_grid, horizontalScrollPosition(), verticalScrollPosition(), first, end);
    // The grid may be older than the data: never reach past the items.
    end = std::min(end, std::min(_grid.itemCount, static_cast<int>(_data.size())));
    // Releasing comes before taking, so the freed renderers serve the new items. When the range
    // moves from 0..7 to 2..9, those of items 0 and 1 go on to show 8 and 9.
    for (auto it = _active.begin(); it != _active.end();) {
        if (it->first < first || it->first >= end) {
            release(std::move(it->second));
            it = _active.erase(it);
        } else {
            ++it;
        }
    }
    for (int i = first; i < end; ++i) {
        auto it = _active.find(i);
        if (it == _active.end()) {
            Renderer renderer = takeRenderer();
            assign(renderer, i);
            viewPort()->addChild(renderer.display);
            it = _active.emplace(i, std::move(renderer)).first;
        }
        DisplayObject& display = *it->second.display;
        if (auto* control = dynamic_cast<Control*>(&display)) control->validate();
        // Renderers already in use are placed again as well, since the grid may have changed.
        Point at = _layout->position(_grid, i, display.width(), display.height());
        display.setX(at.x);
        display.setY(at.y);
    }
    _refreshing = false;
}

// --- renderers --------------------------------------------------------------------

List::Renderer List::takeRenderer() {
    if (!_spare.empty()) {
        Renderer renderer = std::move(_spare.back());
        _spare.pop_back();
        return renderer;
    }
    std::shared_ptr<IListItemRenderer> item =
        _factory ? _factory()
                 : std::static_pointer_cast<IListItemRenderer>(std::make_shared<ListItemRenderer>());
    auto display = std::dynamic_pointer_cast<DisplayObject>(item);
    // A factory that returns null ends here too, as the cast of null is null.
    if (!display) throw std::logic_error("List: an item renderer must be a display object");
    return Renderer{std::move(item), std::move(display)};
}

void List::assign(Renderer& renderer, int index) {
    // Owner and index are set before the data, so setData can already rely on both.
    renderer.item->setOwner(this);
    renderer.item->setIndex(index);
    renderer.item->setData(_data[static_cast<size_t>(index)]);
    renderer.item->setIsSelected(index == _selectedIndex);
}

void List::release(Renderer renderer) {
    renderer.display->removeFromParent();
    renderer.item->setIsSelected(false);
    // Empty data lets go of the item. The owner stays set, because a spare still belongs to this
    // list; dropAllRenderers clears it.
    renderer.item->setData(std::any{});
    _spare.push_back(std::move(renderer));
}

void List::dropAllRenderers() {
    // Both sets are emptied before any renderer is detached, so code run by the removal finds no
    // half-dropped entries.
    std::vector<Renderer> all = std::move(_spare);
    _spare.clear();
    for (auto& [index, renderer] : _active) all.push_back(std::move(renderer));
    _active.clear();
    for (Renderer& renderer : all) {
        renderer.item->setOwner(nullptr);
        renderer.display->removeFromParent(true);
    }
}

// Climbs from the touched object, which may lie deep inside a renderer, to the direct child of the
// view port. A touch outside the renderers gives -1.
int List::rendererIndexOf(const DisplayObject* object) const {
    while (object && object->parent() != viewPort().get()) object = object->parent();
    if (!object) return -1;
    for (const auto& [index, renderer] : _active)
        if (renderer.display.get() == object) return index;
    return -1;
}

void List::onTouch(const TouchEvent& event) {
    if (!_isSelectable || !isEnabled()) return;
    if (_tapIndex < 0) {
        if (const Touch* began = event.getTouch(this, TouchPhase::BEGAN)) {
            // Stays -1 when the touch began outside the renderers, so the next event looks for a
            // new start.
            _tapIndex = rendererIndexOf(began->target());
            _tapTouchId = began->id();
        }
        return;
    }
    // The scroll container heard this event first: a drag has started (or just ended).
    if (isDraggingHorizontally() || isDraggingVertically()) {
        _tapIndex = -1;
        return;
    }
    const Touch* touch = event.getTouch(this, std::nullopt, _tapTouchId);
    if (!touch || touch->phase() != TouchPhase::ENDED) return;
    int index = _tapIndex;
    // Cleared before the selection changes, because the change event may destroy the list.
    _tapIndex = -1;
    // Looked up again by index: the renderer may have been released since the touch began.
    auto it = _active.find(index);
    if (it != _active.end() && touch->isTapOn(it->second.display.get())) setSelectedIndex(index);
}

void List::dispose() {
    if (isDisposed()) return;
    // The listeners go first, so no scroll or touch event reaches the list while its renderers are
    // dropped.
    _scrollListener.reset();
    _tapListener.reset();
    dropAllRenderers();
    _data.clear();
    ScrollContainer::dispose();
}

}  // namespace rt
