#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "game/customUI/alert/AlertRender.h"

namespace rt {
class Scale9Image;
}

namespace game {

class GreenButton;
class NoticeAlertRenderBg;
class TitleColor;

// The announcement dialog, 600 x 620: the "notice" title, the scrolling body
// and a confirm button that ends the dialog and then calls the kept function.
// Its parameters: "content" (the body text) and "func" (a std::function<void()>).
class NoticeAlertRender : public AlertRender {
public:
    static constexpr const char* RENDER_ID = "NoticeAlertRender";
    static constexpr double WIDTH = 600;
    static constexpr double HEIGHT = 620;

    NoticeAlertRender();
    ~NoticeAlertRender() override;

    void showRender(const std::any& data) override;
    void dispose() override;

    const std::shared_ptr<TitleColor>& title() const { return _title; }
    const std::shared_ptr<GreenButton>& button() const { return _button; }
    const std::shared_ptr<NoticeAlertRenderBg>& body() const { return _body; }
    const std::string& content() const { return _content; }

private:
    void onConfirm();

    std::shared_ptr<rt::Scale9Image> _bg;
    std::shared_ptr<TitleColor> _title;
    std::shared_ptr<GreenButton> _button;
    std::shared_ptr<NoticeAlertRenderBg> _body;
    std::string _content;
    std::function<void()> _func;
    rt::ScopedListener _buttonListener;
};

}  // namespace game
