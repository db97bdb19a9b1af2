#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/display/DefaultAlertRender.h"
#include "game/customUI/alert/AlertViewRect.h"
#include "runtime/display/Sprite.h"

namespace game {

// The standard render without ribbon and lines, whose background is chosen
// per dialog (the "bgclass" entry, an engine::AlertBgFactory; JAlertBg by
// default). Its title, when one is given, is the base's title field at the
// render's top-left corner. It starts 95 % as wide as the stage.
class NewAlertDefaultRender : public engine::DefaultAlertRender {
public:
    static constexpr double GAP = 15;

    NewAlertDefaultRender();
    ~NewAlertDefaultRender() override;

    void initBg(const engine::AlertBgFactory& bgClass) override;
    void initContent(const std::string& text, double size = 22) override;
    void showRender(const std::any& data) override;
    void advanceJudgeSizeLayout() override;
    void dispose() override;

    const std::shared_ptr<rt::Sprite>& content2() const { return _content2; }
    uint32_t viewRectX() const { return _viewRect.x; }
    uint32_t viewRectY() const { return _viewRect.y; }
    uint32_t viewRectWidth() const { return _viewRect.width; }
    uint32_t viewRectHeight() const { return _viewRect.height; }

protected:
    virtual void initDisplayContent() {}

    std::shared_ptr<rt::Sprite> _content2;
    AlertViewRect _viewRect;
};

}  // namespace game
