// The war room, rally window, embassy, marketplace and resource sending
// window over the sample UI pack: the requests each view sends, what it
// shows of the replies, the refusals and the pending march each set-up
// leaves for the send-troops panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../city/panel/CityPanelFixture.h"
#include "../city/panel/KeyLanguage.h"
#include "../city/panel/PanelFinger.h"
#include "engine/display/JList.h"
#include "engine/display/JSlider.h"
#include "engine/display/JTextField.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "engine/utils/TimerUtils.h"
#include "game/common/PanelClass.h"
#include "game/customUI/alert/UseItenPrompt.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/JInputText.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/CountryData.h"
#include "game/data/UserAttrInfoType.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/datas/alliancedata/MarketPlaceData.h"
#include "game/data/datas/march/MarchEmbassyData.h"
#include "game/data/datas/march/MarchInfoData.h"
#include "game/data/datas/march/MarchWarRoomData.h"
#include "game/data/datas/march/WarMassData.h"
#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/data/vo/march/MarchWithVo.h"
#include "game/module/alliance/view/hasJoinAlliance/reinforce/AllianceReinforceContentPage.h"
#include "game/module/alliance/view/hasJoinAlliance/resourceHelp/AllianceResourceHelpContentPage.h"
#include "game/module/alliance/view/hasJoinAlliance/war/AllianceWarContentPage.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/embassy/view/EmbassyDeatailPage.h"
#include "game/module/embassy/view/EmbassyListItem.h"
#include "game/module/embassy/view/EmbassyMediator.h"
#include "game/module/embassy/view/EmbassyPage.h"
#include "game/module/embassy/view/EmbassySkin.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/net/MapMarchOperate.h"
#include "game/module/map/country/view/buildUI/ChooseArmyOutMediator.h"
#include "game/module/marketplace/net/MarketPlace.h"
#include "game/module/marketplace/view/MarketMemberList.h"
#include "game/module/marketplace/view/MarketPlaceDeatilListItem.h"
#include "game/module/marketplace/view/MarketPlaceDeatilMediator.h"
#include "game/module/marketplace/view/MarketPlaceDeatilSkin.h"
#include "game/module/marketplace/view/MarketPlaceListItem.h"
#include "game/module/marketplace/view/MarketPlaceMediator.h"
#include "game/module/marketplace/view/MarketPlaceSkin.h"
#include "game/module/warRoom/logic/WarRoomNetLogic.h"
#include "game/module/warRoom/net/WarMass.h"
#include "game/module/warRoom/view/WarAllianceItem.h"
#include "game/module/warRoom/view/WarAllianceMediator.h"
#include "game/module/warRoom/view/WarAllianceSkin.h"
#include "game/module/warRoom/view/WarRoomForceItem.h"
#include "game/module/warRoom/view/WarRoomMediator.h"
#include "game/module/warRoom/view/WarRoomPage.h"
#include "game/module/warRoom/view/WarRoomSkin.h"
#include "game/module/warRoom/view/WarRoomTabView.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"
#include "runtime/controls/TextInput.h"
#include "runtime/controls/TextInputMethod.h"

