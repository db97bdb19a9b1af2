// The forge's rule book: the catalogue's bands by kind and line, the row and
// recipe look-ups, the first-unworn-copy rule, makeable counts, research
// gates and bonuses.
#include <gtest/gtest.h>

#include "game/data/StoreTestSupport.h"
#include "game/module/forge/logic/ForgeLogic.h"

namespace {

using game::EquipInfoData;
using game::ForgeLogic;
using Bands = ForgeLogic::BandList;

// Each test writes its rows into the store and its pieces, items or research into the data
// singletons, and then asks ForgeLogic. The helpers fill in just the fields the rules depend on
// and leave the rest at their defaults.
class ForgeLogicTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        ForgeLogic::resetForTests();
    }
    void TearDown() override {
        // Clears the forge's instance while the store still exists, so that nothing built from
        // this test's rows reaches the next one.
        ForgeLogic::resetForTests();
        StoreTest::TearDown();
    }
    // Texts exist for numbers 1 and 5 alone. The research gates test uses the gap to show that a
    // colour whose text is missing gets an empty name.
    std::string languageXml() const override {
        return "<language><forge><forgeDes1>White research</forgeDes1><forgeDes5>Orange research</forgeDes5>"
               "</forge></language>";
    }
    // A life span other than 0 makes the row an artifact, which belongs to the separate "God"
    // lists.
    void equipment(uint32_t id, uint32_t level, uint32_t lifeSpan = 0, uint32_t color = 0) {
        game::EquipCfgVo row;
        row.id = id;
        row.limit_lev = level;
        row.life_span = lifeSpan;
        row.color = color;
        store->equipment.add(id, row);
    }
    void recipe(uint32_t id, std::vector<std::pair<uint32_t, uint32_t>> slots) {
        game::EquipNeedPeiFangCfgVo row;
        row.id = id;
        // The recipe row has five separately named pairs of fields; the pointer tables let a loop
        // fill them by position. At most five slots may be passed, and a {0, 0} pair leaves a gap
        // at its place.
        uint32_t* types[] = {&row.spend_itemtype1, &row.spend_itemtype2, &row.spend_itemtype3,
                             &row.spend_itemtype4, &row.spend_itemtype5};
        uint32_t* nums[] = {&row.spend_itemnum1, &row.spend_itemnum2, &row.spend_itemnum3,
                            &row.spend_itemnum4, &row.spend_itemnum5};
        for (size_t i = 0; i < slots.size(); ++i) {
            *types[i] = slots[i].first;
            *nums[i] = slots[i].second;
        }
        store->peifangType.add(id, row);
    }
    // State 1 means worn. The gem goes into the first of the four slots, and 0 leaves the piece
    // without gems. The id has to fit in 32 bits, as the high half is set to 0.
    static void piece(uint64_t id, uint32_t type, uint32_t state = 0, int32_t gem = 0) {
        auto vo = std::make_shared<game::EquipInfoVo>();
        vo->i64ID = game::UInt64(static_cast<uint32_t>(id), 0);
        vo->idEquipType = type;
        vo->nState = state;
        vo->nGemType = {gem, 0, 0, 0};
        EquipInfoData::getInstance().upDateEquipInfo(vo);
    }
    // A status of 1 marks the given level as still being researched, so that level does not count
    // yet.
    static void research(uint32_t id, uint32_t level, uint32_t status = 0) {
        auto item = std::make_shared<game::TechItemVo>();
        item->id = id;
        item->level = level;
        item->status = status;
        game::TechInfoData::getInstance().createTechList().push_back(item);
    }
    // Gives null for an id without a row. The tests dereference the result directly, so the row
    // has to be added first.
    std::shared_ptr<const game::EquipCfgVo> row(uint32_t id) const { return store->equipment.get(id); }
};

