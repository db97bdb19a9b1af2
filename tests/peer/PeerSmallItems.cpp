/*
 * Answers a test peer's text, gift code and badge requests, and adds a push of marks to the system
 * message's existing handler. Requests are parsed and the login checked before the public fields
 * are read or changed, so a test can fill those fields beforehand and inspect them afterwards. The
 * two push methods build their frames from the current fields, and the handlers use them too, so a
 * test's own push has the same form as an answer.
 */
#include "peer/PeerSmallItems.h"

#include <memory>

#include "game/common/MiniItems.h"
#include "game/module/city/net/GameTips.h"
#include "game/module/more/net/NewPlayerCard.h"
#include "game/net/core/FieldsWrite.h"

#include "peer/PeerFrames.h"
#include "peer/PeerRequest.h"
#include "peer/TestPeer.h"

namespace testpeer {

namespace {

constexpr uint16_t MINI_ITEMS = 5009, NEW_PLAYER_CARD = 5010, MARK_INFO = 5006, GAME_TIPS = 5125;
constexpr uint16_t REPORT = 3, SIGNATURE = 4;
constexpr uint16_t GET_MARK_DATA = 102;

// The size of a text of `n` UTF-8 bytes as an AMF 3 string: the marker, the U29 of 2n + 1, the bytes.
size_t amfSize(size_t n) {
    // A U29 carries 7 bits in each of its first three bytes, hence the limits. A text of 63 bytes
    // has header 127 and takes 1 + 1 + 63 = 65 bytes; one of 64 has header 129 and takes 1 + 2 +
    // 64 = 67.
    const size_t header = 2 * n + 1;
    return 1 + (header < 0x80 ? 1 : header < 0x4000 ? 2 : header < 0x200000 ? 3 : 4) + n;
}

// The text of a request's AmfSizedText: its u16 length, the UTF-8 and the zero fill.
std::string readAmfSizedText(WireReader& body) {
    // The length counts the AMF 3 size, not the text alone: "abc" is sent with length 5, as three
    // letters and two zeros. An empty text has length 2 and is all fill.
    const uint16_t length = body.u16();
    std::string text;
    std::string fill;
    for (uint16_t i = 0; i < length; ++i) {
        // From the first zero on, all bytes go to the fill, so a letter after a zero is caught by
        // the check below instead of joining the text.
        const auto byte = static_cast<char>(body.u8());
        (byte == 0 || !fill.empty() ? fill : text).push_back(byte);
    }
    if (amfSize(text.size()) != length) throw WireError("the text's length is not its AMF 3 size");
    if (fill.find_first_not_of('\0') != std::string::npos) throw WireError("the text's fill is not zero");
    return text;
}

}  // namespace

PeerSmallItems::PeerSmallItems(TestPeer& peer) : _peer(peer) {
    peer.setHandler(Role::Game, MINI_ITEMS,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerMiniItems(c, f); });
    peer.setHandler(Role::Game, NEW_PLAYER_CARD,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerCard(c, f); });
    peer.setHandler(Role::Game, GAME_TIPS,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerTips(c, f); });
    // The system message keeps its answer; the mark query is followed by the marks.
    TestPeer::Handler system = peer.handler(Role::Game, PeerFrames::SYSTEM);
    // The earlier handler is captured by value; looking it up at call time would find this lambda
    // again. It must therefore be installed before this object is constructed.
    peer.setHandler(Role::Game, PeerFrames::SYSTEM,
                    [this, system](PeerConnection& c, const ReceivedFrame& f) {
                        if (system) system(c, f);
                        // The login is tested after the earlier handler has run, and the marks
                        // follow its answer. A new reader starts again at the action, the first
                        // value of the body.
                        if (WireReader(f.body()).u16() == GET_MARK_DATA && c.loggedIn) pushMarks(c);
                    });
}

