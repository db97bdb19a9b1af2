// Every effect the client asks for by name has a readable configuration in
// the sample app folder, drawn with a picture of the built-in particle atlas.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Pools.h"
#include "engine/particle/ParticleBasePool.h"
#include "engine/particle/ParticleManager.h"
#include "engine/particle/PexPool.h"
#include "runtime/app/Log.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/io/AppFolders.h"
#include "support/TestPaths.h"

namespace {

using namespace engine;

class SampleEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and the test body does not run, but TearDown still does,
        // so its resets must also work when the manager was not initialized here.
        if (testsupport::sampleAppDir().empty()) GTEST_SKIP() << "no sample app folder";
        rt::AppFolders::getInstance().setAppFolder(testsupport::sampleAppDir());
        Pools::assetsManager = std::make_shared<rt::AssetStore>();
        ParticleManager::getInstance().initialize();
    }
    void TearDown() override {
        ParticleBasePool::resetForTests();
        PexPool::resetForTests();
        Pools::resetForTests();
        rt::AppFolders::getInstance().resetForTests();
    }
};

TEST_F(SampleEffectsTest, EveryNamedEffectHasItsConfigurationAndPicture) {
    // The names double as file names, so their upper and lower case matters on a case-sensitive
    // file system.
    for (const char* name : {"explode", "Line", "Rain", "Snow", "Add"}) {
        SCOPED_TRACE(name);
        // A new capture for each name ties a logged error to the effect that caused it.
        rt::LogCapture log;
        auto holder = ParticleManager::getInstance().getParticle(name);
        ASSERT_TRUE(holder);
        // A fatal check, since the texture is read through this pointer next; a missing effect
        // therefore ends the loop.
        ASSERT_TRUE(holder->ps()) << "the configuration is read";
        EXPECT_TRUE(holder->ps()->texture()) << "its picture is in the particle atlas";
        EXPECT_FALSE(log.contains("[ERROR] "));
        ParticleManager::getInstance().putParticel(holder);
    }
}

}  // namespace
