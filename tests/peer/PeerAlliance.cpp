/*
 * Plays the server's side of alliance membership and alliance settings for one player. Two
 * handlers read a request to its end, throw `WireError` if its layout or fixed values are wrong or
 * the login is missing, then check the alliance rules, change the tables and answer with a result
 * code. The player's alliance is not stored here but in the account's first city, where 0 means
 * none, while `rank` is held beside it and has to be changed together with it. Answers are built
 * from the state after the change, so a case must finish its updates before it answers.
 */
#include "peer/PeerAlliance.h"

#include <algorithm>

#include "game/module/alliance/net/AllianceCreateInfo.h"
#include "game/module/alliance/net/AllianceMemberInfo.h"
#include "game/net/core/FieldsWrite.h"
#include "peer/PeerFrames.h"
#include "peer/TestPeer.h"
#include "peer/Wire.h"

namespace testpeer {

namespace {

// Membership actions.
constexpr uint16_t APPLY = 1, QUIT = 2, INVITE = 3, INVITE_ACCEPT = 4, INVITE_REFUSE = 5, ACCEPT = 6,
                   REFUSE = 7, PROMOTE = 8, DEMOTE = 9, FIRE = 10, ABDICATE = 11, ITEM_SIGN = 12,
                   CANCEL_ITEM_SIGN = 13, CANCEL_REQUEST = 14, CANCEL_INVITE = 15;
// Settings actions.
constexpr uint16_t CREATE = 1, ICON_SET = 2, DISMISS = 7, QUERY = 8, RENAME = 10;
// The small action that reports the player's alliance and rank.
constexpr uint16_t ALLIANCE_ID_PUSH = 8;
// A rank change is marked 1 by the client.
constexpr uint32_t RANK_CHANGE_MARK = 1;

// A membership request as read. Accepted cases may overwrite `id` or `data` before answering,
// because the answer is built from this same record.
struct MemberRequest {
    uint16_t action = 0;
    uint32_t id = 0;
    uint32_t data[4] = {};
};

std::vector<uint8_t> memberFrame(const MemberRequest& request, uint16_t result) {
    FrameWriter f(PeerAlliance::ALLIANCE_MEMBER);
    f.u16(request.action).u16(result);
    // A refusal carries the id too, and ends there.
    if (result != 0) return f.u32(request.id).bytes();
    // On success the request's id and four values go back, including what the handler has filled
    // in meanwhile.
    game::AllianceMemberReceiveVo answer;
    answer.idData1 = request.id;
    answer.nData1 = static_cast<int32_t>(request.data[0]);
    answer.nData2 = static_cast<int32_t>(request.data[1]);
    answer.nData3 = static_cast<int32_t>(request.data[2]);
    answer.nData4 = static_cast<int32_t>(request.data[3]);
    return f.raw(game::FieldsWrite::bytesOf(answer)).bytes();
}

// The size of a text as an AMF 3 string value: marker, U29 length, bytes; 1 for none.
uint32_t amfSize(size_t bytes, bool absent) {
    if (absent) return 1;
    // The length is shifted left with the low bit set, and 7 bits fit in each of the first header
    // bytes. 63 bytes give 127, one header byte and a size of 65; 64 bytes give 129, two header
    // bytes and a size of 67. An empty but present text has size 2.
    const size_t header = (bytes << 1 | 1) < 0x80 ? 1 : (bytes << 1 | 1) < 0x4000 ? 2 : 3;
    return static_cast<uint32_t>(1 + header + bytes);
}

// Takes the request of that id and type out of the list; false when there was none.
bool take(std::vector<PeerAlliance::Request>& list, uint32_t id, uint16_t type) {
    // Both must match, because one list can hold an application (type 1) and an invitation (type
    // 2) under the same id.
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const PeerAlliance::Request& r) { return r.id == id && r.type == type; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

bool sameGood(const PeerAlliance::Wish& a, const PeerAlliance::Wish& b) {
    // The signer is left out on purpose of the comparison; callers that need one player's wish
    // test it as well.
    return a.type == b.type && a.data1 == b.data1 && a.data2 == b.data2 && a.configCount == b.configCount;
}

}  // namespace

PeerAlliance::PeerAlliance(TestPeer& peer) : _peer(peer) {
    peer.setHandler(Role::Game, ALLIANCE_MEMBER,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerMember(c, f); });
    peer.setHandler(Role::Game, ALLIANCE_CREATE,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerSettings(c, f); });
}

