/*
 * Answers a game client's mail requests from a box held in memory, and builds sample report frames
 * with fixed numbers. Each handler reads the request's body, asks for the login, settles whether
 * to refuse, and only then changes `mails` or `sent`, so a refusal leaves the box as it was. The
 * reply goes out first, and the `boxChanged` hook, report frames and attached items follow it. The
 * static builders touch no box: they return finished frames for a mail's `report`, which are sent
 * byte for byte when that mail is opened.
 */
#include "peer/PeerMail.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/module/mail/net/MailAction.h"
#include "game/module/mail/net/MailList.h"
#include "game/module/mail/net/MailReadWrite.h"
#include "game/module/mail/net/MailReports.h"
#include "game/net/core/FieldsWrite.h"
#include "peer/PeerConnection.h"
#include "peer/PeerRequest.h"
#include "peer/TestPeer.h"

namespace testpeer {

namespace {

// 5126 lists, and the search.
constexpr uint16_t INBOX = 1, REPORTS = 2, FAVOURITES = 3, NOTICES = 4, SEARCH = 6;
// 5127 actions.
constexpr uint16_t FAVOURITE = 1, REMOVE = 2, READ = 3, REMOVE_ALL = 5, READ_ALL = 6, UNFAVOURITE = 7;
// 5128 actions.
constexpr uint16_t OPEN = 1, SEND = 2, SEND_ALLIANCE = 3;
// 5009 action of a mail's items.
constexpr uint16_t MAIL_ITEMS = 1;
// The result word of a 5126 page: 0 when the page fits one frame, otherwise 2 on each frame with
// more to follow and 3 on the last. A page of five headers goes out as 2, 2 and 1 headers with
// results 2, 2, 3.
constexpr uint16_t ONE_FRAME = 0, MORE = 2, LAST = 3;
// Lower bounds of the kinds: 51 to 100 are reports, 101 and up notices, and whatever is below 51
// counts as a player's mail.
constexpr uint16_t FIRST_REPORT = 51, FIRST_NOTICE = 101;
// The bytes of one header in a 5126 request, the sum of the fields answerList reads:
// 8+2+2+4+2+2+4+16+32+64+64. Change it together with those reads.
constexpr size_t HEADER_SIZE = 200;

// Tests the higher bound first, so kind 101 is a notice before it could pass as a report. The
// result is 1, 2 or 4; favourites is not a kind.
uint16_t listOf(const PeerMail::Mail& mail) {
    return mail.kind >= FIRST_NOTICE ? NOTICES : mail.kind >= FIRST_REPORT ? REPORTS : INBOX;
}

// Favourites go by the saved bit and the other lists by kind, so a saved report shows both under 2
// and under 3. A list number outside 1 to 4 matches no mail.
bool inList(const PeerMail::Mail& mail, uint32_t list) {
    return list == FAVOURITES ? (mail.status & PeerMail::SAVED) != 0 : listOf(mail) == list;
}

// The short form of a mail for the lists. Its content is cut to the first 63 bytes; the whole text
// goes out when the mail is opened.
game::MailListInfoVo header(const PeerMail::Mail& m) {
    game::MailListInfoVo h;
    h.idMail = game::UInt64::fromValue(m.id);
    h.sStatus = m.status;
    h.sSubType = m.kind;
    h.nSendTime = m.time;
    h.idSender = m.sender;
    h.szSender = m.senderName;
    h.szTitle = m.title;
    h.szContent = m.content.substr(0, 63);
    return h;
}

// The numbers of a battle side after its rank: VIP, title, the five
// resources, groups and place, power lost, the general, the totals, the
// object type.
using FightNumbers = game::MailFightReceiveVo;

// One 5222 frame. `numbers` is taken by value, so filling in the id, side, rank, end flag and
// entries leaves the shared samples as they are. Side 1 is the attacker and 2 the defender; `end`
// is 0 while another frame of the same side follows. In the calls below `rank` equals the number
// of entries (3, 4 and 7).
std::vector<uint8_t> fightPart(uint64_t id, uint32_t side, uint32_t rank, uint32_t end,
                               std::vector<std::string> entries, FightNumbers numbers = {}) {
    numbers.idMail = game::UInt64::fromValue(id);
    numbers.nAction = side;
    numbers.nRank = rank;
    numbers.nEndFlag = end;
    numbers.szData = std::move(entries);
    return FrameWriter(PeerMail::MAIL_FIGHT).raw(game::FieldsWrite::bytesOf(numbers)).bytes();
}

}  // namespace

// The handlers keep `this`, so the box has to live as long as the peer may call them.
PeerMail::PeerMail(TestPeer& peer) : _peer(peer) {
    peer.setHandler(Role::Game, MAIL_LIST,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerList(c, f); });
    peer.setHandler(Role::Game, MAIL_ACTION,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerAction(c, f); });
    peer.setHandler(Role::Game, MAIL_RW,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerReadWrite(c, f); });
}

