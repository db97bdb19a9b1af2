/*
 * Opens, places and closes pop-overs, keeping the open ones in `items` with the newest last.
 * `initilize` must set the layer and stage size before `showRender`, which lets the content set
 * itself up, places it by coordinates or layout words, removes an older one with the same id and
 * starts watching touches. An outside touch and the content's close event both lead to
 * `closeByUser`, which calls the close handler and then `dispose`. `closeAll` and the replacement
 * of an id go straight to `dispose`, so no handler runs.
 */
#include "game/customUI/suspend/Suspend.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/configs/StageConstants.h"
#include "engine/display/Centering.h"
#include "engine/display/ModalParts.h"
#include "engine/display/RenderParams.h"
#include "runtime/display/Stage.h"
#include "runtime/input/TouchEvent.h"

namespace game {

namespace {

// NaN and infinity become 0, which `showRender` takes as a request to centre.
double orZero(double value) {
    return std::isfinite(value) ? value : 0;
}

}  // namespace

// One record serves all pop-overs: the first to close on a tap clears `isDown`, so a single tap
// does not close a whole stack.
Suspend::TouchHelp& Suspend::touchHelp() {
    static TouchHelp help;
    return help;
}

void Suspend::initilize(std::shared_ptr<rt::DisplayObjectContainer> layer, double width, double height) {
    root = std::move(layer);
    stageWidth = width;
    stageHeight = height;
}

void Suspend::resetForTests() {
    closeAll();
    items.clear();
    root.reset();
    stageWidth = stageHeight = NAN;
    touchHelp() = {};
}

Suspend::Suspend() : _backGround(engine::makeModalBackdrop(stageWidth, stageHeight)) {
    _backGround->setTouchable(false);
    addChild(_backGround);
}

Suspend::~Suspend() = default;

void Suspend::setItemRender(std::shared_ptr<ISuspendRender> render) {
    // The view is obtained before anything changes, so a throw here leaves the old render in
    // place. Adding the new view as a child and listening for its close event are left to
    // `showRender`.
    auto view = engine::modalRenderView(render, "Suspend");
    _renderListener.reset();
    _itemRender = std::move(render);
    _renderView = std::move(view);
}

void Suspend::setBgAlpha(double value) {
    if (_backGround) _backGround->setAlpha(value);
}

std::shared_ptr<Suspend> Suspend::showRender(const RenderFactory& render, std::any renderParams,
                                             CloseHandler closeHandler) {
    if (!root) throw std::logic_error("Suspend.initilize has not run");
    auto suspend = std::make_shared<Suspend>();
    suspend->setItemRender(render ? render() : nullptr);
    if (!suspend->_itemRender) throw std::invalid_argument("Suspend.showRender: no render");
    ISuspendRender& item = *suspend->_itemRender;
    // Runs before the placing below, since the content may change its size here and centring reads
    // that size.
    item.showRender(renderParams);

    static const engine::RenderParams NONE;
    const engine::RenderParams* found = engine::RenderParams::from(renderParams);
    const engine::RenderParams& params = found ? *found : NONE;
    // Truncation comes before the test for 0, so an x of 0.7 is centred too.
    double x = std::trunc(orZero(params.number("x"))), y = std::trunc(orZero(params.number("y")));
    suspend->_clickClose = params.flag("clickClose", true);
    suspend->_touchBeginClose = params.flag("touchBeginClose", false);
    bool backTouchable = params.flag("backTouchable", false);
    suspend->_backGround->setTouchable(backTouchable);

    rt::DisplayObject& view = *suspend->_renderView;
    view.setX(x != 0 ? x : engine::halfShift(stageWidth - item.renderWidth()));
    suspend->_ownX = x != 0;
    view.setY(y != 0 ? y : engine::halfShift(stageHeight - item.renderHeight()));
    Suspend* self = suspend.get();
    suspend->_renderListener =
        view.addEventListener(ISuspendRender::CLOSE, [self](rt::Event&) { self->closeByUser(); });
    suspend->addChildAt(suspend->_renderView, std::min(1, suspend->numChildren()));
    root->addChild(suspend);

    suspend->setBgAlpha(params.number("alpha", 0.5));
    suspend->_layout = params.text("layout");
    // Applied after x and y, so the layout words win on the axes they set.
    if (!suspend->_layout.empty()) suspend->applyLayout(suspend->_layout);
    suspend->_closeFun = std::move(closeHandler);

    // The older pop-over of the same id goes once the new one is on screen.
    std::string id = item.suspendId();
    if (!id.empty()) {
        // Works on a copy because `dispose` erases from `items`. The new pop-over joins the list
        // only further down, so it does not dispose itself here.
        std::vector<std::shared_ptr<Suspend>> open = items;
        for (const auto& other : open)
            if (other->_itemRender && other->_itemRender->suspendId() == id) other->dispose();
    }

    auto listen = [self](rt::Event& e) { self->onTouch(static_cast<const rt::TouchEvent&>(e)); };
    if (backTouchable) {
        suspend->_touchListener = suspend->_backGround->addEventListener(rt::TouchEvent::TOUCH, listen);
    } else {
        rt::DisplayObjectContainer* stage = root->stage();
        // Used while the layer itself is not attached to a stage.
        if (!stage) stage = engine::StageConstants::nativeStage.get();
        if (stage) {
            suspend->_touchListener = stage->addEventListener(rt::TouchEvent::TOUCH, listen);
            suspend->_onStage = true;
        }
    }
    items.push_back(suspend);
    return suspend;
}

void Suspend::applyLayout(const std::string& words) {
    if (!_itemRender || !_renderView) return;
    // A plain substring search: "midTop" does not count as "top" because of its capital T. On an
    // 800 x 600 stage, "right bottom" puts a 300 x 200 render at 500, 400.
    auto has = [&words](const char* word) { return words.find(word) != std::string::npos; };
    if (has("left"))
        _renderView->setX(0);
    else if (has("right"))
        _renderView->setX(stageWidth - _itemRender->renderWidth());
    if (has("top"))
        _renderView->setY(0);
    else if (has("bottom"))
        _renderView->setY(stageHeight - _itemRender->renderHeight());
    else if (has("midBottom"))
        _renderView->setY(stageHeight - _itemRender->renderHeight() - MID_BOTTOM_MARGIN);
    else if (has("midTop"))
        placeMidTop();
}

void Suspend::placeMidTop() {
    const double width = _itemRender->renderWidth(), height = _itemRender->renderHeight();
    // On a stage 800 high the room is 780. A render 500 high stands at 155; one 700 high is raised
    // to 800 - 10 - 700 = 90; one 1000 high is scaled by 0.78 to 780 and stands at 10.
    const double room = stageHeight - 2 * FIT_MARGIN;
    const double scale = height > room && height > 0 ? room / height : 1;
    _renderView->setScaleX(scale);
    _renderView->setScaleY(scale);
    if (!_ownX) _renderView->setX(engine::halfShift(stageWidth - width * scale));
    _renderView->setY(std::max(FIT_MARGIN, std::min(MID_TOP_Y, stageHeight - FIT_MARGIN - height * scale)));
}

void Suspend::refit() {
    if (!_layout.empty() && !isDisposed()) applyLayout(_layout);
}

std::shared_ptr<Suspend> Suspend::getSuspendById(const std::string& id) {
    if (id.empty()) return nullptr;
    for (const auto& suspend : items)
        if (suspend->_itemRender && suspend->_itemRender->suspendId() == id) return suspend;
    return nullptr;
}

void Suspend::closeAll() {
    while (!items.empty()) {
        std::shared_ptr<Suspend> newest = items.back();
        newest->dispose();
        // A pop-over that did not leave the list would loop for ever.
        if (!items.empty() && items.back() == newest) items.pop_back();
    }
}

void Suspend::onTouch(const rt::TouchEvent& event) {
    // With `_clickClose` off, closing at the beginning of a touch is off as well; the content's
    // own close event still works.
    if (!_clickClose || isDisposed()) return;
    const rt::Touch* touch = nullptr;
    if (!_onStage)
        touch = event.getTouch(_backGround.get());
    else if (!event.touches().empty())
        touch = &event.touches().front();
    if (!touch) return;
    // Watching the whole stage, a touch on this pop-over's content is not outside it.
    if (_onStage && touch->isTouching(this)) return;
    switch (touch->phase()) {
        case rt::TouchPhase::BEGAN:
            if (_touchBeginClose) {
                closeByUser();
                return;
            }
            touchHelp() = {true, touch->globalX(), touch->globalY()};
            break;
        case rt::TouchPhase::MOVED:
            // A touch begun at x 100 is still a tap at 110 but not at 111, and moving back does
            // not make it one again.
            if (std::abs(touch->globalX() - touchHelp().globalX) > TAP_DISTANCE ||
                std::abs(touch->globalY() - touchHelp().globalY) > TAP_DISTANCE)
                touchHelp().isDown = false;
            break;
        case rt::TouchPhase::ENDED:
            if (touchHelp().isDown) {
                touchHelp().isDown = false;
                closeByUser();
            }
            break;
        default:
            break;
    }
}

void Suspend::closeByUser() {
    if (isDisposed()) return;
    // The handler may open or close pop-overs; keep this one alive to the end.
    auto self = std::static_pointer_cast<Suspend>(shared_from_this());
    // Runs before `dispose`, which lets go of the render that supplies `params`. The handler is
    // called through a copy because it may dispose this pop-over, which clears `_closeFun`; the
    // `dispose` below then returns at once.
    if (CloseHandler handler = _closeFun) handler(_itemRender ? _itemRender->params() : std::any());
    dispose();
}

void Suspend::dispose() {
    if (isDisposed()) return;
    auto self = weak_from_this().lock();  // `items` may hold the last owner
    _closeFun = nullptr;
    // Leaves the list before the teardown, so that `getSuspendById` and `closeAll` no longer find
    // a half-disposed pop-over.
    auto it = std::find_if(items.begin(), items.end(), [this](const auto& s) { return s.get() == this; });
    if (it != items.end()) items.erase(it);
    _touchListener.reset();
    if (_backGround) {
        _backGround->removeFromParent();
        _backGround->dispose();
        _backGround.reset();
    }
    _renderListener.reset();
    if (_renderView) {
        _renderView->removeFromParent();
        _renderView->dispose();
    }
    removeFromParent();
    rt::Sprite::dispose();
    _itemRender.reset();
    _renderView.reset();
}

}  // namespace game
