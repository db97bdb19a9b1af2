// The server chooser after the gateway's server list: the rows in order of
// server id, picking a row, the preselected server (remembered for the
// account, else suggested), the list in batches and the login button.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "SignInFixture.h"
#include "game/module/login/view/ServerList.h"
#include "game/module/login/view/ServerListItem.h"

namespace {

using engine::GameConfig;
using game::LocalStore;
using logintest::Role;
using rt::Value;

// A server record of the list; `extra` members override the defaults.
Value server(Value id, const std::string& name,
             const std::vector<std::pair<std::string, Value>>& extra = {}) {
    Value record = Value::object();
    record.set("id", id);
    record.set("name", name);
    record.set("entrance_ip", "10.0.0." + id.toText());
    record.set("entrance_port", 9000);
    record.set("belong_id", "g" + id.toText());
    record.set("is_suggestion", "N");
    record.set("is_display", "1");
    for (const auto& [key, value] : extra) record.set(key, value);
    return record;
}

const std::pair<std::string, Value> kSuggested{"is_suggestion", "Y"};

class ServerChooserTest : public logintest::SignInFixture {
protected:
    void serveList(const std::vector<Value>& records) {
        peer->gateway().answer("getServerList", rt::Json::stringify(Value::array(records)));
    }
    game::Login& chooser() { return *main->chooser(); }
    void openList() {
        ASSERT_FALSE(chooser().isListOpen());
        tapOn(*chooser().listToggle());
        ASSERT_TRUE(chooser().isListOpen());
    }
    std::vector<std::string> rowNames() {
        std::vector<std::string> names;
        for (const auto& row : chooser().serverList()->items())
            names.push_back(std::static_pointer_cast<game::ServerListItem>(row)->label()->text());
        return names;
    }
    // The name on the row of one server, the list scrolled to that server
    // first when its row is out of view (rows exist only for the servers in view).
    std::string rowName(int index) {
        auto list = chooser().serverList();
        if (!list->itemAt(index)) {
            list->validate();
            list->setVerticalScrollPosition(
                std::min(double(list->itemTop(index)), list->maxVerticalScrollPosition()));
        }
        auto row = std::static_pointer_cast<game::ServerListItem>(list->itemAt(index));
        return row ? row->label()->text() : "(no row)";
    }
    void tapRow(int index) {
        chooser().serverList()->validate();
        auto row = chooser().serverList()->itemAt(index);
        ASSERT_TRUE(row);
        tapOn(*row);
    }
    // Scrolls the list to its end and pulls it further before letting go.
    void pullPastTheEnd() {
        auto list = chooser().serverList();
        list->validate();
        list->setVerticalScrollPosition(list->maxVerticalScrollPosition());
        rt::Rectangle bounds = list->getBounds(nullptr);
        const double x = bounds.x + bounds.width / 2;
        driver.drag(x, bounds.y + bounds.height - 10, bounds.y + bounds.height - 210);
        for (int i = 0; i < 600 && list->isScrolling(); ++i) driver.frame();
    }
    // The toggle points down while the list is closed, up while it is open.
    double toggleTurn() { return chooser().listToggle()->rotation(); }
};

TEST_F(ServerChooserTest, RowsFollowTheServerIdsAndATapPicksTheRowsServer) {
    serveList({server(3, "Three"), server(1, "One"), server(2, "Two", {{"is_display", "0"}})});
    startToChooser();
    EXPECT_EQ(GameConfig::GAME_BELONG, "g3");  // the first record as the gateway sent it
    EXPECT_NEAR(toggleTurn(), std::numbers::pi / 2, 1e-9);
    openList();
    EXPECT_NEAR(toggleTurn(), -std::numbers::pi / 2, 1e-9);
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"One", "Two", "Three"}));
    // The list itself is put in order.
    EXPECT_EQ(GameConfig::SERVER_LIST[0]["id"], Value(1));

    tapRow(0);
    driver.frame();
    EXPECT_FALSE(chooser().isListOpen());
    EXPECT_NEAR(toggleTurn(), std::numbers::pi / 2, 1e-9);
    EXPECT_EQ(chooser().serverName()->text(), "One");
    EXPECT_EQ(GameConfig::SERVER_ID, "1");
    EXPECT_EQ(GameConfig::SERVER_IP, "10.0.0.1");
    EXPECT_EQ(GameConfig::SERVER_PORT, 9000u);
    EXPECT_EQ(game::LoginNetLogic::getInstance().currentServerObj["name"], Value("One"));
    EXPECT_EQ(GameConfig::GAME_BELONG, "g3");

    // A server that is not displayed is listed and can be picked all the same.
    openList();
    tapRow(1);
    driver.frame();
    EXPECT_EQ(chooser().serverName()->text(), "Two");
    EXPECT_EQ(GameConfig::SERVER_ID, "2");
}