// The pointer goes into `mails` and holds only until a mail is added or removed. It is null for an
// unknown id; of two mails with one id the earlier is found.
PeerMail::Mail* PeerMail::find(uint64_t id) {
    auto found = std::find_if(mails.begin(), mails.end(), [id](const Mail& m) { return m.id == id; });
    return found == mails.end() ? nullptr : &*found;
}

void PeerMail::answerList(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    const uint32_t page = body.u16();
    const uint32_t count = body.u16();
    body.u32();
    // Checked before the headers are read: with count 2 exactly 400 bytes must be left. The loop
    // below then uses up the body, which is why no end check follows it.
    if (body.left() != count * HEADER_SIZE)
        throw WireError("the mail list request's count is not its headers");
    std::string searched;
    // Walks each header field by field in wire order and keeps only the 32-byte sender name, which
    // is what a search looks for.
    for (uint32_t i = 0; i < count; ++i) {
        body.u64(), body.u16(), body.u16(), body.u32(), body.u16(), body.u16(), body.u32(), body.fixedStr(16);
        searched = body.fixedStr(32);
        body.fixedStr(64), body.fixedStr(64);
    }
    PeerRequest::requireLogin(connection);
    // Serves lists 1 to 4, and the search only with exactly one header, since that header carries
    // the name. Action 5 is refused here.
    if ((action < INBOX || action > NOTICES) && !(action == SEARCH && count == 1)) {
        connection.send(PeerRequest::reply(MAIL_LIST, action, NOT_SUPPORTED).bytes());
        return;
    }
    // Newest first, as the box lists them.
    std::vector<const Mail*> matching;
    // `mails` is newest last, hence the walk from the back. A search takes in mails of all lists
    // and matches any part of the sender's name, case included.
    for (auto m = mails.rbegin(); m != mails.rend(); ++m)
        if (action == SEARCH ? m->senderName.find(searched) != std::string::npos : inList(*m, action))
            matching.push_back(&*m);
    // Pages count from 1, and page 0 is taken as 1. With 7 matching mails page 2 covers 5 to 7;
    // page 3 would begin at 10, is held to 7 and comes out empty instead of running past the end.
    // A search ignores paging.
    const size_t from =
        action == SEARCH ? 0 : std::min<size_t>(matching.size(), (std::max(page, 1u) - 1) * PAGE);
    const size_t to = action == SEARCH ? matching.size() : std::min<size_t>(matching.size(), from + PAGE);
    // Rounds up, so 5 headers need (5+1)/2 = 3 frames. The minimum of one gives an empty list an
    // answer too.
    const size_t frames = std::max<size_t>(1, (to - from + HEADERS_PER_FRAME - 1) / HEADERS_PER_FRAME);
    for (size_t f = 0; f < frames; ++f) {
        const size_t first = from + f * HEADERS_PER_FRAME;
        const size_t last = std::min(to, first + HEADERS_PER_FRAME);
        const uint16_t result = frames == 1 ? ONE_FRAME : (f + 1 == frames ? LAST : MORE);
        game::MailListReceiveVo listed;
        listed.sPage = page;
        listed.sCount = static_cast<int16_t>(last - first);
        // The number of matching mails over all pages, not of those in this frame.
        listed.idData = static_cast<uint32_t>(matching.size());
        for (size_t i = first; i < last; ++i) listed.stMail.push_back(header(*matching[i]));
        FrameWriter reply = PeerRequest::reply(MAIL_LIST, action, result);
        reply.raw(game::FieldsWrite::bytesOf(listed));
        connection.send(reply.bytes());
    }
}

