// The resource and storage building panels over the sample UI pack: the
// figures of the farm, the three mills and the manor from their level rows
// and the player's attributes (refilled when the building changes while
// open), the storehouse's rows by its level (kept while open), the gold
// mine's own panel and its help, the ore mill's tutorial step, and their
// pictures.

#include <gtest/gtest.h>

#include "../city/panel/CityPanelFixture.h"
#include "../city/panel/KeyLanguage.h"
#include "engine/display/JAlert.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "game/customUI/others/TitleIconText.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/resourceBuildings/view/GoldMineMediator.h"
#include "game/module/resourceBuildings/view/GoldMineSkin.h"
#include "game/module/resourceBuildings/view/OreMediator.h"
#include "game/module/resourceBuildings/view/ResourceBuildingMediator.h"
#include "game/module/resourceBuildings/view/ResourceBuildingSkin.h"
#include "game/module/resourceBuildings/view/ResourcePage.h"
#include "game/module/resourceBuildings/view/StoreHouseMediator.h"
#include "game/module/resourceBuildings/view/StoreHouseSkin.h"
#include "runtime/display/Sprite.h"

namespace {

constexpr uint32_t FARM_SLOT = 6;  // the fixture's farm at level 2

// Every building and attribute gets a number that shows where it came from, so an expected figure
// such as "183" or "1003" can be traced by hand and a page that reads the wrong row or attribute
// fails.
class ResourcePanelsTest : public citypanel::CityPanelFixture {
protected:
    std::string languageXml() const override {
        // Each key's text is its own path, so the tests can compare a row's title with
        // "resource.foodStore" and the like.
        std::string xml = languageOfKeys();
        // Drops the closing tag so that more blocks can follow; this relies on the text ending
        // exactly in "</language>", with nothing after it.
        xml.resize(xml.size() - std::string("</language>").size());
        // The fixture's own <resource> block holds these keys too.
        const size_t block = xml.find("</resource>");
        std::string keys;
        for (const char* key : {"eachIncome", "eachExpenditure", "foodStore", "woodStore", "stoneStore",
                                "minalStore", "coinsStore", "eachAllIncom"})
            keys += std::string("<") + key + ">resource." + key + "</" + key + ">";
        // Inserted just before the end of the existing block, so the keys join it instead of
        // forming a second <resource>. The block must exist: with no match the position would be
        // npos and insert would throw.
        xml.insert(block, keys);
        return xml +
               citypanel::keysXml({"buildCommonname006.foodAdd", "buildCommonname006.woodAdd",
                                   "buildCommonname006.stoneAdd", "buildCommonname006.mineAdd",
                                   "buildCommonname006.coinAdd"}) +
               "<effectType><effect2056>Training %speed</effect2056></effectType></language>";
    }
    void SetUp() override {
        CityPanelFixture::SetUp();
        // A skip raised in the base SetUp only leaves that function, so without this check the
        // lines below would run on a fixture that was not set up.
        if (IsSkipped()) return;
        game::ResourceBuildingMediator::registerPanels();
        game::StoreHouseMediator::registerPanel();
        game::GoldMineMediator::registerPanel();
        // The output is type * 10 + level: the farm (17) at level 2 gives 172, the manor (8) at
        // level 5 gives 85. Five levels cover every building recorded below and the farm's rise to
        // level 3.
        for (uint32_t type : {8u, 17u, 18u, 19u, 20u})
            for (uint32_t level = 1; level <= 5; ++level)
                levelRow(type, level).effectvalue2 = type * 10 + level;
        auto& player = *game::CityData::player;
        // Attribute n holds 1000 + n, so a figure of 1009 on a page can only have come from
        // attribute 9.
        for (uint32_t index = 1; index <= 16; ++index) player.userAtts.set(index, 1000 + index);
        // Counted in hundredths of a percent: 1250 reads as "12.5%" on the manor's page.
        player.trainArmyAdd = 1250;
        // The arguments begin with slot, building type and level; the tests pass the same type and
        // slot to open().
        record(20, 18, 3, 1020);  // wood mill
        record(21, 19, 4, 1021);  // stone mill
        record(22, 20, 1, 1022);  // ore mill
        record(23, 8, 5, 1023);   // manor
        record(24, 22, 1, 1024);  // gold mine
    }
    // Runs a frame between the request and the lookup. The result can be null when the open panel
    // is not a Panel, so callers check it before use.
    template <typename Panel>
    std::shared_ptr<Panel> open(uint32_t type, uint32_t slot) {
        game::CityLogic::showBuildUi(type, slot);
        frame();
        return openPanel<Panel>();
    }
    static std::vector<std::string> titles(const game::ResourcePage& page) {
        std::vector<std::string> out;
        for (const auto& row : page.rows()) out.push_back(row->titleText()->text());
        return out;
    }
    // The panel must be non-null and its page a ResourcePage, since the cast is not checked. The
    // reference belongs to the panel's page, so use it before the panels are removed.
    static game::ResourcePage& page(const std::shared_ptr<game::ResourceBuildingMediator>& panel) {
        return *dynamic_cast<game::ResourcePage*>(panel->resourceView()->page);
    }
};

TEST_F(ResourcePanelsTest, EachResourcePanelShowsItsOutputCapacityAndIncome) {
    // With no army use the farm's second row is a plain "0", without the red markup, which lets
    // the loop below compare the markup with the plain values for every building.
    game::CityData::player->armyUse = game::UInt64(0, 0);
    struct Case {
        uint32_t type, slot;
        std::vector<std::string> titles, values;
        const char* image;
    };
    // The wood mill traced: type 18 at level 3 gives 183, its store is attribute 3 (1003) and its
    // income attribute 9 (1009). The farm has an extra expenditure row, the manor an extra
    // training row.
    const Case cases[] = {
        {17,
         FARM_SLOT,
         {"resource.eachIncome", "resource.eachExpenditure", "resource.foodStore", "resource.eachAllIncom"},
         {"172", "0", "1002", "1008"},
         "pic/foodUse.img"},
        {18,
         20,
         {"resource.eachIncome", "resource.woodStore", "resource.eachAllIncom"},
         {"183", "1003", "1009"},
         "pic/resourceStore.img"},
        {19,
         21,
         {"resource.eachIncome", "resource.stoneStore", "resource.eachAllIncom"},
         {"194", "1004", "1010"},
         "pic/resourceStore.img"},
        {20,
         22,
         {"resource.eachIncome", "resource.minalStore", "resource.eachAllIncom"},
         {"201", "1005", "1011"},
         "pic/resourceStore.img"},
        {8,
         23,
         {"resource.eachIncome", "resource.coinsStore", "resource.eachAllIncom", "Training speed"},
         {"85", "1001", "1007", "12.5%"},
         "pic/resourceStore.img"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto panel = open<game::ResourceBuildingMediator>(c.type, c.slot);
        // A building whose panel is not found under the common type is tried again as the ore
        // mill's. OreMediator converts to the common pointer type, so the checks below serve both.
        if (!panel) panel = open<game::OreMediator>(c.type, c.slot);
        ASSERT_TRUE(panel);
        const game::ResourcePage& figures = page(panel);
        EXPECT_EQ(titles(figures), c.titles);
        EXPECT_EQ(figures.values(), c.values);
        for (size_t i = 0; i < c.values.size(); ++i)
            EXPECT_EQ(figures.rows()[i]->valueText()->htmlText(), c.values[i]);
        // A row with no loaded picture yields an empty address, which fails the comparison instead
        // of dereferencing null.
        EXPECT_EQ(figures.rows()[1]->loadedImage() ? figures.rows()[1]->loadedImage()->url() : "", c.image);
        // Closes the panel and runs a frame, so the next case starts without this one's panel.
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

// The first row shows a picture of the pack, the others pictures by address: at every size each row of a
// page stands as high as the others, its title and value at the same size as theirs.
TEST_F(ResourcePanelsTest, AtEverySizeTheFirstRowReadsAtTheSizeOfTheOthers) {
    for (const citypanel::Aspect& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::string(aspect.code) + " " + std::to_string(int(aspect.width)));
        // The size is set before the panel opens, so the panel is built for it.
        useAspect(aspect);
        for (auto [type, slot] : {std::pair{17u, FARM_SLOT}, std::pair{8u, 23u}, std::pair{20u, 22u}}) {
            SCOPED_TRACE(type);
            auto panel = open<game::ResourceBuildingMediator>(type, slot);
            if (!panel) panel = open<game::OreMediator>(type, slot);
            ASSERT_TRUE(panel);
            // Pictures fetched by address must have arrived before the heights are compared.
            settleLoads();
            const auto& rows = page(panel).rows();
            // Guards the read of rows[0], and keeps the loop from passing with nothing to compare.
            ASSERT_GE(rows.size(), 2u);
            for (size_t i = 1; i < rows.size(); ++i) {
                EXPECT_DOUBLE_EQ(rows[0]->bg()->height(), rows[i]->bg()->height()) << i;
                EXPECT_DOUBLE_EQ(rows[0]->titleText()->fontSize(), rows[i]->titleText()->fontSize()) << i;
                EXPECT_DOUBLE_EQ(rows[0]->valueText()->fontSize(), rows[i]->valueText()->fontSize()) << i;
            }
            engine::PanelManager::instance().removeAllPanel();
            frame();
        }
    }
}

TEST_F(ResourcePanelsTest, TheFarmsFoodUseIsARedMinusAndALevelUpWhileOpenShowsTheNewOutput) {
    // The low word comes first: UInt64(345, 0) is 345, shown as "-345".
    game::CityData::player->armyUse = game::UInt64(345, 0);
    auto panel = open<game::ResourceBuildingMediator>(17, FARM_SLOT);
    ASSERT_TRUE(panel);
    EXPECT_EQ(page(panel).values()[1], "-345");
    EXPECT_EQ(page(panel).rows()[1]->valueText()->htmlText(), "<font color='#ff0000'>-345</font>");
    // Kept only to compare addresses after the refill; it is never dereferenced.
    const auto* firstRow = page(panel).rows()[0].get();
    // Changing the record is followed by the update notice and a frame before the page is read
    // again. The new output is 17 * 10 + 3 = 173.
    slot(FARM_SLOT)->level = 3;
    updated(FARM_SLOT);
    frame();
    EXPECT_EQ(page(panel).values()[0], "173");
    EXPECT_EQ(page(panel).rows()[0].get(), firstRow) << "the rows are refilled, not rebuilt";
    EXPECT_EQ(page(panel).rows()[1]->valueText()->htmlText(), "<font color='#ff0000'>-345</font>");
}

TEST_F(ResourcePanelsTest, TheStorehouseShowsCoinsOnlyAtLevel21AndKeepsItsRowsWhileOpen) {
    // Works on a copy and stores it back under the same key, so the other fields of the building's
    // row stay as they were while its top level becomes 21.
    game::BuildCommonCfgVo common = *store->buildCommon.get(6);
    common.maxlevel = 21;
    store->buildCommon.add(6, common);
    for (uint32_t level : {20u, 21u}) levelRow(6, level);
    // From here on this name hides the fixture's configuration store used above, so changes to
    // configuration must come before it. Being a reference, it lets the test alter the building's
    // level directly.
    auto& store = record(25, 6, 20, 1025);
    // Pairs a level with its row count. The first four rows read attributes 13 to 16 (1013 to
    // 1016), while the fifth, coins, goes back to attribute 12 (1012).
    const std::pair<uint32_t, size_t> cases[] = {{20, 4}, {21, 5}};
    for (auto [level, count] : cases) {
        SCOPED_TRACE(level);
        store.level = level;
        auto panel = open<game::StoreHouseMediator>(6, 25);
        ASSERT_TRUE(panel);
        const auto& rows = panel->storeView()->rows();
        ASSERT_EQ(rows.size(), count);
        EXPECT_EQ(rows[0]->titleText()->text(), "buildCommonname006.foodAdd");
        EXPECT_EQ(rows[0]->value(), 1013u);
        EXPECT_EQ(rows[3]->value(), 1016u);
        if (count == 5) {
            EXPECT_EQ(rows[4]->value(), 1012u);
        }
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
    // Opens at 20 and rises to 21 with the panel still up: the four rows stay, although a panel
    // newly opened at 21 has five.
    store.level = 20;
    auto panel = open<game::StoreHouseMediator>(6, 25);
    store.level = 21;
    updated(25);
    frame();
    EXPECT_EQ(panel->storeView()->rows().size(), 4u) << "built once per panel";
}

TEST_F(ResourcePanelsTest, ATappedGoldMineOpensItsOwnPanelWhoseHelpShowsTheMinesDetail) {
    auto panel = open<game::GoldMineMediator>(22, 24);
    ASSERT_TRUE(panel) << "the gold mine's own panel, not the common one";
    const auto& view = panel->goldMineView();
    ASSERT_TRUE(view);
    EXPECT_EQ(panel->buildingType(), 22u);
    EXPECT_EQ(view->buildLevel(), 1u);
    view->btn_help->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    // Must hold before front() is called below, which needs a non-empty list.
    ASSERT_EQ(engine::JAlert::openAlerts().size(), 1u);
    EXPECT_TRUE(
        std::dynamic_pointer_cast<game::DeatilSuspender>(engine::JAlert::openAlerts().front()->itemRender()))
        << "the building detail pop-up";
    // The open alerts are shared static state, so the pop-up is closed here and not left for a
    // later test.
    engine::JAlert::closeAll();
}

TEST_F(ResourcePanelsTest, TheOreMillsUpgradeReportsItsTutorialStepWhichMovesOnlyWhenCurrent) {
    struct Case {
        uint32_t current;
        size_t saves;
    };
    // The ore mill's step is 802. With the tutorial at 801 doing the step sends no save; at 802 it
    // sends one.
    for (const Case& c : {Case{801, 0}, Case{802, 1}}) {
        SCOPED_TRACE(c.current);
        game::NoobData::index = c.current;
        // A new connection for each case, so the count covers only that case's requests.
        nettest::LoopbackGameConnection server;
        auto panel = open<game::OreMediator>(20, 22);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->noobId(), "step_802");
        EXPECT_TRUE(panel->isPanel());
        EXPECT_TRUE(game::NoobManager::instance().has(panel.get()));
        panel->doStep();
        frame();
        size_t saves = 0;
        // Adds one for each request with protocol 5007 and ignores the others.
        for (const auto& [protocol, action] : requests(server, c.saves)) saves += protocol == 5007;
        EXPECT_EQ(saves, c.saves);
        EXPECT_EQ(game::NoobData::index, c.current) << "the step moves with the save's answer";
        engine::PanelManager::instance().removeAllPanel();
        frame();
        // The test's own shared pointer keeps the panel alive after it is closed, so its address
        // can still be looked up.
        EXPECT_FALSE(game::NoobManager::instance().has(panel.get())) << "it leaves the tutorial when closed";
    }
}

TEST_F(ResourcePanelsTest, Pictures) {
    // Gives the farm's picture the red expenditure figure instead of a plain zero.
    game::CityData::player->armyUse = game::UInt64(345, 0);
    record(25, 6, 5, 1025);
    for (const citypanel::Aspect& aspect :
         {citypanel::aspectOf("169"), citypanel::aspectOf("43"), citypanel::kUprightPhone}) {
        useAspect(aspect);
        // Marks sizes taller than wide, so the farm is drawn as "farm" or "farm-upright".
        const std::string suffix = aspect.height > aspect.width ? "-upright" : "";
        for (auto [type, slotIndex, name] : {std::tuple{17u, FARM_SLOT, "farm"}, std::tuple{8u, 23u, "manor"},
                                             std::tuple{6u, 25u, "storehouse"}}) {
            game::CityLogic::showBuildUi(type, slotIndex);
            frame();
            EXPECT_GT(drawPanels(aspect, std::string(name) + suffix), 20u);
            engine::PanelManager::instance().removeAllPanel();
            frame();
        }
    }
}

}  // namespace
