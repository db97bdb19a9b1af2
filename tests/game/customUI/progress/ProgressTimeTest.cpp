/*
 * Tests the ProgressTime bar, which counts a total time down or up while the juggler advances it.
 * Total, warning time and words are set first, then start puts the bar on the juggler; each frame
 * adds to the elapsed time and updates fill and text. Two events mark the course, WARN near the
 * end and OVER at it, and the fixture collects both in one list. Further tests cover restarting,
 * the rotating words, and disposal while a frame is still being handled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TimeBarPack.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JProgressBar.h"
#include "engine/display/JTrunText.h"
#include "engine/utils/TimerUtils.h"
#include "game/customUI/progress/ProgressTime.h"

using game::ProgressTime;

namespace {

class ProgressTimeTest : public timebartest::TimeBarFixture {
protected:
    // Bars made here share the fixture's event list, so a test that uses a second bar clears the
    // list first if it checks events again.
    std::shared_ptr<ProgressTime> bar(double w = 300, double h = 24) {
        auto made = std::make_shared<ProgressTime>(w, h);
        for (const char* type : {ProgressTime::WARN, ProgressTime::OVER})
            made->addEventListener(type, [this, type](rt::Event&) { events.push_back(type); });
        return made;
    }
    // A countdown (or count-up) bar of `total` seconds, started.
    std::shared_ptr<ProgressTime> running(uint32_t total, bool countDown = true, uint32_t warn = 0) {
        auto made = bar();
        made->setIsLastLine(countDown);
        made->setTotalTime(total);
        made->setWarnTime(warn);
        made->start();
        return made;
    }
    static std::string text(const ProgressTime& b) { return b.textField()->text(); }

    std::vector<std::string> events;
};

TEST_F(ProgressTimeTest, ABarIsBuiltStoppedAndEmpty) {
    auto b = bar(300, 24);
    EXPECT_EQ(text(*b), "00:00:00");
    EXPECT_DOUBLE_EQ(b->progress(), 0);
    EXPECT_DOUBLE_EQ(b->progressBar()->maximum(), 1);
    EXPECT_FALSE(b->running());
    EXPECT_FALSE(juggler->contains(b));
    EXPECT_EQ(b->textField()->hAlign(), rt::HAlign::Right);
    EXPECT_EQ(b->wordText()->hAlign(), rt::HAlign::Left);
    EXPECT_DOUBLE_EQ(b->textField()->width(), 300);

    // The time text of bars lower than 28 is at 16; higher ones keep the field's size.
    const std::vector<std::pair<double, double>> fonts = {{24, 16}, {27, 16}, {28, 14}, {40, 20}, {100, 22}};
    // From 28 up the size is half the height (28 gives 14, 40 gives 20) until a cap, seen here as
    // 22 for a height of 100.
    for (const auto& [height, size] : fonts)
        EXPECT_DOUBLE_EQ(bar(200, height)->textField()->fontSize(), size) << height;

    auto labelled = std::make_shared<ProgressTime>(200, 24, std::string("x"));
    EXPECT_NE(labelled->progressBar()->textField(), nullptr) << "the label goes to the bar";
}

TEST_F(ProgressTimeTest, TheTimeTextIsCutToWholeSeconds) {
    struct Case {
        const char* name;
        uint32_t total;
        bool countDown;
        std::vector<double> steps;
        std::string shown;
    };
    const double day = 86400;
    // The day mark is taken from TimerUtils, so the expected text follows whatever that returns.
    const std::string days = "2" + engine::TimerUtils::D_Str() + " ";
    // Cutting never rounds up. A countdown of 60 s has 59.98 s left after one frame and shows 59;
    // a count-up at 0.95 s still shows 0; 0.5 s left shows 0 as well.
    const std::vector<Case> cases = {
        {"countdown of 60 s after one frame", 60, true, {1.0 / 60}, "00:00:59"},
        {"count-up during its first second", 60, false, {0.25, 0.25, 0.25, 0.2}, "00:00:00"},
        {"count-up at one second", 60, false, {0.5, 0.5}, "00:00:01"},
        {"countdown of 2 days 3 hours", uint32_t(2 * day + 3 * 3600), true, {1.0 / 60}, days + "02:59:59"},
        {"countdown near its end", 60, true, {59.5}, "00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = running(c.total, c.countDown);
        for (double step : c.steps) juggler->advanceTime(step);
        EXPECT_EQ(text(*b), c.shown);
        b->dispose();
    }
}

TEST_F(ProgressTimeTest, TheFillFollowsTheElapsedShare) {
    auto b = running(100);
    frames(1, 25);
    EXPECT_DOUBLE_EQ(b->progress(), 0.25);
    EXPECT_DOUBLE_EQ(b->progressBar()->value(), 0.25);
    b->setTimePass(10);
    b->setTimePass(15);  // adds, does not replace
    // 25 s from the frame, plus 10 and 15 added by hand.
    EXPECT_DOUBLE_EQ(b->passTime(), 50);
    // A frame of no length recomputes the share from the new elapsed time, 50 / 100, without
    // adding to it.
    b->advanceTime(0);
    EXPECT_DOUBLE_EQ(b->progress(), 0.5);
    b->setProgress(3);
    EXPECT_DOUBLE_EQ(b->progressBar()->value(), 1) << "clamped by the bar";
}

TEST_F(ProgressTimeTest, TheWarningComesOncePerArmingAndStartsTheBlinking) {
    // The warning point lies at 60 - 10 = 50 s elapsed and has to be passed, not just reached, so
    // it is the 51st frame that warns.
    auto b = running(60, true, 10);
    frames(50, 1);  // exactly 50 s: not yet past the warning point
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(b->textField()->starting());
    frames(1, 1);
    EXPECT_EQ(events, std::vector<std::string>{"WARN"});
    EXPECT_TRUE(b->textField()->starting()) << "the time text blinks";
    // Sending the warning sets the warning time to 0. This is what keeps later frames from warning
    // again until a new time is set.
    EXPECT_EQ(b->warnTime(), 0u);
    frames(3, 1);
    EXPECT_EQ(events.size(), 1u);

    // Blinking switches between white and red every 0.5 s.
    uint32_t before = b->textField()->color();
    frames(1, 0.5);
    EXPECT_NE(b->textField()->color(), before);

    // At 54.5 s the bar is already past the point, so the very next frame warns.
    b->setWarnTime(10);  // armed again
    frames(1, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"WARN", "WARN"}));
}

TEST_F(ProgressTimeTest, TheEndStopsTheBarAndReportsOver) {
    std::vector<double> remaining;
    auto b = bar();
    b->setIsLastLine(true);
    b->setTotalTime(10);
    // The warning time exceeds the total, which puts the point at 10 - 30 = -20 s. Both setters
    // are fed unsigned values; an unsigned subtraction would wrap to a huge number and the warning
    // would never come.
    b->setWarnTime(30);  // past its point from the first frame
    b->start([&](double left) { remaining.push_back(left); });
    EXPECT_TRUE(juggler->contains(b));
    frames(1, 4);
    EXPECT_EQ(events, std::vector<std::string>{"WARN"});
    frames(1, 7);
    EXPECT_EQ(events, (std::vector<std::string>{"WARN", "OVER"}));
    // The callback gets the plain difference, 10 - 4 = 6 and then 10 - 11 = -1, whereas the text
    // stops at zero.
    EXPECT_EQ(remaining, (std::vector<double>{6, -1})) << "called in the frame of OVER too";
    EXPECT_FALSE(b->running());
    EXPECT_FALSE(juggler->contains(b));
    EXPECT_FALSE(b->textField()->starting()) << "the blinking stops";
    EXPECT_TRUE(b->isFlattened()) << "a stopped bar draws from its cache";
    EXPECT_DOUBLE_EQ(b->progressBar()->value(), 1);
    EXPECT_EQ(text(*b), "00:00:00");

    // Both in one frame: WARN first.
    events.clear();
    auto quick = running(5, true, 10);
    frames(1, 6);
    EXPECT_EQ(events, (std::vector<std::string>{"WARN", "OVER"}));

    // Started again: live, from zero.
    quick->start();
    EXPECT_FALSE(quick->isFlattened());
    EXPECT_DOUBLE_EQ(quick->passTime(), 0);
}

// With a total of 0 the elapsed share has no meaningful quotient, so the fill is expected to be
// exactly 1. No warning time is set, hence OVER alone.
TEST_F(ProgressTimeTest, AJobOfNoLengthIsFullAndOverInItsFirstFrame) {
    auto b = running(0);
    frames(1, 0.016);
    EXPECT_EQ(events, std::vector<std::string>{"OVER"});
    EXPECT_DOUBLE_EQ(b->progressBar()->value(), 1);
}

TEST_F(ProgressTimeTest, AListenerMayDisposeTheBarInItsLastFrame) {
    std::vector<double> remaining;
    auto b = bar();
    b->setTotalTime(1);
    // The listener captures the test's own pointer by reference and clears it, so the bar loses
    // this owner in the middle of its own frame. The rest of that frame must cope with a disposed
    // bar.
    b->addEventListener(ProgressTime::OVER, [&b](rt::Event&) {
        b->dispose();
        b.reset();
    });
    b->start([&](double left) { remaining.push_back(left); });
    // Taken before the frame because the shared pointer is null afterwards; it only serves to ask
    // the juggler about that address.
    const rt::IAnimatable* raw = b.get();
    frames(1, 2);
    EXPECT_EQ(b, nullptr);
    EXPECT_TRUE(remaining.empty()) << "no callback after dispose";
    EXPECT_FALSE(juggler->contains(raw));
}

TEST_F(ProgressTimeTest, WordsTakeTurnsAndSurviveAReset) {
    auto b = bar();
    b->setTrunWords(std::vector<std::string>{"建造中", "升级中"});
    b->setTrunWords(std::nullopt);  // keeps them
    b->setTotalTime(100);
    b->start();
    EXPECT_EQ(b->wordText()->text(), "建造中");
    EXPECT_TRUE(b->wordText()->running());
    frames(1, 1.0);  // the first word fades out over a second, the next one stands
    EXPECT_EQ(b->wordText()->text(), "升级中");
    // With two words, the second is still shown after four more seconds.
    frames(4, 1.0);
    EXPECT_EQ(b->wordText()->text(), "升级中");

    b->stop();
    EXPECT_FALSE(b->wordText()->running());
    // A reset clears the shown word and the elapsed time but not the list, so the next start
    // begins with the first word again.
    b->reset();
    EXPECT_EQ(b->wordText()->text(), "");
    EXPECT_DOUBLE_EQ(b->passTime(), 0);
    b->start();
    EXPECT_EQ(b->wordText()->text(), "建造中") << "the list stayed";

    b->setTrunWords(std::vector<std::string>{"治疗中"});
    b->start();
    EXPECT_EQ(b->wordText()->text(), "治疗中") << "exactly the given words";
    EXPECT_EQ(b->wordText()->trunText()->size(), 1u);
}

TEST_F(ProgressTimeTest, DisposeLeavesTheJugglerAndDropsTheCallback) {
    int calls = 0;
    auto b = bar();
    b->setTotalTime(100);
    b->start([&](double) { ++calls; });
    frames(1, 1);
    b->dispose();
    EXPECT_FALSE(juggler->contains(b));
    EXPECT_FALSE(b->running());
    // After dispose both a direct advance and a new start must have no effect; the count stays at
    // the one call from the frame before.
    b->advanceTime(1);
    b->start();
    frames(1, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(juggler->contains(b));
}

}  // namespace
