// The hero and skill replies: the own hero record with its sound, portrait,
// state class, captor and role report, another player's hero, the hero acts,
// the skill list and the skill operations.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/data/datas/HeroCatchedInfoData.h"
#include "game/data/datas/SkillInfoData.h"
#include "game/data/type/EventType.h"
#include "game/data/vo/SkillOperateVo.h"
#include "game/interfaces/IHeroLev.h"
#include "game/module/hero/interfaces/IHeroAct.h"
#include "game/module/hero/interfaces/IHeroIconChange.h"
#include "game/module/hero/interfaces/IOtherHero.h"
#include "game/module/hero/interfaces/ISkilltree.h"
#include "game/module/hero/net/HeroAct.h"
#include "game/module/hero/net/HeroInfo.h"
#include "game/module/hero/net/SkillInfo.h"
#include "game/module/support/FeatureReplyFixture.h"
#include "game/net/core/CommonNet.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "runtime/app/Log.h"

namespace {

using featuretest::Bytes;
using featuretest::WireBytes;
using P = game::Protocol;

// One object takes the callbacks of five interfaces and writes them into a single list, so a test
// can check their order across interfaces as well as their arguments. A callback that should not
// have come shows up as an extra entry.
class Observers : public game::IHeroIconChange,
                  public game::IHeroLev,
                  public game::IOtherHero,
                  public game::IHeroAct,
                  public game::ISkilltree {
public:
    void changeHeroIcon(uint32_t icon) override {
        calls.push_back("IHeroIconChange(" + std::to_string(icon) + ")");
    }
    void updateLev(uint32_t lev) override { calls.push_back("IHeroLev(" + std::to_string(lev) + ")"); }
    void updateOtherHero() override { calls.push_back("IOtherHero"); }
    void updateAct(uint32_t value) override { calls.push_back("IHeroAct(" + std::to_string(value) + ")"); }
    void update() override { calls.push_back("ISkilltree"); }
    std::vector<std::string> calls;
};

// A hero record as the server sends it.
struct Hero {
    // Owner 7 stands for the signed-in player throughout these tests; heroBody adds the own-hero
    // part for this id alone.
    uint32_t owner = 7;
    uint32_t level = 5, state = 1, portrait = 2;
    uint32_t deathTime = 0;
    uint32_t captors = 0;
};

// The body's length depends on the record: another player's hero ends with its name, the own hero
// goes on with the time of death and the captor count, and a count of exactly 1 adds one captor
// entry.
Bytes heroBody(const Hero& h) {
    game::HeroInfoReceiveVo vo;
    vo.idOnwer = game::UInt64(h.owner, 0);
    vo.sLev = h.level;
    vo.sState = h.state;
    vo.nLookface = h.portrait;
    vo.nCurLevExp = 10;
    vo.nNextLevExp = 100;
    vo.sCommonSkillPoint = 1;
    vo.sMonsterSkillPoint = 2;
    vo.nCurPower = 50;
    vo.nTotalPower = 100;
    vo.nRecoverSpeed = 5;
    vo.szHeroName = "Lord of " + std::to_string(h.owner);
    Bytes body = game::FieldsWrite::bytesOf(vo);
    if (h.owner != 7) return body;
    body = nettest::join(body, game::FieldsWrite::bytesOf(game::HeroInfoOwnVo{h.deathTime, h.captors}));
    // A count of 2 is sent without any entry behind it, which the captor test uses to show that
    // the reader stops at the count.
    if (h.captors != 1) return body;
    // The captor test reads back three of these values: the negative position -120, the reward 500
    // and the name Orin.
    return nettest::join(body, game::FieldsWrite::bytesOf(game::GeneralsCatchedInfoVo{
                                   8, 2, -120, 300, 500, 1, 2, 3, 4, "TAG", "Orin"}));
}

// A skill list as the server sends it: the fields, then the skills they count.
Bytes skillList(uint32_t owner, const std::vector<game::SkillVo>& skills) {
    // The count is taken from the list itself, so the two agree on the wire.
    game::SkillInfoReceiveVo vo;
    vo.count = static_cast<uint32_t>(skills.size());
    vo.idUser = game::UInt64(owner, 0);
    vo.skills = skills;
    return game::FieldsWrite::bytesOf(vo);
}

class HeroMessagesTest : public featuretest::FeatureReplyFixture {
protected:
    void SetUp() override {
        FeatureReplyFixture::SetUp();
        // Portraits 1 to 3 make up the list, so 0 and 4 are the nearest values outside it.
        for (uint32_t id : {1u, 2u, 3u}) {
            game::HeroIconCfgVo row;
            row.id = id;
            store->heroIcon.add(id, row);
        }
        // Skills 3005 and 3017 belong to tree 1 and skill 4001 to tree 2. The reset operations
        // need these rows to tell which learned skills to drop.
        for (auto [id, tree] : {std::pair{3005u, 1u}, {3017u, 1u}, {4001u, 2u}}) {
            game::SkillCfgVo row;
            row.id = id;
            row.skilltype = tree;
            store->skilltype.add(id, row);
        }
        game::InterFaceManager::getInstance().add(&observers);
        // Both events land in the same record, so a test that counts closed panels must clear it
        // first and must not receive a hero record in between.
        listen({game::EventType::HERO_INFO_MESSAGE, "remove_all_panel"});
    }
    void TearDown() override {
        // The manager was given the address of a member of this fixture, so it has to let go of it
        // before the fixture is destroyed.
        game::InterFaceManager::getInstance().remove(&observers);
        FeatureReplyFixture::TearDown();
    }
    // Result 2 of protocol 5097 and result 6 of 5122 have texts of their own. Another result falls
    // back to tempWord6 followed by the protocol and the result, as the last row of the hero acts
    // shows.
    std::string languageXml() const override {
        return R"(<language>
  <alert><title><warning>Warning</warning></title></alert>
  <errorCode><protocol5097><result2>No points left</result2></protocol5097>
    <protocol5122><result6>The hero is free</result6></protocol5122></errorCode>
  <tempWord6>Error (protocol </tempWord6>
  <tempWord270>Hero skills reset</tempWord270><tempWord271>Monster skills reset</tempWord271>
</language>)";
    }
    static const game::HeroVo& hero() { return game::CityData::player->hero; }
    static game::SkillInfoData& skills() { return game::SkillInfoData::getInstance(); }
    // An empty answer means the skill is not learned, which keeps a skill dropped by a reset apart
    // from one with a level of 0.
    static std::optional<uint32_t> skillLevel(uint32_t type) {
        auto vo = skills().getSkillVoByType(type);
        return vo ? std::optional<uint32_t>(vo->level) : std::nullopt;
    }
    // Only events with an empty payload are counted; the closing of panels is recorded under its
    // own name and left out.
    size_t heroMessages() const {
        return std::count(events.begin(), events.end(),
                          featuretest::BusEvent{game::EventType::HERO_INFO_MESSAGE, ""});
    }

