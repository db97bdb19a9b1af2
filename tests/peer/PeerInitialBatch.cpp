#include "peer/PeerInitialBatch.h"

#include <functional>
#include <map>

#include "game/data/vo/chest/ChestCDInfoReceiveVo.h"
#include "game/data/vo/pay/PayGiftReceiveVo.h"
#include "game/module/activitys/net/ActivityTime.h"
#include "game/module/hospital/net/CureRepairInfo.h"
#include "game/module/treasury/net/Treasury.h"
#include "game/module/vip/net/VipInfo.h"
#include "game/net/core/FieldsWrite.h"
#include "peer/PeerFrames.h"
#include "peer/PeerHero.h"
#include "peer/PeerPlayerState.h"
#include "peer/PeerTasks.h"
#include "peer/TestPeer.h"
#include "peer/Wire.h"

namespace testpeer {

namespace {

using Reply = std::function<void(FrameWriter&, const PeerOptions&)>;

// Result codes the client takes as the last frame of a paged answer.
constexpr uint16_t LAST_PAGE = 3;
constexpr uint32_t TUTORIAL_RECORD = 10001;

// A run of zero words: empty heads, counts of 0.
void zeros(FrameWriter& frame, size_t bytes) {
    for (size_t i = 0; i < bytes; ++i) frame.u8(0);
}

// The body of a reply record left as it is made: no entries, every field 0.
template <class Vo>
Reply emptyRecord() {
    return [](FrameWriter& f, const PeerOptions&) { f.raw(game::FieldsWrite::bytesOf(Vo())); };
}

uint32_t cityId(const PeerOptions& options) {
    return options.account.cities.empty() ? 0 : options.account.cities.front().cityId;
}

struct Answer {
    uint16_t result = 0;
    Reply body;
};

// What follows the action and result of each reply.
const std::map<uint16_t, Answer>& answers() {
    static const std::map<uint16_t, Answer> table = {
        // shop head of shop 1001 without goods
        {5029,
         {0,
          [](FrameWriter& f, const PeerOptions&) {
              f.u32(1001);
              zeros(f, 6 * 4);
              f.u32(0);
          }}},
        // skill list: its flag and count (0) stand where the action and result are; the city
        {5096, {0, [](FrameWriter& f, const PeerOptions& o) { f.u64(cityId(o)); }}},
        // watchtower marches arrive as pushes; the answer is the 44-byte head (its
        // 8-bit result and count 0 in the result's place) without troops
        {5207, {0, [](FrameWriter& f, const PeerOptions&) { zeros(f, 40); }}},
        // VIP record without VIP time
        {5021,
         {0, [](FrameWriter& f,
                const PeerOptions&) { f.raw(game::FieldsWrite::bytesOf(game::VIPReceiveVo())); }}},
        // chest times, data, and no chests
        {5135, {0, emptyRecord<game::ChestCDInfoReceiveVo>()}},
        // no technologies (the refresh flag 0 sits in the result's place)
        {5093, {0, [](FrameWriter& f, const PeerOptions&) { f.u32(0); }}},
        // no help requests
        {5102, {0, [](FrameWriter& f, const PeerOptions&) { zeros(f, 8); }}},
        // equipment: the city, last frame of an empty list
        {5032,
         {0, [](FrameWriter& f, const PeerOptions& o) { f.u32(cityId(o)).u32(0).u32(0).u16(1).u16(0); }}},
        // no wounded troops
        {5091, {0, emptyRecord<game::CureRepairInfoReceiveVo>()}},
        // no prisoners
        {5120, {LAST_PAGE, [](FrameWriter& f, const PeerOptions&) { zeros(f, 12); }}},
        // no running activities
        {5013, {0, emptyRecord<game::ActivityTimeReceiveVo>()}},
        // no tips
        {5125, {0, [](FrameWriter& f, const PeerOptions&) { f.u32(0); }}},
        // no investments
        {5123, {0, emptyRecord<game::TreasuryReceiveVo>()}},
        // an empty roster
        {5139, {LAST_PAGE, [](FrameWriter& f, const PeerOptions&) { zeros(f, 8); }}},
        // the last line of an empty history: a line without sender, which the client skips
        {5130,
         {LAST_PAGE, [](FrameWriter& f, const PeerOptions&) { zeros(f, 4 + 4 + 8 + 32 + 4 * 6 + 2 + 2); }}},
        // the last frame of the offers: one without items
        {5118, {LAST_PAGE, emptyRecord<game::PayGiftReceiveVo>()}},
        // no sign-in days, no entries
        {5014, {0, [](FrameWriter& f, const PeerOptions&) { zeros(f, 4 + 4 + 2 + 2); }}},
        // the kingdom list in one frame: no cross-kingdom war (its phase, end time
        // and two parameters 0), the end flag 1 and no kingdoms
        {5230,
         {0,
          [](FrameWriter& f, const PeerOptions&) {
              zeros(f, 4 * 4);
              f.u32(1).u32(0);
          }}},
        // no points yet; the daily reset a day after the server time
        {5028,
         {0,
          [](FrameWriter& f, const PeerOptions& o) {
              f.u32(0).u32(0).u32(static_cast<uint32_t>(o.serverTimeMs / 1000 + 86400)).u32(0).u16(0).u16(0);
          }}},
    };
    return table;
}

}  // namespace

const std::vector<uint16_t>& PeerInitialBatch::protocols() {
    static const std::vector<uint16_t> ids = [] {
        std::vector<uint16_t> out;
        for (const auto& [id, answer] : answers()) out.push_back(id);
        out.push_back(PeerHero::HERO_INFO);
        out.push_back(PeerTasks::TASK);
        return out;
    }();
    return ids;
}

void PeerInitialBatch::install(TestPeer& peer) {
    for (const auto& [id, answer] : answers()) {
        const uint16_t protocol = id;
        const Answer* reply = &answer;
        peer.setHandler(Role::Game, protocol,
                        [&peer, protocol, reply](PeerConnection& c, const ReceivedFrame& f) {
                            WireReader body(f.body());
                            const uint16_t action = body.u16();
                            if (!c.loggedIn) throw WireError("request before the login");
                            FrameWriter frame(protocol);
                            frame.u16(action).u16(reply->result);
                            reply->body(frame, peer.options());
                            c.send(frame.bytes());
                        });
    }
    // A player without tasks of a test's own: an empty task list.
    PeerTasks::answerNoTasks(peer);
    // The hero record starts with its owner: it has no action or result.
    peer.setHandler(Role::Game, PeerHero::HERO_INFO, [&peer](PeerConnection& c, const ReceivedFrame&) {
        if (!c.loggedIn) throw WireError("request before the login");
        const PeerOptions& o = peer.options();
        const PeerCity* city = o.account.cities.empty() ? nullptr : &o.account.cities.front();
        PeerHero::Hero hero;
        hero.level = city ? city->heroLevel : 1;
        hero.state = 0;
        hero.portrait = 0;
        hero.nextExp = 0;
        hero.name = city ? city->heroName : "";
        c.send(PeerHero::heroFrame(cityId(o), hero, true));
    });
}

std::vector<uint32_t> PeerInitialBatch::sampleJoinAward() {
    return {998, 0, 0, 200};
}

void PeerInitialBatch::answerSampleAccount(PeerPlayerState& state, const PeerOptions& options) {
    const auto now = static_cast<uint32_t>(options.serverTimeMs / 1000);
    state.amounts.clear();
    state.amounts.push_back({PeerPlayerState::GOLD, 1000, now});
    for (uint32_t type : {102u, 103u, 104u, 105u, 106u})
        state.amounts.push_back({type, options.account.resources, now});
    // Action 15: the station; action 10: the join-alliance award, 200 gold.
    state.smallAnswers = {{15, {0, 0, 0}}, {10, sampleJoinAward()}};
    // The tutorial record (5007, id 10001); none for an account whose tutorial has not started.
    if (options.account.tutorialRecord.empty())
        state.records.erase(TUTORIAL_RECORD);
    else
        state.records[TUTORIAL_RECORD] = options.account.tutorialRecord;
}

}  // namespace testpeer
