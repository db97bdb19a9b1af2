/*
 * Builds the start-up screen in two stages. The constructor only queues images; the load callback
 * builds the display parts once the load ratio reaches 1. Progress reported in between is kept as
 * a number and applied when the gauge is created. Disposal cancels a pending build, then releases
 * the parts and takes textures out of the store.
 */
#include "engine/scene/LoginScene.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/Centering.h"
#include "runtime/assets/AssetStore.h"

namespace engine {
namespace {

rt::AssetStore& imageStore() {
    if (!Pools::assetsManager) throw std::logic_error("LoginScene: the registry has no image store");
    return *Pools::assetsManager;
}

}  // namespace

LoginScene::LoginScene(const std::string& background, const std::string& logo, const std::string& gauge,
                       const std::string& gaugeBackground) {
    rt::AssetStore& store = imageStore();
    store.enqueueWithName(background, LOGIN_BACK);
    store.enqueueWithName(logo, LOGO);
    store.enqueueWithName(gauge, LOGIN_GAUGE);
    store.enqueueWithName(gaugeBackground, LOGIN_GAUGE_BG);
    // The callback holds a raw `this`, so it also carries this weak token. Once the scene is
    // destroyed or disposed the token has expired, and the callback returns without touching the
    // scene.
    std::weak_ptr<bool> alive = _alive;
    store.loadQueue([this, alive](double ratio) {
        if (ratio >= 1 && !alive.expired()) initialize();
    });
}

LoginScene::~LoginScene() = default;

void LoginScene::initialize() {
    BaseSprite::initialize();
    rt::AssetStore& store = imageStore();
    double stageWidth = StageConstants::stageWidth, stageHeight = StageConstants::stageHeight;

    _bg = std::make_shared<rt::Image>(store.getTexture(LOGIN_BACK));
    addChild(_bg);
    coverArea(*_bg, stageWidth, stageHeight);

    _logo = std::make_shared<rt::Image>(store.getTexture(LOGO));
    addChild(_logo);
    _logo->setX(halfShift(stageWidth - _logo->width()));
    _logo->setY(LOGO_Y);

    _gauge = std::make_shared<LabelGauge>(store.getTexture(LOGIN_GAUGE_BG), store.getTexture(LOGIN_GAUGE));
    // Progress that arrived while `_gauge` was still null was only stored, so the new bar has to
    // pick it up here.
    _gauge->gauge()->gauge()->setRatio(_ratio);
    addChild(_gauge);
    _gauge->setX(halfShift(stageWidth - _gauge->width()));
    // On a stage 800 high, a gauge 40 high gets y = 800 - 40 - 80 = 680.
    _gauge->setY(stageHeight - _gauge->height() - GAUGE_BOTTOM_MARGIN);

    // Fired last, so that listeners find every part created and placed.
    dispatchEventWith("complete");
}

void LoginScene::setRatio(double value, const std::optional<std::string>& text) {
    _ratio = value;
    if (!_gauge) return;
    _gauge->setRatio(value, text);
    _gauge->setVisible(true);
}

void LoginScene::setGaugeVisble(bool visible) {
    if (_gauge) _gauge->setVisible(visible);
}

void LoginScene::dispose() {
    _alive.reset();  // a load still under way no longer builds the scene
    BaseSprite::dispose();
    // The parts are null when disposal comes before the images have loaded, or when it runs a
    // second time.
    for (rt::DisplayObjectPtr part :
         {rt::DisplayObjectPtr(_bg), rt::DisplayObjectPtr(_logo), rt::DisplayObjectPtr(_gauge)})
        if (part) part->dispose();
    _bg.reset();
    _logo.reset();
    _gauge.reset();
    if (Pools::assetsManager) {
        Pools::assetsManager->removeTexture(LOGIN_BACK);
        Pools::assetsManager->removeTexture(LOGIN_GAUGE);
    }
}

}  // namespace engine