// Marks or removes either the mails named by id or a whole list. Everything is checked before the
// first mail is touched, so one unknown id refuses the whole request.
void PeerMail::answerAction(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    const uint32_t list = body.u32();
    const uint32_t count = body.u32();
    if (body.left() != count * 8) throw WireError("the mail action request's count is not its ids");
    std::vector<uint64_t> ids(count);
    for (uint64_t& id : ids) id = body.u64();
    PeerRequest::requireLogin(connection);
    // These two actions go by `list`; the ids they may carry are echoed in the reply but choose
    // nothing.
    const bool whole = action == REMOVE_ALL || action == READ_ALL;
    uint16_t result = 0;
    // List 5 is accepted though no mail is ever in it: such a request succeeds and changes
    // nothing.
    if (whole ? (list < INBOX || list > 5)
              : (action != FAVOURITE && action != REMOVE && action != READ && action != UNFAVOURITE))
        result = NOT_SUPPORTED;
    else if (!whole && std::any_of(ids.begin(), ids.end(), [this](uint64_t id) { return !find(id); }))
        result = NO_SUCH;
    if (result != 0) {
        connection.send(PeerRequest::reply(MAIL_ACTION, action, result).bytes());
        return;
    }
    for (Mail& m : mails) {
        // Counting instead of pairing lets an id be sent twice without harm: the mail is still
        // marked once.
        const bool chosen = whole ? inList(m, list) : std::count(ids.begin(), ids.end(), m.id) > 0;
        if (!chosen) continue;
        if (action == FAVOURITE) m.status |= SAVED;
        if (action == UNFAVOURITE) m.status &= ~SAVED;
        // Adding 1 to a status whose lowest bit is set clears that bit and carries into the next:
        // 1 becomes 2, and a saved 5 becomes 6 with the saved bit kept. This relies on bit 1 being
        // clear beforehand. The test on UNREAD keeps a second reading from adding again.
        if ((action == READ || action == READ_ALL) && (m.status & UNREAD)) m.status += 1;
    }
    // The mails that stay keep their order, so the box is still newest last.
    if (action == REMOVE || action == REMOVE_ALL)
        mails.erase(std::remove_if(mails.begin(), mails.end(),
                                   [&](const Mail& m) {
                                       return whole ? inList(m, list)
                                                    : std::count(ids.begin(), ids.end(), m.id) > 0;
                                   }),
                    mails.end());
    game::MailActionReceiveVo marked;
    marked.nData = list;
    for (uint64_t id : ids) marked.stID.push_back(game::UInt64::fromValue(id));
    FrameWriter reply = PeerRequest::reply(MAIL_ACTION, action, 0);
    reply.raw(game::FieldsWrite::bytesOf(marked));
    connection.send(reply.bytes());
    // Told after the reply, so what the hook sends arrives behind it. Favourite marks leave the
    // unread state alone and are not reported.
    if (action != FAVOURITE && action != UNFAVOURITE && boxChanged) boxChanged(connection);
}

