/*
 * Tests the request queue in front of the batch loader and the cache it fills. A request has a
 * name, a list of addresses and callbacks; a tick of the juggler puts the next one in service, and
 * file results then arrive through pumpFiles. The fixture keeps these two steps apart so that
 * tests can stop between them, and logs callbacks as text lines. The last test covers the cache by
 * itself, above all who may still use content after it is disposed.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/core/Pools.h"
#include "engine/loading/ItemFolder.h"
#include "engine/loading/Resource.h"
#include "runtime/anim/Juggler.h"

using namespace engine;
using enginetest::ItemFolder;

namespace {

using Lines = std::vector<std::string>;

class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // All tests start with these three pictures on disk; "missing.png" is left out on purpose.
        for (const char* name : {"a.png", "b.png", "c.png"}) folder.writePng(name, 2, 2);
    }

    // Callbacks that write "<tag> <kind> <data name or address>" lines.
    LoaderCallback note(const std::string& tag, const std::string& kind) {
        // An event with an address logs it, one with a record logs the record's name. Fault events
        // carry no name, so their lines end in a blank, as in "one fault ".
        return [this, tag, kind](LoaderEvent& event) {
            std::string what;
            if (event.address()) what = *event.address();
            if (event.record()) what = event.record()->get("name").asString();
            lines.push_back(tag + " " + kind + " " + what);
            // Compared by address only: the event is gone after the callback.
            events.push_back(&event);
            messages.push_back(event.message());
        };
    }
    void request(const std::string& tag, const std::string& name, std::vector<std::string> items) {
        // The callbacks go in the order complete, fault, child.
        resource.addResListener(name, std::move(items), note(tag, "all"), note(tag, "fault"),
                                note(tag, "child"));
    }
    // One frame: the tick, then whatever file reads have finished.
    void frame() {
        // The tick comes first because it starts the request whose reads the pump then finishes; a
        // short request can thus end within one frame.
        juggler->advanceTime(1.0 / 60);
        ItemFolder::pumpFiles();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    void cacheByLoading(const std::string& address) {
        // Loads the address through an ordinary request without callbacks, so nothing is added to
        // lines.
        resource.addResListener(address, {address}, {}, {});
        frames(2);
        ASSERT_TRUE(resource.cache().hasCache(address));
    }

    ItemFolder folder;
    std::shared_ptr<rt::Juggler> juggler = std::make_shared<rt::Juggler>();
    // Takes the juggler in its constructor, so it must stay declared after it.
    Resource resource{juggler};
    Lines lines;
    std::vector<const LoaderEvent*> events;
    std::vector<std::string> messages;
};

TEST_F(ResourceTest, ACachedSingleAddressCompletesBeforeTheCallReturns) {
    cacheByLoading("a.png");
    request("r", "some name", {"a.png"});
    EXPECT_EQ(lines, (Lines{"r all a.png"}));  // named by the address, not the request
    EXPECT_EQ(resource.numQueued(), 0u);
}

TEST_F(ResourceTest, ARequestOfCachedAddressesCompletesAtItsTurnWithoutLoading) {
    cacheByLoading("a.png");
    cacheByLoading("b.png");
    // Unlike a single cached address, a list waits for its tick even if all of it is cached. The
    // child events then carry the addresses, not the request's name.
    request("r", "pair", {"a.png", "b.png"});
    EXPECT_TRUE(lines.empty());
    juggler->advanceTime(1.0 / 60);
    EXPECT_EQ(lines, (Lines{"r child a.png", "r child b.png", "r all pair"}));
    EXPECT_FALSE(resource.running());
}

TEST_F(ResourceTest, RequestsAreServedInOrderOnePerTick) {
    request("first", "n1", {"a.png", "b.png"});
    request("second", "n2", {"c.png"});
    juggler->advanceTime(1.0 / 60);
    EXPECT_TRUE(resource.running());
    EXPECT_EQ(resource.numQueued(), 1u);
    // The first request is finished by these pumps, but the next one starts on a tick and not on
    // completion.
    for (int i = 0; i < 4; ++i) ItemFolder::pumpFiles();  // no tick: the second waits
    EXPECT_EQ(lines, (Lines{"first child n1", "first child n1", "first all n1"}));
    EXPECT_EQ(resource.numQueued(), 1u);
    frames(2);
    EXPECT_EQ(lines.back(), "second all n2");
    EXPECT_TRUE(resource.cache().hasCache("b.png"));
}

TEST_F(ResourceTest, RequestsOfOneNameShareOneLoadAndOneEvent) {
    request("one", "a.png", {"a.png"});
    request("two", "a.png", {"a.png"});
    request("other", "c", {"c.png"});
    frame();
    // The child event goes to the request in service alone; the one waiting under the same name
    // hears just the end.
    EXPECT_EQ(lines, (Lines{"one child a.png", "one all a.png", "two all a.png"}));
    // events[0] is the child event, so these two are the completions: both requests were handed
    // the same object.
    EXPECT_EQ(events[1], events[2]);
    EXPECT_EQ(resource.numQueued(), 1u);  // only "other" is left
    frame();
    EXPECT_EQ(lines.back(), "other all c");
}

TEST_F(ResourceTest, AFailureReachesEveryRequestOfItsNameAndNothingIsCached) {
    request("one", "x", {"a.png", "missing.png", "c.png"});
    // The lists differ, but the shared name is enough for this request to fail along with the
    // first.
    request("two", "x", {"missing.png"});
    request("other", "y", {"b.png"});
    frame();
    // a.png arrives, missing.png fails, and c.png is never tried. The fault then goes to both
    // requests named "x".
    EXPECT_EQ(lines, (Lines{"one child x", "one fault ", "two fault "}));
    EXPECT_EQ(messages[1], "missing.png文件找不到");
    EXPECT_EQ(events[1], events[2]);
    EXPECT_FALSE(resource.cache().hasCache("missing.png"));
    EXPECT_FALSE(resource.cache().hasCache("c.png"));  // the rest of the batch was dropped
    frame();
    EXPECT_EQ(lines.back(), "other all y");

    // A later request loads it again.
    folder.writePng("missing.png", 1, 1);
    request("again", "x", {"missing.png"});
    frames(2);
    EXPECT_EQ(lines.back(), "again all x");
}

TEST_F(ResourceTest, AWithdrawnRequestInServiceStillFillsTheCache) {
    // Kept so that the same callback can be passed to removeResListener later.
    LoaderCallback done = note("one", "all");
    resource.addResListener("a.png", {"a.png"}, done, note("one", "fault"));
    request("two", "a.png", {"a.png"});
    juggler->advanceTime(1.0 / 60);
    // Withdrawal silences the request but does not stop its load. The second request is not
    // answered by that load either, and gets its turn at the next tick.
    resource.removeResListener("a.png", done);
    ItemFolder::pumpFiles();
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(resource.cache().hasCache("a.png"));
    juggler->advanceTime(1.0 / 60);  // the waiting request, answered from the cache at its turn
    EXPECT_EQ(lines, (Lines{"two child a.png", "two all a.png"}));
}

TEST_F(ResourceTest, WithdrawalTakesOnlyTheFirstQueuedRequestWithThatCallback) {
    LoaderCallback shared = note("shared", "all");
    resource.addResListener("q", {"a.png"}, shared, {});
    resource.addResListener("p", {"b.png"}, shared, {});
    // The name matches nothing, yet the request "q" is removed: in the queue the callback alone
    // decides, and the first match goes. That leaves "p" as the one request.
    resource.removeResListener("no such name", shared);
    EXPECT_EQ(resource.numQueued(), 1u);
    frames(2);
    EXPECT_EQ(lines, (Lines{"shared all p"}));
    resource.removeResListener("p", shared);  // neither in service nor queued: nothing
}

TEST_F(ResourceTest, AnEmptyAddressFailsItsRequestWithoutBlockingTheQueue) {
    request("bad", "bad", {"a.png", ""});
    request("next", "next", {"b.png"});
    juggler->advanceTime(1.0 / 60);
    // The whole request fails within the tick, so a.png is not delivered as a child although it
    // comes first. The queue is free at once for the next request.
    EXPECT_EQ(lines, (Lines{"bad fault "}));
    EXPECT_FALSE(resource.running());
    frames(2);
    EXPECT_EQ(lines.back(), "next all next");
}

TEST_F(ResourceTest, CallbacksMayQueueFurtherRequests) {
    // The new request is made while the first one's completion is still being delivered, so the
    // queue must accept additions at that moment.
    resource.addResListener("a", {"a.png"}, [&](LoaderEvent&) { request("chained", "b", {"b.png"}); }, {});
    frames(4);
    EXPECT_EQ(lines, (Lines{"chained child b", "chained all b"}));
}

TEST_F(ResourceTest, ProgressReachesTheRequestInService) {
    int progress = 0;
    resource.addResListener("a", {"a.png"}, {}, {}, {}, [&](LoaderEvent&) { ++progress; });
    frames(2);
    EXPECT_EQ(progress, 1);
}

TEST_F(ResourceTest, GcAndFileExist) {
    cacheByLoading("a.png");
    resource.gc("a.png");
    EXPECT_FALSE(resource.cache().hasCache("a.png"));
    // Releasing an address that was never cached does nothing.
    resource.gc("never.png");
    // This looks at the folder and not the cache: a.png was just released and still exists.
    EXPECT_TRUE(resource.fileExist("a.png"));
    EXPECT_FALSE(resource.fileExist("none.png"));
    EXPECT_FALSE(resource.fileExist("../a.png"));
}

TEST_F(ResourceTest, RegistersWithTheRegistryTickerByDefault) {
    // Set before the Resource is built, since one built without a juggler registers with this one.
    Pools::juggler = std::make_shared<rt::Juggler>();
    {
        Resource own;
        own.addResListener("a", {"a.png"}, {}, {});
        Pools::juggler->advanceTime(0.016);
        EXPECT_TRUE(own.running());
    }
    Pools::juggler->advanceTime(0.016);  // a gone loader is no longer ticked
    Pools::resetForTests();
}

TEST(CookiesTest, KeepsTheFirstContentAndReleasesOnDispose) {
    Cookies cookies;
    auto first = std::make_shared<rt::PixelData>(rt::PixelData{1, 1, {1, 2, 3, 4}});
    cookies.setCache("a", first);
    // The second content for an address is ignored, so holders of the first keep seeing the object
    // that is in the cache.
    cookies.setCache("a", std::make_shared<rt::PixelData>());
    EXPECT_EQ(std::get<BitmapPtr>(cookies.getCache("a")), first);

    cookies.dispose("a");
    EXPECT_FALSE(cookies.hasCache("a"));
    // first still owns the object, but dispose emptied it in place. Whoever keeps a picture past
    // its dispose finds a width of 0 and no pixels.
    EXPECT_EQ(first->width, 0);  // the pixels went at once, for every holder
    EXPECT_TRUE(first->rgba.empty());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(cookies.getCache("a")));

    auto record = std::make_shared<ContentRecord>();
    record->bitmapdata = std::make_shared<rt::PixelData>(rt::PixelData{1, 1, {1, 2, 3, 4}});
    // A second owner, because dispose clears the record's own pointer and the emptied pixels could
    // not be checked otherwise.
    BitmapPtr picture = record->bitmapdata;
    record->xml = std::make_shared<pugi::xml_document>();
    cookies.setCache("wk", record);
    cookies.dispose("wk");
    EXPECT_FALSE(record->bitmapdata);
    EXPECT_FALSE(record->xml);
    EXPECT_TRUE(picture->rgba.empty());
    cookies.dispose("never");
}

}  // namespace
