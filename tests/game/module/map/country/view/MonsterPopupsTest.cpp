// The monster corpse pop-over, the hero's monster dialog with its gates and
// requests, the monster detail dialog and the rebel army pop-over.

#include <gtest/gtest.h>

#include "MapObjectPopupsFixture.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JTextField.h"
#include "game/configs/database/vo/MonstorCfgVo.h"
#include "game/configs/database/vo/TechTreeCommCfgVo.h"
#include "game/customUI/alert/JAlertBg.h"
#include "game/customUI/others/TitleIconText.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/MyStaticData.h"
#include "game/data/UserAttrInfoType.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/type/MapMarchType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/TechItemVo.h"
#include "game/module/map/country/data/RebelArmyData.h"
#include "game/module/map/country/net/MapDetailEvent.h"
#include "game/module/map/country/net/MapMarchOperate.h"
#include "game/module/map/country/net/MapResourceData.h"
#include "game/module/map/country/net/RebelArmy.h"
#include "game/module/map/country/view/buildUI/ChooseArmyOutMediator.h"
#include "game/module/map/country/view/buildUI/HeroAttackHeroItem.h"
#include "game/module/map/country/view/buildUI/HeroAttackMonsterRender.h"
#include "game/module/map/country/view/buildUI/MapMonsterInfoAlertRender.h"
#include "game/module/map/country/view/buildUI/MapScoutAlertRender.h"
#include "game/module/map/country/view/buildUI/MonsterDeathRender.h"
#include "game/module/map/country/view/buildUI/RebelArmyRender.h"
#include "game/module/mapPanels/view/OperationButton.h"
#include "game/module/noob/data/NoobData.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/support/MessageRows.h"
#include "runtime/display/Scale9Image.h"