// A band covers ten levels, and level / 10 is its index: 9 falls in band 0, 10 in band 1 and 69 in
// band 6, which makes seven bands. The rows go in out of order so that the sorting shows. Band 0
// starts with 110002 at level 0, then come 110001 and 110003, both at level 9.
TEST_F(ForgeLogicTest, BandsByKindAndLine) {
    equipment(110003, 9);
    equipment(110002, 0);
    equipment(110001, 9);
    equipment(110004, 10);
    equipment(110005, 69);
    equipment(120001, 70);
    equipment(120002, 5, 3600);  // an artifact
    equipment(180001, 30);       // kind 18: in no list
    equipment(100001, 30);       // kind 10: in no list
    auto& forge = ForgeLogic::getInstance();
    const Bands& weapons = forge.weaponList();
    ASSERT_EQ(weapons.size(), 7u) << "highest level 69";
    EXPECT_EQ(weapons[0], (ForgeLogic::Band{110002, 110001, 110003})) << "by level, then id";
    EXPECT_EQ(weapons[1], ForgeLogic::Band{110004});
    EXPECT_TRUE(weapons[2].empty());
    EXPECT_EQ(weapons[6], ForgeLogic::Band{110005});
    EXPECT_EQ(forge.helmetList().size(), 8u) << "highest level 70";
    EXPECT_EQ(forge.helmetList()[7], ForgeLogic::Band{120001});
    // The helmet with a life span is level 5, so its list needs a single band, and it is absent
    // from the ordinary helmet list.
    EXPECT_EQ(forge.helmetGodList(), (Bands{{120002}}));
    for (const Bands* empty :
         {&forge.weaponGodList(), &forge.armorList(), &forge.hufuList(), &forge.hufuGodList()})
        EXPECT_EQ(*empty, Bands{{}}) << "a kind without rows has one empty band";
}

TEST_F(ForgeLogicTest, TheCatalogueTypeNamesTheKindInTheForgesOrder) {
    equipment(110001, 0);
    equipment(130001, 0);
    equipment(120001, 0);
    equipment(170001, 0, 100);
    auto& forge = ForgeLogic::getInstance();
    // The catalogue's order is not that of the kind numbers: type 1 is kind 13 and type 3 is kind
    // 12.
    const std::pair<uint32_t, uint32_t> types[] = {{0, 110001}, {1, 130001}, {3, 120001}};
    for (auto [type, id] : types) {
        // staticType stores the choice in the instance and getEquipCfgVo then reads it, so the
        // type has to be set before the look-up.
        forge.staticType(type);
        ASSERT_TRUE(forge.getEquipCfgVo(0, 0)) << type;
        EXPECT_EQ(forge.getEquipCfgVo(0, 0)->id, id) << type;
    }
    forge.staticType(6);
    EXPECT_EQ(forge.getEquipCfgVo(0, 0, 1)->id, 170001u);
    EXPECT_EQ(forge.getEquipCfgVo(0, 1, 1), nullptr) << "a position the band has not";
    // A type outside the catalogue gives null instead of keeping the kind chosen before.
    forge.staticType(7);
    EXPECT_EQ(forge.getEquipCfgVo(0, 0), nullptr);
}

TEST_F(ForgeLogicTest, LookupsAndAttributeLines) {
    equipment(110001, 0);
    game::ItemStarAttrCfgVo attributes;
    attributes.type = 110001;
    // Slots 1, 3 and 5 are filled and 2 and 4 left empty, to show that a gap is skipped and does
    // not end the list.
    attributes.attr_type1 = 2125;
    attributes.attr_data1 = 2500;
    attributes.attr_type3 = 2126;
    attributes.attr_data3 = 250;
    attributes.attr_type5 = 2124;
    attributes.attr_data5 = 5;
    store->itemStarAttr.add(110001, attributes);
    game::ItemStarAttrCfgVo gem;
    gem.attr_type4 = 2019;
    gem.attr_data4 = 1210;
    store->itemStarAttr.add(200101, gem);
    using Lines = std::vector<ForgeLogic::AttributeLine>;
    // The values are hundredths of a percent, printed without trailing zeros: 2500 becomes 25, 250
    // becomes 2.5 and 5 becomes 0.05.
    EXPECT_EQ(ForgeLogic::getEquipIncrement(*row(110001)),
              (Lines{{2125, "+25%"}, {2126, "+2.5%"}, {2124, "+0.05%"}}));
    EXPECT_EQ(ForgeLogic::getGemIncrement(200101), (Lines{{2019, "+12.1%"}})) << "only slot 4 set";
    EXPECT_TRUE(ForgeLogic::getGemIncrement(200102).empty()) << "no row";
    EXPECT_EQ(ForgeLogic::getItemStarAttrCfgVo(0), nullptr) << "an empty gem slot";
    EXPECT_EQ(ForgeLogic::getEquipIdVo(110009), nullptr);
    // A piece without a recipe is a normal case: the row is null and the list of lines is empty.
    EXPECT_EQ(ForgeLogic::getEquipPeifangVo(*row(110001)), nullptr);
    EXPECT_TRUE(ForgeLogic::getEquipPeifang(*row(110001)).empty());
}

