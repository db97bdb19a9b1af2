/*
 * Checks how a LoaderEvent exposes the data it was built with, without running a load. Known keys
 * of a LoaderRecord are copied into typed getters while the record itself stays readable. An event
 * can also carry a plain address, in which case it has no record and its getters give their
 * defaults.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/events/LoaderEvent.h"
#include "engine/loading/ImageLoader.h"

using engine::LoaderEvent;
using engine::LoaderRecord;

namespace {

TEST(LoaderEventTest, RecordKeysAreCopiedIntoFields) {
    auto loader = std::make_shared<engine::ImageLoader>();
    LoaderRecord record;
    record.set("itemsLoaded", 2)
        .set("itemsTotal", 5)
        .set("bytesLoaded", 10)
        .set("bytesTotal", 40)
        .set("bytesRemaining", 30)
        .set("percentLoaded", 0.25)
        .set("itemsSpeed", 3.5)
        .set("message", "gone")
        .set("bytesTotalCurrent", 40)
        .set("name", "kept in data only");
    // The item is a member of the record and not a key, so it is assigned directly.
    record.item = loader;
    LoaderEvent event(LoaderEvent::PROGRESS, record);
    EXPECT_EQ(event.itemsLoaded(), 2);
    EXPECT_EQ(event.itemsTotal(), 5);
    EXPECT_EQ(event.itemBytesLoaded(), 10);
    EXPECT_EQ(event.itemBytesTotal(), 40);
    EXPECT_EQ(event.itemBytesRemaining(), 30);
    EXPECT_DOUBLE_EQ(event.itemPercentLoaded(), 0.25);
    EXPECT_DOUBLE_EQ(event.itemsSpeed(), 3.5);
    EXPECT_EQ(event.message(), "gone");
    EXPECT_EQ(event.bytesTotalCurrent(), 40);
    EXPECT_EQ(event.item(), loader);
    ASSERT_NE(event.record(), nullptr);
    // "name" has no getter checked here; listeners read it through the record.
    EXPECT_EQ(event.record()->get("name").asString(), "kept in data only");
    EXPECT_FALSE(event.bubbles());
}

TEST(LoaderEventTest, AbsentKeysKeepTheirDefaults) {
    LoaderEvent partial(LoaderEvent::OPEN, LoaderRecord{}.set("bytesRemaining", 5));
    EXPECT_EQ(partial.itemBytesRemaining(), 5);
    EXPECT_EQ(partial.itemBytesTotal(), 0);
    // An absent percentage is NaN and not 0, so "unknown" stays distinct from "nothing loaded
    // yet"; absent counts are 0.
    EXPECT_TRUE(std::isnan(partial.itemPercentLoaded()));
    EXPECT_EQ(partial.message(), "");

    LoaderEvent address(LoaderEvent::CHILD_COMPLETE, std::string("item/1.img"));
    ASSERT_NE(address.address(), nullptr);
    EXPECT_EQ(*address.address(), "item/1.img");
    EXPECT_EQ(address.record(), nullptr);
    EXPECT_EQ(address.itemsTotal(), 0);
    EXPECT_TRUE(std::isnan(address.itemsSpeed()));
}

TEST(LoaderEventTest, SpeedTextIsTheWholePartOfTheItemSpeed) {
    // The fraction is cut toward zero, so 12.7 gives 12 and -1.5 gives -1. NaN becomes 0, and
    // 1e300 is held at the largest 64-bit integer, since converting it directly would be
    // undefined.
    const std::pair<double, const char*> cases[] = {
        {12.7, "12k/s"}, {0, "0k/s"}, {-1.5, "-1k/s"}, {NAN, "0k/s"}, {1e300, "9223372036854775807k/s"}};
    for (const auto& [speed, text] : cases)
        EXPECT_EQ(LoaderEvent("x", LoaderRecord{}.set("itemsSpeed", speed)).speed(), text) << speed;
    EXPECT_EQ(LoaderEvent("x").speed(), "0k/s");
}

TEST(LoaderEventTest, CloneHasTheSameTypeAndData) {
    // The text lives in the record, so the clone has to take over the data as well as the type.
    LoaderEvent event(LoaderEvent::ERROR, LoaderRecord{}.set("message", "m"));
    auto copy = event.clone();
    EXPECT_EQ(copy->type(), "error");
    EXPECT_EQ(copy->message(), "m");
}

}  // namespace
