#include "runtime/control/ControlCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/app/Clipboard.h"
#include "runtime/app/Log.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/control/HeldTouches.h"
#include "runtime/controls/ScrollContainer.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/input/TouchEvent.h"
#include "runtime/input/TouchProcessor.h"
#include "runtime/text/TextField.h"
#include "support/TestPaths.h"

using namespace rt;

namespace {

constexpr double FRAME = 1.0 / 60;

// A dialog over the stage's middle, with buttons beside it, under it, off
// the stage and hidden, and a building that takes no touches on the ground.
// A command with its answer and the buttons its touch tapped, if one was made.
struct Case {
    std::string line;
    std::string answer;
    std::vector<std::string> tapped;
};

// What the commands said: their answers, and the log's lines (the refusals).
struct Said {
    bool contains(std::string_view fragment) const {
        return log.contains(fragment) ||
               std::any_of(answers.begin(), answers.end(),
                           [&](const std::string& a) { return a.find(fragment) != std::string::npos; });
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> all = log.lines();
        all.insert(all.end(), answers.begin(), answers.end());
        return all;
    }
    void clear() {
        log.clear();
        answers.clear();
    }

    LogCapture log;
    std::vector<std::string> answers;
};

class ControlCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        button("ground", 300, 200);
        button("building", 305, 205)->setTouchable(false);
        button("plain", 20, 20);
        button("covered", 180, 130);
        button("offStage", 450, 20);
        button("hidden", 20, 200)->setVisible(false);
        auto dialog = std::make_shared<Sprite>();
        dialog->setName("alertDialog");
        dialog->addChild(std::make_shared<Quad>(200, 100));
        dialog->setX(100);
        dialog->setY(100);
        stage->addChild(dialog);
        // Below the dialog's own button: the dialog's "ok" is reached.
        auto ok = std::make_shared<Quad>(40, 20);
        ok->setName("ok");
        ok->setX(10);
        ok->setY(10);
        dialog->addChild(ok);
        // Along the bottom, a mask and a guide on unnamed layers, over a button each.
        button("underMask", 20, 260);
        button("underGuide", 150, 260);
        coverLayer(nullptr, 0, 250);
        coverLayer("guide", 140, 250);
        listeners.push_back(stage->addEventListener(TouchEvent::TOUCH, [this](Event& e) {
            auto& touch = static_cast<TouchEvent&>(e);
            for (const auto& [name, object] : buttons)
                if (touch.getTouch(object.get(), TouchPhase::ENDED)) tapped.push_back(name);
            if (const Touch* t = touch.getTouch(stage.get()))
                fingerPath.push_back({t->phase(), t->getLocation()});
        }));
    }
    void TearDown() override { stage->dispose(); }

    std::shared_ptr<Quad> button(const std::string& name, double x, double y) {
        auto quad = std::make_shared<Quad>(40, 20);
        quad->setName(name);
        quad->setX(x);
        quad->setY(y);
        stage->addChild(quad);
        buttons.emplace_back(name, quad);
        return quad;
    }
    // Runs the case's command to its end: its answer and what its touch tapped.
    void expectAnswer(const Case& c) {
        SCOPED_TRACE(c.line);
        log.clear();
        tapped.clear();
        fingerPath.clear();
        send(c.line, 30);
        EXPECT_TRUE(log.contains(c.answer)) << (log.lines().empty() ? "" : log.lines().back());
        EXPECT_EQ(tapped, c.tapped);
        EXPECT_TRUE(commands.idle());
    }
    // An unnamed layer over a part of the stage's bottom, with a view named `name` in it.
    void coverLayer(const char* name, double x, double y) {
        auto layer = std::make_shared<Sprite>();
        auto view = std::make_shared<Sprite>();
        if (name) view->setName(name);
        view->addChild(std::make_shared<Quad>(100, 50));
        view->setX(x);
        view->setY(y);
        layer->addChild(view);
        stage->addChild(layer);
    }
    // One frame in the app's order: input, then enter-frame.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            touches.advanceTime(FRAME);
            stage->advanceTime(FRAME);
        }
    }
    // Queues the line and lets it run for a few frames.
    void send(const std::string& line, int n = 4) {
        commands.queue(line);
        frames(n);
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 300);
    TouchProcessor touches{stage};
    int quits = 0;
    ControlCommands commands{*stage,
                             touches,
                             {.snapshot = {},
                              .quit = [this] { ++quits; },
                              .answer = [this](const std::string& a) { log.answers.push_back(a); }}};
    std::vector<std::pair<std::string, std::shared_ptr<DisplayObject>>> buttons;
    std::vector<ScopedListener> listeners;
    std::vector<std::string> tapped;
    // The finger's changes over the stage, as its touch events tell them.
    std::vector<std::pair<TouchPhase, Point>> fingerPath;
    Said log;
};

}  // namespace

