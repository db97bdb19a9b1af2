// The hero's and the skill trees' rules: the hero's bonus totals from the
// learned skills, the worn pieces and their gems; the property sheet's
// groups; portraits, emblems and the level table; the skill prerequisites
// with their early exits, the bonus curve shared by a thousand skill ids and
// the order of the nodes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/StoreTestSupport.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/module/hero/logic/SkillLogic.h"
#include "runtime/app/Log.h"

namespace {

using game::HeroLogic;
using game::SkillLogic;

// The ids of the two effects that the skills, pieces and gems below add to. Amounts in the tables
// are in hundredths, so 250 counts as 2.5.
constexpr uint32_t ATTACK = 2125, DEFENCE = 2126;

// Fills small tables whose sums can be worked out by hand. The tests then call learn and wear to
// change the client's data, and the rules read both.
class HeroRulesTest : public storetest::StoreTest {
protected:
    // The tags are the names that the property rows use as keys. Only the lines and the title that
    // a test reads are given a text.
    std::string namesXml() const override {
        return "<names><prop1>Attack</prop1><prop3>Power</prop3><group3>Battle</group3></names>";
    }
    void SetUp() override {
        StoreTest::SetUp();
        // A new player for each test, so that no portrait or level is left from the one before.
        game::CityData::player = std::make_shared<game::PlayerVo>();
        // Skills: 3005 and 3017 of the hero tree on the 3000 curve, 4001 of
        // the monster tree on the 4000 curve.
        addSkill(3005, 1, ATTACK);
        addSkill(3017, 1, DEFENCE);
        addSkill(4001, 2, ATTACK);
        // A curve row's id is the skill's thousand plus the level: 3001 is level 1 and 3002 is
        // level 2 for all skills from 3000 to 3999. On the 4000 curve only level 2 has a row.
        addCurve(3001, 150);
        addCurve(3002, 290);
        addCurve(4002, 100);
        // Equipment: a weapon listing the attack twice, a helmet, an armor; a gem.
        for (uint32_t type : {110001u, 120001u, 130001u}) {
            game::EquipCfgVo row;
            row.id = type;
            store->equipment.add(type, row);
        }
        // The attack is listed twice so that a rule which stops at the first match would give 2.5
        // here and not 5.0.
        addAttributes(110001, {{ATTACK, 250}, {DEFENCE, 40}, {ATTACK, 250}});
        addAttributes(120001, {{ATTACK, 100}});
        // The armor stays in the bag, and its 9.0 is large enough to stand out if unworn pieces
        // were counted.
        addAttributes(130001, {{ATTACK, 900}});
        addItem(itemRow(240001));
        addAttributes(240001, {{ATTACK, 50}});
    }

