// The constant tables that carry logic: building types to panels and names,
// effect texts and icons, march kinds, item and equipment codes, troop and
// research names, help pages and the fixed icon addresses.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Pools.h"
#include "game/configs/UrlStaticAddress.h"
#include "game/data/MyStaticData.h"
#include "game/data/type/ArmyType.h"
#include "game/data/type/BuildEffectType.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/EquipColorType.h"
#include "game/data/type/EventType.h"
#include "game/data/type/HelpInfomationType.h"
#include "game/data/type/ItemHeaderType.h"
#include "game/data/type/ItemSortType.h"
#include "game/data/type/MapMarchType.h"
#include "game/data/type/TechTreeType.h"
#include "runtime/codec/XmlTree.h"

namespace {

using engine::Pools;

// Each effect template shows one marker rule. The space at the end of effect2103 matters, as a
// value is appended directly to it. The bare & in effect2100 is a marker too, so the parser has to
// let it through as plain text.
const char* kLanguage = R"(<language>
  <effectType>
    <effect2013>Food output %/hour</effect2013>
    <effect2065>Speed +</effect2065>
    <effect2100>Gain & gold</effect2100>
    <effect2101>Unlocks $ the gate</effect2101>
    <effect2102>Lasts # more</effect2102>
    <effect2103>Plain bonus </effect2103>
    <effect2104>Troops + in % town</effect2104>
    <effect2105>a % b % c</effect2105>
  </effectType>
  <day>d</day><hour>h</hour><min>m</min><second>s</second>
  <tempWord25>Infantry</tempWord25><tempWord28>Traps</tempWord28><tempWord29>Siege</tempWord29>
  <tempWord30>Weapon</tempWord30><tempWord33>Helmet</tempWord33><tempWord36>Tally</tempWord36>
  <tempWord39>Scout</tempWord39><tempWord37>Hunt</tempWord37><goCheckPoint>Stage</goCheckPoint>
</language>)";

// Names live in a second text pool. Configuration rows hold the tag, such as armyName3, and the
// lookup fetches the wording from here.
const char* kNames = R"(<names>
  <buildName1>City Hall</buildName1><armyName3>Archer</armyName3><techName101>Farming</techName101>
  <equipcolorwhite>White</equipcolorwhite><equipcolorviolet>Violet</equipcolorviolet>
</names>)";

class ConstantLookupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(kLanguage));
        Pools::languageDataBaseName = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(kNames));
        store = std::make_shared<game::MyStaticData>();
        // The same object is kept as store and published in Pools, so a row that a test adds
        // through store is seen at once by the lookups.
        Pools::staticData = store;
    }
    // Pools is static state. Without this reset the texts and rows would leak into the tests that
    // run afterwards.
    void TearDown() override { Pools::resetForTests(); }

    std::shared_ptr<game::MyStaticData> store;
};

TEST_F(ConstantLookupsTest, BuildingTypesToPanelsAndNames) {
    const std::pair<uint32_t, const char*> panels[] = {
        {1, "CentralCityMediator"}, {2, "WallsMediator"},     {4, "BarbackMediator"},   {5, "ForgeMediator"},
        {8, "VillaMediator"},       {11, "GymnosMediator"},   {12, "AltarMediator"},    {17, "FarmMediator"},
        {20, "OreMediator"},        {21, "CemeteryMediator"}, {22, "GoldMineMediator"},
    };
    for (auto [type, panel] : panels) EXPECT_EQ(game::BuildType::getClass(type), panel) << type;
    // Types without a panel give a result that tests false. The gap lies on both sides of the
    // range, at 0 and from 23 up.
    for (uint32_t none : {0u, 23u, 100u, 101u}) EXPECT_FALSE(game::BuildType::getClass(none)) << none;

    game::BuildCommonCfgVo hall;
    hall.type = 1;
    // The row names a text tag and not the text itself: type 1 leads to this row, the row to
    // buildName1, and that to "City Hall".
    hall.name = "buildName1";
    store->buildCommon.add(1, hall);
    EXPECT_EQ(game::BuildType::getName(1), "City Hall");
    // No row was added for type 3, so the name is empty.
    EXPECT_EQ(game::BuildType::getName(3), "");
}

