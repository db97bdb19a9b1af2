/*
 * Keeps the open dialogs in one list, oldest first, and runs each from creation to disposal. Setup
 * must come first, since showing a dialog needs the top layer and the button registry. Both ways
 * of showing make and fill a render, fit it to the stage and put it on a layer, and only then
 * store the handler and list the dialog. Disposal takes the entry out of that list again, so code
 * that walks the list while closing dialogs works on a copy.
 */
#include "engine/display/JAlert.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/display/Centering.h"
#include "engine/display/ModalParts.h"
#include "runtime/app/Log.h"

namespace engine {

void JAlert::initilize(std::shared_ptr<rt::DisplayObjectContainer> top, double stageWidth, double stageHeight,
                       AlertBgFactory bg, AlertCloseButtonFactory closeButton) {
    root = std::move(top);
    _stageWidth = stageWidth;
    _stageHeight = stageHeight;
    bgClass = std::move(bg);
    closeBtnClass = std::move(closeButton);
    // Running the setup again replaces the layer, sizes and factories but keeps the buttons
    // registered so far.
    if (!btnFlagsDic) btnFlagsDic = std::make_unique<std::map<uint32_t, AlertBtnData>>();
}

void JAlert::registerWarn(std::shared_ptr<rt::DisplayObjectContainer> layer) {
    warn = std::move(layer);
}

void JAlert::registerBtnFlag(uint32_t flag, const std::string& label, AlertButtonFactory btnClass) {
    if (!btnFlagsDic) throw std::logic_error("btnFlagsDic is null");
    (*btnFlagsDic)[flag] = AlertBtnData{flag, label, std::move(btnClass)};
}

void JAlert::requireSetUp() {
    if (!root || !btnFlagsDic) throw std::logic_error("JAlert.initilize has not run");
}

void JAlert::resetForTests() {
    // The copy also keeps every dialog alive while `dispose` erases it from `items`.
    std::vector<std::shared_ptr<JAlert>> open = items;
    for (auto it = open.rbegin(); it != open.rend(); ++it) (*it)->dispose();
    items.clear();
    root.reset();
    warn.reset();
    _stageWidth = _stageHeight = NAN;
    bgClass = nullptr;
    closeBtnClass = nullptr;
    btnFlagsDic.reset();
    CANNEL = OK = YES = NO = 0;
    defaultAlertRenderFactory = [] { return std::make_shared<DefaultAlertRender>(); };
}

std::shared_ptr<JAlert> JAlert::show(const std::string& title, const std::string& content, uint32_t btnFlags,
                                     std::any params, CloseHandler closeHandler,
                                     rt::DisplayObjectPtr displayContents, bool onRoot,
                                     bool isCloseAllDefault) {
    requireSetUp();
    // The open standard dialogs go before the new one is made, without their handlers being
    // called.
    if (isCloseAllDefault) closeAllDefault();
    std::vector<AlertBtnData> records;
    for (const auto& [flag, record] : *btnFlagsDic)  // ascending flag order
        if ((btnFlags & flag) != 0) records.push_back(record);

    auto alert = std::make_shared<JAlert>();
    std::shared_ptr<DefaultAlertRender> render = defaultAlertRenderFactory();
    alert->setItemRender(render);
    // A dialog with display contents is not marked default, so `closeAllDefault` passes it over
    // and it can stay open beneath later ones.
    alert->_isDefault = displayContents == nullptr;
    if (displayContents) render->showRender(displayContents);
    if (render) {
        render->initBg(bgClass);
        render->initTitle(title);
        render->initContent(content);
        render->initBtns(records);
        render->initCloseBtn(closeBtnClass);
        render->setParams(std::move(params));
        // The layout must precede `initRender`, which reads the render's final size to scale and
        // centre it.
        render->advanceJudgeSizeLayout();
    }
    alert->initRender(onRoot);
    alert->_closeFun = std::move(closeHandler);
    // Listing comes last: if `initRender` throws, no entry is left in `items`.
    items.push_back(alert);
    return alert;
}

std::shared_ptr<JAlert> JAlert::showRender(const RenderFactory& render, std::any renderParams,
                                           std::any params, CloseHandler closeHandler, bool onRoot) {
    requireSetUp();
    auto alert = std::make_shared<JAlert>();
    alert->setItemRender(render ? render() : nullptr);
    if (alert->_itemRender) {
        // Parameters are set first so that the render can already read them in its `showRender`.
        alert->_itemRender->setParams(std::move(params));
        alert->_itemRender->showRender(renderParams);
    }
    alert->initRender(onRoot);
    alert->_closeFun = std::move(closeHandler);
    items.push_back(alert);
    return alert;
}

std::shared_ptr<JAlert> JAlert::getAlertById(const std::string& renderId) {
    for (const auto& alert : items)
        if (alert->_itemRender && alert->_itemRender->renderId() == renderId) return alert;
    return nullptr;
}

void JAlert::close(std::initializer_list<std::string> renderIds) {
    close(std::vector<std::string>(renderIds));
}

void JAlert::close(const std::vector<std::string>& renderIds) {
    for (const std::string& id : renderIds)
        if (auto alert = getAlertById(id)) alert->dispose();
}

void JAlert::closeAll() {
    std::vector<std::shared_ptr<JAlert>> open = items;
    for (auto it = open.rbegin(); it != open.rend(); ++it) (*it)->dispose();
}

void JAlert::closeAllDefault() {
    std::vector<std::shared_ptr<JAlert>> open = items;
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if ((*it)->_isDefault) (*it)->dispose();
}

// The backdrop takes the stage size known at this moment and is the first child, beneath the
// render.
JAlert::JAlert() : _backGround(makeModalBackdrop(_stageWidth, _stageHeight)) {
    addChild(_backGround);
}

JAlert::~JAlert() = default;

void JAlert::setItemRender(std::shared_ptr<IAlertRender> render) {
    // The view is obtained before any field changes, so an exception leaves the former render and
    // its listener in place.
    auto view = modalRenderView(render, "JAlert");
    _renderListener.reset();
    _itemRender = std::move(render);
    _renderView = std::move(view);
}

// A dialog larger than the stage (a tall one on a 640-high stage, any wide
// one on an upright phone) shrinks to fit, a margin inside the edges; one
// that fits keeps its size.
double JAlert::fittingScale(double width, double height) {
    constexpr double STAGE_MARGIN = 10;
    double scale = 1;
    // On a 640-high stage a dialog 800 high gets 630 / 800 = 0.7875. A stage size that is not a
    // number sets no limit.
    if (!std::isnan(_stageHeight) && height > _stageHeight) scale = (_stageHeight - STAGE_MARGIN) / height;
    // The width is tested after the height's reduction, and the new scale is always the smaller.
    // On a stage 360 wide, a width of 500 at 0.7875 is still 393.75, so the scale becomes 350 /
    // 500 = 0.7.
    if (!std::isnan(_stageWidth) && width * scale > _stageWidth) scale = (_stageWidth - STAGE_MARGIN) / width;
    // A stage side of 10 or less would give zero or a negative scale; the dialog then keeps its
    // size.
    return scale > 0 ? scale : 1;
}

// The position of a render placed at `at` moved the least that keeps what it draws, from `from` to
// `to` of it, on a stage of `size`.
double JAlert::keptOnStage(double at, double from, double to, double size) {
    if (std::isnan(size) || to - from > size) return at;
    // A close button drawn 15 above a render 312 high, on a stage 330 high: centring gives 9, the
    // button would start at -6, so the render moves to 15.
    if (at + from < 0) return -from;
    if (at + to > size) return size - to;
    return at;
}

void JAlert::initRender(bool onRoot) {
    if (!_itemRender) throw std::logic_error("JAlert itemRender is null");
    // What the render draws past its box (a close button on a corner) must fit too. A
    // render that scaled itself gives its scaled size and keeps its scale.
    const double width = _itemRender->renderWidth(), height = _itemRender->renderHeight();
    // The position is cleared so that an earlier one does not shift the measured bounds.
    _renderView->setX(0);
    _renderView->setY(0);
    rt::Rectangle drawn = _renderView->getBounds(nullptr);
    // The extent covers at least the render's box, even when it draws less than that.
    const double left = std::min(0.0, drawn.left()), top = std::min(0.0, drawn.top());
    const double right = std::max(width, drawn.right()), bottom = std::max(height, drawn.bottom());
    const double scale = fittingScale(right - left, bottom - top);
    if (scale < 1) {
        // Multiplying keeps a scale the render chose itself: 0.8 fitted by 0.5 becomes 0.4.
        _renderView->setScaleX(_renderView->scaleX() * scale);
        _renderView->setScaleY(_renderView->scaleY() * scale);
    }
    _renderView->setX(
        keptOnStage(halfShift(_stageWidth - width * scale), left * scale, right * scale, _stageWidth));
    _renderView->setY(
        keptOnStage(halfShift(_stageHeight - height * scale), top * scale, bottom * scale, _stageHeight));
    _renderListener =
        _renderView->addEventListener(IAlertRender::CLOSE, [this](rt::Event& e) { onRenderClose(e); });
    // Index 1 is just above the backdrop; the minimum keeps the index valid if there are no
    // children.
    addChildAt(_renderView, std::min(1, numChildren()));
    const auto& layer = onRoot || !warn ? root : warn;
    if (!layer) throw std::logic_error("JAlert.initilize has not run");
    // The dialog must already be owned by a shared_ptr here, or `shared_from_this` throws.
    layer->addChild(shared_from_this());
}

void JAlert::onRenderClose(const rt::Event& event) {
    // Renders may send the flag as a plain int as well; negative values and other data count as 0,
    // no button.
    uint32_t flag = 0;
    if (const auto* f = event.dataAs<uint32_t>())
        flag = *f;
    else if (const auto* i = event.dataAs<int>())
        flag = *i > 0 ? static_cast<uint32_t>(*i) : 0;
    // The handler may close this dialog or others; keep this one alive to the end.
    auto self = std::static_pointer_cast<JAlert>(shared_from_this());
    // The handler is called through a copy because it may dispose this dialog, which clears
    // `_closeFun` while the call is still running.
    if (CloseHandler handler = _closeFun)
        handler(JAlertCloseEvent(flag, _itemRender ? _itemRender->params() : std::any()));
    // Does nothing if the handler has already disposed the dialog.
    dispose();
}

void JAlert::replaceBtnLabel(uint32_t flag, const std::string& label, AlertButtonFactory btnClass) {
    auto render = std::dynamic_pointer_cast<DefaultAlertRender>(_itemRender);
    if (!render) throw std::logic_error("_itemRender is not DefaultAlertRender");
    // Works on a copy, as `initBtns` replaces the render's own records.
    std::vector<AlertBtnData> records = render->btnDatas();
    auto it = std::find_if(records.begin(), records.end(),
                           [flag](const AlertBtnData& r) { return r.btnFlag == flag; });
    // A flag without a record leaves the row untouched.
    if (it == records.end()) return;
    it->btnLabel = label;
    if (btnClass) it->btnClass = std::move(btnClass);
    render->initBtns(records);
    render->advanceJudgeSizeLayout();
}

void JAlert::dispose() {
    if (isDisposed()) return;
    auto self = weak_from_this().lock();  // `items` may hold the last owner
    // Dropping the handler also frees whatever it captured.
    _closeFun = nullptr;
    auto it =
        std::find_if(items.begin(), items.end(), [this](const auto& alert) { return alert.get() == this; });
    // The entry goes before the parts are torn down, so lookups no longer find a dialog that is
    // being disposed.
    if (it != items.end()) items.erase(it);
    rt::traceDebug("dialog disposed: " + (_itemRender ? _itemRender->renderId() : std::string()));
    if (_backGround) {
        _backGround->removeFromParent();
        _backGround->dispose();
        _backGround.reset();
    }
    // The listener goes before the render is disposed, so a close event sent during that cannot
    // come back here.
    _renderListener.reset();
    if (_renderView) {
        _renderView->removeFromParent();
        _itemRender->dispose();
    }
    removeFromParent();
    rt::Sprite::dispose();
}

}  // namespace engine