    // The names file has no text for this name, so the tests expect the key itself, as in
    // skillName3017.
    void addSkill(uint32_t id, uint32_t tree, uint32_t effect) {
        game::SkillCfgVo row;
        row.id = id;
        row.skilltype = tree;
        row.effecttype = effect;
        row.name = "skillName" + std::to_string(id);
        store->skilltype.add(id, row);
    }
    void addCurve(int32_t id, uint32_t value) {
        game::SkilltreeCommCfgVo row;
        row.id = id;
        row.value = value;
        store->skilltreecomm.add(id, row);
    }
    // Writes the pairs into the row's numbered fields through two pointer tables. There are five
    // places, so more than five pairs would run past the tables. Unused places keep their
    // defaults, and a second call for the same type replaces the first row.
    void addAttributes(uint32_t type, std::vector<std::pair<uint32_t, uint32_t>> pairs) {
        game::ItemStarAttrCfgVo row;
        row.type = type;
        uint32_t* types[] = {&row.attr_type1, &row.attr_type2, &row.attr_type3, &row.attr_type4,
                             &row.attr_type5};
        uint32_t* data[] = {&row.attr_data1, &row.attr_data2, &row.attr_data3, &row.attr_data4,
                            &row.attr_data5};
        for (size_t i = 0; i < pairs.size(); ++i) {
            *types[i] = pairs[i].first;
            *data[i] = pairs[i].second;
        }
        store->itemStarAttr.add(type, row);
    }
    // Learning the same id again replaces its level, which the army page test uses to raise skill
    // 3017 from 0 to 2.
    static void learn(uint32_t id, uint32_t level) {
        game::SkillVo vo;
        vo.type = id;
        vo.level = level;
        game::SkillInfoData::getInstance().addSkillVo(vo);
    }
    // The same id again updates the piece, so calling this with STATE_BAG takes a worn piece off.
    // Only the low 32 bits of the id are kept.
    static void wear(uint64_t id, uint32_t type, uint32_t state, std::vector<int32_t> gems) {
        auto piece = std::make_shared<game::EquipInfoVo>();
        piece->i64ID = game::UInt64(static_cast<uint32_t>(id), 0);
        piece->idEquipType = type;
        piece->nState = state;
        piece->nGemType = std::move(gems);
        game::EquipInfoData::getInstance().upDateEquipInfo(piece);
    }
    // Skills 3005 at level 1 (1.5), 3017 at 0 and 4001 at 2 (1.0); the
    // weapon and the helmet worn, each with the gem; the armor in the bag.
    void learnAndWear() {
        learn(3005, 1);
        learn(3017, 0);
        learn(4001, 2);
        wear(9001, 110001, game::EquipInfoVo::STATE_WORN, {240001, 0, 0, 0});
        wear(9002, 120001, game::EquipInfoVo::STATE_WORN, {0, 240001, 0, 0});
        wear(9003, 130001, game::EquipInfoVo::STATE_BAG, {240001, 0, 0, 0});
    }
};

TEST_F(HeroRulesTest, TheHeroTotalAddsSkillsWornPiecesAndTheirGems) {
    // Nothing learned and nothing worn: every total is 0.
    EXPECT_DOUBLE_EQ(HeroLogic::getTotalEffevtValue(ATTACK), 0);
    learnAndWear();
    // The total includes the skills and the equipment figure does not, so the attack figures
    // differ by the 2.5 that the skills give.
    struct Case {
        std::string what;
        uint32_t effect;
        double total, equipment;
    };
    const Case cases[] = {
        // Skills 1.5 + 1.0; the weapon 2.5 twice, the helmet 1.0, the gem 0.5 in each worn piece.
        {"attack", ATTACK, 9.5, 7.0},
        // The skill at level 0 adds nothing; the weapon's one pair does.
        {"defence", DEFENCE, 0.4, 0.4},
        {"no such effect", 9999, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(HeroLogic::getTotalEffevtValue(c.effect), c.total);
        EXPECT_DOUBLE_EQ(HeroLogic::getEquipEffectValue(c.effect), c.equipment);
    }
    // Taking the weapon off leaves the helmet and its gem.
    wear(9001, 110001, game::EquipInfoVo::STATE_BAG, {240001, 0, 0, 0});
    // The helmet gives 1.0 and its own gem 0.5. The weapon's gem must leave together with the
    // weapon.
    EXPECT_DOUBLE_EQ(HeroLogic::getEquipEffectValue(ATTACK), 1.5);
}

TEST_F(HeroRulesTest, TheTotalIsExactInHundredths) {
    // 0.7 + 0.1 in binary fractions is below 0.8; summed in hundredths it is 0.8.
    addAttributes(110001, {{ATTACK, 70}});
    // These rows replace those of SetUp, so 70 and 10 are the only attack amounts worn. Nothing is
    // learned, and the gem lists are empty.
    addAttributes(120001, {{ATTACK, 10}});
    wear(9001, 110001, game::EquipInfoVo::STATE_WORN, {});
    wear(9002, 120001, game::EquipInfoVo::STATE_WORN, {});
    // EXPECT_EQ on purpose: EXPECT_DOUBLE_EQ accepts neighbouring values and would let an inexact
    // sum pass.
    EXPECT_EQ(HeroLogic::getTotalEffevtValue(ATTACK), 0.8);
}

TEST_F(HeroRulesTest, ThePropertySheetKeepsTheTableOrderOfGroupsAndLines) {
    auto line = [&](uint32_t id, uint32_t group, uint32_t effect, uint32_t showValue) {
        game::HeroPropertyCfgVo row;
        row.id = id;
        row.name = "prop" + std::to_string(id);
        row.typeName = "group" + std::to_string(id);
        row.typeId = group;
        row.effect = effect;
        row.showValue = showValue;
        store->heroProperty.add(id, row);
    };
    // The groups come as 2, 1, 2, so the expected list 2, 1 shows both that a group appears once
    // and that it keeps the place of its first line instead of being sorted.
    line(1, 2, ATTACK, 0);
    line(2, 1, DEFENCE, 0);
    line(3, 2, ATTACK, 1);
    learnAndWear();
    EXPECT_EQ(HeroLogic::getTypeVec(), (std::vector<uint32_t>{2, 1}));
    const HeroLogic::IncreGroup group = HeroLogic::getHeroIncreData(2);
    ASSERT_EQ(group.lines.size(), 2u);
    EXPECT_EQ(group.lines[0].name, "Attack:");
    EXPECT_DOUBLE_EQ(group.lines[0].power, 9.5);
    EXPECT_EQ(group.lines[0].showV, 0u);
    // A plain-number line shows the total x 100.
    EXPECT_EQ(group.lines[1].name, "Power:");
    EXPECT_EQ(group.lines[1].power, 950);
    // The title is the group name of the last line of the group.
    EXPECT_EQ(group.title, "Battle");
    // An unknown group gives an empty result, not an error.
    EXPECT_TRUE(HeroLogic::getHeroIncreData(7).lines.empty());
}

TEST_F(HeroRulesTest, TheArmyBonusPageListsTheLearnedSkillsOfTheAskedEffectsTruncated) {
    learnAndWear();
    learn(3017, 2);
    // No skill has the effect 2001, so it adds no entry. Skill 3017 at level 2 stands at 290 on
    // the curve, that is 2.9.
    const auto adds = HeroLogic::getAllSkill({"2126", "2001"});
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0].name, "skillName3017");
    EXPECT_EQ(adds[0].value, 2) << "2.9 truncated";
    const auto attack = HeroLogic::getAllSkill({std::to_string(ATTACK)});
    // Each skill keeps its own entry: 3005 gives 1.5 and 4001 gives 1.0, and they are not added up
    // to 2.5.
    ASSERT_EQ(attack.size(), 2u);
    EXPECT_EQ(attack[0].value, 1) << "1.5 truncated";
    EXPECT_EQ(attack[1].value, 1);
    EXPECT_TRUE(HeroLogic::getAllSkill({}).empty());
}

