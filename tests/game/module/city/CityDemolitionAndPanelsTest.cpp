// The checks before a demolition, by building type (refusal toasts and
// confirmation dialogs whose YES goes on), and the panel that a tap on a
// slot opens.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/Mediator.h"
#include "engine/display/STextField.h"
#include "game/common/AltarLogic.h"
#include "game/common/ViewManager.h"
#include "game/data/CityData.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/TimeQueueSubType.h"
#include "game/data/TimeQueueType.h"
#include "game/data/datas/PrisonInfoData.h"
#include "game/data/datas/TreasuryData.h"
#include "game/data/datas/march/MarchEmbassyData.h"
#include "game/data/datas/march/WarMassData.h"
#include "game/data/type/BuildType.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/logic/DestroyCheck.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"

namespace {

using engine::JAlert;
using game::BuildType;
using game::CityLogic;
using game::TimeQueueType;

// The fixed present time of the tests; an end at kNow + 60 is therefore still to come.
constexpr int64_t kNow = 1767225600;
constexpr uint32_t kCity = 7;  // the player's city

// Puts the stores that a demolition check reads into a chosen state and makes its outcome readable
// as text: toasts() for refusals and question() for an open confirmation. The stores are
// singletons, so they are reset around each test, and the table test resets them again between its
// cases.
class CityDemolitionTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        game::AltarLogic::resetForTests();
        game::TreasuryData::resetForTests();
        setNow(kNow);
        game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
        game::CityData::cityDataFull->cityId = kCity;
        root = std::make_shared<rt::Sprite>();
        // Alerts are built on this root with plain quads in place of artwork.
        JAlert::initilize(
            root, 1136, 640, [] { return std::make_shared<rt::Quad>(10, 10, 0xeeeeee); },
            [] { return std::make_shared<engine::JButton>(std::make_shared<rt::Quad>(40, 40, 0xff0000)); });
        // Two different nonzero values, so that a close with 0 matches neither button.
        JAlert::YES = 4;
        JAlert::NO = 8;
        // Each button is labelled with the number of its flag.
        for (uint32_t flag : {JAlert::YES, JAlert::NO})
            JAlert::registerBtnFlag(flag, std::to_string(flag),
                                    [](const std::string& label, double w, double h) {
                                        return std::make_shared<engine::JButton>(
                                            std::make_shared<rt::Quad>(w, h, 0x00ff00), label);
                                    });
        // Installs an empty list, because job() appends to the list that is already there.
        game::TimeQueueData::getInstance().setTimeList({});
    }
    void TearDown() override {
        JAlert::resetForTests();
        game::AltarLogic::resetForTests();
        game::TreasuryData::resetForTests();
        game::PrisonInfoData::resetForTests();
        game::WarMassData::resetForTests();
        game::MarchEmbassyData::resetForTests();
        StoreTest::TearDown();
    }
    // Texts e1 to e12 stand for the city's error1 to error12, so an expected "e3" names the very
    // message that was chosen.
    std::string languageXml() const override {
        std::string xml = "<language><alert><title><hint>Hint</hint></title></alert><city>";
        for (int i = 1; i <= 12; ++i)
            xml +=
                "<error" + std::to_string(i) + ">e" + std::to_string(i) + "</error" + std::to_string(i) + ">";
        return xml + "</city></language>";
    }
    // Adds a further slot at each call; two calls with one type make two buildings of it.
    static void build(uint32_t type) {
        game::BuildDataVo slot;
        slot.type = type;
        slot.level = 2;
        game::CityData::cityDataFull->buildData.push_back(slot);
    }
    // Puts a running job straight into the store, without the network.
    static void job(uint32_t type, uint32_t subType = 0) {
        auto vo = std::make_shared<game::TimeQueueVo>();
        vo->type = type;
        vo->subType = subType;
        game::TimeQueueData::getInstance().timeList()->push_back(vo);
    }

public:
    // Public because the case lambdas call it on a CityDemolitionTest reference: the test body
    // belongs to a derived class, which may not reach a protected non-static member through its
    // base. The static helpers have no such limit.
    void wounded() {
        game::ArmyTypeCfgVo row;
        // Gives troop type 3001 a configuration row before wounded of that type are stored.
        row.id = 3001;
        store->armyType.add(3001, row);
        game::CureRepairData::getInstance().updateInfo(std::make_shared<game::CureRepairInfoVo>(3001, 12, 0));
    }

