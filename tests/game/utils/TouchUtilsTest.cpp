/*
 * Plays scripted touches through a real TouchProcessor and counts how often TouchUtils reports a
 * tap on a quad. The quad covers 50 to 150 on both axes of a 400 by 300 stage. Each test registers
 * a handler, plays rounds of steps and compares the counts. The registry is static and holds one
 * entry per object, so it is reset around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/utils/TouchUtils.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/input/TouchProcessor.h"

namespace {

using game::TouchUtils;
using rt::TouchPhase;

// One finger's state in a round; `id` tells the fingers apart and the position is in stage
// coordinates.
struct Step {
    int id;
    TouchPhase phase;
    double x, y;
};
// The steps of one round of input, dispatched together.
using Round = std::vector<Step>;

class TouchUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TouchUtils::resetForTests();
        quad = stage->addChild(std::make_shared<rt::Quad>(100, 100));
        quad->setX(50);
        quad->setY(50);
    }
    void TearDown() override { TouchUtils::resetForTests(); }

    // All steps of a round are queued before the single advanceTime, so fingers of one round
    // arrive together; one advance per step would turn them into separate rounds.
    void play(const std::vector<Round>& rounds) {
        for (const Round& round : rounds) {
            for (const Step& s : round) touches.enqueue(s.id, s.phase, s.x, s.y);
            touches.advanceTime(0.016);
        }
    }
    // The handler keeps a reference to `calls`, so the counter must live as long as the handler
    // can still be called. The event types gather in `types` across all counters of a test.
    TouchUtils::Handler counter(int& calls) {
        return [this, &calls](rt::Event& e) {
            ++calls;
            types.push_back(e.type());
            if (auto* tap = e.dataAs<TouchUtils::TapData>()) {
                EXPECT_EQ(tap->target, quad.get());
                EXPECT_EQ(tap->touch.phase(), TouchPhase::ENDED);
            } else {
                ADD_FAILURE() << "no tap data";
            }
        };
    }

    // Declared before `touches`, which is built from it; members are initialised in the order of
    // declaration.
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(400, 300);
    rt::TouchProcessor touches{stage};
    std::shared_ptr<rt::DisplayObject> quad;
    std::vector<std::string> types;
};

TEST_F(TouchUtilsTest, ATapIsATouchThatNeverLeftTheBounds) {
    struct Case {
        const char* label;
        std::vector<Round> rounds;
        int calls;
    };
    // The border belongs to the quad: 150 is inside, while 151 and 49 are out, and one step
    // outside spoils the tap even if the finger returns. Rounds with two fingers are passed over:
    // a begin in one is not noted, so no tap follows, and a leave in one is not noticed, so the
    // finger that began alone still taps.
    const Case cases[] = {
        {"begins and ends inside", {{{0, TouchPhase::BEGAN, 60, 60}}, {{0, TouchPhase::ENDED, 70, 70}}}, 1},
        {"moves within, on the border",
         {{{0, TouchPhase::BEGAN, 60, 60}},
          {{0, TouchPhase::MOVED, 150, 150}},
          {{0, TouchPhase::ENDED, 150, 150}}},
         1},
        {"leaves and comes back",
         {{{0, TouchPhase::BEGAN, 60, 60}},
          {{0, TouchPhase::MOVED, 151, 100}},
          {{0, TouchPhase::MOVED, 60, 60}},
          {{0, TouchPhase::ENDED, 60, 60}}},
         0},
        {"leaves above",
         {{{0, TouchPhase::BEGAN, 60, 60}},
          {{0, TouchPhase::MOVED, 60, 49}},
          {{0, TouchPhase::ENDED, 60, 60}}},
         0},
        {"two fingers at once change nothing",
         {{{0, TouchPhase::BEGAN, 60, 60}, {1, TouchPhase::BEGAN, 70, 70}},
          {{0, TouchPhase::ENDED, 60, 60}, {1, TouchPhase::ENDED, 70, 70}}},
         0},
        {"a second finger's round neither clears nor taps",
         {{{0, TouchPhase::BEGAN, 60, 60}},
          {{0, TouchPhase::MOVED, 300, 300}, {1, TouchPhase::BEGAN, 70, 70}},
          {{1, TouchPhase::ENDED, 70, 70}, {0, TouchPhase::MOVED, 60, 60}},
          {{0, TouchPhase::ENDED, 60, 60}}},
         1},
        {"ends without having begun here",
         {{{0, TouchPhase::BEGAN, 300, 250}}, {{0, TouchPhase::ENDED, 60, 60}}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // An object takes only one registration, so without this the handler of the previous case,
        // whose `calls` no longer exists, would stay in place and the new one would be ignored.
        TouchUtils::resetForTests();
        int calls = 0;
        TouchUtils::addEventListener("triggered", counter(calls), quad);
        play(c.rounds);
        EXPECT_EQ(calls, c.calls);
    }
    // One entry for each of the three cases that tap; the event carries the type given at
    // registration.
    EXPECT_EQ(types, (std::vector<std::string>{"triggered", "triggered", "triggered"}));
}

TEST_F(TouchUtilsTest, OneRegistrationPerObject) {
    const std::vector<Round> tap = {{{0, TouchPhase::BEGAN, 60, 60}}, {{0, TouchPhase::ENDED, 60, 60}}};
    int first = 0, second = 0;
    TouchUtils::addEventListener("triggered", counter(first), quad);
    TouchUtils::addEventListener("other", counter(second), quad);  // ignored
    play(tap);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);

    // Only the object decides what is removed; the type differs from the registered one and the
    // handler is null.
    TouchUtils::removeEventListener("whatever", nullptr, quad);
    play(tap);
    EXPECT_EQ(first, 1);
    // Registered again after removal: one call per tap, not two.
    TouchUtils::addEventListener("triggered", counter(second), quad);
    play(tap);
    EXPECT_EQ(second, 1);

    // Off the stage nothing is recognised; a handler may remove its object.
    int removing = 0;
    TouchUtils::removeEventListener("", nullptr, quad);
    TouchUtils::addEventListener(
        "triggered",
        [&](rt::Event&) {
            // The handler drops its own registration and takes its object off the stage while it
            // is being called. The first tap counts 1, and the second finds neither, so the count
            // stays there.
            ++removing;
            TouchUtils::removeEventListener("", nullptr, quad);
            quad->removeFromParent();
        },
        quad);
    play(tap);
    play(tap);
    EXPECT_EQ(removing, 1);
    EXPECT_FALSE(TouchUtils::isRegistered(quad.get()));
}

TEST_F(TouchUtilsTest, ObjectsThatAreGoneLeaveTheRegistry) {
    auto temporary = std::make_shared<rt::Quad>(10, 10);
    // The bare address keeps nothing alive; it is there to ask the registry about the object once
    // it is gone.
    const rt::DisplayObject* address = temporary.get();
    TouchUtils::addEventListener(
        "triggered", [](rt::Event&) {}, temporary);
    EXPECT_TRUE(TouchUtils::isRegistered(address));
    // This drops the test's only owner. If the registry owned the object too, it would live on and
    // still be registered.
    temporary.reset();
    EXPECT_FALSE(TouchUtils::isRegistered(address));
}

}  // namespace