    Observers observers;
};

TEST_F(HeroMessagesTest, TheFirstOwnRecordIsSilentAndReportsTheRoleALaterRiseSounds) {
    rt::LogCapture log;
    // Portrait 0 is not in the list and is stored as 1, so the icon callback below carries 1.
    receive(P::HERO_INFO, heroBody({.level = 5, .portrait = 0}));
    EXPECT_EQ(hero().lev, 5u);
    EXPECT_EQ(hero().lookface, 1u);
    EXPECT_EQ(hero().heroName, "Harrowgate");  // the city's name, not the record's
    EXPECT_EQ(hero().curPower, 50u);
    EXPECT_EQ(heroMessages(), 1u);
    EXPECT_EQ(platform->roleReports, 1);
    EXPECT_EQ(observers.calls, (std::vector<std::string>{"IHeroIconChange(1)", "IHeroLev(5)"}));
    // The level went from 0 to 5 here, yet no sound is played: the first record fills in the hero
    // and is not a rise.
    EXPECT_FALSE(log.contains("2009.mp3"));

    // From 5 to 6 is a real rise and sounds. The same level sent again does not, although it still
    // raises the hero message, which makes three in all.
    receive(P::HERO_INFO, heroBody({.level = 6}));
    EXPECT_TRUE(log.contains("2009.mp3"));
    log.clear();
    receive(P::HERO_INFO, heroBody({.level = 6}));
    EXPECT_FALSE(log.contains("2009.mp3"));
    EXPECT_EQ(heroMessages(), 3u);
    EXPECT_EQ(platform->roleReports, 1) << "once per signed-in account";

    // A move to another server empties the stores, yet the sign-in goes on.
    game::CommonNet::isServerMove = true;
    // The flag must be up while the logout runs, since that is what keeps the role marked as
    // reported. It goes down again at once, so that the later logout counts as a real one.
    storetest::logout();
    game::CommonNet::isServerMove = false;
    game::CityData::player = std::make_shared<game::PlayerVo>();
    receive(P::HERO_INFO, heroBody({.level = 6}));
    EXPECT_EQ(platform->roleReports, 1) << "not again after a server move";

    // The next account signs in after a logout: it is reported too.
    storetest::logout();
    game::CityData::player = std::make_shared<game::PlayerVo>();
    receive(P::HERO_INFO, heroBody({.level = 2}));
    EXPECT_EQ(platform->roleReports, 2);
}

TEST_F(HeroMessagesTest, APortraitOutsideTheListIsStoredAsTheFirst) {
    // The pairs run over both edges of the list: 3 is kept, while 0, 4 and the largest unsigned
    // value all become 1.
    const std::pair<uint32_t, uint32_t> cases[] = {{0, 1}, {1, 1}, {3, 3}, {4, 1}, {0xFFFFFFFF, 1}};
    for (auto [sent, stored] : cases) {
        observers.calls.clear();
        receive(P::HERO_INFO, heroBody({.portrait = sent}));
        EXPECT_EQ(hero().lookface, stored) << sent;
        // The observer is told the stored portrait, not the one sent, so 4 on the wire arrives as
        // 1.
        EXPECT_EQ(observers.calls.front(), "IHeroIconChange(" + std::to_string(stored) + ")") << sent;
    }
}

TEST_F(HeroMessagesTest, TheStateClassTheTimeOfDeathAndTheCaptor) {
    struct Case {
        uint32_t state, stateClass, deathTime;
    };
    // States 1 and 6 give class 1, 2 and 5 give class 2, 3 and 4 give class 3, and the unknown 9
    // gives 0. The record carries 1234 every time, but for classes 1 and 2 the stored time of
    // death is 0.
    const Case cases[] = {{1, 1, 0},    {6, 1, 0},    {2, 2, 0},   {5, 2, 0},
                          {3, 3, 1234}, {4, 3, 1234}, {9, 0, 1234}};
    for (const Case& c : cases) {
        receive(P::HERO_INFO, heroBody({.state = c.state, .deathTime = 1234}));
        EXPECT_EQ(game::HeroLogic::getInstance().heroStateId(), c.stateClass) << c.state;
        EXPECT_EQ(game::HeroCatchedInfoData::getInstance().deathTime, c.deathTime) << c.state;
    }
    auto& captivity = game::HeroCatchedInfoData::getInstance();
    receive(P::HERO_INFO, heroBody({.captors = 0}));
    EXPECT_EQ(captivity.heroCatchVo(), nullptr);
    receive(P::HERO_INFO, heroBody({.captors = 1}));
    ASSERT_NE(captivity.heroCatchVo(), nullptr);
    EXPECT_EQ(captivity.heroCatchVo()->szCaptorName, "Orin");
    EXPECT_EQ(captivity.heroCatchVo()->sPosX, -120);
    EXPECT_EQ(captivity.heroCatchVo()->nMoneyReward, 500u);
    // The captor stored by the record before stays, because a count other than 1 neither replaces
    // nor clears it.
    receive(P::HERO_INFO, heroBody({.captors = 2}));  // read no further
    EXPECT_EQ(captivity.heroCatchVo()->szCaptorName, "Orin");
}

TEST_F(HeroMessagesTest, AnotherPlayersHeroGoesToItsOwnStoreOnly) {
    receive(P::HERO_INFO, heroBody({.owner = 9, .level = 30, .portrait = 77}));
    auto other = game::OtherHeroInfomationData::getInstance().otherHeroVo();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->idOnwer.toString(), "9");
    EXPECT_EQ(other->sLev, 30u);
    EXPECT_EQ(other->nLookface, 77u);  // as sent
    EXPECT_EQ(other->szHeroName, "Lord of 9");
    // The body ended with the name, so the own-hero part keeps its defaults.
    EXPECT_EQ(other->own.nCount, 0u);
    // The signed-in player's hero is still at level 0: the record changed neither it nor the role
    // report, and the portrait 77 was not checked against the list.
    EXPECT_EQ(hero().lev, 0u);
    EXPECT_EQ(heroMessages(), 0u);
    EXPECT_EQ(platform->roleReports, 0);
    EXPECT_EQ(observers.calls, std::vector<std::string>{"IOtherHero"});
}

