#pragma once

#include <memory>
#include <vector>

#include "engine/particle/ParticleBase.h"

namespace engine {

// The free list of effect holders. It never shrinks: a holder asked for
// while none is idle is made new and joins the pool when given back.
class ParticleBasePool {
public:
    // A new pool of `size` idle holders.
    static void initialize(int size);
    static std::shared_ptr<ParticleBase> getParticle();
    // Giving back a holder twice is the caller's error.
    static void putParticle(std::shared_ptr<ParticleBase> particleBase);
    static size_t numIdle() { return _idle.size(); }
    static void resetForTests() { _idle.clear(); }

private:
    static inline std::vector<std::shared_ptr<ParticleBase>> _idle;
};

}  // namespace engine
