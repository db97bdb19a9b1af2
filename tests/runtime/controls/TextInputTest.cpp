/*
 * Exercises the text input from its character filter up to focus, keys, composition and SDL
 * events. Typed text passes the restriction and the length limit before it replaces the selection,
 * whereas setText bypasses the limit. Focus is shared state held by TextInputMethod, which routes
 * committed text and compositions to the focused input and calls the platform when focus comes or
 * goes. The fixture replaces those platform calls with counters and logs events by type, so tests
 * can check both what changed and how often it was reported.
 */
#include "runtime/controls/TextInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/RestrictSet.h"
#include "runtime/controls/TextInputMethod.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/input/KeyCodes.h"
#include "runtime/input/TouchProcessor.h"
#include "runtime/text/FontManager.h"

using namespace rt;

TEST(RestrictSetTest, AcceptsWhatTheUsualFormSays) {
    struct Case {
        const char* restrict;
        char32_t character;
        bool allowed;
    };
    // A caret switches between allowing and refusing, and a leading one starts from everything
    // allowed: "A-Z^Q" is the capitals without Q. A backslash makes the next character literal, a
    // hyphen lacking one of its ends stands for itself, and "z-a" covers the same range as "a-z".
    // An empty string allows nothing.
    const Case cases[] = {
        {"0-9", U'5', true},    {"0-9", U'a', false},   {"a-zA-Z", U'Q', true},   {"a-zA-Z", U'3', false},
        {"^0-9", U'a', true},   {"^0-9", U'7', false},  {"A-Z^Q", U'B', true},    {"A-Z^Q", U'Q', false},
        {"\\-0-9", U'-', true}, {"\\-0-9", U'5', true}, {"\\-0-9", U'a', false},  {"\\^", U'^', true},
        {"a\\\\", U'\\', true}, {"", U'a', false},      {"-a", U'-', true},       {"a-", U'-', true},
        {"a-", U'b', false},    {"z-a", U'm', true},    {"^\\^", U'^', false},    {"^\\^", U'x', true},
        {"一-龥", U'中', true}, {"一-龥", U'a', false}, {"0-9一-龥", U'7', true}, {"\xff", U'a', false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RestrictSet(c.restrict).allows(c.character), c.allowed)
            << '"' << c.restrict << "\" with U+" << std::hex << static_cast<uint32_t>(c.character);
}

namespace {

class TextInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        FontManager::resetForTests();
        // These callbacks capture the fixture while the platform hook is static, so TearDown
        // resets it before the counters go away.
        TextInputMethod::Platform platform;
        platform.start = [this] { ++starts; };
        platform.stop = [this] { ++stops; };
        platform.setArea = [this](const Rectangle& area) { areas.push_back(area); };
        TextInputMethod::setPlatform(platform);
        input->setSize(200, 40);
        input->setX(50);
        input->setY(50);
        stage->addChild(input);
        watch(*input);
    }
    void TearDown() override {
        stage->dispose();
        TextInputMethod::resetForTests();
        FontManager::resetForTests();
    }
    // Events of one input go into a shared log in the order they arrive. The type is captured by
    // value because the loop variable is gone by the time a callback runs.
    void watch(TextInput& field) {
        for (const char* type :
             {ControlEvents::CHANGE, ControlEvents::FOCUS_IN, ControlEvents::FOCUS_OUT, ControlEvents::ENTER})
            listeners.push_back(
                field.addEventListener(type, [this, type](Event&) { events.push_back(type); }));
    }
    // Press and release are advanced separately, so the processor sees two distinct frames: a
    // press alone can take focus away, and the release gives it to the input touched.
    void tap(double x, double y) {
        touches.enqueue(0, TouchPhase::BEGAN, x, y);
        touches.advanceTime(0.02);
        touches.enqueue(0, TouchPhase::ENDED, x, y);
        touches.advanceTime(0.02);
    }
    // Goes in through the stage rather than straight to the input, so the tests also cover that
    // keys arrive only at a focused field.
    void key(uint32_t code, bool ctrl = false) {
        KeyboardEvent event(KeyboardEvent::KEY_DOWN, code, 0, ctrl);
        stage->dispatchKeyboardEvent(event);
    }
    int count(const std::string& type) const {
        return static_cast<int>(std::count(events.begin(), events.end(), type));
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 300);
    // Built from the stage, so it has to stay declared after it: members are initialised in
    // declaration order.
    TouchProcessor touches{stage};
    std::shared_ptr<TextInput> input = std::make_shared<TextInput>();
    std::vector<ScopedListener> listeners;
    std::vector<std::string> events;
    std::vector<Rectangle> areas;
    int starts = 0, stops = 0;
};

}  // namespace

