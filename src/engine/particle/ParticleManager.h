#pragma once

#include <memory>
#include <string>

#include "engine/particle/ParticleBase.h"

namespace engine {

// Effects by name ("explode", "Line", "Rain", "Snow", "Add"): the particle
// pictures and a pool of effect holders.
class ParticleManager {
public:
    static constexpr const char* ATLAS_NAME = "particleTexture";
    static constexpr int POOL_SIZE = 200;

    static ParticleManager& getInstance();

    // Adds the built-in particle atlas to the registry's image store as
    // "particleTexture" and fills the holder pool with 200 holders.
    void initialize();
    // A holder carrying the named effect (not yet emitting); null when
    // `isBase` is false, taking nothing from the pool.
    std::shared_ptr<ParticleBase> getParticle(const std::string& name, bool isBase = true);
    // Releases the holder's emitter and returns it to the pool. The holder
    // stays where it was in the display tree.
    void putParticel(const std::shared_ptr<ParticleBase>& particle, bool isBase = true);

    // The names of the built-in pictures.
    static constexpr const char* PICTURE_DOT = "ParticleDot";
    static constexpr const char* PICTURE_SNOW = "ParticleSnow";
    static constexpr const char* PICTURE_RAIN = "ParticleRain";
    static constexpr const char* PICTURE_STAR = "ParticleStar";

private:
    ParticleManager() = default;
};

}  // namespace engine
