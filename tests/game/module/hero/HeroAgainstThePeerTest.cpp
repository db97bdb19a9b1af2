// The hero and its skills against the local test peer: the own hero of the
// start-up batch with its role report, level-up sound and portrait; skill
// level-ups and resets with their refusals; the questions about another
// player; and a logout followed by another account's sign-in in the same
// process.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/LoginOutManager.h"
#include "game/core/session/LoginNetLogic.h"
#include "game/data/type/EventType.h"
#include "game/module/forge/interfaces/IOtherHeroEquip.h"
#include "game/module/hero/interfaces/IHeroIconChange.h"
#include "game/module/hero/interfaces/IOtherHero.h"
#include "game/module/hero/interfaces/ISkilltree.h"
#include "game/module/hero/logic/HeroNetLogic.h"
#include "game/module/hero/logic/SkillNetLogic.h"
#include "game/module/hero/logic/UserProfileNetLogic.h"
#include "game/module/support/HeroLoopback.h"

namespace {

using Levels = std::map<uint32_t, uint32_t>;

// Counts what the client tells its screens through the four interfaces. The tests note a counter,
// send something and pump until it has moved by one, so each callback must count exactly once per
// call. One object serves all four interfaces and is registered by its address.
class Observers : public game::IHeroIconChange,
                  public game::ISkilltree,
                  public game::IOtherHero,
                  public game::IOtherHeroEquip {
public:
    void changeHeroIcon(uint32_t icon) override { icons.push_back(icon); }
    void update() override { ++trees; }
    void updateOtherHero() override { ++otherHeroes; }
    void updateOtherHeroEquip() override { ++otherEquipment; }
    std::vector<uint32_t> icons;
    int trees = 0, otherHeroes = 0, otherEquipment = 0;
};

class HeroAgainstThePeerTest : public featuretest::HeroLoopback {
protected:
    // Registration comes before any sign-in, so the notices of the start-up batch are counted as
    // well. That is what lets the first test expect heroMessages to be exactly 1 after the login.
    void SetUp() override {
        HeroLoopback::SetUp();
        game::InterFaceManager::getInstance().add(&observers);
        _heroMessages = engine::Pools::eventDispatcher->addEventListener(
            game::EventType::HERO_INFO_MESSAGE, [this](rt::Event&) { ++heroMessages; });
    }
    // Undone in reverse order of SetUp. The listener's lambda captures this and the manager was
    // given the address of a fixture member, so both are withdrawn while the fixture is still
    // alive.
    void TearDown() override {
        _heroMessages = {};
        game::InterFaceManager::getInstance().remove(&observers);
        HeroLoopback::TearDown();
    }
    // Looks the player up anew on each call and dereferences it unchecked, so it is for use after
    // a sign-in. The reference belongs to that player object; to keep values for a later
    // comparison, copy the HeroVo.
    static const game::HeroVo& own() { return game::CityData::player->hero; }
    // Turns the client's skill records into the same type-to-level map the peer keeps, so both
    // sides compare with one EXPECT_EQ. The map is sorted by type, so the order of getTypes does
    // not matter. Every listed type must have a record, since the pointer is not checked.
    static Levels learned() {
        Levels out;
        for (int32_t type : game::SkillInfoData::getInstance().getTypes())
            out[type] = game::SkillInfoData::getInstance().getSkillVoByType(type)->level;
        return out;
    }