TEST_F(ControlCommandsTest, APressIsRefusedWhereAFingerCouldNotMakeIt) {
    // A bar of the HUD's with a button and an unnamed mask over it: the mask is told by the bar.
    auto hud = std::make_shared<Sprite>();
    hud->setName("hud");
    hud->setX(300);
    hud->setY(250);
    stage->addChild(hud);
    auto hudButton = std::make_shared<Quad>(40, 20);
    hudButton->setName("hudButton");
    hud->addChild(hudButton);
    auto mask = std::make_shared<Sprite>();
    mask->addChild(std::make_shared<Quad>(60, 40));
    hud->addChild(mask);
    // An unnamed prompt whose backdrop covers a button: told by the prompt's own named button.
    button("underPrompt", 20, 150);
    auto prompt = std::make_shared<Sprite>();
    prompt->addChild(std::make_shared<Quad>(80, 50));
    auto close = std::make_shared<Quad>(20, 10);
    close->setName("prompt:close");
    prompt->addChild(close);
    prompt->setY(140);
    stage->addChild(prompt);
    const Case cases[] = {
        {"press underPrompt",
         "[ERROR] control: cannot press \"underPrompt\": covered by the view with \"prompt:close\"",
         {}},
        {"press hudButton", "[ERROR] control: cannot press \"hudButton\": covered by a part of \"hud\"", {}},
        {"press plain", "control: done press plain", {"plain"}},
        {"press covered", "[ERROR] control: cannot press \"covered\": covered by \"alertDialog\"", {}},
        {"press underMask",
         "[ERROR] control: cannot press \"underMask\": covered by an unnamed rt::Sprite",
         {}},
        // The covering view is told by its name, not by the unnamed layer it is in.
        {"press underGuide", "[ERROR] control: cannot press \"underGuide\": covered by \"guide\"", {}},
        {"press offStage",
         "[ERROR] control: cannot press \"offStage\": off the stage (470 30 lies outside 400 x 300)",
         {}},
        {"press hidden", "[ERROR] control: nothing named \"hidden\" is shown: it is hidden", {}},
        {"press missing", "[ERROR] control: nothing named \"missing\" is shown", {}},
        // What takes no touches passes the finger's touch to what lies under it.
        {"press building", "control: done press building", {"ground"}},
    };
    for (const Case& c : cases) expectAnswer(c);
}

// A view that does nothing with touches for a while, on purpose, says why.
class EnteringGuide : public Sprite, public HeldTouches {
public:
    std::string touchesHeld() const override { return entering ? "its entrance runs" : ""; }
    bool entering = true;
};

