// The holy land pop-over with its states, countdowns, support mode and live
// state, and the titles panel with the king's block and the title rows.

#include <gtest/gtest.h>

#include "MapObjectPopupsFixture.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "game/configs/database/vo/TitleOperationCfgVo.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/TitleOperationInfoData.h"
#include "game/data/text/TimeUtils.h"
#include "game/data/type/BuildEffectType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/titleOperation/TitleOperationInfoVo.h"
#include "game/module/information/view/InformationMediator.h"
#include "game/module/map/country/net/MapDetailEvent.h"
#include "game/module/map/country/net/MapHolyData.h"
#include "game/module/map/country/view/buildUI/HolyLandItem.h"
#include "game/module/map/country/view/buildUI/HolyLandMediator.h"
#include "game/module/map/country/view/buildUI/HolyLandSkin.h"
#include "game/module/map/country/view/buildUI/MapHolyLandRender.h"
#include "game/module/mapPanels/view/OperationButton.h"
#include "game/module/titleOperation/logic/TitleOperationLogic.h"
#include "game/net/core/UInt64.h"

namespace countrytest {
namespace {

using game::MapHolyLandRender;
using game::TypeTexts;

// The tapped object and the details fired at the pop-over share this id, which is how the pop-over
// knows a detail is its own; HOLY + 1 serves as the id of some other object.
constexpr uint64_t HOLY = 9001;

class HolyLandPopupsTest : public MapObjectPopupsFixture {
protected:
    // The title store is a singleton that some tests here fill, so it is emptied before the base
    // tears down; a king kept from one test would show up in the next.
    void TearDown() override {
        game::TitleOperationInfoData::resetForTests();
        MapObjectPopupsFixture::TearDown();
    }
    // Puts a holy land on cell 90:360, with its alliance in nParam5, and taps that cell. The
    // result is null when no pop-over is open or the top one is of another type, so callers assert
    // it before use.
    std::shared_ptr<MapHolyLandRender> tapHoly(uint32_t alliance, uint64_t owner = 99) {
        auto build = object(HOLY, 90, 360, game::CountryBuildLogic::HOLY, 600100);
        build->nParam5 = alliance;
        build->i64Owner = game::UInt64::fromValue(owner);
        push(build);
        tapCell(90, 360);
        return popover<MapHolyLandRender>();
    }
    // Returns the very object that was fired, so a test can watch the pop-over count nShowTime
    // down in it. Holder 0 means nobody holds the land. The held name and the abbreviation contain
    // markup characters, which the escaping checks rely on.
    static std::shared_ptr<game::MapHolyDataReceiveVo> detail(uint32_t state, uint32_t left,
                                                              uint32_t holder) {
        auto vo = std::make_shared<game::MapHolyDataReceiveVo>();
        vo->i64MapDataID = game::UInt64::fromValue(HOLY);
        vo->idUser = holder;
        vo->nState = state;
        vo->nShowTime = left;
        vo->nServerGroup = 7;
        vo->nPosX = 90;
        vo->nPosY = 360;
        vo->sUserName = holder ? "Kin<g>" : "#*#";
        vo->sAllianceAbbr = "W&W";
        vo->sAllianceName = "Wolves";
        game::MapDetailEvent::fire(game::CountryBuildEvent::RESPOND_MAP_HOLY_DATA, vo);
        return vo;
    }
    // Without a war house in the player's city the rally button stays disabled. Call this before
    // the tap, so that the pop-over finds the building when it opens.
    void warRoom() {
        game::CityData::cityDataFull->buildData.push_back(record(6, game::BuildType::WAR_HOUSE, 1));
    }
};

// The state table: tip, scout and attack, and the countdown a second later.
struct StateCase {
    const char* name;
    uint32_t state, left, holder;
    const char* tipKey;  // null: the tip stays empty
    // Expected for the scout and the attack button alike.
    bool fight;
    uint32_t leftAfterTick;
};

class HolyLandStateTest : public HolyLandPopupsTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(HolyLandStateTest, TheTipButtonsAndCountdownFollowTheState) {
    const StateCase& c = GetParam();
    auto popup = tapHoly(4);
    ASSERT_TRUE(popup);
    auto vo = detail(c.state, c.left, c.holder);
    // State 1 shows its word alone; the other states add a full-width colon and the formatted
    // time. State 3 with 65 seconds gives map.word81, the colon and convertStringToDate4(65). The
    // text is compared before the tick, while the detail still holds the full time.
    const std::string tip =
        !c.tipKey      ? std::string()
        : c.state == 1 ? TypeTexts::word(c.tipKey)
                       : TypeTexts::word(c.tipKey) + "：" + game::TimeUtils::convertStringToDate4(c.left);
    EXPECT_EQ(popup->tipLine()->text(), tip);
    EXPECT_EQ(popup->scoutBtn()->enabled(), c.fight);
    EXPECT_EQ(popup->attackBtn()->enabled(), c.fight);
    tick();
    // The pop-over keeps its countdown in the detail it received, so the fired object shows it: a
    // running 65 is expected at 63 after this tick event, a resting one still at 65.
    EXPECT_EQ(vo->nShowTime, c.leftAfterTick);
    EXPECT_FALSE(popup->rallyBtn()->enabled()) << "no war room";
}

// In state 2 the clock runs for a held land and rests for an unheld one; in state 3 it runs either
// way. The zero case guards an unsigned counter: a tick at 0 must leave 0 and not wrap round to a
// huge number. The case names become test name suffixes, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(States, HolyLandStateTest,
                         ::testing::Values(StateCase{"Open", 1, 65, 1, "map.word79", true, 65},
                                           StateCase{"ContestedHeld", 2, 65, 1, "map.word80", true, 63},
                                           StateCase{"ContestedUnheldStandsStill", 2, 65, 0, "map.word80",
                                                     true, 65},
                                           StateCase{"Protected", 3, 65, 1, "map.word81", false, 63},
                                           StateCase{"ProtectedUnheld", 3, 65, 0, "map.word81", false, 63},
                                           StateCase{"Fighting", 4, 65, 1, "map.word82", true, 63},
                                           StateCase{"ZeroKeepsTheTip", 4, 0, 1, nullptr, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HolyLandPopupsTest, TheDetailFillsEscapedLinesAndTheLiveStateLocksTheFight) {
    // The player's alliance 5 differs from the holder's 4, so the pop-over opens for a fight and
    // not in support mode.
    game::CityData::player->allianceId = 5;
    auto popup = tapHoly(4);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->supportMode());
    EXPECT_EQ(popup->title()->text(), "") << "empty until the detail";
    // Details go out on a shared event, so an open pop-over also hears those meant for other
    // objects and must compare the id before it takes one.
    auto other = std::make_shared<game::MapHolyDataReceiveVo>();
    other->i64MapDataID = game::UInt64::fromValue(HOLY + 1);
    game::MapDetailEvent::fire(game::CountryBuildEvent::RESPOND_MAP_HOLY_DATA, other);
    EXPECT_FALSE(popup->detail()) << "another object's detail";

    detail(1, 0, 1);
    EXPECT_EQ(popup->title()->text(), TypeTexts::word("map.word48"));
    const std::string holder = popup->holderLine()->htmlText();
    EXPECT_NE(holder.find("Kin&lt;g&gt;"), std::string::npos) << holder;
    EXPECT_NE(holder.find("W&amp;W"), std::string::npos) << holder;
    EXPECT_EQ(holder.find("VIP."), std::string::npos) << "the VIP time has ended";
    // text() gives the plain characters back, so the ampersand is unescaped here, while htmlText()
    // above holds the escaped form.
    EXPECT_EQ(popup->allianceLine()->text(), TypeTexts::word("map.word60") + "（W&W）Wolves");
    EXPECT_EQ(popup->addressLine()->text(), TypeTexts::word("Z_KXY") + ":7 :90 :360");
    EXPECT_TRUE(popup->scoutBtn()->enabled());

    // The live state packs two numbers into one 64-bit value: the state, here 3, and the seconds
    // left, here 0. State 3 disables both fight buttons, as it does when it comes with a detail.
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::HOLY_LAND_STATE, false,
                                                      game::UInt64(3, 0));
    EXPECT_FALSE(popup->scoutBtn()->enabled());
    EXPECT_FALSE(popup->attackBtn()->enabled());
    EXPECT_EQ(popup->tipLine()->text(), TypeTexts::word("map.word79")) << "no time left: the last tip stays";
}

TEST_F(HolyLandPopupsTest, HeldByTheOwnAllianceItOffersReinforceByTheWarRoom) {
    game::CityData::player->allianceId = 5;
    warRoom();
    // The land's alliance equals the player's, which is what turns support mode on.
    auto popup = tapHoly(5);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->supportMode());
    EXPECT_EQ(popup->rallyBtn()->text(), TypeTexts::word("map.word52"));
    EXPECT_FALSE(popup->scoutBtn()->visible());
    EXPECT_FALSE(popup->attackBtn()->visible());
    EXPECT_TRUE(popup->infoBtn()->visible());
    EXPECT_TRUE(popup->enterBtn()->visible());
    // Scout and attack are hidden in support mode, so the pop-over is shorter by one button row
    // and its gap of 12.
    EXPECT_DOUBLE_EQ(popup->height(), MapHolyLandRender::HEIGHT - MapHolyLandRender::BUTTON_HEIGHT - 12);
    // A war house alone is not enough: with holder 0 there is nobody to reinforce, and the button
    // is enabled once a detail names a holder.
    detail(1, 0, 0);
    EXPECT_FALSE(popup->rallyBtn()->enabled()) << "nobody holds it";
    detail(1, 0, 1);
    EXPECT_TRUE(popup->rallyBtn()->enabled());
    tap(popup->rallyBtn());
    EXPECT_FALSE(game::Suspend::hasOne());
    EXPECT_TRUE(engine::JAlert::hasOne()) << "the reinforce dialog";
}

