/*
 * Lays out, flies and recycles short-lived reward views. `getItemHint` takes a view from the pool
 * and lays it out, the caller puts it on a layer, and `start` or `starGeneral` flies it in two
 * legs. Both legs share one tween, which is reset and added to the overlay juggler again for the
 * second. When that ends, `end` strips the view, runs the callback and pools it, keeping the icon
 * and text objects for the next `layout`.
 */
#include "game/customUI/hint/ItemHintView.h"

#include "engine/configs/StageConstants.h"
#include "engine/display/Centering.h"
#include "game/customUI/hint/OverlayJuggler.h"
#include "game/customUI/hint/ViewPool.h"
#include "game/customUI/numbClip/NumbClip.h"
#include "game/customUI/unit/ItemUnit.h"
#include "runtime/anim/Juggler.h"
#include "runtime/anim/Tween.h"

namespace game {

namespace {

ViewPool<ItemHintView>& pool() {
    // Never destroyed, so no pooled view is torn down at exit after the services it uses.
    static auto* views =
        new ViewPool<ItemHintView>([] { return engine::ViewBaseSkin::create<ItemHintView>(); });
    return *views;
}

}  // namespace

size_t ItemHintView::poolSize() {
    return pool().size();
}

bool ItemHintView::inPool(const ItemHintView* view) {
    return pool().holds(view);
}

void ItemHintView::resetForTests() {
    pool().clear();
}

void ItemHintView::initilize() {
    setTouchable(false);
    // The tween has no target yet; `runTween` gives it the view, a duration and a transition
    // before each leg.
    _tween = std::make_shared<rt::Tween>(nullptr, 0);
}

std::string ItemHintView::amountText(int64_t word) {
    if (word < 0) return std::to_string(word);
    return "+" + std::to_string(word == 0 ? 1 : word);
}

std::shared_ptr<ItemHintView> ItemHintView::getItemHint(const std::string& icon, int64_t word,
                                                        std::optional<int64_t> data) {
    auto view = pool().take();
    view->layout(icon, word, data);
    return view;
}

bool ItemHintView::iconShown() const {
    // The icon object outlives a flight, so a non-null `_icon` is not enough: in a reused view
    // laid out without an address it exists but has no parent, and must not count towards the
    // layout.
    return _icon && _icon->parent() == this;
}

void ItemHintView::layout(const std::string& icon, int64_t word, std::optional<int64_t> data) {
    if (!icon.empty()) {
        if (!_icon) _icon = engine::JUnit::create<ItemUnit>();
        _icon->setScaleX(0.5);
        _icon->setScaleY(0.5);
        _icon->setX(0);
        _icon->setY(0);
        addChild(_icon);
        _icon->setUrl(icon);
    }
    // With no icon shown both sizes are 0, so the texts start at x 0.
    const double iconWidth = iconShown() ? _icon->width() : 0;
    const double iconHeight = iconShown() ? _icon->height() : 0;

    if (!_word) _word = std::make_shared<NumbClip>();
    _word->setNumb(amountText(word));
    addChild(_word);
    const double y = engine::halfShift(iconHeight - _word->height());
    // The texts run on from half the icon's reported width. With a width of 40 and an extra number
    // 30 wide, the extra number sits at x 20 and the amount at 20 + 30 + 15 = 65; without an extra
    // number the amount itself sits at 20.
    double x = iconWidth * 0.5;
    if (data && *data != 0) {
        if (!_data) _data = std::make_shared<NumbClip>();
        _data->setNumb("x" + std::to_string(*data));
        addChild(_data);
        _data->setX(x);
        _data->setY(y);
        x += _data->width() + 15;
    }
    _word->setX(x);
    _word->setY(y);
}

void ItemHintView::clearWord() {
    if (!_word) return;
    _word->removeFromParent();
    _word->dispose();
    // Dropping the pointer makes the next `layout` build a new clip instead of using the disposed
    // one.
    _word.reset();
}

void ItemHintView::runTween(double time, const char* transition) {
    _tween->reset(std::static_pointer_cast<ItemHintView>(shared_from_this()), time, transition);
}

void ItemHintView::start(double posY) {
    runTween(0.5, "easeOut");
    _tween->animate("y", posY).animate("alpha", 1);
    // The view owns the tween and the tween holds this callback, so a shared pointer captured here
    // would form a cycle.
    std::weak_ptr<ItemHintView> weak = std::static_pointer_cast<ItemHintView>(shared_from_this());
    _tween->setOnComplete([weak, posY] {
        auto self = weak.lock();
        if (!self) return;
        self->runTween(0.5, "easeOut");
        self->_tween->setDelay(0.5).animate("alpha", 0).animate("y", posY - 30);
        self->_tween->setOnComplete([weak] {
            if (auto view = weak.lock()) view->end();
        });
        OverlayJuggler::get()->add(self->_tween);
    });
    OverlayJuggler::get()->add(_tween);
}

void ItemHintView::starGeneral(double posX, double posY) {
    // The general card flies without its amount, which goes before anything is measured or placed.
    clearWord();
    double iconWidth = 0, iconHeight = 0;
    if (iconShown()) {
        // `layout` left the icon at half scale; full scale has to be set before the size is read.
        _icon->setScaleX(1);
        _icon->setScaleY(1);
        iconWidth = _icon->width();
        iconHeight = _icon->height();
        // The icon is centred on the view's origin so that the card grows and spins about its
        // middle. For an icon 100 wide and posX 50, the view goes to x 100 and the icon starts at
        // -50, which is 50 on the layer at scale 1.
        _icon->setX(-iconWidth / 2);
        _icon->setY(-iconHeight / 2);
    }
    setX(posX + iconWidth / 2);
    setY(posY + iconHeight / 2);
    setScaleX(0.2);
    setScaleY(0.2);

    runTween(0.5, "easeOutBounce");
    _tween->animate("alpha", 1).animate("scaleX", 2).animate("scaleY", 2);
    std::weak_ptr<ItemHintView> weak = std::static_pointer_cast<ItemHintView>(shared_from_this());
    _tween->setOnComplete([weak] {
        auto self = weak.lock();
        if (!self) return;
        self->runTween(0.5, "easeOut");
        // Radians: the card spins through many turns.
        self->_tween->setDelay(0.5)
            .animate("alpha", 0)
            .animate("scaleX", 1)
            .animate("scaleY", 1)
            .animate("rotation", 360)
            .moveTo(self->x() + 80, engine::StageConstants::stageHeight - 100);
        self->_tween->setOnComplete([weak] {
            if (auto view = weak.lock()) view->end();
        });
        OverlayJuggler::get()->add(self->_tween);
    });
    OverlayJuggler::get()->add(_tween);
}

void ItemHintView::end() {
    // Holds the view through the clean-up, since leaving the parent may drop the last other owner.
    auto self = std::static_pointer_cast<ItemHintView>(shared_from_this());
    removeChildren();
    removeFromParent();
    // `starGeneral` ends with a rotation of 360, which a reused view must not inherit. Position
    // and alpha are left as the flight ended.
    setScaleX(1);
    setScaleY(1);
    setRotation(0);
    if (_icon) _icon->clear();
    // The callback is moved out and the member emptied before the call, so the pooled view keeps
    // neither the function nor what it captured.
    auto callBack = std::move(_callBack);
    _callBack = nullptr;
    if (callBack) callBack();
    // Pooled only after the callback, so a hint requested inside it cannot be given this same
    // view.
    pool().put(self);
}

}  // namespace game
