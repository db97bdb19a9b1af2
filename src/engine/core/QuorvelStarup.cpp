/*
 * Brings the stage up in a fixed order: language path, screen measurement, scale and logical size,
 * app root, then the game's root object. The results go into GameConfig and StageConstants, where
 * views read them. In debug runs a small text overlay is added, which refreshes itself from the
 * FPS meter and the renderer on each frame.
 */
#include "engine/core/QuorvelStarup.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/configs/RatioType.h"
#include "engine/configs/StageConstants.h"
#include "engine/core/FPS.h"
#include "engine/core/GameConfig.h"
#include "engine/font/FontLibrary.h"
#include "runtime/app/App.h"
#include "runtime/app/Device.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "runtime/text/TextField.h"

namespace engine {
namespace {

// The frame statistics of debug builds: frames per second and draw calls.
class FrameStats : public rt::TextField {
public:
    explicit FrameStats(rt::App& app) : rt::TextField(70, 30, "", "Verdana", 10, 0xffffff), _app(app) {
        setHAlign(rt::HAlign::Left);
        setVAlign(rt::VAlign::Top);
        setTouchable(false);
        _frame =
            app.stage().addEventListener(rt::EnterFrameEvent::ENTER_FRAME, [this](rt::Event&) { refresh(); });
    }

private:
    void refresh() {
        std::string text = "FPS: " + std::to_string(std::lround(FPS::getInstance().currentFps())) +
                           "\nDRW: " + std::to_string(_app.renderer().drawCallCount());
        // The text is set only when it differs, so frames with unchanged figures cost no new text
        // layout.
        if (text != this->text()) setText(text);
    }

    rt::App& _app;
    rt::ScopedListener _frame;
};

}  // namespace

QuorvelStarup::QuorvelStarup(rt::App& app) : _app(app) {}

QuorvelStarup::~QuorvelStarup() {
    // The stage holds the overlay separately from the app root, so it has to be taken off here.
    // _stats is null unless debug was on.
    if (_stats) _app.stage().removeOverlay(_stats.get());
}

QuorvelStarup::Aspect QuorvelStarup::chooseAspect(double viewPortWidth, double viewPortHeight) {
    double longSide = std::max(viewPortWidth, viewPortHeight);
    double shortSide = std::min(viewPortWidth, viewPortHeight);
    // Refused before the division below, which needs a positive short side.
    if (!(shortSide > 0) || !std::isfinite(longSide))
        throw std::invalid_argument("QuorvelStarup: the view port must have a positive size");
    double r = longSide / shortSide;
    Aspect aspect;
    if (r < 1.5) {
        aspect.ratio = RatioType::RATIO_4_3;
    } else if (r == 1.5) {
        aspect.ratio = RatioType::RATIO_3_2;
    } else if (r <= 1.6) {
        aspect.ratio = RatioType::RATIO_16_10;
    } else if (r < 1.7) {
        aspect.ratio = RatioType::RATIO_15_9;
    } else {
        aspect.ratio = RatioType::RATIO_16_9;
    }
    // The cut-off matches the "43" class above. 2048 x 1536 gives r = 1.33, scale 1536 / 768 = 2
    // and a stage of 1024 x 768; 1280 x 800 gives r = 1.6, class "1610", scale 800 / 640 = 1.25
    // and a stage of 1024 x 640.
    aspect.scale = shortSide / (r < 1.5 ? SHORT_SIDE_4_3 : SHORT_SIDE);
    aspect.stageWidth = viewPortWidth * (1 / aspect.scale);
    aspect.stageHeight = viewPortHeight * (1 / aspect.scale);
    return aspect;
}

void QuorvelStarup::startStage(const MainClass& mainClass, bool debug, bool isPc, const std::string&) {
    if (_started) throw std::logic_error("QuorvelStarup: the stage is started once");
    if (!mainClass) throw std::invalid_argument("QuorvelStarup: no main class");
    // Set after the argument check, so a call without a main class can be repeated. A failure
    // further down leaves it set, and a second call is then refused.
    _started = true;

    GameConfig::LANGUAGE = "zh-CN";
    GameConfig::LANGUGAE_PATH = "locale/" + GameConfig::LANGUAGE + "/";
    StageConstants::nativeStage = _app.stagePtr();
    // The UI font must be known before the first text is drawn.
    FontLibrary fontLibrary;

    double width = isPc ? _app.renderer().pixelWidth() : rt::Device::getInstance().screenWidth();
    double height = isPc ? _app.renderer().pixelHeight() : rt::Device::getInstance().screenHeight();
    Aspect aspect = chooseAspect(width, height);
    GameConfig::WIDTH_HEIGHT_RATIO = aspect.ratio;
    StageConstants::scale = aspect.scale;
    StageConstants::stageWidth = aspect.stageWidth;
    StageConstants::stageHeight = aspect.stageHeight;
    _app.setStageSize(aspect.stageWidth, aspect.stageHeight);

    auto root = std::make_shared<rt::Sprite>();
    _app.stage().addChild(root);
    StageConstants::appRoot = root;
    StageConstants::juggler = _app.jugglerPtr();
    if (debug) {
        auto stats = std::make_shared<FrameStats>(_app);
        stats->setScaleX(1.5);
        stats->setScaleY(1.5);
        stats->setX(aspect.stageWidth - stats->width());
        _app.stage().addOverlay(stats);
        _stats = stats;
    }
    // Comes last because the root object may read the stage size, scale, app root and juggler
    // while it is being made.
    root->addChild(mainClass());
}

}  // namespace engine
