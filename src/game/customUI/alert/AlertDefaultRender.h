#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/display/DefaultAlertRender.h"
#include "game/customUI/alert/AlertViewRect.h"
#include "runtime/display/Sprite.h"

namespace game {

class Jline;
class TitleRed;

// The game's standard dialog render, and the base of most dialogs with
// content of their own: the stretchable background, a red title ribbon with
// a line under it, a centred content area, the message, a row of buttons with
// a line above it and the close button. It starts 95 % as wide as the stage.
//
// Derived renders add their content in `initDisplayContent` (called once by
// `showRender` before the layout) or after it, and may run
// `advanceJudgeSizeLayout` again: each run makes the render at least 30 higher.
class AlertDefaultRender : public engine::DefaultAlertRender {
public:
    static constexpr double GAP = 15;

    AlertDefaultRender();
    ~AlertDefaultRender() override;

    void initBg(const engine::AlertBgFactory& bgClass) override;
    // The ribbon: no side pieces, plate and text half the render wide.
    void initTitle(const std::string& text, double size = 32) override;
    void initContent(const std::string& text, double size = 22) override;
    // A display object goes into the content area; RenderParams ("title",
    // "renderWidth", "renderHeight") or nothing build the whole dialog.
    void showRender(const std::any& data) override;
    void advanceJudgeSizeLayout() override;
    void dispose() override;

    const std::shared_ptr<TitleRed>& title2() const { return _title2; }
    const std::shared_ptr<rt::Sprite>& content2() const { return _content2; }
    const std::shared_ptr<Jline>& lineTop() const { return _lineTop; }
    const std::shared_ptr<Jline>& lineBottom() const { return _lineBottom; }
    uint32_t viewRectX() const { return _viewRect.x; }
    uint32_t viewRectY() const { return _viewRect.y; }
    uint32_t viewRectWidth() const { return _viewRect.width; }
    uint32_t viewRectHeight() const { return _viewRect.height; }

protected:
    // Hook for derived renders; empty here.
    virtual void initDisplayContent() {}

    std::shared_ptr<TitleRed> _title2;
    std::shared_ptr<rt::Sprite> _content2;
    std::shared_ptr<Jline> _lineTop;
    std::shared_ptr<Jline> _lineBottom;
    AlertViewRect _viewRect;
};

}  // namespace game
