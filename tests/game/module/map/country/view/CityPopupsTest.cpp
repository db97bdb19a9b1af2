// The city pop-ups opened by the country map's tap dispatcher: the frame
// with its detail answer, the lock of the action buttons in another
// kingdom, and the actions of each relation between viewer and target.

#include <gtest/gtest.h>

#include "CountryMapFixture.h"
#include "engine/display/DefaultAlertRender.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinBase.h"
#include "engine/loading/Resource.h"
#include "game/SystemInitNetLogic.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/HeartBeat.h"
#include "game/data/datas/StationData.h"
#include "game/data/datas/map/ServerListData.h"
#include "game/data/type/MapMarchType.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IMarketExist.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/information/view/InformationMediator.h"
#include "game/module/map/country/logic/CountryBuildLogic.h"
#include "game/module/map/country/net/MapBuildData.h"
#include "game/module/map/country/view/buildUI/MapAllianceOtherCityRender.h"
#include "game/module/map/country/view/buildUI/MapBuildAllianceRender.h"
#include "game/module/map/country/view/buildUI/MapBuildInviteRender.h"
#include "game/module/map/country/view/buildUI/MapBuildOtherRender.h"
#include "game/module/map/country/view/buildUI/MapBuildSelfRender.h"
#include "game/module/map/country/view/buildUI/MapGarrisonAllianceRender.h"
#include "game/module/map/country/view/buildUI/MapGarrisonOtherRender.h"
#include "game/module/map/country/view/buildUI/MapGarrisonSelfRender.h"
#include "game/module/map/country/view/buildUI/MapHeroPrisonSuspend.h"
#include "game/module/mapPanels/view/OperationButton.h"
#include "game/module/support/PlayerTap.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/MessageRows.h"
#include "runtime/control/Finger.h"
#include "runtime/text/TextMarkup.h"
#include "support/LoopbackServers.h"
#include "support/TouchDriver.h"

namespace countrytest {
namespace {

using game::TypeTexts;

// Map object id shared by the tapped city and the garrison. An answer counts for the open pop-up
// when it carries this id; CITY + 1 plays a stranger's late answer, CITY + 5 a castle elsewhere on
// the map.
constexpr uint64_t CITY = 8001;

// Runs the dispatcher on a built country against a loopback server. A test puts an object on the
// map, calls showBuildUi for its cell and reads the newest suspend's renderer. Answers are fed
// straight to the receiver, while requests are checked in the bytes that reached the server.
class CityPopupsTest : public CountryMapFixture {
protected:
    void SetUp() override {
        CountryMapFixture::SetUp();
        if (IsSkipped()) return;
        game::AllianceNetLogic::registerHooks();
        game::InformationMediator::registerOpener();
        // The pop-ups load portraits and item pictures by address.
        engine::Pools::resource = std::make_shared<engine::Resource>();
        // The send-troops panel picks its layout by the stage's aspect class.
        keptRatio = engine::GameConfig::WIDTH_HEIGHT_RATIO;
        engine::GameConfig::WIDTH_HEIGHT_RATIO = "169";
        // The two numbers here must match those in the loop below, which registers a button
        // factory for each. press() later finds a dialog's button by the same flag.
        engine::JAlert::NO = 4;
        engine::JAlert::CANNEL = 8;
        for (uint32_t flag : {4u, 8u})
            engine::JAlert::registerBtnFlag(flag, std::to_string(flag),
                                            [](const std::string& label, double w, double h) {
                                                // A plain grey button labelled with its flag number
                                                // stands in for the skinned one, so dialogs can be
                                                // built without loading skins.
                                                return std::make_shared<engine::JButton>(
                                                    std::make_shared<rt::Quad>(w, h, 0x888888), label);
                                            });
        // State 0 means an attack on a city asks no question about the station first. The tests
        // that want the question set 1 after this.
        game::StationData::state = 0;
        game::HeartBeat::getInstance().setSeverTime(1'000'000'000'000);
        // A fatal failure inside buildCountry only returns from that function. The wrapper ends
        // SetUp as well, so nothing below works on a half-built map.
        ASSERT_NO_FATAL_FAILURE(buildCountry());
        seconds(0.6);
        game::NoobData::resCmpl = game::NoobData::motCmpl = true;
        // Taken last, so it covers the frames written while the country was being built. It serves
        // both as an offset into the server's list and as the running index of the next frame to
        // be written.
        framesBefore = server->frames(2).size();
    }
    // The clock, ratio, station state and kingdom list are static or singleton data that outlive
    // the fixture, so they are put back before the base class tears down its own part.
    void TearDown() override {
        game::HeartBeat::resetForTests();
        engine::GameConfig::WIDTH_HEIGHT_RATIO = keptRatio;
        game::StationData::state = 0;
        game::ServerListData::getInstance().dataDispose();
        CountryMapFixture::TearDown();
    }

