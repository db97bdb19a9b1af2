/*
 * Checks when a cached resource is freed after its last user has gone. Each test takes and gives
 * back urls with addCount and subCount, then steps a virtual clock second by second until the url
 * leaves the cache. The clock, the release singleton and the resource pool are shared state, so
 * they are set up afresh for each test and for each table case.
 */
#include <gtest/gtest.h>

#include "engine/core/Pools.h"
#include "engine/loading/AutoRelease.h"
#include "engine/loading/Resource.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Log.h"
#include "runtime/app/Timer.h"

using namespace engine;

namespace {

class AutoReleaseTest : public ::testing::Test {
protected:
    // The clock is reset before getInstance(), because the instance counts its seconds from the
    // clock's time at that moment.
    void SetUp() override {
        rt::Clock::resetForTests();
        AutoRelease::resetForTests();
        Pools::resource = std::make_shared<Resource>();
        for (const char* url : {"a", "b"})
            Pools::resource->cache().setCache(
                url, std::make_shared<rt::PixelData>(rt::PixelData{1, 1, {0, 0, 0, 0}}));
        release = &AutoRelease::getInstance();  // its seconds count from here
    }
    void TearDown() override {
        AutoRelease::resetForTests();
        Pools::resetForTests();
    }
    // Whole seconds on the virtual clock; the tick that freed `url`, or 0.
    int ticksUntilFreed(const std::string& url, int maxTicks) {
        // Time goes in single seconds with the timers fired after each, so the tick returned is
        // exact. It counts from this call, not from the moment the url was given up.
        for (int tick = 1; tick <= maxTicks; ++tick) {
            rt::Clock::advanceMs(1000);
            rt::Timer::fireDue();
            if (!Pools::resource->cache().hasCache(url)) return tick;
        }
        return 0;
    }

    AutoRelease* release = nullptr;
};

struct ReleaseCase {
    const char* what;
    std::function<void(AutoRelease&)> uses;
    int freedOnTick;  // 0: kept
};

TEST_F(AutoReleaseTest, FreesOnTheLifesTickAfterTheLastUser) {
    // The life belongs to the first addCount and starts to run when the count falls to zero; a new
    // user before the end stops it. clear(true) drops the pending release, while clear(false) lets
    // it run on.
    const ReleaseCase cases[] = {
        {"life 15", [](AutoRelease& r) { r.addCount("a", 15), r.subCount("a"); }, 15},
        {"life 0 is the default 60", [](AutoRelease& r) { r.addCount("a", 0), r.subCount("a"); }, 60},
        {"a user left", [](AutoRelease& r) { r.addCount("a", 15), r.addCount("a", 15), r.subCount("a"); }, 0},
        {"both users left",
         [](AutoRelease& r) { r.addCount("a", 15), r.addCount("a", 15), r.subCount("a"), r.subCount("a"); },
         15},
        {"the first user sets the life",
         [](AutoRelease& r) { r.addCount("a", 5), r.addCount("a", 30), r.subCount("a"), r.subCount("a"); },
         5},
        {"taken again before the end",
         [](AutoRelease& r) { r.addCount("a", 15), r.subCount("a"), r.addCount("a", 15); }, 0},
        {"never counted", [](AutoRelease& r) { r.subCount("a"); }, 0},
        {"cleared with gc", [](AutoRelease& r) { r.addCount("a", 2), r.subCount("a"), r.clear(true); }, 0},
        {"cleared without gc", [](AutoRelease& r) { r.addCount("a", 2), r.subCount("a"), r.clear(false); },
         2},
    };
    for (const ReleaseCase& c : cases) {
        // GoogleTest runs SetUp once per test, so each case calls it again for a full cache and a
        // new instance; the release pointer changes with it.
        SetUp();
        c.uses(*release);
        // 70 ticks outlast the default life of 60, so a 0 really means that the url was kept.
        EXPECT_EQ(ticksUntilFreed("a", 70), c.freedOnTick) << c.what;
        EXPECT_TRUE(Pools::resource->cache().hasCache("b")) << c.what;
    }
}

TEST_F(AutoReleaseTest, ChangedDefaultLifeApplies) {
    release->setLife(3);
    // A life of 0 stands for the default, which is now 3 instead of 60.
    release->addCount("a", 0);
    release->subCount("a");
    EXPECT_EQ(ticksUntilFreed("a", 10), 3);
}

TEST_F(AutoReleaseTest, UseStatesAndTheFreeingLine) {
    release->addCount("", 15);
    EXPECT_FALSE(release->recordOf(""));
    release->addCount("a", 15);
    EXPECT_TRUE(release->isRelease("a"));
    release->subCount("a");
    // isRelease is true while the url has a user and false once the last one has left.
    EXPECT_FALSE(release->isRelease("a"));
    ASSERT_EQ(release->deaths().size(), 1u);
    // The entry starts with its full life; only ticks of the clock reduce it.
    EXPECT_EQ(release->deaths().front().timeout, 15);
    rt::LogCapture log;
    EXPECT_EQ(ticksUntilFreed("a", 20), 15);
    EXPECT_TRUE(log.contains("released: a"));
    EXPECT_TRUE(release->deaths().empty());
}

TEST_F(AutoReleaseTest, ReleasesCountDownTogether) {
    release->addCount("a", 3);
    release->subCount("a");
    rt::Clock::advanceMs(1000);
    rt::Timer::fireDue();
    release->addCount("b", 3);
    release->subCount("b");
    // One of a's three seconds has passed before b is given up, so a goes after two more and b one
    // tick later. If b waited for a to finish, it would need three.
    EXPECT_EQ(ticksUntilFreed("a", 5), 2);
    EXPECT_EQ(ticksUntilFreed("b", 5), 1);
}

}  // namespace