TEST_F(ServerChooserTest, IdsCompareAsTheGatewaySentThem) {
    struct Case {
        std::vector<Value> ids;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {{3, 1, 2}, {"1", "2", "3"}},
        {{"10", "9"}, {"10", "9"}},  // texts by their characters
        {{10, 9}, {"9", "10"}},      // numbers by value
        {{"9", "10", "1"}, {"1", "10", "9"}},
        {{2.5, 2, -1}, {"-1", "2", "2.5"}},
        {{"7", 3}, {"3", "7"}},  // a text and a number: by the number the text spells
    };
    for (const auto& c : cases) {
        std::vector<Value> records;
        for (const Value& id : c.ids) records.push_back(server(id, id.toText()));
        Value list = Value::array(records);
        game::ServerList::sortById(list);
        std::vector<std::string> order;
        for (const Value& record : list.asArray()->dense) order.push_back(record["id"].toText());
        EXPECT_EQ(order, c.order) << rt::Json::stringify(Value::array(c.ids));
    }
    // Records without ids, and values that are no records, do not stop the sort.
    Value odd = Value::array({server(2, "b"), Value("junk"), Value::object(), server(1, "a")});
    game::ServerList::sortById(odd);
    EXPECT_EQ(odd[0]["id"], Value(1));
    EXPECT_EQ(odd[3]["id"], Value(2));
}

