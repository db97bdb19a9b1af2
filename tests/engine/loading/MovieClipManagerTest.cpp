/*
 * Tests the manager that loads texture atlases on request, hands their frames to callbacks and
 * drops atlases left idle. The manager's state is static and it finds its store through Pools, so
 * the fixture resets both around each test. Time moves only when a test asks: loadFrames updates
 * the store to advance loading, and after moves the clock and fires the sweeps. Results are read
 * from the answers list, the use records and the number of files the store asked for.
 */
#include <gtest/gtest.h>

#include "engine/core/Pools.h"
#include "engine/loading/MovieClipManager.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Timer.h"
#include "runtime/assets/AssetStore.h"
#include "support/RenderTestSupport.h"

using namespace engine;

namespace {

// An atlas description with regions of 2 x 2 named as given, left to right.
std::string atlasXml(const std::vector<std::string>& regions) {
    std::string xml = "<TextureAtlas imagePath=\"x.png\">";
    // Regions sit side by side, so the third one, i = 2, starts at x = 4.
    for (size_t i = 0; i < regions.size(); ++i)
        xml += "<SubTexture name=\"" + regions[i] + "\" x=\"" + std::to_string(2 * i) +
               "\" y=\"0\" width=\"2\" height=\"2\"/>";
    return xml + "</TextureAtlas>";
}

class MovieClipManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is reset first, so that sweep times in the tests count from 0.
        rt::Clock::resetForTests();
        MovieClipManager::resetForTests();
        store = std::make_shared<rt::AssetStore>();
        // Counts the store's requests for files. One atlas takes two, its picture and its
        // description, so filesRead == 2 means it was loaded once.
        store->setResolver([this](const std::string& address) {
            ++filesRead;
            return dir.file(address);
        });
        Pools::movieClipManager = store;
        // The regions are stored in reverse name order, so a test can tell sorted frames from
        // frames in file order.
        writeAtlas("effect/1001", {"1001_b", "1001_a"});
        writeAtlas("effect/2002", {"2002_0"});
        // The region name does not start with the atlas name, so this atlas loads but yields no
        // frames to deliver.
        writeAtlas("effect/3003", {"other_0"});
    }
    void TearDown() override {
        MovieClipManager::resetForTests();
        Pools::resetForTests();
    }
    void writeAtlas(const std::string& path, const std::vector<std::string>& regions) {
        // The picture is exactly as wide as the regions that atlasXml lays out: two regions need 4
        // x 2 pixels.
        dir.write(path + ".img", testsupport::encodePng(testsupport::makePixels(
                                     int(2 * regions.size()), 2, [](int, int) { return 0x00ff00ffu; })));
        dir.write(path + ".xml", atlasXml(regions));
    }
    // Builds a callback that logs "<tag> <frame count> <param>", with "-" when the request passed
    // no int. Two calls with the same tag still make two different callbacks.
    MovieClipManager::OnComplete note(const std::string& tag) {
        return [this, tag](const MovieClipManager::Frames& frames, const std::any& params) {
            const int* p = std::any_cast<int>(&params);
            answers.push_back(tag + " " + std::to_string(frames.size()) + " " +
                              (p ? std::to_string(*p) : "-"));
            lastFrames = frames;
        };
    }
    void loadFrames(int count = 3) {
        // The tests allow three updates per atlas, hence 6 for two atlases and 9 for three.
        for (int i = 0; i < count; ++i) store->update();
    }
    // Moves the clock on by whole milliseconds and fires the due sweeps.
    void after(int ms) {
        rt::Clock::advanceMs(ms);
        rt::Timer::fireDue();
    }

    testsupport::TempDir dir;
    std::shared_ptr<rt::AssetStore> store;
    int filesRead = 0;
    std::vector<std::string> answers;
    MovieClipManager::Frames lastFrames;
};

TEST_F(MovieClipManagerTest, TwoRequestsForOneAtlasShareOneLoad) {
    MovieClipManager::getMovieClipTextures("effect/1001", note("first"), 1);
    MovieClipManager::getMovieClipTextures("effect/1001", note("second"), 2);
    // Only the second request counts as waiting; the first is the one being loaded.
    EXPECT_EQ(MovieClipManager::numWaiting(), 1u);
    EXPECT_EQ(MovieClipManager::currentLoadUrl(), "effect/1001");
    loadFrames();
    EXPECT_EQ(answers, (std::vector<std::string>{"first 2 1", "second 2 2"}));
    EXPECT_EQ(filesRead, 2);
    // One load but two users, so the atlas has to be released twice before it is idle.
    EXPECT_EQ(MovieClipManager::useRecordOf("1001")->count, 2);
    // Frames in name order, shared by the users.
    ASSERT_EQ(lastFrames.size(), 2u);
    EXPECT_EQ(lastFrames[0], store->getTextureAtlas("1001")->getTexture("1001_a"));
}

