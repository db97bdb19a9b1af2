// The kingdom list and the switch between kingdoms: what opening the list
// asks, the rows' buttons and looks, the events of each switch in order,
// and the addresses each switch leaves recorded.

#include <gtest/gtest.h>

#include "game/module/support/PlayerTap.h"

#include <algorithm>
#include <memory>

#include "engine/display/JButton.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "game/data/datas/map/ServerListData.h"
#include "game/module/activitys/net/ActivityTime.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/events/CountryMarchEvent.h"
#include "game/module/map/country/view/MarchSetUpFixture.h"
#include "game/module/map/world/logic/WorldLogic.h"
#include "game/module/map/world/net/ServerList.h"
#include "game/module/map/world/view/WorldListItem.h"
#include "game/module/map/world/view/WorldListMediator.h"
#include "game/module/map/world/view/WorldListSkin.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/support/MessageRows.h"

namespace {

using marchsetup::WireBytes;
using Button = game::WorldListItem::Button;

// Feeds made-up kingdom lists to the world list panel and checks its requests, its rows and the
// events that follow a tap. A test opens the panel, plays the server with answer(), then reads the
// rows or taps a row's button. Kingdoms are written with just the fields a case cares about, the
// rest keeping their defaults. The list store, the kingdom on view and its recorded address live
// in singletons, so the fixture resets the list state around each test. Switches are judged by the
// bus events in their exact order and by the address left behind.
struct Kingdom {
    uint32_t number, state;
    std::string king{}, alliance{}, initials{};
    std::string ip = "10.0.0.1";
    uint32_t port = 9000, created = 1425686400;  // 7 March 2015, 00:00 UTC
};

class WorldListTest : public marchsetup::MarchSetUpFixture {
protected:
    void SetUp() override {
        MarchSetUpFixture::SetUp();
        if (IsSkipped()) return;
        // The store outlives a test, so the list, the war state and the canNoFei flag all start
        // from known values.
        game::ServerListData::getInstance().clear();
        game::ServerListData::getInstance().state = 0;
        game::ServerListData::getInstance().canNoFei = false;
        // Three numbers decide how a kingdom is treated: serverGroup is where the city stands,
        // oldServerGroup is home, and curServerGroup is the kingdom on view. All start at 12, so a
        // test changes just the one it needs to differ.
        game::CityData::player->serverGroup = 12;
        game::CityData::player->oldServerGroup = 12;
        game::CountryData::getInstance().curServerGroup = 12;
        for (const std::string& type :
             {game::CountryBuildEvent::CLEAR_LAY_DATA, game::CountryMarchEvent::GOTO_ISO_POS,
              game::EventType::LOOK_OTHER_SERVER})
            _on.emplace_back(engine::Pools::eventDispatcher->addEventListener(type, [this](rt::Event& e) {
                // Each event becomes one string with its payload, such as "GOTO_ISO_POS 90,360" or
                // "look_other_server true", so a whole sequence can be compared at once. An event
                // with neither a point nor a bool is recorded by its type alone.
                std::string entry = e.type();
                if (auto* p = std::any_cast<rt::Point>(&e.data()))
                    entry += " " + std::to_string(int(p->x)) + "," + std::to_string(int(p->y));
                if (auto* b = std::any_cast<bool>(&e.data())) entry += *b ? " true" : " false";
                busEvents.push_back(entry);
            }));
    }
    void TearDown() override {
        // Listeners go first, so that nothing sent during the cleanup below is recorded.
        _on.clear();
        game::ServerListData::getInstance().clear();
        // Left true, this flag would make a later war start or end ask for the list with no list
        // open.
        game::ServerListData::getInstance().needUpdate = false;
        MarchSetUpFixture::TearDown();
    }
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        // Cuts the closing tag off the base text so that more entries fit inside the root element.
        // This relies on the base text ending in exactly that tag, with nothing after it.
        xml.resize(xml.size() - std::string("</language>").size());
        return xml +
               marchsetup::keysXml({"map.worldMap.worldMap", "map.worldMap.governAlliance",
                                    "map.worldMap.governName", "map.worldMap.governCreatetime",
                                    "map.worldMap.ownerserver", "map.worldMap.returnCountry",
                                    "map.worldMap.checkCountry", "map.worldMap.maintenanceCountry",
                                    "map.worldMap.attactCountry", "no"}) +
               "<Kingdom>K</Kingdom></language>";
    }
    // A 5230 answer of that action, one frame.
    static void answer(uint32_t action, const std::vector<Kingdom>& list, uint32_t warState = 0,
                       uint32_t endFlag = 1) {
        // The default endFlag of 1 marks the last frame of an answer; a test passes 0 to leave the
        // answer open for further frames.
        game::ServerListReceiveVo frame;
        frame.sAction = action;
        frame.nState = warState;
        frame.nEndFlag = endFlag;
        for (const Kingdom& k : list) {
            game::ServerListVo kingdom;
            kingdom.nServerGroup = k.number;
            kingdom.nCreateTime = k.created;
            kingdom.nState = k.state;
            kingdom.szKingName = k.king;
            kingdom.szAlliance = k.alliance;
            kingdom.szInitials = k.initials;
            kingdom.szLoginIP = k.ip;
            kingdom.nLoginPort = k.port;
            frame.stList.push_back(kingdom);
        }
        // The count is taken from the list, so it cannot disagree with the rows that are sent.
        frame.nNum = uint32_t(frame.stList.size());
        receive(5230, game::FieldsWrite::bytesOf(frame));
    }
    std::shared_ptr<game::WorldListSkin> openList() {
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          game::PanelClass::of<game::WorldListMediator>());
        auto open = openPanel<game::WorldListMediator>();
        return open ? open->view() : nullptr;
    }
    // Null when the row is not a WorldListItem, which the tests that read several rows assert
    // before going on.
    static std::shared_ptr<game::WorldListItem> row(const game::WorldListSkin& skin, int index) {
        return std::dynamic_pointer_cast<game::WorldListItem>(skin.list()->getItemByIndex(index));
    }
    // Picks the list requests out of everything sent. Both numbers are 16 bits, low byte first:
    // the bytes 0x6E 0x14 give 0x146E, which is 5230, and the next two bytes are the action.
    // Bodies under four bytes are skipped before any byte is read.
    static std::vector<uint32_t> actions(const std::vector<marchsetup::Bytes>& bodies) {
        std::vector<uint32_t> out;
        for (const auto& b : bodies)
            if (b.size() >= 4 && (b[0] | b[1] << 8) == 5230) out.push_back(b[2] | b[3] << 8);
        return out;
    }