TEST_F(ServerChooserTest, ThePreselectionIsTheAccountsServerElseTheSuggestedOne) {
    struct Case {
        const char* name;
        std::optional<Value> stored;  // the account's entry
        std::vector<Value> list;
        const char* line;      // the server line
        const char* serverId;  // GameConfig::SERVER_ID afterwards
    };
    const Value remembered = server(5, "Remembered");
    const Case cases[] = {
        {"nothing to preselect", std::nullopt, {server(1, "One"), server(2, "Two")}, "", "build"},
        {"the suggestion", std::nullopt, {server(1, "One"), server(2, "Two", {kSuggested})}, "Two", "2"},
        {"the last of two suggestions",
         std::nullopt,
         {server(1, "One", {kSuggested}), server(3, "Three", {kSuggested}), server(2, "Two")},
         "Three",
         "3"},
        {"a suggestion not displayed",
         std::nullopt,
         {server(1, "One", {kSuggested, {"is_display", "0"}})},
         "",
         "build"},
        {"the remembered server", remembered, {server(1, "One", {kSuggested})}, "Remembered", "5"},
        {"an empty entry beats the suggestion", Value::null(), {server(1, "One", {kSuggested})}, "", "build"},
        {"an entry that is no record", Value("junk"), {server(1, "One", {kSuggested})}, "", "build"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        GameConfig::SERVER_ID = "build";
        if (c.stored) LocalStore::put("tester", *c.stored);
        serveList(c.list);
        startToChooser();
        EXPECT_EQ(chooser().serverName()->text(), c.line);
        EXPECT_EQ(GameConfig::SERVER_ID, c.serverId);
        if (std::string(c.line).empty()) {
            EXPECT_EQ(GameConfig::SERVER_IP, "");
            EXPECT_FALSE(game::LoginNetLogic::getInstance().currentServerObj.isObject());
        }
    }
}

// A later list of the run suggests only its own servers: the second account's list holds neither
// the first list's suggestion nor a suggestion of its own, so nothing is preselected.
TEST_F(ServerChooserTest, ALaterListOfTheRunSuggestsOnlyItsOwnServersAndEachAccountKeepsItsServer) {
    serveList({server(1, "One"), server(2, "Two", {kSuggested})});
    startToChooser();
    tapChooserLogin();
    ASSERT_TRUE(awaitCall("login"));
    ASSERT_TRUE(pump([&] { return LocalStore::has("tester"); }));

    // The same run, another account and a list without a suggestion.
    signInAgain();
    signInAs(R"({"userName":"second"})");
    serveList({server(1, "One"), server(3, "Three")});
    startToChooser();
    EXPECT_EQ(GameConfig::PLATFORM_USERNAME, "second");
    EXPECT_EQ(chooser().serverName()->text(), "");
    EXPECT_FALSE(game::LoginNetLogic::getInstance().suggestionLoginObj().isObject());

    // Back to the first account: its remembered server.
    LocalStore::put("tester", server(3, "Three"));
    signInAgain();
    signInAs(R"({"userName":"tester"})");
    startToChooser();
    EXPECT_EQ(chooser().serverName()->text(), "Three");
}

TEST_F(ServerChooserTest, MoreThanTenServersArriveInBatchesAsTheListIsPulledPastItsEnd) {
    std::vector<Value> records;
    for (int id = 25; id >= 1; --id) records.push_back(server(id, "S" + std::to_string(id)));
    serveList(records);
    startToChooser();
    openList();
    EXPECT_EQ(chooser().serverList()->shownCount(), 10u);
    EXPECT_EQ(rowName(0), "S1");
    pullPastTheEnd();
    EXPECT_EQ(chooser().serverList()->shownCount(), 20u);
    EXPECT_EQ(rowName(19), "S20");
    pullPastTheEnd();
    EXPECT_EQ(chooser().serverList()->shownCount(), 25u);
    EXPECT_EQ(rowName(24), "S25");
    EXPECT_EQ(rowName(12), "S13");
}

TEST_F(ServerChooserTest, TheToggleStaysReachableOverTheOpenListAndClosingWithItChangesNothing) {
    serveList({server(2, "Two"), server(1, "One", {kSuggested})});
    startToChooser();
    openList();
    // The same tap as the one that opened it: the toggle, not the panel reaching over it, takes it.
    tapOn(*chooser().listToggle());
    driver.frame();
    EXPECT_FALSE(chooser().isListOpen());
    EXPECT_NEAR(toggleTurn(), std::numbers::pi / 2, 1e-9);
    EXPECT_EQ(chooser().serverName()->text(), "One");
    EXPECT_EQ(GameConfig::SERVER_ID, "1");
    EXPECT_EQ(game::LoginNetLogic::getInstance().currentServerObj["name"], Value("One"));
}

TEST_F(ServerChooserTest, TheLoginButtonClosesAnOpenListAndLogsInWithTheServerChosen) {
    serveList({server(2, "Two"), server(1, "One", {kSuggested})});
    startToChooser();
    openList();
    tapRow(1);
    driver.frame();
    openList();
    tapChooserLogin();
    driver.frame();
    EXPECT_FALSE(chooser().isListOpen());
    EXPECT_FALSE(chooser().serverLine()->visible());
    EXPECT_FALSE(chooser().listToggle()->visible());
    EXPECT_FALSE(chooser().loginButton()->enabled());
    ASSERT_TRUE(awaitCall("login"));
    EXPECT_EQ(peer->gateway().calls("login")[0].args[1], Value("2"));
    ASSERT_TRUE(pump([&] { return LocalStore::has("tester"); }));
    EXPECT_EQ(LocalStore::get("tester")["name"], Value("Two"));
}

// With no server on the line the login button asks for one: it logs in to no server that the line does
// not show, neither the build's default nor the one an earlier account of the run picked.
TEST_F(ServerChooserTest, TheLoginButtonWithoutAServerOnTheLineAsksForOne) {
    struct Case {
        const char* name;
        bool earlierAccount;  // another account of the run picked server 3 and logged in first
    };
    const Case cases[] = {{"the first sign-in of the run", false}, {"another account of the run", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        serveList({server(1, "One"), server(3, "Three")});
        if (c.earlierAccount) {
            startToChooser();
            openList();
            tapRow(1);
            driver.frame();
            tapChooserLogin();
            ASSERT_TRUE(awaitCall("login"));
            ASSERT_TRUE(pump([&] { return LocalStore::has("tester"); }));
            signInAgain();
            signInAs(R"({"userName":"second"})");
        }
        const size_t loginsBefore = gatewayCalls("login");
        startToChooser();
        ASSERT_EQ(chooser().serverName()->text(), "");
        game::HintView::resetForTests();
        tapChooserLogin();
        settle();
        EXPECT_EQ(gatewayCalls("login"), loginsBefore);
        EXPECT_EQ(toasts(), std::vector<std::string>{"Pick a server"});
        EXPECT_TRUE(chooser().loginButton()->visible());
        EXPECT_TRUE(chooser().loginButton()->enabled());
        EXPECT_TRUE(chooser().serverLine()->visible());
        EXPECT_FALSE(LocalStore::has("second"));

        // A server picked from the list is the one logged into.
        openList();
        tapRow(0);
        driver.frame();
        tapChooserLogin();
        ASSERT_TRUE(awaitCall("login", loginsBefore + 1));
        EXPECT_EQ(peer->gateway().calls("login")[loginsBefore].args[1], Value("1"));
    }
}

}  // namespace
