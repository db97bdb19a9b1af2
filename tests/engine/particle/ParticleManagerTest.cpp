/*
 * Runs the particle manager against a temporary app folder with small generated configurations,
 * and checks how effect holders are lent out, loaded, played and given back. The fixture points
 * shared state (app folder, asset store, frame juggler, random seed) at test objects before the
 * manager is initialized, and clears it after each test. A loaded emitter sits both inside its
 * holder and on the shared juggler, so nothing emits until a test starts the holder and then moves
 * time with run(). The later tests cover failed loads and out-of-range settings.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/particle/ParticleBasePool.h"
#include "engine/particle/ParticleManager.h"
#include "engine/particle/PexPool.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Log.h"
#include "runtime/app/Random.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/io/AppFolders.h"
#include "support/DisplayTestSupport.h"
#include "support/RenderTestSupport.h"

using namespace engine;

namespace {

// A particle-designer configuration: particles that stay where they are born.
std::string pex(const std::string& texture, int maxParticles, double size = 8, double life = 1) {
    // std::to_string writes a double with six decimals, so size 8 becomes "8.000000". Start and
    // finish values are equal, so size and colour stay constant through a particle's life.
    return "<particleEmitterConfig><texture name=\"" + texture + "\"/>" + "<maxParticles value=\"" +
           std::to_string(maxParticles) + "\"/>" + "<particleLifeSpan value=\"" + std::to_string(life) +
           "\"/>" + "<startParticleSize value=\"" + std::to_string(size) + "\"/>" +
           "<finishParticleSize value=\"" + std::to_string(size) + "\"/>" +
           "<startColor red=\"1\" green=\"1\" blue=\"1\" alpha=\"1\"/>" +
           "<finishColor red=\"1\" green=\"1\" blue=\"1\" alpha=\"1\"/>" + "</particleEmitterConfig>";
}

class ParticleManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::AppFolders::getInstance().setAppFolder(dir.path());
        // Snow names its picture with a folder and extension, Add with the bare name. The tests
        // look both up by bare name, so the pair covers both spellings.
        dir.write("assets/particle/Snow.pex", pex("images/ParticleSnow.png", 50));
        dir.write("assets/particle/Add.pex", pex("ParticleStar", 10));
        Pools::assetsManager = std::make_shared<rt::AssetStore>();
        StageConstants::juggler = juggler;
        rt::Random::seed(7);
        // Leaves 200 idle holders in the pool, a number the tests below count from. The pool is
        // static, so without the reset in TearDown one test's growth would show up in the next.
        ParticleManager::getInstance().initialize();
    }
    void TearDown() override {
        ParticleBasePool::resetForTests();
        PexPool::resetForTests();
        StageConstants::resetForTests();
        Pools::resetForTests();
        rt::AppFolders::getInstance().resetForTests();
        rt::Random::resetForTests();
    }
    // Frames of 1/8 s, a step that adds up exactly.
    void run(double seconds) {
        // run(0.5) makes 4 steps and run(1.5) makes 12. The cast drops any remainder, so pass
        // multiples of 1/8 s.
        for (int i = 0; i < int(seconds * 8); ++i) juggler->advanceTime(0.125);
    }

    testsupport::TempDir dir;
    std::shared_ptr<rt::Juggler> juggler = std::make_shared<rt::Juggler>();
    // The same singleton serves each test, so initialize() runs on it repeatedly and must work
    // again after the resets.
    ParticleManager& manager = ParticleManager::getInstance();
};

TEST_F(ParticleManagerTest, HoldersComeFromThePoolWithTheirEffect) {
    EXPECT_EQ(ParticleBasePool::numIdle(), 200u);
    auto holder = manager.getParticle("Snow");
    EXPECT_EQ(ParticleBasePool::numIdle(), 199u);
    ASSERT_TRUE(holder->ps());
    EXPECT_FALSE(holder->touchable());
    EXPECT_EQ(holder->ps()->texture(), Pools::assetsManager->getTexture("ParticleSnow"));
    EXPECT_TRUE(juggler->contains(holder->ps()));
    EXPECT_EQ(holder->ps()->parent(), holder.get());

    // The refused request must not cost a holder: the idle count stays at 199.
    EXPECT_EQ(manager.getParticle("Snow", false), nullptr);
    EXPECT_EQ(ParticleBasePool::numIdle(), 199u);
}

TEST_F(ParticleManagerTest, ThePoolGrowsButNeverShrinks) {
    std::vector<std::shared_ptr<ParticleBase>> out;
    // One request more than the 200 pooled holders, so the last one has to be served by a new
    // holder. Once all are given back, the pool keeps that extra one and counts 201.
    for (int i = 0; i < 201; ++i) out.push_back(manager.getParticle("Add"));
    EXPECT_EQ(ParticleBasePool::numIdle(), 0u);
    EXPECT_TRUE(out.back()->ps());
    for (auto& holder : out) manager.putParticel(holder);
    EXPECT_EQ(ParticleBasePool::numIdle(), 201u);
}

TEST_F(ParticleManagerTest, EmittersRunOnTheFrameJugglerWhileStarted) {
    auto holder = manager.getParticle("Snow");
    std::shared_ptr<ParticleEmitter> emitter = holder->ps();
    run(0.5);
    EXPECT_EQ(emitter->numParticles(), 0);  // not started
    // Emission lasts 0.5 s, which the next 4 steps use up. Particles born near the end live 1 s
    // more, so the 1.5 s run after that is long enough for all of them to die.
    holder->start(0.5);
    run(0.5);
    EXPECT_GT(emitter->numParticles(), 0);
    EXPECT_LE(emitter->numParticles(), 50);
    EXPECT_FALSE(emitter->isEmitting());
    run(1.5);
    EXPECT_EQ(emitter->numParticles(), 0);
    holder->start();  // without end
    // Three lifetimes are enough to reach the steady state, where births balance deaths at
    // maxParticles.
    run(3);
    EXPECT_TRUE(emitter->isEmitting());
    EXPECT_EQ(emitter->numParticles(), 50);  // one life's worth
}

TEST_F(ParticleManagerTest, AConfigurationIsReadOncePerName) {
    auto first = manager.getParticle("Snow");
    // With the file gone, the second holder can only get its effect from the configuration kept by
    // the first load.
    std::filesystem::remove(dir.file("assets/particle/Snow.pex"));
    auto second = manager.getParticle("Snow");
    EXPECT_TRUE(second->ps());
}

TEST_F(ParticleManagerTest, LoadingAnotherEffectFreesTheOldEmitterFirst) {
    auto holder = manager.getParticle("Snow");
    // Holding the emitter here keeps it alive after the holder lets go, so its disposed state can
    // still be inspected.
    std::shared_ptr<ParticleEmitter> old = holder->ps();
    holder->loadConfig("Add");
    EXPECT_TRUE(old->isDisposed());
    EXPECT_FALSE(juggler->contains(old));
    // A count of one shows that the old emitter was removed from the holder, not just stopped.
    EXPECT_EQ(holder->numChildren(), 1);
    EXPECT_EQ(holder->ps()->texture(), Pools::assetsManager->getTexture("ParticleStar"));
}

TEST_F(ParticleManagerTest, AGivenBackHolderStaysInItsParentAndDrawsNothing) {
    auto layer = std::make_shared<rt::Sprite>();
    auto holder = manager.getParticle("Snow");
    layer->addChild(holder);
    holder->start();
    run(0.5);
    // Checks that something is drawn first; otherwise the empty result after the return would
    // prove nothing.
    EXPECT_FALSE(testsupport::renderToRecording(*layer).draws().empty());
    manager.putParticel(holder);
    // Giving a holder back releases its effect but does not detach it, so a caller that wants it
    // off the display list must remove it.
    EXPECT_EQ(holder->parent(), layer.get());
    EXPECT_TRUE(testsupport::renderToRecording(*layer).draws().empty());
    EXPECT_FALSE(holder->ps());
}

TEST_F(ParticleManagerTest, ParticlesShowOnScreenInTheirColour) {
    // Written after initialize(), which works because a configuration is read when its name is
    // first asked for. The 10 s life keeps particles from dying during the 1 s run.
    dir.write("assets/particle/Dot.pex", pex("ParticleDot", 20, 12, 10));
    auto stage = std::make_shared<rt::Stage>(64, 64, 0x000000);
    auto holder = manager.getParticle("Dot");
    holder->setX(20);
    holder->setY(30);
    // The configuration is white at both ends, so both colours must be replaced for particles to
    // be red whatever their age.
    holder->ps()->setStartColor({1, 0, 0, 1});
    holder->ps()->setEndColor({1, 0, 0, 1});
    stage->addChild(holder);
    holder->start();
    run(1);
    testsupport::OffscreenRender screen(64, 64);
    screen.render(*stage);
    uint32_t centre = screen.pixel(20, 30);
    // Pixels are packed as red, green, blue, alpha from the top byte down, so the shift by 16
    // below reads green. A white particle would fail there.
    EXPECT_GT((centre >> 24) & 0xff, 128u);  // red
    EXPECT_LT((centre >> 16) & 0xff, 32u);
    EXPECT_TRUE(testsupport::colorNear(screen.pixel(50, 5), 0x000000ff));
}

TEST_F(ParticleManagerTest, UnreadableConfigurationsLeaveTheHolderEmpty) {
    dir.write("assets/particle/Broken.pex", std::string("<particleEmitterConfig><texture"));
    // Covers an absent file, XML that breaks off inside a tag, and a name that climbs out of the
    // particle folder.
    for (const char* name : {"Missing", "Broken", "../../etc/x"}) {
        rt::LogCapture log;
        auto holder = manager.getParticle(name);
        EXPECT_FALSE(holder->ps()) << name;
        EXPECT_TRUE(log.contains("[ERROR] ")) << name;
        // A failed load leaves no cache entry under that name.
        EXPECT_FALSE(PexPool::isCached(name)) << name;
        holder->start();  // harmless while empty
    }
}

// Feeds values outside the usable range: a count of 1e12 is cut to the maximum, a zero life is
// raised, a speed that is not a number becomes 0, and red 7 is capped at 1 while green -1 is kept.
TEST_F(ParticleManagerTest, ConfigurationsAreBounded) {
    pugi::xml_document doc;
    doc.load_string(
        "<c><maxParticles value=\"1e12\"/><particleLifeSpan value=\"0\"/><speed value=\"nan\"/>"
        "<startColor red=\"7\" green=\"-1\" blue=\"0.5\" alpha=\"1\"/><emitterType value=\"1\"/></c>");
    ParticleConfig config = ParticleConfig::fromXml(doc);
    EXPECT_EQ(config.maxParticles, ParticleConfig::MAX_PARTICLES);
    EXPECT_GE(config.lifespan, 0.01);
    EXPECT_EQ(config.speed, 0);
    EXPECT_EQ(config.startColor.r, 1);
    EXPECT_EQ(config.startColor.g, -1);  // variances may subtract; colours are clamped when drawn
    EXPECT_EQ(config.emitterType, ParticleConfig::EmitterType::Radial);
}

}  // namespace