namespace countrytest {
namespace {

using game::HeroAttackMonsterRender;
using game::MonsterDeathRender;
using game::TypeTexts;

// The ids differ so that a detail meant for one object can't pass for another's. CORPSE + 1, used
// below as a foreign id, is the monster's.
constexpr uint64_t CORPSE = 8201, MONSTER = 8202, REBEL = 8203;

TEST(MonsterRulesTest, GatheredAmountsStayBetweenNothingAndTheTotal) {
    // The amount is (now - start) * speed / 10000, held between 0 and total: 10 seconds at 55000
    // give 55, and 300 seconds would give 1650 but stop at 1000. In the last case the plain
    // product is 1.6e19, beyond a signed 64-bit number, and the result must still be the total of
    // 70.
    struct Case {
        int64_t now;
        uint32_t start, speed, total;
        int64_t gathered;
    };
    // Speeds in ten-thousandths of a unit a second.
    for (const Case& c : std::vector<Case>{{110, 100, 55000, 1000, 55},  // 5.5 a second
                                           {110, 100, 5000, 1000, 5},    // half a unit a second
                                           {90, 100, 55000, 1000, 0},    // started after the clock
                                           {400, 100, 55000, 1000, 1000},
                                           {4'000'000'000, 0, 4'000'000'000u, 70, 70}})
        EXPECT_EQ(MonsterDeathRender::gathered(c.now, c.start, c.speed, c.total), c.gathered) << c.now;
}

TEST(MonsterRulesTest, AttackCostTimeToFullAndLifeAreExactAndDefined) {
    // The second argument is a discount in percent: 1000 less 7 % is 930. Fractions are cut off,
    // not rounded, so 10 less 33.3 % is 6.67 and costs 6.
    EXPECT_EQ(HeroAttackMonsterRender::attackCost(1000, 7), 930u);
    EXPECT_EQ(HeroAttackMonsterRender::attackCost(5, 0), 5u);
    EXPECT_EQ(HeroAttackMonsterRender::attackCost(10, 33.3), 6u);
    EXPECT_EQ(HeroAttackMonsterRender::attackCost(10, 100), 0u);
    EXPECT_EQ(HeroAttackMonsterRender::attackCost(10, 250), 0u) << "never below 0";
    // The speed is in points an hour: 3600 is one a second, so the 10 missing points take 10
    // seconds. Full power answers 0 even at speed 0, which means the check for being full comes
    // before the one for the speed.
    EXPECT_EQ(HeroAttackMonsterRender::secondsToFull(10, 20, 3600), 10);
    EXPECT_EQ(HeroAttackMonsterRender::secondsToFull(20, 20, 0), 0);
    EXPECT_EQ(HeroAttackMonsterRender::secondsToFull(10, 20, 0), std::nullopt) << "power that never refills";
    // At most two decimals, with trailing zeros dropped, hence "50%" and "12.5%". A total of 0
    // gives "0%" instead of a division by zero.
    EXPECT_EQ(HeroAttackMonsterRender::lifeText(1, 3), "33.33%");
    EXPECT_EQ(HeroAttackMonsterRender::lifeText(1, 2), "50%");
    EXPECT_EQ(HeroAttackMonsterRender::lifeText(1, 8), "12.5%");
    EXPECT_EQ(HeroAttackMonsterRender::lifeText(5, 0), "0%");
}

// Starts each test with a free hero, power 12 of 20 and research 1003 learned, so that the monster
// dialog offers everything. The tests then take away what they are about, before they tap.
class MonsterPopupsTest : public MapObjectPopupsFixture {
protected:
    void SetUp() override {
        MapObjectPopupsFixture::SetUp();
        if (IsSkipped()) return;
        // The same number as tapCorpse(5) passes, which makes that corpse's holder an ally.
        game::CityData::player->allianceId = 5;
        game::HeroVo& hero = game::CityData::player->hero;
        hero.state = HeroAttackMonsterRender::HERO_STATE_NORMAL;
        hero.curPower = 12;
        hero.totalPower = 20;
        hero.recoverSpeed = 3600;
        hero.heroName = "Harrow";
        // Level 1 with status 0 is learned and idle. The gate cases below use level 0 for not
        // learned and status 1 for research that is running.
        learn(1003, 1, 0);
    }
    void TearDown() override {
        // The data this fixture adds is cleared first and the base is torn down last, in the
        // reverse order of SetUp.
        game::TechInfoData::resetForTests();
        game::RebelArmyData::resetForTests();
        MapObjectPopupsFixture::TearDown();
    }
    static void learn(uint32_t tech, uint32_t level, uint32_t status) {
        auto& list = game::TechInfoData::getInstance().createTechList();
        // The list holds just the one research afterwards, so a second call replaces the state
        // that SetUp gave.
        list.clear();
        auto item = std::make_shared<game::TechItemVo>();
        item->id = tech;
        item->level = level;
        item->status = status;
        list.push_back(item);
    }
    // A monster of the sample's row 1203 (type 12, level 3), leaving in a minute.
    std::shared_ptr<game::MapBuildReceiveVo> monster() {
        auto build = object(MONSTER, 100, 300, game::CountryBuildLogic::MONSTER);
        // Type 12 and level 3 lead to row 1203. Life is nParam1 of nParam2, here 1 of 3, which the
        // dialog shows as 33.33%, and nParam7 is the time the monster leaves.
        build->sType = 12;
        build->sLev = 3;
        build->nParam1 = 1;
        build->nParam2 = 3;
        build->nParam7 = uint32_t(NOW + 60);
        // Pushed only after the fields are filled, so the map gets the complete object.
        push(build);
        return build;
    }
    std::shared_ptr<HeroAttackMonsterRender> tapMonster() {
        // The object has to be on the map before its cell is tapped, since the tap is what opens
        // the dialog.
        monster();
        tapCell(100, 300);
        return dialog<HeroAttackMonsterRender>();
    }
    std::shared_ptr<MonsterDeathRender> tapCorpse(uint32_t alliance = 0) {
        auto build = object(CORPSE, 100, 300, game::CountryBuildLogic::RESOURCE);
        // Type 13 and level 2 belong to the row 1300002 of addCorpseRow. The gathering runs at 5.5
        // units a second (nParam3) since 10 seconds ago (nParam4), and the march takes at most 400
        // (nParam6). nParam5 is the holder's alliance.
        build->sType = 13;
        build->sLev = 2;
        build->nParam3 = 55000;
        build->nParam4 = uint32_t(NOW - 10);
        build->nParam5 = alliance;
        build->nParam6 = 400;
        build->i64Owner = game::UInt64(99, 0);
        build->i64ObjID = game::UInt64(555, 0);
        push(build);
        tapCell(100, 300);
        return popover<MonsterDeathRender>();
    }
    static void corpseDetail(uint64_t id, uint32_t owner, uint32_t left, const std::string& name) {
        // Fires the event directly, without a message from the server. An open pop-over hears it
        // whatever id it carries and has to compare the id itself.
        auto vo = std::make_shared<game::MapResourceDataReceiveVo>();
        vo->i64MapDataID = game::UInt64::fromValue(id);
        vo->idOwner = owner;
        vo->nLeftCapa = left;
        vo->sUserName = name;
        game::MapDetailEvent::fire(game::CountryBuildEvent::RESPOND_MAP_RESOURCE_DATA, vo);
    }
    // The shown buttons stand above the background's bottom piece, the drop
    // cells above the buttons.
    static void expectInsideTheFrame(const MonsterDeathRender& popup) {
        const double foot = popup.alertBg()->bot()->y();
        for (const auto& button : {popup.actionBtn(), popup.attackBtn(), popup.profileBtn()})
            if (button->visible()) {
                EXPECT_LE(button->y() + button->height(), foot) << button->text();
            }
        for (const auto& cell : popup.dropCells())
            EXPECT_LE(cell->y() + cell->height(), popup.actionBtn()->y());
    }
    static void addCorpseRow() {
        // Needed before the tap if a test wants the drops of a row. Without it the corpse shows
        // its four fixed drops.
        game::MonstorCfgVo row;
        row.id = 1300002;
        row.name = "remainsName";
        row.mode = 3;
        row.itemTypes = "30001";
        game::MyStaticData::current()->monster.add(row.id, row);
    }
};

TEST_F(MonsterPopupsTest, ACorpseTakesOnlyItsOwnDetailAndShowsEachHolderState) {
    addCorpseRow();
    auto popup = tapCorpse();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->state(), MonsterDeathRender::UNKNOWN);
    EXPECT_EQ(popup->actionBtn()->text(), TypeTexts::word("map.word104"));
    EXPECT_EQ(popup->drops(), std::vector<uint32_t>{30001});
    // There are four cells even though the row names a single drop.
    EXPECT_EQ(popup->dropCells().size(), 4u);

