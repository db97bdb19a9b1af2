/*
 * Keeps the emitter tied to three places at once: the sprite's children, the global frame juggler
 * and `_ps`. `loadConfig` makes these ties after clearing the old emitter, and `removeAll` undoes
 * them. `start` acts on the emitter of the last successful load, so it comes after `loadConfig`.
 */
#include "engine/particle/ParticleBase.h"

#include <pugixml.hpp>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/particle/PexPool.h"
#include "engine/utils/StringUtils.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Log.h"
#include "runtime/assets/AssetStore.h"

namespace engine {

ParticleBase::ParticleBase() {
    setTouchable(false);
}

void ParticleBase::loadConfig(const std::string& name) {
    removeAll();
    std::shared_ptr<const pugi::xml_document> document;
    try {
        document = PexPool::getConfig(name);
    } catch (const std::exception& e) {
        rt::traceErrorf("particle effect \"{}\" not shown: {}", name, e.what());
        return;
    }
    ParticleConfig config = ParticleConfig::fromXml(*document);
    // Without an image store the emitter gets a null texture: it still advances but draws nothing.
    std::string textureName = StringUtils::getBasenameFromUrl(config.textureName).value_or("");
    rt::TexturePtr texture = Pools::assetsManager ? Pools::assetsManager->getTexture(textureName) : nullptr;
    _ps = std::make_shared<ParticleEmitter>(config, texture);
    addChild(_ps);
    if (std::shared_ptr<rt::Juggler> juggler = StageConstants::frameJuggler()) juggler->add(_ps);
}

void ParticleBase::start(double duration) {
    if (_ps) _ps->start(duration);
}

void ParticleBase::removeAll() {
    if (!_ps) return;
    // `_ps` is null from here on, while the local reference keeps the emitter alive through the
    // steps below.
    std::shared_ptr<ParticleEmitter> emitter = std::move(_ps);
    emitter->stop();
    if (std::shared_ptr<rt::Juggler> juggler = StageConstants::frameJuggler()) juggler->remove(emitter);
    removeChild(emitter.get());
    emitter->dispose();
}

void ParticleBase::dispose() {
    removeAll();
    rt::Sprite::dispose();
}

}  // namespace engine
