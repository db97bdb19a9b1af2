// The building records of the city: look-ups by slot, id and type, levels
// and counts, prerequisites and locks, the types an empty plot offers, and
// the merge of the layout file into the records with its logout reset.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/EventType.h"
#include "game/module/city/logic/CityLogic.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/events/EventDispatcher.h"

namespace {

using game::BuildType;
using game::CityLogic;
using game::UInt64;

// Runs CityLogic's look-ups and rules over a small hand-made city and, in a second fixture, the
// merge of a layout and the reset that follows a logout. Everything works on the static record
// list in CityData, and the order of that list is part of the expected results: of two equally
// high buildings the earlier record wins. Status matters as well: a building with status 1 is
// found and counted by type, yet it does not satisfy a prerequisite. The second fixture adds its
// own records and counts the reset events it hears.
class CityLogicBuildingsTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
        // The wood mill is the only one of its type and still being built, which separates the
        // methods that count records from those that want a standing building. The cemetery does
        // the same for level 0. The farms on slots 31 and 33 tie at level 3.
        build(BuildType::FORTRESS, 4, 0, 1, 11);
        build(BuildType::FARM, 1, 1, 30, 12);  // being built
        build(BuildType::FARM, 3, 0, 31, 13);
        build(BuildType::WOOD_MILL, 1, 1, 32, 14);
        build(BuildType::FARM, 3, 2, 33, 15);  // as high as slot 31, later in the list
        build(BuildType::CEMETERY, 0, 0, 2, 16);
    }
    static void build(uint32_t type, uint32_t level, uint32_t status, uint32_t index, uint32_t id) {
        game::BuildDataVo slot;
        // The test's number fills the first half of the id and the second half is 0, so UInt64(13,
        // 1) matches no record.
        slot.id = UInt64(id, 0);
        slot.type = type;
        slot.level = level;
        slot.status = status;
        slot.index = index;
        game::CityData::cityDataFull->buildData.push_back(slot);
    }
    void prerequisites(uint32_t type, uint32_t type1, uint32_t level1, uint32_t type2 = 0,
                       uint32_t level2 = 0) {
        game::BuildUplevCfgVo row;
        row.prebuildtype1 = type1;
        row.prebuildlev1 = level1;
        row.prebuildtype2 = type2;
        row.prebuildlev2 = level2;
        // Stored as the row of level 1, the one that decides whether a type can be built at all.
        // With the second pair left at 0 there is just one prerequisite.
        store->buildUplev.add(int64_t{type} * 100 + 1, row);
    }
    // Position 1 is a plot inside the city and 2 one outside. The last flag decides whether a type
    // the city already holds is offered again.
    void buildable(uint32_t type, uint32_t position, bool multiple) {
        game::BuildCommonCfgVo row;
        row.type = type;
        row.canbuild = 1;
        row.postype = position;
        row.canbuildmulti = multiple ? 1 : 0;
        store->buildCommon.add(type, row);
    }
    // Maps a missing building to 0, which no slot here uses, so the tables can write 0 for none
    // and a failed look-up shows up as a plain mismatch.
    static uint32_t indexOf(const game::BuildDataVo* build) { return build ? build->index : 0; }
};