TEST_F(TextInputTest, MaxCharsCountsChineseCharactersNotBytes) {
    input->setMaxChars(5);
    input->insertText("中文输入法测试");
    EXPECT_EQ(input->text(), "中文输入法");
    EXPECT_EQ(input->length(), 5);
    // Each of these characters takes three bytes in UTF-8, so five characters make 15 bytes.
    EXPECT_EQ(input->text().size(), 15u);
    EXPECT_EQ(count(ControlEvents::CHANGE), 1);
    input->insertText("好");
    EXPECT_EQ(input->text(), "中文输入法");
    EXPECT_EQ(count(ControlEvents::CHANGE), 1) << "nothing got in, nothing changed";

    // A selection makes room for what replaces it.
    input->selectRange(1, 3);
    // Five characters less the two selected leave three, so the limit of 5 has room for two of the
    // new ones and the third is dropped. The caret lands behind them at 1 + 2 = 3.
    input->insertText("汉字和");
    EXPECT_EQ(input->text(), "中汉字入法");
    EXPECT_EQ(input->selectionBeginIndex(), 3);
    EXPECT_EQ(input->selectionEndIndex(), 3);

    // A limit set later does not cut the text; only typing stops.
    input->setMaxChars(2);
    EXPECT_EQ(input->length(), 5);
    input->setText("一二三四");
    EXPECT_EQ(input->text(), "一二三四") << "set text is taken as it is";
}

TEST_F(TextInputTest, RestrictKeepsOnlyAcceptedCharactersOfTypedText) {
    input->setRestrict("0-9");
    EXPECT_EQ(input->restrict(), std::optional<std::string>("0-9"));
    for (const char* typed : {"4", "x", "2", "中"}) input->insertText(typed);
    EXPECT_EQ(input->text(), "42");
    // The refused "x" and "中" send no event, since nothing entered the text.
    EXPECT_EQ(count(ControlEvents::CHANGE), 2) << "one change per accepted character";
    input->insertText("a1b2c3");
    EXPECT_EQ(input->text(), "42123");

    // Chinese only, at most 4 of them.
    input->setText("");
    input->setRestrict("一-龥");
    input->setMaxChars(4);
    // Filtering comes before counting. If the limit were applied first, "ab中文" would use up the
    // four places and only two characters would remain.
    input->insertText("ab中文cd输入法");
    EXPECT_EQ(input->text(), "中文输入");

    // No restriction at all differs from an empty one, which would refuse everything. A limit of 0
    // likewise means no limit.
    input->setRestrict(std::nullopt);
    input->setMaxChars(0);
    input->setText("");
    // The literal is split because a hex escape takes in every hex digit after it; joined up, the
    // "d" would become part of "\x7f".
    input->insertText(
        "a\tb\nc\r\x7f"
        "d");
    EXPECT_EQ(input->text(), "abcd") << "control characters and line breaks never get in";
    // "\xe4\xb8" begins a three-byte character that never gets its last byte, and "\xff" cannot
    // occur in UTF-8. Dropping them must not swallow the valid "f" in between.
    input->insertText(
        "e\xe4\xb8"
        "f\xff");
    EXPECT_EQ(input->text(), "abcdef") << "broken bytes are dropped";
}

TEST_F(TextInputTest, PasswordIsMaskedButKept) {
    input->setDisplayAsPassword(true);
    input->insertText("s3cr中t");
    EXPECT_EQ(input->text(), "s3cr中t");
    // One asterisk per character, not per byte: the text is six characters but eight bytes.
    EXPECT_EQ(input->textField().text(), "******");
    input->setDisplayAsPassword(false);
    EXPECT_EQ(input->textField().text(), "s3cr中t");
}