// Assigns the tables instead of appending, so a repeated call restores them. The player's own
// alliance and rank are left as they are.
void PeerAlliance::giveSampleAccount() {
    alliances = {{SAMPLE_WOLVES, true}, {SAMPLE_RAVENS, false}};
    userRequests = {{SAMPLE_WOLVES, 3, 2, 5, 52000, 310, "Aldric", "", "Wolves"},
                    {SAMPLE_RAVENS, 6, 1, 3, 18000, 95, "Mirela", "", "Ravens"}};
    // The player counts as having applied to the Ravens, so another application there is refused
    // with `ALREADY`.
    applications = {SAMPLE_RAVENS};
    initials = "WLF", name = "Wolves", headline = "Hold the river", announcement = "Help each other build.";
    icon = 3, giftLevel = 2, honor = 1200;
    members = {{8001, LEADER, 52000, "Aldric"},
               {8002, 4, 30000, "Brenna"},
               {8003, 3, 21000, "Corwin"},
               {8004, 2, 9000, "Dalla"},
               {8005, 1, 4000, "Edric"}};
    allianceRequests = {{8010, 2, 1, 0, 3500, 12, "Fenna", "Let me in", ""},
                        {8011, 4, 2, 0, 2600, 8, "Garrick", "", ""}};
    wishes = {{700027, 0, 0, 5, "Brenna"}, {700027, 0, 0, 5, "Dalla"}};
    costRecord = {{8002, 400, 120, 1, 0, "Brenna"}, {8004, 150, 60, 1, 0, "Dalla"}};
    boughtRecord = {{700027, 0, 0, 5, 1700000000, "Brenna"}};
}

uint32_t PeerAlliance::ownAlliance() const {
    const auto& cities = _peer.options().account.cities;
    // An account without cities reads as being in no alliance.
    return cities.empty() ? 0 : cities.front().allianceId;
}

uint32_t PeerAlliance::ownCity() const {
    const auto& cities = _peer.options().account.cities;
    return cities.empty() ? 0 : cities.front().cityId;
}

std::string PeerAlliance::ownName() const {
    const auto& cities = _peer.options().account.cities;
    return cities.empty() ? std::string() : cities.front().cityName;
}

// Returns a pointer into the vector, or null for an unknown id. It is valid only until `members`
// grows or shrinks.
PeerAlliance::Member* PeerAlliance::member(uint32_t id) {
    auto it = std::find_if(members.begin(), members.end(), [id](const Member& m) { return m.id == id; });
    return it == members.end() ? nullptr : &*it;
}

void PeerAlliance::setOwnAlliance(uint32_t id) {
    auto& cities = _peer.options().account.cities;
    // Without a city the id is dropped and `ownAlliance` goes on returning 0.
    if (!cities.empty()) cities.front().allianceId = id;
}

std::vector<uint8_t> PeerAlliance::settingsAnswer(uint16_t action, uint16_t result) const {
    FrameWriter f(ALLIANCE_CREATE);
    f.u16(action).u16(result);
    // A refusal ends after the result word; only a success carries the settings.
    if (result != 0) return f.bytes();
    game::AllianceCreateReceiveVo settings;
    settings.nData1 = static_cast<int32_t>(recruit);
    settings.nData2 = static_cast<int32_t>(language);
    settings.sIcon = icon;
    // This is the plain byte count, unlike the length in a request, which is the AMF 3 size.
    settings.sLen = static_cast<uint32_t>(announcement.size());
    settings.szInitials = initials;
    settings.szName = name;
    settings.szHeadline = headline;
    settings.szAnnounce1 = announcement;
    f.raw(game::FieldsWrite::bytesOf(settings));
    return f.bytes();
}

void PeerAlliance::answerSettings(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = body.u16();
    if (body.u16() != 0) throw WireError("the result word must be 0");
    body.u32();
    body.u32();
    const uint16_t chosenIcon = body.u16();
    const uint16_t length = body.u16();
    const std::string newInitials = body.fixedStr(8), newName = body.fixedStr(32);
    body.fixedStr(64);
    // The field is as wide as the request's own length says, so that length has to be read first.
    const std::string text = body.fixedStr(length);
    body.expectEnd();
    // A text of 20 bytes must come with length 22. A query has no announcement, so its length must
    // be 1.
    if (length != amfSize(text.size(), action == QUERY))
        throw WireError("the announcement's length must be its AMF 3 size");
    if (!connection.loggedIn) throw WireError("request before the login");
    auto answer = [&](uint16_t result) { connection.send(settingsAnswer(action, result)); };
    switch (action) {
        case CREATE:
            // Founding is refused while the player belongs to an alliance, before any of the old
            // settings are overwritten.
            if (ownAlliance() != 0) return answer(IN_ALLIANCE);
            initials = newInitials, name = newName, icon = chosenIcon, headline.clear(), announcement.clear();
            // The lists of an earlier alliance are emptied, so the new one starts without members,
            // requests or wishes.
            members.clear(), allianceRequests.clear(), wishes.clear();
            setOwnAlliance(CREATED_ALLIANCE);
            rank = LEADER;
            answer(0);
            // Called after the answer, so whatever the callback sends reaches the client behind
            // it.
            if (founded) founded(connection);
            return;
        case ICON_SET:
            if (ownAlliance() == 0 || rank < LEADER) return answer(NO_RIGHT);
            // Only the icon is taken; initials and name in the same request are ignored. A rename
            // does the reverse.
            icon = chosenIcon;
            return answer(0);
        case RENAME:
            if (ownAlliance() == 0 || rank < LEADER) return answer(NO_RIGHT);
            initials = newInitials, name = newName;
            return answer(0);
        case DISMISS:
            if (ownAlliance() == 0 || rank < LEADER) return answer(NO_RIGHT);
            // The alliance id and the rank are reset together, but name, initials and icon stay
            // and are still sent in this answer.
            setOwnAlliance(0);
            members.clear(), allianceRequests.clear(), wishes.clear();
            rank = 1;
            return answer(0);
        case QUERY:
            return answer(ownAlliance() == 0 ? NO_SUCH : 0);
        default:
            return answer(NOT_SUPPORTED);
    }
}