    corpseDetail(CORPSE + 1, 0, 10, "");
    EXPECT_EQ(popup->state(), MonsterDeathRender::UNKNOWN) << "another object's detail";

    // An owner of 0 means that nobody gathers here, which gives FREE.
    corpseDetail(CORPSE, 0, 1000, "");
    EXPECT_EQ(popup->state(), MonsterDeathRender::FREE);
    EXPECT_EQ(popup->actionBtn()->text(), TypeTexts::word("map.word109"));
    EXPECT_EQ(popup->resOwner()->valueText()->text(), TypeTexts::word("no"));
    EXPECT_EQ(popup->resIconName(), "img_wood_s");
    EXPECT_FALSE(popup->bar()->visible());
    expectInsideTheFrame(*popup);

    // Taken in the FREE state, which has one row of buttons, as the measure for the second row
    // below.
    const double height = popup->height();
    corpseDetail(CORPSE, 99, 1000, "Wolf");
    EXPECT_EQ(popup->state(), MonsterDeathRender::OTHER);
    EXPECT_EQ(popup->actionBtn()->text(), TypeTexts::word("map.word110"));
    EXPECT_TRUE(popup->attackBtn()->visible());
    EXPECT_TRUE(popup->profileBtn()->visible());
    EXPECT_DOUBLE_EQ(popup->height(), height + 60) << "another player's march adds a row of 60";
    // The second row stands clear of the first.
    EXPECT_LE(popup->actionBtn()->y() + popup->actionBtn()->height(), popup->attackBtn()->y());
    EXPECT_LE(popup->infoBtn()->y() + popup->infoBtn()->height(), popup->profileBtn()->y());
    EXPECT_TRUE(popup->actionBtn()->enabled());
    expectInsideTheFrame(*popup);

