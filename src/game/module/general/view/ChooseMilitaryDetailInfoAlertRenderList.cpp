/*
 * Shows a button that unfolds into a stack of labels, one per sort key, and reports the label
 * tapped. The constructor builds the background and the closed button; openList() swaps that
 * button for freshly built labels and listens on the stage. choose() and onStageTouch() both end
 * in closeList(), which restores the closed look. Labels taken off the list wait in _retired until
 * the next opening or dispose(), because the tap that closes the list can come from one of them.
 */
#include "game/module/general/view/ChooseMilitaryDetailInfoAlertRenderList.h"

#include "engine/display/JButton.h"
#include "engine/display/SkinAssets.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Stage.h"
#include "runtime/input/TouchEvent.h"

namespace game {

namespace {

std::shared_ptr<engine::JButton> labelButton(const std::string& text, double width, double height) {
    auto button =
        std::make_shared<engine::JButton>(engine::SkinAssets::s9("s9_generalSortBg2", width, height), text);
    button->setSize(width, height);
    return button;
}

}  // namespace

ChooseMilitaryDetailInfoAlertRenderList::ChooseMilitaryDetailInfoAlertRenderList(
    double width, double buttonHeight, std::function<void(const std::string&)> sortCallback)
    : _width(width), _buttonHeight(buttonHeight), _sortCallback(std::move(sortCallback)) {
    // Index 0 uses the bare key and 1 to 7 append their number, so a position in _texts is also
    // the number choose() reports: the text of "general.rank.rank3" sits at 3 and is sent as "3".
    _texts.push_back(languageText("general.rank.rank"));
    for (size_t key = 1; key < KEYS; ++key)
        _texts.push_back(languageText("general.rank.rank" + std::to_string(key)));
    _bg = engine::SkinAssets::s9("s9_generalSortBg", width, buttonHeight);
    if (_bg) addChild(_bg);
    _button = labelButton(_texts.front(), width - 40, buttonHeight - 30);
    if (auto arrow = engine::SkinAssets::image("img_downNewArrow")) {
        arrow->setX(_button->width() - arrow->width() - 10);
        arrow->setY((_button->height() - arrow->height()) / 2);
        arrow->setTouchable(false);
        _button->addChild(arrow);
    }
    _button->setX(20);
    _button->setY(15);
    _buttonListener =
        _button->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { openList(); });
    addChild(_button);
}

ChooseMilitaryDetailInfoAlertRenderList::~ChooseMilitaryDetailInfoAlertRenderList() = default;

void ChooseMilitaryDetailInfoAlertRenderList::openList() {
    // A second call while open would stack another set of labels over the first.
    if (_open) return;
    _open = true;
    // Disposing the labels of the last closing before new ones are built means that at most one
    // retired set is held.
    releaseRetired();
    _button->setVisible(false);
    double y = LABEL_GAP;
    for (size_t i = 0; i < _texts.size(); ++i) {
        auto label = labelButton(_texts[i], _width - 40, LABEL_HEIGHT);
        label->setX(20);
        label->setY(y);
        label->setAlpha(i == _index ? 1.0 : 0.6);
        _labelListeners.emplace_back(
            label->addEventListener(rt::PackButton::TRIGGERED, [this, i](rt::Event&) { choose(i); }));
        addChild(label);
        _labels.push_back(label);
        y += LABEL_HEIGHT + LABEL_GAP;
    }
    // With eight labels y runs 10, 70 and so on to 430, then ends at 490; as the background height
    // this leaves a gap of 10 under the last label.
    if (_bg) _bg->setHeight(y);
    if (auto* root = stage())
        _stageListener =
            root->addEventListener(rt::TouchEvent::TOUCH, [this](rt::Event& event) { onStageTouch(event); });
}

void ChooseMilitaryDetailInfoAlertRenderList::releaseRetired() {
    for (const auto& label : _retired) label->dispose();
    _retired.clear();
}

void ChooseMilitaryDetailInfoAlertRenderList::onStageTouch(rt::Event& event) {
    auto* touchEvent = dynamic_cast<rt::TouchEvent*>(&event);
    const rt::Touch* touch = touchEvent ? touchEvent->getTouch(nullptr, rt::TouchPhase::BEGAN) : nullptr;
    if (!touch) return;
    // Walking up the parents reaches this object when the touch began on one of its own children;
    // such a touch is left to the labels' listeners.
    for (const rt::DisplayObject* at = touch->target(); at; at = at->parent())
        if (at == this) return;
    closeList();
}

void ChooseMilitaryDetailInfoAlertRenderList::choose(size_t index) {
    if (index >= _texts.size()) return;
    _index = index;
    _button->setText(_texts[index]);
    // The copy keeps the function alive if it calls dispose() on this object, which empties
    // _sortCallback. The new index and button text are already in place when it runs, but the list
    // still counts as open.
    if (_sortCallback) {
        auto callback = _sortCallback;
        callback(std::to_string(index));
    }
    closeList();
}

void ChooseMilitaryDetailInfoAlertRenderList::closeList() {
    _stageListener.reset();
    if (!_open) return;
    _open = false;
    _labelListeners.clear();
    // A label may be closing the list from its own tap: it is released later, not in its dispatch.
    for (const auto& label : _labels) label->removeFromParent();
    _retired.insert(_retired.end(), _labels.begin(), _labels.end());
    _labels.clear();
    _button->setVisible(true);
    if (_bg) _bg->setHeight(_buttonHeight);
}

void ChooseMilitaryDetailInfoAlertRenderList::dispose() {
    if (isDisposed()) return;
    _stageListener.reset();
    _labelListeners.clear();
    _buttonListener.reset();
    _sortCallback = nullptr;
    // Labels still on show move to _retired here, so the next call disposes them together with the
    // older ones.
    closeList();
    releaseRetired();
    engine::BaseSprite::dispose();
}

}  // namespace game
