/*
 * Plays the hero part of the game server: the hero's record, the skill trees and the actions on
 * the hero, all worked on the state kept in `hero`, `skills` and `learned`. The four handlers read
 * the full body, then require a login, then change state and answer. Skill points live in the hero
 * while levels live in `learned`, so learning and resetting move value between the two, and the
 * level values follow each successful skill operation. The push methods send the current state
 * without a request, so a test changes the fields first and pushes afterwards.
 */
#include "peer/PeerHero.h"

#include <algorithm>

#include "game/data/vo/SkillOperateVo.h"
#include "game/module/hero/net/HeroAct.h"
#include "game/module/hero/net/HeroInfo.h"
#include "game/module/hero/net/SkillInfo.h"
#include "game/net/core/FieldsWrite.h"
#include "peer/PeerFrames.h"
#include "peer/PeerItems.h"
#include "peer/TestPeer.h"
#include "peer/Wire.h"

namespace testpeer {

namespace {

constexpr uint16_t LEV_UP = 1, RESET_COMMON = 2, RESET_MONSTER = 3;
constexpr uint16_t REWARD = 1, REVIVE = 2, RECRUIT_NEW = 3, LOOKFACE_SET = 4;
// The small-action pushes of the hero's level values and of its power.
constexpr uint16_t HERO_LEVEL_PUSH = 5, HERO_POWER_PUSH = 6;

// Body of a refusal: action and result code with no record behind them.
std::vector<uint8_t> header(uint16_t protocol, uint16_t action, uint16_t result) {
    return FrameWriter(protocol).u16(action).u16(result).bytes();
}

void expectLoggedIn(const PeerConnection& connection) {
    if (!connection.loggedIn) throw WireError("request before the login");
}

}  // namespace

PeerHero::PeerHero(TestPeer& peer, PeerItems& items) : _peer(peer), _items(items) {
    // The handlers share one signature, so a member pointer is enough to tell them apart. The
    // lambda copies it, because the parameters of `bind` are gone by the time a frame arrives.
    auto bind = [&](uint16_t protocol, void (PeerHero::*answer)(PeerConnection&, const ReceivedFrame&)) {
        peer.setHandler(Role::Game, protocol,
                        [this, answer](PeerConnection& c, const ReceivedFrame& f) { (this->*answer)(c, f); });
    };
    bind(HERO_INFO, &PeerHero::answerHero);
    bind(SKILL_INFO, &PeerHero::answerSkills);
    bind(SKILL_OPERATE, &PeerHero::answerSkillOperate);
    bind(HERO_ACT, &PeerHero::answerAct);
}

// Fields not set here keep the defaults of `Hero`. Two common points and no monster points let a
// test see both a skill that rises and one refused for lack of points.
PeerHero::Hero PeerHero::sampleAccountHero() {
    Hero sample;
    sample.level = 5;
    sample.portrait = 0;
    sample.exp = 40;
    sample.nextExp = 500;
    sample.commonPoints = 2;
    sample.monsterPoints = 0;
    sample.power = 80;
    sample.totalPower = 100;
    sample.recoverSpeed = 10;
    return sample;
}

// `skills` lists what can be learned, with tree and highest level; `learned` maps a type to its
// current level. Skill 4001 starts at its highest level 2, so raising it gives MAX_LEVEL.
void PeerHero::giveSampleAccount() {
    hero = sampleAccountHero();
    skills = {{3005, HERO_TREE, 5},
              {3017, HERO_TREE, 1},
              {3021, HERO_TREE, 3},
              {4001, MONSTER_TREE, 2},
              {4002, MONSTER_TREE, 2}};
    learned = {{3005, 1}, {4001, 2}};
}

uint32_t PeerHero::cityId() const {
    const auto& cities = _peer.options().account.cities;
    return cities.empty() ? 0 : cities.front().cityId;
}

// Builds the hero message for the own hero or another's. The own one has an extra record at its
// end, so `own` decides the length of the frame and must match whose hero it is.
std::vector<uint8_t> PeerHero::heroFrame(uint64_t ownerId, const Hero& h, bool own) {
    game::HeroInfoReceiveVo vo;
    vo.idOnwer = game::UInt64::fromValue(ownerId);
    vo.sLev = h.level;
    vo.sState = h.state;
    vo.nLookface = h.portrait;
    vo.nCurLevExp = h.exp;
    vo.nNextLevExp = h.nextExp;
    vo.sCommonSkillPoint = h.commonPoints;
    vo.sMonsterSkillPoint = h.monsterPoints;
    vo.nCurPower = h.power;
    vo.nTotalPower = h.totalPower;
    vo.nRecoverSpeed = h.recoverSpeed;
    vo.szHeroName = h.name;
    FrameWriter f(HERO_INFO);
    f.raw(game::FieldsWrite::bytesOf(vo));
    // The death time is sent in state 3 alone; in other states the field is 0, even if `deathTime`
    // still holds a value.
    if (own) f.raw(game::FieldsWrite::bytesOf(game::HeroInfoOwnVo{h.state == 3 ? h.deathTime : 0, 0}));
    return f.bytes();
}

void PeerHero::pushHero() {
    _peer.sendTo(Role::Game, heroFrame(cityId(), hero, true));
}

// Shared by `pushLevel` and by the answer to a skill operation, so both send the five values in
// the same order.
std::vector<uint8_t> PeerHero::levelFrame() const {
    return PeerFrames::smallAction(
        HERO_LEVEL_PUSH, 0, {hero.level, hero.exp, hero.nextExp, hero.commonPoints, hero.monsterPoints});
}

void PeerHero::pushLevel() {
    _peer.sendTo(Role::Game, levelFrame());
}

void PeerHero::pushPower() {
    _peer.sendTo(Role::Game, PeerFrames::smallAction(HERO_POWER_PUSH, 0,
                                                     {hero.power, hero.totalPower, hero.recoverSpeed}));
}

void PeerHero::pushOtherHero(uint32_t ownerId, const Hero& other) {
    _peer.sendTo(Role::Game, heroFrame(ownerId, other, false));
}

void PeerHero::answerHero(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    // The query has the size of a full 80-byte record but must be all zero; `expectEnd` then
    // rejects a longer one.
    for (int i = 0; i < 80; ++i)
        if (body.u8() != 0) throw WireError("the hero query is the zero record");
    body.expectEnd();
    expectLoggedIn(connection);
    connection.send(heroFrame(cityId(), hero, true));
}

void PeerHero::answerSkills(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    if (body.u16() != 0 || body.u16() != 0) throw WireError("the skill query's flag and count must be 0");
    const uint64_t owner = body.u64();
    body.expectEnd();
    expectLoggedIn(connection);
    // Skills are served for the peer's own city, which is the first of the account, or 0 when the
    // account has none.
    if (owner != cityId()) throw WireError("the skill query names another city");
    game::SkillInfoReceiveVo vo;
    for (const auto& [type, level] : learned) vo.skills.push_back({type, level});
    vo.count = static_cast<uint32_t>(vo.skills.size());
    vo.idUser = game::UInt64::fromValue(owner);
    connection.send(FrameWriter(SKILL_INFO).raw(game::FieldsWrite::bytesOf(vo)).bytes());
}

const PeerHero::Skill* PeerHero::skill(uint32_t type) const {
    auto found = std::find_if(skills.begin(), skills.end(), [&](const Skill& s) { return s.type == type; });
    return found == skills.end() ? nullptr : &*found;
}

// Returns a reference, so callers spend and refund through it. Any tree other than HERO_TREE
// counts as the monster tree.
uint16_t& PeerHero::points(uint32_t tree) {
    return tree == HERO_TREE ? hero.commonPoints : hero.monsterPoints;
}

// Raises one skill by a level for one point of its tree. In the sample account, skill 3021 goes
// from unlearned to level 1 and the common points from 2 to 1.
uint16_t PeerHero::levelUp(uint32_t type) {
    const Skill* known = skill(type);
    if (!known) return NO_SKILL;
    // The lookup creates an entry of level 0 for an unlearned skill. Both refusals below must
    // erase it again, or `answerSkills` would list a skill the hero never learned. After the erase
    // `level` refers to nothing and must not be read.
    uint32_t& level = learned[type];
    if (level >= known->maxLevel) {
        if (level == 0) learned.erase(type);
        return MAX_LEVEL;
    }
    if (points(known->tree) == 0) {
        if (level == 0) learned.erase(type);
        return NO_POINTS;
    }
    ++level;
    --points(known->tree);
    return 0;
}

uint16_t PeerHero::reset(PeerConnection& connection, uint32_t tree) {
    // The item is claimed before anything changes, so a refusal leaves skills and points alone. On
    // success it is gone even if the tree had no learned skill.
    if (!_items.spendOrBuy(connection, tree == HERO_TREE ? resetItemHero : resetItemMonster, 0))
        return NO_RESET_ITEM;
    for (auto it = learned.begin(); it != learned.end();) {
        const Skill* known = skill(it->first);
        if (known && known->tree == tree) {
            // One point comes back for each level: resetting the sample's monster tree returns 2
            // points for skill 4001 and removes it. A learned type missing from `skills` has no
            // known tree and stays.
            points(tree) = static_cast<uint16_t>(points(tree) + it->second);
            it = learned.erase(it);
        } else {
            ++it;
        }
    }
    return 0;
}

void PeerHero::answerSkillOperate(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = body.u16();
    if (body.u16() != 0) throw WireError("the result word must be 0");
    const uint32_t data1 = body.u32();
    if (body.u32() != 0) throw WireError("the second value must be 0");
    body.expectEnd();
    expectLoggedIn(connection);
    if (action != LEV_UP && data1 != 0) throw WireError("a reset names no skill");
    // An action that matches none of the three lines below keeps this code and is refused.
    uint16_t result = NOT_SUPPORTED;
    if (action == LEV_UP) result = levelUp(data1);
    if (action == RESET_COMMON) result = reset(connection, HERO_TREE);
    if (action == RESET_MONSTER) result = reset(connection, MONSTER_TREE);
    if (result != 0) {
        connection.send(header(SKILL_OPERATE, action, result));
        return;
    }
    game::SkillOperateVo answer;
    if (action == LEV_UP) {
        answer.sData1 = data1;
        // The entry exists here, because `levelUp` succeeded, so this reads the new level and
        // inserts nothing.
        answer.sData2 = learned[data1];
    }
    connection.send(
        FrameWriter(SKILL_OPERATE).u16(action).u16(0).raw(game::FieldsWrite::bytesOf(answer)).bytes());
    // The points left in the trees follow as the level push, as the game server sends them.
    connection.send(levelFrame());
}

void PeerHero::answerAct(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = body.u16();
    if (body.u16() != 0) throw WireError("the result word must be 0");
    const uint32_t data = body.u32();
    const std::string name = body.fixedStr(32);
    body.expectEnd();
    expectLoggedIn(connection);
    if (action != RECRUIT_NEW && !name.empty()) throw WireError("only a new hero carries a name");
    // Each group covers two state values. The bounty needs a captured hero, while reviving and
    // recruiting need a dead one.
    const bool captured = hero.state == 2 || hero.state == 5;
    const bool dead = hero.state == 3 || hero.state == 4;
    uint16_t result = 0;
    switch (action) {
        case LOOKFACE_SET:
            // Portraits run from 1 to `portraits`, so 0 is refused here although the sample hero
            // starts with it.
            if (data == 0 || data > portraits) result = BAD_PORTRAIT;
            if (result == 0) hero.portrait = data;
            break;
        // The bounty is checked against the state and acknowledged; the hero stays as it was.
        case REWARD:
            if (!captured) result = WRONG_STATE;
            break;
        // Both bring the hero back to state 1. A revival keeps portrait and name, while a new hero
        // takes them from the request; level, experience and points stay in either case.
        case REVIVE:
        case RECRUIT_NEW:
            if (!dead) result = WRONG_STATE;
            if (result == 0) hero.state = 1;
            if (result == 0 && action == RECRUIT_NEW) {
                hero.portrait = data;
                hero.name = name;
            }
            break;
        default:
            result = NOT_SUPPORTED;
            break;
    }
    if (result != 0) {
        connection.send(header(HERO_ACT, action, result));
        return;
    }
    game::HeroActReceiveVo answer;
    answer.nData = data;
    connection.send(FrameWriter(HERO_ACT).u16(action).u16(0).raw(game::FieldsWrite::bytesOf(answer)).bytes());
    // The answer merely echoes `data`, so the full record follows when the state has changed. A
    // new portrait gets the echo alone.
    if (action == REVIVE || action == RECRUIT_NEW) connection.send(heroFrame(cityId(), hero, true));
}

}  // namespace testpeer