std::vector<uint8_t> PeerSmallItems::miniItems(uint16_t action, uint16_t result, uint32_t data1,
                                               std::string_view text) {
    game::MiniItemsReceiveVo reply;
    reply.nData1 = data1;
    reply.szContent = text;
    // The count is in bytes, not characters: a two-byte UTF-8 letter counts as 2.
    reply.sCount = static_cast<uint32_t>(text.size());
    return PeerRequest::reply(MINI_ITEMS, action, result).raw(game::FieldsWrite::bytesOf(reply)).bytes();
}

void PeerSmallItems::answerMiniItems(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    // These four values are not used, but must be read to bring the reader to the text.
    body.u32();
    body.u64();
    body.u32();
    body.u16();
    const std::string text = readAmfSizedText(body);
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    uint16_t result = 0;
    if (action == REPORT) {
        if (text.empty())
            result = EMPTY_TEXT;
        else
            reports.push_back(text);
    } else if (action == SIGNATURE) {
        // The limit is inclusive, so with 80 a signature of 80 bytes is kept and one of 81 is
        // refused. An empty signature is accepted and clears the old one.
        if (text.size() > maxSignature)
            result = TOO_LONG;
        else
            signature = text;
    } else {
        result = NOT_SUPPORTED;
    }
    // A report is confirmed without its text; a signature is sent back as set.
    connection.send(miniItems(action, result, 0, result == 0 && action == SIGNATURE ? text : ""));
}

void PeerSmallItems::answerCard(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    const uint32_t city = body.u32();
    const uint32_t player = body.u32();
    // The code has no length before it: it is whatever remains of the body, so no end check
    // follows.
    std::string code;
    while (body.left() > 0) code.push_back(static_cast<char>(body.u8()));
    PeerRequest::requireLogin(connection);
    const PeerAccount& account = _peer.options().account;
    const uint32_t ownCity = account.cities.empty() ? 0 : account.cities.front().cityId;
    uint16_t result = 0;
    // The lookup may find nothing, so the iterator is used only after the test against the end.
    // The first failing check gives the result; if none fails, the code is marked as used, and a
    // second request for it gets CODE_USED.
    auto held = codes.find(code);
    if (action != 1)
        result = NOT_SUPPORTED;
    else if (city != ownCity || player != account.playerId)
        result = WRONG_PLAYER;
    else if (held == codes.end())
        result = NO_CODE;
    else if (held->second)
        result = CODE_USED;
    else
        held->second = true;
    FrameWriter reply = PeerRequest::reply(NEW_PLAYER_CARD, action, result);
    if (result == 0) {
        game::NewPlayerCardReceiveVo taken;
        taken.idUser = city;
        taken.idAccount = player;
        taken.szCard = code;
        reply.raw(game::FieldsWrite::bytesOf(taken));
    }
    connection.send(reply.bytes());
}

void PeerSmallItems::answerTips(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    if (body.u32() != 0) throw WireError("the tips query carries no counters");
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    // The push itself is the answer, as it carries action 1 and result 0.
    if (action == 1) return pushTips(connection);
    connection.send(PeerRequest::reply(GAME_TIPS, action, NOT_SUPPORTED).bytes());
}

void PeerSmallItems::pushTips(PeerConnection& connection) const {
    game::GameTipsReceiveVo counters;
    for (const auto& [type, count] : tips)
        counters.stTips.push_back(std::make_shared<game::GameTipsVo>(game::GameTipsVo{type, count}));
    FrameWriter reply = PeerRequest::reply(GAME_TIPS, 1, 0);
    connection.send(reply.raw(game::FieldsWrite::bytesOf(counters)).bytes());
}

// Does not check the login; the system handler does so before calling it. An empty list is still
// sent, with a count of 0.
void PeerSmallItems::pushMarks(PeerConnection& connection) {
    FrameWriter frame(MARK_INFO);
    frame.u32(_peer.options().account.playerId).u32(static_cast<uint32_t>(marks.size()));
    // The fields must stay in this order; each mark takes 20 bytes, three numbers of 4 and one of
    // 8.
    for (const Mark& m : marks) frame.u32(m.type).u32(m.id).u32(m.endTime).u64(m.data);
    connection.send(frame.bytes());
}

}  // namespace testpeer
