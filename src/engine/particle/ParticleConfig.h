#pragma once

#include <string>

namespace pugi {
class xml_document;
}

namespace engine {

// An emitter described by a particle-designer configuration (".pex"): one
// element per setting, with a `value` attribute, or x/y, or red, green,
// blue and alpha. Missing or unreadable settings keep their defaults;
// values are bounded so that no file can ask for unbounded work.
struct ParticleConfig {
    struct Vec {
        double x = 0, y = 0;
    };
    struct Color {
        double r = 1, g = 1, b = 1, a = 1;
    };
    enum class EmitterType { Gravity = 0, Radial = 1 };

    // The largest particle count a configuration may ask for.
    static constexpr int MAX_PARTICLES = 4000;

    std::string textureName;  // the `name` attribute of the texture element
    EmitterType emitterType = EmitterType::Gravity;
    Vec sourcePositionVariance;
    double speed = 0, speedVariance = 0;
    double lifespan = 1, lifespanVariance = 0;  // seconds
    double angle = 0, angleVariance = 0;        // degrees
    Vec gravity;
    double radialAcceleration = 0, radialAccelerationVariance = 0;
    double tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    Color startColor, startColorVariance{0, 0, 0, 0};
    Color endColor, endColorVariance{0, 0, 0, 0};
    int maxParticles = 100;
    double startSize = 16, startSizeVariance = 0;
    double endSize = 16, endSizeVariance = 0;
    double duration = -1;  // seconds of emission of the file; below 0: without end
    double maxRadius = 0, maxRadiusVariance = 0, minRadius = 0, minRadiusVariance = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;  // degrees
    double rotationStart = 0, rotationStartVariance = 0;      // degrees
    double rotationEnd = 0, rotationEndVariance = 0;          // degrees

    static ParticleConfig fromXml(const pugi::xml_document& document);
};

}  // namespace engine