TEST_F(ForgeLogicTest, RecipeLinesGoOnPastAnEmptySlot) {
    equipment(120001, 10);
    recipe(120001, {{710001, 2}, {0, 0}, {110001, 1}, {0, 0}, {710002, 3}});
    using Lines = std::vector<ForgeLogic::RecipeLine>;
    EXPECT_EQ(ForgeLogic::getEquipPeifang(*row(120001)), (Lines{{710001, 2}, {110001, 1}, {710002, 3}}));
    // Keeps the ingredients that are pieces themselves. No equipment row was added for 110001, so
    // it is told from the items by its number.
    EXPECT_EQ(ForgeLogic::getPfEquip(*row(120001)), std::vector<uint32_t>{110001});
}

// The result depends on the first copy not worn, in the order the pieces were added. In the fourth
// case copy 1 is worn and copy 2 holds a gem, so the answer is PIECE_HOLDS_GEMS although copy 3 is
// free. One missing ingredient is enough for PIECE_MISSING, even when the other is free.
TEST_F(ForgeLogicTest, TheFirstUnwornCopyOfEachPieceDecides) {
    equipment(110001, 0);
    equipment(120001, 0);
    equipment(130001, 10);
    recipe(130001, {{110001, 1}, {120001, 1}});
    struct Case {
        std::string what;
        std::vector<std::tuple<uint64_t, uint32_t, uint32_t, int32_t>> pieces;  // id, type, worn, gem
        uint32_t result;
    };
    const Case cases[] = {
        {"nothing owned", {}, ForgeLogic::PIECE_MISSING},
        {"only the worn weapon", {{1, 110001, 1, 0}, {2, 120001, 0, 0}}, ForgeLogic::PIECE_MISSING},
        {"both free", {{1, 110001, 0, 0}, {2, 120001, 0, 0}}, ForgeLogic::PIECES_FREE},
        {"the first unworn weapon holds a gem, a later one not",
         {{1, 110001, 1, 0}, {2, 110001, 0, 240001}, {3, 110001, 0, 0}, {4, 120001, 0, 0}},
         ForgeLogic::PIECE_HOLDS_GEMS},
        {"the weapon free, the helmet missing", {{1, 110001, 0, 0}}, ForgeLogic::PIECE_MISSING},
    };
    for (const Case& c : cases) {
        // Drops the pieces of the previous case, which would otherwise count as owned in this one.
        EquipInfoData::getInstance().dataDispose();
        for (auto [id, type, worn, gem] : c.pieces) piece(id, type, worn, gem);
        EXPECT_EQ(ForgeLogic::judgeEquipHasBoResult(*row(130001)), c.result) << c.what;
    }
    equipment(140001, 0);
    EXPECT_EQ(ForgeLogic::judgeEquipHasBoResult(*row(140001)), ForgeLogic::PIECES_FREE) << "no recipe pieces";
}

// For each line the amount owned is divided by the amount needed, rounding down, and the smallest
// result counts. Five of item 710001 at two apiece allow 2, but without a weapon the other line
// allows 0.
TEST_F(ForgeLogicTest, MakeableCountIsTheLeastLine) {
    addItem(itemRow(710001));
    equipment(110001, 0);
    equipment(130001, 10);
    equipment(130002, 10);
    equipment(130003, 10);
    recipe(130001, {{710001, 2}, {110001, 1}});
    recipe(130002, {{710001, 2}});
    recipe(130003, {{710009, 1}});  // an item without a row
    game::ItemVo bag;
    bag.id = game::UInt64(1, 0);
    bag.itemType = 710001;
    bag.amount = 5;
    game::ItemInfoData::getInstance().addItemVo(bag);
    EXPECT_EQ(ForgeLogic::getForgePfMin(*row(130001)), 0u) << "no weapon";
    EXPECT_EQ(ForgeLogic::getForgePfMin(*row(130002)), 2u);
    EXPECT_EQ(ForgeLogic::getForgePfMin(*row(130003)), 0u);
    // Unlike the check for free pieces, the count includes worn ones. One weapon now gives the
    // smaller of 2 and 1.
    piece(1, 110001, 1);  // worn pieces count
    EXPECT_EQ(ForgeLogic::getForgePfMin(*row(130001)), 1u);
    piece(2, 110001);
    piece(3, 110001);
    // With three weapons the item line is the limit again: the smaller of 2 and 3 is 2.
    EXPECT_EQ(ForgeLogic::getForgePfMin(*row(130001)), 2u);
    // Without a recipe there is no line to take a minimum from, and the answer is 0 and not an
    // unlimited count.
    EXPECT_EQ(ForgeLogic::getForgePfMin(*row(110001)), 0u) << "no recipe";
}