TEST_F(CityLogicBuildingsTest, LookUpsBySlotIdAndType) {
    EXPECT_EQ(indexOf(CityLogic::getBuildForIndex(31)), 31u);
    EXPECT_EQ(CityLogic::getBuildForIndex(40), nullptr);
    EXPECT_EQ(indexOf(CityLogic::getBuildForId(UInt64(13, 0))), 31u);
    EXPECT_EQ(CityLogic::getBuildForId(UInt64(13, 1)), nullptr) << "both halves of the id count";
    EXPECT_EQ(CityLogic::getBuildForId(UInt64()), nullptr) << "an empty slot's id finds nothing";

    struct Case {
        uint32_t type;
        uint32_t highestSlot;  // 0: none
        uint32_t count, maxLevel;
    };
    const Case cases[] = {
        {BuildType::FARM, 31, 3, 3},       // the first of the highest
        {BuildType::FORTRESS, 1, 1, 4},    //
        {BuildType::CEMETERY, 0, 1, 0},    // a record at level 0 never qualifies
        {BuildType::WOOD_MILL, 32, 1, 1},  // being built still is one of the type
        {BuildType::PRISON, 0, 0, 0},
    };
    // The three answers can differ for one type: the cemetery has one record, a highest level of
    // 0, and no building returned.
    for (const Case& c : cases) {
        EXPECT_EQ(indexOf(CityLogic::getBuildData(c.type)), c.highestSlot) << c.type;
        EXPECT_EQ(CityLogic::getBuildingDataNum(c.type), c.count) << c.type;
        EXPECT_EQ(CityLogic::getBuildTypeMaxLevel(c.type), c.maxLevel) << c.type;
    }
    // The ids come in record order, and the farm still being built, id 12, is among them.
    EXPECT_EQ(CityLogic::getBuildDataArr(BuildType::FARM),
              (std::vector<UInt64>{UInt64(12, 0), UInt64(13, 0), UInt64(15, 0)}));

    // Without any city data the look-ups have to answer null, empty or zero rather than follow the
    // null pointer.
    game::CityData::cityDataFull.reset();
    EXPECT_EQ(CityLogic::getBuildForIndex(1), nullptr);
    EXPECT_EQ(CityLogic::getBuildData(BuildType::FARM), nullptr);
    EXPECT_TRUE(CityLogic::getBuildDataArr(BuildType::FARM).empty());
    EXPECT_EQ(CityLogic::getBuildingDataNum(BuildType::FARM), 0u);
}

TEST_F(CityLogicBuildingsTest, IsHaveBuild) {
    struct Case {
        uint32_t type;
        int64_t level;
        bool expected;
    };
    // The level is a minimum: the fortress at 4 passes for 0 and 4 and fails for 5. A level of -1
    // asks for the type at any level, and even then the wood mill fails, because it is still being
    // built.
    for (const Case& c : {Case{BuildType::FORTRESS, -1, true}, Case{BuildType::FORTRESS, 0, true},
                          Case{BuildType::FORTRESS, 4, true}, Case{BuildType::FORTRESS, 5, false},
                          Case{BuildType::FARM, 3, true}, Case{BuildType::FARM, 4, false},
                          Case{BuildType::WOOD_MILL, -1, false}, Case{BuildType::WOOD_MILL, 0, false},
                          Case{BuildType::PRISON, 1, false}}) {
        EXPECT_EQ(CityLogic::isHaveBuild(c.type, c.level), c.expected) << c.type << " at " << c.level;
    }
    // Called without a level, and with no city data the answer is simply false.
    game::CityData::cityDataFull.reset();
    EXPECT_FALSE(CityLogic::isHaveBuild(BuildType::FORTRESS));
}

TEST_F(CityLogicBuildingsTest, BuildIsLockByThePrerequisitesOfTheFirstLevel) {
    // The city has a fortress at 4 and farms up to 3, so the treasury's demands are met exactly; a
    // check for strictly higher levels would lock it. The altar's first pair has type 0 and is
    // skipped together with its level 9, which leaves the fortress at 5.
    prerequisites(BuildType::TREASURY, BuildType::FORTRESS, 4, BuildType::FARM, 3);
    prerequisites(BuildType::PRISON, BuildType::FORTRESS, 4, BuildType::WOOD_MILL, 1);
    prerequisites(BuildType::ALTAR, 0, 9, BuildType::FORTRESS, 5);
    prerequisites(BuildType::EMBASSY, BuildType::FORTRESS, 5, BuildType::FARM, 1);
    EXPECT_EQ(CityLogic::getBuildPrebuildLevel(BuildType::ALTAR),
              (std::vector<std::pair<uint32_t, uint32_t>>{{BuildType::FORTRESS, 5}}));
    EXPECT_TRUE(CityLogic::getBuildPrebuildLevel(BuildType::ALTAR, 2).empty()) << "no row";
    struct Case {
        uint32_t type;
        bool locked;
    };
    const Case cases[] = {
        {BuildType::TREASURY, false},  // both met
        {BuildType::PRISON, true},     // the wood mill is still being built
        {BuildType::ALTAR, true},      // a type 0 is no prerequisite; the second is missing
        {BuildType::EMBASSY, true},    // the first is missing, the second met
        {BuildType::MARCKET, false},   // no row: no prerequisites
    };
    for (const Case& c : cases) EXPECT_EQ(CityLogic::buildIsLock(c.type), c.locked) << c.type;
    // A type standing at level 2 is never locked.
    build(BuildType::ALTAR, 2, 0, 34, 17);
    // The fortress is still at 4 and the altar's row still asks for 5, so it is the standing altar
    // alone that lifts the lock.
    EXPECT_FALSE(CityLogic::buildIsLock(BuildType::ALTAR));
}

