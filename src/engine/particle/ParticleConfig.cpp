/*
 * Turns a parsed configuration document into a `ParticleConfig`. `fromXml` starts from the
 * struct's defaults and passes its fields to the readers by reference, so a field serves as both
 * the fallback and the result. The readers find their element by name and pass numbers through
 * `bounded`, and the particle count and lifespan get tighter limits at the end.
 */
#include "engine/particle/ParticleConfig.h"

#include <pugixml.hpp>

#include <strings.h>
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Settings are read case-blind: files differ in the case of a few names.
pugi::xml_node setting(const pugi::xml_node& root, const char* name) {
    // Only direct children of the root are searched, and the first match wins when a name occurs
    // twice.
    for (pugi::xml_node child : root.children())
        if (strcasecmp(child.name(), name) == 0) return child;
    return {};
}

// A finite number within `limit` of 0, else the fallback.
double bounded(double value, double fallback, double limit = 1e6) {
    // With the default limit 5e7 becomes 1e6, while NaN or infinity gives the fallback. The finite
    // test comes first because `std::clamp` would pass NaN through.
    return std::isfinite(value) ? std::clamp(value, -limit, limit) : fallback;
}

void readValue(const pugi::xml_node& root, const char* name, double& out) {
    // A missing element leaves `out` untouched, and a missing attribute yields its current value.
    if (pugi::xml_node n = setting(root, name)) out = bounded(n.attribute("value").as_double(out), out);
}

void readVec(const pugi::xml_node& root, const char* name, ParticleConfig::Vec& out) {
    if (pugi::xml_node n = setting(root, name)) {
        out.x = bounded(n.attribute("x").as_double(out.x), out.x);
        out.y = bounded(n.attribute("y").as_double(out.y), out.y);
    }
}

// Channels are limited to -1..1, so a file that writes 255 gets 1. Negative values survive here;
// `channel` in the emitter cuts them off when drawing.
void readColor(const pugi::xml_node& root, const char* name, ParticleConfig::Color& out) {
    if (pugi::xml_node n = setting(root, name)) {
        out.r = bounded(n.attribute("red").as_double(out.r), out.r, 1);
        out.g = bounded(n.attribute("green").as_double(out.g), out.g, 1);
        out.b = bounded(n.attribute("blue").as_double(out.b), out.b, 1);
        out.a = bounded(n.attribute("alpha").as_double(out.a), out.a, 1);
    }
}

}  // namespace

ParticleConfig ParticleConfig::fromXml(const pugi::xml_document& document) {
    ParticleConfig c;
    pugi::xml_node root = document.document_element();
    // A missing element needs no check: pugixml's empty node gives an empty attribute, which reads
    // as "".
    c.textureName = setting(root, "texture").attribute("name").as_string();
    double type = 0;
    readValue(root, "emitterType", type);
    // Only exactly 1 selects Radial; other values fall back to Gravity.
    c.emitterType = type == 1 ? EmitterType::Radial : EmitterType::Gravity;
    readVec(root, "sourcePositionVariance", c.sourcePositionVariance);
    readValue(root, "speed", c.speed);
    readValue(root, "speedVariance", c.speedVariance);
    readValue(root, "particleLifeSpan", c.lifespan);
    readValue(root, "particleLifespanVariance", c.lifespanVariance);
    readValue(root, "angle", c.angle);
    readValue(root, "angleVariance", c.angleVariance);
    readVec(root, "gravity", c.gravity);
    readValue(root, "radialAcceleration", c.radialAcceleration);
    readValue(root, "radialAccelVariance", c.radialAccelerationVariance);
    readValue(root, "tangentialAcceleration", c.tangentialAcceleration);
    readValue(root, "tangentialAccelVariance", c.tangentialAccelerationVariance);
    readColor(root, "startColor", c.startColor);
    readColor(root, "startColorVariance", c.startColorVariance);
    readColor(root, "finishColor", c.endColor);
    readColor(root, "finishColorVariance", c.endColorVariance);
    double max = c.maxParticles;
    readValue(root, "maxParticles", max);
    // The fraction is dropped after clamping: 99.7 gives 99, 1e6 gives 4000 and -5 gives 0, with
    // which `ParticleEmitter::start` does nothing.
    c.maxParticles = static_cast<int>(std::clamp(max, 0.0, double(MAX_PARTICLES)));
    readValue(root, "startParticleSize", c.startSize);
    readValue(root, "startParticleSizeVariance", c.startSizeVariance);
    readValue(root, "finishParticleSize", c.endSize);
    readValue(root, "finishParticleSizeVariance", c.endSizeVariance);
    readValue(root, "duration", c.duration);
    readValue(root, "maxRadius", c.maxRadius);
    readValue(root, "maxRadiusVariance", c.maxRadiusVariance);
    readValue(root, "minRadius", c.minRadius);
    readValue(root, "minRadiusVariance", c.minRadiusVariance);
    readValue(root, "rotatePerSecond", c.rotatePerSecond);
    readValue(root, "rotatePerSecondVariance", c.rotatePerSecondVariance);
    readValue(root, "rotationStart", c.rotationStart);
    readValue(root, "rotationStartVariance", c.rotationStartVariance);
    readValue(root, "rotationEnd", c.rotationEnd);
    readValue(root, "rotationEndVariance", c.rotationEndVariance);
    // A life of (almost) nothing would ask for endless particles a frame.
    c.lifespan = std::max(c.lifespan, 0.01);
    // Both limits feed the emitter's birth interval, lifespan / maxParticles, which is therefore
    // at least 0.01 / 4000 = 0.0000025 seconds.
    return c;
}

}  // namespace engine
