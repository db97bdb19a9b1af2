/*
 * Tests the batch loader, which takes queued addresses one after another and passes each to an
 * item loader of the matching type. BatchLog turns the events into text lines, and tests compare
 * whole lists of them, so order and repeats count. An event about an item carries a record, while
 * the one that closes the batch has none; that difference tells BatchLog when to stop pumping file
 * reads.
 */
#include <gtest/gtest.h>

#include "engine/loading/ItemFolder.h"
#include "engine/loading/LoadTypes.h"
#include "engine/loading/LoaderMax.h"

using namespace engine;
using enginetest::ItemFolder;

namespace {

// Records the batch loader's end-of-item and end-of-batch events as text.
class BatchLog {
public:
    // The handlers capture this, so a BatchLog must stay where it was built, and it must be
    // destroyed no later than its listeners.
    explicit BatchLog(LoaderMax& loader) {
        for (const char* type : {"childComplete", "error", "complete"})
            _listeners.emplace_back(loader.addEventListener(type, [this, type](rt::Event& e) {
                auto& event = static_cast<LoaderEvent&>(e);
                std::string line = type;
                // The parts are added only when present: a failed item gives "error b.png [...]",
                // while the end of a batch gives "error (no data)" or "complete (no data)".
                if (event.item()) line += " " + event.item()->url();
                if (!event.message().empty()) line += " [" + event.message() + "]";
                if (!event.record()) line += " (no data)";
                lines.push_back(line);
                if (!event.record()) ended = true;
            }));
    }
    // Pumps file reads until the batch has ended.
    void run() {
        // After dispose no closing event comes, so the limit of 20 pumps is what ends this loop.
        for (int i = 0; i < 20 && !ended; ++i) ItemFolder::pumpFiles();
    }

    std::vector<std::string> lines;
    bool ended = false;

private:
    std::vector<rt::ScopedListener> _listeners;
};

using Lines = std::vector<std::string>;

class LoaderMaxTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.writePng("a.png", 1, 1);
        folder.writePng("c.img", 1, 1);
    }
    ItemFolder folder;
    LoaderMax loader;
    // Declared after the loader because it registers on it, and so destroyed first, which removes
    // the listeners while the loader still exists.
    BatchLog log{loader};
};

TEST_F(LoaderMaxTest, AFailedItemDoesNotStopTheBatch) {
    for (const char* url : {"a.png", "b.png", "c.img"}) loader.append(url);
    EXPECT_EQ(loader.total(), 3u);
    loader.load();
    EXPECT_EQ(loader.total(), 2u);  // the one loading is not counted
    log.run();
    EXPECT_EQ(log.lines, (Lines{"childComplete a.png", "error b.png [b.png文件找不到]", "childComplete c.img",
                                "complete (no data)"}));
}

// The last item decides how the batch closes: here "error" although a.png arrived, whereas a
// failure in the middle still ends in "complete". The first error names its item, the second has
// neither item nor record.
TEST_F(LoaderMaxTest, ABatchWhoseLastItemFailsEndsWithASecondError) {
    loader.append("a.png");
    loader.append("b.png");
    loader.load();
    log.run();
    EXPECT_EQ(log.lines, (Lines{"childComplete a.png", "error b.png [b.png文件找不到]", "error (no data)"}));
}

TEST_F(LoaderMaxTest, AnAddressIsQueuedOnceAndEmptyOnesAreRefused) {
    loader.append("a.png");
    loader.append("a.png");
    EXPECT_EQ(loader.total(), 1u);
    // The inner catch checks the text and rethrows, so that EXPECT_THROW can still check the type.
    EXPECT_THROW(
        {
            try {
                loader.append("");
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "加载地址不能为空");
                throw;
            }
        },
        std::invalid_argument);
    loader.load();
    log.run();
    EXPECT_EQ(log.lines, (Lines{"childComplete a.png", "complete (no data)"}));
}

