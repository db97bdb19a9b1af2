#pragma once

#include <limits>
#include <vector>

#include "engine/particle/ParticleConfig.h"
#include "runtime/anim/IAnimatable.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/render/Texture.h"

namespace engine {

// The particle system the kit's effects run on: an emitter described by a
// particle-designer configuration, drawing one texture per particle. It
// emits only while started and moves only when a juggler advances it; the
// emitter point is (emitterX, emitterY) in its own coordinates.
class ParticleEmitter : public rt::DisplayObject, public rt::IAnimatable {
public:
    using Color = ParticleConfig::Color;

    ParticleEmitter(const ParticleConfig& config, rt::TexturePtr texture);

    // Emits for `duration` seconds; by default without end.
    void start(double duration = std::numeric_limits<double>::max());
    // Stops emitting; the living particles fade out unless cleared.
    void stop(bool clearParticles = false);
    bool isEmitting() const { return _emittingTime > 0; }
    int numParticles() const { return static_cast<int>(_particles.size()); }

    double emitterX() const { return _emitterX; }
    void setEmitterX(double value) { _emitterX = value; }
    double emitterY() const { return _emitterY; }
    void setEmitterY(double value) { _emitterY = value; }
    // The horizontal spread of the emitter point.
    double emitterXVariance() const { return _config.sourcePositionVariance.x; }
    void setEmitterXVariance(double value) { _config.sourcePositionVariance.x = value; }
    // Colours of new particles, components 0..1.
    const Color& startColor() const { return _config.startColor; }
    void setStartColor(const Color& color) { _config.startColor = color; }
    const Color& endColor() const { return _config.endColor; }
    void setEndColor(const Color& color) { _config.endColor = color; }

    const rt::TexturePtr& texture() const { return _texture; }
    const ParticleConfig& config() const { return _config; }

    void advanceTime(double seconds) override;
    void render(rt::RenderSupport& support, const rt::RenderState& state) override;
    // The emitter point: particles come and go every frame.
    rt::Rectangle getBounds(const rt::DisplayObject* targetSpace) const override;
    // Drops the particles and the texture and leaves every juggler.
    void dispose() override;

private:
    struct Particle {
        double x = 0, y = 0, startX = 0, startY = 0;
        double velocityX = 0, velocityY = 0;
        double radialAcceleration = 0, tangentialAcceleration = 0;
        double emitRadius = 0, emitRadiusDelta = 0, emitRotation = 0, emitRotationDelta = 0;
        Color color, colorDelta;
        double scale = 1, scaleDelta = 0;
        double rotation = 0, rotationDelta = 0;
        double currentTime = 0, totalTime = 1;
    };

    void spawn(Particle& p);
    void advanceParticle(Particle& p, double seconds);

    ParticleConfig _config;
    rt::TexturePtr _texture;
    std::vector<Particle> _particles;
    double _emitterX = 0, _emitterY = 0;
    double _emittingTime = 0;
    double _frameTime = 0;
};

}  // namespace engine