private:
    std::vector<rt::ScopedListener> _on;
};

TEST_F(WorldListTest, OpeningAsksTheListThenTheWarListAndTheLastFrameOfAListAnswerFillsTheRows) {
    auto skin = openList();
    ASSERT_TRUE(skin);
    // Action 1 asks for the kingdom list and action 5 for the war list, in that order.
    EXPECT_EQ(actions(sent()), (std::vector<uint32_t>{1, 5}));
    // Set while the panel is open and dropped when it closes; the activity schedule reads it to
    // decide whether to ask again.
    EXPECT_TRUE(game::ServerListData::getInstance().needUpdate);
    EXPECT_EQ(skin->titleText()->text(), "map.worldMap.worldMap");
    EXPECT_FALSE(skin->btn_back->visible());
    EXPECT_FALSE(skin->btn_gold->visible());

    answer(1, {{.number = 12, .state = 2}}, 0, 0);
    EXPECT_TRUE(skin->list()->datas().empty()) << "not the last frame yet";
    // The last frame adds to the one before it, so both 12 and 7 appear, not just the 7 it
    // carries.
    answer(1, {{.number = 7, .state = 2}});
    ASSERT_EQ(skin->list()->datas().size(), 2u);
    answer(2, {{.number = 9, .state = 2}});  // a push: the store changes, the rows wait
    EXPECT_EQ(game::ServerListData::getInstance().getList().size(), 3u);
    EXPECT_EQ(skin->list()->datas().size(), 2u);

    tap(skin->closeButton());
    EXPECT_FALSE(openPanel<game::WorldListMediator>());
    EXPECT_FALSE(game::ServerListData::getInstance().needUpdate);
}

