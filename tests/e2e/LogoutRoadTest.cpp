// The HUD that stays over a logout: the sample player, a member of the Wolves
// with two activities running, an activity chest open, gift packs on sale,
// free gold still to win and daily tasks that renew in six hours, leaves its
// chat open on the alliance tab and logs out in the publisher's window; a
// second account with none of these signs in in the same process. Its city
// column shows no activity countdown, chest, hot sale or free gold of the
// first, and its empty daily task page counts down to no renewal of the
// first's. Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "SecondAccountRoad.h"

namespace e2e {
namespace {

constexpr const char* ACTIVITY = "activityButton";
// The city column's buttons that show only what the account has: an open activity chest, a gift
// pack on sale, free gold to win.
constexpr const char* ACCOUNT_BUTTONS[] = {"compensateButton", "hotButton", "freeCashButton"};
const std::string DAILY_TASK = "taskButton:911";
constexpr const char* TASK_WINDOW = "game::TaskMediator";

class LogoutRoadTest : public SecondAccountRoadTest {
protected:
    // The clock texts among `texts` ("hh:mm:ss", days before them from one day up).
    static std::vector<std::string> times(const std::vector<std::string>& texts) {
        static const std::regex clock("[0-9]{2}:[0-9]{2}:[0-9]{2}");
        std::vector<std::string> found;
        for (const std::string& text : texts)
            for (std::sregex_iterator it(text.begin(), text.end(), clock), end; it != end; ++it)
                found.push_back(it->str());
        return found;
    }
    // The clocks the activity button shows now; none when it is hidden.
    std::vector<std::string> activityClocks() {
        return times(textsOf(ACTIVITY).value_or(std::vector<std::string>{}));
    }

    // The daily task page of the quest window, left open.
    void openDailyTasks() {
        ASSERT_TRUE(pressWhenShown("questTaskButton"));
        ASSERT_TRUE(pressWhenShown("task.daytask"));
        settleFew();
    }
};

TEST_F(LogoutRoadTest, TheSecondAccountsHudShowsNothingOfTheFirst) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    // The first account's column: its activities counting down, its chest (shown once the server
    // says the chests changed), its packs, its free gold.
    ASSERT_TRUE(world->economy.city.syncActivityChests());
    ASSERT_TRUE(until([&] { return !activityClocks().empty() || !settle(); }))
        << "the running activities' countdown";
    for (const char* button : ACCOUNT_BUTTONS) EXPECT_TRUE(shownSoon(button)) << button;
    shot("logout-first-city");
    // Its daily tasks, renewed in six hours.
    ASSERT_NO_FATAL_FAILURE(openDailyTasks());
    ASSERT_TRUE(shownSoon(DAILY_TASK)) << "the first account's daily task";
    ASSERT_NO_FATAL_FAILURE(back());
    // The chat left open on the alliance channel.
    ASSERT_TRUE(pressWhenShown("button_chat"));
    ASSERT_TRUE(pressWhenShown("chatTab1"));
    settleFew();
    shot("logout-first-chat");

    ASSERT_NO_FATAL_FAILURE(logOut());
    ASSERT_NO_FATAL_FAILURE(serveSecondAccount());
    ASSERT_NO_FATAL_FAILURE(signInAsSecond());

    // Its column: no countdown, chest, sale or free gold that the first account had.
    ASSERT_TRUE(shownSoon("citySlot1")) << "the second account's city";
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    shot("logout-second-city");
    EXPECT_EQ(activityClocks(), std::vector<std::string>{}) << "the first account's activities";
    for (const char* button : ACCOUNT_BUTTONS) EXPECT_FALSE(command(std::string("find ") + button)) << button;
    // Its empty daily task page: the server names no renewal, so none is counted down to.
    ASSERT_NO_FATAL_FAILURE(openDailyTasks());
    EXPECT_FALSE(command("find " + DAILY_TASK)) << "the first account's daily task";
    const auto page = textsOf(TASK_WINDOW);
    ASSERT_TRUE(page) << "the task window";
    // On the renewal bar and in the empty list's line.
    const std::vector<std::string> clocks = times(*page);
    EXPECT_FALSE(clocks.empty()) << "the renewal is not shown";
    for (const std::string& clock : clocks) EXPECT_EQ(clock, "00:00:00") << "the first account's renewal";
    shot("logout-second-tasks");
    ASSERT_NO_FATAL_FAILURE(back());
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

}  // namespace
}  // namespace e2e