TEST_F(HolyLandPopupsTest, WithoutAnAllianceAttackKeepsThePopOverAndRallyExplains) {
    auto popup = tapHoly(4);
    ASSERT_TRUE(popup);
    tap(popup->attackBtn());
    EXPECT_TRUE(plainDialog());
    EXPECT_TRUE(game::Suspend::hasOne());
    EXPECT_FALSE(game::CountryData::getInstance().mMarch);
    // The first dialog has to go, or the check after the rally tap would pass on the one left over
    // from the attack.
    engine::JAlert::closeAll();
    tap(popup->rallyBtn());
    EXPECT_TRUE(plainDialog());
    EXPECT_FALSE(game::Suspend::hasOne());
}

TEST_F(HolyLandPopupsTest, EnterOpensTheTitlesPanel) {
    auto popup = tapHoly(4);
    ASSERT_TRUE(popup);
    tap(popup->enterBtn());
    EXPECT_FALSE(game::Suspend::hasOne());
    EXPECT_TRUE(
        engine::PanelManager::instance().getPanel(engine::Mediator::classNameOf<game::HolyLandMediator>()));
}

TEST_F(HolyLandPopupsTest, TheTitlesPanelShowsTheKingsBlockAndEveryOtherTitle) {
    // Created directly and not through the panel manager, so the test has to dispose of it at the
    // end.
    auto panel = engine::Mediator::create<game::HolyLandMediator>();
    auto skin = panel->view();
    ASSERT_TRUE(skin);
    // Creating the panel already sends the request for the titles; the frame's id is 5129 and its
    // first body byte is 1.
    const auto frames = newFrames(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(protocolOf(frames[0]), 5129u);
    EXPECT_EQ(bodyOf(frames[0])[0], 1);
    EXPECT_EQ(skin->kingHolder()->text(), "") << "nothing drawn before the reply";

    // Draws from the title store as it stands, with no reply needed. The store is still empty, so
    // the king's block falls back to the name of title 95.
    skin->update();
    EXPECT_EQ(skin->kingHeading()->text(), TypeTexts::word("map.word49"));
    EXPECT_EQ(skin->kingHolder()->text(), TypeTexts::dbName("titleName95")) << "no king: the title's name";
    EXPECT_EQ(skin->kingEffects()->text(),
              TypeTexts::word("map.word47") + game::TitleOperationLogic::workText(95));
    const auto ids = game::TitleOperationLogic::getList();
    // Title 95 has its own block above the list, so the list must leave it out or the king would
    // appear twice.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 95u), 0);
    EXPECT_EQ(skin->list()->datas().size(), ids.size());

    auto king = std::make_shared<game::TitleOperationInfoVo>();
    king->idTitle = 95;
    king->idOwner = 4242;
    king->szInitials = "<b>";
    king->szOwnerName = "Ann&Co";
    game::TitleOperationInfoData::getInstance().update(king);
    skin->update();
    // Initials and name are escaped one by one and the square brackets are added around the
    // initials.
    EXPECT_EQ(skin->kingHolder()->htmlText(), "[&lt;b&gt;]Ann&amp;Co");
    EXPECT_EQ(skin->kingHeading()->text(), TypeTexts::word("map.word49") + "Ann&Co");
    panel->dipsose();
}

TEST_F(HolyLandPopupsTest, ATitleRowOpensItsHoldersPageAndAnUnheldRowDoesNothing) {
    // Fatal, because front() on an empty list is undefined.
    ASSERT_FALSE(game::TitleOperationLogic::getList().empty());
    const uint32_t id = game::TitleOperationLogic::getList().front();
    auto row = engine::JOpenListItem::create<game::HolyLandItem>(600.0);
    row->setData(id);
    EXPECT_FALSE(row->holder());
    EXPECT_FALSE(row->titleLine()->visible());
    row->onClick();
    EXPECT_FALSE(engine::PanelManager::instance().getPanel(
        engine::Mediator::classNameOf<game::InformationMediator>()));

    auto held = std::make_shared<game::TitleOperationInfoVo>();
    held->idTitle = id;
    held->idOwner = 31;
    held->szOwnerName = "Bo";
    game::TitleOperationInfoData::getInstance().update(held);
    // The row looks its holder up when it is given the id, so it gets the same id again after the
    // store has changed.
    row->setData(id);
    EXPECT_EQ(row->holder(), 31u);
    EXPECT_EQ(row->nameLine()->htmlText(), "Bo") << "no initials: the name alone";
    EXPECT_TRUE(row->titleLine()->visible());
    row->onClick();
    EXPECT_TRUE(engine::PanelManager::instance().getPanel(
        engine::Mediator::classNameOf<game::InformationMediator>()));
    row->dispose();
}

// Slots 1 and 3 are filled and slot 2 is left out, so the text must skip the gap, keep the slot
// order and end each effect with a semicolon.
TEST(TitleOperationLogicTest, TheEffectsTextListsTheSetSlotsInOrder) {
    auto rows = std::make_shared<game::MyStaticData>();
    game::TitleOperationCfgVo row;
    row.id = 7;
    row.effecttype1 = 2125;
    row.effectvalue1 = 1000;
    row.effecttype3 = 2065;
    row.effectvalue3 = 500;
    rows->titleoperation.add(7, row);
    // The static data is global, so the old table is kept and put back at the end. The checks
    // between are EXPECTs, which do not leave the test early and so cannot skip that step.
    auto kept = engine::Pools::staticData;
    engine::Pools::staticData = rows;
    EXPECT_EQ(game::TitleOperationLogic::workText(7),
              game::BuildEffectType::getEffectTypeDes(2125, 1000) + ";" +
                  game::BuildEffectType::getEffectTypeDes(2065, 500) + ";");
    EXPECT_EQ(game::TitleOperationLogic::getList(), std::vector<uint32_t>{7});
    // The table holds just row 7, so there is no king's row to find.
    EXPECT_FALSE(game::TitleOperationLogic::getKingCfgVo());
    engine::Pools::staticData = kept;
}

}  // namespace
}  // namespace countrytest