// A press on such a view, or on a control under it, is refused with its reason while it holds
// touches, rather than made and swallowed; once it acts on touches the press goes through.
TEST_F(ControlCommandsTest, APressOnAViewThatHoldsTouchesIsRefusedWithItsReason) {
    button("underHeld", 350, 150);
    auto layer = std::make_shared<Sprite>();
    auto guide = std::make_shared<EnteringGuide>();
    guide->setName("heldGuide");
    guide->addChild(std::make_shared<Quad>(50, 60));
    guide->setX(345);
    guide->setY(130);
    layer->addChild(guide);
    stage->addChild(layer);
    buttons.emplace_back("heldGuide", guide);
    expectAnswer({"press heldGuide",
                  "[ERROR] control: cannot press \"heldGuide\": held by \"heldGuide\": its "
                  "entrance runs",
                  {}});
    expectAnswer({"press underHeld",
                  "[ERROR] control: cannot press \"underHeld\": held by \"heldGuide\": its "
                  "entrance runs",
                  {}});
    guide->entering = false;
    expectAnswer({"press heldGuide", "control: done press heldGuide", {"heldGuide"}});
    expectAnswer(
        {"press underHeld", "[ERROR] control: cannot press \"underHeld\": covered by \"heldGuide\"", {}});
}

// A row drawn outside its list's clip or scroll window is not there for a
// finger: a press at its centre would go to what lies beneath.
TEST_F(ControlCommandsTest, APressIsRefusedWhereAClipOrAScrollWindowCutsTheCentreOff) {
    // A clipped menu at (300, 20), 80 x 60, and a list at (300, 100) showing
    // 80 x 60 of its content, without a clip of its own.
    auto menu = std::make_shared<Sprite>();
    menu->setName("menu");
    menu->setX(300);
    menu->setY(20);
    menu->setClipRect(Rectangle{0, 0, 80, 60});
    stage->addChild(menu);
    auto list = std::make_shared<ScrollContainer>();
    list->setName("list");
    list->setX(300);
    list->setY(100);
    list->setSize(80, 60);
    list->setClipContent(false);
    stage->addChild(list);
    auto row = [this](const std::shared_ptr<DisplayObjectContainer>& in, const std::string& name, double y) {
        auto quad = std::make_shared<Quad>(40, 20);
        quad->setName(name);
        quad->setY(y);
        in->addChild(quad);
        buttons.emplace_back(name, quad);
    };
    row(menu, "menuRow0", 0);
    row(menu, "menuRow2", 55);  // its top shows, its centre (320, 85) does not
    row(list, "listRow0", 0);
    row(list, "listRow3", 70);  // wholly below the window
    frames(1);
    const Case cases[] = {
        {"press menuRow0", "control: done press menuRow0", {"menuRow0"}},
        {"press menuRow2", "[ERROR] control: cannot press \"menuRow2\": clipped by \"menu\"", {}},
        {"press listRow0", "control: done press listRow0", {"listRow0"}},
        {"press listRow3", "[ERROR] control: cannot press \"listRow3\": clipped by \"list\"", {}},
        {"find menuRow2", "control: done find menuRow2 at 300 75 40 20 unreachable: clipped by \"menu\"", {}},
    };
    for (const Case& c : cases) expectAnswer(c);
}

TEST_F(ControlCommandsTest, APressGoesToTheViewOnTop) {
    send("press ok");
    EXPECT_TRUE(log.contains("control: done press ok"));
    // Closing the dialog uncovers the button.
    stage->removeChild(stage->getChildByName("alertDialog").get());
    send("press covered");
    EXPECT_TRUE(log.contains("control: done press covered"));
    EXPECT_EQ(tapped, std::vector<std::string>{"covered"});
}

// The cells of a list's rows are named alike: the one a finger reaches is pressed.
TEST_F(ControlCommandsTest, OfObjectsNamedAlikeAPressTakesOneAFingerReaches) {
    stage->addChildAt(button("cell", 120, 120), 0);  // under the dialog
    button("cell", 450, 60);                         // off the stage
    auto reached = button("cell", 20, 60);
    button("cell", 300, 60)->setVisible(false);
    expectAnswer({"press cell", "control: done press cell", {"cell"}});
    EXPECT_EQ(fingerPath.front().second.x, 40);
    // None reached: the top-most shown one tells why.
    reached->setVisible(false);
    expectAnswer({"press cell",
                  "[ERROR] control: cannot press \"cell\": off the stage (470 70 lies outside 400 x 300)",
                  {}});
}