TEST_F(HeroRulesTest, PortraitsEmblemsSlotsAndTheLevelTable) {
    rt::LogCapture log;
    game::HeroIconCfgVo icon;
    icon.id = 5;
    icon.catalog = "hero";
    icon.icon = 105;
    store->heroIcon.add(5, icon);
    // A copy of the good row, so the catalog is the difference that decides whether a picture is
    // given.
    game::HeroIconCfgVo escaping = icon;
    escaping.id = 6;
    escaping.catalog = "../../etc";
    store->heroIcon.add(6, escaping);
    game::CityData::player->hero.lookface = 5;
    // Without an argument the id is the player's own portrait. The path is made of the catalog and
    // the icon number 105, not of the row id 5.
    EXPECT_EQ(HeroLogic::getHeroUrl(), "hero/105.img");
    EXPECT_EQ(HeroLogic::getHeroUrl(5, "x"), "hero/105x.img");
    EXPECT_EQ(HeroLogic::getHeroUrl(9), "");
    EXPECT_TRUE(log.contains("ERROR HeroUrl:9"));
    // A catalog that climbs out of the asset folders gives no picture.
    EXPECT_EQ(HeroLogic::getHeroUrl(6), "");
    EXPECT_TRUE(log.contains("[ERROR] "));
    // The list holds the table's rows without looking at their paths, so the row that gives no
    // picture is still counted.
    EXPECT_EQ(HeroLogic::getHeroIconList().size(), 2u);

    // Types 2, 1 and 2: the alliance list must find the rows 1 and 3 around the one of the other
    // type.
    for (auto [id, type] : {std::pair{1u, 2u}, {2u, 1u}, {3u, 2u}}) {
        game::IconChooseCfgVo row;
        row.id = id;
        row.type = type;
        row.catalog = "alliance";
        row.icon = id;
        store->iconChoose.add(id, row);
    }
    EXPECT_EQ(HeroLogic::getIconList(HeroLogic::ALLIANCE_ICON_TYPE).size(), 2u);
    EXPECT_EQ(HeroLogic::getAllianceUrl(3), "alliance/3.img");
    EXPECT_EQ(HeroLogic::getAllianceUrl(4), "");
    EXPECT_FALSE(HeroLogic::getAllianceIconList(4));

    EXPECT_EQ(HeroLogic::getEquipRank(), (std::vector<uint32_t>{12, 11, 13, 15, 14, 16, 17}));
    // The piece is only in the bag and is still expected in the slot's list, which offers what
    // could be worn and not just what is.
    wear(9001, 110001, game::EquipInfoVo::STATE_BAG, {});
    ASSERT_NE(HeroLogic::getNeedEquipList(11), nullptr);
    // The addresses are compared, so the rule must return the live list itself and not a copy of
    // it.
    EXPECT_EQ(HeroLogic::getNeedEquipList(11), &game::EquipInfoData::getInstance().weaponList());
    EXPECT_EQ(*HeroLogic::getNeedEquipList(11), std::vector<std::string>{"9001"});
    // The slots run from 11 to 17, so 10 and 18 are the nearest numbers outside on either side.
    EXPECT_EQ(HeroLogic::getNeedEquipList(10), nullptr);
    EXPECT_EQ(HeroLogic::getNeedEquipList(18), nullptr);

    EXPECT_EQ(HeroLogic::heroMaxLev(), 0u);
    // Level 3 has a row for each of two effects, which makes the effect matter in the lookups
    // below. Level 60 stands far from the others, so the highest level cannot be the number of
    // rows.
    for (auto [id, level, effect, value] :
         {std::tuple{1u, 2u, 2218u, 10u}, {2u, 3u, 2125u, 99u}, {3u, 3u, 2218u, 20u}, {4u, 60u, 2218u, 5u}}) {
        game::HeroLevUpCfgVo row;
        row.id = id;
        row.level = level;
        row.effecttype = effect;
        row.effectvalue = value;
        store->herolvup.add(id, row);
    }
    EXPECT_EQ(HeroLogic::heroMaxLev(), 60u);
    // Without an effect the lookup uses 2218 and finds 20, not the 99 of the other row at level 3.
    // A level without a row gives 0.
    EXPECT_EQ(HeroLogic::getHeroAddLevExp(3), 20u);
    EXPECT_EQ(HeroLogic::getHeroAddLevExp(3, 2125), 99u);
    EXPECT_EQ(HeroLogic::getHeroAddLevExp(4), 0u);
}

