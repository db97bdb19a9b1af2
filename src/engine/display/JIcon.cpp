/*
 * Wires one loaded image into a cell: initilize creates it and listens for its completion,
 * onIconComplete lays the cell out and then reports, and dispose undoes both. dolayout settles
 * stacking order and position, and runs again after a size change made here.
 */
#include "engine/display/JIcon.h"

#include "engine/display/Centering.h"

namespace engine {

JIcon::~JIcon() = default;

void JIcon::initilize() {
    JUnit::initilize();
    _icon = std::make_shared<JImage>();
    addChild(_icon);
    _completeListener = _icon->addEventListener(COMPLETE, [this](rt::Event&) { onIconComplete(); });
}

void JIcon::onIconComplete() {
    // The callback or a listener may dispose this cell: keep it alive to the end.
    auto self = weak_from_this().lock();
    // Layout comes first so that the callback and the listeners find the picture in place. The
    // callback runs from a copy because it may replace or clear _completeFun.
    dolayout();
    if (auto fun = _completeFun) fun();
    dispatchEventWith(COMPLETE);
}

std::string JIcon::url() const {
    return _icon ? _icon->url() : std::string();
}

void JIcon::setUrl(const std::string& value) {
    if (_icon) _icon->setUrl(value);
}

void JIcon::dolayout() {
    if (_skin && !onDisplay(_skin)) addChild(_skin);
    if (onDisplay(_icon)) {
        // Adding a child again moves it to the top, so the order of these calls is the drawing
        // order.
        addChild(_icon);
        if (_skin) {
            _icon->setX(halfShift(_skin->width() - _icon->width()));
            _icon->setY(halfShift(_skin->height() - _icon->height()));
        }
    }
    if (onDisplay(_selectSkin)) addChild(_selectSkin);
    if (onDisplay(_disabledSkin)) addChild(_disabledSkin);
}

void JIcon::clear() {
    if (_icon) _icon->clear();
    JUnit::clear();
}

void JIcon::setIconScale() {
    if (!_icon || !_skin) return;
    double width = _icon->width();
    if (width > 0) {
        // The current scale is part of the shown width, so repeating this changes nothing: skin
        // 100 and image 50 at scale 1 give 2, then 100 / 100 * 2 is 2 again.
        double scale = _skin->width() / width * _icon->scaleX();
        _icon->setScaleX(scale);
        _icon->setScaleY(scale);
    }
    dolayout();
}

void JIcon::setIconSize(double width, double height) {
    if (!_icon) return;
    _icon->setWidth(width);
    _icon->setHeight(height);
    dolayout();
}

// The shift lasts until the next dolayout, which centres a shown image again when there is a skin.
void JIcon::moveIcon(double dx, double dy) {
    if (!_icon) return;
    _icon->setX(_icon->x() + dx);
    _icon->setY(_icon->y() + dy);
}

void JIcon::dispose() {
    if (isDisposed()) return;
    _completeFun = nullptr;
    _completeListener.reset();
    if (_icon) {
        _icon->removeFromParent();
        _icon->dispose();
        _icon.reset();
    }
    JUnit::dispose();
}

}  // namespace engine