TEST_F(CityLogicBuildingsTest, AnEmptyPlotOffersTheBuildableTypesOfItsPosition) {
    buildable(BuildType::WOOD_MILL, 2, false);  // single, still being built: not offered again
    buildable(BuildType::FARM, 2, true);        // several allowed, one being built: offered
    buildable(BuildType::STUDY_SCHOOL, 1, false);
    buildable(BuildType::FORTRESS, 1, false);  // single and held
    buildable(BuildType::BARRACKS, 1, true);
    buildable(BuildType::MINE_MILL, 2, false);
    // Filled by hand because the helper sets canbuild to 1 for every type; here the flag keeps its
    // default, and the wall must not turn up among the inner types.
    game::BuildCommonCfgVo fixed;
    fixed.type = BuildType::WALL;
    fixed.postype = 1;
    store->buildCommon.add(BuildType::WALL, fixed);  // not buildable

    // The results are compared as vectors, so the order of the offered types is checked along with
    // the selection.
    const std::vector<uint32_t> inner = {BuildType::STUDY_SCHOOL, BuildType::BARRACKS};
    const std::vector<uint32_t> outer = {BuildType::FARM, BuildType::MINE_MILL};
    EXPECT_EQ(CityLogic::getBuildingData(BuildType::CITY_INSIDE_BLANK), inner);
    EXPECT_EQ(CityLogic::getBuildingData(BuildType::CITY_OUTSIDE_BLANK), outer);
    EXPECT_EQ(CityLogic::getBuildingData(7), outer) << "any other value asks for the outer plots";
}

// Covers the merge and the reset. The server's records are added before the layout is merged,
// because the merge has to recognise the slots that already exist.
class CityLayoutTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The new dispatcher must be in place before the listener is added, or the listener would
        // sit on another dispatcher and count nothing.
        engine::Pools::eventDispatcher = std::make_shared<rt::EventDispatcher>();
        resets = engine::Pools::eventDispatcher->addEventListener(game::EventType::CITY_BUILD_RESET,
                                                                  [this](rt::Event&) { ++resetCount; });
    }
    // Slots 1 and 54 have a building as their default type, slots 5 and 29 a blank plot. The wall
    // and map-top parts are there to check that the merge hands those elements on.
    static std::shared_ptr<rt::XmlTree> layout() {
        return std::make_shared<rt::XmlTree>(rt::XmlTree::parse(R"(<root>
  <build>
    <item index="1" buildType="1" x="822" y="85"/>
    <item index="5" buildType="100" x="253" y="249"/>
    <item index="29" buildType="101" x="1330" y="138"/>
    <item index="54" buildType="2" x="1528" y="573"/>
  </build>
  <wall><walls1><item icon="Wall1_02" x="1506" y="118" isgate="0"/></walls1></wall>
  <mapTop><item icon="top1" x="10" y="20"/></mapTop>
</root>)"));
    }
    // Dereferences the look-up directly, so it may be called only for a slot the city is known to
    // hold.
    static const game::BuildDataVo& slot(uint32_t index) { return *CityLogic::getBuildForIndex(index); }

    // Held as a member so that the handle outlives SetUp and the callback can go on counting
    // during the test.
    rt::ScopedListener resets;
    int resetCount = 0;
};

