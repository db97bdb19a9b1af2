#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace testpeer {

class PeerConnection;
class PeerItems;
class TestPeer;
struct ReceivedFrame;

// The game server's lord hero and skills (messages 5095, 5096, 5097 and
// 5122), installed as handlers of a peer. The hero query (80 zero bytes) is
// answered with the own hero record; the skill query of the own city with
// the learned skills. A skill level-up spends one unspent point of the
// skill's tree up to the skill's highest level; a tree reset spends its reset
// item (from the bag, else bought) and gives back the points of the tree's
// skills; both are followed by the level push (5008 action 5) with the new
// points. The
// portrait can be set to one of `portraits`; a bounty, revival or new hero is
// served only for a hero in the state it needs. A refused request is
// answered with its action and one of the result codes below and changes
// nothing; every request body is checked against its layout.
class PeerHero {
public:
    static constexpr uint16_t HERO_INFO = 5095;
    static constexpr uint16_t SKILL_INFO = 5096;
    static constexpr uint16_t SKILL_OPERATE = 5097;
    static constexpr uint16_t HERO_ACT = 5122;

    // Result codes of refused requests.
    static constexpr uint16_t NO_SKILL = 1;       // no skill of that type
    static constexpr uint16_t NO_POINTS = 2;      // no unspent point in the skill's tree
    static constexpr uint16_t MAX_LEVEL = 3;      // the skill is at its highest level
    static constexpr uint16_t NO_RESET_ITEM = 4;  // the reset item is neither held nor affordable
    static constexpr uint16_t BAD_PORTRAIT = 5;   // no portrait of that number
    static constexpr uint16_t WRONG_STATE = 6;    // the act needs a captured or dead hero
    static constexpr uint16_t NOT_SUPPORTED = 7;  // an action the peer does not serve

    // The skill trees.
    static constexpr uint32_t HERO_TREE = 1;
    static constexpr uint32_t MONSTER_TREE = 2;

    struct Hero {
        uint16_t level = 1;
        uint16_t state = 1;  // 1 free, 2 and 5 captured, 3 and 4 dead
        uint32_t portrait = 1;
        uint32_t exp = 0, nextExp = 100;
        uint16_t commonPoints = 0, monsterPoints = 0;
        uint32_t power = 0, totalPower = 0, recoverSpeed = 0;
        std::string name;
        uint32_t deathTime = 0;  // sent in state 3
    };
    // A skill the server knows: its type, tree and highest level.
    struct Skill {
        uint32_t type = 0, tree = HERO_TREE, maxLevel = 1;
    };

    PeerHero(TestPeer& peer, PeerItems& items);
    PeerHero(const PeerHero&) = delete;
    PeerHero& operator=(const PeerHero&) = delete;

    Hero hero;
    std::vector<Skill> skills;
    // The learned skills: type to level.
    std::map<uint32_t, uint32_t> learned;
    uint32_t portraits = 4;
    uint32_t resetItemHero = 700030;
    uint32_t resetItemMonster = 700031;

    // The sample account's hero: level 5, no portrait chosen yet, a few
    // points, three skills of the hero tree and two of the monster tree, one
    // of each learned.
    void giveSampleAccount();
    // That hero's record: level 5, no portrait chosen yet, 40 of 500 experience, two points, 80 of 100 power.
    static Hero sampleAccountHero();
    // Pushes the own hero record to the latest game connection.
    void pushHero();
    // Pushes the hero's level, experience and points (5008 action 5).
    void pushLevel();
    // Pushes the hero's power, its most and its regeneration per hour (5008 action 6).
    void pushPower();
    // Pushes the hero record of another player (answer to a profile query).
    void pushOtherHero(uint32_t ownerId, const Hero& other);

    // A 5095 frame: the record, and for the own hero the time of death and no captor.
    static std::vector<uint8_t> heroFrame(uint64_t ownerId, const Hero& hero, bool own);

private:
    std::vector<uint8_t> levelFrame() const;
    void answerHero(PeerConnection& connection, const ReceivedFrame& frame);
    void answerSkills(PeerConnection& connection, const ReceivedFrame& frame);
    void answerSkillOperate(PeerConnection& connection, const ReceivedFrame& frame);
    void answerAct(PeerConnection& connection, const ReceivedFrame& frame);
    uint16_t levelUp(uint32_t type);
    uint16_t reset(PeerConnection& connection, uint32_t tree);
    const Skill* skill(uint32_t type) const;
    uint16_t& points(uint32_t tree);
    uint32_t cityId() const;

    TestPeer& _peer;
    PeerItems& _items;
};

}  // namespace testpeer
