#pragma once

// The alliance main page's hub menu, driven as a finger would: on the
// default window it shows three of its rows and the edge of a fourth, so a
// road drags the menu up until the entry it wants stands near the top.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "SampleWorldRoad.h"

namespace e2e {

class AllianceHubMenuRoadTest : public SampleWorldRoadTest {
protected:
    static std::string hubRow(int entry) { return "alliance:hub" + std::to_string(entry); }

    // Drags the menu until the row of `entry` stands less than one drag below
    // its top (or the menu goes no further), then presses that row: a further
    // drag would push it out over the top.
    void pressHubEntry(int entry) {
        ASSERT_TRUE(
            until([&] { return pressable(hubRow(0)).has_value() || pressable(hubRow(entry)).has_value(); }));
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
        if (!_menuTop) {
            const auto first = boundsOf(hubRow(0));
            ASSERT_TRUE(first) << "the menu is scrolled: its first row is not shown";
            _menuTop = first->y;
        }
        std::optional<double> before;
        for (int drags = 0; drags < 20; ++drags) {
            const auto target = boundsOf(hubRow(entry));
            if (target && (target->y < *_menuTop + DRAG || (before && target->y >= *before))) break;
            if (target) before = target->y;
            // The finger goes on the row whose middle stands nearest below the menu's top: rows
            // lower down may reach under what follows the menu.
            std::string grip;
            double gripMiddle = 0;
            for (int row = 0; row < 10; ++row) {
                const auto b = boundsOf(hubRow(row));
                const double middle = b ? b->y + b->height / 2 : 0;
                if (b && middle >= *_menuTop && (grip.empty() || middle < gripMiddle))
                    grip = hubRow(row), gripMiddle = middle;
            }
            ASSERT_FALSE(grip.empty()) << "no menu row is shown";
            ASSERT_TRUE(command("press-and-drag " + grip + " 0 -" + std::to_string(int(DRAG))));
            for (int i = 0; i < 3; ++i) ASSERT_TRUE(settle());
        }
        ASSERT_TRUE(command("press " + hubRow(entry)));
    }

private:
    // How far one drag moves the menu.
    static constexpr double DRAG = 60;
    std::optional<double> _menuTop;
};

}  // namespace e2e
