/*
 * Reuses the holder given back last, and takes holders back as they are: an emitter still inside
 * stays there until `removeAll` or the next `loadConfig`. A null is ignored.
 */
#include "engine/particle/ParticleBasePool.h"

namespace engine {

void ParticleBasePool::initialize(int size) {
    _idle.clear();
    for (int i = 0; i < size; ++i) _idle.push_back(std::make_shared<ParticleBase>());
}

std::shared_ptr<ParticleBase> ParticleBasePool::getParticle() {
    if (_idle.empty()) return std::make_shared<ParticleBase>();
    std::shared_ptr<ParticleBase> holder = std::move(_idle.back());
    _idle.pop_back();
    return holder;
}

void ParticleBasePool::putParticle(std::shared_ptr<ParticleBase> particleBase) {
    if (particleBase) _idle.push_back(std::move(particleBase));
}

}  // namespace engine
