#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IDataDispose.h"
#include "game/interfaces/IResource.h"

namespace {

using game::InterFaceManager;

std::vector<std::string> g_calls;

struct Store : game::IDataDispose {
    explicit Store(std::string n) : name(std::move(n)) {}
    void dataDispose() override {
        g_calls.push_back(name);
        if (onCall) onCall();
    }
    std::string name;
    std::function<void()> onCall;
};

struct View : game::IDataDispose, game::IResource {
    void dataDispose() override { g_calls.push_back("view.dispose"); }
    void updateResource() override { g_calls.push_back("view.resource"); }
};

class InterFaceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        InterFaceManager::getInstance().resetForTests();
        g_calls.clear();
    }
    void TearDown() override { InterFaceManager::getInstance().resetForTests(); }
    InterFaceManager& registry = InterFaceManager::getInstance();
};

TEST_F(InterFaceManagerTest, MostRecentlyRegisteredIsCalledFirstAndOnlyOnce) {
    Store a("A"), b("B"), c("C");
    registry.add(&a);
    registry.add(&b);
    registry.add(&c);
    registry.add(&a);
    EXPECT_TRUE(registry.update(&game::IDataDispose::dataDispose));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(InterFaceManagerTest, OnlyImplementersOfTheInterfaceAreCalled) {
    Store a("A");
    View v;
    registry.add(&a);
    registry.add(&v);
    EXPECT_TRUE(registry.update(&game::IResource::updateResource));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"view.resource"}));
    g_calls.clear();
    registry.remove(&v);
    EXPECT_FALSE(registry.update(&game::IResource::updateResource));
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
    b.onCall = [&] { registry.add(&late); };
    registry.update(&game::IDataDispose::dataDispose);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"C", "B"}));
    g_calls.clear();
    b.onCall = nullptr;
    registry.update(&game::IDataDispose::dataDispose);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late", "B"}));
}

TEST_F(InterFaceManagerTest, AnEarlierObjectRemovedDuringTheWalkDoesNotRepeatTheCaller) {
    Store a("A"), b("B");
    registry.add(&a);
    registry.add(&b);
    b.onCall = [&] { registry.remove(&a); };
    registry.update(&game::IDataDispose::dataDispose);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"B"}));
}

TEST_F(InterFaceManagerTest, DestroyedObserversLeaveTheRegistry) {
    auto store = std::make_unique<Store>("gone");
    registry.add(store.get());
    store.reset();
    EXPECT_EQ(registry.size(), 0u);
    EXPECT_FALSE(registry.update(&game::IDataDispose::dataDispose));
}

}  // namespace
