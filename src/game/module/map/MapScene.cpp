/*
 * Defers a scene's loading to a ticker callback, then marks it loaded, lets the subclass lay out
 * and starts it, in that order.
 */
#include "game/module/map/MapScene.h"

#include "engine/core/Pools.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Juggler.h"

namespace game {

MapScene::MapScene(std::string startedEvent) : _startedEvent(std::move(startedEvent)) {
    if (!engine::Pools::juggler) return;
    _load = engine::Pools::juggler->delayCall([this] { loadedHandler(); }, 0);
}

MapScene::~MapScene() {
    // The callback captures a bare this, so a pending call must not outlive the scene.
    if (_load) _load->cancel();
}

void MapScene::loadedHandler() {
    _load.reset();
    _loaded = true;
    laidOut();
    startMap();
}

void MapScene::startMap() {
    _running = true;
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(_startedEvent);
}

void MapScene::stopMap() {
    _running = false;
}

void MapScene::dispose() {
    if (_load) _load->cancel();
    _load.reset();
    _running = false;
    engine::BaseSprite::dispose();
}

}  // namespace game