TEST_F(ConstantLookupsTest, EffectTextsByTheirFirstMarkerInMarkerOrder) {
    // With operate on, the value is put in at the marker. With it off, the marker is taken out and
    // no value is shown.
    struct Case {
        uint32_t effect;
        uint32_t value;
        bool operate;
        const char* des;
    };
    // A "%" value counts hundredths of a percent: 2500 gives 25, 250 gives 2.5 and 5 gives 0.05. A
    // "$" keeps just the text before it. A "#" value is a time in seconds shown in its largest
    // unit, so 90000, a day and an hour, reads 1d, while 0 has no unit. Without a marker the value
    // goes to the end, and without a template it stands alone.
    const Case cases[] = {
        {2013, 2500, true, "Food output 25%/hour"},
        {2013, 250, true, "Food output 2.5%/hour"},
        {2013, 5, true, "Food output 0.05%/hour"},
        {2013, 0, true, "Food output 0%/hour"},
        {2065, 30, true, "Speed +30"},
        {2100, 7, true, "Gain 7 gold"},
        {2101, 7, true, "Unlocks "},
        {2102, 90000, true, "Lasts 1d"},
        {2102, 7200, true, "Lasts 2h"},
        {2102, 59, true, "Lasts 59s"},
        {2102, 0, true, "Lasts 0"},
        {2103, 9, true, "Plain bonus 9"},
        {2104, 150, true, "Troops + in 1.5% town"},  // "%" wins over an earlier "+"
        {2105, 100, true, "a 1% b % c"},             // split at the first "%"
        {9999, 42, true, "42"},                      // no template
        {2104, 150, false, "Troops  in  town"},
        {2105, 100, false, "a  b % c"},
        {9999, 42, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::BuildEffectType::getEffectTypeDes(c.effect, c.value, c.operate), c.des) << c.effect;

    // By default the name is the part before the marker, or the whole text if there is none.
    EXPECT_EQ(game::BuildEffectType::getEffectTypeName(2013), "Food output ");
    EXPECT_EQ(game::BuildEffectType::getEffectTypeName(2103), "Plain bonus ");
    // With the flag off the markers are taken out instead, here both the "+" and the "%", which
    // leaves double spaces behind. It is the same text that getEffectTypeDes() gives with operate
    // off.
    EXPECT_EQ(game::BuildEffectType::getEffectTypeName(2104, false), "Troops  in  town");
    EXPECT_EQ(game::BuildEffectType::getEffectTypeName(9999), "");
}

TEST_F(ConstantLookupsTest, EffectIcons) {
    // 2001 and 2005 share one picture, while 2006 already has its own. 2054 borrows the picture of
    // 2073. Other numbers, even 2000 just below the shared ones, become the file name directly.
    const std::pair<uint32_t, const char*> urls[] = {
        {2001, "pic/resourceStore.img"}, {2005, "pic/resourceStore.img"}, {2006, "pic/2006.img"},
        {2018, "pic/2018.img"},          {2054, "pic/2073.img"},          {2000, "pic/2000.img"},
    };
    for (auto [effect, url] : urls) EXPECT_EQ(game::BuildEffectType::getUrl(effect), url) << effect;
}

TEST_F(ConstantLookupsTest, MarchKindsToWordsAndIcons) {
    struct Case {
        uint32_t kind;
        const char* word;
        const char* url;
    };
    // Word and icon are looked up separately: kind 10 has an icon but no word, and it shares that
    // icon with kind 5. Kinds 0 and 11 lie outside the table and have neither.
    const Case cases[] = {
        {1, "Scout", "pic/marchScout.img"},
        {5, "Hunt", "pic/marchAtkMonster.img"},
        {9, "Stage", "pic/marchAttact.img"},
        {10, "", "pic/marchAtkMonster.img"},
        {2, "", "pic/marchTrade.img"},  // no text loaded for its key
        {0, "", ""},
        {11, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::MapMarchType::getTypeWord(c.kind), c.word) << c.kind;
        EXPECT_EQ(game::MapMarchType::getTypeUrl(c.kind), c.url) << c.kind;
    }
}

TEST_F(ConstantLookupsTest, ItemSortsSlotsAndColourGrades) {
    // The big type is the sort divided by 100 without the rest: 523 gives 5, and 99 gives 0.
    const std::pair<uint32_t, uint32_t> bigTypes[] = {{201, 2}, {202, 2}, {405, 4}, {523, 5}, {99, 0}};
    for (auto [sort, big] : bigTypes) EXPECT_EQ(game::ItemSortType::getBigType(sort), big) << sort;

    EXPECT_EQ(game::ItemHeaderType::equpDes(11), "Weapon");
    EXPECT_EQ(game::ItemHeaderType::equpDes(12), "Helmet");
    EXPECT_EQ(game::ItemHeaderType::equpDes(17), "Tally");
    // Slots run from 11 to 17. The numbers next to them on either side give an empty text.
    EXPECT_EQ(game::ItemHeaderType::equpDes(10), "");
    EXPECT_EQ(game::ItemHeaderType::equpDes(18), "");

    // For colour 0 the slot decides the picture, and a slot outside the range gives none. For a
    // graded colour the slot is ignored, which is why 99 still gives green. Colour 7 is past the
    // last grade and has no picture.
    struct Skin {
        uint32_t color, slot;
        const char* name;
    };
    const Skin skins[] = {
        {0, 12, "img_equiphelmet"},
        {0, 11, "img_equipweapon"},
        {0, 17, "img_equiphufu"},
        {0, 18, ""},
        {2, 0, "img_equipgraywhite"},
        {3, 99, "img_equipgreen"},
        {5, 11, "img_equippurple"},
        {6, 0, "img_equiporange"},
        {7, 11, ""},
    };
    for (const auto& s : skins)
        EXPECT_EQ(game::EquipColorType::getEquipColorSkinName(s.color, s.slot), s.name)
            << s.color << "/" << s.slot;
    // Colour 3 does have a skin name, as checked above, but the skin itself has to come from an
    // asset pack.
    EXPECT_FALSE(game::EquipColorType::getEquipColorSkin(3, 11));  // no asset packs loaded

    EXPECT_EQ(game::EquipColorType::getEquipColor(2), "White");
    EXPECT_EQ(game::EquipColorType::getEquipColor(5), "Violet");
    // 0 and 7 lie just outside the grades, so there is no tag to look up and the text is empty.
    EXPECT_EQ(game::EquipColorType::getEquipColor(0), "");
    EXPECT_EQ(game::EquipColorType::getEquipColor(7), "");
}

TEST_F(ConstantLookupsTest, TroopResearchAndHelpNames) {
    EXPECT_EQ(game::ArmyType::getOrogonalTypeWord(1), "Infantry");
    EXPECT_EQ(game::ArmyType::getOrogonalTypeWord(4), "Traps");
    // 0 and 6 are outside the troop kinds and give an empty text.
    EXPECT_EQ(game::ArmyType::getOrogonalTypeWord(0), "");
    EXPECT_EQ(game::ArmyType::getOrogonalTypeWord(6), "");

    game::ArmyTypeCfgVo archer;
    archer.id = 3;
    archer.name = "armyName3";
    store->armyType.add(3, archer);
    game::ArmyTypeCfgVo misfiled;  // keyed otherwise than by its id
    misfiled.id = 9;
    store->armyType.add(40, misfiled);
    // A number in brackets means that no troop row was found. An empty name, as for 9 below, means
    // that a row was found but gives no text.
    EXPECT_EQ(game::ArmyType::getArmyNameByType(0), "[0]");
    EXPECT_EQ(game::ArmyType::getArmyNameByType(3), "Archer");
    EXPECT_EQ(game::ArmyType::getArmyNameByType(7), "[7]");
    // The row sits under key 40 but has id 9. The lookup goes by id, so 40 finds nothing.
    EXPECT_EQ(game::ArmyType::getArmyNameByType(40), "[40]");
    EXPECT_EQ(game::ArmyType::getArmyNameByType(9), "");  // found by id; its row names no text

    game::TechTreeCommCfgVo farming;
    // The row carries just the name and is found through its key 101.
    farming.name = "techName101";
    store->techTreeComm.add(101, farming);
    EXPECT_EQ(game::TechTreeType::getName(101), "Farming");
    EXPECT_EQ(game::TechTreeType::getName(1), "");

    game::HelpInfomationCfgVo help;
    help.typeId = 103;
    store->helpInfomation.add(103, help);
    ASSERT_TRUE(game::HelpInfomationType::getCfgVo(game::HelpInfomationType::HELP_GEMS));
    EXPECT_FALSE(game::HelpInfomationType::getCfgVo(100));
    // The same row is filed under 300 while its typeId stays 103. It is found, so help pages go by
    // the key and not by the id inside the row, unlike troops.
    store->helpInfomation.add(300, help);
    EXPECT_TRUE(game::HelpInfomationType::getCfgVo(300));
}

TEST_F(ConstantLookupsTest, LookupsWithoutAStoreOrTextsFindNothing) {
    // Takes away what SetUp() put in place, so the lookups below meet empty pools. TearDown()
    // resets them once more.
    Pools::resetForTests();
    EXPECT_EQ(game::BuildType::getName(1), "");
    EXPECT_EQ(game::ArmyType::getArmyNameByType(3), "[3]");
    // Without a template the marker is unknown, so the plain 5 appears and not the 0.05% of the
    // loaded text.
    EXPECT_EQ(game::BuildEffectType::getEffectTypeDes(2013, 5), "5");
    EXPECT_FALSE(game::HelpInfomationType::getCfgVo(100));
}

TEST(UrlStaticAddressTest, ResourceAndSharedPictures) {
    using game::UrlStaticAddress;
    EXPECT_EQ(UrlStaticAddress::STONE_URL, "item/30001.img");
    EXPECT_EQ(UrlStaticAddress::WOOD_URL, "item/30002.img");
    EXPECT_EQ(UrlStaticAddress::MINE_URL, "item/30003.img");
    EXPECT_EQ(UrlStaticAddress::FOOD_URL, "item/30004.img");
    EXPECT_EQ(UrlStaticAddress::MONEY_URL, "item/30005.img");
    EXPECT_EQ(UrlStaticAddress::RESET_HERO_SKILL_URL, "item/70030.img");
    EXPECT_EQ(UrlStaticAddress::RESET_MANSTER_SKILL_URL, "item/70031.img");
    // These two pairs of constants must stay equal: a change to one picture has to be made to its
    // partner as well.
    EXPECT_EQ(UrlStaticAddress::RALLY_MARCH_URL, UrlStaticAddress::ARMY_TRANS_TOTAL);
    EXPECT_EQ(UrlStaticAddress::MARCH_ATTACT_ICON, UrlStaticAddress::MARCH_PASS_ICON);
}

// Peers and listeners compare these names exactly, misspellings included.
TEST(EventTypeTest, KeepsTheSpellingsListenersUse) {
    using game::EventType;
    // The left side is a std::string, so the comparison is by characters and not by the address of
    // a literal.
    const std::pair<std::string, const char*> names[] = {
        {EventType::CHECK_REGISTER, "checkregister"},
        {EventType::REGISTER_SUCCESS, "registersuccess"},
        {EventType::TIME_UP_ONE_SECOUND, "time_up_one_secound"},
        {EventType::CITY_WARNNING, "city_warnning"},
        {EventType::RECONNET, "re_connet"},
        {EventType::UPDATA_UPVO, "updata_upvo"},
        {EventType::LOGIN_TO_SERVER, "loginToEntranceServer"},
        {EventType::SHOW_NAME, "show_city_name"},
    };
    for (const auto& [constant, name] : names) EXPECT_EQ(constant, name);
}

}  // namespace
