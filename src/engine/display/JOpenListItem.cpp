/*
 * Builds a list row and keeps its stored size in step with the parts on display. Building, opening
 * and closing change the children first and measure last, because `viewRect` reports the stored
 * size. A part resized later needs another `reBoundViewRect`.
 */
#include "engine/display/JOpenListItem.h"

#include "runtime/controls/ScrollContainer.h"

namespace engine {

JOpenListItem::JOpenListItem()
    : _title(std::make_shared<rt::Sprite>()), _content(std::make_shared<rt::Sprite>()) {}

JOpenListItem::~JOpenListItem() = default;

void JOpenListItem::construct() {
    if (_constructed) return;
    // Set before `initUI`, so a nested call returns at once.
    _constructed = true;
    initUI();
    reBoundViewRect();
}

void JOpenListItem::initUI() {
    addChild(_title);
}

void JOpenListItem::inView() {
    setVisible(true);
    setIsInView(true);
}

void JOpenListItem::outView() {
    setVisible(false);
    setIsInView(false);
}

void JOpenListItem::open() {
    _isOpen = true;
    if (_content && _title) {
        addChild(_content);
        // Reckoned only on opening: a title at y 5, 40 high, puts the content at 45.
        _content->setY(_title->y() + _title->height());
    }
    reBoundViewRect();
}

void JOpenListItem::close() {
    _isOpen = false;
    // The parent test lets a row that was never opened be closed.
    if (_content && _content->parent() == this) removeChild(_content.get());
    reBoundViewRect();
}

void JOpenListItem::clear() {
    _data.reset();
}

void JOpenListItem::reBoundViewRect() {
    _viewRect.width = width();
    _viewRect.height = height();
}

std::shared_ptr<rt::ScrollContainer> JOpenListItem::drawer() const {
    return std::dynamic_pointer_cast<rt::ScrollContainer>(_drawer.lock());
}

void JOpenListItem::setDrawer(const std::shared_ptr<rt::ScrollContainer>& list) {
    // Held weakly, so a row doesn't keep its list alive.
    _drawer = list;
}

void JOpenListItem::dispose() {
    if (isDisposed()) return;
    rt::Sprite::dispose();
    if (_tapGestures) _tapGestures->dispose();
    _tapGestures.reset();
    _title.reset();
    _content.reset();
    _drawer.reset();
    _data.reset();
    _touch.reset();
}

}  // namespace engine
