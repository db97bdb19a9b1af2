// The total of one bonus effect with the hero's, the research's and the
// city's shares, filled as the client fills them: the skill, research and
// building replies handed to the reply registry. The total reaches the
// barracks' training capacity (2055), the farm's production bonus (2019)
// and the monster attack's cost (2205), and the bonus breakdown shows the
// same shares.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/common/AltarLogic.h"
#include "game/common/BuildEffectLogic.h"
#include "game/common/InformationLogic.h"
#include "game/common/ResourceUpVo.h"
#include "game/data/CityData.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/type/BuildType.h"
#include "game/data/vo/CityDataFull.h"
#include "game/module/academy/net/TechInfo.h"
#include "game/module/hero/net/SkillInfo.h"
#include "game/module/information/logic/InformationDetailLogic.h"
#include "game/module/map/country/view/buildUI/HeroAttackMonsterRender.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/NetTest.h"
#include "game/net/support/WireBytes.h"
#include "peer/PeerFrames.h"
#include "peer/PeerOptions.h"
#include "runtime/codec/ByteArray.h"

namespace {

using game::BuildType;
using nettest::WireBytes;
using testpeer::PeerBuilding;
using testpeer::PeerFrames;

// One number serves as the city's id and as the user id in the skill reply.
constexpr uint32_t OWN = 7;
// 2054 is a flat number of troops and 2055 a percentage on top of it. The helpers below derive
// skill and research ids by taking 2000 off these numbers, so an effect added here has to lie
// above 2000.
constexpr uint32_t TRAIN_TROOPS = 2054, TRAIN_PERCENT = 2055, FARM_OUTPUT = 2019, ATTACK_COST = 2205;
// The barracks trains 1000 at a time before any bonus; a monster attack costs 200 energy.
constexpr uint32_t BASE_TROOPS = 1000, MONSTER_ATTACK = 200;

enum class Source { None, Hero, Research, Building };

// What one source grants of each effect, in hundredths of a percent.
struct Grant {
    Source source;
    uint32_t effect;
    // 250 stands for 2.5 %. A research grant is split over two levels by whole-number division, so
    // its amount has to be even.
    uint32_t hundredths;
};

// The reply registry made afresh, as the network tests have it.
struct FreshRegistries : nettest::NetTest {
    using NetTest::reset;
};

// A grant needs two halves: grantRows writes the configuration that says what a skill, research or
// building gives, and grantState makes the player hold it. Their ids and levels must agree, or the
// grant adds nothing to the total.
class EffectTotalSharesTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        FreshRegistries::reset();
        game::AltarLogic::resetForTests();
    }
    // Undone in the reverse order of SetUp, with the base fixture last.
    void TearDown() override {
        game::AltarLogic::resetForTests();
        FreshRegistries::reset();
        StoreTest::TearDown();
    }

    // The body is framed as a server message and goes through the registry, so the client's own
    // reading and reply handling fill the stores rather than the test writing to them.
    static void reply(uint32_t protocol, const nettest::Bytes& body) {
        nettest::Bytes frame = nettest::serverFrame(protocol, body);
        rt::ByteArray bytes(frame, rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }

    // The own city's buildings as a page of the city stream: (type, level) on slots 1, 2, ...
    static void buildings(const std::vector<std::pair<uint32_t, uint32_t>>& held) {
        std::vector<PeerBuilding> page;
        for (auto [type, level] : held) {
            // Taken before the push, so the first building gets slot 1 and the number 101.
            const auto index = static_cast<uint16_t>(page.size() + 1);
            page.push_back({100u + index, type, static_cast<uint16_t>(level), index, 0});
        }
        const nettest::Bytes frame = PeerFrames::buildingPage(page);
        // The first two bytes of the peer's frame are left out here, whereas reply() hands its
        // frame over whole.
        rt::ByteArray bytes(nettest::Bytes(frame.begin() + 2, frame.end()), rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    // The own hero's learned skill, as the skill reply names it.
    static void skill(uint32_t id, uint32_t level) {
        game::SkillInfoReceiveVo list;
        // The count travels beside the list and has to match its length.
        list.count = 1;
        list.idUser = game::UInt64(OWN, 0);
        list.skills = {{id, level}};
        reply(game::Protocol::SKILL_INFO, game::FieldsWrite::bytesOf(list));
    }
    // One research at its level, as the research query's answer gives it.
    static void research(uint32_t id, uint32_t level) {
        reply(game::Protocol::TECH_INFO, nettest::replyOf(1, 0, game::TechInfoReceiveVo{{{id, level, 0}}}));
    }

    // The configuration rows of each source for an effect, and the ids that grant it.
    static uint32_t skillOf(uint32_t effect) { return (effect - 2000) * 1000 + 1; }
    // 2055 gives research 55; the matching skill is 55001.
    static uint32_t techOf(uint32_t effect) { return effect - 2000; }
    // Each of the three effects has its own building type, and none is the barracks, so a case
    // granting two effects by buildings never puts the same type on the page twice or touches the
    // barracks' row.
    static uint32_t buildingOf(uint32_t effect) {
        return effect == TRAIN_PERCENT ? BuildType::HOSPITAL
               : effect == FARM_OUTPUT ? BuildType::FARM
                                       : BuildType::WAR_HOUSE;
    }
    void grantRows(const Grant& grant) {
        switch (grant.source) {
            case Source::Hero: {
                const uint32_t id = skillOf(grant.effect);
                game::SkillCfgVo row;
                row.id = id;
                row.effecttype = grant.effect;
                store->skilltype.add(id, row);
                game::SkilltreeCommCfgVo level;
                level.value = grant.hundredths;
                // The division drops the skill id's last three digits before 1 is added: 55001
                // becomes 55, then 55001 again. Widening first keeps the product in 64 bits.
                store->skilltreecomm.add(int64_t{id / 1000} * 1000 + 1, level);
                break;
            }
            case Source::Research: {
                // Two levels, each half of the grant: the research counts every level reached.
                const uint32_t tech = techOf(grant.effect);
                // A grant of 250 becomes 125 at level 1 and 125 at level 2. Reading only the level
                // reached would give 1.25 %, not the expected 2.5 %.
                for (uint32_t l = 1; l <= 2; ++l) {
                    game::TechTreeUplevCfgVo row;
                    row.techId = tech;
                    row.level = l;
                    row.effecttype = grant.effect;
                    row.effectvalue = grant.hundredths / 2;
                    // The key is the research id times 100 plus the level: 5501 and 5502 for
                    // research 55.
                    store->techTreeUplev.add(int64_t{tech} * 100 + l, row);
                }
                break;
            }
            case Source::Building: {
                game::BuildUplevCfgVo row;
                row.type = buildingOf(grant.effect);
                // The level is part of the row's key too, and must stay the level that grantState
                // puts on the building.
                row.lev = 3;
                row.effecttype1 = grant.effect;
                row.effectvalue1 = grant.hundredths;
                store->buildUplev.add(int64_t{row.type} * 100 + 3, row);
                break;
            }
            case Source::None:
                break;
        }
    }
    // Skills and research are sent at once, but a building is only added to the held list, because
    // the city page is sent once with all of them.
    static void grantState(const Grant& grant, std::vector<std::pair<uint32_t, uint32_t>>& held) {
        switch (grant.source) {
            case Source::Hero:
                // Each reply carries a single skill. The last case sends two, for training and for
                // the attack, and expects both to count, so the second must not displace the
                // first.
                skill(skillOf(grant.effect), 1);
                break;
            case Source::Research:
                // Level 2 reaches both of the rows written for this research.
                research(techOf(grant.effect), 2);
                break;
            case Source::Building:
                held.push_back({buildingOf(grant.effect), 3});
                break;
            case Source::None:
                break;
        }
    }
};

// The shares of one effect are summed before they are applied. In the last case 5 + 2.5 + 10 makes
// 17.5 %, so 1000 troops become 1175, and 10 + 10 + 10 makes 30 % off, so 200 energy becomes 140.
TEST_F(EffectTotalSharesTest, HeroResearchAndBuildingSharesReachCapacityProductionAndAttackCost) {
    struct Case {
        const char* name;
        std::vector<Grant> grants;
        // Totals are in percent, a hundredth of the number in the grant: 500 there is 5 here.
        double total2055, total2019, total2205;
        uint32_t capacity;
        int64_t farmBonus;  // hundredths of a percent of the farm's output
        uint32_t attackCost;
    };
    const Case cases[] = {
        {"no bonus", {}, 0, 0, 0, 1000, 0, 200},
        {"a hero skill of 5 % training", {{Source::Hero, TRAIN_PERCENT, 500}}, 5, 0, 0, 1050, 0, 200},
        {"a research of 2.5 % training in two levels",
         {{Source::Research, TRAIN_PERCENT, 250}},
         2.5,
         0,
         0,
         1025,
         0,
         200},
        {"a building of 10 % training", {{Source::Building, TRAIN_PERCENT, 1000}}, 10, 0, 0, 1100, 0, 200},
        {"a hero skill of 3 % farm output", {{Source::Hero, FARM_OUTPUT, 300}}, 0, 3, 0, 1000, 300, 200},
        {"a research of 4 % farm output", {{Source::Research, FARM_OUTPUT, 400}}, 0, 4, 0, 1000, 400, 200},
        {"a building of 1.5 % farm output",
         {{Source::Building, FARM_OUTPUT, 150}},
         0,
         1.5,
         0,
         1000,
         150,
         200},
        {"a hero skill of 10 % off the attack", {{Source::Hero, ATTACK_COST, 1000}}, 0, 0, 10, 1000, 0, 180},
        {"a research of 25 % off the attack",
         {{Source::Research, ATTACK_COST, 2500}},
         0,
         0,
         25,
         1000,
         0,
         150},
        {"a building of 50 % off the attack",
         {{Source::Building, ATTACK_COST, 5000}},
         0,
         0,
         50,
         1000,
         0,
         100},
        {"all three add up",
         {{Source::Hero, TRAIN_PERCENT, 500},
          {Source::Research, TRAIN_PERCENT, 250},
          {Source::Building, TRAIN_PERCENT, 1000},
          {Source::Hero, ATTACK_COST, 1000},
          {Source::Research, ATTACK_COST, 1000},
          {Source::Building, ATTACK_COST, 1000}},
         17.5,
         0,
         30,
         1175,
         0,
         140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, so each case clears the stores itself; a share left
        // from the case before would add to this one's totals.
        storetest::resetStores();
        store = std::make_shared<game::MyStaticData>();
        // The rows are added through the fixture's pointer and the game reads through the pool, so
        // both must point to the same new object.
        engine::Pools::staticData = store;
        game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
        game::CityData::cityDataFull->cityId = OWN;
        // The barracks' own row supplies the 1000 troops that the percentages work on, so it is
        // needed even in the case without a bonus.
        game::BuildUplevCfgVo barracks;
        barracks.type = BuildType::BARRACKS;
        barracks.lev = 1;
        barracks.effecttype1 = TRAIN_TROOPS;
        barracks.effectvalue1 = BASE_TROOPS;
        store->buildUplev.add(int64_t{BuildType::BARRACKS} * 100 + 1, barracks);
        // The barracks comes first and takes slot 1; granted buildings follow it.
        std::vector<std::pair<uint32_t, uint32_t>> held = {{BuildType::BARRACKS, 1}};
        // A breakdown group of each effect, its one line a percentage.
        for (uint32_t effect : {TRAIN_PERCENT, FARM_OUTPUT, ATTACK_COST}) {
            game::HeroPropertyCfgVo line;
            line.id = effect;
            // Using the effect's number as the group too gives each group exactly one line, which
            // can then be looked up by the effect.
            line.typeId = effect;
            line.effect = effect;
            store->heroProperty.add(effect, line);
        }
        // All configuration is in place before the first reply is handled.
        for (const Grant& grant : c.grants) grantRows(grant);
        for (const Grant& grant : c.grants) grantState(grant, held);
        buildings(held);
        // Stops here if the page was not taken in, since the totals after it would then fail for a
        // reason that has nothing to do with the sums.
        ASSERT_EQ(game::CityData::cityDataFull->buildData.size(), held.size()) << "the city page was read";

        EXPECT_DOUBLE_EQ(game::InformationLogic::getTotalEffevtValue(TRAIN_PERCENT), c.total2055);
        EXPECT_DOUBLE_EQ(game::InformationLogic::getTotalEffevtValue(FARM_OUTPUT), c.total2019);
        EXPECT_DOUBLE_EQ(game::InformationLogic::getTotalEffevtValue(ATTACK_COST), c.total2205);
        // No title is held: each breakdown line is the total.
        const std::pair<uint32_t, double> lines[] = {
            {TRAIN_PERCENT, c.total2055}, {FARM_OUTPUT, c.total2019}, {ATTACK_COST, c.total2205}};
        for (auto [effect, total] : lines) {
            const auto group = game::InformationDetailLogic::getCityIncreData(effect);
            // Must hold before the first line is read below.
            ASSERT_EQ(group.lines.size(), 1u);
            EXPECT_DOUBLE_EQ(group.lines[0].power, total) << effect;
        }
        EXPECT_EQ(game::BuildEffectLogic::getTrainingArmyNum(), c.capacity);
        // calc works out the bonuses that bonusOf then returns, so it has to run again in every
        // case, after the replies. The result is in hundredths: 1.5 % is 150.
        game::ResourceUpVo::calc(8);  // the farm's bit
        EXPECT_EQ(game::ResourceUpVo::bonusOf(BuildType::FARM).ua, c.farmBonus);
        // The total is passed as a percentage to take off: 25 turns 200 into 150.
        EXPECT_EQ(game::HeroAttackMonsterRender::attackCost(
                      MONSTER_ATTACK, game::InformationLogic::getTotalEffevtValue(ATTACK_COST)),
                  c.attackCost);
    }
}

}  // namespace
