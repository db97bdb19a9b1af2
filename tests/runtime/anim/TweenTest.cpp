/*
 * Drives tweens over a FakeTweenTarget and compares the target's named values, the tween's state
 * and its callbacks with hand-worked results. Most tests call advanceTime on the tween itself;
 * those about removal and re-adding go through a Juggler. Time is passed as steps in seconds, so
 * no test waits on a real clock. Settings are chained on the tween before the first step, and a
 * reset must come before the settings of the next use.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FakeTweenTarget.h"
#include "runtime/anim/Juggler.h"
#include "runtime/anim/Tween.h"

namespace {

using animtest::FakeTweenTarget;
using rt::Juggler;
using rt::Tween;

struct Sample {
    double time;  // seconds since the tween was created
    double x;
};

struct Case {
    const char* name;
    // Runs after x has been given the end value 100, so a case may replace that value, as the
    // rounded one does with 10.
    std::function<void(Tween&)> setUp;
    std::vector<Sample> samples;
};

// Each case tweens x from 0 to 100 over 1 s, linear, driven in steps to the sample times.
TEST(Tween, ValuesAtChosenTimesWithDelayRepeatAndReverse) {
    // In the endless reverse case, time 11.75 less the 0.5 delay is 11.25: eleven cycles are done,
    // the twelfth runs backwards, and a quarter of the way from 100 to 0 is 75. With a repeat
    // delay of 0.5, time 1.75 is 1.0 + 0.5 + 0.25, so x is 25. Rounding takes halves up: 2.5
    // becomes 3 and 7.5 becomes 8.
    const std::vector<Case> cases = {
        {"plain", [](Tween&) {}, {{0.25, 25}, {0.5, 50}, {1.0, 100}, {1.5, 100}}},
        {"delay", [](Tween& t) { t.setDelay(0.5); }, {{0.25, 0}, {0.75, 25}, {1.5, 100}, {2.0, 100}}},
        {"repeat twice",
         [](Tween& t) { t.setRepeatCount(2); },
         {{0.5, 50}, {1.0, 100}, {1.25, 25}, {2.0, 100}, {2.5, 100}}},
        {"repeat and reverse",
         [](Tween& t) { t.setRepeatCount(3).setReverse(true); },
         {{0.75, 75}, {1.0, 100}, {1.25, 75}, {2.0, 0}, {2.25, 25}, {3.0, 100}, {3.5, 100}}},
        {"repeat delay",
         [](Tween& t) { t.setRepeatCount(2).setRepeatDelay(0.5); },
         {{1.0, 100}, {1.25, 100}, {1.75, 25}, {2.5, 100}}},
        {"delay, endless reverse",
         [](Tween& t) { t.setDelay(0.5).setRepeatCount(0).setReverse(true); },
         {{0.5, 0}, {1.0, 50}, {1.75, 75}, {3.0, 50}, {3.5, 100}, {11.75, 75}}},
        {"one long step carries into the next cycle", [](Tween& t) { t.setRepeatCount(2); }, {{1.25, 25}}},
        {"rounded",
         [](Tween& t) { t.animate("x", 10).setRoundToInt(true); },
         {{0.25, 3}, {0.5, 5}, {0.75, 8}}},
    };
    for (const auto& c : cases) {
        auto target = std::make_shared<FakeTweenTarget>();
        Tween tween(target, 1.0);
        tween.animate("x", 100);
        c.setUp(tween);
        double now = 0;
        for (const auto& s : c.samples) {
            // advanceTime takes a step, not a moment, so the sample times must ascend; samples at
            // 0.25 and 0.5 give two steps of 0.25.
            tween.advanceTime(s.time - now);
            now = s.time;
            EXPECT_DOUBLE_EQ((*target)["x"], s.x) << c.name << " at " << s.time;
        }
    }
}

TEST(Tween, StartValuesAreReadWhenTheDelayEnds) {
    auto target = std::make_shared<FakeTweenTarget>();
    Tween tween(target, 1.0);
    tween.moveTo(100, 50).setDelay(1.0);
    tween.advanceTime(0.5);
    target->values["x"] = 60;  // moved by someone else during the delay
    tween.advanceTime(1.0);    // half-way
    // x runs from the changed start 60 to 100, so half-way is 80; had the start been read at
    // creation, it would be 50.
    EXPECT_DOUBLE_EQ((*target)["x"], 80);
    EXPECT_DOUBLE_EQ((*target)["y"], 25);
}

TEST(Tween, ShorthandsAndRepeatedPropertiesAnimateTheRightNames) {
    auto target = std::make_shared<FakeTweenTarget>();
    Tween tween(target, 1.0, "easeIn");
    // scaleTo covers both axes with one call, and the second animate on rotation replaces the end
    // value of the first.
    tween.scaleTo(2).fadeTo(0.5).animate("rotation", 1).animate("rotation", 3);
    tween.advanceTime(1.0);
    EXPECT_DOUBLE_EQ((*target)["scaleX"], 2);
    EXPECT_DOUBLE_EQ((*target)["scaleY"], 2);
    EXPECT_DOUBLE_EQ((*target)["alpha"], 0.5);
    EXPECT_DOUBLE_EQ((*target)["rotation"], 3);  // the later end value wins
    EXPECT_EQ(tween.transition().name(), "easeIn");
    // A property the target does not know is refused when it is added, before any time passes.
    EXPECT_THROW(tween.animate("colour", 1), std::invalid_argument);
}

TEST(Tween, StateAccessorsFollowTheCycle) {
    auto target = std::make_shared<FakeTweenTarget>();
    Tween tween(target, 2.0, "easeIn");
    tween.animate("x", 8).setDelay(1.0);
    // The delay counts as negative time: it starts at -1, and a step of 2 brings it to 1.
    EXPECT_DOUBLE_EQ(tween.currentTime(), -1.0);
    tween.advanceTime(2.0);
    EXPECT_DOUBLE_EQ(tween.currentTime(), 1.0);
    // Progress is the eased value, not the share of time: half of the 2 s gives 0.5 cubed, 0.125.
    EXPECT_DOUBLE_EQ(tween.progress(), 0.125);
    EXPECT_DOUBLE_EQ(tween.totalTime(), 2.0);
    EXPECT_FALSE(tween.isComplete());
    tween.advanceTime(5.0);
    EXPECT_TRUE(tween.isComplete());
    EXPECT_TRUE(tween.removalRequested());
    EXPECT_DOUBLE_EQ(tween.progress(), 1.0);
}

TEST(Tween, CallbacksComeInOrder) {
    auto target = std::make_shared<FakeTweenTarget>();
    Tween tween(target, 1.0);
    std::vector<std::string> calls;
    // The returned callback copies the text, because it outlives the parameter, but refers to the
    // shared list.
    auto note = [&](const std::string& what) {
        return [&calls, what] {
            if (calls.empty() || calls.back() != what) calls.push_back(what);  // runs of updates count once
        };
    };
    tween.animate("x", 1).setDelay(0.5).setRepeatCount(2);
    tween.setOnStart(note("start")).setOnUpdate(note("update")).setOnRepeat(note("repeat"));
    tween.setOnComplete(note("complete"));
    tween.advanceTime(0.25);
    EXPECT_TRUE(calls.empty());  // nothing during the delay
    // Twelve more steps reach 3.25 s, past the end at 0.5 + 2 * 1 = 2.5 s, so this also shows that
    // a finished tween calls nothing more.
    for (int i = 0; i < 12; ++i) tween.advanceTime(0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "repeat", "update", "complete"}));
}

TEST(Tween, ResetFromTheCompletionCallbackReusesTheTween) {
    // A toast: rise to y 0, then fade from the same tween, reset and re-added.
    Juggler juggler;
    auto view = std::make_shared<FakeTweenTarget>();
    view->values["y"] = 30;
    view->values["alpha"] = 1;
    auto tween = std::make_shared<Tween>(view, 0.5, "easeOut");
    bool faded = false;
    // The callback holds the shared pointer by reference; a copy stored inside the tween would
    // make the tween own itself.
    tween->animate("y", 0).setOnComplete([&] {
        // The reset has to come first, since it clears the delay, the animated properties and the
        // callbacks.
        tween->reset(view, 0.5).setDelay(0.5).fadeTo(0).animate("y", -30);
        tween->setOnComplete([&] { faded = true; });
        juggler.add(tween);
    });
    juggler.add(tween);
    juggler.advanceTime(0.75);  // the rise ends here; the rest does not carry into the fade
    EXPECT_DOUBLE_EQ((*view)["y"], 0);
    // The tween was added again while the juggler was still finishing it; the juggler must not
    // then remove it as completed.
    EXPECT_TRUE(juggler.contains(tween));
    EXPECT_FALSE(tween->isComplete());
    juggler.advanceTime(0.75);  // 0.5 delay, a quarter of the fade
    // After the 0.5 s delay, 0.25 s of the 0.5 s fade have run, which is half: alpha goes from 1
    // to 0.5 and y from 0 to -15. Had the 0.25 s left over from the rise carried in, the fade
    // would already be done.
    EXPECT_DOUBLE_EQ((*view)["alpha"], 0.5);
    EXPECT_DOUBLE_EQ((*view)["y"], -15);
    juggler.advanceTime(0.25);
    EXPECT_TRUE(faded);
    EXPECT_DOUBLE_EQ((*view)["alpha"], 0);
    EXPECT_FALSE(juggler.contains(tween));
}

TEST(Tween, ResetClearsEverySetting) {
    auto first = std::make_shared<FakeTweenTarget>();
    auto second = std::make_shared<FakeTweenTarget>();
    Tween tween(first, 1.0, "easeIn");
    int calls = 0;
    tween.animate("x", 100).setDelay(2).setRepeatCount(0).setReverse(true).setRoundToInt(true);
    tween.setOnUpdate([&] { ++calls; });
    // Goes half a second past the delay, so the old tween has started and its update callback has
    // run once before the reset.
    tween.advanceTime(2.5);
    tween.reset(second, 2.0);
    EXPECT_EQ(tween.repeatCount(), 1);
    EXPECT_EQ(tween.delay(), 0);
    EXPECT_FALSE(tween.reverse());
    EXPECT_FALSE(tween.roundToInt());
    EXPECT_EQ(tween.transition().name(), "linear");
    tween.animate("y", 10);
    tween.advanceTime(1.0);
    EXPECT_EQ(calls, 1);  // the old callback is gone
    // One second of two on the default linear easing is half of 10. The easeIn from before would
    // give 1.25.
    EXPECT_DOUBLE_EQ((*second)["y"], 5);
    EXPECT_DOUBLE_EQ((*second)["x"], 0);
}

TEST(Tween, ADeadTargetEndsTheTweenQuietly) {
    Juggler juggler;
    auto target = std::make_shared<FakeTweenTarget>();
    const std::weak_ptr<FakeTweenTarget> watch = target;
    int updates = 0, completes = 0;
    auto tween = juggler.tween(target, 1.0, {{"x", 10}});
    tween->setOnUpdate([&] { ++updates; }).setOnComplete([&] { ++completes; });
    juggler.advanceTime(0.5);
    // Drops the last strong reference, which leaves the tween with a target it can no longer
    // reach.
    target.reset();
    EXPECT_TRUE(watch.expired());  // the tween does not keep its target alive
    juggler.advanceTime(0.5);
    // The one update comes from the first step. The second finds no target, so the tween is
    // removed without an update or a completion.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(juggler.contains(tween));
    tween->animate("x", 1);  // harmless on a dead target
}

TEST(Tween, WithoutATargetItRunsItsTimeAndCallbacks) {
    Tween tween(nullptr, 1.0);
    int completes = 0;
    // With no target there is nothing to check the property name against, and the call is
    // accepted.
    tween.animate("x", 5).setOnComplete([&] { ++completes; });
    tween.advanceTime(1.0);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(tween.isComplete());
}

TEST(Tween, RefusesNonFiniteTimesAndNegativeRepeats) {
    auto target = std::make_shared<FakeTweenTarget>();
    EXPECT_THROW(Tween(target, std::numeric_limits<double>::infinity()), std::invalid_argument);
    Tween tween(target, 0);  // a zero time is the shortest possible
    // The zero is raised to a positive length, so a tween's total time is never zero here.
    EXPECT_GT(tween.totalTime(), 0);
    EXPECT_THROW(tween.setDelay(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(tween.setRepeatCount(-1), std::invalid_argument);
}

TEST(Tween, ALongStepOverAShortEndlessTweenDoesNotRecurse) {
    auto target = std::make_shared<FakeTweenTarget>();
    Tween tween(target, 0.0001);
    int repeats = 0;
    tween.animate("x", 1).setRepeatCount(0).setOnRepeat([&] { ++repeats; });
    tween.advanceTime(10.0);  // a hundred thousand cycles in one step
    // 10 s over 0.0001 s is 100,000 cycles. The margin of 2 allows for 0.0001 having no exact
    // binary form. Handling each cycle in a nested call would need that many stack frames.
    EXPECT_NEAR(repeats, 100'000, 2);
}

}  // namespace