protected:
    static void prisoner() {
        auto vo = std::make_shared<game::PrisonerDataVo>();
        vo->i64PrisonerID = game::UInt64(31, 0);
        game::PrisonInfoData::getInstance().updateAddPrison(vo);
    }
    // The flag picks the attack or the defence list, whatever the two cities are. The id joins
    // both numbers, so leader 7 against 9 gives 709 and the reverse 907, and two rallies in one
    // case stay apart.
    static void rally(bool attack, uint32_t leader, uint32_t target) {
        auto vo = std::make_shared<game::WarMassVo>();
        vo->idRally = game::UInt64(leader * 100 + target, 0);
        vo->idAtker = game::UInt64(leader, 0);
        vo->idDefer = game::UInt64(target, 0);
        if (attack)
            game::WarMassData::getInstance().upDateArtWar(vo);
        else
            game::WarMassData::getInstance().upDateDefWar(vo);
    }
    static void reinforcement() {
        auto march = std::make_shared<game::MapMarchDataReceiveVo>();
        march->i64MarchID = game::UInt64(61, 0);
        game::MarchEmbassyData::getInstance().add(march);
    }
    // The words of the queued hints, in the order of the queue.
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (const auto& request : game::HintView::saveArray()) out.push_back(request.words);
        return out;
    }
    // The text of the open question, "" when none.
    static std::string question() {
        // An open alert whose text cannot be read gives "?", so it is not mistaken for no
        // question.
        if (JAlert::openAlerts().empty()) return "";
        auto render =
            std::dynamic_pointer_cast<engine::DefaultAlertRender>(JAlert::openAlerts().back()->itemRender());
        return render && render->content() ? render->content()->text() : "?";
    }
    // Closes the latest alert as its renderer would, with the flag of the chosen button. An alert
    // must be open.
    static void answer(uint32_t flag) {
        auto alert = JAlert::openAlerts().back();
        std::dynamic_pointer_cast<rt::EventDispatcher>(alert->itemRender())
            ->dispatchEventWith(engine::IAlertRender::CLOSE, false, flag);
    }

    std::shared_ptr<rt::Sprite> root;
};