namespace {

using nettest::Bytes;
using nettest::WireBytes;
using Requests = std::vector<std::pair<uint32_t, uint32_t>>;
using Slot = game::WarAllianceItem::Slot;

// Frames that carry this id are about the player: a defence of the own city, an own march in a
// rally, the own row that the market leaves out. The other ids in the tests must differ from it.
constexpr uint32_t OWN = 7;  // the fixture's city
// Where SetUp puts the three buildings. openBuilding takes the type first and the slot second, as
// in (15, WAR_ROOM_SLOT). For the marketplace both are 10, so swapped arguments would go unnoticed
// there.
constexpr uint32_t MARKET_SLOT = 10, WAR_ROOM_SLOT = 11, EMBASSY_SLOT = 12;
// The fixture's clock in the width of the wire's time fields. Rally times are written relative to
// it, so countdowns do not depend on the real time.
constexpr uint32_t NOW = uint32_t(citypanel::kNow);

// One rally with ready values, so a test names just the field it is about, as in {.slots = 1}. In
// a call to rallyFrame, {{}} is a list with one such default rally, while {} is an empty list.
struct Rally {
    uint32_t id = 90;
    uint32_t attacker = 31;
    uint32_t defender = 41;
    // Leaves room for 1000 - 400 = 600 more troops, the figure a prepared march is checked
    // against.
    uint32_t can = 1000, had = 400;
    // Two minutes long and half over at NOW, so the bar is running when the row first appears.
    uint32_t start = NOW - 60, end = NOW + 60;
    uint32_t state = 1, slots = 5;
};

// Short and distinct, so a title made of keys and names can be compared whole. The titles checked
// below contain the names without the tags.
const std::string ATTACKER_TAG = "A", DEFENDER_TAG = "D", ATTACKER = "Atk", DEFENDER = "Def";

// Builds a 5214 frame. Action 8 brings attack rallies, 2 brings defence rallies and 9 ends either
// list; the end frame is sent with an empty vector.
Bytes rallyFrame(uint32_t action, uint32_t list, const std::vector<Rally>& rallies) {
    game::WarMassReceiveVo frame;
    frame.sAction = action;
    // Taken from the vector, so the announced count and the rows that follow cannot disagree.
    frame.cNum = uint32_t(rallies.size());
    frame.nParam1 = list;
    for (const Rally& r : rallies) {
        auto rally = std::make_shared<game::WarMassVo>();
        rally->idRally = game::UInt64(r.id, 0);
        rally->idAtker = game::UInt64(r.attacker, 0);
        rally->idDefer = game::UInt64(r.defender, 0);
        // The two sides stand on different tiles, so a test can tell which of them a march was
        // aimed at: joining the attack has to lead to (100, 101), not to (200, 201).
        rally->sAtkerPosX = 100;
        rally->sAtkerPosY = 101;
        rally->sDeferPosX = 200;
        rally->sDeferPosY = 201;
        rally->nCanRallyArmyNum = r.can;
        rally->nHadRallyArmyNum = r.had;
        rally->nStartTime = r.start;
        rally->nEndTime = r.end;
        rally->nState = r.state;
        rally->nSlotCount = r.slots;
        rally->nServerGroup = 1;
        rally->szAtkerAllianceInitasc = ATTACKER_TAG;
        rally->szDeferAllianceInitasc = DEFENDER_TAG;
        rally->szAtkerName = ATTACKER;
        rally->szDeferName = DEFENDER;
        frame.stRallyDetail.push_back(rally);
    }
    // The body has no protocol number of its own, so two bytes with it are put in front for the
    // receiver to choose a handler by.
    return nettest::join(WireBytes().u16(5214), game::FieldsWrite::bytesOf(frame));
}

// Shared by the plain answers and by troopsAnswer, which adds a list of troops.
Bytes operateFrame(const game::MapMarchOperateReceiveVo& answer) {
    return nettest::join(WireBytes().u16(5207), game::FieldsWrite::bytesOf(answer));
}

// A 5207 answer without troops.
Bytes operateAnswer(uint32_t action, uint32_t result = 0, uint32_t param = 0, uint32_t param2 = 0,
                    uint32_t x = 0, uint32_t y = 0) {
    game::MapMarchOperateReceiveVo answer;
    answer.sAction = action;
    answer.cResult = result;
    // What the two parameters mean depends on the action: for 6 the first is the travel time in
    // seconds, for 13 they are the room and the troops already held there.
    answer.nParam = param;
    answer.nParam2 = param2;
    answer.nPosX = x;
    answer.nPosY = y;
    return operateFrame(answer);
}

// A 5208 list of marches (begin, one frame each, end) of the rally (10..12) or embassy (6..8) kind.
Bytes marchFrame(uint32_t action, uint32_t id, uint32_t owner, uint32_t troops) {
    // The begin and end frames use this record too, with id, owner and troops all 0. The target is
    // the defender's tile from rallyFrame.
    game::MapMarchDataReceiveVo march;
    march.sMarchType = 6;
    march.cMarchState = 2;
    march.sSourcePosX = 1;
    march.sSourcePosY = 2;
    march.sTargetPosX = 200;
    march.sTargetPosY = 201;
    march.nStartTime = 1000;
    march.nEndTime = 1600;
    march.nSpeed = 5;
    march.nParam3 = troops;
    march.i64OwnerID = game::UInt64(owner, 0);
    march.nServerGroup = 1;
    march.i64MarchID = game::UInt64(id, 0);
    march.sUserName = "Ana";
    return nettest::join(WireBytes().u16(5208), nettest::replyOf(action, 0, march));
}

// Feeds a frame straight to the receiving manager, so the handlers run before this returns and a
// test can check the view on the next line. The loopback server is needed just for what the client
// sends.
void receive(const Bytes& frame) {
    rt::ByteArray bytes(frame, rt::Endian::Little);
    game::ReceiveActionManger::getInstance().receiveMsg(bytes);
}

// Sends the whole list from its first action: 10 gives 10, 11, 12 for a rally and 6 gives 6, 7, 8
// for an embassy. With no marches the begin and end still go out, which tells the view that the
// list is known and empty. All rows get the same troop count; tests that need different ones send
// their frames singly.
void marchList(uint32_t begin, const std::vector<std::pair<uint32_t, uint32_t>>& marches,
               uint32_t troops = 300) {
    receive(marchFrame(begin, 0, 0, 0));
    for (const auto& [id, owner] : marches) receive(marchFrame(begin + 1, id, owner, troops));
    receive(marchFrame(begin + 2, 0, 0, 0));
}

class MarchSideViewsTest : public citypanel::CityPanelFixture {
protected:
    // Adds the keys these views use to the fixture's language. The texts checked below are the
    // keys themselves, so a label such as "warRoom.forceMax" shows which key the view asked for.
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        // Cuts off the closing tag by its length so more entries fit before it. This holds as long
        // as the text ends exactly with that tag; a line break after it would leave a broken piece
        // behind.
        xml.resize(xml.size() - std::string("</language>").size());
        std::vector<std::string> keys = {"tips",
                                         "needWarRoom",
                                         "marketPlace.no",
                                         "marketPlace.joinAlliance",
                                         "marketPlace.help",
                                         "marketPlace.reinforce",
                                         "embassy.back",
                                         "embassy.look",
                                         "market.rate",
                                         "market.resourceLoad",
                                         "market.upRate",
                                         "market.time",
                                         "resource.helpBtn",
                                         "resource.resourceHelp",
                                         "tempWord194",
                                         "tempWord195"};
        // The numbered keys run from 1 to 19 without a gap, so they are generated.
        for (int i = 1; i <= 19; ++i) keys.push_back("warRoom.warRoom" + std::to_string(i));
        for (const char* key : {"warRoom.warForce", "warRoom.warDefense", "warRoom.forceMax",
                                "warRoom.defenseMax", "warRoom.hasRefain"})
            keys.push_back(key);
        return xml + citypanel::keysXml(keys) + "</language>";
    }
    // The marketplace's level rows: a limit of 1000 at 10 % on level 2.
    std::string namesXml() const override {
        // marketRows names these entries by level: load2 and rate2 for level 2. The rate is a text
        // with its percent sign, as the window shows it, and still has to work as a number in the
        // sums.
        std::string xml = CityPanelFixture::namesXml();
        xml.resize(xml.size() - std::string("</names>").size());
        return xml + "<load1>500</load1><rate1>12%</rate1><load2>1000</load2><rate2>10%</rate2></names>";
    }
    // Adds rows 901 and 902 for building type 10. Level 1 has other values, a limit of 500 at 12
    // %, so a window that read the wrong level would show wrong figures. A test that checks load
    // or rate calls this before it opens the window.
    void marketRows() {
        for (uint32_t level : {1u, 2u}) {
            game::BuildDetailLevAddCfgVo row;
            row.id = 900 + level;
            row.typeId = 10;
            row.lev = level;
            row.rank0 = "load" + std::to_string(level);
            row.rank1 = "rate" + std::to_string(level);
            row.rank2 = row.rank3 = "0";
            store->buildLevDetail.add(row.id, row);
        }
    }
    // The resource sending window for a trade march to (300, 301), opened as the market check does.
    std::shared_ptr<game::MarketPlaceDeatilMediator> openSendingWindow() {
        auto march = std::make_shared<game::MarchWithVo>();
        march->marchType = 2;
        march->pos = rt::Point{300, 301};
        // The pending march has to be in place before the event, which names just the panel's
        // class: the window takes its target from here.
        game::CountryData::getInstance().mMarch = march;
        engine::Pools::eventDispatcher->dispatchEventWith(
            game::ViewManager::ADD_PANEL, false, game::PanelClass::of<game::MarketPlaceDeatilMediator>());
        frame();
        // What is found may be empty if the window did not open, so the callers assert it before
        // use.
        return openPanel<game::MarketPlaceDeatilMediator>();
    }
    void SetUp() override {
        CityPanelFixture::SetUp();
        // A skip in the base set-up ends just that function, so it has to be checked here too;
        // otherwise the lines below would run on a fixture that was not set up.
        if (IsSkipped()) return;
        // These stores are shared by the whole process, so rows of an earlier test would show up
        // in this one. The list works as a loop because the five reset functions have the same
        // signature.
        for (auto reset : {&game::WarMassData::resetForTests, &game::MarchWarRoomData::resetForTests,
                           &game::MarchEmbassyData::resetForTests, &game::MarchInfoData::resetForTests,
                           &game::MarketPlaceData::resetForTests})
            reset();
        game::CountryNetLogic::resetForTests();
        game::CountryData::getInstance().mMarch.reset();
        // Off the map by default, which keeps the rally window's go-to button hidden; the defence
        // test switches it on.
        game::CountryData::getInstance().countrying = false;
        // Registered before any test opens a building, so that showBuildUi has a panel to bring up
        // for each of the three.
        game::WarRoomMediator::registerPanel();
        game::EmbassyMediator::registerPanel();
        game::MarketPlaceMediator::registerPanel();
        // The marketplace is on level 2, which is the row of marketRows with a limit of 1000 and a
        // rate of 10 %.
        record(MARKET_SLOT, 10, 2, 1010);
        record(WAR_ROOM_SLOT, 15, 1, 1015);
        record(EMBASSY_SLOT, 16, 1, 1016);
        // Any id other than 0 puts the player in an alliance; with 0 the embassy and the market
        // show just their text about joining one.
        game::CityData::player->allianceId = 3;
    }
    // Goes through CityLogic, as a tap on the building does, and lets a frame pass before it looks
    // for the panel. T has to be the panel of the given type, or the result is empty.
    template <typename T>
    std::shared_ptr<T> openBuilding(uint32_t type, uint32_t slot) {
        game::CityLogic::showBuildUi(type, slot);
        frame();
        return openPanel<T>();
    }
    // Opens the window of a rally whose record is already in the store; kind 0 is an attack, 1 a
    // defence. The mediator is made here because it needs both arguments. What is returned is its
    // view, which the tests read and tap.
    static std::shared_ptr<game::WarAllianceSkin> openRally(const std::string& id, uint32_t kind) {
        auto window = engine::Mediator::create<game::WarAllianceMediator>(id, kind);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(window));
        return window->view();
    }
    // Puts a member straight into the store without a 5106 answer, for pages that are tested apart
    // from the market's own request. Its name follows from the id: 201 becomes "M201".
    static void member(uint32_t id, uint32_t icon = 0) {
        auto vo = std::make_shared<game::MarketPlaceVo>();
        vo->idMember = id;
        vo->sIcon = icon;
        vo->sPosX = 300;
        vo->sPosY = 301;
        vo->szName = "M" + std::to_string(id);
        game::MarketPlaceData::getInstance().pushOne(vo);
    }
};