TEST_F(ControlCommandsTest, ATapTouchesWhatIsOnTopAndNotBesideTheStage) {
    send("tap 200 140");  // the dialog, over "covered"
    send("tap 30 25");
    send("tap -10 -10");
    EXPECT_EQ(tapped, std::vector<std::string>{"plain"});
    EXPECT_TRUE(log.contains("control: done tap 30 25"));
    EXPECT_TRUE(log.contains("[ERROR] control: cannot tap -10 -10: off the stage"));
    send("tap 30");
    EXPECT_TRUE(log.contains("[ERROR] control: tap takes X Y: tap 30"));
}

TEST_F(ControlCommandsTest, FindSaysWhereAnObjectIsAndWhetherAFingerReachesIt) {
    struct Case {
        std::string name;
        std::string answer;
    };
    const Case cases[] = {
        {"plain", "control: done find plain at 20 20 40 20 reachable"},
        {"covered", "control: done find covered at 180 130 40 20 unreachable: covered by \"alertDialog\""},
        {"offStage", "control: done find offStage at 450 20 40 20 unreachable: off the stage"},
        {"locked", "control: done find locked at 20 250 40 20 reachable, disabled"},
        {"hidden", "[ERROR] control: nothing named \"hidden\" is shown: it is hidden"},
        {"missing", "[ERROR] control: nothing named \"missing\" is shown"},
    };
    // A button locked while its request waits: reached, but it takes no press.
    auto locked = std::make_shared<PackButton>(std::make_shared<Quad>(40, 20));
    locked->setName("locked");
    locked->setX(20);
    locked->setY(250);
    locked->setEnabled(false);
    stage->addChild(locked);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        send("find " + c.name, 1);
        EXPECT_TRUE(log.contains(c.answer)) << (log.lines().empty() ? "" : log.lines().back());
    }
    EXPECT_TRUE(tapped.empty());
}

TEST_F(ControlCommandsTest, NamesListsWhatAPressCanTakeTopMostFirst) {
    send("names", 1);
    EXPECT_TRUE(log.contains("control: done names: guide, ok, alertDialog, plain, building, ground"))
        << (log.lines().empty() ? "" : log.lines().back());
    // Without the dialog, the button it covered can be pressed.
    stage->removeChild(stage->getChildByName("alertDialog").get());
    log.clear();
    send("names", 1);
    EXPECT_TRUE(log.contains("control: done names: guide, covered, plain, building, ground"));
    send("names all", 1);
    EXPECT_TRUE(log.contains("[ERROR] control: names takes nothing: names all"));
    EXPECT_TRUE(tapped.empty());
}

TEST_F(ControlCommandsTest, TextsTellWhatIsShownInDrawingOrderWithinANamedObject) {
    auto field = [](DisplayObjectContainer& parent, const std::string& text, double x, double y) {
        auto f = std::make_shared<TextField>(60, 20, text);
        f->setX(x);
        f->setY(y);
        parent.addChild(f);
        return f;
    };
    field(*stage, "5.0\xe5\x8d\x83", 20, 40);  // "5.0千"
    field(*stage, "off the stage", 500, 40);
    field(*stage, "hidden", 20, 80)->setVisible(false);
    field(*stage, "", 20, 120);
    auto dialog = std::static_pointer_cast<DisplayObjectContainer>(stage->getChildByName("alertDialog"));
    field(*dialog, "say \"yes\"", 10, 40);
    field(*dialog, "bad \xff byte", 10, 60);
    send("texts", 1);
    // The dialog was put on the stage first, so the field added after it is drawn over it.
    EXPECT_TRUE(log.contains(
        "control: done texts: \"say \\\"yes\\\"\", \"bad \xef\xbf\xbd byte\", \"5.0\xe5\x8d\x83\""))
        << log.lines().back();
    log.clear();
    send("texts alertDialog", 1);
    EXPECT_TRUE(
        log.contains("control: done texts alertDialog: \"say \\\"yes\\\"\", \"bad \xef\xbf\xbd byte\""))
        << log.lines().back();
    send("texts hidden", 1);
    EXPECT_TRUE(log.contains("[ERROR] control: nothing named \"hidden\" is shown: it is hidden"));
    EXPECT_TRUE(tapped.empty());
}

