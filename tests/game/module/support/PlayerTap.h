#pragma once

// A player's tap on a control in the feature tests: the control's own
// trigger, fired only when a finger could press it as the screen stands. A
// control that is disabled, held by the request lock, hidden, untouchable,
// off the stage or covered fails the test and is not pressed, so that no test
// reaches what no player can. The screen is the stage the control is on or,
// in tests that keep their layers off a stage, the client's layers (the panel
// layer under the layers of the open pop-overs and dialogs) at the stage's size.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/display/DisplayObject.h"

namespace featuretest {

// Why a finger could not press `control` now; empty when it can.
std::string whyAPlayerCannotPress(const rt::DisplayObject& control);

// The swipe a player makes to bring a control of a scrolled list into its
// window: each scrolling view that holds it, the innermost first, whose
// window its centre lies outside moves (within its limits) until the centre
// stands in the middle of the window, or as near as the view goes.
void scrollIntoView(const rt::DisplayObjectPtr& control);

// The press, after the swipe that brings the control into its list's window;
// a control a player could not press fails the test and is left alone.
void tap(const rt::DisplayObjectPtr& control);

// The control's trigger fired by the test itself, for what no finger does:
// a press the code makes on the player's behalf, or one of a control the
// test deliberately shows nowhere. Use it sparingly; a player's press is `tap`.
void triggerWithoutAFinger(const rt::DisplayObjectPtr& control);

}  // namespace featuretest
