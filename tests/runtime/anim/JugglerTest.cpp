#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FakeTweenTarget.h"
#include "runtime/anim/Juggler.h"

namespace {

using animtest::FakeTweenTarget;
using rt::Juggler;

// Counts its advances and runs a hook on each.
struct Probe : rt::IAnimatable {
    int advances = 0;
    double total = 0;
    std::function<void()> hook;
    void advanceTime(double seconds) override {
        ++advances;
        total += seconds;
        if (hook) hook();
    }
};

TEST(Juggler, AdvancesWhatItHoldsOnceEach) {
    Juggler juggler;
    auto a = std::make_shared<Probe>();
    juggler.add(a);
    juggler.add(a);  // no double
    juggler.add(nullptr);
    juggler.advanceTime(0.5);
    juggler.advanceTime(0.25);
    EXPECT_EQ(a->advances, 2);
    EXPECT_DOUBLE_EQ(a->total, 0.75);
    EXPECT_DOUBLE_EQ(juggler.elapsedTime(), 0.75);
    juggler.advanceTime(-1);  // ignored
    EXPECT_DOUBLE_EQ(juggler.elapsedTime(), 0.75);
    EXPECT_THROW(juggler.add(std::shared_ptr<rt::IAnimatable>(&juggler, [](rt::IAnimatable*) {})),
                 std::invalid_argument);
}

TEST(Juggler, MutationDuringAnAdvance) {
    struct Case {
        const char* name;
        // Called by the first of three probes during the first advance.
        std::function<void(Juggler&, std::vector<std::shared_ptr<Probe>>&, std::shared_ptr<Probe>& late)> act;
        std::vector<int> advancesAfterFirst;   // of the three probes and the late one
        std::vector<int> advancesAfterSecond;  // after one more advance
    };
    const std::vector<Case> cases = {
        {"added objects start next time",
         [](Juggler& j, auto&, auto& late) { j.add(late); },
         {1, 1, 1, 0},
         {2, 2, 2, 1}},
        {"a removed later object is not advanced",
         [](Juggler& j, auto& p, auto&) { j.remove(p[2]); },
         {1, 1, 0, 0},
         {2, 2, 0, 0}},
        {"removing itself finishes its own advance only",
         [](Juggler& j, auto& p, auto&) { j.remove(p[0]); },
         {1, 1, 1, 0},
         {1, 2, 2, 0}},
        {"an object asking for removal is skipped and dropped",
         [](Juggler&, auto& p, auto&) { p[1]->requestRemoval(); },
         {1, 0, 1, 0},
         {2, 0, 2, 0}},
        {"purge stops the rest; objects added after it stay",
         [](Juggler& j, auto&, auto& late) {
             j.purge();
             j.add(late);
         },
         {1, 0, 0, 0},
         {1, 0, 0, 1}},
        {"removed and re-added in one advance runs from the next",
         [](Juggler& j, auto& p, auto&) {
             j.remove(p[2]);
             j.add(p[2]);
         },
         {1, 1, 0, 0},
         {2, 2, 1, 0}},
    };
    for (const auto& c : cases) {
        Juggler juggler;
        std::vector<std::shared_ptr<Probe>> probes{std::make_shared<Probe>(), std::make_shared<Probe>(),
                                                   std::make_shared<Probe>()};
        auto late = std::make_shared<Probe>();
        for (auto& p : probes) juggler.add(p);
        bool acted = false;
        probes[0]->hook = [&] {
            if (acted) return;
            acted = true;
            c.act(juggler, probes, late);
        };
        auto counts = [&] {
            return std::vector<int>{probes[0]->advances, probes[1]->advances, probes[2]->advances,
                                    late->advances};
        };
        juggler.advanceTime(0.1);
        EXPECT_EQ(counts(), c.advancesAfterFirst) << c.name;
        juggler.advanceTime(0.1);
        EXPECT_EQ(counts(), c.advancesAfterSecond) << c.name;
    }
}

TEST(Juggler, ContainsFollowsRemovalAndRequests) {
    Juggler juggler;
    auto a = std::make_shared<Probe>();
    EXPECT_FALSE(juggler.contains(a));
    juggler.add(a);
    EXPECT_TRUE(juggler.contains(a));
    a->requestRemoval();
    EXPECT_FALSE(juggler.contains(a));
    juggler.add(a);  // re-adding clears the request
    EXPECT_TRUE(juggler.contains(a));
    EXPECT_FALSE(a->removalRequested());
    juggler.remove(a);
    EXPECT_FALSE(juggler.contains(a));
}

TEST(Juggler, NestedJugglersShareTheTime) {
    Juggler root;
    auto child = std::make_shared<Juggler>();
    auto target = std::make_shared<FakeTweenTarget>();
    child->tween(target, 1.0, {{"x", 10}});
    root.add(child);
    root.advanceTime(0.5);
    EXPECT_DOUBLE_EQ((*target)["x"], 5);
    EXPECT_DOUBLE_EQ(child->elapsedTime(), 0.5);
    root.remove(child);
    root.advanceTime(0.5);
    EXPECT_DOUBLE_EQ((*target)["x"], 5);
}

TEST(Juggler, ACallbackMayDestroyTheJuggler) {
    auto juggler = std::make_unique<Juggler>();
    auto after = std::make_shared<Probe>();
    juggler->delayCall([&] { juggler.reset(); }, 0.1);
    juggler->add(after);
    juggler->advanceTime(0.2);
    EXPECT_EQ(juggler, nullptr);
    EXPECT_EQ(after->advances, 0);
    EXPECT_EQ(after.use_count(), 1);  // released with the juggler
}

TEST(Juggler, DelayCallAndCancel) {
    Juggler juggler;
    std::vector<std::string> calls;
    std::shared_ptr<rt::DelayedCall> second;
    // Due in the same advance as the second and ahead of it: cancels it.
    juggler.delayCall(
        [&] {
            calls.push_back("canceller");
            second->cancel();
        },
        1.0);
    juggler.delayCall([&] { calls.push_back("first"); }, 1.0);
    second = juggler.delayCall([&] { calls.push_back("second"); }, 1.0);
    auto third = juggler.delayCall([&] { calls.push_back("third"); }, 2.0);
    third->cancel();
    juggler.advanceTime(1.0);
    juggler.advanceTime(2.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"canceller", "first"}));
    EXPECT_FALSE(juggler.contains(second));
    EXPECT_FALSE(juggler.contains(third));
    EXPECT_THROW(juggler.delayCall(nullptr, 1.0), std::invalid_argument);
}