TEST_F(HeroMessagesTest, HeroActsByActionAndResult) {
    game::GeneralsCatchedInfoVo captor;
    captor.nMoneyReward = 10;
    // The bounty is written into an existing captor entry, so one is stored first. Its reward of
    // 10 differs from the 700 expected later, which shows that the first act changes it.
    game::HeroCatchedInfoData::getInstance().updataHeroCatchInfo(captor);
    struct Case {
        uint32_t action, result, data;
        std::vector<std::string> calls;
        size_t panelsClosed;
        std::string error;
        uint32_t bounty;
    };
    // The rows run in order on one store: the first sets the bounty to 700 and the others must
    // leave it so. Actions 2 and 3 close the panels, 4 changes the portrait, and the unknown 9
    // merely passes its value on.
    const Case cases[] = {
        {1, 0, 700, {"IHeroAct(700)"}, 0, "", 700},
        {2, 0, 0, {}, 1, "", 700},
        {3, 0, 2, {}, 1, "", 700},
        {4, 0, 3, {"IHeroIconChange(3)"}, 0, "", 700},
        {9, 0, 5, {"IHeroAct(5)"}, 0, "", 700},
        {2, 6, 0, {}, 0, "The hero is free", 700},
        {1, 7, 900, {}, 0, "Error (protocol 5122，result：7）", 700},
    };
    for (const Case& c : cases) {
        observers.calls.clear();
        events.clear();
        Bytes body = header(c.action, c.result);
        // A refused act ends with its header, so the 900 in the last row is never sent and the
        // bounty could not come from it.
        if (c.result == 0) {
            game::HeroActReceiveVo act;
            act.nData = c.data;
            body = join(body, game::FieldsWrite::bytesOf(act));
        }
        receive(P::HERO_ACT_INFO, body);
        EXPECT_EQ(observers.calls, c.calls) << c.action << "/" << c.result;
        EXPECT_EQ(events.size(), c.panelsClosed) << c.action << "/" << c.result;
        EXPECT_EQ(errorShown(), c.error) << c.action << "/" << c.result;
        EXPECT_EQ(game::HeroCatchedInfoData::getInstance().heroCatchVo()->nMoneyReward, c.bounty);
    }
}