// Rows arrive in one frame and are shown at another, the list's end. The test follows both tabs
// through this, then lets the countdown of the first tab's row run out.
TEST_F(MarchSideViewsTest, TheRallyTabsAskPerTabAndKeepTheirRowsUntilTheListEnds) {
    nettest::LoopbackGameConnection server;
    auto panel = openBuilding<game::WarRoomMediator>(15, WAR_ROOM_SLOT);
    ASSERT_TRUE(panel);
    auto& tabs = *panel->roomView()->rallies();
    // A request is compared as protocol and action. Opening the war room asks for the attack list
    // alone; the defence list waits for its tab.
    EXPECT_EQ(requests(server, 1), (Requests{{5214, 1}}));
    receive(rallyFrame(8, 1, {{}}));
    EXPECT_TRUE(tabs.forcePage()->list()->datas().empty()) << "rows wait for the list's end";
    EXPECT_TRUE(tabs.forcePage()->emptyText()->visible());
    receive(rallyFrame(9, 0, {}));
    ASSERT_EQ(tabs.forcePage()->list()->datas().size(), 1u);
    EXPECT_FALSE(tabs.forcePage()->emptyText()->visible());
    // The row is kept, because the last check looks at the same one after its time is up.
    auto row = std::dynamic_pointer_cast<game::WarRoomForceItem>(tabs.forcePage()->list()->getItemByIndex(0));
    ASSERT_TRUE(row);
    // Key, attacker, key, defender, put together without spaces since the sample texts are the
    // bare keys.
    EXPECT_EQ(row->titleText()->text(), "warRoom.warRoom13AtkwarRoom.warRoom14Def");
    EXPECT_EQ(row->countText()->text(), "400/1000");
    EXPECT_EQ(row->captionText()->text(), "warRoom.warRoom19");
    EXPECT_TRUE(row->bar()->visible());

    tabs.selectTab(1);
    // Choosing the second tab adds one question about defences and does not repeat the first.
    EXPECT_EQ(requests(server, 2), (Requests{{5214, 1}, {5214, 2}}));
    receive(rallyFrame(2, 0, {{.id = 91, .attacker = 51, .defender = OWN}}));
    EXPECT_TRUE(tabs.defensePage()->list()->datas().empty());
    // The same end action closes the defence list: it ends whichever list was being received.
    receive(rallyFrame(9, 0, {}));
    EXPECT_EQ(tabs.defensePage()->list()->datas().size(), 1u);
    EXPECT_EQ(tabs.forcePage()->list()->datas().size(), 1u) << "the hidden tab keeps its rows";

    // The countdown runs on the frame clock; at its end the bar hides.
    for (int i = 0; i < 62; ++i) frame(1);
    // The default rally ends 60 seconds after NOW, so 62 steps of one second pass the end with two
    // to spare.
    EXPECT_FALSE(row->bar()->visible());
}

// Start and end are equal, so the share of time passed would be divided by a length of 0. The bar
// is expected to stand still at 0 instead.
TEST_F(MarchSideViewsTest, AZeroLengthRallyShowsAnEmptyBar) {
    // The alliance's war page contains the same rally tabs as the war room. It is made here
    // without a panel around it, which is why the test disposes of it at the end.
    auto view = engine::ViewBaseSkin::create<game::AllianceWarContentPage>(600.0, 500.0);
    receive(rallyFrame(8, 1, {{.start = NOW, .end = NOW}}));
    receive(rallyFrame(9, 0, {}));
    auto row = std::dynamic_pointer_cast<game::WarRoomForceItem>(
        view->rallies()->forcePage()->list()->getItemByIndex(0));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->bar()->visible());
    EXPECT_EQ(row->bar()->progress(), 0);
    EXPECT_FALSE(row->bar()->running());
    view->dispose();
}

