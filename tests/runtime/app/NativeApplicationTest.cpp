/*
 * Drives the one shared application object by hand, calling its notify methods where a running
 * program would pass on system events, and checks what listeners and getters then show. State
 * lives in the singleton, so the fixture resets it on both sides of each case; that reset drops
 * listeners as well as settings. The descriptor case also works on a temporary folder and a
 * captured log.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "../io/TempFolder.h"
#include "runtime/app/Log.h"
#include "runtime/app/NativeApplication.h"
#include "runtime/io/File.h"

namespace {

using rt::NativeApplication;

class NativeApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { NativeApplication::resetForTests(); }
    void TearDown() override { NativeApplication::resetForTests(); }
    NativeApplication& app() { return NativeApplication::getInstance(); }
};

TEST_F(NativeApplicationTest, LifecycleEventsFollowChangesOnly) {
    std::vector<std::string> seen;
    for (const char* type : {"activate", "deactivate", "exiting"})
        app().addEventListener(type, [&seen](rt::Event& e) { seen.push_back(e.type()); });
    EXPECT_FALSE(app().active());
    app().notifyActivate();
    app().notifyActivate();
    EXPECT_TRUE(app().active());
    app().notifyDeactivate();
    app().notifyDeactivate();
    EXPECT_FALSE(app().active());
    app().notifyActivate();
    app().notifyExiting();
    // Six notify calls leave four entries: a repeat of the current state is silent, and exiting
    // while active sends no deactivate first.
    EXPECT_EQ(seen, (std::vector<std::string>{"activate", "deactivate", "activate", "exiting"}));
}

TEST_F(NativeApplicationTest, BackKeyReachesListenersWhoMayCancelTheDefault) {
    std::vector<uint32_t> codes;
    app().addEventListener("keyDown", [&](rt::Event& e) {
        // The cast relies on keyDown being dispatched with a NativeKeyEvent.
        auto& key = static_cast<rt::NativeKeyEvent&>(e);
        codes.push_back(key.keyCode());
        if (key.keyCode() == NativeApplication::BACK_KEY) key.preventDefault();
    });
    const uint32_t escape = NativeApplication::keyCodeFromDesktop(SDLK_ESCAPE);
    EXPECT_EQ(escape, 16777238u);
    // The result is true when a listener called preventDefault, which tells the caller to skip its
    // own handling of the key.
    EXPECT_TRUE(app().notifyKeyDown(escape));
    EXPECT_FALSE(app().notifyKeyDown(NativeApplication::keyCodeFromDesktop(SDLK_a)));
    // SDLK_a is the lower-case character, but the code delivered is the upper-case 'A'.
    EXPECT_EQ(codes, (std::vector<uint32_t>{16777238u, 'A'}));
    // Desktop Escape and the Back key share one code, so a single comparison in a listener covers
    // both.
    EXPECT_EQ(NativeApplication::keyCodeFromDesktop(SDLK_AC_BACK), NativeApplication::BACK_KEY);
    EXPECT_EQ(NativeApplication::keyCodeFromDesktop(SDLK_RETURN), 13u);
}

TEST_F(NativeApplicationTest, IdleModeExitAndReset) {
    app().setSystemIdleMode(NativeApplication::KEEP_AWAKE);
    EXPECT_EQ(app().systemIdleMode(), "keepAwake");
    EXPECT_THROW(app().setSystemIdleMode("awake"), std::invalid_argument);
    // The refused value must leave the earlier mode in place.
    EXPECT_EQ(app().systemIdleMode(), "keepAwake");
    EXPECT_FALSE(app().exitRequested());
    app().exit(3);
    EXPECT_TRUE(app().exitRequested());
    EXPECT_EQ(app().exitCode(), 3);
    // This listener exists only to show that the reset removes it.
    app().addEventListener("activate", [](rt::Event&) {});
    NativeApplication::resetForTests();
    EXPECT_FALSE(app().exitRequested());
    EXPECT_EQ(app().systemIdleMode(), "normal");
    EXPECT_FALSE(app().hasEventListener("activate"));
}

TEST_F(NativeApplicationTest, DescriptorFromTheAppFolderOrBuiltIn) {
    iotest::TempFolder dir;
    EXPECT_EQ(app().applicationDescriptor(), NativeApplication::builtInDescriptor());
    EXPECT_NE(app().applicationDescriptor().find("<versionNumber>"), std::string::npos);
    EXPECT_FALSE(app().loadApplicationDescriptor(dir.path()));  // no file: built in stays

    rt::LogCapture log;
    rt::File::writeText(dir / "application.xml", "<application><id>x</id>");  // not closed
    EXPECT_FALSE(app().loadApplicationDescriptor(dir.path()));
    EXPECT_TRUE(log.contains("[ERROR] application descriptor refused"));
    // A refusal is logged and keeps the descriptor that was in force.
    EXPECT_EQ(app().applicationDescriptor(), NativeApplication::builtInDescriptor());

    const std::string good = "<application><id>a.b</id><versionNumber>2.0.1</versionNumber></application>";
    rt::File::writeText(dir / "application.xml", good);
    EXPECT_TRUE(app().loadApplicationDescriptor(dir.path()));
    EXPECT_EQ(app().applicationDescriptor(), good);
}

}  // namespace