TEST_F(HeroMessagesTest, TheSkillListSetsTheOwnLevelsAndLeavesTheRest) {
    // Skill 3017 is learned before the list arrives and is missing from it, which tells an update
    // of levels from a replacement of the whole store.
    skills().addSkillVo({3017, 4});
    receive(P::SKILL_INFO, skillList(7, {{3005, 2}, {4001, 1}}));
    EXPECT_EQ(skillLevel(3005), 2u);
    EXPECT_EQ(skillLevel(3017), 4u);  // left out of the list: kept
    // The types keep the order in which they were added: 3017 from before, then the two from the
    // list.
    EXPECT_EQ(skills().getTypes(), (std::vector<int32_t>{3017, 3005, 4001}));
    receive(P::SKILL_INFO, skillList(9, {{3005, 5}}));  // another player's
    EXPECT_EQ(skillLevel(3005), 2u);
    EXPECT_TRUE(observers.calls.empty());
}

TEST_F(HeroMessagesTest, SkillOperations) {
    struct Case {
        std::string what;
        Bytes body;
        std::vector<int32_t> learned;
        std::optional<uint32_t> level3005;
        std::vector<std::string> toasts, calls;
        std::string error;
    };
    // Builds a successful reply: the first value is the skill and the second its new level. The
    // resets need neither and send zeros.
    auto operate = [](uint32_t action, uint32_t d1, uint32_t d2) {
        game::SkillOperateVo done;
        done.sData1 = d1;
        done.sData2 = d2;
        return join(header(action), game::FieldsWrite::bytesOf(done));
    };
    // Every row starts from 3005 at level 1 and 4001 at level 2. Action 2 drops 3005, the skill of
    // tree 1, and action 3 drops 4001, the skill of tree 2. Action 9 names 3005 with level 9 and
    // still changes nothing.
    const Case cases[] = {
        {"a new skill", operate(1, 3017, 1), {3005, 4001, 3017}, 1u, {}, {"ISkilltree"}, ""},
        {"a higher level", operate(1, 3005, 2), {3005, 4001}, 2u, {}, {"ISkilltree"}, ""},
        {"refused", header(1, 2), {3005, 4001}, 1u, {}, {}, "No points left"},
        {"the hero tree reset",
         operate(2, 0, 0),
         {4001},
         std::nullopt,
         {"Hero skills reset"},
         {"ISkilltree"},
         ""},
        {"the monster tree reset",
         operate(3, 0, 0),
         {3005},
         1u,
         {"Monster skills reset"},
         {"ISkilltree"},
         ""},
        {"another action", operate(9, 3005, 9), {3005, 4001}, 1u, {}, {}, ""},
    };
    for (const Case& c : cases) {
        // The skills are learned afresh for each row, since a reset or a level-up would otherwise
        // carry over into the next one.
        skills().clear();
        skills().addSkillVo({3005, 1});
        skills().addSkillVo({4001, 2});
        game::HintView::resetForTests();
        observers.calls.clear();
        receive(P::SKILL_OPERATE, c.body);
        EXPECT_EQ(skills().getTypes(), c.learned) << c.what;
        EXPECT_EQ(skillLevel(3005), c.level3005) << c.what;
        EXPECT_EQ(observers.calls, c.calls) << c.what;
        EXPECT_EQ(toasts(), c.toasts) << c.what;
        EXPECT_EQ(errorShown(), c.error) << c.what;
    }
}

}  // namespace
