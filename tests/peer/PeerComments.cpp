/*
 * Serves comment boards from public containers, with the player's own id, name and alliance read
 * from the PeerAlliance world at each request. Each handler checks the full layout of the body,
 * then the login, and only then looks anything up. Writes change the same containers the two
 * reading handlers list from, so a new comment shows up in the next query. Both readers pass their
 * list through sendOnePerFrame, which calls their frame builder once per comment, or once with a
 * null pointer for an empty list.
 */
#include "peer/PeerComments.h"

#include <algorithm>

#include "game/data/vo/information/UserCommentReadReceiveVo.h"
#include "game/module/alliance/data/AllianceQueryCommentReceiveVo.h"
#include "game/module/alliance/net/AllianceSendComment.h"
#include "game/net/core/FieldsWrite.h"
#include "peer/PeerAlliance.h"
#include "peer/PeerPaging.h"
#include "peer/PeerRequest.h"
#include "peer/TestPeer.h"
#include "peer/Wire.h"

namespace testpeer {

namespace {

// The action decides what the request's target id means: an alliance, a player whose board is
// written on, or the comment to delete.
constexpr uint16_t WRITE_ALLIANCE = 1, WRITE_PLAYER = 2, DELETE_PLAYER = 3;
// READ_BOARD lists everything on the target's board; READ_DIALOG lists what the player and the
// target wrote to each other, from both boards.
constexpr uint16_t READ_BOARD = 1, READ_DIALOG = 2;

// Consumes `count` bytes as it checks them, so the reader stands on the next field afterwards.
void expectZeros(WireReader& body, size_t count, const char* what) {
    for (size_t i = 0; i < count; ++i)
        if (body.u8() != 0) throw WireError(what);
}

// One comment per frame; an empty list is one frame without a comment.
template <typename Comment, typename Write>
void sendOnePerFrame(const std::vector<Comment>& comments, const Write& write) {
    if (comments.empty()) return write(uint16_t{0}, nullptr);
    // With a page size of 1, `one` holds a single comment; the pointer is meant for use during the
    // call alone and must not be kept.
    sendPages<Comment>(comments, 1,
                       [&](uint16_t result, const std::vector<Comment>& one) { write(result, &one[0]); });
}

}  // namespace

PeerComments::PeerComments(TestPeer& peer, PeerAlliance& world) : _peer(peer), _world(world) {
    // The member pointer is captured by value, as `bind` and its parameters are gone when a frame
    // arrives. `this` is captured too, so the object must outlive the peer's use of these
    // handlers.
    auto bind = [&](uint16_t protocol, void (PeerComments::*answer)(PeerConnection&, const ReceivedFrame&)) {
        peer.setHandler(Role::Game, protocol,
                        [this, answer](PeerConnection& c, const ReceivedFrame& f) { (this->*answer)(c, f); });
    };
    bind(ALLIANCE_QUERY_COMMENT, &PeerComments::answerAllianceBoard);
    bind(ALLIANCE_SEND_COMMENT, &PeerComments::answerWrite);
    bind(USER_COMMENT, &PeerComments::answerPlayerBoard);
}

// Replaces the players and player comments outright. The sample ids 9001 and 9002 lie below the
// initial nextCommentId, so comments written later do not clash with them. The times are unsigned
// subtractions and need nowSeconds to be at least 7200.
void PeerComments::giveSampleAccount(uint32_t nowSeconds) {
    allianceBoards[PeerAlliance::SAMPLE_WOLVES] = {
        {8001, 2, "Aldric", "", "", "Welcome to the Wolves.", nowSeconds - 7200},
        {8101, 3, "Sten", "NRD", "Nordwacht", "Good luck at the river.", nowSeconds - 3600}};
    // The empty entry matters: it makes the board known, so a query gets a frame without a comment
    // instead of NO_SUCH.
    allianceBoards[PeerAlliance::SAMPLE_RAVENS] = {};
    players = {42, _world.ownCity()};
    playerComments = {{9001, 42, 8002, "Brenna", "Thanks for the wood.", nowSeconds - 1800},
                      {9002, _world.ownCity(), 42, "Vesna", "Well met, neighbour.", nowSeconds - 900}};
}

uint32_t PeerComments::now() const {
    return static_cast<uint32_t>(_peer.options().serverTimeMs / 1000);
}

void PeerComments::answerAllianceBoard(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    if (body.u16() != 0 || body.u16() != 0) throw WireError("a board query carries result and count 0");
    const uint64_t alliance = body.u64();
    expectZeros(body, 24, "a board query carries zeros behind the alliance");
    // Three fixed-width text fields of 8, 32 and 32 bytes, each holding the text "0" and not left
    // empty.
    for (size_t width : {8, 32, 32})
        if (body.fixedStr(width) != "0") throw WireError("a board query's texts are \"0\"");
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    const auto board = allianceBoards.find(static_cast<uint32_t>(alliance));
    // Boards are keyed by 32 bits but the request carries 64. Without the test of the upper half,
    // an id of 4294967296 + 5 would be cut down and answered with board 5.
    if (alliance >> 32 != 0 || board == allianceBoards.end()) {
        FrameWriter f(ALLIANCE_QUERY_COMMENT);
        f.u16(PeerAlliance::NO_SUCH);
        return connection.send(f.bytes());
    }
    sendOnePerFrame(board->second, [&](uint16_t result, const AllianceComment* c) {
        const AllianceComment none;
        // For an empty board the defaults stand in, so the frame has the normal layout with writer
        // 0 and no text.
        const AllianceComment& at = c ? *c : none;
        game::AllianceQueryCommentReceiveVo comment;
        // The length of the text in bytes, not a number of comments.
        comment.sCount = static_cast<uint32_t>(at.text.size());
        comment.i64Data = game::UInt64::fromValue(alliance);
        comment.nLookface = at.face;
        comment.sAllianceIcon = at.initials.empty() ? 0 : 2;
        comment.i64CommentorID = game::UInt64::fromValue(at.writer);
        comment.nTime = at.time;
        comment.szInitails = at.initials;
        comment.szName = at.name;
        comment.szAllianceName = at.allianceName;
        comment.szComment = at.text;
        FrameWriter f(ALLIANCE_QUERY_COMMENT);
        f.u16(result).raw(game::FieldsWrite::bytesOf(comment));
        connection.send(f.bytes());
    });
}

void PeerComments::answerWrite(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint64_t target = body.u64();
    const uint16_t action = PeerRequest::action(body);
    if (body.u16() != 0) throw WireError("a comment carries sData 0");
    const uint16_t size = body.u16();
    std::string text = body.fixedStr(size);
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    // An accepted request gets its text echoed back, and this holds for a delete as well as for a
    // write.
    auto answer = [&](uint16_t result) {
        game::AllianceSendCommentReceiveVo echo;
        echo.i64Data = game::UInt64::fromValue(target);
        echo.sAction = action;
        echo.sResult = result;
        echo.sCount = static_cast<uint32_t>(text.size());
        echo.szComment = text;
        FrameWriter f(ALLIANCE_SEND_COMMENT);
        if (result == 0) return connection.send(f.raw(game::FieldsWrite::bytesOf(echo)).bytes());
        // A refusal carries the target, the action and the result alone.
        connection.send(f.u64(target).u16(action).u16(result).bytes());
    };
    const uint32_t own = _world.ownCity();
    if (action == WRITE_ALLIANCE) {
        auto board = allianceBoards.find(static_cast<uint32_t>(target));
        if (board == allianceBoards.end() || text.empty()) return answer(PeerAlliance::NO_SUCH);
        // Name and alliance are copied into the comment as they are now; a later change of
        // alliance leaves old comments alone. Outside an alliance both alliance texts stay empty,
        // which answerAllianceBoard turns into icon 0.
        board->second.push_back({own, 1, _world.ownName(), _world.ownAlliance() ? _world.initials : "",
                                 _world.ownAlliance() ? _world.name : "", text, now()});
        return answer(0);
    }
    if (action == WRITE_PLAYER) {
        // An unknown player and an empty text share one result code. Nothing is stored and no
        // comment id is used up in either case.
        if (!players.count(target) || text.empty()) return answer(PeerAlliance::NO_SUCH);
        playerComments.push_back({nextCommentId++, target, own, _world.ownName(), text, now()});
        return answer(0);
    }
    if (action == DELETE_PLAYER) {
        auto it = std::find_if(playerComments.begin(), playerComments.end(),
                               [target](const PlayerComment& c) { return c.id == target; });
        if (it == playerComments.end()) return answer(PeerAlliance::NO_SUCH);
        // Reached only for a comment that exists, so an unknown id gives NO_SUCH and never
        // NO_RIGHT.
        if (it->owner != own && it->writer != own) return answer(PeerAlliance::NO_RIGHT);
        playerComments.erase(it);
        return answer(0);
    }
    answer(PeerAlliance::NOT_SUPPORTED);
}

void PeerComments::answerPlayerBoard(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    const uint64_t target = body.u64();
    const uint16_t page = body.u16();
    if (body.u16() != 0) throw WireError("a board query carries no text");
    expectZeros(body, 88, "a board query carries zeros behind the page");
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    // Only page 1 is served, since all comments go out in answer to it. An unknown action is
    // refused with NO_SUCH here, whereas answerWrite uses NOT_SUPPORTED.
    if ((action != READ_BOARD && action != READ_DIALOG) || page != 1 || !players.count(target)) {
        // A refusal carries the head alone, with no comment.
        FrameWriter f = PeerRequest::reply(USER_COMMENT, action, PeerAlliance::NO_SUCH);
        return connection.send(f.u64(target).u16(page).u16(0).u64(0).bytes());
    }
    const uint32_t own = _world.ownCity();
    std::vector<PlayerComment> listed;
    for (const PlayerComment& c : playerComments) {
        const bool onBoard = c.owner == target;
        // Either side may own the board. In the sample data, with the player's id neither 42 nor
        // 8002, a dialog with 42 finds only comment 9002, which 42 left on the player's board,
        // while READ_BOARD of 42 finds only 9001.
        const bool between = (c.owner == target && c.writer == own) || (c.owner == own && c.writer == target);
        if (action == READ_BOARD ? onBoard : between) listed.push_back(c);
    }
    // `listed` keeps the order of playerComments, where new ones are added at the end, so older
    // comments are sent first.
    sendOnePerFrame(listed, [&](uint16_t result, const PlayerComment* c) {
        const PlayerComment none;
        const PlayerComment& at = c ? *c : none;
        game::UserCommentReadReceiveVo comment;
        comment.sAction = action;
        comment.sResult = result;
        comment.i64TargetID = game::UInt64::fromValue(target);
        comment.sPage = page;
        comment.sCount = static_cast<uint32_t>(at.text.size());
        comment.i64CommentID = game::UInt64::fromValue(c ? c->id : 0);
        comment.i64CommentorID = game::UInt64::fromValue(at.writer);
        comment.sCommentorLookface = 1;
        comment.szCommentorName = at.name;
        comment.nTime = at.time;
        comment.szComment = at.text;
        FrameWriter f(USER_COMMENT);
        connection.send(f.raw(game::FieldsWrite::bytesOf(comment)).bytes());
    });
}

}  // namespace testpeer