TEST_F(HeroRulesTest, PrerequisitesEndEarlyAsTheTreeAsks) {
    learn(3005, 2);
    learn(3017, 1);
    struct Case {
        std::string what;
        std::array<uint32_t, 6> pre;  // pretype1, prelev1, pretype2, prelev2, pretype3, prelev3
        bool met;
    };
    // Skill 4001 is never learned here, so any line that reads it fails. It stands behind a
    // missing first or second prerequisite to show that the reading has already stopped there.
    const Case cases[] = {
        {"none", {0, 0, 0, 0, 0, 0}, true},
        {"no first: met whatever the others say", {0, 0, 4001, 1, 4001, 1}, true},
        {"the first met, no second: the third is not read", {3005, 2, 0, 0, 4001, 1}, true},
        {"the first below its level", {3005, 3, 0, 0, 0, 0}, false},
        {"minimum 0 of a skill never learned", {4001, 0, 0, 0, 0, 0}, false},
        {"the second not met", {3005, 1, 4001, 1, 0, 0}, false},
        {"first and second met, no third", {3005, 1, 3017, 1, 0, 0}, true},
        {"the third not met", {3005, 1, 3017, 1, 4001, 1}, false},
        {"all three met", {3005, 1, 3017, 1, 3005, 2}, true},
    };
    const SkillLogic& logic = SkillLogic::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::SkillCfgVo row;
        // An id that SetUp does not use, so storing it below leaves the other skills alone. Each
        // case replaces the row of the one before.
        row.id = 3100;
        row.pretype1 = c.pre[0];
        row.prelev1 = c.pre[1];
        row.pretype2 = c.pre[2];
        row.prelev2 = c.pre[3];
        row.pretype3 = c.pre[4];
        row.prelev3 = c.pre[5];
        // The same row is judged twice, once passed directly and once looked up by its id, and
        // both ways must agree.
        EXPECT_EQ(logic.judgePreLine(&row), c.met);
        store->skilltype.add(3100, row);
        EXPECT_EQ(logic.judgePre(3100), c.met);
    }
    // A missing row counts as not met, although a row without prerequisites is met.
    EXPECT_FALSE(logic.judgePreLine(nullptr));
    EXPECT_FALSE(logic.judgePre(9999));
}

