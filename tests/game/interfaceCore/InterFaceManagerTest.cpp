/*
 * Drives the process-wide observer registry with small local objects that append their names to
 * g_calls, so one vector comparison checks who was called, how often and in what order. update()
 * takes a pointer to an interface's method and runs it on the registered objects of that
 * interface, newest first. Objects still registered when a test ends rely on what the last test
 * checks: destruction takes them off.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/interfaceCore/InterFaceManager.h"

namespace {

using game::InterFaceManager;

// Interfaces of these tests alone, so that the process-wide stores registered
// by other tests never answer their broadcasts.
struct IProbe : virtual game::IBaseInterFace {
    virtual void probe() = 0;
};
struct IOther : virtual game::IBaseInterFace {
    virtual void other() = 0;
};

std::vector<std::string> g_calls;

struct Store : IProbe {
    explicit Store(std::string n) : name(std::move(n)) {}
    void probe() override {
        g_calls.push_back(name);
        // Runs while the registry is still walking its list, which lets a test add or remove
        // objects in the middle of a broadcast.
        if (onCall) onCall();
    }
    std::string name;
    std::function<void()> onCall;
};

// Both interfaces inherit IBaseInterFace virtually, so a View holds one such base and &v converts
// to it without ambiguity.
struct View : IProbe, IOther {
    void probe() override { g_calls.push_back("view.probe"); }
    void other() override { g_calls.push_back("view.other"); }
};

class InterFaceManagerTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    InterFaceManager& registry = InterFaceManager::getInstance();
};

TEST_F(InterFaceManagerTest, MostRecentlyRegisteredIsCalledFirstAndOnlyOnce) {
    Store a("A"), b("B"), c("C");
    registry.add(&a);
    registry.add(&b);
    registry.add(&c);
    // A second add keeps the first place: had A moved to the newest end, the order would be A, C,
    // B.
    registry.add(&a);
    EXPECT_TRUE(registry.update(&IProbe::probe));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(InterFaceManagerTest, OnlyImplementersOfTheInterfaceAreCalled) {
    Store a("A");
    View v;
    registry.add(&a);
    registry.add(&v);
    EXPECT_TRUE(registry.update(&IOther::other));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"view.other"}));
    g_calls.clear();
    registry.remove(&v);
    EXPECT_FALSE(registry.update(&IOther::other));
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(InterFaceManagerTest, RemovalAndAdditionDuringABroadcast) {
    Store a("A"), b("B"), c("C"), late("late");
    registry.add(&a);
    registry.add(&b);
    registry.add(&c);
    // C removes itself and A (not yet called); B registers a newcomer.
    c.onCall = [&] {
        registry.remove(&c);
        registry.remove(&a);
    };
    // The newcomer waits for the next broadcast, where it comes first as the newest.
    b.onCall = [&] { registry.add(&late); };
    registry.update(&IProbe::probe);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"C", "B"}));
    g_calls.clear();
    b.onCall = nullptr;
    registry.update(&IProbe::probe);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late", "B"}));
}

// With A at index 0 and B at 1, removing A during B's call shifts B to 0, where a walk stepping
// down by index would meet it again.
TEST_F(InterFaceManagerTest, AnEarlierObjectRemovedDuringTheWalkDoesNotRepeatTheCaller) {
    Store a("A"), b("B");
    registry.add(&a);
    registry.add(&b);
    b.onCall = [&] { registry.remove(&a); };
    registry.update(&IProbe::probe);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"B"}));
}

TEST_F(InterFaceManagerTest, DestroyedObserversLeaveTheRegistry) {
    auto store = std::make_unique<Store>("gone");
    registry.add(store.get());
    // Converted while the object lives, because reaching a virtual base reads the object itself.
    const game::IBaseInterFace* registered = store.get();
    store.reset();
    EXPECT_FALSE(registry.contains(registered));
    EXPECT_FALSE(registry.update(&IProbe::probe));
}

}  // namespace