TEST_F(CityLayoutTest, TheLayoutCompletesTheServersSlotsAndAddsTheOthersAtTheirDefaults) {
    // The server reported the city hall and a farm on plot 29 being upgraded.
    CityLogic::addBuild(BuildType::FORTRESS, 1);
    // The reference is finished with before the next push_back, which could move the records and
    // leave it dangling.
    game::BuildDataVo& hall = game::CityData::cityDataFull->buildData.back();
    hall.id = UInt64(501, 0);
    hall.level = 6;
    game::BuildDataVo farm;
    farm.id = UInt64(502, 0);
    farm.type = BuildType::FARM;
    farm.index = 29;
    farm.level = 3;
    farm.status = 2;
    game::CityData::cityDataFull->buildData.push_back(farm);

    // Records are matched by slot number. Slots 1 and 29 exist and keep their id, type, level and
    // status, taking only position and default type from the layout; slots 5 and 54 are appended
    // at level 1, status 0 and with an empty id. That makes four records, not six.
    CityLogic::setMapData(layout());
    ASSERT_EQ(game::CityData::cityDataFull->buildData.size(), 4u);
    struct Case {
        uint32_t index, type, level, status, x, y, defaultType;
        UInt64 id;
    };
    const Case cases[] = {
        {1, 1, 6, 0, 822, 85, 1, UInt64(501, 0)},
        {29, 17, 3, 2, 1330, 138, 101, UInt64(502, 0)},  // the server's building, the layout's place
        {5, 100, 1, 0, 253, 249, 100, UInt64()},
        {54, 2, 1, 0, 1528, 573, 2, UInt64()},
    };
    for (const Case& c : cases) {
        const game::BuildDataVo& b = slot(c.index);
        EXPECT_EQ(std::vector<uint32_t>({b.type, b.level, b.status, b.x, b.y, b.defaultType}),
                  std::vector<uint32_t>({c.type, c.level, c.status, c.x, c.y, c.defaultType}))
            << c.index;
        EXPECT_EQ(b.id, c.id) << c.index;
    }
    const auto& city = *game::CityData::cityDataFull;
    ASSERT_EQ(city.wallData.size(), 1u);
    // The stored node is the wall element itself, so the path starts at its child walls1; mapTop
    // is kept the same way.
    EXPECT_STREQ(city.wallData[0].child("walls1").child("item").attribute("icon").value(), "Wall1_02");
    ASSERT_EQ(city.mapTop.size(), 1u);
    EXPECT_STREQ(city.mapTop[0].child("item").attribute("icon").value(), "top1");
    // Merging a layout is not a reset, so the event must not have been sent.
    EXPECT_EQ(resetCount, 0);
}

TEST_F(CityLayoutTest, LogoutPutsEverySlotBackToItsLayoutTypeOnce) {
    // Before any layout there is nothing to reset to.
    CityLogic::addBuild(BuildType::FARM, 29);
    // The farm has no default type yet, so clearing leaves it as it is and sends no event.
    CityLogic::clearCityData();
    EXPECT_EQ(slot(29).type, BuildType::FARM);
    EXPECT_EQ(resetCount, 0);

    CityLogic::setMapData(layout());
    // Taken only after the merge, which adds three more slots and could move the records. Clearing
    // changes the records in place, so the reference can still be read afterwards.
    game::BuildDataVo& farm = *CityLogic::getBuildForIndex(29);
    farm.id = UInt64(502, 0);
    farm.level = 3;
    farm.status = 2;
    farm.oldStatus = 2;
    CityLogic::clearCityData();
    // One event covers the whole city, although four slots were put back.
    EXPECT_EQ(resetCount, 1);
    EXPECT_EQ(farm.type, BuildType::CITY_OUTSIDE_BLANK);
    EXPECT_EQ(farm.id, UInt64());
    EXPECT_EQ(farm.level, 1u);
    EXPECT_EQ(farm.status, 0u);
    // The earlier status still reads 2 after the reset, unlike status, which returns to 0; the
    // position from the layout stays as well.
    EXPECT_EQ(farm.oldStatus, 2u);
    EXPECT_EQ(farm.x, 1330u);
    EXPECT_EQ(game::CityData::cityDataFull->buildData.size(), 4u) << "the records keep their slots";
}

}  // namespace
