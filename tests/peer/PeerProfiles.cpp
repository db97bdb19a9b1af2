/*
 * Answers questions about other players by combining the hero, hall level and details held here
 * with the graves of PeerPrison and the worn pieces of PeerEquipment. The constructor registers
 * answer(), which checks the body, sends a head frame and then the data asked for. A malformed
 * body or a request before the login throws, while a well-formed question that can't be served
 * gets a result code.
 */
#include "peer/PeerProfiles.h"

#include "game/module/hero/net/UserProfile.h"
#include "game/module/information/net/UserProfileInfo.h"
#include "game/net/core/FieldsWrite.h"
#include "peer/PeerEquipment.h"
#include "peer/PeerPrison.h"
#include "peer/TestPeer.h"
#include "peer/Wire.h"

namespace testpeer {

namespace {

constexpr uint16_t MAIL_INFO = 1, GRAVEYARD = 2, HERO = 3;

}  // namespace

PeerProfiles::PeerProfiles(TestPeer& peer, PeerEquipment& equipment, PeerPrison& prison)
    : _equipment(equipment), _prison(prison) {
    peer.setHandler(Role::Game, USER_PROFILE,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answer(c, f); });
}

// The second id is 4294967303, which does not fit 32 bits, so only the hero question can reach
// that player; the other two actions throw on it.
std::map<uint64_t, PeerHero::Hero> PeerProfiles::samplePlayers() {
    return {{42, PeerHero::Hero{.level = 30, .portrait = 2, .name = "Vesna"}},
            {(uint64_t{1} << 32) | 7, PeerHero::Hero{.level = 12, .portrait = 3, .name = "Orin"}}};
}

std::map<uint64_t, uint32_t> PeerProfiles::sampleFortressLevels() {
    return {{42, 20}, {(uint64_t{1} << 32) | 7, 9}};
}

void PeerProfiles::giveSampleAccount() {
    players = samplePlayers();
    fortressLevels = sampleFortressLevels();
    _equipment.otherPlayers[42] = {{9501, 110001, 1, 0, 1, 1, {240001, 0, 0, 0}}};
}

std::vector<uint8_t> PeerProfiles::profileFrame(uint64_t player, const PeerHero::Hero& hero,
                                                uint32_t fortressLevel) {
    return profileFrame(player, hero, fortressLevel, Details{});
}

std::vector<uint8_t> PeerProfiles::profileFrame(uint64_t player, const PeerHero::Hero& hero,
                                                uint32_t fortressLevel, const Details& more) {
    game::UserProfileInfoReceiveVo profile;
    profile.idTarget = game::UInt64::fromValue(player);
    profile.idAlliance = game::UInt64::fromValue(more.alliance);
    profile.i64Power = game::UInt64::fromValue(hero.totalPower);
    profile.i64KillNum = game::UInt64::fromValue(more.kills);
    profile.i64Loyalty = game::UInt64::fromValue(more.loyalty);
    profile.nVipLev = more.vipLevel;
    profile.nVipEndTime = more.vipEnd;
    profile.nFortressLev = fortressLevel;
    profile.nLookface = hero.portrait;
    profile.szAllianceInitials = more.initials;
    profile.szName = hero.name;
    profile.szSignature = more.signature;
    FrameWriter f(USER_MAIL_PROFILE);
    return f.raw(game::FieldsWrite::bytesOf(profile)).bytes();
}

void PeerProfiles::answer(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = body.u16();
    if (body.u16() != 0) throw WireError("the result word must be 0");
    const uint64_t target = body.u64();
    body.expectEnd();
    if (!connection.loggedIn) throw WireError("request before the login");
    // The check covers just the two actions that name a 32-bit id; an unknown action with a high
    // half goes on to its refusal code.
    if ((action == MAIL_INFO || action == GRAVEYARD) && target >> 32 != 0)
        throw WireError("a player id is 32 bits");
    // Sends the answer's head; the target follows only on result 0, so a refusal is just the
    // action and the code.
    auto head = [&](uint16_t result) {
        FrameWriter f(USER_PROFILE);
        f.u16(action).u16(result);
        if (result == 0) {
            game::UserProfileReceiveVo asked;
            asked.idTarget = game::UInt64::fromValue(target);
            f.raw(game::FieldsWrite::bytesOf(asked));
        }
        connection.send(f.bytes());
    };
    // The action is judged before the player, so an unknown action about an unknown player gives
    // NOT_SUPPORTED.
    if (action != MAIL_INFO && action != GRAVEYARD && action != HERO) return head(NOT_SUPPORTED);
    auto player = players.find(target);
    if (player == players.end()) return head(NO_PLAYER);
    head(0);
    // Graves and pieces are looked up by the low half: 4294967303 becomes 7. A player without
    // graves gets an empty list, not a refusal.
    const uint32_t low = static_cast<uint32_t>(target);
    if (action == MAIL_INFO) {
        const auto level = fortressLevels.find(target);
        const auto more = details.find(target);
        // The hero, hall level and details are copies, so `current` can bring them up to date for
        // this frame without changing the stored samples.
        PeerHero::Hero hero = player->second;
        uint32_t fortress = level == fortressLevels.end() ? 1 : level->second;
        Details shown = more == details.end() ? Details{} : more->second;
        if (current) current(target, hero, fortress, shown);
        connection.send(profileFrame(target, hero, fortress, shown));
    }
    if (action == GRAVEYARD) _prison.sendGraves(connection, target, _prison.otherGraves[low]);
    if (action == HERO) {
        connection.send(PeerHero::heroFrame(target, player->second, false));
        _equipment.sendList(connection, low, _equipment.otherPlayers[low]);
    }
}

}  // namespace testpeer
