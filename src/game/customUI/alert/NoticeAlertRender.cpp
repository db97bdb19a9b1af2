/*
 * Builds the announcement dialog in two stages: the constructor makes the background and an empty
 * title, and showRender reads the parameters and adds the texts, the body and the button. The
 * button doubles as the mark that the dialog is built. Its listener leads to onConfirm, which
 * closes the dialog before running the caller's function.
 */
#include "game/customUI/alert/NoticeAlertRender.h"

#include "engine/display/Centering.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/alert/NoticeAlertRenderBg.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/TitleColor.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Scale9Image.h"

namespace game {

NoticeAlertRender::NoticeAlertRender()
    : AlertRender(RENDER_ID),
      _bg(engine::SkinAssets::s9("s9_notice", WIDTH, HEIGHT)),
      _title(std::make_shared<TitleColor>()) {
    _renderWidth = WIDTH;
    _renderHeight = HEIGHT;
    addChild(_bg);
    _title->setX(engine::halfShift(WIDTH - _title->width()));
    addChild(_title);
}

NoticeAlertRender::~NoticeAlertRender() = default;

void NoticeAlertRender::showRender(const std::any& data) {
    if (_button) return;  // built once
    if (const engine::RenderParams* params = engine::RenderParams::from(data)) {
        _content = params->text("content");
        if (const auto* func = params->as<std::function<void()>>("func")) _func = *func;
    }
    _title->setText(languageText("notice"));
    _button = std::make_shared<GreenButton>(languageText("collect.collectConfirm"), 210, 60);
    _button->setX(engine::halfShift(WIDTH - _button->width()));
    _button->setY(HEIGHT - _button->height() - 40);
    // With a button 60 high at y 520, the body gets 410 and spans 100 to 510, leaving 10 above the
    // button.
    _body = std::make_shared<NoticeAlertRenderBg>(_content, WIDTH, _button->y() - 100 - 10);
    _body->setY(100);
    addChild(_body);
    addChild(_button);
    _buttonListener =
        _button->addEventListener(engine::JButton::TRIGGERED, [this](rt::Event&) { onConfirm(); });
}

void NoticeAlertRender::onConfirm() {
    // Ending the dialog disposes this render: keep what comes after.
    std::function<void()> func = _func;
    // Holds the render until this method returns, even if closing drops the last other reference;
    // lock gives null instead of throwing when no shared pointer owns it.
    auto self = weak_from_this().lock();
    close();
    if (func) func();
}

void NoticeAlertRender::dispose() {
    if (isDisposed()) return;
    _buttonListener.reset();
    // Also frees whatever the caller's function captured.
    _func = nullptr;
    // The button and body are null when showRender never ran, hence the test on each part.
    for (rt::DisplayObjectPtr part : {rt::DisplayObjectPtr(_bg), rt::DisplayObjectPtr(_title),
                                      rt::DisplayObjectPtr(_button), rt::DisplayObjectPtr(_body)})
        if (part) part->removeFromParent(true);
    _bg.reset();
    _title.reset();
    _button.reset();
    _body.reset();
    AlertRender::dispose();
}

}  // namespace game
