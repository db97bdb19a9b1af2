/*
 * Hosts the panels and flashes a full-screen warning image while marches are under way toward the
 * player. A warning event makes the layer look at MarchTowerData and pick the attack or the
 * reinforcement image; pulses then alternate with pauses, each scheduling the other, until the
 * flash is stopped. The tween and the pause both hold a pointer to this layer, so every way out
 * has to take them off the juggler.
 */
#include "game/MainWindowsLayer.h"

#include "engine/configs/StageConstants.h"
#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/manager/PanelManager.h"
#include "game/data/CountryData.h"
#include "game/data/datas/march/MarchTowerData.h"
#include "game/data/type/EventType.h"
#include "game/data/type/MapMarchType.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Juggler.h"
#include "runtime/anim/Tween.h"
#include "runtime/app/Log.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Stage.h"

namespace game {

namespace {

// The event data may hold the word as a std::string or as a C string, and std::any matches exact
// types only. Anything else, an empty value included, counts as an ordinary warning.
bool isStop(const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value)) return *text == MainWindowsLayer::STOP;
    if (const auto* text = std::any_cast<const char*>(&value))
        return std::string(*text) == MainWindowsLayer::STOP;
    return false;
}

// Scouting, collecting, occupying and rallying marches make the attack flash.
bool anyAttack(const MarchTowerData& tower) {
    for (const std::string& id : tower.ids()) {
        auto march = tower.getVobyI64March(id);
        // An id without a march record is skipped. With ids a (no record) and b (a scout) the
        // answer is true at b; with a alone it is false, and the reinforcement image shows.
        if (!march) continue;
        switch (march->sMarchType) {
            case MapMarchType::MARCH_TYPE_SCOUT:
            case MapMarchType::MARCH_TYPE_COLLECT:
            case MapMarchType::MARCH_TYPE_OCCUPY:
            case MapMarchType::MARCH_TYPE_RALLY:
                return true;
            default:
                break;
        }
    }
    return false;
}

}  // namespace

void MainWindowsLayer::initialize() {
    engine::PanelManager::instance().initParent(
        std::static_pointer_cast<rt::DisplayObjectContainer>(getView()));
    // Dropping the earlier listeners keeps a second call from handling each event twice.
    _listeners.clear();
    // The logout key is a debugging aid: only builds with the debug switch listen for it.
    if (engine::GameConfig::DEBUG && engine::StageConstants::nativeStage) {
        _listeners.emplace_back(engine::StageConstants::nativeStage->addEventListener(
            rt::KeyboardEvent::KEY_DOWN, [this](rt::Event& e) {
                auto* key = dynamic_cast<rt::KeyboardEvent*>(&e);
                if (!key) return;
                if (key->keyCode() == KEY_LOGOUT && _logoutKey) _logoutKey();
                // KEY_A and KEY_X are caught and do nothing.
            }));
    }
    if (auto bus = engine::Pools::eventDispatcher)
        _listeners.emplace_back(
            bus->addEventListener(EventType::CITY_WARNNING, [this](rt::Event& e) { onWarning(e.data()); }));
}

MainWindowsLayer::~MainWindowsLayer() {
    // The tween and the pause call back into this layer.
    cancelPause();
    if (_tween)
        if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(_tween);
}

void MainWindowsLayer::onWarning(const std::any& value) {
    if (isStop(value)) {
        stopFlash();
        // The stop also swallows the one warning that follows it. After stop, warning, warning,
        // only the second warning starts a flash; two stops in a row still swallow just one.
        _ignoreNext = true;
        return;
    }
    if (_ignoreNext) {
        _ignoreNext = false;
        return;
    }
    const MarchTowerData& tower = MarchTowerData::getInstance();
    if (tower.ids().empty())
        stopFlash();
    else
        startFlash(anyAttack(tower));
}

void MainWindowsLayer::startFlash(bool attack) {
    _stop = false;
    const std::string name = attack ? ATTACK_IMAGE : REINFORCE_IMAGE;
    // The image is rebuilt when the kind changes or when the last attempt found none, so a missing
    // image is tried again at each warning.
    if (name != _warnName || !_warnImage) {
        if (_warnImage) {
            if (_tween)
                if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(_tween);
            _warnImage->removeFromParent();
            _warnImage->dispose();
            _warnImage.reset();
            // The old tween targets the disposed image; without this reset, pulse would reuse it
            // instead of making a new one.
            _tween.reset();
        }
        if (engine::Pools::swfAssetsManager)
            _warnImage = engine::Pools::swfAssetsManager->createS9Image(name);
        _warnName = name;
        if (!_warnImage) {
            rt::traceError("MainWindowsLayer: the UI pack has no " + name);
            return;
        }
    }
    _warnImage->setSize(engine::StageConstants::stageWidth, engine::StageConstants::stageHeight);
    _warnImage->setTouchable(false);
    // A warning during a pulse restarts it; one during the pause starts the
    // next pulse now instead of 3 s later.
    cancelPause();
    pulse();
}

void MainWindowsLayer::pulse() {
    // When the pause has just run out, its handle is spent.
    _pause.reset();
    if (!_warnImage) return;
    if (_stop) {
        _warnImage->removeFromParent();
        return;
    }
    auto juggler = engine::StageConstants::frameJuggler();
    if (!juggler) return;
    // Read once per pulse, so a change between city and country map shows from the next pulse on.
    _warnImage->setVisible(!CountryData::getInstance().countrying);
    addChild(_warnImage);
    _warnImage->setAlpha(0);
    if (_tween) {
        juggler->remove(_tween);
        _tween->reset(_warnImage, FADE_TIME);
    } else {
        _tween = std::make_shared<rt::Tween>(_warnImage, FADE_TIME);
    }
    // Each fade runs opposite to the one before, from clear to opaque and back, and pulseEnded is
    // called after the last.
    _tween->fadeTo(1).setRepeatCount(FADES).setReverse(true).setOnComplete([this] { pulseEnded(); });
    juggler->add(_tween);
    _pulsing = true;
}

void MainWindowsLayer::pulseEnded() {
    _pulsing = false;
    if (auto juggler = engine::StageConstants::frameJuggler())
        _pause = juggler->delayCall([this] { pulse(); }, PAUSE_TIME);
}

void MainWindowsLayer::stopFlash() {
    _stop = true;
    cancelPause();
    if (!_warnImage) return;
    if (_tween)
        if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(_tween);
    // The image and tween are kept for the next flash. A tween taken off the juggler never
    // completes, so the flag below is cleared by hand.
    _warnImage->removeFromParent();
    _pulsing = false;
}

void MainWindowsLayer::cancelPause() {
    if (_pause) _pause->cancel();
    _pause.reset();
}

void MainWindowsLayer::dispose() {
    // The listeners go first, so no warning can start a new flash while the image is being
    // released.
    _listeners.clear();
    stopFlash();
    if (_warnImage) _warnImage->dispose();
    _warnImage.reset();
    _tween.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