TEST_F(HeroRulesTest, SkillsOfOneThousandShareOneCurve) {
    const SkillLogic& logic = SkillLogic::getInstance();
    struct Case {
        uint32_t skill, level;
        double bonus;
    };
    // Skill 3999 at level 2 reads row 3002 just as 3005 does. Level 0 would need row 3000 and
    // level 3 row 3003; neither exists, so the bonus is 0, as it is for 5001, whose thousand has
    // no curve.
    const Case cases[] = {
        {3005, 1, 1.5}, {3017, 1, 1.5}, {3999, 2, 2.9}, {3005, 2, 2.9},
        {4001, 2, 1.0}, {3005, 0, 0},   {3005, 3, 0},   {5001, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(logic.getSkillTreeCommCfgVo(c.skill, c.level), c.bonus)
            << c.skill << " at level " << c.level;
}

TEST_F(HeroRulesTest, NodesRankByTheirHundredsAndAreFoundByTheirPlace) {
    const SkillLogic& logic = SkillLogic::getInstance();
    auto rowOf = [](uint32_t id) {
        auto row = std::make_shared<game::SkillCfgVo>();
        row->id = id;
        return std::shared_ptr<const game::SkillCfgVo>(row);
    };
    SkillLogic::Rows rows = {rowOf(30105), rowOf(30001), rowOf(30210), rowOf(30002)};
    SkillLogic::Rows& same = logic.getNewRankArr(rows);
    // The rows are sorted in place and the same vector is returned, so the caller's own order
    // changes. A caller that needs the old order has to copy it first.
    EXPECT_EQ(&same, &rows);
    std::vector<uint32_t> ids;
    for (const auto& row : rows) ids.push_back(row->id);
    // Divided by 100 the ids give 300, 300, 301 and 302, which is the order of the nodes.
    EXPECT_EQ(ids, (std::vector<uint32_t>{30001, 30002, 30105, 30210}));

    // Skills 3005 and 4001 share row 1 and column 1 but belong to different trees, so only the
    // tree given as the third argument can tell them apart.
    for (auto [id, r, c, tree] : {std::tuple{3005u, 1u, 1u, 1u}, {4001u, 1u, 1u, 2u}, {3017u, 2u, 1u, 1u}}) {
        // Starts from the stored row, so its effect and name stay while the place and the tree are
        // set.
        game::SkillCfgVo row = *store->skilltype.get(id);
        row.row = r;
        row.col = c;
        row.skilltype = tree;
        store->skilltype.add(id, row);
    }
    ASSERT_TRUE(logic.sameRowCfgVo(1, 1, 2));
    EXPECT_EQ(logic.sameRowCfgVo(1, 1, 2)->id, 4001u);
    EXPECT_EQ(logic.sameRowCfgVo(1, 1, 1)->id, 3005u);
    // No node has a 3 as its row or column, so the search ends with an empty pointer.
    EXPECT_FALSE(logic.sameRowCfgVo(3, 1, 1));
}

}  // namespace