TEST(Juggler, CancelLetsGoOfWhatTheCallHolds) {
    Juggler juggler;
    auto owner = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = owner;
    auto call = juggler.delayCall([owner] { ++*owner; }, 1.0);
    owner.reset();
    EXPECT_FALSE(watch.expired());
    call->cancel();
    EXPECT_TRUE(watch.expired());
}

TEST(Juggler, TweensByTarget) {
    Juggler juggler;
    auto a = std::make_shared<FakeTweenTarget>();
    auto b = std::make_shared<FakeTweenTarget>();
    juggler.tween(a, 1.0, {{"x", 10}});
    juggler.tween(a, 1.0, {{"y", 10}}, "easeOut");
    juggler.tween(b, 1.0, {{"x", 10}});
    EXPECT_TRUE(juggler.containsTweens(a));
    juggler.removeTweens(a);
    EXPECT_FALSE(juggler.containsTweens(a));
    EXPECT_TRUE(juggler.containsTweens(b));
    juggler.advanceTime(1.0);
    EXPECT_DOUBLE_EQ((*a)["x"], 0);
    EXPECT_DOUBLE_EQ((*b)["x"], 10);
    EXPECT_FALSE(juggler.containsTweens(b));  // finished
    EXPECT_THROW(juggler.tween(nullptr, 1.0, {}), std::invalid_argument);
    EXPECT_THROW(juggler.tween(a, 1.0, {{"depth", 1}}), std::invalid_argument);
}

TEST(Juggler, ANextTweenFollowsOnTheNextAdvance) {
    Juggler juggler;
    auto target = std::make_shared<FakeTweenTarget>();
    auto second = std::make_shared<rt::Tween>(target, 1.0);
    second->animate("y", 10);
    auto first = juggler.tween(target, 1.0, {{"x", 10}});
    first->setNextTween(second);
    juggler.advanceTime(1.5);  // the rest of a step does not flow into the next tween
    EXPECT_DOUBLE_EQ((*target)["x"], 10);
    EXPECT_DOUBLE_EQ((*target)["y"], 0);
    EXPECT_TRUE(juggler.contains(second));
    juggler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ((*target)["y"], 5);
}

TEST(Juggler, AFinishedTweenMovedToAnotherJugglerLeavesTheFirst) {
    Juggler first, second;
    auto target = std::make_shared<FakeTweenTarget>();
    auto tween = first.tween(target, 1.0, {{"x", 10}});
    tween->setOnComplete([&] {
        tween->reset(target, 1.0).animate("x", 0);
        second.add(tween);
    });
    first.advanceTime(1.0);
    EXPECT_FALSE(first.contains(tween));
    EXPECT_TRUE(second.contains(tween));
    first.advanceTime(0.5);
    EXPECT_DOUBLE_EQ((*target)["x"], 10);  // not advanced by the first any more
    second.advanceTime(0.5);
    EXPECT_DOUBLE_EQ((*target)["x"], 5);
}

TEST(Juggler, AThrowingCallbackLeavesTheJugglerUsable) {
    Juggler juggler;
    auto thrower = std::make_shared<Probe>();
    auto other = std::make_shared<Probe>();
    thrower->hook = [&] {
        thrower->hook = nullptr;
        throw std::runtime_error("boom");
    };
    juggler.add(thrower);
    juggler.add(other);
    EXPECT_THROW(juggler.advanceTime(0.1), std::runtime_error);
    thrower->requestRemoval();
    juggler.advanceTime(0.1);
    EXPECT_EQ(thrower->advances, 1);
    EXPECT_EQ(other->advances, 1);      // the throw ended the first advance before it
    EXPECT_EQ(thrower.use_count(), 1);  // the juggler let go of it
}

}  // namespace
