/*
 * Checks the handle that ties an object's place in the registry to a lifetime: constructing it
 * joins the object, and reset, destruction or assigning another object's handle over it takes the
 * object off. The tests change handles and then call broadcast(), which pings the registered
 * objects and returns the names that answered. The log belongs to the fixture, so it can still be
 * read after the objects are gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaceCore/InterFaceRegistration.h"

namespace {

using game::InterFaceManager;
using game::InterFaceRegistration;

// An interface of these tests alone, so that stores other tests registered never answer.
struct IPing : virtual game::IBaseInterFace {
    virtual void ping() = 0;
};

struct Pinged : IPing {
    Pinged(std::vector<std::string>& calls, std::string name) : _calls(calls), _name(std::move(name)) {}
    void ping() override { _calls.push_back(_name); }
    std::vector<std::string>& _calls;
    std::string _name;
};

// A view as the client writes one: it joins in initialize and leaves in dispose.
struct View : Pinged {
    using Pinged::Pinged;
    // The temporary joins before the assignment drops the old handle. On a second initialize both
    // stand for this same object, so dropping the old one must not take it off.
    void initialize() { _registration = InterFaceRegistration(this); }
    void dispose() { _registration.reset(); }
    // As a member of the derived class it is destroyed before the Pinged base, so the object
    // leaves the registry while its interface part still exists.
    InterFaceRegistration _registration;
};

class InterFaceRegistrationTest : public ::testing::Test {
protected:
    std::vector<std::string> broadcast() {
        // Emptied on each round, so the result holds the calls of this broadcast alone.
        calls.clear();
        InterFaceManager::getInstance().update(&IPing::ping);
        return calls;
    }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(InterFaceRegistrationTest, TheOwnerIsCalledWhileItLivesAndNeverAfter) {
    struct Case {
        const char* name;
        void (*step)(View&);
        Calls expected;
    };
    // Each step starts from a view already initialized once, so "initialized twice" needs just one
    // more call.
    const Case cases[] = {
        {"initialized", [](View&) {}, {"view"}},
        {"disposed", [](View& v) { v.dispose(); }, {}},
        {"disposed twice", [](View& v) { v.dispose(), v.dispose(); }, {}},
        {"initialized again", [](View& v) { v.dispose(), v.initialize(); }, {"view"}},
        {"initialized twice", [](View& v) { v.initialize(); }, {"view"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            View view(calls, "view");
            view.initialize();
            c.step(view);
            EXPECT_EQ(broadcast(), c.expected);
        }
        EXPECT_EQ(broadcast(), Calls{}) << "called after its owner went";
    }
}

TEST_F(InterFaceRegistrationTest, TheOwnersEndTakesItOffTheRegistry) {
    auto view = std::make_unique<View>(calls, "view");
    view->initialize();
    const game::IBaseInterFace* address = view.get();
    view.reset();
    EXPECT_FALSE(InterFaceManager::getInstance().contains(address));
}

TEST_F(InterFaceRegistrationTest, AMoveHandsTheRegistrationOnAndTheEmptiedOneLeavesNothing) {
    Pinged a(calls, "a");
    InterFaceRegistration kept;
    {
        InterFaceRegistration first(&a);
        // The emptied handle is destroyed at the end of this block; if it still held a, the next
        // broadcast would come back empty.
        kept = std::move(first);
        EXPECT_FALSE(first.active());
        EXPECT_TRUE(kept.active());
    }
    EXPECT_EQ(broadcast(), Calls{"a"}) << "the emptied registration took the object with it";
    InterFaceRegistration moved(std::move(kept));
    EXPECT_FALSE(kept.active());
    // Resetting an emptied handle must change nothing, since moved now holds the object.
    kept.reset();
    EXPECT_EQ(broadcast(), Calls{"a"});
    moved.reset();
    EXPECT_FALSE(moved.active());
    EXPECT_EQ(broadcast(), Calls{});
}

TEST_F(InterFaceRegistrationTest, AssigningOverLeavesForTheOldObjectOnly) {
    Pinged a(calls, "a"), b(calls, "b");
    InterFaceRegistration other(&b);
    InterFaceRegistration registration(&a);
    // Drops a and joins b, which other has already joined; the registry keeps one entry for b and
    // no count of its handles.
    registration = InterFaceRegistration(&b);
    EXPECT_EQ(broadcast(), Calls{"b"});
    other.reset();
    EXPECT_EQ(broadcast(), Calls{}) << "b joined once, so the first to leave takes it off";
}

TEST_F(InterFaceRegistrationTest, JoiningAgainKeepsTheObjectsPlaceInTheBroadcastOrder) {
    Pinged a(calls, "a"), b(calls, "b");
    InterFaceRegistration first(&a);
    InterFaceRegistration second(&b);
    EXPECT_EQ(broadcast(), (Calls{"b", "a"}));
    // Leaving and joining afresh would make a the newest and turn the order into a, b.
    first = InterFaceRegistration(&a);
    EXPECT_EQ(broadcast(), (Calls{"b", "a"}));
}

}  // namespace