// Each case sets up one building and one state, then expects a toast, a question or neither. Types
// with a state appear both with and without it, so a check that always refuses, or never does, is
// caught.
TEST_F(CityDemolitionTest, EachTypeIsRefusedConfirmedOrLetGoByItsState) {
    struct Case {
        const char* what;
        uint32_t type;
        std::function<void(CityDemolitionTest&)> state;
        std::string toast, question;  // "" none
    };
    const std::vector<Case> cases = {
        {"an idle academy", BuildType::STUDY_SCHOOL, nullptr, "", ""},
        {"an academy researching", BuildType::STUDY_SCHOOL, [](auto&) { job(TimeQueueType::TECH); }, "e1",
         ""},
        {"one of two barracks", BuildType::BARRACKS, [](auto&) { build(BuildType::BARRACKS); }, "", ""},
        {"the only barracks", BuildType::BARRACKS, nullptr, "e3", ""},
        {"the only barracks while troops are trained", BuildType::BARRACKS,
         [](auto&) { job(TimeQueueType::ARMY, game::TimeQueueSubType::ARMY_TRAINING); }, "e2", ""},
        {"barracks while walls are trained", BuildType::BARRACKS,
         [](auto&) {
             // A second barracks beside the one the loop builds, so the rule about the only
             // barracks cannot refuse and the wall job alone is tested.
             build(BuildType::BARRACKS);
             job(TimeQueueType::ARMY, game::TimeQueueSubType::WALL_TRAINING);
         },
         "", ""},
        {"a forge making equipment", BuildType::FORGE, [](auto&) { job(TimeQueueType::EQUIP); }, "e6", ""},
        {"a watchtower", BuildType::WATCHTOWER, nullptr, "", "e7"},
        {"a hospital with wounded", BuildType::HOSPITAL, [](auto& t) { t.wounded(); }, "e4", ""},
        {"an empty hospital", BuildType::HOSPITAL, nullptr, "", ""},
        {"a market", BuildType::MARCKET, nullptr, "", "e8"},
        {"an active altar", BuildType::ALTAR,
         [](auto&) {
             // The end lies 60 seconds after the present, which makes the altar active.
             game::AltarLogic::getInstance().setTimes({0, uint32_t(kNow + 60)});
         },
         "", "e9"},
        {"an altar at rest", BuildType::ALTAR, nullptr, "", ""},
        {"a treasury with an investment", BuildType::TREASURY,
         [](auto&) {
             // An investment of 500 whose end is still 60 seconds away.
             game::TreasuryData::getInstance().Data(
                 std::make_shared<game::TreasuryItemVo>(game::TreasuryItemVo{1, int32_t(kNow + 60), 500}));
         },
         "e12", ""},
        {"a treasury without", BuildType::TREASURY, nullptr, "", ""},
        {"a prison holding a general", BuildType::PRISON, [](auto&) { prisoner(); }, "e11", ""},
        {"an empty prison", BuildType::PRISON, nullptr, "", ""},
        {"a war room leading a rally", BuildType::WAR_HOUSE, [](auto&) { rally(true, kCity, 9); }, "e10", ""},
        {"a war room under a rally", BuildType::WAR_HOUSE, [](auto&) { rally(false, 9, kCity); }, "e10", ""},
        {"a war room beside other cities' rallies", BuildType::WAR_HOUSE,
         [](auto&) {
             // Both lists hold a rally here, but with the roles swapped. In the attack list the
             // city counts only as leader and in the defence list only as target, so neither stops
             // the demolition.
             rally(true, 9, kCity);
             rally(false, kCity, 9);
         },
         "", ""},
        {"an embassy with reinforcements", BuildType::EMBASSY, [](auto&) { reinforcement(); }, "e5", ""},
        {"an empty embassy", BuildType::EMBASSY, nullptr, "", ""},
        {"a farm", BuildType::FARM, nullptr, "", ""},
        {"a city hall", BuildType::FORTRESS, nullptr, "", ""},
    };
    // Everything a case may have changed is cleared first, so no state, toast or open question
    // carries over to the next one.
    for (const Case& c : cases) {
        game::CityData::cityDataFull->buildData.clear();
        build(c.type);
        game::TimeQueueData::getInstance().setTimeList({});
        game::CureRepairData::resetForTests();
        game::AltarLogic::resetForTests();
        game::TreasuryData::resetForTests();
        game::PrisonInfoData::resetForTests();
        game::WarMassData::resetForTests();
        game::MarchEmbassyData::resetForTests();
        game::HintView::resetForTests();
        // A question left open by the previous case would otherwise be read as the answer to this
        // one.
        JAlert::closeAll();
        if (c.state) c.state(*this);
        bool called = false;
        // True means that the check took over, by refusing or asking; false lets the caller go on
        // with the demolition itself.
        const bool stopped = CityLogic::verifyDestroy(c.type, [&] { called = true; });
        EXPECT_EQ(stopped, !c.toast.empty() || !c.question.empty()) << c.what;
        EXPECT_EQ(toasts(), c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast})
            << c.what;
        EXPECT_EQ(question(), c.question) << c.what;
        // The callback is not run even when nothing stands in the way: it serves the YES of a
        // question, and a false result is the caller's own sign to proceed.
        EXPECT_FALSE(called) << c.what;
    }
}

// NO, a close without a button (0) and YES each close the question, but only YES runs the
// callback, so three rounds give one call.
TEST_F(CityDemolitionTest, AConfirmationGoesOnOnlyOnYes) {
    build(BuildType::WATCHTOWER);
    int calls = 0;
    for (uint32_t flag : {JAlert::NO, 0u, JAlert::YES}) {
        EXPECT_TRUE(CityLogic::verifyDestroy(BuildType::WATCHTOWER, [&] { ++calls; }));
        EXPECT_EQ(question(), "e7");
        answer(flag);
        EXPECT_TRUE(JAlert::openAlerts().empty());
    }
    EXPECT_EQ(calls, 1);
}