    Observers observers;
    int heroMessages = 0;

private:
    rt::ScopedListener _heroMessages;
};

// Separates the first hero record from later ones. Arriving at level 5 makes one role report and
// no sound, while the push of level 6 plays the sound and leaves the report count at 1.
TEST_F(HeroAgainstThePeerTest, TheOwnHeroArrivesOnceReportedAndALaterLevelSounds) {
    // The capture starts before the login, otherwise the check that no level-up sound was played
    // would miss the start-up batch.
    rt::LogCapture log;
    loginAndSettleAll();
    EXPECT_EQ(own().lev, 5u);
    EXPECT_EQ(own().lookface, 1u) << "no portrait chosen yet";
    EXPECT_EQ(own().heroName, "Harrowgate");
    EXPECT_EQ(own().commonSkillPoint, 2u);
    EXPECT_EQ(heroMessages, 1);
    EXPECT_EQ(platform->roleReports, 1);
    EXPECT_FALSE(log.contains("2009.mp3"));
    EXPECT_EQ(learned(), (Levels{{3005, 1}, {4001, 2}}));

    // The level is changed on the peer's side and pushed, so the client sees a level it did not
    // ask for.
    hero->hero.level = 6;
    hero->pushHero();
    ASSERT_TRUE(pump([] { return own().lev == 6; }));
    EXPECT_TRUE(log.contains("2009.mp3"));
    EXPECT_EQ(platform->roleReports, 1);

    // Only the growth from here on counts, so portrait notices given during start-up do not
    // disturb the wait.
    const size_t icons = observers.icons.size();
    game::HeroNetLogic::heroChangeIcon(3);
    ASSERT_TRUE(pump([&] { return observers.icons.size() == icons + 1; }));
    EXPECT_EQ(observers.icons.back(), 3u);
    game::HeroNetLogic::heroChangeIcon(9);
    EXPECT_EQ(errorShown(), "No such portrait");
}

// The steps run in order on one login and each builds on the state the last one left. Two free
// points and skill 3005 at level 1 make 3 in all: two level-ups spend the points, and the hero
// tree's reset gives back 2 for skill 3005 and 1 for skill 3017.
TEST_F(HeroAgainstThePeerTest, SkillLevelUpsAndResets) {
    loginAndSettleAll();
    // The hero tree's reset finds no such item in the bag and buys one for 50. Item 700031 gets no
    // price here, and the monster tree's reset is refused until that item is in the bag.
    items->prices[{700030, 0}] = 50;
    // The skills and points are the whole state after the step, not the change it makes. A
    // non-empty error marks a refusal and selects the other branch of the loop below.
    struct Step {
        std::string what;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*send)();
        Levels learned;
        uint32_t commonPoints, monsterPoints;
        std::string toast, error;
    };
    const Step steps[] = {
        {"a learned skill rises",
         [] { game::SkillNetLogic::levelUp(3005); },
         {{3005, 2}, {4001, 2}},
         1,
         0,
         "",
         ""},
        {"a new skill is learned",
         [] { game::SkillNetLogic::levelUp(3017); },
         {{3005, 2}, {4001, 2}, {3017, 1}},
         0,
         0,
         "",
         ""},
        {"no points left",
         [] { game::SkillNetLogic::levelUp(3005); },
         {{3005, 2}, {4001, 2}, {3017, 1}},
         0,
         0,
         "",
         "No skill points"},
        {"at the highest level",
         [] { game::SkillNetLogic::levelUp(4001); },
         {{3005, 2}, {4001, 2}, {3017, 1}},
         0,
         0,
         "",
         "Highest level"},
        {"the hero tree reset, its item bought",
         [] { game::SkillNetLogic::resetCommon(); },
         {{4001, 2}},
         3,
         0,
         "Hero skills reset",
         ""},
        {"the monster tree reset without its item",
         [] { game::SkillNetLogic::resetMonster(); },
         {{4001, 2}},
         3,
         0,
         "",
         "No reset item"},
    };
    for (const Step& s : steps) {
        // Read before sending, so that the notice caused by this step is told apart from those of
        // earlier steps.
        const int trees = observers.trees;
        s.send();
        if (!s.error.empty()) {
            EXPECT_EQ(errorShown(), s.error) << s.what;
            // A refusal must not redraw the tree: the counter still has the value it had before
            // the request.
            EXPECT_EQ(observers.trees, trees) << s.what;
        } else {
            ASSERT_TRUE(pump([&] { return observers.trees == trees + 1; })) << s.what;
            // The tree's notice and the hero's points are waited for one after the other, so the
            // step does not depend on both arriving together.
            ASSERT_TRUE(pump([&] { return own().commonSkillPoint == s.commonPoints; })) << s.what;
        }
        // Lets anything still under way arrive before the two sides are compared, so a late change
        // would show up in this step and not in the next.
        settle();
        EXPECT_EQ(learned(), s.learned) << s.what;
        EXPECT_EQ(hero->learned, s.learned) << s.what << ": the peer agrees";
        EXPECT_EQ(own().monsterSkillPoint, s.monsterPoints) << s.what;
        if (!s.toast.empty()) {
            EXPECT_TRUE(toasted(s.toast)) << s.what;
        }
    }
    // Read after all six steps: the one purchase at 50 has been paid, and the refused requests
    // have cost nothing.
    EXPECT_EQ(gold(), 950u);