TEST_F(LoaderMaxTest, AnAddressWithoutTypeFailsAndTheBatchEnds) {
    loader.append("notes.txt");
    loader.load();
    // No pump has run, so both the item's error and the closing one must come from within load.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[1], "error (no data)");
}

TEST_F(LoaderMaxTest, ManyFailuresInsideLoadDoNotNest) {
    // If each failure started the next item by a nested call, 2000 of them would deepen the stack
    // 2000 times. The expected 2001 lines are one per item plus the closing error.
    for (int i = 0; i < 2000; ++i) loader.append("missing/" + std::to_string(i) + ".png");
    loader.load();  // every item fails within load, one after another
    EXPECT_EQ(log.lines.size(), 2001u);
    EXPECT_EQ(log.lines.back(), "error (no data)");
}

TEST_F(LoaderMaxTest, IosBatchCompletesWithinLoad) {
    GameConfig::OS = OSType::IOS;
    loader.append("a.png");
    loader.append("c.img");
    loader.load();
    EXPECT_EQ(log.lines, (Lines{"childComplete a.png", "childComplete c.img", "complete (no data)"}));
}

TEST_F(LoaderMaxTest, OpenAndProgressCarryTheCounts) {
    std::vector<int64_t> openTotals;
    double percent = 0;
    rt::ScopedListener open = loader.addEventListener("open", [&](rt::Event& e) {
        auto& event = static_cast<LoaderEvent&>(e);
        openTotals.push_back(event.itemsTotal());
        EXPECT_TRUE(event.item());
        EXPECT_EQ(event.itemBytesTotal(), 0);  // the item's byte keys stay in the data
    });
    rt::ScopedListener progress = loader.addEventListener("progress", [&](rt::Event& e) {
        percent = static_cast<LoaderEvent&>(e).record()->get("percentLoaded").asDouble();
    });
    loader.append("a.png");
    loader.append("c.img");
    loader.load();
    log.run();
    // Both items report a total of 2, so the count covers the whole batch and does not shrink as
    // items finish.
    EXPECT_EQ(openTotals, (std::vector<int64_t>{2, 2}));
    // Each progress event overwrites percent, so this is the value of the last one.
    EXPECT_DOUBLE_EQ(percent, 1.0);
}

TEST_F(LoaderMaxTest, DisposeLeavesItQuietAndReusable) {
    loader.append("a.png");
    loader.append("c.img");
    loader.load();
    // a.png is still being read at this point; its result must not surface later as an event.
    loader.dispose();
    log.run();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(loader.total(), 0u);

    loader.append("c.img");
    loader.load();
    log.run();
    EXPECT_EQ(log.lines, (Lines{"childComplete c.img", "complete (no data)"}));
}

TEST_F(LoaderMaxTest, DisposeFromAnErrorListenerDropsTheRestOfTheBatch) {
    // The dispose happens while the loader is still sending the event, inside load. Neither a.png
    // nor a closing event may follow.
    rt::ScopedListener onError = loader.addEventListener("error", [&](rt::Event&) { loader.dispose(); });
    for (const char* url : {"b.png", "a.png"}) loader.append(url);
    loader.load();
    log.run();
    EXPECT_EQ(log.lines, (Lines{"error b.png [b.png文件找不到]"}));
}

TEST_F(LoaderMaxTest, OneReusedItemLoaderPerType) {
    auto image = loader.loaderOf("image");
    loader.append("a.png");
    loader.append("c.img");
    loader.load();
    log.run();
    EXPECT_EQ(loader.loaderOf("image"), image);
    // Both pictures went through the same object, which keeps the address of the last one. Content
    // must therefore be taken from it before the next item of that type starts.
    EXPECT_EQ(image->url(), "c.img");
    for (const std::string& type : LoadTypes::AVAILABLE_TYPES) EXPECT_TRUE(loader.loaderOf(type)) << type;
}

}  // namespace