TEST_F(ControlCommandsTest, ADragMovesTheFingerOverFramesRestsAndLifts) {
    // 100 ms: six moves of a sixth of the way each.
    commands.queue("drag 30 25 90 85 100");
    frames(14);
    EXPECT_FALSE(log.contains("control: done drag"));
    frames(1);
    EXPECT_TRUE(log.contains("control: done drag 30 25 90 85 100"));
    std::vector<std::pair<TouchPhase, Point>> expected{{TouchPhase::BEGAN, {30, 25}}};
    for (int i = 1; i <= 6; ++i) expected.push_back({TouchPhase::MOVED, {30.0 + 10 * i, 25.0 + 10 * i}});
    expected.push_back({TouchPhase::ENDED, {90, 85}});
    std::erase_if(fingerPath, [](const auto& change) { return change.first == TouchPhase::STATIONARY; });
    ASSERT_EQ(fingerPath.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fingerPath[i].first, expected[i].first);
        EXPECT_DOUBLE_EQ(fingerPath[i].second.x, expected[i].second.x);
        EXPECT_DOUBLE_EQ(fingerPath[i].second.y, expected[i].second.y);
    }
}

TEST_F(ControlCommandsTest, ADragUnderTenUnitsIsATapAndADragKeepsTheFingerRules) {
    const Case cases[] = {
        {"drag 30 25 36 31", "control: done drag 30 25 36 31", {"plain"}},
        {"press-and-drag plain 5 -5", "control: done press-and-drag plain 5 -5", {"plain"}},
        {"drag 30 25 30 -25", "[ERROR] control: cannot drag 30 25 30 -25: off the stage", {}},
        {"press-and-drag covered 50 0",
         "[ERROR] control: cannot press \"covered\": covered by \"alertDialog\"",
         {}},
        {"press-and-drag hidden 50 0",
         "[ERROR] control: nothing named \"hidden\" is shown: it is hidden",
         {}},
        {"press-and-drag plain 50", "[ERROR] control: press-and-drag takes NAME DX DY", {}},
        {"drag 1 2 3", "[ERROR] control: drag takes X1 Y1 X2 Y2 [MS]", {}},
        {"drag 1 2 3 4 x", "[ERROR] control: drag takes X1 Y1 X2 Y2 [MS]", {}},
        {"drag 30 25 90 85 -1", "[ERROR] control: a drag takes from 0 to 10000 ms", {}},
    };
    for (const Case& c : cases) {
        expectAnswer(c);
        EXPECT_FALSE(std::any_of(fingerPath.begin(), fingerPath.end(),
                                 [](const auto& change) { return change.first == TouchPhase::MOVED; }))
            << c.line << ": a tap does not move";
    }
}

TEST_F(ControlCommandsTest, CommandsWaitForTheTouchBeforeThemAndWaitLetsFramesPass) {
    commands.queue("press plain");
    commands.queue("wait 3");
    commands.queue("quit");
    frames(2);
    EXPECT_FALSE(log.contains("control: done press plain")) << "the release is still to be handled";
    frames(1);
    EXPECT_TRUE(log.contains("control: done press plain"));
    EXPECT_FALSE(log.contains("control: done wait 3"));
    frames(2);
    EXPECT_FALSE(log.contains("control: done wait 3"));
    EXPECT_EQ(quits, 0);
    frames(1);
    EXPECT_TRUE(log.contains("control: done wait 3"));
    EXPECT_TRUE(log.contains("control: done quit"));
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(commands.idle());
    for (const char* bad : {"wait 0", "wait x", "wait 99999"}) {
        send(bad, 1);
        EXPECT_TRUE(log.contains(
            std::string("[ERROR] control: wait takes a number of frames from 1 to 6000: ") + bad));
    }
    send("jump", 1);
    EXPECT_TRUE(log.contains("[ERROR] control: unknown command: jump"));
    send("shot /tmp/none.png", 1);
    EXPECT_TRUE(log.contains("[ERROR] control: this stage cannot be saved"));
}

