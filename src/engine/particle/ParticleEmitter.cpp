/*
 * Simulates a particle effect and draws it as one batch of triangles. `start` sets how long to
 * emit; `advanceTime` then moves the living particles, drops the dead and spawns new ones, and
 * `render` draws what is left. Random variation is drawn once, in `spawn`, and stored as start
 * values and changes per second, so `advanceParticle` needs no random numbers. Emission and life
 * are separate: after a plain `stop` the particles in flight live out their time.
 */
#include "engine/particle/ParticleEmitter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "runtime/app/Random.h"

namespace engine {
namespace {

// A number in [-1, 1).
double spread() {
    return rt::Random::next() * 2 - 1;
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// Variance and changes over time can carry a colour outside 0..1, so it is clamped before the
// conversion: 1.3 gives 255, and 0.5 gives 127.5, rounded to 128.
uint8_t channel(double value) {
    return static_cast<uint8_t>(std::lround(std::clamp(std::isfinite(value) ? value : 0.0, 0.0, 1.0) * 255));
}

}  // namespace

ParticleEmitter::ParticleEmitter(const ParticleConfig& config, rt::TexturePtr texture)
    : _config(config), _texture(std::move(texture)) {
    setTouchable(false);
}

void ParticleEmitter::start(double duration) {
    if (_config.maxParticles <= 0) return;
    // NaN would fail both the `> 0` and the `<= 0` test in `advanceTime`, so it counts as no
    // emission.
    _emittingTime = std::isnan(duration) ? 0 : duration;
}

void ParticleEmitter::stop(bool clearParticles) {
    _emittingTime = 0;
    if (clearParticles && !_particles.empty()) {
        _particles.clear();
        setRequiresRedraw();
    }
}

void ParticleEmitter::spawn(Particle& p) {
    const ParticleConfig& c = _config;
    // The floor keeps the divisions by `life` below finite: lifespan 1 with variance 2 and a
    // spread of -0.9 would give -0.8, and becomes 0.01.
    double life = std::max(0.01, c.lifespan + c.lifespanVariance * spread());
    p.currentTime = 0;
    p.totalTime = life;
    p.x = _emitterX + c.sourcePositionVariance.x * spread();
    p.y = _emitterY + c.sourcePositionVariance.y * spread();
    p.startX = _emitterX;
    p.startY = _emitterY;
    double angle = radians(c.angle + c.angleVariance * spread());
    double speed = c.speed + c.speedVariance * spread();
    p.velocityX = speed * std::cos(angle);
    p.velocityY = speed * std::sin(angle);
    p.emitRadius = c.maxRadius + c.maxRadiusVariance * spread();
    // The radius runs from the maximum to the minimum over the life: from 100 to 20 in 2 seconds
    // is -40 a second.
    p.emitRadiusDelta = (c.minRadius + c.minRadiusVariance * spread() - p.emitRadius) / life;
    p.emitRotation = angle;
    p.emitRotationDelta = radians(c.rotatePerSecond + c.rotatePerSecondVariance * spread());
    p.radialAcceleration = c.radialAcceleration + c.radialAccelerationVariance * spread();
    p.tangentialAcceleration = c.tangentialAcceleration + c.tangentialAccelerationVariance * spread();

    // Sizes are widths, turned into a scale of the texture: size 16 on a texture 64 wide gives
    // 0.25. The 1 avoids a division by zero when there is no texture.
    double width = _texture && _texture->width() > 0 ? _texture->width() : 1;
    double startSize = std::max(0.1, c.startSize + c.startSizeVariance * spread());
    double endSize = std::max(0.1, c.endSize + c.endSizeVariance * spread());
    p.scale = startSize / width;
    p.scaleDelta = (endSize - startSize) / width / life;

    auto vary = [](const Color& base, const Color& variance) {
        return Color{base.r + variance.r * spread(), base.g + variance.g * spread(),
                     base.b + variance.b * spread(), base.a + variance.a * spread()};
    };
    Color from = vary(c.startColor, c.startColorVariance);
    Color to = vary(c.endColor, c.endColorVariance);
    p.color = from;
    p.colorDelta = {(to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life,
                    (to.a - from.a) / life};

    double rotationStart = radians(c.rotationStart + c.rotationStartVariance * spread());
    double rotationEnd = radians(c.rotationEnd + c.rotationEndVariance * spread());
    p.rotation = rotationStart;
    p.rotationDelta = (rotationEnd - rotationStart) / life;
}

void ParticleEmitter::advanceParticle(Particle& p, double seconds) {
    double rest = p.totalTime - p.currentTime;
    // The last step is cut to the life that remains, so size and colour do not overshoot their end
    // values: at 0.9 of 1 second, a step of 0.25 counts as 0.1.
    seconds = std::min(seconds, rest);
    p.currentTime += seconds;
    if (_config.emitterType == ParticleConfig::EmitterType::Radial) {
        p.emitRotation += p.emitRotationDelta * seconds;
        p.emitRadius += p.emitRadiusDelta * seconds;
        // The position is computed afresh from angle and radius, so living particles follow a
        // moved emitter. The minus puts angle 0 with radius 50 at 50 left of the emitter.
        p.x = _emitterX - std::cos(p.emitRotation) * p.emitRadius;
        p.y = _emitterY - std::sin(p.emitRotation) * p.emitRadius;
    } else {
        double dx = p.x - p.startX, dy = p.y - p.startY;
        // A new particle may sit exactly on its start point; the minimum avoids dividing by zero,
        // and the direction is then (0, 0), leaving gravity alone to act.
        double distance = std::max(0.01, std::sqrt(dx * dx + dy * dy));
        double radialX = dx / distance, radialY = dy / distance;
        // The radial direction turned by 90 degrees: (1, 0) becomes (0, 1). This must come before
        // `radialX` and `radialY` are scaled by their own acceleration.
        double tangentialX = -radialY * p.tangentialAcceleration;
        double tangentialY = radialX * p.tangentialAcceleration;
        radialX *= p.radialAcceleration;
        radialY *= p.radialAcceleration;
        p.velocityX += seconds * (_config.gravity.x + radialX + tangentialX);
        p.velocityY += seconds * (_config.gravity.y + radialY + tangentialY);
        p.x += p.velocityX * seconds;
        p.y += p.velocityY * seconds;
    }
    p.scale += p.scaleDelta * seconds;
    p.rotation += p.rotationDelta * seconds;
    p.color.r += p.colorDelta.r * seconds;
    p.color.g += p.colorDelta.g * seconds;
    p.color.b += p.colorDelta.b * seconds;
    p.color.a += p.colorDelta.a * seconds;
}

void ParticleEmitter::advanceTime(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0 || isDisposed()) return;
    for (Particle& p : _particles) advanceParticle(p, seconds);
    // The dead go before the births, so their places under `maxParticles` are free in the same
    // step.
    std::erase_if(_particles, [](const Particle& p) { return p.currentTime >= p.totalTime; });

    if (_emittingTime > 0) {
        double between = _config.lifespan / std::max(1, _config.maxParticles);
        // More than one life's worth of births at once would only die unseen.
        _frameTime = std::min(_frameTime + seconds, _config.lifespan + std::fabs(_config.lifespanVariance));
        // `_frameTime` is the emission time not yet turned into births. With 0.02 between births
        // and a balance of 0.045, particles are born with ages 0.045, 0.025 and 0.005, and -0.015
        // carries over to the next step. While the emitter is full the balance is still paid down,
        // so missed births do not pile up.
        while (_frameTime > 0) {
            if (static_cast<int>(_particles.size()) < _config.maxParticles) {
                Particle p;
                spawn(p);
                // Born somewhere inside this frame: it has lived the rest of it.
                advanceParticle(p, _frameTime);
                if (p.currentTime < p.totalTime) _particles.push_back(p);
            }
            _frameTime -= between;
        }
        // The largest double stands for emission without end and is not counted down.
        if (_emittingTime != std::numeric_limits<double>::max())
            _emittingTime = std::max(0.0, _emittingTime - seconds);
    }
    if (_emittingTime <= 0) _frameTime = 0;
    if (!_particles.empty() || _emittingTime > 0) setRequiresRedraw();
}

void ParticleEmitter::render(rt::RenderSupport& support, const rt::RenderState& state) {
    if (_particles.empty() || !_texture || _texture->disposed()) return;
    double halfW = _texture->width() / 2, halfH = _texture->height() / 2;
    std::array<double, 8> uv;
    const double corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // The texture corners are the same for all particles, so they are looked up once.
    for (int i = 0; i < 4; ++i) _texture->rootUv(corners[i][0], corners[i][1], uv[2 * i], uv[2 * i + 1]);

    std::vector<rt::RenderVertex> vertices;
    std::vector<int> indices;
    vertices.reserve(_particles.size() * 4);
    indices.reserve(_particles.size() * 6);
    for (const Particle& p : _particles) {
        double cosR = std::cos(p.rotation) * p.scale, sinR = std::sin(p.rotation) * p.scale;
        // Red takes the top byte and alpha the lowest: (1, 0.5, 0, 1) at full state alpha packs to
        // 0xFF8000FF.
        uint32_t color = (uint32_t(channel(p.color.r)) << 24) | (uint32_t(channel(p.color.g)) << 16) |
                         (uint32_t(channel(p.color.b)) << 8) | channel(p.color.a * state.alpha);
        int base = static_cast<int>(vertices.size());
        for (int i = 0; i < 4; ++i) {
            // Corners 0 and 1 become -1 and 1 times the half size, so the quad turns and scales
            // about its centre.
            double lx = (corners[i][0] * 2 - 1) * halfW, ly = (corners[i][1] * 2 - 1) * halfH;
            rt::Point local{p.x + lx * cosR - ly * sinR, p.y + lx * sinR + ly * cosR};
            rt::Point global = state.matrix.transform(local);
            vertices.push_back({static_cast<float>(global.x), static_cast<float>(global.y),
                                static_cast<float>(uv[2 * i]), static_cast<float>(uv[2 * i + 1]), color});
        }
        // Two triangles share the corners 1 and 2; the second particle, with base 4, gets 4, 5, 6
        // and 5, 7, 6.
        for (int k : {0, 1, 2, 1, 3, 2}) indices.push_back(base + k);
    }
    support.drawTriangles(_texture.get(), vertices, indices);
}

rt::Rectangle ParticleEmitter::getBounds(const rt::DisplayObject* targetSpace) const {
    // The bounds are an empty rectangle at the emitter's position and do not cover the particles.
    return localRectBounds({_emitterX, _emitterY, 0, 0}, targetSpace);
}

void ParticleEmitter::dispose() {
    stop(true);
    _texture.reset();
    requestRemoval();
    rt::DisplayObject::dispose();
}

}  // namespace engine
