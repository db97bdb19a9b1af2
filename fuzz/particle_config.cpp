// Particle configurations (".pex") come with the app's assets and its
// updates: read through the configuration pool from a scratch app folder,
// any text is either refused or becomes an emitter that runs within its
// particle bound.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <pugixml.hpp>

#include "FuzzSupport.h"
#include "engine/particle/ParticleConfig.h"
#include "engine/particle/ParticleEmitter.h"
#include "engine/particle/PexPool.h"
#include "runtime/app/Log.h"
#include "runtime/io/AppFolders.h"
#include "runtime/io/File.h"

namespace {

// The folder is made on the first call and its path kept for the process, so the set-up and every
// run work in the same place.
std::filesystem::path& appFolder() {
    static std::filesystem::path folder = fuzzsupport::scratchFolder("particle");
    return folder;
}

// The first seed is a full configuration with emitterType 0; the second is well-formed XML with
// emitterType 1, most elements absent and extreme numbers such as 1e300 and nan.
fuzzsupport::Seeds seeds() {
    return {fuzzsupport::bytesOf(R"(<particleEmitterConfig>
  <texture name="fire.png"/>
  <sourcePositionVariance x="10" y="2"/>
  <speed value="100"/><speedVariance value="30"/>
  <particleLifeSpan value="0.8"/><particleLifespanVariance value="0.2"/>
  <angle value="270"/><angleVariance value="15"/>
  <gravity x="0" y="-50"/>
  <radialAcceleration value="0"/><tangentialAcceleration value="5"/>
  <startColor red="1" green="0.5" blue="0.1" alpha="1"/>
  <finishColor red="1" green="0" blue="0" alpha="0"/>
  <maxParticles value="200"/>
  <startParticleSize value="32"/><finishParticleSize value="8"/>
  <duration value="-1"/><emitterType value="0"/>
  <maxRadius value="50"/><minRadius value="0"/><rotatePerSecond value="90"/>
</particleEmitterConfig>)"),
            fuzzsupport::bytesOf(R"(<c><emitterType value="1"/><maxParticles value="1e300"/>)"
                                 R"(<maxRadius value="nan"/><rotatePerSecond value="-1e9"/></c>)")};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    rt::setConsoleLogging(false);
    rt::AppFolders::getInstance().setAppFolder(appFolder());
    rt::File::makeFolders(appFolder() / engine::PexPool::FOLDER);
    fuzzsupport::writeSeeds(*argc, *argv, seeds());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Every run reuses the name "effect", so a document the pool kept from the previous input
    // would stand in for the new text.
    engine::PexPool::resetForTests();
    rt::File::writeText(appFolder() / engine::PexPool::FOLDER / "effect.pex",
                        std::string_view(reinterpret_cast<const char*>(data), size));
    // Declared outside the try so that only a refusal by getConfig ends the run quietly; an
    // exception from fromXml or the emitter escapes and counts as a crash.
    std::shared_ptr<const pugi::xml_document> document;
    try {
        document = engine::PexPool::getConfig("effect");
    } catch (const std::exception&) {
        return 0;
    }
    engine::ParticleConfig config = engine::ParticleConfig::fromXml(*document);
    auto emitter = std::make_shared<engine::ParticleEmitter>(config, nullptr);
    emitter->start();
    // Eight steps of 0.25 add up to 2.0, so particles of the first seed, living 0.8 give or take
    // 0.2, can expire during the run.
    for (int frame = 0; frame < 8; ++frame) {
        emitter->advanceTime(0.25);
        // Checked after each step, so a passing excess is caught too; the bound is the value
        // fromXml produced, not the number in the text.
        if (emitter->numParticles() > config.maxParticles) __builtin_trap();
    }
    emitter->dispose();
    return 0;
}