    // Pushes a garrison at (100, 300) and dispatches its cell. The result is null when nothing
    // opened and also when the pop-up has another renderer type, so a caller's ASSERT_TRUE checks
    // both at once.
    template <typename Render>
    std::shared_ptr<Render> tapGarrison(uint64_t owner, uint32_t theirAlliance) {
        auto build = object(CITY, 100, 300, game::CountryBuildLogic::GARRISON);
        build->i64Owner = game::UInt64::fromValue(owner);
        build->i64ObjID = game::UInt64::fromValue(4242);
        build->nParam5 = theirAlliance;
        push(build);
        rt::Point cell{100, 300};
        game::CountryBuildLogic::getInstance().showBuildUi(cell, country->map()->mapConfig());
        // The list is in opening order, so the back is the pop-up this call opened, even when
        // another lies beneath it.
        const auto& open = game::Suspend::openSuspends();
        return open.empty() ? nullptr : std::dynamic_pointer_cast<Render>(open.back()->itemRender());
    }
    // Puts a foreign city (owner 99) of that alliance and level at (100, 300) and taps it.
    template <typename Render>
    std::shared_ptr<Render> tapCity(uint32_t theirAlliance, uint32_t level = 20, uint64_t owner = 99,
                                    uint32_t state = 0) {
        // The alliance, level and state written here are what the dispatcher and the new pop-up
        // judge by, since no detail answer has arrived yet. Owner 99 is a stranger; 77 is the
        // viewer.
        auto build = object(CITY, 100, 300, game::CountryBuildLogic::CITY);
        build->i64Owner = game::UInt64::fromValue(owner);
        build->nParam5 = theirAlliance;
        build->sLev = level;
        build->sState = state;
        push(build);
        rt::Point cell{100, 300};
        game::CountryBuildLogic::getInstance().showBuildUi(cell, country->map()->mapConfig());
        const auto& open = game::Suspend::openSuspends();
        if (open.empty()) return nullptr;
        return std::dynamic_pointer_cast<Render>(open.back()->itemRender());
    }
    // A 5202 answer through its reader.
    static void detail(uint64_t id, const std::string& name, const std::string& abbr, uint32_t captured,
                       uint64_t bounty, uint32_t embassy = 500, uint32_t autoJoin = 1, uint32_t vipEnd = 0) {
        // The owner and position match the defaults of tapCity, so the answer fits the city on the
        // map. The id is a parameter so that a test can also send an answer for a different city.
        game::MapBuildDataReceiveVo city;
        city.i64MapDataID = game::UInt64::fromValue(id);
        city.i64Score = game::UInt64(1000, 0);
        city.i64KillNum = game::UInt64(20, 0);
        city.idUser = 99;
        city.nPosX = 100;
        city.nPosY = 300;
        city.nServerGroup = 7;
        city.nOwnerVipEndTime = vipEnd;
        city.nEmbassySize = embassy;
        // Stays at 100 in each answer, while the embassy size varies. The ally test gets a
        // disabled reinforce button with size 0 and an enabled one with size 10.
        city.nReachEmbassySize = 100;
        city.nCaptyreHeroCount = captured;
        // The low word carries the whole bounty and the high word is 0, so a test's bounty has to
        // fit into 32 bits.
        city.i64RewordMoney = game::UInt64(uint32_t(bounty), 0);
        city.nLookface = 1;
        city.bAllianceAutoJoin = autoJoin;
        city.sUserName = name;
        city.sAllianceAbbr = abbr;
        city.sAllianceName = "Wolves";
        // The receiver takes a frame from its protocol number on. Frames recorded by the server
        // have two more bytes in front, which is why the tests read the protocol there at offset
        // 2.
        const Bytes frame = nettest::join(nettest::WireBytes().u16(5202), game::FieldsWrite::bytesOf(city));
        rt::ByteArray bytes(frame, rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    // As a player presses it: a control no finger can press fails the test.
    static void tap(const std::shared_ptr<rt::PackButton>& button) { featuretest::tap(button); }
    // The newest alert if it is a default one. Null means either no alert or an alert with another
    // renderer; dialogId() tells those two apart.
    static std::shared_ptr<engine::DefaultAlertRender> dialog() {
        const auto& open = engine::JAlert::openAlerts();
        return open.empty()
                   ? nullptr
                   : std::dynamic_pointer_cast<engine::DefaultAlertRender>(open.back()->itemRender());
    }
    // Works for whatever renderer the newest alert has: a plain question reports "default", a
    // special dialog its own name, and an empty string means that no alert is open.
    static std::string dialogId() {
        const auto& open = engine::JAlert::openAlerts();
        return open.empty() ? "" : open.back()->itemRender()->renderId();
    }
    // Finds the button by its flag, not by its place. btnDatas() and btns() run in parallel, so
    // index i of one belongs to index i of the other. The return after the tap matters, because
    // falling out of the loop is the failure case.
    static void press(uint32_t flag) {
        auto render = dialog();
        ASSERT_TRUE(render);
        for (size_t i = 0; i < render->btnDatas().size(); ++i)
            if (render->btnDatas()[i].btnFlag == flag) {
                tap(render->btns()[i]);
                return;
            }
        FAIL() << "no button " << flag;
    }
    // The frames written after the tap's query, waiting for `count` more.
    std::vector<Bytes> newFrames(size_t count) const {
        // Skips the frames of SetUp and the one query that a tap sends. With framesBefore 2 and
        // count 1 it waits for 4 frames and returns those from position 3 on. The min keeps the
        // start iterator inside the list when fewer arrive, which gives an empty result. A second
        // tap's query is not skipped and has to be counted by the caller.
        auto all = server->frames(framesBefore + 1 + count);
        return std::vector<Bytes>(all.begin() + std::min(all.size(), framesBefore + 1), all.end());
    }
    // Builds the complete expected client frame, header and index included, as hex, so that a
    // mismatch prints readable bytes. The index is the frame's zero-based position on the
    // connection.
    static std::string body(uint32_t protocol, const Bytes& fields, uint32_t index) {
        return nettest::hex(nettest::clientFrame(protocol, fields, index));
    }
    // Replaces the viewer's whole building list, so leaving a flag false removes that building.
    // Call it before the tap where a button's state is decided at opening, and before the press
    // where the building is checked then.
    void hall(uint32_t level, uint32_t status = 0, bool warRoom = true, bool market = false) {
        auto& builds = game::CityData::cityDataFull->buildData;
        builds = {record(5, game::BuildType::BARRACKS, 1),
                  record(1, game::BuildType::FORTRESS, level, status)};
        if (warRoom) builds.push_back(record(6, game::BuildType::WAR_HOUSE, 1));
        if (market) builds.push_back(record(7, game::BuildType::MARCKET, 1));
    }

    // Number of frames on the connection before the test's first tap.
    size_t framesBefore = 0;
    // The aspect ratio found at SetUp, written back in TearDown.
    std::string keptRatio;
};

// Follows one pop-up through its life: the frame and its position, the single query, an answer for
// a different city that must change nothing, then its own answer twice.
TEST_F(CityPopupsTest, ALoneCityOpensItsPopOverAsksOnceAndTakesOnlyItsOwnDetail) {
    auto popup = tapCity<game::MapBuildNullRender>(0);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->suspendId(), "MapBuildNullRender");
    EXPECT_DOUBLE_EQ(popup->width(), 540);
    EXPECT_DOUBLE_EQ(popup->height(), 500);
    auto suspend = game::Suspend::openSuspends().back();
    EXPECT_TRUE(suspend->touchBeginClose());
    EXPECT_DOUBLE_EQ(suspend->backGround()->alpha(), 0);
    // Near the top, raised just enough to stay on the 640 high stage.
    EXPECT_DOUBLE_EQ(popup->y(), stageHeight - game::Suspend::FIT_MARGIN - 500);
    // Guards the check above. If the space left for a 500 high pop-up were not less than
    // MID_TOP_Y, no raising would be needed and the expected y would prove nothing.
    ASSERT_LT(stageHeight - game::Suspend::FIT_MARGIN - 500, game::Suspend::MID_TOP_Y);
    EXPECT_DOUBLE_EQ(popup->x(), (stageWidth - 540) / 2);
    const auto frames = server->frames(framesBefore + 1);
    // Exactly one more frame than before the tap: opening asks once.
    ASSERT_EQ(frames.size(), framesBefore + 1);
    EXPECT_EQ(nettest::hex(frames.back()),
              body(5205, nettest::WireBytes().u16(4).u16(0).u32(0).u32(0).u32(0).u64(CITY, 0),
                   uint32_t(framesBefore)));

    detail(CITY + 1, "Late", "LT", 3, 900);
    // No detail is stored, the owner line stays empty and the bounty block is not built, although
    // that answer reported 3 captives and a bounty of 900.
    EXPECT_FALSE(popup->mVo());
    EXPECT_EQ(popup->mOwner()->htmlText(), "");
    EXPECT_FALSE(popup->rewording());

    // The names go into the owner line's markup escaped; a lone city shows no initials.
    detail(CITY, "<b>Ann&Co", "A<i>", 2, 0);
    ASSERT_TRUE(popup->mVo());
    // The title is plain text and keeps the raw characters. The owner line is markup, so there the
    // same name must be escaped or its tag would be interpreted.
    EXPECT_EQ(popup->mTitle()->text(), "<b>Ann&Co");
    EXPECT_EQ(popup->mOwner()->htmlText(),
              rt::TextMarkup::escape(TypeTexts::word("map.word57")) + "&lt;b&gt;Ann&amp;Co");
    // The answer names an alliance, yet the line says "no", because the city was pushed to the map
    // with alliance 0.
    EXPECT_EQ(popup->mAlliance()->text(), TypeTexts::word("map.word60") + TypeTexts::word("no"));
    EXPECT_EQ(popup->mPower()->text(), TypeTexts::word("map.word58") + "1000");
    EXPECT_EQ(popup->mAddress()->text(), TypeTexts::word("Z_KXY") + ":7 :100 :300");
    // Two captives and no bounty: the block with bounty 0, once.
    EXPECT_TRUE(popup->rewording());
    EXPECT_DOUBLE_EQ(popup->height(), 500 + game::MapBuildNullRender::REWORD_GROWTH);
    EXPECT_TRUE(popup->capturedBtn()->visible());
    EXPECT_EQ(popup->rewordMoney()->text(), TypeTexts::word("map.word69") + "0");
    // Taller than the stage now: scaled down to fit it.
    EXPECT_DOUBLE_EQ(popup->y(), game::Suspend::FIT_MARGIN);
    EXPECT_DOUBLE_EQ(popup->scaleY(), (stageHeight - 2 * game::Suspend::FIT_MARGIN) / popup->height());
    detail(CITY, "Ann", "A", 2, 5);
    // The second answer also has captives, but the height has grown by REWORD_GROWTH once, not
    // twice. Adding the block again for each answer would fail here.
    EXPECT_DOUBLE_EQ(popup->height(), 500 + game::MapBuildNullRender::REWORD_GROWTH);
}

// The captive count decides about the block: 0 captives with a bounty of 5000 show nothing, while
// the test before had 2 captives with bounty 0 and showed it.
TEST_F(CityPopupsTest, NoCaptivesNoBlockWhateverTheBountyAndAnAllianceCityShowsItsInitials) {
    auto popup = tapCity<game::MapBuildApplyRender>(4);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->applyBtn()->text(), TypeTexts::word("map.word54"));
    detail(CITY, "Ann", "W<X", 0, 5000, 500, 0);
    EXPECT_FALSE(popup->rewording());
    EXPECT_FALSE(popup->capturedBtn()->visible());
    // Before the answer the button carries word54; bAllianceAutoJoin 0 in the answer switches it
    // to word55.
    EXPECT_EQ(popup->applyBtn()->text(), TypeTexts::word("map.word55")) << "the alliance admits by approval";
    // The initials are escaped in the owner line, which is markup, and left raw in the alliance
    // line below, which is plain text.
    EXPECT_NE(popup->mOwner()->htmlText().find("（W&lt;X）Ann"), std::string::npos)
        << popup->mOwner()->htmlText();
    EXPECT_EQ(popup->mAlliance()->text(), TypeTexts::word("map.word60") + "（W<X）Wolves");
}

// The end time is in seconds and the clock in milliseconds. End 1000 equals 1000000 and still
// shows the tag; at 1000001 it is gone. Dividing the clock down to whole seconds would give 1000
// again and keep the tag too long.
TEST(CityPopupVipTest, TheTagShowsUntilTheVipTimeHasPassed) {
    EXPECT_NE(game::MapBuildDataRender::vipTag(0, 1001, 1000000).find("VIP."), std::string::npos);
    EXPECT_NE(game::MapBuildDataRender::vipTag(0, 1000, 1000000).find("VIP."), std::string::npos);
    EXPECT_EQ(game::MapBuildDataRender::vipTag(0, 999, 1000000), "");
    EXPECT_EQ(game::MapBuildDataRender::vipTag(0, 1000, 1000001), "") << "the clock's fraction counts";
}

// The lock of the action buttons while another kingdom is on view.
struct LockCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // Level of the viewer's fortress; 5 and 6 lie on either side of the limit for teleporting.
    uint32_t hallLevel;
    // Whether the fighting state is set and the kingdom on view is listed as an opponent.
    bool warOnThatKingdom;
    // The state expected after something has tried to enable the buttons again.
    bool actionEnabled, teleportEnabled;
};

// Tries the rule on a bare SuspendRender, so this class adds no country or pop-up set-up to the
// base fixture.
class LockRuleTest : public CountryMapFixture, public ::testing::WithParamInterface<LockCase> {};

// The action button is locked in each case. The teleport button stays usable at level 5, is locked
// at level 6 without a war, and is usable again at level 6 when kingdom 8 is an opponent in a
// running war.
TEST_P(LockRuleTest, ActionsLockAndTeleportsLockOnlyForABigCityThatCannotFight) {
    const LockCase& c = GetParam();
    game::CityData::cityDataFull->buildData = {record(1, game::BuildType::FORTRESS, c.hallLevel)};
    game::CountryData::getInstance().curServerGroup = 8;
    auto& servers = game::ServerListData::getInstance();
    if (c.warOnThatKingdom) {
        servers.state = game::ServerListData::STATE_FIGHTING;
        // The entry's group has to equal curServerGroup above, since the exception is for war with
        // the kingdom on view.
        game::ServerListVo kingdom;
        kingdom.nServerGroup = 8;
        servers.addKVK(kingdom);
    }
    // One child of each kind: an operation button with the default type, one marked TELEPORT, and
    // a green button that is no operation button and must be left alone.
    auto content = std::make_shared<game::SuspendRender>();
    auto action = std::make_shared<game::OperationButton>("a");
    auto teleport = std::make_shared<game::OperationButton>("t", 130, 50, game::OperationButton::TELEPORT);
    auto plain = std::make_shared<game::GreenButton>("p");
    for (const rt::DisplayObjectPtr& child :
         {rt::DisplayObjectPtr(action), rt::DisplayObjectPtr(teleport), rt::DisplayObjectPtr(plain)})
        content->addChild(child);
    game::CountryBuildLogic::cheakEachServer(content);
    // A later request of the pop-up keeps the lock.
    action->setEnabled(true);
    teleport->setEnabled(true);
    EXPECT_EQ(action->enabled(), c.actionEnabled);
    EXPECT_EQ(teleport->enabled(), c.teleportEnabled);
    EXPECT_TRUE(plain->enabled());
    // CityPopupsTest's TearDown does not run for this class, so the war is cleared here. The
    // checks above are EXPECTs, which do not return early, so this line is reached even when one
    // fails.
    servers.dataDispose();
}

INSTANTIATE_TEST_SUITE_P(Kingdoms, LockRuleTest,
                         ::testing::Values(LockCase{"Hall5", 5, false, false, true},
                                           LockCase{"Hall6CannotFight", 6, false, false, false},
                                           LockCase{"Hall6AtWar", 6, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks the lock on a real pop-up. The city is built by hand because tapCity does not set a
// server group, and here that group has to be 8 like the kingdom on view.
TEST_F(CityPopupsTest, InAnotherKingdomTheBookmarkGoesAndActionsStayDisabled) {
    game::CountryData::getInstance().curServerGroup = 8;
    auto build = object(CITY, 100, 300, game::CountryBuildLogic::CITY);
    build->sServerGroup = 8;
    build->i64Owner = game::UInt64::fromValue(99);
    game::MapInfoData::getInstnace().add(build);
    rt::Point cell{100, 300};
    game::CountryBuildLogic::getInstance().showBuildUi(cell, country->map()->mapConfig());
    ASSERT_TRUE(game::Suspend::hasOne());
    auto popup = std::dynamic_pointer_cast<game::MapBuildNullRender>(
        game::Suspend::openSuspends().back()->itemRender());
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->collectBtn()->visible());
    for (const auto& button :
         {popup->scoutBtn(), popup->rallyBtn(), popup->attackBtn(), popup->capturedBtn()}) {
        // A request to enable must not undo the lock. The pop-up makes such requests itself, for
        // example when a detail answer arrives.
        button->setEnabled(true);
        EXPECT_FALSE(button->enabled());
    }
    // Looking at the owner's profile remains possible from another kingdom.
    EXPECT_TRUE(popup->profileBtn()->enabled());
}

// Both causes are present in the first pop-up: target state 2 and no war room. The second has
// neither, and scouting and rallying are enabled, so the buttons were not off for some other
// reason.
TEST_F(CityPopupsTest, ADoveTargetAndAMissingWarRoomDisableTheirButtonsAtOpening) {
    hall(20, 0, false);
    auto popup = tapCity<game::MapBuildNullRender>(0, 20, 99, 2);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->scoutBtn()->enabled());
    EXPECT_FALSE(popup->attackBtn()->enabled());
    EXPECT_FALSE(popup->rallyBtn()->enabled());
    EXPECT_TRUE(popup->profileBtn()->enabled());
    game::Suspend::closeAll();
    hall(20, 0, true);
    popup = tapCity<game::MapBuildNullRender>(0);
    EXPECT_TRUE(popup->scoutBtn()->enabled());
    EXPECT_TRUE(popup->rallyBtn()->enabled());
}

// Against a level 20 fortress a target of level 15, a gap of 5, brings the warning, and level 16,
// a gap of 4, does not. With fortress status 2 the same target of level 15 passes without a
// warning.
TEST_F(CityPopupsTest, AttackStoresAnOccupyMarchAfterTheLevelWarning) {
    for (auto [level, status, target, warns] : std::vector<std::tuple<uint32_t, uint32_t, uint32_t, bool>>{
             {20, 0, 15, true}, {20, 0, 16, false}, {20, 2, 15, false}}) {
        SCOPED_TRACE(testing::Message() << level << "/" << status << " target " << target);
        hall(level, status);
        // The march is kept in a singleton. Without the reset, the one stored in the previous
        // round would satisfy the checks of this round.
        game::CountryData::getInstance().mMarch.reset();
        auto popup = tapCity<game::MapBuildNullRender>(0, target);
        ASSERT_TRUE(popup);
        tap(popup->attackBtn());
        EXPECT_FALSE(game::Suspend::hasOne()) << "the pop-up closes";
        if (warns) {
            ASSERT_TRUE(dialog());
            // Nothing may be stored before the player has confirmed.
            EXPECT_FALSE(game::CountryData::getInstance().mMarch);
            press(engine::JAlert::OK);
        }
        auto march = game::CountryData::getInstance().mMarch;
        ASSERT_TRUE(march);
        EXPECT_EQ(march->marchType, game::MapMarchType::MARCH_TYPE_OCCUPY);
        EXPECT_EQ(march->pos, (rt::Point{100, 300}));
        // Clears what the confirmed attack left open, so that the next round's dialog() and
        // hasOne() see their own windows.
        engine::JAlert::closeAll();
        game::Suspend::closeAll();
    }
}

TEST_F(CityPopupsTest, AStationedGeneralAsksFirstAndNoStartsNothing) {
    game::StationData::state = 1;
    // A target of level 30 brings no level warning, so the station question is the single dialog
    // and one YES is enough to store the march.
    auto popup = tapCity<game::MapBuildNullRender>(0, 30);
    ASSERT_TRUE(popup);
    tap(popup->attackBtn());
    ASSERT_TRUE(dialog());
    press(engine::JAlert::NO);
    EXPECT_FALSE(game::CountryData::getInstance().mMarch);
    popup = tapCity<game::MapBuildNullRender>(0, 30);
    tap(popup->attackBtn());
    press(engine::JAlert::YES);
    EXPECT_TRUE(game::CountryData::getInstance().mMarch) << "answered after the pop-up closed";
}

// Each refusal fails on one condition: {0, 0, 20} has a sufficient level but no alliance, {5, 4,
// 14} has an alliance but is one level short. Level 15 is the first that opens the rally dialog.
TEST_F(CityPopupsTest, RallyIsRefusedWithoutAllianceForTheOwnAllianceAndBelowLevel15) {
    struct Case {
        uint32_t mine, theirs, level;
        std::string opens;
    };
    for (const Case& c :
         std::vector<Case>{{0, 0, 20, "default"}, {5, 4, 14, "default"}, {5, 4, 15, "MapRallyAlertRender"}}) {
        SCOPED_TRACE(c.level);
        game::CityData::player->allianceId = c.mine;
        game::CityData::player->sRank = 1;
        // Includes a war room. Without it the rally button would be disabled and the tap itself
        // would fail the test.
        hall(20);
        // Alliance 5 looking at alliance 4 gets MapBuildOtherRender. The cast to
        // MapBuildNullRender still succeeds because the one derives from the other.
        auto popup = tapCity<game::MapBuildNullRender>(c.theirs, c.level);
        ASSERT_TRUE(popup);
        tap(popup->rallyBtn());
        // The pop-up closes for a refusal as well as for the rally dialog.
        EXPECT_FALSE(game::Suspend::hasOne());
        EXPECT_EQ(dialogId(), c.opens);
        engine::JAlert::closeAll();
    }
}

TEST_F(CityPopupsTest, ScoutOpensItsDialogForTheTarget) {
    auto popup = tapCity<game::MapBuildNullRender>(0);
    ASSERT_TRUE(popup);
    tap(popup->scoutBtn());
    EXPECT_EQ(dialogId(), "MapScoutAlertRender");
    EXPECT_FALSE(game::Suspend::hasOne());
}

TEST_F(CityPopupsTest, InviteAndApplySendTheirAllianceRequestsAndTheRepliesToast) {
    // The whole reply of an action: the id and the four values follow the header.
    const auto reply = [](uint32_t action) {
        // The third number is the result: 0 is success here, while the refusal in a later test
        // sends 3.
        Bytes frame = nettest::WireBytes().u16(5101).u16(action).u16(0).u32(4).zeros(16);
        rt::ByteArray bytes(frame, rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    };
    // Drops toasts saved earlier, since the list is compared as a whole at the end.
    game::HintView::resetForTests();
    game::CityData::player->allianceId = 5;
    game::CityData::player->sRank = 4;
    auto invite = tapCity<game::MapBuildInviteRender>(0);
    ASSERT_TRUE(invite);
    EXPECT_DOUBLE_EQ(invite->height(), 580);
    tap(invite->inviteBtn());
    EXPECT_TRUE(game::Suspend::hasOne()) << "the pop-up stays";
    auto frames = newFrames(1);
    ASSERT_EQ(frames.size(), 1u);
    // An invitation carries the city owner's user id, 99. Its index is framesBefore + 1, because
    // the tap's query took framesBefore.
    EXPECT_EQ(nettest::hex(frames[0]),
              body(5101, nettest::WireBytes().u16(3).u16(0).u32(99).zeros(16), uint32_t(framesBefore + 1)));
    reply(3);  // which lets the alliance requests go again
    game::Suspend::closeAll();

    game::CityData::player->allianceId = 0;
    auto apply = tapCity<game::MapBuildApplyRender>(4);
    ASSERT_TRUE(apply);
    tap(apply->applyBtn());
    // Three frames after the first query: the invitation, the query of the second tap, and the
    // application. That puts the application at position 2 with index framesBefore + 3.
    frames = newFrames(3);
    ASSERT_EQ(frames.size(), 3u);
    // An application carries the alliance's id, 4, not the id of the city's owner.
    EXPECT_EQ(nettest::hex(frames[2]),
              body(5101, nettest::WireBytes().u16(1).u16(0).u32(4).zeros(16), uint32_t(framesBefore + 3)));
    reply(1);

    std::vector<std::string> toasts;
    for (const auto& request : game::HintView::saveArray()) toasts.push_back(request.words);
    EXPECT_EQ(toasts,
              (std::vector<std::string>{TypeTexts::word("tempWord235"), TypeTexts::word("tempWord234")}));
}

// Requests of that protocol written so far: a heart beat follows them, and the connection keeps the order.
size_t written(const nettest::LoopbackGameConnection& server, uint16_t protocol) {
    // Counts whole frames by their protocol number, which sits little-endian in bytes 2 and 3.
    // Frames shorter than 4 bytes are passed over instead of read beyond their end.
    const auto count = [&](uint16_t wanted) {
        size_t n = 0;
        for (const auto& frame : nettest::splitFrames(server.received()))
            n += frame.size() >= 4 && uint16_t(frame[2] | frame[3] << 8) == wanted;
        return n;
    };
    // Read before the new heart beat is requested, so the wait ends on that beat and not on an
    // older one. Once it has arrived, everything written earlier has arrived too, which lets a
    // test prove that a request was not sent without sleeping for a fixed time.
    const size_t beats = count(5001) + 1;
    game::SystemInitNetLogic::requestHeartBeat();
    EXPECT_TRUE(testsupport::pollUntil([&] { return count(5001) >= beats; }));
    return count(protocol);
}

// Uses real touches on a stage, since the question is what a second press by the player does while
// the first request is unanswered.
TEST_F(CityPopupsTest, InviteAndApplyWaitForTheAlliancesAnswerBeforeAskingAgain) {
    struct Case {
        const char* name;
        uint32_t ownAlliance, theirAlliance;
        uint16_t action;
    };
    for (const Case& c : {Case{"invite", 5, 0, 3}, Case{"apply", 0, 4, 1}}) {
        SCOPED_TRACE(c.name);
        game::CityData::player->allianceId = c.ownAlliance;
        game::CityData::player->sRank = 4;
        std::shared_ptr<game::OperationButton> button;
        if (c.ownAlliance != 0) {
            auto popup = tapCity<game::MapBuildInviteRender>(c.theirAlliance);
            ASSERT_TRUE(popup);
            button = popup->inviteBtn();
        } else {
            auto popup = tapCity<game::MapBuildApplyRender>(c.theirAlliance);
            ASSERT_TRUE(popup);
            button = popup->applyBtn();
        }
        testsupport::TouchDriver driver(stageWidth, stageHeight);
        // The fixture's hint layer joins this round's stage, so toasts lie where they could cover
        // the button.
        driver.stage()->addChild(hints);
        driver.frame();
        const auto fingerPress = [&] {
            // Unlike tap(), this does nothing when the button cannot be reached. A second press
            // that is blocked is a valid outcome here and must not fail the test.
            const auto target = rt::Finger(*driver.stage()).targetOf(*button);
            if (target.reachable()) driver.tap(target.centre.x, target.centre.y);
        };
        // Checked once with an assert, because fingerPress() would otherwise skip silently and the
        // count below would be wrong for an unclear reason.
        ASSERT_TRUE(rt::Finger(*driver.stage()).targetOf(*button).reachable());
        // The second case shares the connection with the first, so requests are counted as a
        // difference from here.
        const size_t before = written(*server, 5101);
        fingerPress();
        fingerPress();
        EXPECT_EQ(written(*server, 5101) - before, 1u) << "the pop-up stays open: a second tap waits";

        // The answer, a refusal too, lets the player ask again.
        const auto refuse = [&] {
            // A refusal has result 3 and ends after the id, without the four values that follow in
            // a success.
            Bytes frame = nettest::WireBytes().u16(5101).u16(c.action).u16(3).u32(99);
            rt::ByteArray bytes(frame, rt::Endian::Little);
            game::ReceiveActionManger::getInstance().receiveMsg(bytes);
        };
        refuse();
        fingerPress();
        EXPECT_EQ(written(*server, 5101) - before, 2u);
        // Answers the second request too. Otherwise the wait would carry over and swallow the
        // first press of the next case.
        refuse();
        // The layer belongs to the fixture but the stage ends with this round, so it is taken off
        // before the driver is destroyed.
        hints->removeFromParent();
        game::Suspend::closeAll();
        engine::JAlert::closeAll();
    }
}

// Covers the two requests to an ally. Reinforcing depends on the detail answer of this very
// pop-up, helping on the viewer's marketplace and then on a check by the server.
TEST_F(CityPopupsTest, AnAllysCityReinforcesByItsEmbassyAndHelpsAfterTheMarketCheck) {
    game::CityData::player->allianceId = 5;
    game::CityData::player->sRank = 1;
    hall(20, 0, true, false);
    auto popup = tapCity<game::MapBuildAllianceRender>(5);
    ASSERT_TRUE(popup);
    EXPECT_DOUBLE_EQ(popup->height(), 510);
    // Enabled until an answer says otherwise: embassy size 0 turns it off, and a later answer with
    // 10 turns it on again.
    EXPECT_TRUE(popup->reinforceBtn()->enabled());
    detail(CITY, "Ann", "W", 0, 0, 0);
    EXPECT_FALSE(popup->reinforceBtn()->enabled());
    detail(CITY, "Ann", "W", 0, 0, 10);
    EXPECT_TRUE(popup->reinforceBtn()->enabled());

    // Without a marketplace: a dialog, and the pop-up stays.
    tap(popup->helpBtn());
    EXPECT_TRUE(dialog());
    EXPECT_TRUE(game::Suspend::hasOne());
    engine::JAlert::closeAll();

    // The marketplace is added while the pop-up is open, and the next press finds it. The building
    // is looked up at the press, not at opening.
    hall(20, 0, true, true);
    tap(popup->helpBtn());
    auto frames = newFrames(1);
    ASSERT_EQ(frames.size(), 1u);
    // Recorded frames hold the protocol in bytes 2 and 3 and the action in bytes 4 and 5, both
    // little-endian: here 5207 with action 15.
    EXPECT_EQ(frames[0][2] | frames[0][3] << 8, 5207);
    EXPECT_EQ(frames[0][4] | frames[0][5] << 8, 15);
    EXPECT_TRUE(game::Suspend::hasOne()) << "waits for the check";
    game::CountryData::getInstance().mMarch.reset();
    // Delivers the check's result by notifying the listeners directly, without a frame from the
    // server. The open pop-up is one of them and continues with the trade march.
    game::InterFaceManager::getInstance().update(&game::IMarketExist::updateMarketExist);
    ASSERT_TRUE(game::CountryData::getInstance().mMarch);
    EXPECT_EQ(game::CountryData::getInstance().mMarch->marchType, game::MapMarchType::MARCH_TYPE_TRADE);
    EXPECT_FALSE(game::Suspend::hasOne());

    // A new pop-up for the same city. The details received by the earlier one do not carry over to
    // it.
    popup = tapCity<game::MapBuildAllianceRender>(5);
    tap(popup->reinforceBtn());
    EXPECT_EQ(dialogId(), "") << "no detail yet: it only closes";
    EXPECT_FALSE(game::Suspend::hasOne());
    popup = tapCity<game::MapBuildAllianceRender>(5);
    detail(CITY, "Ann", "W", 0, 0, 10);
    tap(popup->reinforceBtn());
    EXPECT_EQ(dialogId(), "MapReinforceAlertRender") << "the detail of this pop-up is known";
}

TEST_F(CityPopupsTest, TheOwnCityGoesHomeAndAnotherAlliancesCityHasItsOwnPopUp) {
    game::CityData::player->allianceId = 5;
    auto other = tapCity<game::MapBuildOtherRender>(4);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->suspendId(), "MapBuildOtherRender");
    game::Suspend::closeAll();

    // Another alliance's castle: the empty frame in the middle, over a dark backdrop.
    game::CityData::player->allianceId = 0;
    // Its own id and cell keep the castle apart from the city at (100, 300). The owner of an
    // alliance building is an alliance id, here 6, and the viewer has none.
    auto castle = object(CITY + 5, 110, 310, game::CountryBuildLogic::ALLIANCE_BUILD);
    castle->i64Owner = game::UInt64::fromValue(6);
    push(castle);
    rt::Point cell{110, 310};
    game::CountryBuildLogic::getInstance().showBuildUi(cell, country->map()->mapConfig());
    ASSERT_TRUE(game::Suspend::hasOne());
    auto suspend = game::Suspend::openSuspends().back();
    EXPECT_TRUE(std::dynamic_pointer_cast<game::MapAllianceOtherCityRender>(suspend->itemRender()));
    // City pop-ups have a backdrop with alpha 0; this one is visibly dark.
    EXPECT_GT(suspend->backGround()->alpha(), 0);
    game::Suspend::closeAll();

    auto own = tapCity<game::MapBuildSelfRender>(0, 20, 77);
    ASSERT_TRUE(own);
    EXPECT_DOUBLE_EQ(own->height(), 420);
    // Forgets the events recorded so far, so that the count of 1 below belongs to the press on the
    // enter button.
    events.clear();
    tap(own->enterBtn());
    EXPECT_FALSE(game::Suspend::hasOne());
    EXPECT_EQ(count(game::EventType::CHANGE_SCREEN_2_COUNTRY), 1u);
}

TEST_F(CityPopupsTest, TheCaptivesListAsksForTheCityAndClosesFromTheStart) {
    auto popup = tapCity<game::MapBuildNullRender>(0);
    ASSERT_TRUE(popup);
    // The button for the captives shows when the detail reports some, so an answer with 2 has to
    // come before the tap.
    detail(CITY, "Ann", "", 2, 0);
    tap(popup->capturedBtn());
    // The list opens on top of the city pop-up instead of replacing it.
    ASSERT_EQ(game::Suspend::openSuspends().size(), 2u);
    EXPECT_FALSE(game::Suspend::openSuspends().front()->clickClose()) << "the city pop-up is held open";
    auto list = std::dynamic_pointer_cast<game::MapHeroPrisonSuspend>(
        game::Suspend::openSuspends().back()->itemRender());
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->closeBtn()) << "closable before any answer";
    auto frames = newFrames(1);
    ASSERT_EQ(frames.size(), 1u);
    // The query names the owner's id, 99, not the id of the city on the map.
    EXPECT_EQ(nettest::hex(frames[0]),
              body(5120, nettest::WireBytes().u16(5).u16(0).u64(99, 0).u32(0), uint32_t(framesBefore + 1)));
    // Both answers are the same apart from the action number, so the action alone decides whether
    // the list is built.
    const auto prisonAnswer = [](uint16_t action) {
        Bytes frame = nettest::WireBytes().u16(5120).u16(action).u16(0).u64(0, 0).u32(0);
        rt::ByteArray bytes(frame, rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    };
    // A notice of the own prison before the answer leaves the list unbuilt: the store still holds
    // the captives of the city asked about before.
    prisonAnswer(1);
    EXPECT_FALSE(list->inited());
    // The answer to its own query builds the list once.
    prisonAnswer(5);
    EXPECT_TRUE(list->inited());
    // The name comes from the detail answer of the city pop-up; the prison answer carries none.
    EXPECT_EQ(list->faithText()->text(), TypeTexts::word("map.prisonHero.toFaith") + "Ann" +
                                             TypeTexts::word("map.prisonHero.toFaithTitle"));
    tap(list->closeBtn());
    ASSERT_EQ(game::Suspend::openSuspends().size(), 1u);
    // Closing the list gives the city pop-up back its closing by a click, which was off while the
    // list lay above it.
    EXPECT_TRUE(game::Suspend::openSuspends().front()->clickClose());
}

// Goes through the three relations: owner 77 is the viewer, 99 in alliance 5 an ally, and 99 in
// alliance 4 a stranger.
TEST_F(CityPopupsTest, GarrisonsByOwnerRecallAttackWithoutQuestionAndShowTheirProfile) {
    auto own = tapGarrison<game::MapGarrisonSelfRender>(77, 0);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->suspendId(), "MapBuildDataRender");
    EXPECT_DOUBLE_EQ(own->height(), 430);
    tap(own->troopsBtn());
    EXPECT_EQ(game::Suspend::openSuspends().size(), 1u) << "no such own march: nothing";
    tap(own->recallBtn());
    EXPECT_FALSE(game::Suspend::hasOne());
    auto frames = newFrames(1);
    ASSERT_EQ(frames.size(), 1u);
    // The recall uses the same protocol as the marketplace check, 5207, but with action 2.
    EXPECT_EQ(frames[0][2] | frames[0][3] << 8, 5207);
    EXPECT_EQ(frames[0][4] | frames[0][5] << 8, 2);

    game::CityData::player->allianceId = 5;
    EXPECT_TRUE((tapGarrison<game::MapGarrisonAllianceRender>(99, 5)));
    game::Suspend::closeAll();

    // The peace shield asks nothing of a garrison's attack.
    game::StationData::state = 1;
    auto other = tapGarrison<game::MapGarrisonOtherRender>(99, 4);
    ASSERT_TRUE(other);
    EXPECT_DOUBLE_EQ(other->height(), 505);
    tap(other->attackBtn());
    EXPECT_FALSE(engine::JAlert::hasOne());
    ASSERT_TRUE(game::CountryData::getInstance().mMarch);
    EXPECT_EQ(game::CountryData::getInstance().mMarch->marchType, game::MapMarchType::MARCH_TYPE_OCCUPY);
}

}  // namespace
}  // namespace countrytest
