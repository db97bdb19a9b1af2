#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/AlertBtnData.h"
#include "engine/display/IAlertRender.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {

class JButton;
class STextField;

// Makes a dialog background (sized by the layout) or a close button.
using AlertBgFactory = std::function<rt::DisplayObjectPtr()>;
using AlertCloseButtonFactory = std::function<std::shared_ptr<JButton>()>;

// The toolkit's standard dialog render: background, title, message, a row of
// buttons (one slot each, left to right as given) and a close button that
// sticks out above the top right corner. Its size setters lay it out again;
// the layout only ever makes it taller.
class DefaultAlertRender : public rt::Sprite, public IAlertRender {
public:
    static constexpr const char* RENDER_ID = "default";
    static constexpr double BUTTON_WIDTH = 220;
    static constexpr double BUTTON_HEIGHT = 64;

    DefaultAlertRender();
    ~DefaultAlertRender() override;

    virtual void initBg(const AlertBgFactory& bgClass);
    virtual void initTitle(const std::string& text, double size = 32);
    virtual void initContent(const std::string& text, double size = 24);
    virtual void initBtns(const std::vector<AlertBtnData>& records);
    virtual void initCloseBtn(const AlertCloseButtonFactory& closeBtnClass);
    virtual void clearBtns();
    virtual void advanceJudgeSizeLayout();

    const std::vector<AlertBtnData>& btnDatas() const { return _btnDatas; }
    const std::vector<std::shared_ptr<JButton>>& btns() const { return _btns; }
    const std::shared_ptr<JButton>& closeBtn() const { return _closeBtn; }
    const rt::DisplayObjectPtr& bg() const { return _bg; }
    const std::shared_ptr<STextField>& title() const { return _title; }
    const std::shared_ptr<STextField>& content() const { return _content; }

    std::string renderId() const override { return RENDER_ID; }
    double renderWidth() const override { return _renderWidth; }
    void setRenderWidth(double value) override;
    double renderHeight() const override { return _renderHeight; }
    void setRenderHeight(double value) override;
    const std::any& params() const override { return _params; }
    void setParams(std::any value) override { _params = std::move(value); }
    // Nothing here; the game's render takes display contents and parameters.
    void showRender(const std::any& data) override;
    // Ends the dialog with flag 0, whatever the id.
    void close(const std::string& id = "") override;
    void dispose() override;

protected:
    // The handler of the row's buttons: the flag of the pressed one ends the dialog.
    virtual void onTriggeredHandler(size_t index);
    virtual void onCloseHandler();
    void dispatchCloseEvent(uint32_t flag);
    // Gives each button an equal slot of the width, centred in it, its bottom
    // `bottomGap` above the render's bottom.
    void layoutButtonRow(double bottomGap);
    // Height of a part that may be missing.
    static double heightOf(const rt::DisplayObjectPtr& part) { return part ? part->height() : 0; }

    double _renderWidth = 450;
    double _renderHeight = 300;
    std::shared_ptr<STextField> _title;
    std::shared_ptr<STextField> _content;
    std::vector<std::shared_ptr<JButton>> _btns;
    std::vector<AlertBtnData> _btnDatas;
    std::any _params;
    std::shared_ptr<JButton> _closeBtn;
    rt::DisplayObjectPtr _bg;

private:
    std::vector<rt::ScopedListener> _btnListeners;
    rt::ScopedListener _closeListener;
};

}  // namespace engine
