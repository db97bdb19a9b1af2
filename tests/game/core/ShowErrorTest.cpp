// Error texts of a protocol id and a result code, their log line, and the
// one warning dialog that shows them.

#include <gtest/gtest.h>

#include <optional>

#include "game/core/ShellFixture.h"
#include "game/core/ShowError.h"
#include "game/core/UiLogic.h"
#include "game/net/manager/ReceiveAction.h"
#include "runtime/app/Log.h"

namespace {

using game::ErrorAlert;
using game::showError;

// Drives showError with the small language of the shell fixture and checks the returned text, the
// log and the dialog state. An error shown goes to ErrorAlert, which holds at most one dialog and
// its close action; pressOk() runs that action, while a replaced or outside-closed dialog loses
// it. Tests that look at JAlert's open dialogs call setUpDialogs() first, as the fixture's SetUp()
// does not prepare them. The last test follows showLoading over the event bus instead.
class ShowErrorTest : public shelltest::ShellFixture {};

// A reply reader that finds its reply refused.
struct RefusedReply : game::ReceiveAction {
    // Goes through the inherited showResultError, so the path a reply reader takes is tested
    // without a real reply.
    static void refuse(uint32_t protocol, uint32_t result, bool show) {
        showResultError(protocol, result, show);
    }
};

TEST_F(ShowErrorTest, TheTextComesFromTheLanguageOrNamesTheProtocolAndResult) {
    struct Case {
        uint32_t protocol, result;
        // A text given here wins over the language and also keeps the refusal out of the log, as
        // the last case shows.
        std::optional<std::string> text;
        std::string expected;
        std::string logLine;  // "" : nothing logged
    };
    // 5029/3 has an element in the language but an empty one, and 5005 has none at all: both fall
    // back to tempWord6 followed by the two numbers.
    const std::vector<Case> cases = {
        {5029, 2, std::nullopt, "Sold out", "[ERROR] the server refused a request (protocol:5029,result:2)"},
        {5029, 3, std::nullopt, "Error (protocol 5029，result：3）",
         "[ERROR] the server refused a request (protocol:5029,result:3)"},
        {5005, 3, std::nullopt, "Error (protocol 5005，result：3）",
         "[ERROR] the server refused a request (protocol:5005,result:3)"},
        {0, 0, std::nullopt, "Error (protocol 0，result：0）",
         "[ERROR] the server refused a request (protocol:0,result:0)"},
        {5029, 2, "Try later", "Try later", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Made anew for each case, so the exact comparison below sees the lines of this call
        // alone.
        rt::LogCapture log;
        EXPECT_EQ(showError(c.protocol, c.result, false, c.text), c.expected);
        if (c.logLine.empty())
            EXPECT_TRUE(log.lines().empty());
        else
            EXPECT_EQ(log.lines(), (std::vector<std::string>{c.logLine}));
        EXPECT_FALSE(ErrorAlert::isOpen());
    }
}

TEST_F(ShowErrorTest, OneWarningDialogIsOpenTheNewest) {
    setUpDialogs();
    int firstClosed = 0, secondClosed = 0;
    showError(5029, 2, true, std::nullopt, [&] { ++firstClosed; });
    // Result 9 has no text, so the fallback wording tells this dialog from the first, which said
    // "Sold out".
    showError(5029, 9, true, std::nullopt, [&] { ++secondClosed; });

    const auto& open = engine::JAlert::openAlerts();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0], game::ViewManager::instance().errorAlert);
    EXPECT_EQ(open[0]->parent(), alertLayer.get());
    auto render = standard(open[0]);
    EXPECT_EQ(render->title()->text(), "Warning");
    EXPECT_EQ(render->content()->text(), "Error (protocol 5029，result：9）");
    ASSERT_EQ(render->btnDatas().size(), 1u);
    EXPECT_EQ(render->btnDatas()[0].btnFlag, engine::JAlert::OK);

    ErrorAlert::pressOk();
    // Replacing the first dialog dropped its action without running it.
    EXPECT_EQ(firstClosed, 0);
    EXPECT_EQ(secondClosed, 1);
    EXPECT_TRUE(engine::JAlert::openAlerts().empty());
    EXPECT_FALSE(game::ViewManager::instance().errorAlert);
    EXPECT_FALSE(ErrorAlert::isOpen());
}

TEST_F(ShowErrorTest, ADialogClosedFromOutsideRunsNoCloseAction) {
    setUpDialogs();
    int closed = 0;
    showError(5029, 2, true, std::nullopt, [&] { ++closed; });
    game::UiLogic::closeAlertUI();
    EXPECT_FALSE(ErrorAlert::isOpen());
    // With no dialog held any more, the press finds no action to run.
    ErrorAlert::pressOk();
    EXPECT_EQ(closed, 0);
    // The next error opens a dialog again.
    showError(5029, 2, true);
    EXPECT_EQ(engine::JAlert::openAlerts().size(), 1u);
}

TEST_F(ShowErrorTest, ARefusedReplyShowsItsTextInTheDialog) {
    setUpDialogs();
    rt::LogCapture log;
    RefusedReply::refuse(5029, 2, true);
    ASSERT_EQ(engine::JAlert::openAlerts().size(), 1u);
    EXPECT_EQ(standard(engine::JAlert::openAlerts()[0])->content()->text(), "Sold out");
    EXPECT_TRUE(log.contains("[ERROR] the server refused a request (protocol:5029,result:2)"));
    // Logged or not, a refusal with show false leaves the open dialog and its text alone.
    RefusedReply::refuse(5029, 3, false);
    EXPECT_EQ(standard(engine::JAlert::openAlerts()[0])->content()->text(), "Sold out");
}

// Before the dialog manager is set up (early in the start-up) the dialog is only held.
TEST_F(ShowErrorTest, BeforeTheDialogsExistTheDialogIsHeld) {
    int closed = 0;
    showError(5029, 2, true, std::nullopt, [&] { ++closed; });
    EXPECT_TRUE(engine::JAlert::openAlerts().empty());
    ASSERT_TRUE(ErrorAlert::isOpen());
    EXPECT_EQ(ErrorAlert::title(), "Warning");
    EXPECT_EQ(ErrorAlert::text(), "Sold out");
    // The close action runs even though no JAlert was ever opened.
    ErrorAlert::pressOk();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ErrorAlert::isOpen());
}

TEST_F(ShowErrorTest, ShowLoadingCarriesItsRecordOnTheBus) {
    shelltest::BusLog bus({game::EventType::LOGIN_SHOW_MESSAGE});
    game::showLoading("only a text");
    game::showLoading("half", 0.5);
    game::showLoading("", 1, false);
    ASSERT_EQ(bus.loading.size(), 3u);
    // Progress defaults to 1 and isShow to true when only a text is passed.
    EXPECT_EQ(bus.loading[0].progress, 1);
    EXPECT_TRUE(bus.loading[0].isShow);
    EXPECT_EQ(bus.loading[1].message, "half");
    EXPECT_EQ(bus.loading[1].progress, 0.5);
    EXPECT_FALSE(bus.loading[2].isShow);
}

}  // namespace
