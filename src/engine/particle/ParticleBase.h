#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/particle/ParticleEmitter.h"
#include "runtime/display/Sprite.h"

namespace engine {

// One effect holder: a sprite, not touchable, that carries at most one
// emitter at its (0, 0), so the holder's position is the emitter's.
class ParticleBase : public rt::Sprite {
public:
    ParticleBase();

    // Replaces the emitter by one of the named effect, advanced by the global
    // frame juggler. An effect whose configuration cannot be read is logged
    // and leaves the holder empty. The texture is the one of the image store
    // named by the configuration's texture (without folder or extension).
    void loadConfig(const std::string& name);
    // Emits for `duration` seconds; by default without end. Nothing while empty.
    void start(double duration = std::numeric_limits<double>::max());
    // Stops the emitter, takes it out of its juggler and off the holder, and releases it.
    void removeAll();
    void dispose() override;

    // The emitter, or null while empty.
    const std::shared_ptr<ParticleEmitter>& ps() const { return _ps; }

private:
    std::shared_ptr<ParticleEmitter> _ps;
};

}  // namespace engine