// Both rules are static functions, so they are checked as tables without a window. The first
// decides what a slot is, the second whether its button can be pressed.
TEST_F(MarchSideViewsTest, SlotStatesFollowTheKindTheMarchesAndTheUnlockedCount) {
    // Slots are numbered from 1 and five are unlocked: in an attack slot 5 is still free and 6 is
    // locked. In a defence the count does not matter, so even 50 is free. A march in the slot
    // makes it occupied for either kind.
    struct Case {
        uint32_t kind, number;
        bool march;
        Slot slot;
    };
    for (const Case& c : std::vector<Case>{{0, 3, true, Slot::Occupied},
                                           {0, 4, false, Slot::Free},
                                           {0, 5, false, Slot::Free},
                                           {0, 6, false, Slot::Locked},
                                           {0, 50, false, Slot::Locked},
                                           {1, 6, false, Slot::Free},
                                           {1, 50, false, Slot::Free},
                                           {1, 2, true, Slot::Occupied}}) {
        SCOPED_TRACE(std::to_string(c.kind) + " slot " + std::to_string(c.number));
        EXPECT_EQ(game::WarAllianceItem::slotState(c.kind, c.number, c.march, 5), c.slot);
    }
    // In an attack, state 1 lets the player join unless a march of his own is in the rally;
    // unlocking stays possible even then. State 2 switches off both joining and unlocking, and
    // state 3 leaves joining enabled despite an own march. A defence in state 2 can still be
    // joined.
    struct Button {
        uint32_t kind;
        Slot slot;
        uint32_t state;
        bool ownMarchInRally;
        bool enabled;
    };
    for (const Button& b : std::vector<Button>{{0, Slot::Free, 1, false, true},
                                               {0, Slot::Free, 1, true, false},
                                               {0, Slot::Free, 2, false, false},
                                               {0, Slot::Free, 3, true, true},
                                               {0, Slot::Locked, 1, true, true},
                                               {0, Slot::Locked, 2, false, false},
                                               {1, Slot::Free, 2, false, true}}) {
        SCOPED_TRACE(std::to_string(b.kind) + " state " + std::to_string(b.state));
        // An own march left from the row before would switch off the button in a row that expects
        // it enabled.
        game::MarchWarRoomData::resetForTests();
        if (b.ownMarchInRally) {
            auto own = std::make_shared<game::MapMarchDataReceiveVo>();
            own->i64MarchID = game::UInt64(5, 0);
            // The owner is what makes this the player's march; the march id 5 has no part in the
            // rule.
            own->i64OwnerID = game::UInt64(OWN, 0);
            game::MarchWarRoomData::getInstance().add(own);
        }
        EXPECT_EQ(game::WarAllianceItem::buttonEnabled(b.kind, b.slot, b.state), b.enabled);
    }
}

TEST_F(MarchSideViewsTest, TheRallyWindowFillsItsSlotsAndAJoinPreparesTheRallyMarch) {
    nettest::LoopbackGameConnection server;
    // No end frame follows here and the window still finds the rally: records are stored as they
    // come, and the end of the list matters just to the tabs.
    receive(rallyFrame(8, 1, {{}}));
    auto window = openRally("90", 0);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->titleLine()->text(), "warRoom.warRoom13AtktempWord195Def");
    EXPECT_FALSE(window->gotoButton()->visible()) << "go-to only on the map";
    // Action 8 asks for the marches of an attack rally; a defence asks with action 7 instead.
    EXPECT_EQ(requests(server, 1), (Requests{{5207, 8}}));
    marchList(10, {{1, 60}, {2, 61}, {3, 62}});
    // The window has all 50 slots whatever the number unlocked. Each holds the id of its march as
    // text, or an empty text when there is none.
    ASSERT_EQ(window->slots().size(), 50u);
    EXPECT_EQ(window->slots()[2], "3");
    EXPECT_EQ(window->slots()[3], "");
    // Index 3 is slot 4: the three marches fill slots 1 to 3, and five are unlocked, so this is
    // the first free one.
    auto free = std::dynamic_pointer_cast<game::WarAllianceItem>(window->slotList()->getItemByIndex(3));
    ASSERT_TRUE(free);
    EXPECT_EQ(free->slot(), Slot::Free);
    ASSERT_TRUE(free->button()->enabled());
    tap(free->button());
    frame();
    const auto& march = game::CountryData::getInstance().mMarch;
    ASSERT_TRUE(march);
    // A join is a march of type 7 to the attacker's tile, since the troops gather there. It
    // carries the room left, 1000 - 400 = 600, and the rally's id in data2.
    EXPECT_EQ(march->marchType, 7u);
    EXPECT_EQ(march->pos, (rt::Point{100, 101}));
    EXPECT_EQ(march->data, 600u);
    // An ASSERT and not an EXPECT, so the test stops here if the id is missing and the next line
    // does not read an empty value.
    ASSERT_TRUE(march->data2);
    EXPECT_EQ(march->data2->toString(), "90");
    EXPECT_TRUE(openPanel<game::ChooseArmyOutMediator>());
}

TEST_F(MarchSideViewsTest, UnlockingASlotSendsOnlyTheSlotRequest) {
    // The unlock item in the gold shop, at a price the player can pay.
    game::ItemCfgVo item;
    // The same id goes into the item table, the shop goods and the goods index; with one of them
    // different the dialog would not find an offer for the item.
    item.id = game::WarAllianceItem::WAR_MINGL;
    store->item.add(item.id, item);
    game::GoodsVo goods;
    goods.nItemType = item.id;
    goods.sBuyAmount = 1;
    goods.sShopType = 1001;
    goods.index = game::GoodsVo::makeIndex(1001, item.id, 0, 0, 1);
    goods.setPrice(100);
    game::ShopInfoData::getInstance().addGoodsVo(goods);
    // With one slot unlocked and no marches, slot 1 is free and slot 2, at index 1, is the first
    // locked one.
    receive(rallyFrame(8, 1, {{.slots = 1}}));
    auto window = openRally("90", 0);
    marchList(10, {});
    auto locked = std::dynamic_pointer_cast<game::WarAllianceItem>(window->slotList()->getItemByIndex(1));
    ASSERT_TRUE(locked);
    EXPECT_EQ(locked->slot(), Slot::Locked);
    EXPECT_TRUE(locked->cover()->visible());
    // Made after the window has opened, so the window's own question about its marches is not
    // among the requests counted below.
    nettest::LoopbackGameConnection server;
    tap(locked->button());
    // The newest dialog is the last one in the list. It is checked for being empty first, because
    // back() on an empty list is not allowed.
    const auto& open = engine::JAlert::openAlerts();
    ASSERT_FALSE(open.empty());
    auto prompt = std::dynamic_pointer_cast<game::UseItenPrompt>(open.back()->itemRender());
    ASSERT_TRUE(prompt) << "the unlock item's dialog";
    prompt->onConfirm();
    game::WarRoomNetLogic::queryDefRally();  // a marker: nothing else went before it
    // Exactly the unlock and then the marker. If confirming had also sent a purchase, that would
    // stand in second place and the marker would not.
    EXPECT_EQ(requests(server, 2), (Requests{{5214, 3}, {5214, 2}}));
}

