#pragma once

#include <any>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/suspend/ISuspendRender.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class TouchEvent;
}

namespace game {

// Pop-overs: the static manager of the open pop-overs and the class of one.
// A pop-over is a content render on a stage-sized backdrop (black, 50 % by
// default) on the hint layer; at most one pop-over of a given id is open. A
// tap outside the content (a touch that ends after moving no more than
// 10 px from where it began, on each axis) closes it and calls its close
// handler with the render's `params`; so do the render's "close" and, with
// "touchBeginClose", the beginning of a touch.
//
// Parameters read by `showRender` (an engine::RenderParams, which the
// render's own `showRender` sees first): "x" and "y" (whole; 0 centres),
// "alpha" (0.5), "clickClose" (yes), "touchBeginClose" (no),
// "backTouchable" (no: the backdrop lets touches through and the pop-over
// watches every touch on the stage), "layout" (placement words: "left",
// "right", "top", "bottom", "midBottom", "midTop", matched case-sensitively).
// A "midTop" render stands MID_TOP_Y from the top while it fits below that;
// a taller one is raised, and one taller than the stage is scaled down, so
// that it keeps FIT_MARGIN from the stage's edges.
class Suspend : public rt::Sprite {
public:
    using RenderFactory = std::function<std::shared_ptr<ISuspendRender>()>;
    using CloseHandler = std::function<void(const std::any& params)>;

    // The distance a touch may move (on each axis) and still be a tap.
    static constexpr double TAP_DISTANCE = 10;
    static constexpr double MID_BOTTOM_MARGIN = 205;
    static constexpr double MID_TOP_Y = 155;
    static constexpr double FIT_MARGIN = 10;

    // The hint layer and the stage size; called once by the game layer.
    static void initilize(std::shared_ptr<rt::DisplayObjectContainer> layer, double stageWidth,
                          double stageHeight);
    // Opens a pop-over with a new render from the factory; throws
    // std::logic_error before `initilize`.
    static std::shared_ptr<Suspend> showRender(const RenderFactory& render, std::any renderParams = {},
                                               CloseHandler closeHandler = {});
    template <typename T>
    static std::shared_ptr<Suspend> showRender(std::any renderParams = {}, CloseHandler closeHandler = {}) {
        return showRender([] { return std::make_shared<T>(); }, std::move(renderParams),
                          std::move(closeHandler));
    }
    // The oldest open pop-over whose render has the id; none for "".
    static std::shared_ptr<Suspend> getSuspendById(const std::string& id);
    // Disposes the newest open pop-over until none is left; no close handlers run.
    static void closeAll();
    static bool hasOne() { return !items.empty(); }
    static const std::vector<std::shared_ptr<Suspend>>& openSuspends() { return items; }
    static void resetForTests();

    // Use `showRender`; a pop-over is made with its backdrop.
    Suspend();
    ~Suspend() override;

    void setBgAlpha(double value);
    const std::shared_ptr<ISuspendRender>& itemRender() const { return _itemRender; }
    // The render must be a display container; throws std::invalid_argument otherwise.
    void setItemRender(std::shared_ptr<ISuspendRender> render);
    const std::shared_ptr<rt::Quad>& backGround() const { return _backGround; }
    bool clickClose() const { return _clickClose; }
    // A pop-up holds itself open while a dialog of its own is up.
    void setClickClose(bool value) { _clickClose = value; }
    bool touchBeginClose() const { return _touchBeginClose; }
    // Places the render again by its layout words, after it has changed size.
    void refit();

    void dispose() override;

private:
    // The touch being watched by every pop-over: where it began and whether it is still a tap.
    struct TouchHelp {
        bool isDown = false;
        double globalX = 0;
        double globalY = 0;
    };

    void applyLayout(const std::string& words);
    void placeMidTop();
    void onTouch(const rt::TouchEvent& event);
    void closeByUser();
    static TouchHelp& touchHelp();

    static inline std::shared_ptr<rt::DisplayObjectContainer> root;
    static inline double stageWidth = NAN;
    static inline double stageHeight = NAN;
    static inline std::vector<std::shared_ptr<Suspend>> items;

    std::shared_ptr<rt::Quad> _backGround;
    std::shared_ptr<ISuspendRender> _itemRender;
    rt::DisplayObjectPtr _renderView;
    CloseHandler _closeFun;
    bool _clickClose = true;
    bool _touchBeginClose = false;
    bool _onStage = false;
    // The layout words it was opened with, and whether it was given its own x.
    std::string _layout;
    bool _ownX = false;
    rt::ScopedListener _renderListener;
    rt::ScopedListener _touchListener;
};

}  // namespace game