TEST_F(TextInputTest, PromptShowsWhileTheTextIsEmpty) {
    input->setPrompt("输入名字");
    // Which of the two fields shows is settled during validation, so visibility is read only after
    // it.
    input->validate();
    EXPECT_TRUE(input->promptField().visible());
    EXPECT_FALSE(input->textField().visible());
    EXPECT_EQ(input->promptField().text(), "输入名字");
    input->setText("x");
    input->validate();
    EXPECT_FALSE(input->promptField().visible());
    EXPECT_TRUE(input->textField().visible());
}

TEST_F(TextInputTest, TapFocusesAndATouchElsewhereTakesTheFocusAway) {
    auto other = std::make_shared<TextInput>();
    other->setSize(100, 40);
    other->setY(200);
    stage->addChild(other);

    tap(100, 70);
    EXPECT_TRUE(input->hasFocus());
    EXPECT_EQ(TextInputMethod::focusedInput(), input.get());
    EXPECT_EQ(starts, 1);
    ASSERT_EQ(areas.size(), 1u);
    // The area handed to the platform is in stage coordinates: the input's position and size as
    // set in the fixture.
    EXPECT_EQ(areas[0], (Rectangle{50, 50, 200, 40}));
    EXPECT_EQ(count(ControlEvents::FOCUS_IN), 1);
    tap(100, 70);
    EXPECT_EQ(count(ControlEvents::FOCUS_IN), 1) << "a tap on the focused input keeps it";

    // The touch on another input takes the focus away; its end gives it to that input.
    tap(50, 220);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_FALSE(input->hasFocus());
    EXPECT_EQ(count(ControlEvents::FOCUS_OUT), 1);
    // Moving between inputs stops text input for the old one and starts it again for the new one,
    // so both counters go up.
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(stops, 1);

    // Nothing lies at this point, so focus is dropped without passing to another input and only
    // the stop count rises.
    tap(380, 10);
    EXPECT_EQ(TextInputMethod::focusedInput(), nullptr);
    EXPECT_EQ(stops, 2);

    input->setIsEditable(false);
    tap(100, 70);
    EXPECT_FALSE(input->hasFocus()) << "a field that is not editable takes no focus";
    input->setIsEditable(true);
    input->setFocus();
    input->removeFromParent();
    EXPECT_FALSE(input->hasFocus()) << "leaving the stage takes the focus away";
}

TEST_F(TextInputTest, KeysEditAroundTheCaret) {
    input->setText("abcd");
    input->setFocus();
    // setText left the caret at 4. LEFT moves it to 3, BACKSPACE removes "c" and puts it at 2, and
    // DELETE then removes the "d" after it.
    key(KeyCodes::LEFT);
    key(KeyCodes::BACKSPACE);
    EXPECT_EQ(input->text(), "abd");
    key(KeyCodes::DELETE);
    EXPECT_EQ(input->text(), "ab");
    key(KeyCodes::DELETE);
    EXPECT_EQ(input->text(), "ab") << "nothing after the caret";
    key('A', true);
    EXPECT_EQ(input->selectionBeginIndex(), 0);
    EXPECT_EQ(input->selectionEndIndex(), 2);
    // Typing over the Ctrl+A selection replaces both characters.
    input->insertText("z");
    EXPECT_EQ(input->text(), "z");
    key(KeyCodes::ENTER);
    EXPECT_EQ(count(ControlEvents::ENTER), 1);

    input->clearFocus();
    key(KeyCodes::BACKSPACE);
    EXPECT_EQ(input->text(), "z") << "keys reach only the focused input";
}

TEST_F(TextInputTest, CompositionShowsAtTheCaretUntilCommitted) {
    input->setRestrict("一-龥");
    input->setFocus();
    // The restriction allows no Latin letters, yet the composition still shows: it applies to
    // committed text, not to what is being composed. The composition appears only in the displayed
    // field, while text() stays empty.
    TextInputMethod::setComposition("zhong", 5, 0);
    EXPECT_EQ(input->text(), "");
    EXPECT_EQ(input->textField().text(), "zhong");
    key(KeyCodes::BACKSPACE);
    EXPECT_EQ(input->composition(), "zhong") << "the input method owns the keys while composing";
    TextInputMethod::commitText("中");
    EXPECT_EQ(input->text(), "中");
    EXPECT_EQ(input->composition(), "");
    EXPECT_EQ(input->textField().text(), "中");

    // Composition that ends uncommitted leaves nothing behind.
    TextInputMethod::setComposition("wen", 3, 0);
    // An empty composition is how the input method reports that composing was cancelled.
    TextInputMethod::setComposition("", 0, 0);
    EXPECT_EQ(input->textField().text(), "中");
}