    // The player's own gathering: 10 seconds at 5.5 units a second.
    corpseDetail(CORPSE, 77, 1000, "Me");
    EXPECT_EQ(popup->state(), MonsterDeathRender::OWN);
    EXPECT_TRUE(popup->bar()->visible());
    EXPECT_FALSE(popup->attackBtn()->visible());
    expectInsideTheFrame(*popup);
    const std::string kind = "(" + TypeTexts::word("money104") + ")" + TypeTexts::word("map.word106");
    EXPECT_EQ(popup->resIconNum()->valueText()->text(), kind + "945");
    EXPECT_EQ(popup->bar()->textField()->text(), TypeTexts::word("map.word107") + "55/400");
    // Moving the server time alone changes no text; the pop-over recounts on a tick. Then 12
    // seconds at 5.5 make 66, and 934 are left.
    game::HeartBeat::getInstance().setSeverTime((NOW + 2) * 1000);
    EXPECT_EQ(popup->resIconNum()->valueText()->text(), kind + "945") << "not a second yet";
    tick();
    EXPECT_EQ(popup->resIconNum()->valueText()->text(), kind + "934");
    // By now 510 seconds would make 2805, but the march carries 400, so the rest stops at 600.
    game::HeartBeat::getInstance().setSeverTime((NOW + 500) * 1000);
    tick();
    EXPECT_EQ(popup->resIconNum()->valueText()->text(), kind + "600") << "no more than the march takes";

    tap(popup->actionBtn());
    EXPECT_FALSE(game::Suspend::hasOne());
    tick();  // the closed pop-up no longer listens
    auto frames = newFrames(2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(protocolOf(frames[1]), 5207u);
    // Byte 0 is the low byte of the action.
    EXPECT_EQ(bodyOf(frames[1])[0], 2) << "the recall of the gathering march";
}

TEST_F(MonsterPopupsTest, ACorpseHeldByAnAllyCannotBeScoutedOrAttackedAndScoutingGoesBeforeTheDetail) {
    // No row is added here, and the holder's alliance is the player's own.
    auto popup = tapCorpse(5);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->drops(), (std::vector<uint32_t>{70036, 70023, 70033, 30001}))
        << "no row: the fixed drops";
    // The state is still UNKNOWN at this point, so even an ally's corpse can be scouted. Only the
    // detail tells the pop-over who holds it.
    tap(popup->actionBtn());
    EXPECT_TRUE(dialog<game::MapScoutAlertRender>()) << "before the detail the action scouts";
    engine::JAlert::closeAll();