void PeerAlliance::answerMember(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    MemberRequest request;
    request.action = body.u16();
    if (body.u16() != 0) throw WireError("the result word must be 0");
    request.id = body.u32();
    for (uint32_t& value : request.data) value = body.u32();
    body.expectEnd();
    if (!connection.loggedIn) throw WireError("request before the login");
    const uint16_t action = request.action;
    const uint32_t id = request.id;
    const bool rankChange = action == PROMOTE || action == DEMOTE;
    const bool signUp = action == ITEM_SIGN || action == CANCEL_ITEM_SIGN;
    // `data[0]` is the wanted rank and is judged later against the ranks; here only the fixed part
    // is checked.
    if (rankChange && (request.data[1] != RANK_CHANGE_MARK || request.data[2] || request.data[3]))
        throw WireError("a rank change carries its rank and the mark 1");
    if (!rankChange && !signUp &&
        std::any_of(std::begin(request.data), std::end(request.data), [](uint32_t v) { return v != 0; }))
        throw WireError("the four values must be 0");
    // The third value must arrive as 0, since the answer puts the player's city id there.
    if (signUp && request.data[2] != 0) throw WireError("the signer is the server's to name");
    // Both lambdas hold `request` by reference, so changes made to it before the call appear in
    // the answer.
    auto refuse = [&](uint16_t result) { connection.send(memberFrame(request, result)); };
    auto accept = [&] { connection.send(memberFrame(request, 0)); };
    const bool inAlliance = ownAlliance() != 0;
    switch (action) {
        case APPLY:
            // Tested before `alliances[id]` is read, because indexing would add an unknown id as a
            // closed alliance.
            if (!alliances.count(id)) return refuse(NO_SUCH);
            if (inAlliance) return refuse(IN_ALLIANCE);
            // An open alliance admits at once if `admitsOpen` is set; otherwise the application is
            // only noted.
            if (admitsOpen && alliances[id]) {
                setOwnAlliance(id);
                rank = 1;
                userRequests.clear();
                accept();
                // The order is the answer, then the push with the new alliance and rank, then the
                // callback, which can rely on both having been sent.
                connection.send(PeerFrames::smallAction(ALLIANCE_ID_PUSH, 0, {id, rank}));
                if (admitted) admitted(connection);
                return;
            }
            // `insert` reports false for an id already in the set, which makes a second
            // application `ALREADY`.
            if (!applications.insert(id).second) return refuse(ALREADY);
            return accept();
        case QUIT:
            if (!inAlliance) return refuse(NO_SUCH);
            if (rank == LEADER) return refuse(NO_RIGHT);  // the leader hands over the lead or dismisses
            setOwnAlliance(0);
            rank = 1;
            // The answer to leaving names the player's city instead of the id that was asked.
            request.id = ownCity();
            return accept();
        case INVITE_ACCEPT:
            if (inAlliance) return refuse(IN_ALLIANCE);
            // The invitation is looked up before anything changes, so an unknown one leaves the
            // player's state alone. Once accepted, the remaining requests are dropped as well.
            if (!take(userRequests, id, 2)) return refuse(NO_SUCH);
            setOwnAlliance(id);
            rank = 1;
            userRequests.clear();
            accept();
            if (admitsOpen) {
                connection.send(PeerFrames::smallAction(ALLIANCE_ID_PUSH, 0, {id, rank}));
                if (admitted) admitted(connection);
            }
            return;
        case INVITE_REFUSE:
            if (!take(userRequests, id, 2)) return refuse(NO_SUCH);
            return accept();
        case CANCEL_REQUEST:
            if (!take(userRequests, id, 1)) return refuse(NO_SUCH);
            // Forgetting the application lets the player apply to the same alliance again.
            applications.erase(id);
            return accept();
        case CANCEL_INVITE:
            if (!inAlliance || rank < INVITE_RANK) return refuse(NO_RIGHT);
            if (!take(allianceRequests, id, 2)) return refuse(NO_SUCH);
            invitations.erase(id);
            return accept();
        case INVITE: {
            // `players` maps an id to that player's alliance, 0 for none; an unknown id is refused
            // before the player's own right is looked at.
            auto player = players.find(id);
            if (player == players.end()) return refuse(NO_SUCH);
            if (!inAlliance || rank < INVITE_RANK) return refuse(NO_RIGHT);
            if (player->second != 0) return refuse(IN_ALLIANCE);
            if (!invitations.insert(id).second) return refuse(ALREADY);
            if (auto known = invitable.find(id); known != invitable.end()) {
                allianceRequests.push_back(known->second);
                // The type is set to 2 whatever the template says, so that `CANCEL_INVITE` can
                // find the entry. A player missing from `invitable` is invited without a list
                // entry.
                allianceRequests.back().type = 2;
            }
            return accept();
        }
        case ACCEPT:
        case REFUSE: {
            if (!inAlliance || rank < INVITE_RANK) return refuse(NO_RIGHT);
            auto it = std::find_if(allianceRequests.begin(), allianceRequests.end(),
                                   [id](const Request& r) { return r.id == id && r.type == 1; });
            if (it == allianceRequests.end()) return refuse(ALREADY);  // withdrawn, or never made
            // The power and name are copied before the erase below, which invalidates `it`.
            if (action == ACCEPT) members.push_back({id, 1, it->power, it->name});
            // Removes all entries of this player, so an invitation to the same id goes together
            // with the application.
            allianceRequests.erase(std::remove_if(allianceRequests.begin(), allianceRequests.end(),
                                                  [id](const Request& r) { return r.id == id; }),
                                   allianceRequests.end());
            return accept();
        }
        case PROMOTE:
        case DEMOTE: {
            Member* target = member(id);
            if (!target) return refuse(NO_SUCH);
            const uint32_t wanted = request.data[0];
            const bool up = action == PROMOTE;
            // The wanted rank must lie below the player's own and differ from the target's in the
            // right direction. If rank 4 suffices for `INVITE_RANK`, it may promote a member of
            // rank 2 to 3 but not to 4, and demote that member only to 1.
            if (rank < INVITE_RANK || wanted < 1 || wanted >= rank || target->rank >= rank ||
                (up ? wanted <= target->rank : wanted >= target->rank))
                return refuse(NO_RIGHT);
            target->rank = wanted;
            return accept();
        }
        case FIRE: {
            Member* target = member(id);
            if (!target) return refuse(NO_SUCH);
            // Members of equal or higher rank cannot be removed, even by someone with the right to
            // remove others.
            if (target->rank >= rank || rank < INVITE_RANK) return refuse(NO_RIGHT);
            // The pointer is turned back into an index, as `erase` needs an iterator.
            members.erase(members.begin() + (target - members.data()));
            return accept();
        }
        case ABDICATE: {
            Member* target = member(id);
            if (!target) return refuse(NO_SUCH);
            if (rank < LEADER) return refuse(NO_RIGHT);
            // The member takes the lead and the player falls to `INVITE_RANK`, which keeps the
            // right to invite and to change lower ranks.
            target->rank = LEADER;
            rank = INVITE_RANK;
            return accept();
        }
        case ITEM_SIGN:
        case CANCEL_ITEM_SIGN: {
            if (!inAlliance) return refuse(NO_RIGHT);
            // `data[2]` is skipped, and the signer is the player's own name, not something the
            // request can choose.
            const Wish wish{id, request.data[0], request.data[1], request.data[3], ownName()};
            // Good and signer are compared together, so Brenna and Dalla can both wish for the
            // same item in the sample data, while one player cannot sign twice for it.
            auto held = std::find_if(wishes.begin(), wishes.end(), [&](const Wish& w) {
                return sameGood(w, wish) && w.signer == wish.signer;
            });
            if (action == ITEM_SIGN) {
                if (held != wishes.end()) return refuse(ALREADY);
                wishes.push_back(wish);
            } else {
                if (held == wishes.end()) return refuse(NO_SUCH);
                wishes.erase(held);
            }
            // Filled in only after the wish was added or removed, so a refusal leaves the request
            // untouched.
            request.data[2] = ownCity();
            return accept();
        }
        default:
            return refuse(NOT_SUPPORTED);
    }
}

}  // namespace testpeer