TEST_F(CityDemolitionTest, TheTableNamesEveryTypeWithAStateOnce) {
    std::vector<uint32_t> types;
    for (const game::DestroyCheck& check : game::DestroyCheck::table()) types.push_back(check.type);
    // Twelve rows for eleven types: 4 has two checks, the others one. The comparison also fixes
    // the order, so a row added or moved in the table needs this list changed too.
    EXPECT_EQ(types, (std::vector<uint32_t>{3, 4, 4, 5, 7, 9, 10, 12, 13, 14, 15, 16}));
}

// A building panel that keeps what it was opened with.
class TestPanel : public engine::Mediator {
public:
    TestPanel(uint32_t type, game::BuildDataVo* record)
        : engine::Mediator(nullptr), type(type), record(record) {}
    uint32_t type;
    // Not owned: points to the slot's record in the city data and holds only while that list is
    // not changed.
    game::BuildDataVo* record;
};

// Catches the panels that CityLogic::showBuildUi announces on the event bus. SetUp registers
// builders for some panel names only, so the tests can see both a panel that opens and a type for
// which none does.
class CityPanelsTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        game::BuildingPanels::resetForTests();
        // A new dispatcher has to stand before the listener is attached to it.
        engine::Pools::eventDispatcher = std::make_shared<rt::EventDispatcher>();
        listener = engine::Pools::eventDispatcher->addEventListener(
            game::ViewManager::ADD_PANEL, [this](rt::Event& e) {
                // The cast matches only data stored as exactly this pointer type; an event with
                // other data is passed over.
                if (const auto* panel = std::any_cast<std::shared_ptr<engine::Mediator>>(&e.data()))
                    opened.push_back(std::dynamic_pointer_cast<TestPanel>(*panel));
            });
        game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
        // Three slots: an empty plot on 30, a watchtower on 3 and a farm on 31.
        for (auto [type, index] : {std::pair{BuildType::CITY_OUTSIDE_BLANK, 30u},
                                   {BuildType::WATCHTOWER, 3u},
                                   {BuildType::FARM, 31u}}) {
            game::BuildDataVo slot;
            slot.type = type;
            slot.index = index;
            game::CityData::cityDataFull->buildData.push_back(slot);
        }
        // The farm has a slot but gets no builder here; the last part of the test relies on that.
        for (const char* name : {game::BuildingPanels::PLOT_PANEL, "WatchTowerMediator"})
            game::BuildingPanels::add(name, [](uint32_t type, game::BuildDataVo* record) {
                return engine::Mediator::create<TestPanel>(type, record);
            });
    }
    void TearDown() override {
        // Detached first, since its callback writes into this fixture.
        listener.reset();
        game::BuildingPanels::resetForTests();
        StoreTest::TearDown();
    }
    rt::ScopedListener listener;
    std::vector<std::shared_ptr<TestPanel>> opened;
};

// The taps share one list of opened panels, so each expected size includes the panels of the taps
// before.
TEST_F(CityPanelsTest, ATapOpensThePanelOfTheSlotsType) {
    CityLogic::showBuildUi(BuildType::WATCHTOWER, 3);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->type, BuildType::WATCHTOWER);
    // The same pointer, not an equal copy: the panel works on the city's own record.
    EXPECT_EQ(opened[0]->record, CityLogic::getBuildForIndex(3));
    EXPECT_EQ(game::CityData::currentIndex, 0u) << "only a plot becomes the slot to build on";

    // An empty plot opens the choice of a building, which the build request then takes its slot from.
    CityLogic::showBuildUi(BuildType::CITY_OUTSIDE_BLANK, 30);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1]->type, BuildType::CITY_OUTSIDE_BLANK);
    // The tapped plot becomes the current slot, unlike the watchtower's 3 before.
    EXPECT_EQ(game::CityData::currentIndex, 30u);

    // A type whose panel no feature has added, and a number without a panel, open nothing.
    CityLogic::showBuildUi(BuildType::FARM, 31);
    CityLogic::showBuildUi(77, 31);
    // Still the two panels from before; neither tap added one.
    EXPECT_EQ(opened.size(), 2u);
}

}  // namespace