TEST_F(ForgeLogicTest, ResearchGates) {
    struct Grade {
        uint32_t color, tech;
        std::string name;
    };
    // Colours 2 to 6 have a research; 0, 1 and 7 have none and give 0. The name's text number is
    // the colour less one, so colour 2 reads forgeDes1 and colour 6 reads forgeDes5.
    const Grade grades[] = {{0, 0, ""},   {1, 0, ""},   {2, 140, "White research"},  {3, 148, ""},
                            {4, 151, ""}, {5, 154, ""}, {6, 157, "Orange research"}, {7, 0, ""}};
    for (const Grade& g : grades) {
        EXPECT_EQ(ForgeLogic::getForgeTchId(g.color), g.tech) << g.color;
        EXPECT_EQ(ForgeLogic::getforgeTchName(g.color), g.name) << g.color;
        EXPECT_FALSE(ForgeLogic::getAFKForgeBo(g.color)) << "no research list: " << g.color;
    }
    research(140, 1, 1);  // its first level still being researched
    // Level 2 is under way, so level 1 is complete and opens the gate. Research 140 above is still
    // on its first level and has nothing complete.
    research(148, 2, 1);
    EXPECT_FALSE(ForgeLogic::getAFKForgeBo(2));
    EXPECT_TRUE(ForgeLogic::getAFKForgeBo(3));

    const std::pair<uint32_t, uint32_t> slots[] = {{11, 152}, {12, 147}, {13, 149}, {14, 150},
                                                   {15, 153}, {16, 155}, {17, 156}, {18, 0}};
    for (auto [kind, tech] : slots) EXPECT_EQ(ForgeLogic::getTypeId(kind), tech) << kind;
    // Research 147 belongs to kind 12, so it opens that kind's gem slots and leaves kind 11
    // closed. Kind 18 has no research and stays closed as well.
    research(147, 1);
    EXPECT_TRUE(ForgeLogic::getEquipGemOpen(12));
    EXPECT_FALSE(ForgeLogic::getEquipGemOpen(11));
    EXPECT_FALSE(ForgeLogic::getEquipGemOpen(18));
}

TEST_F(ForgeLogicTest, BonusesAreResearchAndBuildingPercentsAsFractions) {
    // Adds the level row and the finished research together, since a bonus needs both. The row's
    // key is the research id times 100 plus the level, so research 160 at level 1 is stored under
    // 16001.
    auto tech = [&](uint32_t id, uint32_t effect, uint32_t value) {
        game::TechTreeUplevCfgVo level;
        level.techId = id;
        level.level = 1;
        level.effecttype = effect;
        level.effectvalue = value;
        store->techTreeUplev.add(int64_t{id} * 100 + 1, level);
        research(id, 1);
    };
    EXPECT_EQ(ForgeLogic::getAfkContinueTimeAdd(), 0);
    // Values are in ten-thousandths, so 1500 gives 0.15. The three researches have different
    // effects and values, so a sum that mixed in another effect would show.
    tech(160, ForgeLogic::ARTIFACT_LIFE_EFFECT, 1500);
    tech(161, ForgeLogic::COIN_PRICE_EFFECT, 1000);
    tech(162, ForgeLogic::FORGE_SPEED_EFFECT, 2000);
    EXPECT_DOUBLE_EQ(ForgeLogic::getAfkContinueTimeAdd(), 0.15);
    EXPECT_DOUBLE_EQ(ForgeLogic::getMoneyLes(), 0.10);
    EXPECT_DOUBLE_EQ(ForgeLogic::getForgeTimeAdd(), 0.20) << "no city: no building part";

    game::BuildUplevCfgVo forgeLevel;
    forgeLevel.effecttype1 = ForgeLogic::FORGE_SPEED_EFFECT;
    forgeLevel.effectvalue1 = 500;
    // The key is the building type times 100 plus the level, here 503. It has to match the type 5
    // and level 3 of the building placed below, or the bonus is not found.
    store->buildUplev.add(5 * 100 + 3, forgeLevel);
    game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
    game::BuildDataVo forge;
    forge.type = 5;
    forge.level = 3;
    game::CityData::cityDataFull->buildData.push_back(forge);
    // Research and building are added before the division: 2000 + 500 = 2500, which is 0.25.
    EXPECT_DOUBLE_EQ(ForgeLogic::getForgeTimeAdd(), 0.25) << "the forge building's 5 % on top";
    EXPECT_DOUBLE_EQ(ForgeLogic::getMoneyLes(), 0.10) << "the coin price is research only";
}

}  // namespace