TEST_F(WorldListTest, AnAnswerCutOffBeforeItsLastFrameLeavesNothingInTheNextList) {
    auto skin = openList();
    ASSERT_TRUE(skin);
    answer(1, {{.number = 12, .state = 2}}, 0, 0);
    // Its last frame comes cut short and is dropped.
    receive(5230, WireBytes().u16(1).u16(0).u32(0).u32(0).u32(0).u32(0).u32(1).u32(1).u32(7));
    tap(skin->closeButton());

    skin = openList();
    ASSERT_TRUE(skin);
    // Nothing has read the sent messages since the test began, so the requests of both openings
    // are here. The second opening asks afresh instead of relying on the broken answer.
    EXPECT_EQ(actions(sent()), (std::vector<uint32_t>{1, 5, 1, 5}));
    answer(1, {{.number = 7, .state = 2}});
    // Kingdom 12 came in a frame whose answer never finished. It must not be joined to the new
    // answer, which would make two entries here.
    ASSERT_EQ(game::ServerListData::getInstance().getList().size(), 1u);
    EXPECT_EQ(game::ServerListData::getInstance().getList()[0].nServerGroup, 7u);
    EXPECT_EQ(skin->list()->datas().size(), 1u);
    tap(skin->closeButton());
}

// The activities' schedule (5013) asks for the kingdom list again when a
// start or an end names the cross-kingdom war (1007) while the list is on view.
TEST_F(WorldListTest, ACrossKingdomWarStartOrEndAsksForTheListAgainWhileItIsOnView) {
    // asks is the number of new list requests expected after one schedule message. Both the
    // action, a start or an end, and the activity type must match, and the list must be on view.
    struct Case {
        const char* name;
        uint32_t action, type;
        bool onView;
        size_t asks;
    };
    const Case cases[] = {
        {"the war starts", 1, 1007, true, 1},           {"the war is over", 2, 1007, true, 1},
        {"the list is not on view", 1, 1007, false, 0}, {"another activity starts", 1, 1001, true, 0},
        {"the schedule's answer", 3, 1007, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away what earlier cases sent, so each case counts just its own requests.
        sent();
        // The flag alone stands for the open list; no panel is opened in this test.
        game::ServerListData::getInstance().needUpdate = c.onView;
        game::ActivityTimeReceiveVo schedule;
        schedule.vos = {std::make_shared<game::ActivityTimeVo>(game::ActivityTimeVo{c.type})};
        receive(5013, nettest::replyOf(c.action, 0, schedule));
        const auto asked = actions(sent());
        // Counts action 1 alone, so a request for the war list would not change the result.
        EXPECT_EQ(size_t(std::count(asked.begin(), asked.end(), 1u)), c.asks);
    }
}

// The order of the rules matters. Home comes first, so kingdom 12 keeps its button even in state 0
// or at war. For the others, states 0 and 1 mean maintenance, 2 is open, and 3 offers an attack
// only when the war state is also 3. Above 3 the button returns, unless canNoFei turns it into a
// look.
TEST_F(WorldListTest, TheRowButtonFollowsTheFirstRuleThatMatches) {
    struct Case {
        const char* name;
        uint32_t number, state, warState;
        bool canNoFei;
        Button want;
    };
    // Each expected button holds the text key, whether it can be pressed, whether it is red, and
    // the row's background, empty for none.
    const std::vector<Case> cases = {
        {"home", 12, 0, 3, false, {"map.worldMap.returnCountry", true, false, "s9_worldItemBg2"}},
        {"home, offered a look",
         12,
         3,
         3,
         true,
         {"map.worldMap.checkCountry", true, false, "s9_worldItemBg2"}},
        {"maintenance 0", 7, 0, 3, false, {"map.worldMap.maintenanceCountry", false, false, ""}},
        {"maintenance 1", 7, 1, 0, false, {"map.worldMap.maintenanceCountry", false, false, ""}},
        {"open", 7, 2, 3, false, {"map.worldMap.checkCountry", true, false, ""}},
        {"at war while fighting",
         7,
         3,
         3,
         false,
         {"map.worldMap.attactCountry", true, true, "s9_worldItemBg1"}},
        {"at war before the fighting", 7, 3, 2, false, {"map.worldMap.checkCountry", true, false, ""}},
        {"above 3", 7, 4, 3, false, {"map.worldMap.returnCountry", true, false, ""}},
        {"above 3, offered a look", 7, 5, 3, true, {"map.worldMap.checkCountry", true, false, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::ServerListVo kingdom;
        // The rule needs just the number and the state, so it can be tested without a panel or a
        // row.
        kingdom.nServerGroup = c.number;
        kingdom.nState = c.state;
        EXPECT_EQ(game::WorldListItem::buttonOf(kingdom, 12, c.warState, c.canNoFei), c.want);
    }
}

TEST_F(WorldListTest, RowsShowNamesDatesTheOwnKingdomAndTheirLookAndAReusedRowDropsIt) {
    // Separates home from the city's kingdom, so the test can tell the two marks apart: row 12
    // gets the home look, and row 7 gets the owner note.
    game::CityData::player->serverGroup = 7;  // the city stands in 7; home is 12
    game::CountryData::getInstance().curServerGroup = 7;
    auto skin = openList();
    ASSERT_TRUE(skin);
    answer(1,
           {{.number = 12, .state = 2, .king = "Ana<b>", .alliance = "Wolves", .initials = "WLF"},
            {.number = 7, .state = 2},
            {.number = 9, .state = 3}},
           3);
    auto home = row(*skin, 0), own = row(*skin, 1), war = row(*skin, 2);
    ASSERT_TRUE(home && own && war);
    // The name is the language file's word for a kingdom, here K, followed by the number.
    EXPECT_EQ(home->nameText()->text(), "K12");
    const std::string& info = home->infoText()->htmlText();
    EXPECT_NE(info.find("map.worldMap.governAllianceWolves"), std::string::npos) << info;
    // The info is HTML text, so a king's name with angle brackets must be escaped or it would be
    // read as markup. The alliance's initials stand in square brackets before the name.
    EXPECT_NE(info.find("map.worldMap.governName[WLF]Ana&lt;b&gt;"), std::string::npos) << info;
    // Month and day are written without leading zeros.
    EXPECT_NE(info.find("map.worldMap.governCreatetime2015/3/7"), std::string::npos) << info;
    EXPECT_EQ(info.find("ownerserver"), std::string::npos);
    EXPECT_TRUE(home->highlighted());
    EXPECT_EQ(home->button()->text(), "map.worldMap.returnCountry");

    const std::string& ownInfo = own->infoText()->htmlText();
    EXPECT_NE(ownInfo.find("map.worldMap.governAllianceno"), std::string::npos) << ownInfo;
    // With no king and no initials the word for none stands alone; empty brackets would break this
    // match.
    EXPECT_NE(ownInfo.find("map.worldMap.governNameno"), std::string::npos) << "no brackets: " << ownInfo;
    EXPECT_NE(ownInfo.find("#ff0000'>(map.worldMap.ownerserver)"), std::string::npos) << ownInfo;
    // Standing in a kingdom does not highlight its row; home and a kingdom under attack are what
    // light up here.
    EXPECT_FALSE(own->highlighted());

    EXPECT_TRUE(war->shown().red);
    EXPECT_TRUE(war->highlighted());
    // The third row now shows kingdom 8 in place of 9 while the war state stays 3. Its red button
    // and highlight must be taken off again, since 8 is merely open.
    answer(1, {{.number = 12, .state = 2}, {.number = 7, .state = 2}, {.number = 8, .state = 2}}, 3);
    auto reused = row(*skin, 2);
    ASSERT_TRUE(reused);
    EXPECT_FALSE(reused->shown().red);
    EXPECT_FALSE(reused->highlighted());
    EXPECT_EQ(reused->button()->text(), "map.worldMap.checkCountry");

    // The return button of the home kingdom puts it on view: foreign to the city's kingdom.
    tap(row(*skin, 0)->button());
    EXPECT_EQ(game::CountryData::getInstance().curServerGroup, 12u);
    // Counted from the end because a move of the camera and the closing of the panels follow it.
    // The flag is true although 12 is home, since it is compared with the city's kingdom, 7.
    EXPECT_EQ(busEvents.at(busEvents.size() - 3), "look_other_server true");
}

TEST_F(WorldListTest, ARowButtonSwitchesTheKingdomInOrderAndTheSwitchesRecordTheAddress) {
    auto skin = openList();
    ASSERT_TRUE(skin);
    answer(1, {{.number = 12, .state = 2, .ip = "10.0.0.12", .port = 9012},
               {.number = 9, .state = 2, .ip = "10.0.0.9", .port = 9009},
               {.number = 3, .state = 0}});
    // Leaves just the events of the coming tap to compare.
    busEvents.clear();
    tap(row(*skin, 1)->button());
    // The old kingdom's data is cleared before the new one is looked at. The first camera move
    // belongs to the switch, the second to the button, which then closes the panels.
    EXPECT_EQ(busEvents,
              (std::vector<std::string>{"clear_lay_data", "GOTO_ISO_POS 90,360", "look_other_server true",
                                        "GOTO_ISO_POS 90,360", "remove_all_panel"}));
    // A reference to the shared object, so the later checks see what each further switch has
    // changed.
    auto& country = game::CountryData::getInstance();
    EXPECT_EQ(country.curServerGroup, 9u);
    EXPECT_EQ(country.curLoginIP, "10.0.0.9");
    EXPECT_EQ(country.curLoginPort, 9009u);
    EXPECT_TRUE(game::WorldLogic::isOtherServer());
    EXPECT_FALSE(openPanel<game::WorldListMediator>());

    // The kingdom already on view: no switch, the address stays; the camera still goes.
    skin = openList();
    answer(1, {{.number = 12, .state = 2, .ip = "10.0.0.12", .port = 9012},
               {.number = 9, .state = 2, .ip = "10.0.0.99", .port = 1}});
    busEvents.clear();
    tap(row(*skin, 1)->button());
    // Without a switch, the clearing, the look event and the first camera move all drop out. The
    // answer names another address for 9, but the one recorded at the switch is kept.
    EXPECT_EQ(busEvents, (std::vector<std::string>{"GOTO_ISO_POS 90,360", "remove_all_panel"}));
    EXPECT_EQ(country.curLoginIP, "10.0.0.9");

    // Back through the list: own again, with the list's address of 12 recorded.
    skin = openList();
    answer(1, {{.number = 12, .state = 2, .ip = "10.0.0.12", .port = 9012}});
    busEvents.clear();
    tap(row(*skin, 0)->button());
    // The same five events as when leaving, but the flag is false because 12 is the city's own
    // kingdom.
    EXPECT_EQ(busEvents,
              (std::vector<std::string>{"clear_lay_data", "GOTO_ISO_POS 90,360", "look_other_server false",
                                        "GOTO_ISO_POS 90,360", "remove_all_panel"}));
    EXPECT_EQ(country.curServerGroup, 12u);
    // Returning through the list records the address given for 12, whereas goBackToMyWorld leaves
    // it empty.
    EXPECT_EQ(country.curLoginIP, "10.0.0.12");

    // A maintenance kingdom's button cannot be pressed.
    skin = openList();
    answer(1, {{.number = 3, .state = 0}});
    // The button is still there in the row; it is refused for being disabled, as the rule for
    // state 0 says.
    EXPECT_EQ(featuretest::whyAPlayerCannotPress(*row(*skin, 0)->button()), "disabled");
}

TEST_F(WorldListTest, GoingBackClearsOnlyFromAForeignKingdomAndForgetsTheAddress) {
    auto& country = game::CountryData::getInstance();
    game::WorldLogic::goBackToMyWorld();
    // The city's own kingdom is already on view, so nothing is cleared, yet the look event is
    // still sent.
    EXPECT_EQ(busEvents, (std::vector<std::string>{"look_other_server false"}));

    // Called directly, without the panel, to put a foreign kingdom on view with a recorded address
    // that the way back must wipe.
    game::WorldLogic::changeToOtherWorld(7, "10.0.0.7", 9007);
    busEvents.clear();
    game::WorldLogic::goBackToMyWorld(true);
    // Here the clearing follows the look event, the reverse of a switch from the list.
    EXPECT_EQ(busEvents, (std::vector<std::string>{"look_other_server false", "clear_lay_data"}));
    EXPECT_EQ(country.curServerGroup, 12u);
    // An empty address and port 0 mean that none is recorded.
    EXPECT_EQ(country.curLoginIP, "");
    EXPECT_EQ(country.curLoginPort, 0u);
    EXPECT_FALSE(game::WorldLogic::isOtherServer());
}

}  // namespace