TEST_F(TextInputTest, SdlTextEventsReachTheFocusedInputOnly) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strcpy(event.text.text, "输入");
    // The result tells that the event was of a text kind, not that some input took it, so it is
    // true even without focus.
    EXPECT_TRUE(TextInputMethod::handleSdlEvent(event));
    EXPECT_EQ(input->text(), "") << "no input has the focus";

    input->setFocus();
    EXPECT_TRUE(TextInputMethod::handleSdlEvent(event));
    EXPECT_EQ(input->text(), "输入");

    // A text field without its ending zero is read within its bounds.
    std::memset(event.text.text, 'a', sizeof(event.text.text));
    // The array is now full of "a" with no terminator, so a plain C-string read would run past its
    // end. The expected length is the two characters already there plus the full size of the
    // array.
    TextInputMethod::handleSdlEvent(event);
    EXPECT_EQ(input->length(), 2 + static_cast<int>(sizeof(event.text.text)));

    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING;
    std::strcpy(editing.edit.text, "ni");
    editing.edit.start = 2;
    EXPECT_TRUE(TextInputMethod::handleSdlEvent(editing));
    EXPECT_EQ(input->composition(), "ni");

    SDL_Event other{};
    other.type = SDL_MOUSEMOTION;
    // An event that is not about text is reported as unhandled, so the caller can pass it on.
    EXPECT_FALSE(TextInputMethod::handleSdlEvent(other));
}

TEST_F(TextInputTest, SelectionIsClampedAndOrdered) {
    input->setText("abcdef");
    // The ends may come in either order and are swapped to 1..4. The next call shows them held to
    // the text, -5 to 0 and 99 to 6.
    input->selectRange(4, 1);
    EXPECT_EQ(input->selectionBeginIndex(), 1);
    EXPECT_EQ(input->selectionEndIndex(), 4);
    input->selectRange(-5, 99);
    EXPECT_EQ(input->selectionBeginIndex(), 0);
    EXPECT_EQ(input->selectionEndIndex(), 6);
    input->setText("ab");
    EXPECT_EQ(input->selectionBeginIndex(), 2) << "new text puts the caret at its end";
}

TEST_F(TextInputTest, CaretFollowsTheTextAndTapsPlaceIt) {
    input->setFontSize(20);
    input->setPadding(5);
    input->setText("中中中中");
    input->setFocus();
    input->validate();
    Point end = input->caretPosition();
    input->selectRange(0, 0);
    // The caret position comes from the layout, so it is read again only after validating the new
    // selection.
    input->validate();
    Point start = input->caretPosition();
    EXPECT_EQ(start.x, 5 + TextRenderer::GUTTER);
    // Kept loose because exact glyph widths depend on the font: four characters of about 20 would
    // give 80.
    EXPECT_GT(end.x, start.x + 60) << "four wide characters of size 20";

    // A tap near the middle puts the caret between the second and third character.
    double middle = 50 + (start.x + end.x) / 2;
    tap(middle, 70);
    EXPECT_EQ(input->selectionEndIndex(), 2);
}

TEST_F(TextInputTest, ListenerMayDisposeTheInputWhileTyping) {
    listeners.push_back(
        input->addEventListener(ControlEvents::CHANGE, [this](Event&) { input->removeFromParent(true); }));
    // The change event fires from inside commitText, so the input is disposed while its own
    // insertion is still running. The fixture's shared pointer keeps the object alive, which makes
    // the checks below valid. With the focus gone, the second commit finds no input and the text
    // stays "a".
    input->setFocus();
    TextInputMethod::commitText("a");
    EXPECT_TRUE(input->isDisposed());
    EXPECT_EQ(TextInputMethod::focusedInput(), nullptr);
    TextInputMethod::commitText("b");
    EXPECT_EQ(input->text(), "a");
}