// Opens a mail or takes one the player sends. `opened` is set only when an existing mail is
// opened, and the rest of the method tells the two cases apart by it.
void PeerMail::answerReadWrite(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    // The mail's id when opening, the receiver's player id when sending.
    const uint64_t id = body.u64();
    body.u32();
    if (body.u32() != 0) throw WireError("the mail request's count must be 0");
    // Braces make the three reads run from left to right, in wire order; as arguments of a plain
    // function call their order would not be fixed.
    Sent mail{static_cast<uint32_t>(id), body.fixedStr(32), body.fixedStr(64), body.fixedStr(384)};
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    uint16_t result = 0;
    Mail* opened = action == OPEN ? find(id) : nullptr;
    // A player id must fit 32 bits and be in `players`. A mail to the alliance has no receiver to
    // look up.
    if (action == OPEN && !opened)
        result = NO_SUCH;
    else if (action == SEND && (id >> 32 != 0 || players.count(mail.receiver) == 0))
        result = NO_SUCH;
    else if (action != OPEN && action != SEND && action != SEND_ALLIANCE)
        result = NOT_SUPPORTED;
    FrameWriter reply = PeerRequest::reply(MAIL_RW, action, result);
    // Taken before the status changes below; read afterwards it would always be false and the hook
    // would never be told.
    const bool wasUnread = result == 0 && opened && (opened->status & UNREAD);
    game::MailReadWriteReceiveVo answer;
    if (result == 0 && opened) {
        if (opened->status & UNREAD) opened->status += 1;
        answer.idData1 = game::UInt64::fromValue(opened->id);
        answer.nData1 = opened->sender;
        answer.nCount = static_cast<uint32_t>(opened->content.size());
        answer.szReceiver = opened->senderName;
        answer.szTitle = opened->title;
        answer.szContent = opened->content;
        reply.raw(game::FieldsWrite::bytesOf(answer));
    } else if (result == 0) {
        // A sent mail is answered with its receiver and title but not its content, and is kept in
        // `sent` for a test to look at.
        answer.idData1 = game::UInt64::fromValue(id);
        answer.szReceiver = mail.receiverName;
        answer.szTitle = mail.title;
        reply.raw(game::FieldsWrite::bytesOf(answer));
        sent.push_back(mail);
    }
    connection.send(reply.bytes());
    // `opened` points into `mails` and is used again below, so the hook must not add or remove
    // mails.
    if (wasUnread && boxChanged) boxChanged(connection);
    // A sent mail or a refusal ends with its reply.
    if (!opened) return;
    for (const auto& part : opened->report) connection.send(part);
    const auto attached = items.find(opened->id);
    if (attached == items.end()) return;
    const std::string& text = attached->second;
    FrameWriter out = PeerRequest::reply(MINI_ITEMS, MAIL_ITEMS, 0);
    // The item text goes with its length in bytes before it and no terminator. Mails without an
    // entry in `items` get no such frame.
    out.u32(0).u64(opened->id).u32(0).u16(0).u16(static_cast<uint32_t>(text.size()));
    out.raw({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    connection.send(out.bytes());
}

// Both frames repeat the id, tower level and resources; only the entries and the end flag differ.
// The last entry of the second frame is filled from level 10 on, so the default level 5 leaves it
// blank.
std::vector<std::vector<uint8_t>> PeerMail::scoutReport(uint64_t id, uint32_t level) {
    std::vector<std::vector<uint8_t>> parts;
    for (uint32_t end : {0u, 1u}) {
        game::MailDetectReceiveVo part;
        part.idMail = game::UInt64::fromValue(id);
        part.nWatchTowerLev = level;
        part.nHadWood = 100;
        part.nHadFood = 200;
        part.nHadMoney = 300;
        part.nHadStone = 400;
        part.nHadMine = 500;
        part.nEndFlag = end;
        if (end == 0)
            part.szInfo = {"#*#", "#*#", "1_50", "2_30"};
        else
            part.szInfo = {"1_7", "#*#", level >= 10 ? "700050_5" : "#*#"};
        FrameWriter out(MAIL_DETECT);
        out.raw(game::FieldsWrite::bytesOf(part));
        parts.push_back(out.bytes());
    }
    return parts;
}

namespace {

// The sample battles: Harrowgate (kingdom 1 at 80:350, VIP 3, led by general 101) against Ana of the
// Northmen (at 84:352, VIP 2, general 102): what each side lost, carried off and kept.
const FightNumbers SAMPLE_ATTACKER{.nVipLev = 3,
                                   .nWood = 1200,
                                   .nFood = 800,
                                   .nStone = 300,
                                   .nOldServerGroup = 1,
                                   .nCurServerGroup = 1,
                                   .nCurPosX = 80,
                                   .nCurPosY = 350,
                                   .nLostPower = 120,
                                   .nWarriorType = 101,
                                   .nWarriorStar = 1,
                                   .nWarriorLev = 5,
                                   .nTotalLost = 40,
                                   .nTroopTotal = 500,
                                   .nTroopSave = 10,
                                   .nTroopLost = 40,
                                   .nTroopAlive = 450};
// The numbers agree with each other: 300 troops are 20 saved, 160 lost and 120 alive, 50 traps are
// 20 lost and 30 alive, and the 180 lost in total are 160 troops and 20 traps.
const FightNumbers SAMPLE_DEFENDER{.nVipLev = 2,
                                   .nOldServerGroup = 1,
                                   .nCurServerGroup = 1,
                                   .nCurPosX = 84,
                                   .nCurPosY = 352,
                                   .nLostPower = 300,
                                   .nWarriorType = 102,
                                   .nWarriorStar = 1,
                                   .nWarriorLev = 3,
                                   .nTotalLost = 180,
                                   .nTroopTotal = 300,
                                   .nTroopSave = 20,
                                   .nTroopLost = 160,
                                   .nTroopAlive = 120,
                                   .nTrapTotal = 50,
                                   .nTrapLost = 20,
                                   .nTrapAlive = 30};

}  // namespace

// The attacker's numbers are repeated in both of its frames, the first ending in 0 and the second
// in 1. An entry such as "2_200&3_100" lists type and amount pairs.
std::vector<std::vector<uint8_t>> PeerMail::battleReport(uint64_t id) {
    // The troops each side lists add up to its totals: 500 infantry for the attacker, 300 troops
    // and 50 traps for the defender.
    return {
        fightPart(id, 1, 3, 0, {"Harrowgate", "#*#", "#*#"}, SAMPLE_ATTACKER),
        fightPart(id, 1, 4, 1, {"#*#", "1_500", "#*#", "#*#"}, SAMPLE_ATTACKER),
        fightPart(id, 2, 7, 1, {"Ana", "NRD", "#*#", "#*#", "2_200&3_100", "4_50", "#*#"}, SAMPLE_DEFENDER)};
}

// Has the same three-frame shape as battleReport. The troops add up here as well: the attacker's
// 100 are 10, 60 and 30, the defender's 80 are 20, 50 and 10.
std::vector<std::vector<uint8_t>> PeerMail::foughtReport(uint64_t id, bool monster) {
    const FightNumbers attacker{.nFood = 120,
                                .nMoney = 80,
                                .nOldServerGroup = 1,
                                .nCurServerGroup = 1,
                                .nCurPosX = 10,
                                .nCurPosY = 20,
                                .nLostPower = 35,
                                .nWarriorType = 101,
                                .nWarriorStar = 3,
                                .nWarriorLev = 2,
                                .nWarriorExp = 50,
                                .nTotalLost = 12,
                                .nTroopTotal = 100,
                                .nTroopSave = 10,
                                .nTroopLost = 60,
                                .nTroopAlive = 30,
                                .nTrapTotal = 5,
                                .nTrapSave = 2,
                                .nTrapLost = 1,
                                .nTrapAlive = 2};
    FightNumbers defender{.nOldServerGroup = 1,
                          .nCurServerGroup = 1,
                          .nCurPosX = 40,
                          .nCurPosY = 41,
                          .nLostPower = 20,
                          .nWarriorType = 102,
                          .nWarriorStar = 5,
                          .nWarriorLev = 4,
                          .nTotalLost = 30,
                          .nTroopTotal = 80,
                          .nTroopSave = 20,
                          .nTroopLost = 50,
                          .nTroopAlive = 10};
    // A monster defender is led by no general: its warrior is the monster's row (3, the rebels).
    if (monster) defender.nDefObjType = game::MailFightReceiveVo::MONSTER, defender.nWarriorType = 3;
    return {fightPart(id, 1, 3, 0, {"Harrowgate", "#*#", "#*#"}, attacker),
            fightPart(id, 1, 4, 1, {"#*#", "1_100", "1_60&2_20", "#*#"}, attacker),
            fightPart(id, 2, 7, 1, {"Ana", "NRD", "#*#", "#*#", "1_40", "#*#", "#*#"}, defender)};
}

std::vector<std::vector<uint8_t>> PeerMail::collectReport(uint64_t id) {
    game::MailCollectReceiveVo gathered;
    gathered.idMail = game::UInt64::fromValue(id);
    gathered.nResourceType = 2;
    gathered.nResourceLev = 3;
    gathered.nMoneyType = 104;
    gathered.nMoneyData = 300;
    FrameWriter out(MAIL_COLLECT);
    return {out.raw(game::FieldsWrite::bytesOf(gathered)).bytes()};
}

std::vector<std::vector<uint8_t>> PeerMail::monsterReport(uint64_t id) {
    game::MailMonsterReceiveVo fought{.idMail = game::UInt64::fromValue(id),
                                      .nHeroLookface = 1,
                                      .nMonsterType = 1,
                                      .nMonsterLev = 1,
                                      .nHitCount = 6,
                                      .nCritCount = 2,
                                      .nStreakCount = 3,
                                      .nDamageAdd = 150,
                                      .nServerGroup = 1,
                                      .nPosX = 40,
                                      .nPosY = 41,
                                      .szData = {"Aldric", "#*#", "#*#"}};
    return {FrameWriter(MAIL_MONSTER).raw(game::FieldsWrite::bytesOf(fought)).bytes()};
}

// The army entry "1_12&2_8" is 12 troops of type 1 and 8 of type 2.
std::vector<std::vector<uint8_t>> PeerMail::emptyReport(uint64_t id) {
    game::MailNullReceiveVo blocked{.idMail = game::UInt64::fromValue(id),
                                    .nBlockType = 1,
                                    .nServerGroup = 1,
                                    .nSourcePosX = 10,
                                    .nSourcePosY = 20,
                                    .nTargetPosX = 30,
                                    .nTargetPosY = 40,
                                    .nWarriorStar = 1,
                                    .nWarriorLev = 5,
                                    .szArmyInfo = {"1_12&2_8"}};
    return {FrameWriter(MAIL_NULL).raw(game::FieldsWrite::bytesOf(blocked)).bytes()};
}

std::vector<std::vector<uint8_t>> PeerMail::helpReport(uint64_t id) {
    game::MailHelpReceiveVo helped;
    helped.idMail = game::UInt64::fromValue(id);
    helped.nFood = 500;
    helped.nStone = 250;
    FrameWriter out(MAIL_HELP);
    return {out.raw(game::FieldsWrite::bytesOf(helped)).bytes()};
}

}  // namespace testpeer