    // With its item in the bag, the monster tree resets.
    items->bag.push_back({90, 700031, 1, 0, 0, 0});
    game::SkillNetLogic::resetMonster();
    ASSERT_TRUE(toasted("Monster skills reset"));
    // Skill 4001 stood at level 2, so its tree gives back 2 points. The hero tree was emptied
    // earlier, which is why no skill at all remains.
    ASSERT_TRUE(pump([] { return own().monsterSkillPoint == 2; }));
    EXPECT_TRUE(learned().empty());
}

TEST_F(HeroAgainstThePeerTest, QuestionsAboutAnotherPlayerBringWhatWasAskedFor) {
    loginAndSettleAll();
    // A copy, not a reference: own() returns the live record, and comparing that with itself at
    // the end would prove nothing.
    const game::HeroVo before = own();
    auto& other = game::OtherHeroInfomationData::getInstance();

    // Another player's hero: its record, then its worn pieces.
    game::UserProfileNetLogic::queryHero(game::UInt64(42, 0));
    // The worn pieces come after the record, so once they are here the record's own notice must
    // already have been counted.
    ASSERT_TRUE(pump([&] { return observers.otherEquipment == 1; }));
    EXPECT_EQ(observers.otherHeroes, 1);
    ASSERT_NE(other.otherHeroVo(), nullptr);
    EXPECT_EQ(other.otherHeroVo()->szHeroName, "Vesna");
    EXPECT_EQ(other.otherHeroVo()->sLev, 30u);
    EXPECT_EQ(game::EquipInfoData::getInstance().otherEquipList(), std::vector<std::string>{"9501"});
    // A player whose id needs all 64 bits is asked for by all of them.
    game::UserProfileNetLogic::queryHero(game::UInt64(7, 1));
    // The id has low half 7 and high half 1, which is 4294967303. Were the high half dropped, the
    // question would be about player 7.
    ASSERT_TRUE(pump([&] { return observers.otherHeroes == 2; }));
    EXPECT_EQ(other.otherHeroVo()->szHeroName, "Orin");

    // Another player's graveyard arrives as a graveyard list.
    game::UserProfileNetLogic::queryGraveyard(42);
    ASSERT_TRUE(pump([] { return game::CemeteryData::getInstance().listdate().size() == 1; }));
    EXPECT_EQ(game::CemeteryData::getInstance().listdate(), std::vector<std::string>{"51"});

    // The profile question is only acknowledged; an unknown player is refused.
    const int heroes = observers.otherHeroes;
    // This question leaves no trace of its own to wait for, so the settle after the refusal gives
    // its answer time to arrive before the counters are compared.
    game::UserProfileNetLogic::queryMailInfo(42);
    game::UserProfileNetLogic::queryHero(game::UInt64(99, 0));
    EXPECT_EQ(errorShown(), "No such player");
    settle();
    EXPECT_EQ(observers.otherHeroes, heroes);
    // A refused question keeps the last answer: the record of the player asked for before stays in
    // place.
    EXPECT_EQ(other.otherHeroVo()->szHeroName, "Orin");
    EXPECT_EQ(own().lev, before.lev) << "the own hero is untouched";
    EXPECT_EQ(own().heroName, before.heroName);
}