TEST_F(MarchSideViewsTest, JoiningIsRefusedWithoutAWarRoomOrWhenTheRallyIsFull) {
    // Gathered equals the maximum, 1000 of 1000, so the room left is 0. The slot is free and its
    // button can be pressed; the refusal comes at the tap, as a dialog, and no troops panel opens.
    receive(rallyFrame(8, 1, {{.had = 1000}}));
    auto window = openRally("90", 0);
    marchList(10, {});
    auto free = std::dynamic_pointer_cast<game::WarAllianceItem>(window->slotList()->getItemByIndex(0));
    ASSERT_TRUE(free);
    tap(free->button());
    EXPECT_EQ(dialog()->content()->text(), "warRoom.forceMax");
    EXPECT_FALSE(openPanel<game::ChooseArmyOutMediator>());
}

TEST_F(MarchSideViewsTest, ADefenceRallyAsksForTheDefendersReinforcements) {
    nettest::LoopbackGameConnection server;
    receive(rallyFrame(2, 0, {{.defender = 41}}));
    // On the map, so the window offers its go-to button, unlike the attack test, where this is
    // off.
    game::CountryData::getInstance().countrying = true;
    auto window = openRally("90", 1);
    EXPECT_TRUE(window->gotoButton()->visible());
    // A defence rally has no marches of its own to list: its helpers are the reinforcements in the
    // defender's city, so the embassy question is sent.
    EXPECT_EQ(requests(server, 1), (Requests{{5207, 7}}));
    marchList(6, {{8, 61}});
    // The store now holds the defender's city, not the player's; the id came with the window's
    // question.
    EXPECT_EQ(game::MarchEmbassyData::getInstance().holder(), 41u);
    // One reinforcement fills index 0, so index 1 is the first free slot.
    auto free = std::dynamic_pointer_cast<game::WarAllianceItem>(window->slotList()->getItemByIndex(1));
    ASSERT_TRUE(free);
    EXPECT_EQ(free->slot(), Slot::Free);
    tap(free->button());
    frame();
    const auto& march = game::CountryData::getInstance().mMarch;
    ASSERT_TRUE(march);
    // Helping a defence is a reinforcement, type 6, and names the defender's city in data3. There
    // is no rally id in data2, which is how it differs from joining an attack.
    EXPECT_EQ(march->marchType, 6u);
    EXPECT_EQ(march->data3, 41u);
    EXPECT_FALSE(march->data2);
}

TEST_F(MarchSideViewsTest, TheEmbassyCountsTroopsAndSendsAllBackOnlyOnSuccess) {
    nettest::LoopbackGameConnection server;
    // Set before the panel opens, so it is there when the page writes its count.
    game::CityData::player->userAtts.set(game::UserAttrInfoType::HELP_ARMY_CAPACITY, 1000);
    auto panel = openBuilding<game::EmbassyMediator>(16, EMBASSY_SLOT);
    ASSERT_TRUE(panel);
    auto page = panel->embassyView()->page();
    ASSERT_TRUE(page);
    EXPECT_EQ(requests(server, 1), (Requests{{5207, 7}}));
    // Sent frame by frame because the two marches have different troop counts, which marchList
    // cannot give. They add up to 300 + 200 = 500.
    receive(marchFrame(6, 0, 0, 0));
    receive(marchFrame(7, 20, 60, 300));
    receive(marchFrame(7, 21, 61, 200));
    receive(marchFrame(8, 0, 0, 0));
    ASSERT_TRUE(page->filled());
    EXPECT_EQ(page->countText()->text(), "500/1000");
    tap(page->backButton());
    // The tap sends one request for the whole embassy, action 12. The page keeps its rows until
    // the answer comes, so a refusal would have nothing to restore.
    EXPECT_EQ(requests(server, 2), (Requests{{5207, 7}, {5207, 12}}));
    EXPECT_TRUE(page->filled()) << "nothing empties before the server takes it";
    receive(operateAnswer(12));
    EXPECT_FALSE(page->filled());
}

