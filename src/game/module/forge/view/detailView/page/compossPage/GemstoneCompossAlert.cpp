/*
 * Offers two compose amounts and turns the tapped one into a single gemCombine request. showRender
 * reads the gem type, the held count and the callback from the opening parameters, and both button
 * listeners end in compose, which works from those stored values alone. The count is therefore the
 * one passed in at opening, not a fresh reading of the bag.
 */
#include "game/module/forge/view/detailView/page/compossPage/GemstoneCompossAlert.h"

#include <algorithm>

#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/Jline.h"
#include "game/module/forge/logic/ForgeNetLogic.h"
#include "game/module/forge/view/detailView/page/compossPage/GemstoneCompossListItem.h"
#include "game/net/core/LanguageText.h"

namespace game {

void GemstoneCompossAlert::showRender(const std::any& data) {
    engine::RenderParams params;
    if (const auto* given = engine::RenderParams::from(data)) params = *given;
    _typeId = uint32_t(params.number("typeId"));
    _num = uint32_t(params.number("num"));
    if (const auto* fun = params.as<Done>("fun")) _fun = *fun;
    params.set("title", languageText("forge.compossgemstone"));
    AlertDefaultRender::showRender(params);

    // Fixed offsets stand in for a missing line. With neither line and a _renderHeight of 300, top
    // is 40 and the buttons stand at max(100, 300 - 40 - 70 - 10) = 180, which leaves 140 for the
    // message.
    const double top = _lineTop ? _lineTop->y() + 10 : 40;
    // The buttons stand above the frame's bottom line, the message between.
    const double buttonsY =
        std::max(top + 60, (_lineBottom ? _lineBottom->y() : _renderHeight - 40) - BUTTON_HEIGHT - 10);
    auto message =
        std::make_shared<engine::JTextField>(_renderWidth - 60, buttonsY - top, languageText("forge.alert"));
    message->setX(30);
    message->setY(top);
    message->setTouchable(false);
    addChild(message);
    const char* labels[2] = {"forge.composs", "forge.totalcomposs"};
    const char* names[2] = {"gemComposeOne", "gemComposeAll"};
    const double gap = std::max(0.0, (_renderWidth - 2 * BUTTON_WIDTH) / 3);
    for (size_t i = 0; i < _buttons.size(); ++i) {
        _buttons[i] = std::make_shared<GreenButton>(languageText(labels[i]), BUTTON_WIDTH, BUTTON_HEIGHT);
        _buttons[i]->setName(names[i]);
        _buttons[i]->setX(gap + (gap + BUTTON_WIDTH) * double(i));
        _buttons[i]->setY(buttonsY);
        const bool all = i == 1;
        _listeners.emplace_back(_buttons[i]->addEventListener(rt::PackButton::TRIGGERED,
                                                              [this, all](rt::Event&) { compose(all); }));
        addChild(_buttons[i]);
    }
}

void GemstoneCompossAlert::compose(bool all) {
    // Integer division drops the remainder: 11 held give 2 composes and leave 3 gems over.
    const uint32_t count = all ? _num / GemstoneCompossListItem::COMPOSE_COUNT : 1;
    if (count == 0) return;
    // The request names the gem to be made, whose type is one above the held one.
    ForgeNetLogic::gemCombine(_typeId + 1, count);
    // Runs before close, because dispose empties _fun.
    if (_fun) _fun();
    close();
}

void GemstoneCompossAlert::dispose() {
    if (isDisposed()) return;
    // The listeners capture this, so they go before the buttons and the rest of the dialog.
    _listeners.clear();
    for (auto& button : _buttons) {
        if (button) button->dispose();
        button.reset();
    }
    _fun = {};
    AlertDefaultRender::dispose();
}

}  // namespace game