// First fills the client with one account's data, then checks that the logout empties it and that
// a second sign-in shows only the second account's data.
TEST_F(HeroAgainstThePeerTest, AfterALogoutTheNextAccountStartsCleanAndIsReportedToo) {
    loginAndSettleAll();
    hero->pushOtherHero(42, testpeer::PeerHero::Hero{.level = 30, .name = "Vesna"});
    ASSERT_TRUE(pump([] { return game::OtherHeroInfomationData::getInstance().otherHeroVo() != nullptr; }));
    // An empty record is enough. Without it the tavern list could be empty before the logout, and
    // the check below would hold for the wrong reason.
    game::TavernData::getInstance().add(std::make_shared<game::TavernWarriorInfoVo>());
    ASSERT_EQ(platform->roleReports, 1);

    // The checks follow without a pump in between, so loginOut has to clear everything before it
    // returns.
    game::LoginOutManager::getInstance().loginOut();
    EXPECT_TRUE(game::SkillInfoData::getInstance().getTypes().empty());
    EXPECT_TRUE(game::EquipInfoData::getInstance().list().empty());
    // The flags are reset along with the lists. The waits after the second sign-in rely on this,
    // as a flag left at true would end them at once.
    EXPECT_FALSE(game::EquipInfoData::getInstance().isGetListBo);
    EXPECT_TRUE(game::GeneralsListData::getInstance().generalsList().empty());
    EXPECT_FALSE(game::GeneralsListData::getInstance().initQuery());
    EXPECT_TRUE(game::TavernData::getInstance().list().empty());
    EXPECT_TRUE(game::PrisonInfoData::getInstance().prisonList().empty());
    EXPECT_EQ(game::OtherHeroInfomationData::getInstance().otherHeroVo(), nullptr);
    EXPECT_FALSE(game::HeroNetLogic::getInstance().heroSystemBo);
    EXPECT_EQ(game::HeroLogic::getInstance().heroStateId(), 0u);

    // The server now serves another account.
    auto& account = peer->options().account;
    account.userName = "second";
    account.userPass = "second-secret";
    account.cities.front().cityId = 8;
    account.cities.front().cityName = "Dunmere";
    // The logout forgot the first account's password; the player types the next one.
    EXPECT_TRUE(engine::GameConfig::GAME_USERPASS.empty());
    engine::GameConfig::GAME_USERNAME = account.userName;
    engine::GameConfig::GAME_USERPASS = account.userPass;
    // Each list gets values unlike the first account's, so a leftover entry would show as a wrong
    // id or as one entry too many.
    hero->hero.level = 9;
    hero->learned = {{3017, 1}};
    equipment->pieces = {{9100, 130001, 1, 0, 0, 1, {}}};
    generals->roster = {{700, 105, 2, 1, 1, 0}};
    prison->prisoners = {{80, 204, 3, 4, 1, 1, 0, 0, 0, 0, "Brennoc"}};
    // The event was already sent for the first account, so its count is noted before connecting
    // and the wait asks for a higher one.
    const size_t cities = bus->count(game::EventType::CITY_INIT_COMPLETE);
    game::LoginNetLogic::getInstance().connectionToEntranceServer();
    ASSERT_TRUE(pump([&] { return bus->count(game::EventType::CITY_INIT_COMPLETE) > cities; }));
    // The player is tested first because the lambda already runs while the new sign-in is under
    // way, when there may be no player yet.
    ASSERT_TRUE(pump([] { return game::CityData::player && game::CityData::player->hero.lev == 9; }));
    ASSERT_TRUE(pump([] { return game::GeneralsListData::getInstance().initQuery(); }));
    ASSERT_TRUE(pump([] { return game::PrisonInfoData::getInstance().prisonList().size() == 1; }));
    ASSERT_TRUE(pump([] { return game::EquipInfoData::getInstance().isGetListBo; }));
    settle();

    // The hero's name expected here is the city name given to the peer's account above.
    EXPECT_EQ(own().heroName, "Dunmere");
    // The count runs on through both accounts: one report for the first and one for the second.
    EXPECT_EQ(platform->roleReports, 2) << "the second account is reported to the channel";
    EXPECT_EQ(learned(), (Levels{{3017, 1}}));
    EXPECT_EQ(game::EquipInfoData::getInstance().list(), std::vector<std::string>{"9100"});
    EXPECT_EQ(game::GeneralsListData::getInstance().generalsList(), std::vector<uint32_t>{105});
    EXPECT_EQ(game::PrisonInfoData::getInstance().prisonList(), std::vector<std::string>{"80"});
    EXPECT_EQ(game::OtherHeroInfomationData::getInstance().otherHeroVo(), nullptr);
}

}  // namespace