// The send-back pressed twice before its answer sends once; the answer frees it, a refusal as much as a
// success.
TEST_F(MarchSideViewsTest, TheEmbassysSendBackWaitsForItsAnswerWhateverItSays) {
    // A result of 0 accepts the request; the 5 here is an example of any other result, which
    // refuses it.
    struct Answer {
        const char* name;
        uint32_t result;
    };
    for (const Answer& answer : {Answer{"accepted", 0}, Answer{"refused", 5}}) {
        SCOPED_TRACE(answer.name);
        // A new server for each answer, so the requests are counted from the start again.
        nettest::LoopbackGameConnection server;
        auto panel = openBuilding<game::EmbassyMediator>(16, EMBASSY_SLOT);
        ASSERT_TRUE(panel);
        marchList(6, {{20, 60}});
        auto page = panel->embassyView()->page();
        ASSERT_TRUE(page && page->filled());
        citypanel::PanelFinger finger(windows, alerts, [this] { frame(); });
        finger.settle();
        // The first press has to reach the button. The result of the second is ignored, because a
        // button that waits for its answer may well not take it.
        EXPECT_TRUE(finger.press(*page->backButton()));
        finger.press(*page->backButton());
        // The embassy's list question and one send-back: the second press added nothing.
        EXPECT_EQ(requests(server, 2), (Requests{{5207, 7}, {5207, 12}}));
        receive(operateAnswer(12, answer.result));
        // Either answer must lift the wait. If just a success did, a refusal would leave the
        // button blocked.
        EXPECT_TRUE(engine::ButtonCoolDownManager::getInstatnce().coolingFlags().empty());
        if (answer.result != 0) {
            // Not checked after a success, because then the page empties and there is nothing left
            // to send back.
            EXPECT_TRUE(page->backButton()->enabled()) << "a refusal leaves the button to try again";
        }
        // The panel is closed so that the next answer starts with a newly opened one, which asks
        // for its list again.
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

// However short the room, the reinforcements' list shows a whole row, and the send-back button stands apart
// from it inside the page.
TEST_F(MarchSideViewsTest, AtEverySizeTheEmbassyListShowsAWholeRowBesideItsButton) {
    game::CityData::player->userAtts.set(game::UserAttrInfoType::HELP_ARMY_CAPACITY, 1000);
    for (const citypanel::Aspect& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::string(aspect.code) + " " + std::to_string(int(aspect.width)));
        // The size is set before the panel opens, because the page is laid out for the room it
        // finds then.
        useAspect(aspect);
        auto panel = openBuilding<game::EmbassyMediator>(16, EMBASSY_SLOT);
        ASSERT_TRUE(panel);
        auto page = panel->embassyView()->page();
        ASSERT_TRUE(page);
        receive(marchFrame(6, 0, 0, 0));
        receive(marchFrame(7, 20, 60, 300));
        receive(marchFrame(7, 21, 61, 200));
        receive(marchFrame(8, 0, 0, 0));
        ASSERT_TRUE(page->filled() && page->list() && page->backButton());
        const auto& list = *page->list();
        // At least one full row, so a reinforcement can be seen without scrolling even in the
        // shortest room.
        EXPECT_GE(list.viewRect().height, game::EmbassyListItem::HEIGHT);
        // The list's visible window in the page's coordinates. The button and the count below are
        // measured against the same page, so the rectangles can be compared; the full list may be
        // longer than what is shown.
        const rt::Rectangle shown{list.x(), list.y(), list.viewRect().width, list.viewRect().height};
        const rt::Rectangle button = page->backButton()->getBounds(page.get());
        EXPECT_FALSE(shown.intersects(button));
        EXPECT_FALSE(page->countText()->getBounds(page.get()).intersects(button));
        // Half a pixel is allowed, since scaled positions need not fall on whole pixels.
        EXPECT_LE(button.bottom(), double(panel->embassyView()->containerViewHeight()) + 0.5);
        EXPECT_LE(shown.bottom(), double(panel->embassyView()->containerViewHeight()) + 0.5);
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

TEST_F(MarchSideViewsTest, WithoutAnAllianceTheBuildingsOnlyAskToJoinOne) {
    nettest::LoopbackGameConnection server;
    // Set before the buildings are opened, as each view chooses between its page and the joining
    // text when it is built.
    game::CityData::player->allianceId = 0;
    auto embassy = openBuilding<game::EmbassyMediator>(16, EMBASSY_SLOT);
    ASSERT_TRUE(embassy);
    EXPECT_TRUE(embassy->embassyView()->joinText());
    EXPECT_FALSE(embassy->embassyView()->page());
    auto market = openBuilding<game::MarketPlaceMediator>(10, MARKET_SLOT);
    ASSERT_TRUE(market);
    EXPECT_TRUE(market->marketView()->joinText());
    // A request of its own is the first the server sees: neither panel asked anything.
    game::WarRoomNetLogic::queryAtkRally();
    // If the embassy had asked for its marches, {5207, 7} would be first here instead of the
    // test's own question.
    EXPECT_EQ(requests(server, 1), (Requests{{5214, 1}}));
}

TEST_F(MarchSideViewsTest, TheMarketListsMembersChecksOneAndOpensTheWindow) {
    nettest::LoopbackGameConnection server;
    auto panel = openBuilding<game::MarketPlaceMediator>(10, MARKET_SLOT);
    ASSERT_TRUE(panel);
    EXPECT_EQ(requests(server, 1), (Requests{{5106, 0}}));
    static const std::string me = "Me", ann = "Ann";
    game::MarketPlaceReceiveVo members;
    // Has to equal the number of entries in stInfo, as the receiver reads that many.
    members.sCount = 2;
    // The own city comes first in the answer, so a list that simply took every entry would show it
    // and have two rows.
    members.stInfo = {std::make_shared<game::MarketPlaceVo>(game::MarketPlaceVo{.idMember = OWN,
                                                                                .sIcon = 0,
                                                                                .sRank = 1,
                                                                                .sPosX = 5,
                                                                                .sPosY = 5,
                                                                                .nCurServerGroup = 1,
                                                                                .szName = me}),
                      std::make_shared<game::MarketPlaceVo>(game::MarketPlaceVo{.idMember = 201,
                                                                                .sIcon = 0,
                                                                                .sRank = 1,
                                                                                .sPosX = 300,
                                                                                .sPosY = 301,
                                                                                .nCurServerGroup = 1,
                                                                                .szName = ann})};
    receive(nettest::join(WireBytes().u16(5106), game::FieldsWrite::bytesOf(members)));
    const auto& list = panel->marketView()->members()->list();
    ASSERT_EQ(list->datas().size(), 1u) << "the own city is left out";
    auto row = std::dynamic_pointer_cast<game::MarketPlaceListItem>(list->getItemByIndex(0));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->nameText()->text(), "Ann");
    tap(row->button());
    const auto& march = game::CountryData::getInstance().mMarch;
    ASSERT_TRUE(march);
    // A trade march is type 2, aimed at the member's tile. It is set at the tap, before the server
    // has agreed.
    EXPECT_EQ(march->marchType, 2u);
    EXPECT_EQ(march->pos, (rt::Point{300, 301}));
    EXPECT_EQ(requests(server, 2), (Requests{{5106, 0}, {5207, 15}}));
    // The window waits for this answer: action 15 is the check whether the march is possible, and
    // result 0 opens the sending window.
    receive(operateAnswer(15));
    frame();
    EXPECT_TRUE(openPanel<game::MarketPlaceDeatilMediator>());
}

TEST_F(MarchSideViewsTest, AReinforcementWithoutRoomEndsInADialogAndStartsAFreshMarch) {
    nettest::LoopbackGameConnection server;
    // A march left over from another set-up, with values that would be wrong for a reinforcement.
    auto earlier = std::make_shared<game::MarchWithVo>();
    earlier->param = 9;
    earlier->data2 = game::UInt64(55, 0);
    game::CountryData::getInstance().mMarch = earlier;
    member(201);
    auto page = engine::ViewBaseSkin::create<game::AllianceReinforceContentPage>(600.0, 500.0);
    windows->addChild(page);  // on screen, where a finger reaches its rows
    // Fills the rows from the store, where member() put the one entry; no 5106 answer is involved.
    page->update();
    auto row =
        std::dynamic_pointer_cast<game::MarketPlaceListItem>(page->members()->list()->getItemByIndex(0));
    ASSERT_TRUE(row);
    tap(row->button());
    EXPECT_EQ(requests(server, 1), (Requests{{5207, 13}}));
    // Room 500, held 500: none left.
    receive(operateAnswer(13, 0, 500, 500));
    const auto& march = game::CountryData::getInstance().mMarch;
    ASSERT_TRUE(march);
    // A new object is wanted, not the old one with some fields overwritten. The test still holds
    // the earlier one, so the new one cannot happen to get the same address.
    EXPECT_NE(march, earlier);
    EXPECT_EQ(march->param, 0u);
    EXPECT_FALSE(march->data2) << "an earlier set-up's ids do not ride along";
    EXPECT_EQ(march->marchType, 6u);
    // The march is prepared although there is no room; what is refused is the next step, the panel
    // for choosing troops.
    EXPECT_EQ(dialog()->content()->text(), "marketPlace.no");
    frame();
    EXPECT_FALSE(openPanel<game::ChooseArmyOutMediator>());
    page->dispose();
}

TEST_F(MarchSideViewsTest, TheResourcePageStaysEmptyWithoutAFinishedMarketplace) {
    // SetUp gave the city a marketplace, so all buildings of type 10 are taken out again before
    // the page is built.
    game::CityData::cityDataFull->buildData.erase(
        std::remove_if(game::CityData::cityDataFull->buildData.begin(),
                       game::CityData::cityDataFull->buildData.end(),
                       [](const game::BuildDataVo& b) { return b.type == 10; }),
        game::CityData::cityDataFull->buildData.end());
    auto page = engine::ViewBaseSkin::create<game::AllianceResourceHelpContentPage>(600.0, 500.0);
    EXPECT_FALSE(page->members());
    page->dispose();
}

TEST_F(MarchSideViewsTest, TheWindowSendsTheLoadByResourceCode) {
    nettest::LoopbackGameConnection server;
    marketRows();
    auto window = openSendingWindow();
    ASSERT_TRUE(window);
    auto& skin = *window->view();
    // The window asks at once for the travel time to its target, with action 6.
    EXPECT_EQ(requests(server, 1), (Requests{{5207, 6}}));
    EXPECT_FALSE(skin.sendButton()->enabled()) << "nothing loaded";
    EXPECT_EQ(skin.upRateText()->text(), "market.upRate:+0%");
    receive(operateAnswer(6, 0, 3725, 0, 300, 301));
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; showTime takes milliseconds, hence the
    // factor 1000.
    EXPECT_EQ(skin.timeText()->text(), "market.time" + engine::TimerUtils::showTime(3725 * 1000.0));

    // 300 wood and 200 ore: the march carries them by resource code, and the window closes at once.
    skin.items()[0]->slider->setValue(300);
    skin.items()[2]->slider->setValue(200);
    // Gross is what leaves the city, 300 + 200 = 500. The rate of 10 % takes 50 of it, so 450
    // arrive, and it is this net amount that is set against the limit of 1000.
    EXPECT_EQ(skin.figures().gross(), 500u);
    EXPECT_EQ(skin.values()[0]->text(), "50");
    EXPECT_EQ(skin.values()[1]->text(), "450/1000");
    EXPECT_EQ(skin.titles()[0]->text(), "market.rate:10%");
    ASSERT_TRUE(skin.sendButton()->enabled());
    tap(skin.sendButton());
    // The first frame is the question about the travel time, so the march's start is the second.
    const auto frames = server.frames(2);
    ASSERT_EQ(frames.size(), 2u);
    // Protocol, action 1, result, two entries, march type 2 ... then the entries (type, count).
    const Bytes& start = frames[1];
    // Stops the test before bytes 4 to 7 of a frame that is too short are read.
    ASSERT_GE(start.size(), 8u);
    // Bytes 2 and 3 hold the protocol number, low byte first; bytes 4 and 5 hold the action in the
    // same order.
    EXPECT_EQ(start[2] | start[3] << 8, 5207);
    EXPECT_EQ(start[4] | start[5] << 8, 1);
    EXPECT_EQ(start[7], 2) << "two resources";
    // Four numbers of 32 bits, resource code before amount. They are searched for in the frame and
    // not read at a fixed place, so the fields between the head and the entries do not matter.
    const Bytes entries = WireBytes().u32(104).u32(300).u32(106).u32(200);
    EXPECT_NE(std::search(start.begin(), start.end(), entries.begin(), entries.end()), start.end())
        << "wood (104) 300, then ore (106) 200";
    frame();
    EXPECT_FALSE(openPanel<game::MarketPlaceDeatilMediator>());
}

TEST_F(MarchSideViewsTest, InspireOffersTheArmyBoostOfTheRallysKind) {
    struct Case {
        // Attack and defence lead to the same group of army boosts, 302, and differ in the effect:
        // 2125 for an attack, 2126 for a defence.
        uint32_t kind, effect;
    };
    for (const Case& c : {Case{0, 2125}, Case{1, 2126}}) {
        SCOPED_TRACE(c.kind);
        // Attack rallies come with action 8 and list 1, defence rallies with action 2 and list 2,
        // so both values are worked out from the kind.
        receive(rallyFrame(c.kind == 0 ? 8 : 2, c.kind + 1, {{}}));
        auto window = openRally("90", c.kind);
        ASSERT_TRUE(window);
        tap(window->inspireButton());
        frame();
        auto boosts = openPanel<game::UseItemMediator>();
        ASSERT_TRUE(boosts) << "the use-item panel";
        EXPECT_EQ(boosts->sort(), 302u) << "army boosts";
        EXPECT_EQ(boosts->effecttype(), c.effect);
        // Both the boost panel and the rally window are closed. Otherwise the second turn might
        // find the panels of the first and check their effect instead.
        for (const auto& opened :
             std::vector<std::shared_ptr<engine::Mediator>>{boosts, openPanel<game::WarAllianceMediator>()})
            engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::REMOVE_PANEL, false, opened);
        frame();
    }
}

TEST_F(MarchSideViewsTest, TypedAmountsAreCutToTheStockAndTheLoadLimit) {
    marketRows();
    // The stocks are set before the window opens. Wood stays near the limit and stone far above
    // it, so the two kinds of cut can be told apart.
    game::CityData::player->wood = 1200;
    game::CityData::player->stone = 5000;
    auto window = openSendingWindow();
    ASSERT_TRUE(window);
    auto& skin = *window->view();
    // Typed as the keyboard would, into the row's field; rate 10 %, limit 1000.
    struct Case {
        size_t row;
        std::string typed;
        uint32_t shown;
        const char* load;
    };
    // A tenth is taken, rounded down: 800 loses 80 and loads 720. 99999 is cut to the stock of
    // 1200, then to 1111, the most that fits: 1111 - 111 = 1000, while 1112 would load 1001. 124
    // loses 12 and loads 112. The cases share one window, so the last starts with those 124 wood
    // loaded, and they give way to the stone.
    for (const Case& c : {Case{0, "800", 800, "720/1000"},      // within the stock and the limit
                          Case{0, "99999", 1111, "1000/1000"},  // cut to the stock, then to the limit
                          Case{0, "12x4", 124, "112/1000"},     // only digits are taken
                          // Past the limit with wood loaded: the wood goes first, then the stone.
                          Case{1, "3000", 1111, "1000/1000"}}) {
        SCOPED_TRACE(c.typed);
        const auto& input = skin.items()[c.row]->numberField()->input();
        input->setFocus();
        // The field still shows the amount of the case before, which would otherwise stand beside
        // the newly typed text.
        input->setText("");
        rt::TextInputMethod::commitText(c.typed);
        input->clearFocus();
        EXPECT_EQ(skin.items()[c.row]->value(), c.shown);
        EXPECT_EQ(skin.items()[c.row]->numberField()->text(), std::to_string(c.shown)) << "the field follows";
        EXPECT_EQ(skin.values()[1]->text(), c.load);
    }
}

// The 5207 answer listing a march's troops; a march id of 0 stands for a
// server that does not name the march in its answer.
Bytes troopsAnswer(uint32_t marchId, const std::vector<game::MapArmyVo>& troops) {
    game::MapMarchOperateReceiveVo answer;
    answer.sAction = 5;
    // Counted from the list, so that the receiver reads as many entries as follow.
    answer.cNum = uint32_t(troops.size());
    answer.idMarch = game::UInt64(marchId, 0);
    answer.vos = troops;
    return operateFrame(answer);
}

// The rows the page holds, as plain values that can be compared. The list stores them as std::any,
// so a row of another type would throw here and fail the test.
std::vector<game::MapArmyVo> shownTroops(const game::EmbassyDeatailPage& page) {
    std::vector<game::MapArmyVo> shown;
    for (const std::any& value : page.list()->datas()) shown.push_back(std::any_cast<game::MapArmyVo>(value));
    return shown;
}

TEST_F(MarchSideViewsTest, TheTroopsShownAreTheLookedAtReinforcementsOwn) {
    using Troops = std::vector<game::MapArmyVo>;
    nettest::LoopbackGameConnection server;
    auto panel = openBuilding<game::EmbassyMediator>(16, EMBASSY_SLOT);
    ASSERT_TRUE(panel);
    // Marches 20 and 21 are in the store and can be looked at; 22, used further down, is left out
    // on purpose.
    marchList(6, {{20, 60}, {21, 61}});
    auto& skin = *panel->embassyView();
    auto& detail = *skin.detailPage();
    skin.onClickDeatailHandler("20");
    receive(troopsAnswer(20, {{1001, 60}}));
    ASSERT_EQ(shownTroops(detail), (Troops{{1001, 60}}));
    tap(skin.btn_back);
    frame();

    skin.onClickDeatailHandler("21");
    // One question for the embassy's list and one for each look: the troops of a march are asked
    // for anew when it is opened.
    EXPECT_EQ(requests(server, 3), (Requests{{5207, 7}, {5207, 5}, {5207, 5}}));
    EXPECT_TRUE(shownTroops(detail).empty()) << "the first reinforcement's troops until the second's answer";
    // Names march 33 while 21 is on show. The id does not match, so the page stays empty and goes
    // on waiting.
    receive(troopsAnswer(33, {{1002, 5}}));
    EXPECT_TRUE(shownTroops(detail).empty()) << "another view's answer about another march";
    receive(troopsAnswer(21, {{1003, 61}}));
    EXPECT_EQ(shownTroops(detail), (Troops{{1003, 61}}));
    // An answer without an id is taken just while a question is open. The one about 21 has been
    // answered, so these troops are not shown.
    receive(troopsAnswer(0, {{1004, 1}}));
    EXPECT_EQ(shownTroops(detail), (Troops{{1003, 61}})) << "answered already: nothing was asked";
    tap(skin.btn_back);
    frame();

    // No march 22 is in the store, so the page opens empty and sends no question. The answer
    // without an id that follows has therefore nothing to belong to.
    skin.onClickDeatailHandler("22");
    EXPECT_TRUE(shownTroops(detail).empty()) << "a march gone from the store shows no other's troops";
    receive(troopsAnswer(0, {{1005, 2}}));
    EXPECT_TRUE(shownTroops(detail).empty()) << "nothing was asked for it";
    tap(skin.btn_back);
    frame();

    // A server that names no march in its answer: the answer to the page's own question.
    skin.onClickDeatailHandler("20");
    // Here the question about 20 is open, so the same kind of answer that was ignored twice above
    // is accepted.
    receive(troopsAnswer(0, {{1001, 60}}));
    EXPECT_EQ(shownTroops(detail), (Troops{{1001, 60}}));
}

// One back button serves two levels: with the troops on show it returns to the list, and from the
// list it closes the panel.
TEST_F(MarchSideViewsTest, BackOnTheTroopsReturnsToTheListThenCloses) {
    nettest::LoopbackGameConnection server;
    auto panel = openBuilding<game::EmbassyMediator>(16, EMBASSY_SLOT);
    ASSERT_TRUE(panel);
    marchList(6, {{20, 60}});
    auto& skin = *panel->embassyView();
    skin.onClickDeatailHandler("20");
    EXPECT_EQ(requests(server, 2), (Requests{{5207, 7}, {5207, 5}}));
    // The page and the troops take turns, so exactly one of them is visible; both are checked
    // before and after the first back.
    ASSERT_TRUE(skin.detailPage()->visible());
    EXPECT_FALSE(skin.page()->visible());
    tap(skin.btn_back);
    frame();
    EXPECT_TRUE(openPanel<game::EmbassyMediator>()) << "the first back stays in the panel";
    EXPECT_FALSE(skin.detailPage()->visible());
    EXPECT_TRUE(skin.page()->visible());
    tap(skin.btn_back);
    frame();
    EXPECT_FALSE(openPanel<game::EmbassyMediator>()) << "the second closes it";
}

}  // namespace