TEST_F(ControlCommandsTest, TypeWritesIntoTheInputAPressFocusedThroughItsLimits) {
    auto input = std::make_shared<TextInput>();
    input->setName("nameInput");
    input->setSize(120, 24);
    input->setX(20);
    input->setY(60);
    input->setIsEditable(true);
    input->setMaxChars(5);
    stage->addChild(input);

    send("type Ostmark", 1);
    EXPECT_TRUE(log.contains("[ERROR] control: cannot type Ostmark: no text input has the focus"));
    EXPECT_EQ(input->text(), "");

    send("press nameInput");
    ASSERT_TRUE(input->hasFocus());
    send("type Ost mark", 1);
    EXPECT_TRUE(log.contains("control: done type Ost mark"));
    EXPECT_EQ(input->text(), "Ost m") << "the input's own limit holds";
    send("type", 1);
    EXPECT_TRUE(log.contains("[ERROR] control: type takes TEXT: type"));
}

TEST_F(ControlCommandsTest, ClipboardTellsWhatWasLastCopied) {
    Clipboard::resetForTests();
    send("clipboard", 1);
    EXPECT_TRUE(log.contains("control: done clipboard: "));
    // Headless: the stand-in keeps the text, markup and blanks as they were put.
    Clipboard::setText("two  words <b>");
    EXPECT_EQ(Clipboard::text(), "two  words <b>");
    send("clipboard", 1);
    EXPECT_TRUE(log.contains("control: done clipboard: two  words <b>"));
    Clipboard::resetForTests();
}

// A driven run's log is about the game: the answers, refusals too, go to the
// driver, each command answered once, and to the log only at debug level.
TEST_F(ControlCommandsTest, AnswersGoToTheDriverAndTheLogKeepsThemAtDebugLevel) {
    const LogLevel before = logLevel();
    setLogLevel(LogLevel::INFO);
    send("press plain");
    for (int i = 0; i < 12; ++i) send("press covered", 1);
    const std::string refusal = "[ERROR] control: cannot press \"covered\": covered by \"alertDialog\"";
    std::vector<std::string> expected{"control: done press plain"};
    expected.insert(expected.end(), 12, refusal);
    EXPECT_EQ(log.answers, expected);
    EXPECT_TRUE(log.log.lines().empty()) << log.log.lines().front();
    log.clear();
    setLogLevel(LogLevel::DEBUG);
    send("press plain");
    setLogLevel(before);
    EXPECT_EQ(log.answers, std::vector<std::string>{"control: done press plain"});
    EXPECT_EQ(log.log.count("control: done press plain"), 1u);
    // Without a driver to answer, a refusal is an error of the log.
    ControlCommands unanswered{*stage, touches, {}};
    log.clear();
    unanswered.queue("press covered");
    frames(2);
    EXPECT_EQ(log.log.count(refusal), 1u);
}

// The README's table of commands is the list the control input takes (the one
// it dispatches by), in its order: a command added or changed cannot go unlisted.
TEST(ControlCommandsListTest, TheReadmeTableListsEveryCommandTaken) {
    std::ifstream readme(testsupport::sourceDir() + "/README.md");
    ASSERT_TRUE(readme) << "no README.md in " << testsupport::sourceDir();
    std::vector<std::string> listed;
    bool inSection = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.starts_with("### ")) inSection = line == "### Driving the client from the terminal";
        if (!inSection || !line.starts_with("| `")) continue;
        const size_t end = line.find('`', 3);
        ASSERT_NE(end, std::string::npos) << line;
        listed.push_back(line.substr(3, end - 3));
    }
    EXPECT_EQ(listed, ControlCommands::usages());
}