TEST_F(MovieClipManagerTest, ALoadedAtlasIsAnsweredAtOnceOnlyWhileNothingLoads) {
    MovieClipManager::getMovieClipTextures("effect/1001", note("load"));
    loadFrames();
    MovieClipManager::getMovieClipTextures("effect/1001", note("idle"));
    EXPECT_EQ(answers.back(), "idle 2 -");

    MovieClipManager::getMovieClipTextures("effect/2002", note("other"));
    // The atlas is already there, yet the request queues behind the running load and is answered
    // in its turn.
    MovieClipManager::getMovieClipTextures("effect/1001", note("waits"));
    EXPECT_EQ(answers.size(), 2u);
    loadFrames();
    EXPECT_EQ(answers, (std::vector<std::string>{"load 2 -", "idle 2 -", "other 1 -", "waits 2 -"}));
}

TEST_F(MovieClipManagerTest, IdleAtlasesAreSweptAfterTenSeconds) {
    MovieClipManager::getMovieClipTextures("effect/1001", note("a"));  // the sweep starts at t = 0
    MovieClipManager::getMovieClipTextures("effect/1001", note("b"));
    loadFrames();
    MovieClipManager::removeMovieclip("effect/1001");
    MovieClipManager::removeMovieclip("effect/1001");
    // If the count went to -1 here, the next request would bring it to 0 and an atlas in use would
    // look idle.
    MovieClipManager::removeMovieclip("effect/1001");  // never below 0
    EXPECT_EQ(MovieClipManager::useRecordOf("1001")->count, 0);
    after(5000);
    after(5000);  // idle exactly 10 s: kept
    EXPECT_TRUE(store->getTextureAtlas("1001"));
    // The release was at 0 and the limit must be exceeded: the sweeps at 5 s and 10 s keep the
    // atlas, the one at 15 s removes it together with its use record.
    after(5000);
    EXPECT_FALSE(store->getTextureAtlas("1001"));
    EXPECT_FALSE(MovieClipManager::useRecordOf("1001"));
}

TEST_F(MovieClipManagerTest, ARequestBeforeTheSweepKeepsTheAtlas) {
    MovieClipManager::getMovieClipTextures("effect/1001", note("a"));
    loadFrames();
    MovieClipManager::removeMovieclip("effect/1001");
    after(5000);
    MovieClipManager::getMovieClipTextures("effect/1001", note("again"));
    // The count went from 1 to 0 on release and is back at 1, so the 30 s that follow do not count
    // as idle.
    EXPECT_EQ(MovieClipManager::useRecordOf("1001")->count, 1);
    after(30000);
    EXPECT_TRUE(store->getTextureAtlas("1001"));
    EXPECT_EQ(filesRead, 2);
}

TEST_F(MovieClipManagerTest, WithdrawalTakesTheMatchingWaitingRequestOnly) {
    // Kept in a variable because withdrawal needs the very callback that was registered, not one
    // that merely behaves alike.
    MovieClipManager::OnComplete f = note("f");
    MovieClipManager::getMovieClipTextures("effect/2002", note("loading"));
    MovieClipManager::getMovieClipTextures("effect/1001", f);  // (q, f)
    MovieClipManager::getMovieClipTextures("effect/2002", f);  // (p, f)
    // Atlas and callback must both match. The loading request has the same atlas but another
    // callback, and the queued one for 1001 has the same callback but another atlas, so both stay.
    MovieClipManager::removeGetCall("effect/2002", f);
    MovieClipManager::removeGetCall("effect/2002", note("f"));  // another callback: no match
    EXPECT_EQ(MovieClipManager::numWaiting(), 1u);
    loadFrames(6);
    EXPECT_EQ(answers, (std::vector<std::string>{"loading 1 -", "f 2 -"}));
}

TEST_F(MovieClipManagerTest, FailedOrUnnamedAtlasesAnswerNothingAndTheQueueGoesOn) {
    MovieClipManager::getMovieClipTextures("effect/none", note("missing"));
    MovieClipManager::getMovieClipTextures("effect/3003", note("unnamed"));
    MovieClipManager::getMovieClipTextures("effect/2002", note("next"));
    MovieClipManager::getMovieClipTextures("effect/2002", {});  // no callback: nothing counted
    loadFrames(9);
    // Neither failure calls back, so a requester gets no notice that its frames will not come.
    EXPECT_EQ(answers, (std::vector<std::string>{"next 1 -"}));
    EXPECT_EQ(MovieClipManager::useRecordOf("2002")->count, 1);
    // Loaded but never delivered: no use record, never swept.
    EXPECT_FALSE(MovieClipManager::useRecordOf("3003"));
    after(60000);
    EXPECT_TRUE(store->getTextureAtlas("3003"));
}

TEST_F(MovieClipManagerTest, NoAtlasStoreIsMisuse) {
    // The fixture still holds the store, but the manager looks only in Pools and throws during the
    // request.
    Pools::movieClipManager.reset();
    EXPECT_THROW(MovieClipManager::getMovieClipTextures("effect/1001", note("x")), std::logic_error);
}

}  // namespace
