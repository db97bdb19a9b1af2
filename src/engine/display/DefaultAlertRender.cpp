/*
 * Builds a dialog from parts that its caller adds one by one and arranges them in a separate
 * layout pass. Adding a part does not position it, so the layout must run after the last part,
 * either directly or through a size setter. Pressing a row button looks up its record and sends
 * that record's flag out in the close event, while the close button sends 0. Disposing of the
 * dialog is left to whoever listens.
 */
#include "engine/display/DefaultAlertRender.h"

#include <cmath>

#include "engine/display/JButton.h"
#include "engine/display/STextField.h"

namespace engine {
namespace {

constexpr double GAP = 10;

void release(rt::DisplayObjectPtr part) {
    if (!part) return;
    part->removeFromParent();
    part->dispose();
}

}  // namespace

DefaultAlertRender::DefaultAlertRender() = default;

DefaultAlertRender::~DefaultAlertRender() = default;

void DefaultAlertRender::initBg(const AlertBgFactory& bgClass) {
    if (!bgClass) return;
    // The factory runs before the old background is released; if it returns null, the old one
    // still goes and none is left.
    release(std::exchange(_bg, bgClass()));
    // Index 0 keeps the background beneath parts that were added before it.
    if (_bg) addChildAt(_bg, 0);
}

void DefaultAlertRender::initTitle(const std::string& text, double size) {
    if (!_title) {
        _title = std::make_shared<STextField>(380, 48, "", "Verdana", size, 0x805946);
        _title->setHAlign(rt::HAlign::Center);
        _title->setVAlign(rt::VAlign::Top);
        _title->setTouchable(false);
        addChild(_title);
    }
    _title->setFontSize(size);
    _title->setText(text);
}

void DefaultAlertRender::initContent(const std::string& text, double size) {
    if (!_content) {
        _content = std::make_shared<STextField>(380, 160, "", "Verdana", size, 0x49200C);
        _content->setAutoSize(rt::AutoSize::Vertical);
        _content->setHAlign(rt::HAlign::Left);
        _content->setVAlign(rt::VAlign::Top);
        _content->setTouchable(false);
        addChild(_content);
    }
    _content->setFontSize(size);
    _content->setText(text);
}

void DefaultAlertRender::initBtns(const std::vector<AlertBtnData>& records) {
    clearBtns();
    _btnDatas = records;
    for (size_t i = 0; i < _btnDatas.size(); ++i) {
        const AlertBtnData& record = _btnDatas[i];
        auto button =
            record.btnClass ? record.btnClass(record.btnLabel, BUTTON_WIDTH, BUTTON_HEIGHT) : nullptr;
        if (!button) continue;
        addChild(button);
        // The listener captures the record's index, not the button's: a record that yields no
        // button is skipped, so with none for record 0, the button of record 1 sits at `_btns[0]`
        // but still reports flag 1's record.
        _btnListeners.push_back(button->addEventListener(rt::PackButton::TRIGGERED,
                                                         [this, i](rt::Event&) { onTriggeredHandler(i); }));
        _btns.push_back(std::move(button));
    }
}

void DefaultAlertRender::onTriggeredHandler(size_t index) {
    if (index < _btnDatas.size()) dispatchCloseEvent(_btnDatas[index].btnFlag);
}

void DefaultAlertRender::initCloseBtn(const AlertCloseButtonFactory& closeBtnClass) {
    // Once a close button exists, later calls change nothing.
    if (_closeBtn || !closeBtnClass) return;
    _closeBtn = closeBtnClass();
    if (!_closeBtn) return;
    addChild(_closeBtn);
    _closeListener =
        _closeBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onCloseHandler(); });
}

void DefaultAlertRender::onCloseHandler() {
    dispatchCloseEvent(0);
}

void DefaultAlertRender::clearBtns() {
    // Listeners go before their buttons. The records stay, so `btnDatas` still returns them after
    // this call.
    _btnListeners.clear();
    for (auto& button : _btns) release(button);
    _btns.clear();
}

void DefaultAlertRender::advanceJudgeSizeLayout() {
    double titleHeight = heightOf(_title), contentHeight = heightOf(_content);
    // Four gaps are above the title, above the message, above the buttons and below them. A
    // 48-high title, a 160-high message and 64-high buttons need 48 + 160 + 104 = 312, so a height
    // of 300 grows to 312.
    double buttons = _btns.empty() ? 3 * GAP : _btns.front()->height() + 4 * GAP;
    _renderHeight = std::max(titleHeight + contentHeight + buttons, _renderHeight);
    if (_title) {
        _title->setX(static_cast<int32_t>(_renderWidth - _title->width()) >> 1);
        _title->setY(GAP);
    }
    if (_closeBtn) {
        _closeBtn->setX(_renderWidth - _closeBtn->width() + 5);
        _closeBtn->setY(-15);
    }
    if (_content) {
        _content->setWidth(_renderWidth - 2 * GAP);
        _content->setX(GAP);
        _content->setY((_title ? _title->y() : GAP) + titleHeight + GAP);
    }
    layoutButtonRow(GAP);
    if (_bg) {
        _bg->setWidth(_renderWidth);
        _bg->setHeight(_renderHeight);
    }
}

void DefaultAlertRender::layoutButtonRow(double bottomGap) {
    if (_btns.empty()) return;
    // With a width of 450 and two buttons of 220, each slot is 225 and the buttons stand at 2.5
    // and 227.5.
    double slot = std::floor(_renderWidth / static_cast<double>(_btns.size()));
    for (size_t i = 0; i < _btns.size(); ++i) {
        _btns[i]->setX(slot * static_cast<double>(i) + (slot - _btns[i]->width()) / 2);
        _btns[i]->setY(_renderHeight - _btns[i]->height() - bottomGap);
    }
}

void DefaultAlertRender::setRenderWidth(double value) {
    _renderWidth = value;
    advanceJudgeSizeLayout();
}

void DefaultAlertRender::setRenderHeight(double value) {
    // The layout raises a value too small for the parts, so `renderHeight` may return more than
    // was set.
    _renderHeight = value;
    advanceJudgeSizeLayout();
}

void DefaultAlertRender::showRender(const std::any&) {}

void DefaultAlertRender::close(const std::string&) {
    dispatchCloseEvent(0);
}

void DefaultAlertRender::dispatchCloseEvent(uint32_t flag) {
    dispatchEventWith(CLOSE, false, flag);
}

void DefaultAlertRender::dispose() {
    if (isDisposed()) return;
    _params.reset();
    _btnDatas.clear();
    clearBtns();
    _closeListener.reset();
    // Each field is nulled before its part is released, so the accessors return null from then on.
    release(std::exchange(_title, nullptr));
    release(std::exchange(_content, nullptr));
    release(std::exchange(_closeBtn, nullptr));
    release(std::exchange(_bg, nullptr));
    rt::Sprite::dispose();
}

}  // namespace engine