    // Tapped again to get a fresh pop-over, which then receives the detail while it is open.
    popup = tapCorpse(5);
    corpseDetail(CORPSE, 99, 1000, "Ally");
    // Owner 99 isn't the player, so both buttons of a foreign march are there, but the shared
    // alliance turns them off. The profile stays open to look at.
    EXPECT_FALSE(popup->actionBtn()->enabled());
    EXPECT_FALSE(popup->attackBtn()->enabled());
    EXPECT_TRUE(popup->profileBtn()->enabled());
}

TEST_F(MonsterPopupsTest, TheMonsterDialogAsksTheMarchTimeShowsItAndAttacksAll) {
    game::CityData::player->hero.curPower = 12;  // a cost of 5: twice
    auto render = tapMonster();
    ASSERT_TRUE(render);
    EXPECT_EQ(render->cost(), 5u);
    // The order matters: the dialog asks for the march time while it opens, and the detail query
    // follows.
    auto frames = newFrames(2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(protocolOf(frames[0]), 5207u);
    // The whole body is compared as hex, so a failure shows every byte. It is the 44-byte head
    // with no troops, and the only values set are action 6, march type 5, the hero flag and the
    // cell.
    EXPECT_EQ(nettest::hex(bodyOf(frames[0])), nettest::hex(nettest::WireBytes()
                                                                .u16(6)
                                                                .u8(0)
                                                                .u8(0)
                                                                .u16(5)
                                                                .u16(1)
                                                                .u32(0)
                                                                .u32(0)
                                                                .u32(0)
                                                                .u32(100)
                                                                .u32(300)
                                                                .u64(0, 0)
                                                                .u64(0, 0)));
    EXPECT_EQ(protocolOf(frames[1]), 5205u) << "then the dispatcher's detail query";
    EXPECT_TRUE(render->allBtn()->visible());
    // Two attacks at 5 each. The 2 points of power that remain buy nothing.
    EXPECT_EQ(render->allCost()->text(), "10");
    EXPECT_EQ(render->lifeBar()->textField()->text(), "33.33%");

    // Repeats the march type, the hero flag and the cell of the request. 330 seconds are 5 minutes
    // 30, and the one reply fills both time texts, since a single attack and all attacks march the
    // same way.
    game::MapMarchOperateReceiveVo time;
    time.sAction = 6;
    time.sMarchType = 5;
    time.sWithHero = 1;
    time.nParam = 330;
    time.nPosX = 100;
    time.nPosY = 300;
    receive(nettest::join(nettest::WireBytes().u16(5207), game::FieldsWrite::bytesOf(time)));
    EXPECT_EQ(render->onceTime()->text(), TypeTexts::word("map.word44") + "00:05:30");
    EXPECT_EQ(render->allTime()->text(), TypeTexts::word("map.word44") + "00:05:30");

    tap(render->allBtn());
    EXPECT_FALSE(engine::JAlert::hasOne());
    // The two frames from the opening are counted again, so the march start is the third.
    frames = newFrames(3);
    ASSERT_EQ(frames.size(), 3u);
    const Bytes body = bodyOf(frames[2]);
    // The bytes follow the head of a 5207 request: action at 0, march type at 4, hero flag at 6
    // and the first parameter at 12, each with its low byte first.
    EXPECT_EQ(body[0], 1) << "a march start";
    EXPECT_EQ(body[4], 5);
    EXPECT_EQ(body[6], 1) << "with the hero";
    EXPECT_EQ(body[12], 1) << "as often as the power allows";
}

TEST_F(MonsterPopupsTest, TheMonsterDialogClosesAtTheLeaveTimeAndOnceFollowsThePower) {
    // Exactly the cost of one attack, set before the tap so that the dialog opens with it.
    game::CityData::player->hero.curPower = 5;
    auto render = tapMonster();
    ASSERT_TRUE(render);
    EXPECT_TRUE(render->onceBtn()->enabled());
    EXPECT_FALSE(render->allBtn()->visible()) << "power for one attack only";
    // One point below the cost. The dialog reads the power again on the tick, not at the moment it
    // changes.
    game::CityData::player->hero.curPower = 4;
    tick();
    EXPECT_FALSE(render->onceBtn()->enabled());

    auto streak = std::make_shared<game::MapMonsterDataReceiveVo>();
    streak->nStreakCount = 3;
    // In hundredths of a percent: 1250 is 12.5 %.
    streak->nStreakAtkAdd = 1250;
    streak->nStreakEndTime = uint32_t(NOW + 90);
    game::MapDetailEvent::fire(game::CountryBuildEvent::RESPOND_MAP_MONSTER_DATA, streak);
    EXPECT_EQ(render->onceAdd()->text(), TypeTexts::word("map.word45") + "12.5%");
    // The clock runs on between the two readings.
    EXPECT_EQ(render->streakRight()->text().substr(0, 12), "12.5%\n00:01:");

    // One second past the leave time that monster() sets, NOW + 60. The dialog closes itself on
    // the next tick.
    game::HeartBeat::getInstance().setSeverTime((NOW + 61) * 1000);
    tick();
    EXPECT_FALSE(engine::JAlert::hasOne()) << "the monster has left";
}

// The gates of the monster dialog by hero state and research.
struct GateCase {
    // Becomes the end of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    uint32_t heroState;
    uint32_t techLevel, techStatus;
    // What the dialog must show. Power block and hero item go together, and asksTime tells whether
    // a march time query goes out before the detail query.
    bool attackButtons, techButton, powerBlock, asksTime;
};

class MonsterGateTest : public MonsterPopupsTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(MonsterGateTest, HeroStateAndResearchDecideWhatTheDialogOffers) {
    const GateCase& c = GetParam();
    // State and research are set before the tap because the dialog decides on opening which parts
    // to build. A part that isn't offered doesn't exist at all, so the checks below compare with
    // nullptr instead of asking for visibility.
    game::CityData::player->hero.state = c.heroState;
    learn(1003, c.techLevel, c.techStatus);
    auto render = tapMonster();
    ASSERT_TRUE(render);
    EXPECT_EQ(render->onceBtn() != nullptr, c.attackButtons);
    EXPECT_EQ(render->techBtn() != nullptr, c.techButton);
    EXPECT_EQ(render->addBtn() != nullptr, c.powerBlock);
    EXPECT_EQ(render->marchTip() != nullptr, c.heroState == HeroAttackMonsterRender::HERO_STATE_MARCH);
    EXPECT_EQ(render->heroItem()->enable(), c.powerBlock);
    // Without the time query the detail query is the only frame and therefore stands first.
    const auto frames = newFrames(c.asksTime ? 2 : 1);
    ASSERT_EQ(frames.size(), c.asksTime ? 2u : 1u);
    EXPECT_EQ(protocolOf(frames[0]), c.asksTime ? 5207u : 5205u);
}

// The attack needs a free hero and finished research: level 2 with a running upgrade is refused
// just like level 0. A hero on a march keeps the power block, and the research button too if
// nothing is learned. A captured or dead hero loses all of it.
INSTANTIATE_TEST_SUITE_P(
    Gates, MonsterGateTest,
    ::testing::Values(GateCase{"FreeHeroLearned", 1, 1, 0, true, false, true, true},
                      GateCase{"FreeHeroNotLearned", 1, 0, 0, false, true, true, false},
                      GateCase{"FreeHeroResearchRunning", 1, 2, 1, false, true, true, false},
                      GateCase{"HeroOnAMarch", 6, 1, 0, false, false, true, false},
                      GateCase{"HeroOnAMarchNotLearned", 6, 0, 0, false, true, true, false},
                      GateCase{"HeroCaptured", 2, 1, 0, false, false, false, false},
                      GateCase{"HeroDead", 4, 1, 0, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonsterPopupsTest, TheResearchButtonWithoutAnAcademyToastsAndTheInfoButtonOpensTheDetail) {
    // Level 0 is what brings up the research button; with the research learned in SetUp it
    // wouldn't exist.
    learn(1003, 0, 0);
    auto render = tapMonster();
    ASSERT_TRUE(render && render->techBtn());
    tap(render->infoBtn());
    auto info = dialog<game::MapMonsterInfoAlertRender>();
    ASSERT_TRUE(info) << "over the monster dialog";
    EXPECT_EQ(info->title()->text(), TypeTexts::dbName("monsterName12"));
    EXPECT_EQ(info->description()->text(), TypeTexts::dbName("monsterDes12"));
    EXPECT_TRUE(info->figure());
    EXPECT_EQ(engine::JAlert::openAlerts().size(), 2u);
    // Closes only the detail dialog. The monster dialog below stays and takes the next tap.
    info->close();
    tap(render->techBtn());
    EXPECT_FALSE(engine::JAlert::hasOne());
    EXPECT_EQ(toasts(), std::vector<std::string>{TypeTexts::word("needSchool")});
}

TEST_F(MonsterPopupsTest, TheMonsterDetailOfAnotherKindShowsOnlyTheFixedTexts) {
    push(object(CORPSE, 101, 301, game::CountryBuildLogic::RESOURCE));
    // Built and shown directly, not through JAlert, so the test has to dispose of it at the end.
    auto info = std::make_shared<game::MapMonsterInfoAlertRender>();
    info->showRender(std::string(std::to_string(CORPSE)));
    EXPECT_EQ(info->title()->text(), "");
    EXPECT_FALSE(info->figure());
    // An id that no object on the map has. It must be taken without a figure, just like the corpse
    // above.
    info->showRender(std::string("12345"));
    EXPECT_FALSE(info->figure());
    info->dispose();
}

class RebelPopupsTest : public MonsterPopupsTest {
protected:
    std::shared_ptr<game::RebelArmyRender> tapRebel(uint32_t level) {
        auto build = object(REBEL, 100, 300, game::CountryBuildLogic::REBEL);
        build->sLev = level;
        push(build);
        tapCell(100, 300);
        return popover<game::RebelArmyRender>();
    }
    // Answers the progress query with pairs of id and highest level beaten. An empty list means
    // that nothing has been beaten yet.
    static void rebels(std::vector<std::pair<uint32_t, uint32_t>> levels) {
        game::RebelArmyReceiveVo reply;
        reply.sAction = 1;
        for (auto [id, level] : levels) reply.stMsg.push_back({.nID = id, .nLev = level});
        reply.sCount = uint32_t(reply.stMsg.size());
        receive(nettest::join(nettest::WireBytes().u16(5240), game::FieldsWrite::bytesOf(reply)));
    }
};

TEST_F(RebelPopupsTest, TheLevelGateLetsOneLevelAboveTheHighestBeaten) {
    struct Case {
        uint32_t highest, level;
        bool allowed;
    };
    for (const Case& c : std::vector<Case>{{0, 1, true}, {0, 2, false}, {4, 5, true}, {4, 6, false}}) {
        // Forgets the progress of the case before, so that each pop-over has to ask for it again.
        game::RebelArmyData::resetForTests();
        auto popup = tapRebel(c.level);
        ASSERT_TRUE(popup);
        EXPECT_FALSE(popup->attackBtn()->enabled()) << "until the progress arrives";
        std::vector<std::pair<uint32_t, uint32_t>> levels;
        // No victory is sent as an empty list and not as a level of 0. Level 1 must still be open
        // then, and level 2 closed.
        if (c.highest) levels.emplace_back(1, c.highest);
        rebels(levels);
        EXPECT_EQ(popup->attackBtn()->enabled(), c.allowed) << c.highest << " " << c.level;
        // The tip names the next level allowed: with 4 as the highest beaten, level 6 is refused
        // and the placeholder becomes 5. A text without the placeholder stays as it is.
        std::string tip = TypeTexts::word("tempWord406");
        if (size_t at = tip.find("{0}"); at != std::string::npos)
            tip.replace(at, 3, std::to_string(c.highest + 1));
        EXPECT_EQ(popup->tip()->text(), c.allowed ? "" : tip);
        // The pop-over has to go before the next case taps the same cell.
        game::Suspend::closeAll();
    }
    // Eight frames over four cases, two for each opening. Exactly one of the two is the progress
    // query, which gives the 4 below.
    const auto frames = newFrames(8);
    size_t asked = 0;
    for (const auto& frame : frames)
        if (protocolOf(frame) == 5240) {
            ++asked;
            EXPECT_EQ(nettest::hex(bodyOf(frame)),
                      nettest::hex(nettest::WireBytes().u16(1).u16(0).u16(0).u16(0)));
        }
    EXPECT_EQ(asked, 4u);
}

TEST_F(RebelPopupsTest, TheEnergyCheckOpensTheDialogOrTheSendTroopsPanel) {
    // The sample's rebel row 3 costs 10 energy.
    game::CityData::player->userAtts.set(game::UserAttrInfoType::USER_ATTR_TYPE_CUR_ENERGY, 9);
    auto popup = tapRebel(3);
    ASSERT_TRUE(popup);
    EXPECT_EQ(game::RebelArmyData::getInstance().needEnergy, 10u);
    // With level 2 beaten, level 3 is allowed, so the button is enabled and only the energy
    // decides.
    rebels({{1, 2}});
    tap(popup->attackBtn());
    EXPECT_TRUE(game::Suspend::hasOne()) << "the pop-over stays under the energy dialog";
    ASSERT_TRUE(press(CANNEL));
    EXPECT_TRUE(game::Suspend::hasOne());
    // Neither way out of the energy dialog may leave a march waiting.
    EXPECT_FALSE(game::CountryData::getInstance().mMarch);

    tap(popup->attackBtn());
    ASSERT_TRUE(press(engine::JAlert::OK));
    EXPECT_FALSE(game::Suspend::hasOne()) << "energy items open and every pop-over closes";
    EXPECT_FALSE(game::CountryData::getInstance().mMarch);

    // Exactly the cost is enough; 9 was one short.
    game::CityData::player->userAtts.set(game::UserAttrInfoType::USER_ATTR_TYPE_CUR_ENERGY, 10);
    popup = tapRebel(3);
    rebels({{1, 2}});
    tap(popup->attackBtn());
    EXPECT_FALSE(game::Suspend::hasOne());
    // The waiting march is set and then the send-troops panel opens, the same order that panel
    // relies on elsewhere.
    ASSERT_TRUE(game::CountryData::getInstance().mMarch);
    EXPECT_EQ(game::CountryData::getInstance().mMarch->marchType, game::MapMarchType::MARCH_TYPE_REBEL_ARMY);
    auto panel =
        std::dynamic_pointer_cast<game::ChooseArmyOutMediator>(engine::PanelManager::instance().getPanel(
            engine::Mediator::classNameOf<game::ChooseArmyOutMediator>()));
    ASSERT_TRUE(panel);
}

TEST_F(RebelPopupsTest, ThePopOverFinishesOnlyTheRebelStepOfTheTutorial) {
    std::vector<std::string> finished;
    auto listener = engine::Pools::eventDispatcher->addEventListener(
        game::CountryBuildEvent::NOOB_END_PASS_MAP_BUILD, [&](rt::Event&) { finished.push_back("end"); });
    // One step before the pop-over's own step 505, so opening it must leave the index alone.
    game::NoobData::index = 504;
    auto popup = tapRebel(1);
    ASSERT_TRUE(popup);
    EXPECT_EQ(game::NoobData::index, 504u) << "another step is not finished here";
    EXPECT_EQ(popup->noobId(), "step_505");
    game::Suspend::closeAll();

    // Step 505 reached before the progress: the button is still disabled, so the map stage ends.
    game::NoobData::index = 505;
    // Cleared first, so that the true checked below can only come from this part of the test.
    game::NoobData::outCmpl = false;
    popup = tapRebel(1);
    // Set again after the tap, so that startStep begins at 505 whatever the opening did to the
    // index.
    game::NoobData::index = 505;
    stage->addChild(hints);
    EXPECT_TRUE(popup->startStep("1"));
    // With the attack button disabled the hint can't point at it, so the tutorial jumps to 510 and
    // the end event is fired once.
    EXPECT_EQ(game::NoobData::index, 510u);
    EXPECT_TRUE(game::NoobData::outCmpl);
    EXPECT_EQ(finished, std::vector<std::string>{"end"});
    // At 510 the pop-over has no step of its own left to offer.
    EXPECT_EQ(popup->noobId(), "");
}

}  // namespace
}  // namespace countrytest
