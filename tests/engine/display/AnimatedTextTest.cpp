/*
 * Checks two texts that change with time: one switches between two colours, the other shows a list
 * of words in turn and fades each out. Both join the static juggler on start and leave it on stop
 * or dispose, so the fixture has to install its juggler before a text starts. The tests then feed
 * in frames of chosen lengths and read colour, text and opacity after them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/configs/StageConstants.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JTrunText.h"
#include "runtime/anim/Juggler.h"

using engine::JFlashText;
using engine::JTrunText;

namespace {

constexpr uint32_t WHITE = 0xFFFFFF, RED = 0xFF0000;

// The texts join the framework's frame juggler; the tests advance it.
class AnimatedTextTest : public ::testing::Test {
protected:
    void SetUp() override { engine::StageConstants::juggler = juggler; }
    void TearDown() override { engine::StageConstants::resetForTests(); }
    // Each step is a frame of its own. The split matters, as a text reacts once per frame: two
    // frames of 0.3 s are not one of 0.6 s.
    void advance(double seconds, int steps = 1) {
        for (int i = 0; i < steps; ++i) juggler->advanceTime(seconds);
    }

    std::shared_ptr<rt::Juggler> juggler = std::make_shared<rt::Juggler>();
};

TEST_F(AnimatedTextTest, FlashingSwitchesColourOnceSpeedHasPassedAndDropsTheRest) {
    struct Case {
        double frame;
        int frames;
        std::vector<uint32_t> colours;  // after each frame
    };
    // A colour lasts 0.5 s, so frames of 0.25 s switch at 0.5 and 1.0. With 0.3 s frames, keeping
    // the remainder would bring a switch at about 1.5 already, and the fifth colour would differ.
    const Case cases[] = {
        {0.25, 4, {WHITE, RED, RED, WHITE}},
        // Switches at 0.6, 1.2 and 1.8: the time past `speed` is dropped at each.
        {0.3, 6, {WHITE, RED, RED, WHITE, WHITE, RED}},
    };
    for (const auto& c : cases) {
        auto text = std::make_shared<JFlashText>(100, 30, "12:00", WHITE);
        text->start();
        std::vector<uint32_t> seen;
        for (int i = 0; i < c.frames; ++i) {
            advance(c.frame);
            seen.push_back(text->color());
        }
        EXPECT_EQ(seen, c.colours) << c.frame;
        // Takes the text off the shared juggler before the next case advances it.
        text->dispose();
    }
}

TEST_F(AnimatedTextTest, FlashingStartsOnceAndStopsWhereItIs) {
    auto text = std::make_shared<JFlashText>(100, 30, "12:00");
    EXPECT_EQ(text->color(), 0u);  // black unless given
    text->start();
    // The second start must change nothing. A text that joined twice would get 0.6 s in each frame
    // and have switched twice by the second, ending on another colour.
    text->start();
    EXPECT_TRUE(text->starting());
    advance(0.3);
    advance(0.3);
    EXPECT_EQ(text->color(), WHITE);  // neither colour at the start: the default first
    text->stop();
    EXPECT_FALSE(text->starting());
    EXPECT_FALSE(juggler->contains(text));
    EXPECT_EQ(text->color(), WHITE);
    // The elapsed time went back to 0 with the stop.
    text->start();
    // Called directly and not through the juggler; 0.3 s is short of the 0.5 s a colour lasts.
    text->advanceTime(0.3);
    EXPECT_EQ(text->color(), WHITE);
    text->dispose();
    EXPECT_FALSE(text->starting());
    EXPECT_FALSE(juggler->contains(text));
}

TEST_F(AnimatedTextTest, WordsComeUpInTurnAndFadeAfterTheirPause) {
    auto text = std::make_shared<JTrunText>(200, 30, "idle");
    // With no words there is nothing to run, and the text given at construction stays.
    text->start();
    EXPECT_FALSE(text->running());
    EXPECT_EQ(text->text(), "idle");

    text->addWord("one");
    text->addWord("two");
    text->start();
    std::vector<std::string> shown{text->text()};
    EXPECT_DOUBLE_EQ(text->alpha(), 1);
    advance(0.5);
    EXPECT_NEAR(text->alpha(), 0.5, 1e-9);  // the first word fades at once
    // From one word to the next takes 5 s: four at full opacity, then a fade of one second, read
    // here in two halves.
    for (int word = 0; word < 2; ++word) {
        advance(0.5);  // end of a fade: the next word at full opacity
        shown.push_back(text->text());
        EXPECT_DOUBLE_EQ(text->alpha(), 1);
        advance(1, 4);  // it stands for `speed` seconds
        EXPECT_DOUBLE_EQ(text->alpha(), 1);
        EXPECT_EQ(text->text(), shown.back());
        advance(0.5);
    }
    // After the last word the list begins again.
    EXPECT_EQ(shown, (std::vector<std::string>{"one", "two", "one"}));

    text->stop();
    EXPECT_FALSE(text->running());
    double alpha = text->alpha();
    advance(2);
    EXPECT_DOUBLE_EQ(text->alpha(), alpha);
    text->dispose();
}

TEST_F(AnimatedTextTest, TheWordListIsSharedAndMayEmptyWhileFading) {
    auto words = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b", "a"});
    auto text = std::make_shared<JTrunText>(200, 30);
    text->setTrunText(words);
    // Removes the first match and leaves the later "a". The text works on the caller's own list,
    // so the change shows in `words`.
    text->removeWord("a");
    EXPECT_EQ(*words, (std::vector<std::string>{"b", "a"}));
    text->start();
    EXPECT_EQ(text->text(), "b");
    // Emptied during the fade: with no next word to take, the text keeps the last one.
    words->clear();
    advance(1);
    advance(5);
    EXPECT_EQ(text->text(), "b");
    words->push_back("c");  // refilled: the next repeat shows it
    advance(5);
    EXPECT_EQ(text->text(), "c");
    text->dispose();
    EXPECT_FALSE(text->running());
    // Disposing the text leaves the shared list as it was.
    EXPECT_EQ(words->size(), 1u);
}

}  // namespace
