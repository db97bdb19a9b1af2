/*
 * Follows a picture from its address to the screen and back out of the cache. An image asks the
 * shared resource loader for its address, shows the picture when the file arrives, and reports it
 * through a callback and an event. `AutoRelease` tracks the use of addresses and drops a cached
 * picture 15 seconds after its last user has gone. The tests drive loading and release separately:
 * `frames()` lets files arrive, while `seconds()` moves the test clock on. Loader, juggler and
 * release tracker are global, so they are set up anew for each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JImage.h"
#include "engine/loading/AutoRelease.h"
#include "engine/loading/ItemFolder.h"
#include "engine/loading/Resource.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Log.h"
#include "runtime/app/Timer.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "support/RenderTestSupport.h"

using namespace engine;
using enginetest::ItemFolder;

namespace {

class JImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The delayed release is measured on this clock, so it is reset before the `AutoRelease`
        // instance is made below.
        rt::Clock::resetForTests();
        AutoRelease::resetForTests();
        Pools::juggler = std::make_shared<rt::Juggler>();
        Pools::resource = std::make_shared<Resource>();
        AutoRelease::getInstance();
        // The two pictures differ in size, so a width of 6 or 3 tells a test which of them is
        // shown.
        folder.writePng("item/1.img", 6, 4, 0x0000ffff);
        folder.writePng("item/2.img", 3, 3, 0x00ff00ff);
    }
    void TearDown() override {
        AutoRelease::resetForTests();
        Pools::resetForTests();
    }
    // A load needs both halves of this step: the juggler's frame and the delivery of file results.
    // Without a call to it a requested picture stays pending, which several tests use to act
    // before it arrives.
    void frames(int count = 2) {
        for (int i = 0; i < count; ++i) {
            Pools::juggler->advanceTime(1.0 / 60);
            ItemFolder::pumpFiles();
        }
    }
    // Whole seconds of the release's tick.
    void seconds(int count) {
        // Goes one second at a time and fires the due timers after each, so a tick that counts
        // seconds sees each of them rather than one long jump.
        for (int i = 0; i < count; ++i) {
            rt::Clock::advanceMs(1000);
            rt::Timer::fireDue();
        }
    }
    bool cached(const std::string& url) { return Pools::resource->cache().hasCache(url); }
    // The counters belong to the fixture, not to the image: with two watched images, `completes`
    // is the sum of both.
    std::shared_ptr<JImage> watched() {
        auto image = std::make_shared<JImage>();
        image->setCompleteFun([this] { ++completes; });
        image->setFaultFun([this] { ++faults; });
        listeners.emplace_back(image->addEventListener("complete", [this](rt::Event&) { ++completeEvents; }));
        return image;
    }

    ItemFolder folder;
    int completes = 0, faults = 0, completeEvents = 0;
    // Keeps the event listeners connected until the test ends. A `ScopedListener` left as a
    // temporary would disconnect at once.
    std::vector<rt::ScopedListener> listeners;
};

TEST_F(JImageTest, ShowsThePictureOfItsAddress) {
    auto image = watched();
    image->setUrl("item/1.img");
    EXPECT_FALSE(image->image());  // nothing until it arrives
    frames();
    ASSERT_TRUE(image->image());
    EXPECT_DOUBLE_EQ(image->image()->width(), 6);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(completeEvents, 1);

    auto stage = std::make_shared<rt::Stage>(20, 20, 0x000000);
    // Moved to x = 10 and 6 wide, the picture covers x 10 to 15. Pixel 12 is therefore its blue
    // and pixel 5 the black stage.
    image->setX(10);
    stage->addChild(image);
    testsupport::OffscreenRender screen(20, 20);
    screen.render(*stage);
    EXPECT_TRUE(testsupport::colorNear(screen.pixel(12, 2), 0x0000ffff));
    EXPECT_TRUE(testsupport::colorNear(screen.pixel(5, 2), 0x000000ff));
}

TEST_F(JImageTest, ACachedAddressShowsBeforeTheSetterReturns) {
    auto first = watched();
    first->setUrl("item/1.img");
    frames();
    auto second = watched();
    // There is no `frames()` after this call, so the second completion can only come from inside
    // the setter. Callbacks must therefore be set before the address, as `watched()` does.
    second->setUrl("item/1.img");
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(completeEvents, 2);
    ASSERT_TRUE(second->image());
    // Each has its own texture over the one shared picture.
    EXPECT_NE(first->image()->texture(), second->image()->texture());
}

TEST_F(JImageTest, ThePictureIsFreedFifteenSecondsAfterItsLastUser) {
    auto a = watched();
    auto b = watched();
    a->setUrl("item/1.img");
    b->setUrl("item/1.img");
    frames();
    a->clear();
    // Longer than the 15 second delay, but one user is left, so the countdown has not begun. It
    // starts when `b` is cleared: still cached after 14 seconds, gone after the 15th.
    seconds(20);
    EXPECT_TRUE(cached("item/1.img"));  // b still uses it
    b->clear();
    seconds(14);
    EXPECT_TRUE(cached("item/1.img"));
    seconds(1);
    EXPECT_FALSE(cached("item/1.img"));
}

TEST_F(JImageTest, TakingTheAddressAgainWithinTheDelayKeepsIt) {
    auto a = watched();
    a->setUrl("item/1.img");
    frames();
    // Disposing gives the use back just as `clear()` does and starts the delay. Taking the address
    // again after 10 seconds cancels it, so 30 more seconds do not free the picture.
    a->dispose();
    seconds(10);
    auto b = watched();
    b->setUrl("item/1.img");
    EXPECT_EQ(completes, 2);  // from the cache
    seconds(30);
    EXPECT_TRUE(cached("item/1.img"));
}

TEST_F(JImageTest, ANewAddressGivesTheOldOneBack) {
    auto image = watched();
    image->setUrl("item/1.img");
    image->setUrl("item/2.img");  // before the first arrived: its request is withdrawn
    frames(4);
    EXPECT_EQ(completes, 1);
    EXPECT_DOUBLE_EQ(image->image()->width(), 3);
    EXPECT_FALSE(cached("item/1.img"));  // never loaded
    // `isRelease` is true for an address that is in use and false for one that was given up, so it
    // shows here that the withdrawn request left no use behind.
    EXPECT_FALSE(AutoRelease::getInstance().isRelease("item/1.img"));
    EXPECT_TRUE(AutoRelease::getInstance().isRelease("item/2.img"));

    // Held here so the texture can still be asked after the image has let go of it. The image
    // disposes its own texture, while the shared picture is left to the release delay.
    rt::TexturePtr shown = image->image()->texture();
    image->setUrl("");
    EXPECT_FALSE(image->image());
    EXPECT_TRUE(shown->disposed());
    EXPECT_FALSE(AutoRelease::getInstance().isRelease("item/2.img"));
}

TEST_F(JImageTest, AFailedLoadLeavesItEmptyAndCanBeAskedAgain) {
    auto image = watched();
    rt::LogCapture log;
    // No such file has been written yet. The failure empties `url()` and gives the use back, and
    // it is not remembered: once the file exists, the same address loads normally.
    image->setUrl("item/9.img");
    frames();
    EXPECT_EQ(faults, 1);
    EXPECT_EQ(image->url(), "");
    EXPECT_TRUE(log.contains("[WARN] no picture: item/9.img"));
    EXPECT_FALSE(AutoRelease::getInstance().isRelease("item/9.img"));

    folder.writePng("item/9.img", 2, 2);
    image->setUrl("item/9.img");
    frames();
    EXPECT_EQ(completes, 1);
}

TEST_F(JImageTest, AnEmptyPictureInTheCacheIsLoggedAndShowsNothing) {
    // A picture without pixels is put straight into the cache, so the setter meets it at once. It
    // is logged and does not count as a completion.
    Pools::resource->cache().setCache("item/0.img", std::make_shared<rt::PixelData>());
    auto image = watched();
    rt::LogCapture log;
    image->setUrl("item/0.img");
    EXPECT_TRUE(log.contains("JImage error:item/0.img"));
    EXPECT_FALSE(image->image());
    EXPECT_EQ(image->url(), "item/0.img");  // the address and its use are kept
    EXPECT_EQ(completes, 0);
}

TEST_F(JImageTest, ClearSetsTheScaleBackAndDisposeForgetsTheCallbacks) {
    auto image = watched();
    image->setUrl("item/1.img");
    frames();
    image->setScaleX(0.5);
    image->setScaleY(2);
    image->clear();
    EXPECT_DOUBLE_EQ(image->scaleX(), 1);
    EXPECT_DOUBLE_EQ(image->scaleY(), 1);
    EXPECT_EQ(image->numChildren(), 0);

    image->setUrl("item/2.img");
    // Disposed while the second picture is still on its way. The count stays at the 1 from the
    // first load, so a late arrival must not reach the callback.
    image->dispose();
    frames();
    EXPECT_EQ(completes, 1);
}

TEST_F(JImageTest, WithoutAResourceLoaderItIsMisuse) {
    Pools::resource.reset();
    JImage image;
    // The error is thrown by the setter itself, not reported later through the fault callback.
    EXPECT_THROW(image.setUrl("item/1.img"), std::logic_error);
}

}  // namespace

namespace {

TEST_F(JImageTest, DisposeAfterTheRegistryWasResetGivesItsUseBack) {
    auto image = watched();
    image->setUrl("item/1.img");
    Pools::resource.reset();  // as on logout or shutdown, with the view still alive
    // The request is still pending and the loader it was made through is gone from the pools.
    // Giving the address back must cope with that, unlike asking for a new one, which throws.
    EXPECT_NO_THROW(image->dispose());
    EXPECT_TRUE(image->url().empty());
}

// A list row cleared after the registry was reset empties its pictures.
TEST_F(JImageTest, EmptyingThePictureNeedsNoResourceLoader) {
    auto image = watched();
    image->setUrl("item/1.img");
    Pools::resource.reset();
    EXPECT_NO_THROW(image->setUrl(""));
    EXPECT_TRUE(image->url().empty());
}

}  // namespace

// The report button's box once grew past its slot: its icon was placed while
// still empty and kept that place when the picture came.
TEST_F(JImageTest, AButtonCentresAnIconWhosePictureArrivesLater) {
    // The icon has no size when it is set, so the button has to place it again when the picture
    // comes. `setSize` follows `setIcon` because an icon sizes a button without a label; the 20 x
    // 20 set last must outlive the arrival of the picture.
    JButton button(std::make_shared<rt::Quad>(20, 20, 0x808080));
    button.setIconPading(0);
    auto icon = std::make_shared<JImage>();
    icon->setUrl("item/1.img");
    button.setIcon(icon);
    button.setSize(20, 20);
    frames();
    ASSERT_NE(icon->image(), nullptr);
    EXPECT_DOUBLE_EQ(icon->x(), 7);  // (20 - 6) / 2
    EXPECT_DOUBLE_EQ(icon->y(), 8);  // (20 - 4) / 2
    EXPECT_DOUBLE_EQ(button.width(), 20);
}
